// SPDX-License-Identifier: MIT
// The paired walk: two ranges walked together, for the algorithms that read
// or write two sequences in step (copy, transform, equal, mismatch, ...).
//
// The first side runs from a to ea; the second from b, either to an end eb
// or without one (`unbounded`: the caller guarantees that it is at least as
// long as the first). Either side may be segmented, at any depth. The walk
// hands the step the non-empty pieces where both sides are contiguous, the
// intersection of the two segmentations, in order:
//
//   first side segmented   its pieces one by one, each walked against the
//                          second side from where the previous one stopped
//   second side segmented  (first side flat) its segments one by one, each
//                          taking as much of the first side as it has room
//   both flat              one piece: step(a, ae, b), where [a, ae) is the
//                          part of the first side that the second has room for
//   both segmented, pieces the first side's segments in order, as above, in
//   random access, a step  one loop that keeps the second side's position as
//   that asks for it       segment and local from piece to piece
//
// A nested side recurses: the piece of a segment whose local iterator is
// itself segmented is walked again one level down. A step returns where it
// stopped on both sides, make_segduo(a', b'); a' short of ae ends the walk
// there (early exit: mismatch, lexicographical_compare). A side that runs out
// also ends it. The walk moves to a next segment of the second side only
// while the first has elements left, so it never steps past the room the
// caller provided. Positions handed back are in normal form (compose()).
//
// The backward walk is the mirror image (copy_backward, move_backward): the
// first side from ea back to a, the second from its end eb back, without a
// lower bound or down to one; its step, step(a, ae, be), handles the run
// [a, ae) ending at be and returns where that run starts on the second side.
// A segmented side whose segments do not step back is walked flat; two
// sides segmented one level deep with random-access pieces take the mirror
// image of the forward walk's single loop.
//
// The reversed walk (reverse_copy) reads the first side from ea back to a
// and writes the second side from b forward, without an end: the first
// side's pieces from the back, each cut where the second side's segments
// end; step(a, ae, b) handles the run [a, ae), read from ae back, written
// from b, and returns the second side's position after it. A second side is
// walked by its segments where both sides have random access (the run's
// length is known before it is read); otherwise the step runs it flat.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK2_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK2_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// The end of a side that has none.
struct unbounded {};

// Whether a first side [It, S) can take the paired walk: an end of the
// iterator's own type and positions that can be read twice (the walk may
// measure a run before the step reads it). Others take the plain loop.
template <class It, class S>
struct takes_paired_walk
    : std::integral_constant<bool, std::is_same<It, S>::value &&
                                       std::is_base_of<std::forward_iterator_tag,
                                                       typename category_of<It>::type>::value> {};

template <class A, class B>
struct both_random_access
    : std::integral_constant<bool, is_random_access<typename category_of<A>::type>::value &&
                                       is_random_access<typename category_of<B>::type>::value> {};

// Both sides flat and bounded: the end of the part of [a, ea) that [b, eb)
// has room for. Distances where both sides have them, a walk in step
// otherwise (forward iterators: the walk only reads positions).
template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline A paired_run_end(A a, A ea, B b, B eb, std::true_type) {
    typedef typename std::iterator_traits<A>::difference_type DA;
    const DA n = ea - a;
    const DA m = static_cast<DA>(eb - b);
    return a + (m < n ? m : n);
}

template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline A paired_run_end(A a, A ea, B b, B eb, std::false_type) {
    for (; a != ea && b != eb; ++a, (void)++b) {
    }
    return a;
}

// The mirror image: the start of the part of [a, ea) that ends at eb and
// fits in [b, eb).
template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline A paired_run_start(A a, A ea, B b, B eb, std::true_type) {
    typedef typename std::iterator_traits<A>::difference_type DA;
    const DA n = ea - a;
    const DA m = static_cast<DA>(eb - b);
    return ea - (m < n ? m : n);
}

template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline A paired_run_start(A a, A ea, B b, B eb, std::false_type) {
    for (; ea != a && eb != b; --ea, (void)--eb) {
    }
    return ea;
}

// The second side's last segment and the end of its piece there: the end
// position's segment for a bounded side, none for an unbounded one.
template <class Tr, class E>
struct second_bound {
    typedef typename Tr::segment_iterator S;
    typedef typename Tr::local_iterator L;
    static TESSEL_CONTAINER_CONSTEXPR bool last(const S& s, const E& e) {
        return s == Tr::segment(e);
    }
    static TESSEL_CONTAINER_CONSTEXPR L end(const S& s, const E& e) {
        return s == Tr::segment(e) ? Tr::local(e) : Tr::end(s);
    }
    static TESSEL_CONTAINER_CONSTEXPR L begin(const S& s, const E& e) {
        return s == Tr::segment(e) ? Tr::local(e) : Tr::begin(s);
    }
};

