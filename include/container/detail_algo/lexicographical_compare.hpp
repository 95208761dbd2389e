// SPDX-License-Identifier: MIT
// segmented_lexicographical_compare: whether the first range orders before
// the second, by < or a comparator: the first place where one element is
// less than the other decides; a proper prefix orders first. Each place asks
// comp(x, y) and then comp(y, x), as the standard does.
//
// The two ranges are walked together (the paired walk, both ends given); the
// step stops at the deciding place and records which way it went.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_LEXICOGRAPHICAL_COMPARE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_LEXICOGRAPHICAL_COMPARE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

struct element_less {
    template <class X, class Y>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x, const Y& y) const {
        return x < y;
    }
};

// order: -1 once the first range is found less, 1 once the second is, 0
// while the places seen are equivalent.
template <class C>
struct lexicographical_step {
    C& comp;
    int order;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        for (; a != ae; ++a, (void)++b) {
            if (comp(*a, *b)) {
                order = -1;
                break;
            }
            if (comp(*b, *a)) {
                order = 1;
                break;
            }
        }
        return make_segduo(a, b);
    }
};

template <class It1, class S1, class It2, class S2, class C>
TESSEL_CONTAINER_CONSTEXPR inline bool lexicographical_dispatch(It1 f1, S1 l1, It2 f2, S2 l2,
                                                                C& comp, std::false_type) {
    for (; f1 != l1 && f2 != l2; ++f1, (void)++f2) {
        if (comp(*f1, *f2)) {
            return true;
        }
        if (comp(*f2, *f1)) {
            return false;
        }
    }
    return f1 == l1 && f2 != l2;
}

template <class It1, class It2, class C>
TESSEL_CONTAINER_CONSTEXPR inline bool lexicographical_dispatch(It1 f1, It1 l1, It2 f2, It2 l2,
                                                                C& comp, std::true_type) {
    lexicographical_step<C> step = {comp, 0};
    const segduo<It1, It2> r = paired_walk(f1, l1, f2, l2, step);
    return step.order != 0 ? step.order < 0 : r.first == l1 && r.second != l2;
}

template <class It1, class S1, class It2, class S2, class C>
TESSEL_CONTAINER_CONSTEXPR inline bool lexicographical_entry(It1 f1, S1 l1, It2 f2, S2 l2,
                                                             C& comp) {
    typedef range_entry<It1, S1> in1;
    typedef range_entry<It2, S2> in2;
    return lexicographical_dispatch(
        f1, in1::end(f1, l1), f2, in2::end(f2, l2), comp,
        both_take_paired_walk<It1, typename in1::end_type, It2, typename in2::end_type>());
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Whether `[first1, last1)` orders before `[first2, last2)` by `<`: the
/// first place where one element is less than the other decides, and a proper
/// prefix orders first. The two ranges are walked together.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \return `true` when the first range orders before the second.
/// \par Complexity
/// At most `2 min(N1, N2)` applications of `<` (each place asks `x < y`, then
/// `y < x`).
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_lexicographical_compare(It1 first1, S1 last1,
                                                                         It2 first2, S2 last2) {
    detail_algo::element_less less;
    return detail_algo::lexicographical_entry(first1, last1, first2, last2, less);
}

/// \ingroup nonmodifying
/// \brief Whether `[first1, last1)` orders before `[first2, last2)` by `comp`.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \param comp The strict weak ordering.
/// \return `true` when the first range orders before the second.
/// \par Complexity
/// At most `2 min(N1, N2)` applications of `comp`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2, class C>
TESSEL_CONTAINER_CONSTEXPR inline bool
segmented_lexicographical_compare(It1 first1, S1 last1, It2 first2, S2 last2, C comp) {
    return detail_algo::lexicographical_entry(first1, last1, first2, last2, comp);
}

// The range forms.
/// \ingroup nonmodifying
/// \brief Whether `r1` orders before `r2` by `<`.
/// \param r1 The first range.
/// \param r2 The second range.
/// \return `true` when `r1` orders before `r2`.
/// \par Complexity
/// At most `2 min(N1, N2)` applications of `<`.
/// \rangeform
/// \nothrowown
template <class R1, class R2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R1>::value && detail_algo::is_range<R2>::value,
                            bool>::type
    segmented_lexicographical_compare(R1&& r1, R2&& r2) {
    return segmented_lexicographical_compare(
        detail_algo::range_begin(r1), detail_algo::range_end(r1), detail_algo::range_begin(r2),
        detail_algo::range_end(r2));
}

/// \ingroup nonmodifying
/// \brief Whether `r1` orders before `r2` by `comp`.
/// \param r1 The first range.
/// \param r2 The second range.
/// \param comp The strict weak ordering.
/// \return `true` when `r1` orders before `r2`.
/// \par Complexity
/// At most `2 min(N1, N2)` applications of `comp`.
/// \rangeform
/// \nothrowown
template <class R1, class R2, class C>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R1>::value && detail_algo::is_range<R2>::value,
                            bool>::type
    segmented_lexicographical_compare(R1&& r1, R2&& r2, C comp) {
    return segmented_lexicographical_compare(
        detail_algo::range_begin(r1), detail_algo::range_end(r1), detail_algo::range_begin(r2),
        detail_algo::range_end(r2), comp);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_lexicographical_compare)

} // namespace container
} // namespace tessel

#endif
