// SPDX-License-Identifier: MIT
// The two-position walks: one range edited in place through two positions
// at once, for the algorithms that compact a range (remove, unique,
// shift_left, the forward partition) or work it from both ends (reverse,
// partition).
//
//   read_write_walk   a read position r and a write position w that trails
//                     it (w <= r), both moving forward. Each side is cut at
//                     its own segment boundaries; the step gets the run
//                     [a, ae) of reads for which the write side has room
//                     for every element (a run never longer than the room
//                     left in w's segment), w = step(a, ae, w), and writes
//                     as many as it keeps. Once the room left is short,
//                     a step that has step.until_full(a, ae, w, we) takes
//                     the reads until it is filled and returns where both
//                     stopped. The walk ends when the reads run out or the
//                     write side's bound is reached.
//   converging_walk   a front position moving forward and a back one moving
//                     backward, until they meet. While they lie in different
//                     segments the step gets the front's piece [fa, fe) and
//                     the back's [ba, be) and returns where each stopped,
//                     make_segduo(fa', be'), having used up one of them;
//                     once they share a segment, step.meet(fa, be) finishes
//                     the flat range between them and returns the position
//                     the algorithm hands back.
//
// Both walks recurse where the local iterator is segmented itself: the
// read/write walk cuts each side's piece at the nested boundaries, the
// converging walk hands a pair of nested pieces to converging_pieces (the
// front's nested segments forward, the back's backward) and the range
// where both ends meet to itself. Positions handed back are in normal form
// (compose()), or are the caller's own bounds.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK_INPLACE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_WALK_INPLACE_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// ---------------------------------------------------------------- read/write

template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR segduo<A, A> read_write_walk(A r, A re, A w, A we, Step& step);

// Whether the write room [w, we) is short enough for the bounded loop:
// random access, below 32 elements; any other, always.
template <class A>
TESSEL_CONTAINER_CONSTEXPR inline bool short_room(A w, A we, std::true_type) {
    return we - w < 32;
}

template <class A>
TESSEL_CONTAINER_CONSTEXPR inline bool short_room(A, A, std::false_type) {
    return true;
}

// Whether a step has until_full (it says so by a member type
// `fills_to_bound`): the steps whose bounded loop measured faster.
template <class Step, class = void>
struct fills_to_bound : std::false_type {};

template <class Step>
struct fills_to_bound<Step, typename always_void<typename Step::fills_to_bound>::type>
    : std::true_type {};

template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, A> until_full(A r, A re, A w, A we, Step& step,
                                                          std::true_type) {
    return step.until_full(r, re, w, we);
}

template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, A> until_full(A r, A, A w, A, Step&, std::false_type) {
    return make_segduo(r, w); // never called
}

// Flat: runs of reads no longer than the write room left, so that the
// step's loop checks neither bound. Such runs shrink as the kept reads
// fill the room (about log2 of the room runs a write segment, each a
// mispredicted loop exit), so once the room is short a step that has it
// takes the reads in step.until_full, whose loop checks the write bound at
// each write.
template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, A> read_write_walk_on(A r, A re, A w, A we, Step& step,
                                                                  non_segmented_iterator_tag) {
    typedef both_random_access<A, A> ra;
    while (r != re && w != we) {
        const A rn = paired_run_end(r, re, w, we, ra());
        if (fills_to_bound<Step>::value && rn != re && short_room(w, we, ra())) {
            return until_full(r, re, w, we, step, fills_to_bound<Step>());
        }
        w = step(r, rn, w);
        r = rn;
    }
    return make_segduo(r, w);
}

// The end of the piece of segment s on a side that ends at e.
template <class Tr, class It>
TESSEL_CONTAINER_CONSTEXPR inline typename Tr::local_iterator
piece_end(const typename Tr::segment_iterator& s, const It& e) {
    return s == Tr::segment(e) ? Tr::local(e) : Tr::end(s);
}

// Segmented: each side moves to its next segment when its piece is used up.
template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, A> read_write_walk_on(A r, A re, A w, A we, Step& step,
                                                                  segmented_iterator_tag) {
    typedef segmented_iterator_traits<A> tr;
    typedef typename tr::local_iterator L;
    typename tr::segment_iterator sr = tr::segment(r);
    typename tr::segment_iterator sw = tr::segment(w);
    const typename tr::segment_iterator sre = tr::segment(re);
    const typename tr::segment_iterator swe = tr::segment(we);
    L lr = tr::local(r);
    L lre = piece_end<tr>(sr, re);
    L lw = tr::local(w);
    L lwe = piece_end<tr>(sw, we);
    for (;;) {
        const segduo<L, L> x = read_write_walk(lr, lre, lw, lwe, step);
        lr = x.first;
        lw = x.second;
        if (lr == lre) {
            if (sr == sre) {
                break;
            }
            ++sr;
            lr = tr::begin(sr);
            lre = piece_end<tr>(sr, re);
        } else if (lw == lwe) {
            if (sw == swe) {
                break;
            }
            ++sw;
            lw = tr::begin(sw);
            lwe = piece_end<tr>(sw, we);
        }
    }
    const A ra = sr == sre && lr == tr::local(re) ? re : tr::compose(sr, lr);
    const A wa = sw == swe && lw == tr::local(we) ? we : tr::compose(sw, lw);
    return make_segduo(ra, wa);
}

