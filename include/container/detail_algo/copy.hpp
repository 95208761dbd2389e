// SPDX-License-Identifier: MIT
// segmented_copy, segmented_copy_n, segmented_copy_backward, segmented_move,
// segmented_move_backward: the element-by-element transfers of the standard
// algorithms of the same names, over the paired walk (segmented_walk2.hpp).
//
// Each piece of the walk is contiguous on both sides; a piece of one
// trivially copyable type is one memmove (transfer.hpp). memmove makes an
// overlapping piece safe, and the pieces come in the order the standard
// allows an overlap in: front to back for copy and move (the destination
// starts before the source), back to front for the backward forms (the
// destination ends after the source). A forward call whose length is known
// up front and that writes well past the cache streams its pieces.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/transfer.hpp>
#include <container/detail_algo/walks/counted.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Plain loop: a sentinel end or a single-pass source.
template <bool Move, class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_dispatch(It first, S last, Out result,
                                                        std::false_type) {
    for (; first != last; ++first, (void)++result) {
        *result = transfer<Move>::from(first);
    }
    return result;
}

template <bool Move, class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_dispatch(It first, It last, Out result,
                                                        std::true_type) {
    return transfer_walk<Move>(first, last, result,
                               transfer_streams<Move, It, Out>(known_length(first, last)));
}

template <bool Move, class It, class S, class Out, class = typename checked_position<Out>::type>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_entry(It first, S last, Out result) {
    typedef range_entry<It, S> in;
    typedef typename in::end_type E;
    const E end = in::end(first, last);
    return transfer_dispatch<Move>(first, end, result, takes_paired_walk<It, E>());
}

template <bool Move, class It, class S, class Out, class = typename checked_position<Out>::type>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_backward_entry(It first, S last, Out d_last) {
    typedef range_entry<It, S> in;
    const It end = end_position(first, in::end(first, last));
    transfer_backward_step<Move> step;
    return paired_walk_backward(first, end, unbounded(), d_last, step).second;
}

// A single-pass source: as std::copy_n, never stepping past the n-th element.
template <class It, class Size, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out copy_n_dispatch(It first, Size n, Out result,
                                                      std::false_type) {
    *result = *first;
    ++result;
    for (--n; n > 0; --n) {
        ++first;
        *result = *first;
        ++result;
    }
    return result;
}

template <class It, class Size, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out copy_n_dispatch(It first, Size n, Out result,
                                                      std::true_type) {
    // The end of the source: n elements on.
    const It last = detail_algo::advanced(first, n);
    return transfer_walk<false>(first, last, result, transfer_streams<false, It, Out>(n));
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output at `result`, front to back, and
/// returns the output position one past the last element written.
///
/// Either side may be segmented; the two are walked together in pieces that are
/// contiguous on both sides. A piece of one trivially copyable type whose local
/// iterators are pointers (or this library's vector iterators) is one memmove.
///
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \return `result` advanced by the length of the source.
/// \pre `result` is not in `[first, last)`; the output has room for every
/// element. An output that starts before the source may overlap it.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of the source.
/// \par Long calls
/// Where the length is known up front and the call writes at least
/// `TESSEL_CONTAINER_STREAM_BYTES` (32 MB unless defined before the first
/// include) of trivially copyable elements into a segmented range, or from
/// one, the pieces are written with non-temporal stores (x86-64), which do
/// not read the destination into the cache first; one store fence ends the
/// call. The results are the same.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_copy(It first, S last, Out result) {
    return detail_algo::transfer_entry<false>(first, last, result);
}

// The range form: segmented_copy(begin(r), end(r), result).
/// \ingroup modifying
/// \brief Copies the range `r` to the output at `result`:
/// segmented_copy(begin(r), end(r), result).
/// \param r The source range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_copy(R&& r, Out result) {
    return segmented_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result);
}

