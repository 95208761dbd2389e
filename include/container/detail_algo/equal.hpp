// SPDX-License-Identifier: MIT
// segmented_equal: whether two ranges hold equal elements (by == or a
// predicate) in the same order; with the second range given by its first
// position only, or by both ends. It is segmented_mismatch's walk, asked
// whether it ran to the end. With both ends given and random-access
// iterators on both sides, ranges of different lengths are unequal without
// a single comparison, as in the standard.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_EQUAL_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_EQUAL_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/mismatch.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class It1, class S1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline bool equal3(It1 first1, S1 last1, It2 first2, P& pred) {
    return mismatch3(first1, last1, first2, pred).first == last1;
}

// Lengths known on both sides: compared first.
template <class It1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline bool equal4(It1 f1, It1 l1, It2 f2, It2 l2, P& pred,
                                              std::true_type) {
    if (l1 - f1 != l2 - f2) {
        return false;
    }
    return equal3(f1, l1, f2, pred);
}

template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline bool equal4(It1 f1, S1 l1, It2 f2, S2 l2, P& pred,
                                              std::false_type) {
    const segduo<It1, It2> r = mismatch4(f1, l1, f2, l2, pred);
    return r.first == l1 && r.second == l2;
}

template <class It1, class E1, class It2, class E2>
struct lengths_known
    : std::integral_constant<bool, std::is_same<It1, E1>::value && std::is_same<It2, E2>::value &&
                                       both_random_access<It1, It2>::value> {};

template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline bool equal4(It1 f1, S1 l1, It2 f2, S2 l2, P& pred) {
    typedef range_entry<It1, S1> in1;
    typedef range_entry<It2, S2> in2;
    return equal4(f1, in1::end(f1, l1), f2, in2::end(f2, l2), pred,
                  lengths_known<It1, typename in1::end_type, It2, typename in2::end_type>());
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Whether every element of `[first1, last1)` equals (by `==`) the
/// element at the same place from `first2` on. The two ranges are walked
/// together and the walk stops at the first difference.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \return `true` when no pair differs.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// At most `N` applications of `==`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value, bool>::type
    segmented_equal(It1 first1, S1 last1, It2 first2) {
    detail_algo::element_equal eq;
    return detail_algo::equal3(first1, last1, first2, eq);
}

/// \ingroup nonmodifying
/// \brief Whether `pred(x, y)` holds for every element `x` of `[first1, last1)`
/// and the element `y` at the same place from `first2` on.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param pred The binary predicate.
/// \return `true` when `pred` holds for every pair.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// At most `N` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value &&
                                !detail_algo::is_second_end<It2, P>::value,
                            bool>::type
    segmented_equal(It1 first1, S1 last1, It2 first2, P pred) {
    return detail_algo::equal3(first1, last1, first2, pred);
}

/// \ingroup nonmodifying
/// \brief Whether `[first1, last1)` and `[first2, last2)` have the same length
/// and equal (by `==`) elements in the same order. With random-access iterators
/// on both sides, different lengths answer `false` with no comparison.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \return `true` when the ranges are equal.
/// \par Complexity
/// At most `min(N1, N2)` applications of `==`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value &&
                                detail_algo::is_second_end<It2, S2>::value,
                            bool>::type
    segmented_equal(It1 first1, S1 last1, It2 first2, S2 last2) {
    detail_algo::element_equal eq;
    return detail_algo::equal4(first1, last1, first2, last2, eq);
}

/// \ingroup nonmodifying
/// \brief Whether `[first1, last1)` and `[first2, last2)` have the same length
/// and `pred` holds for every pair of elements at the same place.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param last2 The end of the second range.
/// \param pred The binary predicate.
/// \return `true` when the ranges are equal by `pred`.
/// \par Complexity
/// At most `min(N1, N2)` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class S2, class P>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_equal(It1 first1, S1 last1, It2 first2, S2 last2,
                                                       P pred) {
    return detail_algo::equal4(first1, last1, first2, last2, pred);
}

// The range forms: both ends of both ranges.
/// \ingroup nonmodifying
/// \brief Whether `r1` and `r2` have the same length and equal (by `==`)
/// elements in the same order.
/// \param r1 The first range.
/// \param r2 The second range.
/// \return `true` when the ranges are equal.
/// \par Complexity
/// At most `min(N1, N2)` applications of `==`.
/// \rangeform
/// \nothrowown
template <class R1, class R2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_pair<R1, R2>::value, bool>::type
    segmented_equal(R1&& r1, R2&& r2) {
    return segmented_equal(detail_algo::range_begin(r1), detail_algo::range_end(r1),
                           detail_algo::range_begin(r2), detail_algo::range_end(r2));
}

/// \ingroup nonmodifying
/// \brief Whether `r1` and `r2` have the same length and `pred` holds for
/// every pair of elements at the same place.
/// \param r1 The first range.
/// \param r2 The second range.
/// \param pred The binary predicate.
/// \return `true` when the ranges are equal by `pred`.
/// \par Complexity
/// At most `min(N1, N2)` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R1, class R2, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_pair<R1, R2>::value, bool>::type
    segmented_equal(R1&& r1, R2&& r2, P pred) {
    return segmented_equal(detail_algo::range_begin(r1), detail_algo::range_end(r1),
                           detail_algo::range_begin(r2), detail_algo::range_end(r2), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_equal)

} // namespace container
} // namespace tessel

#endif