template <class Tr>
struct second_bound<Tr, unbounded> {
    typedef typename Tr::segment_iterator S;
    typedef typename Tr::local_iterator L;
    static TESSEL_CONTAINER_CONSTEXPR bool last(const S&, unbounded) { return false; }
    static TESSEL_CONTAINER_CONSTEXPR L end(const S& s, unbounded) { return Tr::end(s); }
    static TESSEL_CONTAINER_CONSTEXPR L begin(const S& s, unbounded) { return Tr::begin(s); }
};

// ---------------------------------------------------------------- forward

template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR segduo<A, B> paired_walk(A a, A ea, B b, EB eb, Step& step);

// First side segmented: its pieces in order, each against the second side
// from where the previous piece left it.
template <class A, class B, class EB, class Step, class TB>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_on(A a, A ea, B b, EB eb, Step& step,
                                                              segmented_iterator_tag, TB) {
    typedef segmented_iterator_traits<A> tr;
    typedef typename tr::local_iterator L;
    typename tr::segment_iterator s = tr::segment(a);
    const typename tr::segment_iterator sl = tr::segment(ea);
    L p = tr::local(a);
    if (s != sl) {
        L e = tr::end(s);
        segduo<L, B> r = paired_walk(p, e, b, eb, step);
        // A piece cut short (the second side ran out, or the step stopped)
        // ends the walk.
        while (r.first == e && ++s != sl) {
            e = tr::end(s);
            r = paired_walk(tr::begin(s), e, r.second, eb, step);
        }
        if (s != sl) {
            return make_segduo(tr::compose(s, r.first), r.second);
        }
        b = r.second;
        p = tr::begin(sl);
    }
    const segduo<L, B> r = paired_walk(p, tr::local(ea), b, eb, step);
    return make_segduo(tr::compose(sl, r.first), r.second);
}

// First side flat, second segmented: the second side's segments in order,
// each taking what it has room for; the next segment is entered only while
// the first side has elements left.
template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_on(A a, A ea, B b, EB eb, Step& step,
                                                              non_segmented_iterator_tag,
                                                              segmented_iterator_tag) {
    typedef segmented_iterator_traits<B> tr;
    typedef second_bound<tr, EB> bound;
    typedef typename tr::local_iterator L;
    if (a == ea) { // nothing left: not a look at the second side's segments
        return make_segduo(a, b);
    }
    typename tr::segment_iterator s = tr::segment(b);
    L p = tr::local(b);
    for (;;) {
        const bool last = bound::last(s, eb);
        const L pe = bound::end(s, eb);
        const segduo<A, L> r = paired_walk(a, ea, p, pe, step);
        if (last || r.second != pe || r.first == ea) {
            return make_segduo(r.first, tr::compose(s, r.second));
        }
        a = r.first;
        ++s;
        p = tr::begin(s);
    }
}

// Both flat: one piece.
template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_on(A a, A ea, B b, unbounded, Step& step,
                                                              non_segmented_iterator_tag,
                                                              non_segmented_iterator_tag) {
    if (a == ea) {
        return make_segduo(a, b);
    }
    return step(a, ea, b);
}

template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_on(A a, A ea, B b, B eb, Step& step,
                                                              non_segmented_iterator_tag,
                                                              non_segmented_iterator_tag) {
    const A ae = paired_run_end(a, ea, b, eb, both_random_access<A, B>());
    if (ae == a) { // an empty segment on either side: no piece
        return make_segduo(a, b);
    }
    return step(a, ae, b);
}

// Whether a step takes paired_walk_lockstep where both sides allow it: the
// copies and moves do (copy.hpp). Other steps keep the nested walk, which
// measured faster for them: with g++ -O3 exclusive_scan over 128-int blocks
// ran at 1.6 x flat in the single loop, 1.02 x in the nested one.
template <class Step>
struct walks_in_lockstep : std::false_type {};

// Whether both sides are segmented one level deep with random-access
// pieces: then paired_walk_lockstep walks the intersection of the two
// segmentations in one function.
template <class A, class B, bool = (is_segmented_tag<A>::value && is_segmented_tag<B>::value)>
struct lockstep_sides : std::false_type {};