/// \ingroup modifying
/// \brief Moves `[first, last)` to the output at `result`, front to back, and
/// returns the output position one past the last element written.
///
/// As segmented_copy, with move assignment; the source elements are left in
/// their moved-from state. Trivially copyable pieces are one memmove.
///
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \return `result` advanced by the length of the source.
/// \pre `result` is not in `[first, last)`; the output has room for every element.
/// \par Complexity
/// Exactly `N` move assignments, where `N` is the length of the source.
/// \par Long calls
/// As segmented_copy's.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_move(It first, S last, Out result) {
    return detail_algo::transfer_entry<true>(first, last, result);
}

/// \ingroup modifying
/// \brief Moves the range `r` to the output at `result`:
/// segmented_move(begin(r), end(r), result).
/// \param r The source range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` move assignments, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_move(R&& r, Out result) {
    return segmented_move(detail_algo::range_begin(r), detail_algo::range_end(r), result);
}

// n <= 0 copies nothing.
/// \ingroup modifying
/// \brief Copies the `n` elements that start at `first` to the output at
/// `result` and returns the output position one past the last element written.
///
/// A forward source is first advanced to its `n`-th position (segment by segment
/// when segmented) and the range then copied as by segmented_copy; a single-pass
/// source is copied element by element and never stepped past its `n`-th
/// element. `n <= 0` copies nothing.
///
/// \param first The first position of the source.
/// \param n The number of elements to copy.
/// \param result The first position of the output.
/// \return `result` advanced by `n`, or `result` when `n <= 0`.
/// \pre The source has `n` elements; the output has room for them.
/// \par Complexity
/// Exactly `n` assignments when `n > 0`, none otherwise.
/// \par Long calls
/// As segmented_copy's (the count is the length).
/// \nothrowown
template <class It, class Size, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_copy_n(It first, Size n, Out result) {
    const auto count = detail_algo::as_count(n);
    if (!(count > 0)) {
        return result;
    }
    return detail_algo::copy_n_dispatch(
        first, count, result,
        std::is_base_of<std::forward_iterator_tag, typename detail_algo::category_of<It>::type>());
}

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output that ends at `d_last`, back to
/// front, and returns the first output position written.
///
/// Either side may be segmented; trivially copyable pieces with pointer locals
/// are one memmove each, taken from the back (a piece of up to 1 KiB whose
/// source and destination do not overlap: the library's own loop of 16-byte
/// moves, which spares the short pieces of small blocks memmove's choice
/// among its loops).
///
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param d_last The end of the output.
/// \return `d_last` moved back by the length of the source.
/// \pre `d_last` is not in `(first, last]`; the output has room before `d_last`.
/// An output that ends after the source may overlap it.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of the source.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_copy_backward(It first, S last, Out d_last) {
    return detail_algo::transfer_backward_entry<false>(first, last, d_last);
}

/// \ingroup modifying
/// \brief Copies the range `r` to the output that ends at `d_last`, back to
/// front: segmented_copy_backward(begin(r), end(r), d_last).
/// \param r The source range.
/// \param d_last The end of the output.
/// \return The first output position written.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_copy_backward(R&& r, Out d_last) {
    return segmented_copy_backward(detail_algo::range_begin(r), detail_algo::range_end(r), d_last);
}

/// \ingroup modifying
/// \brief Moves `[first, last)` to the output that ends at `d_last`, back to
/// front, and returns the first output position written.
///
/// As segmented_copy_backward, with move assignment.
///
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param d_last The end of the output.
/// \return `d_last` moved back by the length of the source.
/// \pre `d_last` is not in `(first, last]`; the output has room before `d_last`.
/// \par Complexity
/// Exactly `N` move assignments, where `N` is the length of the source.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_move_backward(It first, S last, Out d_last) {
    return detail_algo::transfer_backward_entry<true>(first, last, d_last);
}

/// \ingroup modifying
/// \brief Moves the range `r` to the output that ends at `d_last`, back to
/// front: segmented_move_backward(begin(r), end(r), d_last).
/// \param r The source range.
/// \param d_last The end of the output.
/// \return The first output position written.
/// \par Complexity
/// Exactly `N` move assignments, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_move_backward(R&& r, Out d_last) {
    return segmented_move_backward(detail_algo::range_begin(r), detail_algo::range_end(r), d_last);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_copy)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_move)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_copy_n)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_copy_backward)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_move_backward)

} // namespace container
} // namespace tessel

#endif
