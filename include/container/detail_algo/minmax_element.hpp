// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_min_element`, `segmented_max_element`,
/// `segmented_minmax_element`: the first smallest element of a range, its
/// first largest element, and the pair (first smallest, last largest).
//
// With < or a comparator; the range's end (a pair of it) when the range is
// empty.
//
// Each is one pass that keeps the best positions seen so far. Over a
// segmented range every piece runs the plain loop over its local range with
// the best elements held as iterators of the innermost (leaf) type, carried
// from piece to piece for the comparisons; a piece that finds a new best
// names it as a position of the whole range (compose() with the piece's
// segment and those around it) once, at its end, so no per-element cost
// comes of the segments.
//
// minmax_element compares the elements in pairs, as the standard's bound
// asks (at most 3/2 (N - 1) comparisons): the smaller of a pair against the
// smallest so far, the larger against the largest. A piece of pointers
// starts from the smallest and largest so far; in a piece of other
// iterators the first two elements take one comparison and start the
// piece's own smallest and largest, which meet the best so far at the
// piece's end (the two comparisons that pair would have cost). Over
// random-access pieces the order within a pair is an offset, not a branch,
// and with GCC numbers under the default order are compared by value (see
// minmax_indexed and extreme_rest). A pair may straddle two pieces:
// the last element of a piece of odd length waits, with its position, for
// the first element of the next non-empty piece, and one left at the end
// takes two.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_MINMAX_ELEMENT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_MINMAX_ELEMENT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

#include <type_traits>
#include <utility>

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

// Whether the searches compare numbers held aside under the default order
// (GCC only: see extreme_rest and minmax_indexed).
#if defined(__GNUC__) && !defined(__clang__)
typedef std::true_type compiler_selects_through_loads;
#else
typedef std::false_type compiler_selects_through_loads;
#endif
template <class L, class Comp>
struct values_compared : std::false_type {};
template <class L>
struct values_compared<L, segmented_default_less>
    : std::integral_constant<
          bool, compiler_selects_through_loads::value &&
                    std::is_arithmetic<typename std::iterator_traits<L>::value_type>::value> {};

template <class L, class Better>
struct extreme_by_value : std::false_type {};
template <class L, class Comp>
struct extreme_by_value<L, below_best<Comp>> : values_compared<L, Comp> {};
template <class L, class Comp>
struct extreme_by_value<L, above_best<Comp>> : values_compared<L, Comp> {};

// The standard's loop: the best element so far is b.
template <class L, class S, class Better>
TESSEL_CONTAINER_CONSTEXPR inline L extreme_rest(L first, S last, const Better& better, L b,
                                                 std::false_type /*by value*/) {
    for (; first != last; ++first) {
        if (better(first, b)) {
            b = first;
        }
    }
    return b;
}

// Numbers under the default order, with GCC: the best value so far is held
// beside its position. Compared through b, GCC selects b without a branch
// and every comparison waits for the load through the b before (7 times
// the time per element at -O2, 1.95 against 0.28 ns); nobody can tell the
// values' comparison from the elements'. (See minmax_indexed for clang.)
template <class L, class S, class Better>
TESSEL_CONTAINER_CONSTEXPR inline L extreme_rest(L first, S last, const Better& better, L b,
                                                 std::true_type /*by value*/) {
    typedef typename std::iterator_traits<L>::value_type T;
    T best = *b;
    for (; first != last; ++first) {
        const T x = *first;
        if (better.values(x, best)) {
            best = x;
            b = first;
        }
    }
    return b;
}

