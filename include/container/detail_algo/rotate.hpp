// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_rotate`: move the elements of `[middle, last)` to the
/// front of `[first, last)`, ahead of those of `[first, middle)`, in place.
//
// Random access: the shorter block is carried along the longer one by swaps
// with its neighbour k places on, one pass a block (the second side of the
// paired walk running k ahead of the first, forward when the left block is
// the shorter, backward otherwise), and what remains is a smaller rotation
// of the tail (or head) of k elements; as with std::rotate, at most N swaps.
// A block of one trivially copyable element is held while the rest moves
// one place (a memmove a piece), as the standard libraries do: one place a
// swap would cost a dependent chain of swaps over the whole range.
// Other bidirectional iterators: three reversals, each a converging walk
// (floor(k/2) + floor((N-k)/2) + floor(N/2) <= N swaps), and the result
// found by a count-driven walk. Forward-only iterators: the blocks are
// exchanged with the bounded paired walk until both are used up (at most N
// swaps as well).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ROTATE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ROTATE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/reverse.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/walks/counted.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Backward swaps: the run [a, ae) against the one ending at be, from the
// back; returns where the second run starts.
struct swap_backward_step {
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR LB operator()(LA a, LA ae, LB be) {
        if (!in_constant_evaluation()) {
            swap_wide_backward(a, ae, be, swaps_wide<LA, LA, LB>());
        }
        while (ae != a) {
            --ae;
            --be;
            swap_elements(ae, be);
        }
        return be;
    }
};

// Whether a block of one element may be moved past the others: elements
// that are trivially copyable, reached by plain references.
template <class It>
struct rotates_by_moves
    : std::integral_constant<
          bool, std::is_trivially_copyable<typename std::iterator_traits<It>::value_type>::value &&
                    std::is_same<typename std::iterator_traits<It>::reference,
                                 typename std::iterator_traits<It>::value_type&>::value> {};

// The rotation of [p, p + n) by one place: the front element to the back
// (to_back) or the back element to the front. False where swaps must do it.
template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool rotate_by_one(It, D, bool, std::false_type) {
    return false;
}

template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool rotate_by_one(It p, D n, bool to_back, std::true_type) {
    typedef typename std::iterator_traits<It>::value_type V;
    if (to_back) {
        V held = *p;
        segmented_move(p + 1, p + n, p);
        *(p + (n - 1)) = held;
    } else {
        V held = *(p + (n - 1));
        segmented_move_backward(p, p + (n - 1), p + n);
        *p = held;
    }
    return true;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   std::random_access_iterator_tag) {
    typedef typename std::iterator_traits<It>::difference_type D;
    D n = last - first;
    D k = middle - first;
    const It ret = first + (last - middle);
    It p = first;
    while (k != 0 && k != n) {
        if ((k == 1 || n - k == 1) && rotate_by_one(p, n, k == 1, rotates_by_moves<It>())) {
            break;
        }
        if (k < n - k) {
            // The left block carried to the right by n - k swaps.
            swap_ranges_step step;
            paired_walk(p, p + (n - k), p + k, unbounded(), step);
            p += n - k;
            n %= k;
            if (n == 0) {
                break;
            }
            D t = n;
            n = k;
            k = t;
            k = n - k;
        } else {
            k = n - k;
            // The right block carried to the left, from the back.
            swap_backward_step step;
            paired_walk_backward(p, p + (n - k), unbounded(), p + n, step);
            n %= k;
            if (n == 0) {
                break;
            }
            D t = n;
            n = k;
            k = t;
        }
    }
    return ret;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   std::bidirectional_iterator_tag) {
    const typename std::iterator_traits<It>::difference_type back = segmented_length(middle, last);
    segmented_reverse(first, middle);
    segmented_reverse(middle, last);
    segmented_reverse(first, last);
    skip_op skip;
    return counted_walk(first, back, skip);
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   std::forward_iterator_tag) {
    It ret = last;
    bool found = false;
    while (first != middle && middle != last) {
        const std::pair<It, It> r = swap_ranges_bounded(first, middle, middle, last,
                                                        both_take_paired_walk<It, It, It, It>());
        if (r.second == last && !found) {
            ret = r.first;
            found = true;
        }
        if (r.first == middle) { // the left block used up: its place is taken
            first = middle;
            middle = r.second;
        } else { // the right block used up
            first = r.first;
        }
    }
    return ret;
}

// Random access takes the counted block swaps, other bidirectional
// iterators the reversals, forward ones the bounded exchange; each walks a
// flat range as one piece.
template <class It>
struct rotate_path {
    typedef typename category_of<It>::type C;
    typedef typename std::conditional<
        is_random_access<C>::value, std::random_access_iterator_tag,
        typename std::conditional<std::is_base_of<std::bidirectional_iterator_tag, C>::value,
                                  std::bidirectional_iterator_tag,
                                  std::forward_iterator_tag>::type>::type type;
};

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_entry(It first, It middle, It last) {
    if (first == middle) {
        return last;
    }
    if (middle == last) {
        return first;
    }
    return rotate_blocks(first, middle, last, typename rotate_path<It>::type());
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Rotates `[first, last)` so that `middle` becomes its first
/// element; returns where `first`'s element went, `first + (last - middle)`.
///
/// \tparam It A forward iterator whose elements are swappable.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`
/// (the end is then found first).
/// \param first The first position of the range.
/// \param middle The element that comes first.
/// \param last The end of the range.
/// \return `first + (last - middle)`; `last` when `first == middle`,
/// `first` when `middle == last`.
/// \pre `[first, middle)` and `[middle, last)` are valid ranges.
/// \par Complexity
/// At most `N` swaps.
/// \blockpath Random access: the shorter block carried along the longer by
/// the paired walk, one flat loop per pair of pieces (a block of one
/// trivially copyable element: the others moved by one place). Other
/// bidirectional iterators: three reversals. Forward: the blocks exchanged
/// by the paired walk.
/// \nothrowown If a swap throws, the range holds every element once.
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_rotate(It first, It middle, S last) {
    typedef detail_algo::range_entry<It, S> in;
    const It end = detail_algo::end_position(middle, in::end(first, last));
    return detail_algo::rotate_entry(first, middle, end);
}

/// \ingroup modifying
/// \brief segmented_rotate(begin(r), middle, end(r)).
///
/// \tparam R A range of swappable elements (an lvalue or a borrowed range).
/// \param r The range.
/// \param middle The element of `r` that comes first.
/// \return Where the first element of `r` went, a position in `r`.
/// \par Complexity
/// At most `N` swaps.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_rotate(R&& r, typename detail_algo::range_iterator<R>::type middle) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_rotate: the position returned would dangle in a temporary range");
    return segmented_rotate(detail_algo::range_begin(r), middle, detail_algo::range_end(r));
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_rotate)

} // namespace container
} // namespace tessel

#endif
