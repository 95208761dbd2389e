// SPDX-License-Identifier: MIT
// segmented_mismatch: the first place where two ranges differ (by == or a
// predicate), as the pair of positions there; with the second range given
// by its first position only, or by both ends (then up to the shorter one).
//
// The two ranges are walked together (the paired walk); the step stops at
// the first pair of elements that does not match, and so does the walk.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_MISMATCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_MISMATCH_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The comparison of the forms without a predicate.
struct element_equal {
    template <class X, class Y>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x, const Y& y) const {
        return x == y;
    }
};

// Whether == over pieces from LA and LB is a byte comparison: pointers to
// one integral or pointer type, compared by ==.
template <class PA, class PB>
struct memcmp_pointers : std::false_type {};

// Never over volatile elements, which memcmp cannot read.
template <class TA, class TB>
struct memcmp_pointers<TA*, TB*>
    : std::integral_constant<bool,
                             std::is_same<typename std::remove_const<TA>::type,
                                          typename std::remove_const<TB>::type>::value &&
                                 !std::is_volatile<TA>::value &&
                                 (std::is_integral<TA>::value || std::is_pointer<TA>::value)> {};

template <class LA, class LB, class P>
struct compare_by_memcmp : std::false_type {};

template <class LA, class LB>
struct compare_by_memcmp<LA, LB, element_equal>
    : memcmp_pointers<typename raw_pointer<LA>::type, typename raw_pointer<LB>::type> {};

// Whether the piece [a, ae) and the one from b hold the same bytes: never
// said where memcmp does not apply, or in constant evaluation.
template <class LA, class LB>
TESSEL_CONTAINER_CONSTEXPR inline bool same_bytes(LA, LA, LB, std::false_type) {
    return false;
}

template <class LA, class LB>
TESSEL_CONTAINER_CONSTEXPR inline bool same_bytes(LA a, LA ae, LB b, std::true_type) {
    if (in_constant_evaluation()) {
        return false;
    }
    typedef typename std::iterator_traits<LA>::value_type T;
    return TESSEL_CONTAINER_MEMCMP(raw_pointer<LA>::get(a), raw_pointer<LB>::get(b),
                                   static_cast<std::size_t>(ae - a) * sizeof(T)) == 0;
}

template <class P>
struct mismatch_step {
    P& pred;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> loop(LA a, EA ae, LB b) {
        for (; a != ae && pred(*a, *b); ++a, (void)++b) {
        }
        return make_segduo(a, b);
    }
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> pieces(LA a, EA ae, LB b, std::false_type) {
        return loop(a, ae, b);
    }
    // A piece of bytes that compare equal is passed over by one memcmp; the
    // loop finds the place in a piece that differs. Only pointers get here.
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> pieces(LA a, LA ae, LB b, std::true_type) {
        if (same_bytes(a, ae, b, std::true_type())) {
            return make_segduo(ae, b + (ae - a));
        }
        return loop(a, ae, b);
    }
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        typedef std::integral_constant<bool, std::is_same<LA, EA>::value &&
                                                 compare_by_memcmp<LA, LB, P>::value>
            by_memcmp;
        return pieces(a, ae, b, by_memcmp());
    }
};

// Second range from first2 on, as long as the first.
template <class It1, class S1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It1, It2> mismatch3(It1 first1, S1 last1, It2 first2,
                                                             P& pred) {
    typedef range_entry<It1, S1> in;
    mismatch_step<P> step = {pred};
    return paired_walk_or_loop(first1, in::end(first1, last1), first2, step);
}

// Both ends given: up to the shorter range.
template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It1, It2> mismatch4(It1 f1, S1 l1, It2 f2, S2 l2, P& pred,
                                                             std::false_type) {
    for (; f1 != l1 && f2 != l2 && pred(*f1, *f2); ++f1, (void)++f2) {
    }
    return make_segduo(f1, f2);
}

template <class It1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It1, It2> mismatch4(It1 f1, It1 l1, It2 f2, It2 l2,
                                                             P& pred, std::true_type) {
    mismatch_step<P> step = {pred};
    return paired_walk(f1, l1, f2, l2, step);
}

template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It1, It2> mismatch4(It1 f1, S1 l1, It2 f2, S2 l2,
                                                             P& pred) {
    typedef range_entry<It1, S1> in1;
    typedef range_entry<It2, S2> in2;
    return mismatch4(
        f1, in1::end(f1, l1), f2, in2::end(f2, l2), pred,
        both_take_paired_walk<It1, typename in1::end_type, It2, typename in2::end_type>());
}

template <class It1, class It2>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It1, It2> as_pair(const segduo<It1, It2>& r) {
    return std::pair<It1, It2>(r.first, r.second);
}

// Whether the last argument of a four-argument call is the second range's
// end (else it is a predicate).
template <class It2, class X>
struct is_second_end : is_iterator_range<It2, X> {};

