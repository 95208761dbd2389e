// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_shift_left`, `segmented_shift_right`: move the elements
/// of a range `n` places toward its front (or back), as C++20's
/// std::shift_left and std::shift_right.
//
// A shift is a move within the range whose write position runs n places
// behind (ahead of) its read position: segmented_move (segmented_move_back-
// ward) walks both through the blocks, one flat loop per pair of pieces.
// A forward-only range shifted right is rotated instead (the places left
// empty then hold the elements that would have been moved from).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SHIFT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SHIFT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/rotate.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/counted.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// first advanced by n, stopping at last; whether it got there.
template <class It, class S, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool advance_within(It& p, const S& last, D n,
                                                      std::random_access_iterator_tag) {
    if (n >= static_cast<D>(last - p)) {
        return false;
    }
    p += n;
    return true;
}

template <class It, class S, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool advance_within(It& p, const S& last, D n,
                                                      std::forward_iterator_tag) {
    for (; n != 0; --n, (void)++p) {
        if (p == last) {
            return false;
        }
    }
    return p != last;
}

// A segmented range without random access: measured and skipped piece by
// piece, not element by element.
template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool advance_within(It& p, const It& last, D n,
                                                      segmented_iterator_tag) {
    if (n >= segmented_length(p, last)) {
        return false;
    }
    p = detail_algo::advanced(p, n);
    return true;
}

template <class It, class S, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool advance_within(It& p, const S& last, D n) {
    typedef typename category_of<It>::type C;
    typedef typename std::conditional<
        std::is_same<It, S>::value && is_random_access<C>::value, std::random_access_iterator_tag,
        typename std::conditional<std::is_same<It, S>::value && is_segmented_tag<It>::value,
                                  segmented_iterator_tag, std::forward_iterator_tag>::type>::type
        path;
    return advance_within(p, last, n, path());
}

// stop = last - n where the range holds more than n elements; false
// otherwise. A segmented range is measured once, and stop found from the
// front, first + (N - n), piece by piece.
template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool stop_before_end(It first, It last, D n, It& stop,
                                                       non_segmented_iterator_tag) {
    if (!advance_within(first, last, n)) {
        return false;
    }
    stop = last;
    std::advance(stop, -n);
    return true;
}

template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool stop_before_end(It first, It last, D n, It& stop,
                                                       segmented_iterator_tag) {
    const typename std::iterator_traits<It>::difference_type len = segmented_length(first, last);
    if (n >= len) {
        return false;
    }
    stop = detail_algo::advanced(first, len - n);
    return true;
}

template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline It shift_right_entry(It first, It last, D n,
                                                       std::bidirectional_iterator_tag) {
    It stop = first;
    if (!stop_before_end(first, last, n, stop, typename segmentation_of<It>::type())) {
        return last;
    }
    return segmented_move_backward(first, stop, last);
}

template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline It shift_right_entry(It first, It last, D n,
                                                       std::forward_iterator_tag) {
    It shifted = first;
    if (!advance_within(shifted, last, n)) {
        return last;
    }
    // The element that ends at last: the one n places before it.
    It lead = shifted;
    It mid = first;
    while (lead != last) {
        ++lead;
        ++mid;
    }
    segmented_rotate(first, mid, last);
    return shifted;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Moves the elements of `[first, last)` `n` places toward the
/// front: the element at `first + n + i` to `first + i`; returns the end of
/// the elements moved, `first + (N - n)` (`first` when `n >= N`, the range
/// unchanged when `n <= 0`, which returns `last`).
/// \tparam It A forward iterator over move-assignable elements.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param n The number of places.
/// \return The end of the elements moved.
/// \par Complexity
/// At most `N - n` move assignments.
/// \blockpath segmented_move() with the write position `n` places behind.
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_shift_left(It first, S last, typename std::iterator_traits<It>::difference_type n) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    if (n <= 0) {
        return detail_algo::end_position(first, end);
    }
    It from = first;
    if (!detail_algo::advance_within(from, end, n)) {
        return first;
    }
    return segmented_move(from, end, first);
}

/// \ingroup modifying
/// \brief Moves the elements of `[first, last)` `n` places toward the back:
/// the element at `first + i` to `first + n + i`; returns the start of the
/// elements moved, `first + n` (`last` when `n >= N`, and `first`, the range
/// unchanged, when `n <= 0`).
/// \tparam It A forward iterator over move-assignable (and swappable, for a
/// forward-only one) elements.
/// \tparam S The type of the end, as for segmented_shift_left().
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param n The number of places.
/// \return The start of the elements moved.
/// \par Complexity
/// At most `N - n` move assignments (bidirectional), at most `N` swaps
/// (forward-only: a rotation; the first `n` places then hold the last `n`
/// elements rather than moved-from ones).
/// \blockpath segmented_move_backward() with the write position `n` places
/// ahead.
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_shift_right(It first, S last, typename std::iterator_traits<It>::difference_type n) {
    typedef detail_algo::range_entry<It, S> in;
    if (n <= 0) {
        return first;
    }
    typedef typename detail_algo::category_of<It>::type C;
    typedef
        typename std::conditional<std::is_base_of<std::bidirectional_iterator_tag, C>::value,
                                  std::bidirectional_iterator_tag, std::forward_iterator_tag>::type
            path;
    return detail_algo::shift_right_entry(
        first, detail_algo::end_position(first, in::end(first, last)), n, path());
}

/// \ingroup modifying
/// \brief segmented_shift_left(begin(r), end(r), n).
/// \param r The range (an lvalue or a borrowed range).
/// \param n The number of places.
/// \return The end of the elements moved, a position in `r`.
/// \par Complexity
/// At most `N - n` move assignments.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_shift_left(R&& r,
                         typename std::iterator_traits<
                             typename detail_algo::range_iterator<R>::type>::difference_type n) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_shift_left: the position returned would dangle in a temporary range");
    return segmented_shift_left(detail_algo::range_begin(r), detail_algo::range_end(r), n);
}

/// \ingroup modifying
/// \brief segmented_shift_right(begin(r), end(r), n).
/// \param r The range (an lvalue or a borrowed range).
/// \param n The number of places.
/// \return The start of the elements moved, a position in `r`.
/// \par Complexity
/// At most `N - n` move assignments.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_shift_right(R&& r,
                          typename std::iterator_traits<
                              typename detail_algo::range_iterator<R>::type>::difference_type n) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_shift_right: the position returned would dangle in a temporary range");
    return segmented_shift_right(detail_algo::range_begin(r), detail_algo::range_end(r), n);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_shift_left)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_shift_right)

} // namespace container
} // namespace tessel

#endif