// One piece of min_element or max_element: best is the best element so far
// (an iterator of the piece's type), pos its position in the whole range.
template <class L, class S, class Better, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void extreme_piece(L first, S last, const Better& better, L& best,
                                                     Pos& pos, const At& at) {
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

// minmax_element's state: the smallest and the largest so far and the
// element waiting for the other half of its pair (when pending), each as a
// position of the whole range and as an iterator to compare through.
template <class Comp, class Pos, class Leaf>
struct minmax_state {
    Comp& comp;
    Pos min_pos;
    Pos max_pos;
    Pos pend_pos;
    Leaf min;
    Leaf max;
    Leaf pend;
    bool pending;
};

// The first two elements: one comparison settles both ends.
template <class Comp, class Pos, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline minmax_state<Comp, Pos, Leaf>
minmax_start(Comp& comp, const Pos& p0, const Leaf& e0, const Pos& p1, const Leaf& e1) {
    minmax_state<Comp, Pos, Leaf> st = {comp, p0, p0, p0, e0, e0, e0, false};
    if (comp(*e1, *e0)) {
        st.min_pos = p1;
        st.min = e1;
    } else {
        st.max_pos = p1;
        st.max = e1;
    }
    return st;
}

// The pairs of [first, last) against the piece's smallest lo and largest
// hi; returns the element left over (last when none is).
template <class L, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline L minmax_pairs(L first, S last, Comp& comp, L& lo, L& hi,
                                                 std::false_type /*indexed*/) {
    while (first != last) {
        const L x = first;
        ++first;
        if (first == last) {
            return x;
        }
        const L y = first;
        ++first;
        // The smaller of the pair is the earlier one on a tie, the larger
        // the later one, as the first smallest and the last largest ask.
        if (comp(*y, *x)) {
            if (comp(*y, *lo)) {
                lo = y;
            }
            if (!comp(*x, *hi)) {
                hi = x;
            }
        } else {
            if (comp(*x, *lo)) {
                lo = x;
            }
            if (!comp(*y, *hi)) {
                hi = y;
            }
        }
    }
    return first;
}

// Random access: the order within a pair picks the smaller and the larger
// by an offset (0 or 1), not by a branch. On unordered input that branch
// goes either way at random and its mispredictions are most of the time of
// the loop above (2 ns per element with GCC); the offsets leave only the
// rare updates of lo and hi to predict (0.35-0.45 ns at -O3).
template <class L, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline L minmax_indexed(L first, L last, Comp& comp, L& lo, L& hi,
                                                   std::false_type /*by value*/) {
    typedef typename std::iterator_traits<L>::difference_type D;
    for (D left = last - first; left >= 2; left -= 2) {
        const L y = first + 1;
        const D later_is_smaller = comp(*y, *first) ? 1 : 0;
        const L small = first + later_is_smaller;
        const L large = first + (1 - later_is_smaller);
        first += 2;
        if (comp(*small, *lo)) {
            lo = small;
        }
        if (!comp(*large, *hi)) {
            hi = large;
        }
    }
    return first;
}

// Numbers under the default order: as above, with the smallest and largest
// values so far held beside their positions, which nobody can tell from
// comparing the elements. Compared through lo and hi, a compiler that
// selects them without a branch (GCC does) makes every pair wait for the
// load of the one before (1 ns per element over 128-element pieces, where
// the values give 0.4). Clang keeps the branches, and runs the form above
// faster than this one (0.35 against 0.49 ns): GCC only.
template <class L, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline L minmax_indexed(L first, L last, Comp& comp, L& lo, L& hi,
                                                   std::true_type /*by value*/) {
    typedef typename std::iterator_traits<L>::difference_type D;
    typedef typename std::iterator_traits<L>::value_type T;
    T smallest = *lo;
    T largest = *hi;
    for (D left = last - first; left >= 2; left -= 2) {
        const D later_is_smaller = comp(*(first + 1), *first) ? 1 : 0;
        const L small = first + later_is_smaller;
        const L large = first + (1 - later_is_smaller);
        first += 2;
        const T s = *small;
        const T l = *large;
        if (comp(s, smallest)) {
            smallest = s;
            lo = small;
        }
        if (!comp(l, largest)) {
            largest = l;
            hi = large;
        }
    }
    return first;
}

template <class L, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline L minmax_pairs(L first, L last, Comp& comp, L& lo, L& hi,
                                                 std::true_type /*indexed*/) {
    return minmax_indexed(first, last, comp, lo, hi, values_compared<L, Comp>());
}

template <class L, class S>
struct pairs_indexed
    : std::integral_constant<bool, std::is_same<L, S>::value &&
                                       is_random_access<typename category_of<L>::type>::value> {};

// The element left over by a piece's pairs waits for the next piece.
template <class L, class S, class Comp, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void minmax_hold(L first, S last, minmax_state<Comp, Pos, L>& st,
                                                   const At& at) {
    if (first != last) {
        st.pend = first;
        st.pend_pos = at(first);
        st.pending = true;
    }
}

// The piece's own pairs when the best so far can be told apart from a
// position of this piece by comparing pointers: they start from the
// smallest and largest so far and name a new one once, at the end. (Started
// afresh in every piece, a smallest and a largest of the piece's own are
// beaten by about ln(n / 2) pairs each, every one a branch the predictor
// misses: over 128-element pieces that was 2 x the time of the whole loop.)
template <class L, class S, class Comp, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void minmax_own_pairs(L first, S last,
                                                        minmax_state<Comp, Pos, L>& st,
                                                        const At& at, std::true_type /*seeded*/) {
    L lo = st.min;
    L hi = st.max;
    first = minmax_pairs(first, last, st.comp, lo, hi, pairs_indexed<L, S>());
    minmax_hold(first, last, st, at);
    if (lo != st.min) {
        st.min = lo;
        st.min_pos = at(lo);
    }
    if (hi != st.max) {
        st.max = hi;
        st.max_pos = at(hi);
    }
}

// Other iterators, whose positions in different containers need not
// compare:
template <class L, class S, class Comp, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void minmax_own_pairs(L first, S last,
                                                        minmax_state<Comp, Pos, L>& st,
                                                        const At& at, std::false_type /*seeded*/) {
    // The piece's own pairs keep a smallest and a largest of their own,
    // started by the first pair (one comparison) and set against the best
    // so far once at the end (two): the three comparisons that pair would
    // have taken anyway. The loop then assigns nothing but lo and hi, which
    // keeps its branches: flags set beside them ("moved") lead clang to
    // select all of them without a branch, chaining every pair's
    // comparisons to the loads of the pair before (4 x the standard
    // algorithm's time).
    Comp& comp = st.comp;
    L lo = first;
    ++first;
    if (first == last) {
        st.pend = lo;
        st.pend_pos = at(lo);
        st.pending = true;
        return;
    }
    L hi = first;
    ++first;
    if (comp(*hi, *lo)) {
        const L t = lo;
        lo = hi;
        hi = t;
    }
    first = minmax_pairs(first, last, comp, lo, hi, pairs_indexed<L, S>());
    minmax_hold(first, last, st, at);
    if (comp(*lo, *st.min)) {
        st.min = lo;
        st.min_pos = at(lo);
    }
    if (!comp(*hi, *st.max)) {
        st.max = hi;
        st.max_pos = at(hi);
    }
}

// One piece: first the pair that straddles from the piece before, then the
// piece's own pairs, the best of them named once at the end; an element
// left over waits for the next piece.
template <class L, class S, class Comp, class Pos, class At>
TESSEL_CONTAINER_CONSTEXPR inline void minmax_piece(L first, S last, minmax_state<Comp, Pos, L>& st,
                                                    const At& at) {
    Comp& comp = st.comp;
    if (st.pending) {
        if (first == last) {
            return;
        }
        const L y = first;
        ++first;
        st.pending = false;
        if (comp(*y, *st.pend)) {
            if (comp(*y, *st.min)) {
                st.min = y;
                st.min_pos = at(y);
            }
            if (!comp(*st.pend, *st.max)) {
                st.max = st.pend;
                st.max_pos = st.pend_pos;
            }
        } else {
            if (comp(*st.pend, *st.min)) {
                st.min = st.pend;
                st.min_pos = st.pend_pos;
            }
            if (!comp(*y, *st.max)) {
                st.max = y;
                st.max_pos = at(y);
            }
        }
    }
    if (first == last) {
        return;
    }
    minmax_own_pairs(first, last, st, at, std::is_pointer<L>());
}

// The element left over at the end, alone: two comparisons at most.
template <class Comp, class Pos, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<Pos, Pos>
minmax_finish(const minmax_state<Comp, Pos, Leaf>& st) {
    if (st.pending) {
        if (st.comp(*st.pend, *st.min)) {
            return std::pair<Pos, Pos>(st.pend_pos, st.max_pos);
        }
        if (!st.comp(*st.pend, *st.max)) {
            return std::pair<Pos, Pos>(st.min_pos, st.pend_pos);
        }
    }
    return std::pair<Pos, Pos>(st.min_pos, st.max_pos);
}

template <class Comp, class Pos, class Leaf>
struct minmax_step {
    minmax_state<Comp, Pos, Leaf> st;

    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b, const At& at) {
        run(a, b, at, typename segmentation_of<L>::type());
    }
    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void run(L a, L b, const At& at, non_segmented_iterator_tag) {
        minmax_piece(a, b, st, at);
    }
    template <class L, class At>
    TESSEL_CONTAINER_CONSTEXPR void run(L a, L b, const At& at, segmented_iterator_tag) {
        segmented_walk_at(a, b, *this, at);
    }
};