template <class R1, class R2>
struct is_range_pair
    : std::integral_constant<bool, is_range<R1>::value && is_range<R2>::value &&
                                       !is_iterator_range<typename std::decay<R1>::type,
                                                          typename std::decay<R2>::type>::value> {};

template <class R1, class R2>
struct range_position_pair {
    typedef std::pair<typename range_iterator<R1>::type, typename range_iterator<R2>::type> type;
};

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Finds the first place where `[first1, last1)` and the range from
/// `first2` differ (by `==`). The two ranges are walked together and the walk
/// stops there.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \return The pair of positions of the first difference, or `last1` and the
/// position at the same place in the second range when there is none.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// At most `N` applications of `==`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value,
                            std::pair<It1, It2>>::type
    segmented_mismatch(It1 first1, S1 last1, It2 first2) {
    detail_algo::element_equal eq;
    return detail_algo::as_pair(detail_algo::mismatch3(first1, last1, first2, eq));
}

/// \ingroup nonmodifying
/// \brief Finds the first place where `pred(x, y)` fails for the elements of
/// `[first1, last1)` and of the range from `first2`.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param pred The binary predicate.
/// \return The pair of positions of the first failure, or the ends reached.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// At most `N` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value &&
                                !detail_algo::is_second_end<It2, P>::value,
                            std::pair<It1, It2>>::type
    segmented_mismatch(It1 first1, S1 last1, It2 first2, P pred) {
    return detail_algo::as_pair(detail_algo::mismatch3(first1, last1, first2, pred));
}

/// \ingroup nonmodifying
/// \brief Finds the first place where `[first1, last1)` and `[first2, last2)`
/// differ (by `==`), up to the end of the shorter range.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \return The pair of positions of the first difference, or the positions
/// where the shorter range ends.
/// \par Complexity
/// At most `min(N1, N2)` applications of `==`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value &&
                                detail_algo::is_second_end<It2, S2>::value,
                            std::pair<It1, It2>>::type
    segmented_mismatch(It1 first1, S1 last1, It2 first2, S2 last2) {
    detail_algo::element_equal eq;
    return detail_algo::as_pair(detail_algo::mismatch4(first1, last1, first2, last2, eq));
}

/// \ingroup nonmodifying
/// \brief Finds the first place where `pred(x, y)` fails for the elements of
/// `[first1, last1)` and `[first2, last2)`, up to the end of the shorter range.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \param pred The binary predicate.
/// \return The pair of positions of the first failure, or the positions where
/// the shorter range ends.
/// \par Complexity
/// At most `min(N1, N2)` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It1, It2>
segmented_mismatch(It1 first1, S1 last1, It2 first2, S2 last2, P pred) {
    return detail_algo::as_pair(detail_algo::mismatch4(first1, last1, first2, last2, pred));
}

// The range forms: up to the shorter range; positions in both ranges, which
// must outlive the call.
/// \ingroup nonmodifying
/// \brief Finds the first place where `r1` and `r2` differ (by `==`), up to the
/// end of the shorter range. A temporary that owns its elements is rejected at
/// compile time: the positions would dangle.
/// \param r1 The first range.
/// \param r2 The second range.
/// \return The pair of positions of the first difference, or where the shorter
/// range ends.
/// \par Complexity
/// At most `min(N1, N2)` applications of `==`.
/// \rangeform
/// \nothrowown
template <class R1, class R2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_pair<R1, R2>::value,
                            detail_algo::range_position_pair<R1, R2>>::type::type
    segmented_mismatch(R1&& r1, R2&& r2) {
    static_assert(detail_algo::is_borrowed<R1>::value && detail_algo::is_borrowed<R2>::value,
                  "segmented_mismatch: the positions found would dangle in a temporary range");
    return segmented_mismatch(detail_algo::range_begin(r1), detail_algo::range_end(r1),
                              detail_algo::range_begin(r2), detail_algo::range_end(r2));
}

/// \ingroup nonmodifying
/// \brief Finds the first place where `pred(x, y)` fails for the elements of
/// `r1` and `r2`, up to the end of the shorter range.
/// \param r1 The first range.
/// \param r2 The second range.
/// \param pred The binary predicate.
/// \return The pair of positions of the first failure, or where the shorter
/// range ends.
/// \par Complexity
/// At most `min(N1, N2)` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R1, class R2, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_pair<R1, R2>::value,
                            detail_algo::range_position_pair<R1, R2>>::type::type
    segmented_mismatch(R1&& r1, R2&& r2, P pred) {
    static_assert(detail_algo::is_borrowed<R1>::value && detail_algo::is_borrowed<R2>::value,
                  "segmented_mismatch: the positions found would dangle in a temporary range");
    return segmented_mismatch(detail_algo::range_begin(r1), detail_algo::range_end(r1),
                              detail_algo::range_begin(r2), detail_algo::range_end(r2), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_mismatch)

} // namespace container
} // namespace tessel

#endif
