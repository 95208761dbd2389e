// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_minmax_element`: the pair (first smallest, last
/// largest) of a range.
//
// With < or a comparator; a pair of the range's end when the range is
// empty.
//
// One pass that keeps the best positions seen so far. Over a segmented
// range every piece runs the plain loop over its local range with the best
// elements held as iterators of the innermost (leaf) type, carried from
// piece to piece for the comparisons; a piece that finds a new best names it
// as a position of the whole range once, at its end.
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
// minmax_indexed in loop_kernels.hpp). A pair may straddle two pieces:
// the last element of a piece of odd length waits, with its position, for
// the first element of the next non-empty piece, and one left at the end
// takes two.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_MINMAX_ELEMENT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_MINMAX_ELEMENT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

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
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_minmax_element)

} // namespace container
} // namespace tessel

#endif
