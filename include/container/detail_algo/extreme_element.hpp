// SPDX-License-Identifier: MIT
// The search that min_element and max_element share: one pass that keeps the
// best position seen so far, under a test of "beats the best so far".
//
// Over a segmented range every piece runs the plain loop over its local
// range with the best element held as an iterator of the innermost (leaf)
// type, carried from piece to piece for the comparisons; a piece that finds
// a new best names it as a position of the whole range (compose() with the
// piece's segment and those around it) once, at its end, so no per-element
// cost comes of the segments. With GCC numbers under the default order are
// compared by value (see extreme_rest in loop_kernels.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_EXTREME_ELEMENT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_EXTREME_ELEMENT_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// "The element at x beats the best so far": ordered before the smallest
// (min_element's comp(*i, *smallest)), or the largest ordered before it
// (max_element's comp(*largest, *i)); a tie keeps the earlier one.
template <class Comp>
struct below_best {
    Comp& comp;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const L& x, const L& best) const {
        return comp(*x, *best);
    }
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool values(const T& x, const T& best) const {
        return comp(x, best);
    }
};

template <class Comp>
struct above_best {
    Comp& comp;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const L& x, const L& best) const {
        return comp(*best, *x);
    }
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool values(const T& x, const T& best) const {
        return comp(best, x);
    }
};

template <class L, class Better>
struct extreme_by_value : std::false_type {};
template <class L, class Comp>
struct extreme_by_value<L, below_best<Comp>> : values_compared<L, Comp> {};
template <class L, class Comp>
struct extreme_by_value<L, above_best<Comp>> : values_compared<L, Comp> {};

template <class L, class S, class Better>
struct extreme_by_chains : std::false_type {};
template <class L, class S, class Comp>
struct extreme_by_chains<L, S, below_best<Comp>> : integer_chains<L, S, Comp> {};
template <class L, class S, class Comp>
struct extreme_by_chains<L, S, above_best<Comp>> : integer_chains<L, S, Comp> {};

// One piece of min_element or max_element: best is the best element so far
// (an iterator of the piece's type), pos its position in the whole range.
template <class L, class S, class Better, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void extreme_piece(L first, S last, const Better& better, L& best,
                                                     Pos& pos, const At& at,
                                                     std::false_type /*chains*/) {
    // Up to the first element that beats the best so far, then the
    // standard's loop from there. The loops move nothing but b: a second
    // variable set beside it (a "moved" flag) leads clang to select both
    // without a branch, which chains every comparison to the load of the one
    // before (twice the standard algorithm's time).
    for (; first != last; ++first) {
        if (better(first, best)) {
            break;
        }
    }
    if (first == last) {
        return; // nothing in this piece beats it
    }
    const L b = first;
    ++first;
    best = extreme_rest(first, last, better, b, extreme_by_value<L, Better>());
    pos = at(best);
}

template <class L, class Better, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void extreme_piece(L first, L last, const Better& better, L& best,
                                                     Pos& pos, const At& at,
                                                     std::true_type /*chains*/) {
    if (extreme_chains(first, last, better, best)) {
        pos = at(best);
    }
}

template <class L, class S, class Better, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void extreme_piece(L first, S last, const Better& better, L& best,
                                                     Pos& pos, const At& at) {
    extreme_piece(first, last, better, best, pos, at, extreme_by_chains<L, S, Better>());
}

template <class Better, class Pos, class Leaf>
struct extreme_step {
    Better better;
    Pos pos;
    Leaf best;

    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b, const At& at) {
        run(a, b, at, typename segmentation_of<L>::type());
    }
    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void run(L a, L b, const At& at, non_segmented_iterator_tag) {
        extreme_piece(a, b, better, best, pos, at);
    }
    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void run(L a, L b, const At& at, segmented_iterator_tag) {
        segmented_walk_at(a, b, *this, at);
    }
};

// Flat search: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class Better>
TESSEL_CONTAINER_CONSTEXPR inline It extreme_element(It first, S last, const Better& better,
                                                     non_segmented_iterator_tag) {
    if (first == last) {
        return first;
    }
    It best = first;
    It pos = first;
    ++first;
    extreme_piece(first, last, better, best, pos, top_position<It>());
    return pos;
}

// The first element is the best until beaten; the walk starts after it.
template <class It, class Better>
TESSEL_CONTAINER_CONSTEXPR inline It extreme_element(It first, It last, const Better& better,
                                                     segmented_iterator_tag) {
    if (first == last) {
        return first;
    }
    extreme_step<Better, It, typename leaf_of<It>::type> step = {better, first,
                                                                 leaf_of<It>::get(first)};
    ++first;
    segmented_walk_at(first, last, step, top_position<It>());
    return step.pos;
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
