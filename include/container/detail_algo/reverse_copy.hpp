// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_reverse_copy`: copy a range to an output in reverse
/// order.
//
// The backward walk hands out the source's pieces from the back; each is
// copied, last element first, by the flat loop (or, nested, walked again
// one level down). Segments that do not step back take the plain loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>
#include <container/detail_algo/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_dispatch(It first, It last, Out out,
                                                            non_segmented_iterator_tag) {
    while (first != last) {
        --last;
        *out = *last;
        ++out;
    }
    return out;
}

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR Out reverse_copy_dispatch(It first, It last, Out out,
                                                     segmented_iterator_tag);

template <class Out>
struct reverse_copy_step {
    Out out;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        out = reverse_copy_dispatch(a, b, out, typename backward_segmentation<L>::type());
        return b; // never a hit: every piece is visited
    }
};

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_dispatch(It first, It last, Out out,
                                                            segmented_iterator_tag) {
    reverse_copy_step<Out> step = {out};
    segmented_walk_backward(first, last, step, std::true_type());
    return step.out;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies the elements of `[first, last)` to the output at `result`,
/// last element first; returns the output position after the last element
/// written.
/// \tparam It A bidirectional iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel (the end is found first).
/// \tparam Out An output iterator.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \pre The output has room for `N` elements and does not overlap the range.
/// \par Complexity
/// Exactly `N` assignments.
/// \blockpath The source's pieces from the back, each the plain loop.
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, Out>::type
    segmented_reverse_copy(It first, S last, Out result) {
    typedef detail_algo::range_entry<It, S> in;
    const It end = detail_algo::end_position(first, in::end(first, last));
    return detail_algo::reverse_copy_dispatch(
        first, end, result, typename detail_algo::backward_segmentation<It>::type());
}

/// \ingroup modifying
/// \brief segmented_reverse_copy(begin(r), end(r), result).
/// \param r The range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_reverse_copy(R&& r, Out result) {
    return segmented_reverse_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_reverse_copy)

} // namespace container
} // namespace tessel

#endif