template <class A, class B>
struct lockstep_sides<A, B, true>
    : std::integral_constant<
          bool,
          !is_segmented_tag<typename segmented_iterator_traits<A>::local_iterator>::value &&
              !is_segmented_tag<typename segmented_iterator_traits<B>::local_iterator>::value &&
              both_random_access<typename segmented_iterator_traits<A>::local_iterator,
                                 typename segmented_iterator_traits<B>::local_iterator>::value> {};

// The first side's segments in order, each against the second side's
// segments from where the previous one left it, as the walk above does, but
// with the second side's position kept as segment and local throughout and
// composed once at the end (the walk above composes it after every segment
// of the first side and takes it apart again for the next). Each piece is
// as long as the shorter of the two rooms left; the second side's next
// segment is entered only while the first side has elements left.
template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_lockstep(A a, A ea, B b, EB eb,
                                                                    Step& step) {
    typedef segmented_iterator_traits<A> ta;
    typedef segmented_iterator_traits<B> tb;
    typedef second_bound<tb, EB> bound;
    typedef typename ta::local_iterator LA;
    typedef typename tb::local_iterator LB;
    typedef typename std::iterator_traits<LA>::difference_type DA;
    if (a == ea) { // nothing to walk: not a look at the second side's segments
        return make_segduo(a, b);
    }
    typename ta::segment_iterator s = ta::segment(a);
    const typename ta::segment_iterator sl = ta::segment(ea);
    typename tb::segment_iterator t = tb::segment(b);
    LA p = ta::local(a);
    LB q = tb::local(b);
    LB qe = bound::end(t, eb);
    for (;;) {
        const LA e = s == sl ? ta::local(ea) : ta::end(s);
        while (p != e) {
            while (q == qe) { // past the second side's empty segments too
                if (bound::last(t, eb)) {
                    return make_segduo(ta::compose(s, p), tb::compose(t, q));
                }
                ++t;
                q = tb::begin(t);
                qe = bound::end(t, eb);
            }
            const DA room = static_cast<DA>(qe - q);
            const LA pn = e - p < room ? e : p + room;
            const segduo<LA, LB> r = step(p, pn, q);
            p = r.first;
            q = r.second;
            if (p != pn) { // the step stopped
                return make_segduo(ta::compose(s, p), tb::compose(t, q));
            }
        }
        if (s == sl) {
            return make_segduo(ta::compose(s, p), tb::compose(t, q));
        }
        ++s;
        p = ta::begin(s);
    }
}

template <class A, class B, class Step>
struct takes_lockstep
    : std::integral_constant<bool, lockstep_sides<A, B>::value && walks_in_lockstep<Step>::value> {
};

template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_shape(A a, A ea, B b, EB eb, Step& step,
                                                                 std::true_type) {
    return paired_walk_lockstep(a, ea, b, eb, step);
}

template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_shape(A a, A ea, B b, EB eb, Step& step,
                                                                 std::false_type) {
    return paired_walk_on(a, ea, b, eb, step, typename segmentation_of<A>::type(),
                          typename segmentation_of<B>::type());
}

// The walk over [a, ea) and b (to eb, or unbounded); returns where both
// sides stopped.
template <class A, class B, class EB, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk(A a, A ea, B b, EB eb, Step& step) {
    return paired_walk_shape(a, ea, b, eb, step, takes_lockstep<A, B, Step>());
}

// Whether two bounded sides [It1, S1) and [It2, S2) both take the walk.
template <class It1, class S1, class It2, class S2>
struct both_take_paired_walk : std::integral_constant<bool, takes_paired_walk<It1, S1>::value &&
                                                                takes_paired_walk<It2, S2>::value> {
};

// The entry of an algorithm over a first side [first, last) and a second
// side from b without an end: the paired walk where the first side takes it,
// else the step itself as the plain loop over the whole range (a step's loop
// runs its first side to the end it is given, of whatever type).
template <class It, class S, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, B> paired_walk_or_loop(It first, S last, B b,
                                                                    Step& step, std::true_type) {
    return paired_walk(first, last, b, unbounded(), step);
}

template <class It, class S, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, B> paired_walk_or_loop(It first, S last, B b,
                                                                    Step& step, std::false_type) {
    return step(first, last, b);
}

template <class It, class S, class B, class Step, class = typename checked_position<B>::type>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, B> paired_walk_or_loop(It first, S last, B b,
                                                                    Step& step) {
    return paired_walk_or_loop(first, last, b, step, takes_paired_walk<It, S>());
}

// ---------------------------------------------------------------- backward

// Segmented for the backward walk: segments that step back.
template <class It, class Tag = typename segmentation_of<It>::type>
struct backward_segmentation {
    typedef non_segmented_iterator_tag type;
};

