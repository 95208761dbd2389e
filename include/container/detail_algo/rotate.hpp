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
// A segmented range without random access whose segments step back takes
// the same block swaps, each position found by a count-driven walk over the
// segments (no dearer than the pass that follows it). Other bidirectional
// iterators: three reversals, each a converging walk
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

// p moved d >= 0 places on: by addition where the iterator jumps, else by
// the counted walk (one step a segment over a segmented range).
template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline It ahead(It p, D d, std::true_type) {
    return p + d;
}

template <class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline It ahead(It p, D d, std::false_type) {
    return detail_algo::advanced(p, d);
}

// The rotation of [p, p + n) by one place: the front element to the back
// (to_back) or the back element to the front. False where swaps must do it.
template <class Jumps, class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool rotate_by_one(It, D, bool, std::false_type) {
    return false;
}

template <class Jumps, class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool rotate_by_one(It p, D n, bool to_back, std::true_type) {
    typedef typename std::iterator_traits<It>::value_type V;
    const It second = ahead(p, D(1), Jumps());
    if (to_back) {
        V held = *p;
        *segmented_move(second, ahead(second, n - 1, Jumps()), p) = held;
    } else {
        const It back = ahead(second, n - 2, Jumps());
        V held = *back;
        segmented_move_backward(p, back, ahead(back, D(1), Jumps()));
        *p = held;
    }
    return true;
}

// The block swaps over the n elements from p, the first k of them the left
// block (0 < k < n). Jumps: whether positions are found by addition (random
// access) or by the counted walk; a pass of m swaps looks at most about m
// places ahead, so the walks cost no more than the swaps.
template <class Jumps, class It, class D>
TESSEL_CONTAINER_CONSTEXPR inline void rotate_block_swaps(It p, D n, D k) {
    while (k != 0 && k != n) {
        if ((k == 1 || n - k == 1) && rotate_by_one<Jumps>(p, n, k == 1, rotates_by_moves<It>())) {
            return;
        }
        if (k < n - k) {
            // The left block carried to the right by n - k swaps.
            const It right = ahead(p, k, Jumps());
            const It stop = ahead(right, n - 2 * k, Jumps()); // p + (n - k)
            swap_ranges_step step;
            paired_walk(p, stop, right, unbounded(), step);
            p = stop;
            n %= k;
            if (n == 0) {
                return;
            }
            D t = n;
            n = k;
            k = t;
            k = n - k;
        } else {
            k = n - k;
            // The right block carried to the left, from the back.
            const It stop = ahead(p, n - k, Jumps());
            const It end = ahead(stop, k, Jumps());
            swap_backward_step step;
            paired_walk_backward(p, stop, unbounded(), end, step);
            n %= k;
            if (n == 0) {
                return;
            }
            D t = n;
            n = k;
            k = t;
        }
    }
}

// Random access: the block swaps, positions by addition.
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   std::random_access_iterator_tag) {
    const It ret = first + (last - middle);
    rotate_block_swaps<std::true_type>(first, last - first, middle - first);
    return ret;
}

// Segmented ranges that do not jump, over segments that step back: the
// block swaps too, each position found by the counted walk over the
// segments (three reversals would make their N swaps in three passes over
// the whole range).
struct block_swaps_by_walks {};

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   block_swaps_by_walks) {
    typedef typename std::iterator_traits<It>::difference_type D;
    const D k = segmented_length(first, middle);
    const D back = segmented_length(middle, last);
    const It ret = ahead(first, back, std::false_type());
    rotate_block_swaps<std::false_type>(first, k + back, k);
    return ret;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It rotate_blocks(It first, It middle, It last,
                                                   std::bidirectional_iterator_tag) {
    const typename std::iterator_traits<It>::difference_type back = segmented_length(middle, last);
    segmented_reverse(first, middle);
    segmented_reverse(middle, last);
    segmented_reverse(first, last);
    return detail_algo::advanced(first, back);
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

// Whether It takes the block swaps by walks: segments that step back, of
// plain pieces (over nested ones the pairs of pieces of two runs k apart
// cost more than the reversals' converging walk: 0.46 -> 0.57-0.80 ns an
// element over the two-level container, N = 1M, g++ 12 and clang++ 14).
template <class It, class Tag = typename backward_segmentation<It>::type>
struct walks_block_swaps : std::false_type {};

template <class It>
struct walks_block_swaps<It, segmented_iterator_tag>
    : std::integral_constant<
          bool, !is_segmented_tag<typename segmented_iterator_traits<It>::local_iterator>::value> {
};

// Random access takes the counted block swaps, a segmented range whose
// segments step back the same swaps with walked positions, other
// bidirectional iterators the reversals, forward ones the bounded exchange;
// each walks a flat range as one piece.
template <class It>
struct rotate_path {
    typedef typename category_of<It>::type C;
    typedef typename std::conditional<
        std::is_base_of<std::bidirectional_iterator_tag, C>::value,
        typename std::conditional<walks_block_swaps<It>::value, block_swaps_by_walks,
                                  std::bidirectional_iterator_tag>::type,
        std::forward_iterator_tag>::type bidirectional;
    typedef typename std::conditional<is_random_access<C>::value, std::random_access_iterator_tag,
                                      bidirectional>::type type;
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
/// trivially copyable element: the others moved by one place). A segmented
/// range without random access whose segments step back and hold plain
/// pieces: the same block swaps, each position found segment by segment.
/// Other bidirectional iterators: three reversals. Forward: the blocks
/// exchanged by the paired walk.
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
