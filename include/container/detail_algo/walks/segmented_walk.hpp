// SPDX-License-Identifier: MIT
// The segment walks shared by every segmented algorithm.
//
// An algorithm hands a walk a small step object; the walk calls it once per
// local range, in range order: the tail of the first segment, each whole
// segment in between (empty ones give empty ranges), the head of the last
// segment. The step runs the algorithm's flat loop over that range or, when
// the local iterator is itself segmented, the algorithm's segmented dispatch
// again (one level of recursion per level of nesting). State that must
// survive from segment to segment (a functor, a count, the previous element)
// lives in the step object, which the walks take by reference.
//
// Five shapes cover the library:
//   segmented_walk           visit every piece (for_each, fill, replace, ...)
//   segmented_walk_until     stop early: the step returns the local position
//                            it reached, and stopping short of the piece's
//                            end ends the walk (searches, bounded scans)
//   segmented_walk_n         driven by a count, no end position
//   segmented_walk_backward  pieces from the back (backward searches); over
//                            segments that only step forward, every piece
//                            front to back, keeping the latest hit
//   segmented_walk_at        every piece, with the means to name a local
//                            position as a position of the whole range, for
//                            steps that keep positions of their own (the
//                            smallest and largest element so far)
// Positions handed back are built with compose(), so they are in normal form,
// or are the range's own first or last as the caller gave them.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// step(a, b) for every piece of [first, last), front to back.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_walk(It first, It last, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    typename tr::segment_iterator sf = tr::segment(first);
    const typename tr::segment_iterator sl = tr::segment(last);
    if (sf == sl) {
        step(tr::local(first), tr::local(last));
        return;
    }
    step(tr::local(first), tr::end(sf));
    for (++sf; sf != sl; ++sf) {
        step(tr::begin(sf), tr::end(sf));
    }
    step(tr::begin(sl), tr::local(last));
}

// Like segmented_walk, but p = step(a, b) reports where the step stopped;
// p != b ends the walk there. Returns compose() of that segment and p, or
// last itself when the last piece runs to its end: a range may end at an
// empty segment's end (an iterator that rests at an inner range's end),
// where compose() has no next element to go to. The step is called from one
// place, so its loop is inlined once: three copies (first, middle and last
// piece) cost a search's caller 8 % more compile time, for no speed.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_walk_until(It first, It last, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::local_iterator local_iterator;
    typename tr::segment_iterator sf = tr::segment(first);
    const typename tr::segment_iterator sl = tr::segment(last);
    const local_iterator ll = tr::local(last);
    local_iterator b = tr::local(first);
    for (;;) {
        const bool at_last = sf == sl;
        const local_iterator e = at_last ? ll : tr::end(sf);
        const local_iterator p = step(b, e);
        if (at_last) {
            return p == ll ? last : tr::compose(sl, p);
        }
        if (p != e) {
            return tr::compose(sf, p);
        }
        ++sf;
        b = tr::begin(sf);
    }
}

// Count-driven walk from first with no end: p = step(a, b) consumes what it
// can of [a, b); the walk moves on to the next segment until step.done().
// The caller guarantees that the segments hold enough elements. Nothing to
// do gives first itself (it may be a range's end, resting at an empty
// segment's end, which compose() cannot move on from).
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_walk_n(It first, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    if (step.done()) {
        return first;
    }
    typename tr::segment_iterator s = tr::segment(first);
    typename tr::local_iterator p = step(tr::local(first), tr::end(s));
    while (!step.done()) {
        ++s;
        p = step(tr::begin(s), tr::end(s));
    }
    return tr::compose(s, p);
}

// Whether a segment iterator can step back (--s).
template <class Seg, class = void>
struct can_step_back : std::false_type {};

template <class Seg>
struct can_step_back<Seg, typename always_void<decltype(--std::declval<Seg&>())>::type>
    : std::true_type {};

