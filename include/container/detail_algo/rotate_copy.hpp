// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_rotate_copy`: copy a range to an output rotated, the
/// elements of `[middle, last)` first, then those of `[first, middle)`.
//
// Two segmented copies, each walking the source and the output together.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ROTATE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ROTATE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup modifying
/// \brief Copies `[middle, last)` and then `[first, middle)` to the output at
/// `result`; returns the output position after the last element written.
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam Out An output iterator.
/// \param first The first position of the range.
/// \param middle The element copied first.
/// \param last The end of the range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \pre The output has room for `N` elements and does not overlap the range.
/// \par Complexity
/// Exactly `N` assignments.
/// \blockpath Both copies take segmented_copy()'s paired walk.
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_rotate_copy(It first, It middle, S last,
                                                            Out result) {
    return segmented_copy(first, middle, segmented_copy(middle, last, result));
}

/// \ingroup modifying
/// \brief segmented_rotate_copy(begin(r), middle, end(r), result).
/// \param r The range.
/// \param middle The element of `r` copied first.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_rotate_copy(R&& r, typename detail_algo::range_iterator<R>::type middle, Out result) {
    return segmented_rotate_copy(detail_algo::range_begin(r), middle, detail_algo::range_end(r),
                                 result);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_rotate_copy)

} // namespace container
} // namespace tessel

#endif