template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
minmax_element_dispatch(It first, S last, Comp& comp, non_segmented_iterator_tag) {
    if (first == last) {
        return std::pair<It, It>(first, first);
    }
    const It p0 = first;
    if (++first == last) {
        return std::pair<It, It>(p0, p0);
    }
    minmax_state<Comp, It, It> st = minmax_start(comp, p0, p0, first, first);
    ++first;
    minmax_piece(first, last, st, top_position<It>());
    return minmax_finish(st);
}

template <class It, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
minmax_element_dispatch(It first, It last, Comp& comp, segmented_iterator_tag) {
    typedef leaf_of<It> leaf;
    if (first == last) {
        return std::pair<It, It>(first, first);
    }
    const It p0 = first;
    if (++first == last) {
        return std::pair<It, It>(p0, p0);
    }
    minmax_step<Comp, It, typename leaf::type> step = {
        minmax_start(comp, p0, leaf::get(p0), first, leaf::get(first))};
    ++first;
    segmented_walk_at(first, last, step, top_position<It>());
    return minmax_finish(step.st);
}

} // namespace detail_algo

/// \ingroup sorting
/// \brief The first smallest element of `[first, last)` under `comp`, or the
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
/// \return The position of the first smallest element: no element is
/// ordered before it, and none before it is equivalent to it. For an empty
/// range, the end of the range, as a position of the type of `first` that
/// equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `max(N - 1, 0)` applications of the comparator, where `N` is
/// the length of the range.
/// \blockpath The best elements found so far are carried from segment to
/// segment, and a position of the whole range is built once per segment
/// that improves on them.
/// \nothrowown
template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_min_element(It first, S last, Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    const detail_algo::below_best<Comp> better = {comp};
    return detail_algo::extreme_element(first, in::end(first, last), better,
                                        typename in::segmentation());
}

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
/// \brief The first smallest and the last largest element of
/// `[first, last)` under `comp`, or a pair of the end when the range is
/// empty.
///
/// The elements are compared in pairs: the smaller of a pair against the
/// smallest so far, the larger against the largest. Over a segmented range a
/// pair may straddle two segments.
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
/// \return The pair of the first smallest element (min_element's) and the
/// last largest one: the last element ordered before no element, which is
/// not max_element's first largest when several largest are equivalent.
/// For an empty range, a pair of the end of the range, as positions of the
/// type of `first` that equal `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `max(floor(3/2 (N - 1)), 0)` applications of the comparator,
/// where `N` is the length of the range.
/// \blockpath The best elements found so far are carried from segment to
/// segment, and a position of the whole range is built once per segment
/// that improves on them.
/// \nothrowown
template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It> segmented_minmax_element(It first, S last,
                                                                             Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::minmax_element_dispatch(first, in::end(first, last), comp,
                                                typename in::segmentation());
}