template <class It>
struct backward_segmentation<It, segmented_iterator_tag> {
    typedef typename std::conditional<
        can_step_back<typename segmented_iterator_traits<It>::segment_iterator>::value,
        segmented_iterator_tag, non_segmented_iterator_tag>::type type;
};

template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR segduo<A, B> paired_walk_backward(A a, A ea, EB b, B eb, Step& step);

// First side segmented: its pieces from the back.
template <class A, class EB, class B, class Step, class TB>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_on(A a, A ea, EB b, B eb, Step& step, segmented_iterator_tag, TB) {
    typedef segmented_iterator_traits<A> tr;
    typedef typename tr::local_iterator L;
    const typename tr::segment_iterator sf = tr::segment(a);
    typename tr::segment_iterator s = tr::segment(ea);
    if (s != sf) {
        L lo = tr::begin(s);
        segduo<L, B> r = paired_walk_backward(lo, tr::local(ea), b, eb, step);
        while (r.first == lo && --s != sf) {
            lo = tr::begin(s);
            r = paired_walk_backward(lo, tr::end(s), b, r.second, step);
        }
        if (s != sf) {
            return make_segduo(tr::compose(s, r.first), r.second);
        }
        const segduo<L, B> t = paired_walk_backward(tr::local(a), tr::end(sf), b, r.second, step);
        return make_segduo(tr::compose(sf, t.first), t.second);
    }
    const segduo<L, B> r = paired_walk_backward(tr::local(a), tr::local(ea), b, eb, step);
    return make_segduo(tr::compose(s, r.first), r.second);
}

// First side flat, second segmented: the second side's segments from the
// back; the previous segment is entered only while the first side has
// elements left.
template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_on(A a, A ea, EB b, B eb, Step& step, non_segmented_iterator_tag,
                        segmented_iterator_tag) {
    typedef segmented_iterator_traits<B> tr;
    typedef second_bound<tr, EB> bound;
    typedef typename tr::local_iterator L;
    if (a == ea) {
        return make_segduo(a, eb);
    }
    typename tr::segment_iterator s = tr::segment(eb);
    L p = tr::local(eb);
    for (;;) {
        const bool last = bound::last(s, b);
        const L lo = bound::begin(s, b);
        const segduo<A, L> r = paired_walk_backward(a, ea, lo, p, step);
        if (last || r.second != lo || r.first == a) {
            return make_segduo(r.first, tr::compose(s, r.second));
        }
        ea = r.first;
        --s;
        p = tr::end(s);
    }
}

template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_on(A a, A ea, unbounded, B eb, Step& step, non_segmented_iterator_tag,
                        non_segmented_iterator_tag) {
    if (a == ea) {
        return make_segduo(a, eb);
    }
    return make_segduo(a, step(a, ea, eb));
}

template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_on(A a, A ea, B b, B eb, Step& step, non_segmented_iterator_tag,
                        non_segmented_iterator_tag) {
    const A as = paired_run_start(a, ea, b, eb, both_random_access<A, B>());
    if (as == ea) {
        return make_segduo(ea, eb);
    }
    return make_segduo(as, step(as, ea, eb));
}

// Both sides segmented for the backward walk, one level deep with
// random-access pieces: paired_walk_backward_lockstep.
template <class It>
struct segmented_backward
    : std::is_same<typename backward_segmentation<It>::type, segmented_iterator_tag> {};

template <class A, class B, bool = (segmented_backward<A>::value && segmented_backward<B>::value)>
struct backward_lockstep_sides : std::false_type {};

template <class A, class B>
struct backward_lockstep_sides<A, B, true> : lockstep_sides<A, B> {};

// The mirror image of paired_walk_lockstep: the first side's segments from
// the back, each against the second side's segments from where the previous
// one left it, the second side's position kept as segment and local until
// the end.
template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_backward_lockstep(A a, A ea, EB b, B eb,
                                                                             Step& step) {
    typedef segmented_iterator_traits<A> ta;
    typedef segmented_iterator_traits<B> tb;
    typedef second_bound<tb, EB> bound;
    typedef typename ta::local_iterator LA;
    typedef typename tb::local_iterator LB;
    typedef typename std::iterator_traits<LA>::difference_type DA;
    if (a == ea) {
        return make_segduo(ea, eb);
    }
    const typename ta::segment_iterator sf = ta::segment(a);
    typename ta::segment_iterator s = ta::segment(ea);
    typename tb::segment_iterator t = tb::segment(eb);
    LA p = ta::local(ea);
    LB q = tb::local(eb);
    LB qb = bound::begin(t, b);
    for (;;) {
        const LA lo = s == sf ? ta::local(a) : ta::begin(s);
        while (p != lo) {
            while (q == qb) { // past the second side's empty segments too
                if (bound::last(t, b)) {
                    return make_segduo(ta::compose(s, p), tb::compose(t, q));
                }
                --t;
                q = tb::end(t);
                qb = bound::begin(t, b);
            }
            const DA room = static_cast<DA>(q - qb);
            const LA pn = p - lo < room ? lo : p - room;
            q = step(pn, p, q);
            p = pn;
        }
        if (s == sf) {
            return make_segduo(ta::compose(s, p), tb::compose(t, q));
        }
        --s;
        p = ta::end(s);
    }
}