// The walk over the reads [r, re) and the writes from w up to we; returns
// where both stopped. The caller keeps w at or behind r.
template <class A, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, A> read_write_walk(A r, A re, A w, A we, Step& step) {
    return read_write_walk_on(r, re, w, we, step, typename segmentation_of<A>::type());
}

// The entry of a compacting algorithm: reads [r, last), writes from w on.
// A segmented range takes the walk; any other (or a sentinel end) is the
// step's loop over the whole range, whose writes never overtake its reads.
template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It read_write_walk_or_loop(It r, S last, It w, Step& step,
                                                             std::true_type) {
    return read_write_walk(r, last, w, last, step).second;
}

template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It read_write_walk_or_loop(It r, S last, It w, Step& step,
                                                             std::false_type) {
    return step(r, last, w);
}

template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It read_write_walk_or_loop(It r, S last, It w, Step& step) {
    return read_write_walk_or_loop(r, last, w, step, std::integral_constant < bool,
                                   std::is_same<It, S>::value&& is_segmented_tag<It>::value > ());
}

// ---------------------------------------------------------------- converging

// Whether [It, S) takes the converging walk: one segmented type at both ends
// whose segments step back.
template <class It, class S>
struct takes_converging_walk
    : std::integral_constant<bool, std::is_same<It, S>::value &&
                                       std::is_same<typename backward_segmentation<It>::type,
                                                    segmented_iterator_tag>::value> {};

template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR It converging_walk(It first, S last, Step& step);

// Whether a step's call over an empty back piece hands both pieces back
// untouched (it says so by a member type `skips_empty_back`): the walk then
// moves the back on without that call, one step call fewer per pair of
// boundaries where both ends reach theirs together. Reverse only:
// partition's code stays as it was (its figures moved with placement).
template <class Step, class = void>
struct skips_empty_back : std::false_type {};

template <class Step>
struct skips_empty_back<Step, typename always_void<typename Step::skips_empty_back>::type>
    : std::true_type {};

template <class L, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> converging_pieces(L fa, L fe, L ba, L be, Step& step,
                                                                 std::false_type) {
    return step(fa, fe, ba, be);
}

// A pair of pieces that are segmented themselves: the front's nested
// segments forward and the back's backward, each nested pair handed on,
// until one of the two pieces is used up (the front's end is then fe
// itself, the back's start ba).
template <class L, class Step>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> converging_pieces(L fa, L fe, L ba, L be, Step& step,
                                                                 std::true_type) {
    typedef segmented_iterator_traits<L> tr;
    typedef typename tr::local_iterator M;
    typedef typename tr::segment_iterator G;
    G sf = tr::segment(fa);
    const G sfe = tr::segment(fe);
    G sb = tr::segment(be);
    const G sba = tr::segment(ba);
    M lfa = tr::local(fa);
    M lfe = piece_end<tr>(sf, fe);
    M lbe = tr::local(be);
    M lba = sb == sba ? tr::local(ba) : tr::begin(sb);
    for (;;) {
        const segduo<M, M> x =
            converging_pieces(lfa, lfe, lba, lbe, step, takes_converging_walk<M, M>());
        lfa = x.first;
        lbe = x.second;
        if (lfa == lfe) {
            if (sf == sfe) {
                return make_segduo(fe,
                                   sb == sba && lbe == tr::local(ba) ? ba : tr::compose(sb, lbe));
            }
            ++sf;
            lfa = tr::begin(sf);
            lfe = piece_end<tr>(sf, fe);
        } else {
            if (sb == sba) {
                return make_segduo(tr::compose(sf, lfa), ba);
            }
            --sb;
            lbe = tr::end(sb);
            lba = sb == sba ? tr::local(ba) : tr::begin(sb);
        }
    }
}

template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It converging_walk(It first, It last, Step& step,
                                                     std::true_type) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::local_iterator L;
    typename tr::segment_iterator sf = tr::segment(first);
    typename tr::segment_iterator sb = tr::segment(last);
    L fa = tr::local(first);
    L be = tr::local(last);
    if (sf != sb) {
        L fe = tr::end(sf);
        L ba = tr::begin(sb);
        for (;;) {
            if (!(skips_empty_back<Step>::value && be == ba)) {
                const segduo<L, L> x =
                    converging_pieces(fa, fe, ba, be, step, takes_converging_walk<L, L>());
                fa = x.first;
                be = x.second;
            }
            if (fa == fe) {
                ++sf;
                fa = tr::begin(sf);
                if (sf == sb) {
                    break;
                }
                fe = tr::end(sf);
            } else {
                --sb;
                be = tr::end(sb);
                if (sf == sb) {
                    be = fe;
                    break;
                }
                ba = tr::begin(sb);
            }
        }
    }
    const L p = converging_walk(fa, be, step);
    return sf == tr::segment(last) && p == tr::local(last) ? last : tr::compose(sf, p);
}

// Other ranges: the step's finish over the whole range.
template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It converging_walk(It first, S last, Step& step,
                                                     std::false_type) {
    return step.meet(first, last);
}

// The walk over [first, last) from both ends; returns step.meet()'s
// position as a position of the range.
template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It converging_walk(It first, S last, Step& step) {
    return converging_walk(first, last, step, takes_converging_walk<It, S>());
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