// Two-argument forms: an iterator and an end (the range forms below take a
// range and a comparator).

/// \ingroup sorting
/// \brief The first smallest element of `[first, last)`, or the end when the
/// range is empty:
/// segmented_min_element(first, last, segmented_default_less()).
///
/// The elements are compared with `<` (segmented_default_less).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The position of the first smallest element: no element is
/// ordered before it, and none before it is equivalent to it. For an empty
/// range, the end of the range, as a position of the type of `first` that
/// equals `last`.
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
    segmented_min_element(It first, S last) {
    return segmented_min_element(first, last, segmented_default_less());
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
/// \brief The first smallest and the last largest element of
/// `[first, last)`, or a pair of the end when the range is empty:
/// segmented_minmax_element(first, last, segmented_default_less()).
///
/// The elements are compared with `<` (segmented_default_less).
///
/// The elements are compared in pairs: the smaller of a pair against the
/// smallest so far, the larger against the largest. Over a segmented range a
/// pair may straddle two segments.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The pair of the first smallest element (min_element's) and the
/// last largest one: the last element ordered before no element, which is
/// not max_element's first largest when several largest are equivalent.
/// For an empty range, a pair of the end of the range, as positions of the
/// type of `first` that equal `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `max(floor(3/2 (N - 1)), 0)` applications of the comparator,
/// where `N` is the length of the range.
/// \blockpath The best elements found so far are carried from segment to
/// segment, and a position of the whole range is built once per segment
/// that improves on them.
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, std::pair<It, It>>::type
    segmented_minmax_element(It first, S last) {
    return segmented_minmax_element(first, last, segmented_default_less());
}

/// \ingroup sorting
/// \brief The first smallest element of the range `r` under `comp`:
/// segmented_min_element(begin(r), end(r), comp).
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
    segmented_min_element(R&& r, Comp comp) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_min_element: the position found would dangle in a temporary range");
    return segmented_min_element(detail_algo::range_begin(r), detail_algo::range_end(r), comp);
}