template <class A, class B, class Step>
struct takes_backward_lockstep
    : std::integral_constant<bool, backward_lockstep_sides<A, B>::value &&
                                       walks_in_lockstep<Step>::value> {};

template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_shape(A a, A ea, EB b, B eb, Step& step, std::true_type) {
    return paired_walk_backward_lockstep(a, ea, b, eb, step);
}

template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B>
paired_walk_backward_shape(A a, A ea, EB b, B eb, Step& step, std::false_type) {
    return paired_walk_backward_on(a, ea, b, eb, step, typename backward_segmentation<A>::type(),
                                   typename backward_segmentation<B>::type());
}

// The backward walk over [a, ea) and the second side ending at eb (down to
// b, or unbounded); returns where both sides' runs start.
template <class A, class EB, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> paired_walk_backward(A a, A ea, EB b, B eb,
                                                                    Step& step) {
    return paired_walk_backward_shape(a, ea, b, eb, step, takes_backward_lockstep<A, B, Step>());
}

// ---------------------------------------------------------------- reversed

// Segmented for the reversed walk's second side: random-access pieces, with
// a random-access first side A.
template <class A, class B, bool = is_segmented_tag<B>::value>
struct reversed_second_segmentation {
    typedef non_segmented_iterator_tag type;
};
template <class A, class B>
struct reversed_second_segmentation<A, B, true>
    : std::conditional<is_random_access<typename category_of<A>::type>::value &&
                           is_random_access<typename category_of<
                               typename segmented_iterator_traits<B>::local_iterator>::type>::value,
                       segmented_iterator_tag, non_segmented_iterator_tag> {};

template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR B reversed_paired_walk(A a, A ea, B b, Step& step);

// The first side's pieces from the back, each walked against the second side
// from where the previous one left it.
template <class B, class Step>
struct reversed_pieces {
    B b;
    Step& step;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L e) {
        b = reversed_paired_walk(a, e, b, step);
        return e; // never a hit: every piece is visited
    }
};

template <class A, class B, class Step, class TB>
TESSEL_CONTAINER_CONSTEXPR inline B reversed_paired_walk_on(A a, A ea, B b, Step& step,
                                                            segmented_iterator_tag, TB) {
    reversed_pieces<B, Step> pieces = {b, step};
    segmented_walk_backward(a, ea, pieces, std::true_type());
    return pieces.b;
}

// First side flat, second segmented: the second side's segments in order,
// each filled from the back of what is left of the first side.
template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline B reversed_paired_walk_on(A a, A ea, B b, Step& step,
                                                            non_segmented_iterator_tag,
                                                            segmented_iterator_tag) {
    typedef segmented_iterator_traits<B> tr;
    typedef typename tr::local_iterator L;
    if (a == ea) { // nothing left: not a look at the second side's segments
        return b;
    }
    typename tr::segment_iterator s = tr::segment(b);
    L p = tr::local(b);
    for (;;) {
        const L pe = tr::end(s);
        A from = a;
        if (pe - p < ea - from) {
            from = ea - (pe - p);
        }
        p = reversed_paired_walk(from, ea, p, step);
        ea = from;
        if (a == ea) {
            return tr::compose(s, p);
        }
        ++s;
        p = tr::begin(s);
    }
}

template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline B reversed_paired_walk_on(A a, A ea, B b, Step& step,
                                                            non_segmented_iterator_tag,
                                                            non_segmented_iterator_tag) {
    return step(a, ea, b);
}

// The reversed walk over [a, ea) into the second side from b; returns the
// second side's position after the last element.
template <class A, class B, class Step>
TESSEL_CONTAINER_CONSTEXPR inline B reversed_paired_walk(A a, A ea, B b, Step& step) {
    return reversed_paired_walk_on(a, ea, b, step, typename backward_segmentation<A>::type(),
                                   typename reversed_second_segmentation<A, B>::type());
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