// Backward walk over segments that step back: pieces are searched last to
// first and the first hit ends the walk.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_walk_backward(It first, It last, Step& step,
                                                             std::true_type) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::local_iterator local_iterator;
    const typename tr::segment_iterator sf = tr::segment(first);
    typename tr::segment_iterator s = tr::segment(last);
    const local_iterator ll = tr::local(last);
    if (sf == s) {
        const local_iterator x = step(tr::local(first), ll);
        return x == ll ? last : tr::compose(s, x);
    }
    local_iterator x = step(tr::begin(s), ll);
    if (x != ll) {
        return tr::compose(s, x);
    }
    for (--s; s != sf; --s) {
        const local_iterator e = tr::end(s);
        x = step(tr::begin(s), e);
        if (x != e) {
            return tr::compose(s, x);
        }
    }
    const local_iterator e = tr::end(sf);
    x = step(tr::local(first), e);
    return x == e ? last : tr::compose(sf, x);
}

// Segments that only step forward: every piece is searched, front to back,
// and the latest hit is kept. Same answer, without the early end.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_walk_backward(It first, It last, Step& step,
                                                             std::false_type) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::local_iterator local_iterator;
    typename tr::segment_iterator s = tr::segment(first);
    const typename tr::segment_iterator sl = tr::segment(last);
    const local_iterator ll = tr::local(last);
    if (s == sl) {
        const local_iterator x = step(tr::local(first), ll);
        return x == ll ? last : tr::compose(s, x);
    }
    bool found = false;
    typename tr::segment_iterator hit_segment = s;
    local_iterator e = tr::end(s);
    local_iterator hit = step(tr::local(first), e);
    found = hit != e;
    for (++s; s != sl; ++s) {
        e = tr::end(s);
        const local_iterator x = step(tr::begin(s), e);
        if (x != e) {
            found = true;
            hit_segment = s;
            hit = x;
        }
    }
    const local_iterator x = step(tr::begin(sl), ll);
    if (x != ll) {
        return tr::compose(sl, x);
    }
    return found ? tr::compose(hit_segment, hit) : last;
}

// Backward walk: x = step(a, b) searches [a, b) from its back and returns
// the hit, or b for none. The hit nearest the back of the range is returned
// as compose(segment, x), no hit anywhere as last.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_walk_backward(It first, It last, Step& step) {
    return segmented_walk_backward(
        first, last, step,
        can_step_back<typename segmented_iterator_traits<It>::segment_iterator>());
}

// A position of the outermost range of a walk, as it is.
template <class It>
struct top_position {
    typedef It position;
    TESSEL_CONTAINER_CONSTEXPR It operator()(const It& p) const { return p; }
};

// A local position of one piece as a position of the outermost range:
// compose() with the piece's segment, then with the segments of the
// enclosing levels, so it is in normal form at every level.
template <class Tr, class Up>
struct composed_position {
    typedef typename Up::position position;
    const Up& up;
    typename Tr::segment_iterator s;
    TESSEL_CONTAINER_CONSTEXPR position operator()(const typename Tr::local_iterator& p) const {
        return up(Tr::compose(s, p));
    }
};

// step(a, b, at) for every piece of [first, last), front to back, where
// at(x) names x in [a, b) as a position of the outermost range (at: how
// positions of [first, last) are named there). A step over a segmented
// local range walks it again with the at it was given. A step calls at()
// only when it keeps a position, so composing costs nothing per element.
template <class It, class Step, class At>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_walk_at(It first, It last, Step& step,
                                                         const At& at) {
    typedef segmented_iterator_traits<It> tr;
    typedef composed_position<tr, At> piece_at;
    typename tr::segment_iterator sf = tr::segment(first);
    const typename tr::segment_iterator sl = tr::segment(last);
    if (sf == sl) {
        const piece_at only = {at, sf};
        step(tr::local(first), tr::local(last), only);
        return;
    }
    const piece_at head = {at, sf};
    step(tr::local(first), tr::end(sf), head);
    for (++sf; sf != sl; ++sf) {
        const piece_at whole = {at, sf};
        step(tr::begin(sf), tr::end(sf), whole);
    }
    const piece_at tail = {at, sl};
    step(tr::begin(sl), tr::local(last), tail);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