/// \ingroup sorting
/// \brief The first smallest element of the range `r`, with `<`:
/// segmented_min_element(begin(r), end(r)).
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
    segmented_min_element(R&& r) {
    return segmented_min_element(std::forward<R>(r), segmented_default_less());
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

/// \ingroup sorting
/// \brief The first smallest and the last largest element of the range `r`
/// under `comp`:
/// segmented_minmax_element(begin(r), end(r), comp).
///
/// A call with an iterator and its end as its two arguments (an array and
/// a pointer among them) is the iterator form without a comparator.
///
/// The positions point into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Comp As for the iterator form; it may be copied.
/// \param r The range.
/// \param comp The comparator.
/// \return A pair of positions in `r` of its begin's type.
/// \par Complexity
/// At most `max(floor(3/2 (N - 1)), 0)` applications of the comparator,
/// where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Comp>::value,
                            std::pair<typename detail_algo::range_iterator<R>::type,
                                      typename detail_algo::range_iterator<R>::type>>::type
    segmented_minmax_element(R&& r, Comp comp) {
    static_assert(
        detail_algo::is_borrowed<R>::value,
        "segmented_minmax_element: the positions found would dangle in a temporary range");
    return segmented_minmax_element(detail_algo::range_begin(r), detail_algo::range_end(r), comp);
}

/// \ingroup sorting
/// \brief The first smallest and the last largest element of the range
/// `r`, with `<`:
/// segmented_minmax_element(begin(r), end(r)).
///
/// The positions point into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \param r The range.
/// \return A pair of positions in `r` of its begin's type.
/// \par Complexity
/// At most `max(floor(3/2 (N - 1)), 0)` applications of the comparator,
/// where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            std::pair<typename detail_algo::range_iterator<R>::type,
                                      typename detail_algo::range_iterator<R>::type>>::type
    segmented_minmax_element(R&& r) {
    return segmented_minmax_element(std::forward<R>(r), segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_min_element)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_max_element)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_minmax_element)

} // namespace container
} // namespace tessel

#endif
