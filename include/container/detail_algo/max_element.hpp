// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_max_element`: the first largest element of a range, with <
/// or a comparator; the range's end when the range is empty.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_MAX_ELEMENT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_MAX_ELEMENT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/extreme_element.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

/// \ingroup sorting
/// \brief The first largest element of `[first, last)` under `comp`, or the
/// end when the range is empty.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Comp A copy-constructible strict weak ordering callable with two
/// results of `*first`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param comp The comparator: `comp(a, b)` when `a` is ordered before
/// `b`.
/// \return The position of the first largest element: it is ordered before
/// no element, and none before it is equivalent to it. For an empty range,
/// the end of the range, as a position of the type of `first` that equals
/// `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `max(N - 1, 0)` applications of the comparator, where `N` is
/// the length of the range.
/// \blockpath The best elements found so far are carried from segment to
/// segment, and a position of the whole range is built once per segment
/// that improves on them.
/// \nothrowown
template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_max_element(It first, S last, Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    const detail_algo::above_best<Comp> better = {comp};
    return detail_algo::extreme_element(first, in::end(first, last), better,
                                        typename in::segmentation());
}

/// \ingroup sorting
/// \brief The first largest element of `[first, last)`, or the end when the
/// range is empty:
/// segmented_max_element(first, last, segmented_default_less()).
///
/// The elements are compared with `<` (segmented_default_less).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The position of the first largest element: it is ordered before
/// no element, and none before it is equivalent to it. For an empty range,
/// the end of the range, as a position of the type of `first` that equals
/// `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `max(N - 1, 0)` applications of the comparator, where `N` is
/// the length of the range.
/// \blockpath The best elements found so far are carried from segment to
/// segment, and a position of the whole range is built once per segment
/// that improves on them.
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_max_element(It first, S last) {
    return segmented_max_element(first, last, segmented_default_less());
}

/// \ingroup sorting
/// \brief The first largest element of the range `r` under `comp`:
/// segmented_max_element(begin(r), end(r), comp).
///
/// A call with an iterator and its end as its two arguments (an array and
/// a pointer among them) is the iterator form without a comparator.
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Comp As for the iterator form; it may be copied.
/// \param r The range.
/// \param comp The comparator.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// Exactly `max(N - 1, 0)` applications of the comparator, where `N` is
/// the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Comp>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_max_element(R&& r, Comp comp) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_max_element: the position found would dangle in a temporary range");
    return segmented_max_element(detail_algo::range_begin(r), detail_algo::range_end(r), comp);
}

/// \ingroup sorting
/// \brief The first largest element of the range `r`, with `<`:
/// segmented_max_element(begin(r), end(r)).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \param r The range.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// Exactly `max(N - 1, 0)` applications of the comparator, where `N` is
/// the length of `r`.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_max_element(R&& r) {
    return segmented_max_element(std::forward<R>(r), segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_max_element)

} // namespace container
} // namespace tessel

#endif
