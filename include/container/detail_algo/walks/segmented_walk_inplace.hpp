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
//   staged_walk       the read/write walk at run time over one level of
//                     segments of trivially copyable elements, for a step
//                     that allows it (remove's): a long read piece (up to
//                     a buffer's worth at a time) that the write room
//                     cannot hold is one run of the step's loop into a
//                     buffer on the stack, whose kept elements are then
//                     copied to the write position, across its segment
//                     boundary; the rest as the read/write walk.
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
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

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
// `fills_to_bound`, void or a std::integral_constant<bool, B>): the steps
// whose bounded loop measured faster.
template <class T>
struct bound_flag : std::true_type {};

template <bool B>
struct bound_flag<std::integral_constant<bool, B>> : std::integral_constant<bool, B> {};

template <class Step, class = void>
struct fills_to_bound : std::false_type {};

template <class Step>
struct fills_to_bound<Step, typename always_void<typename Step::fills_to_bound>::type>
    : bound_flag<typename Step::fills_to_bound> {};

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

// ---------------------------------------------------------------- staged

// The capped runs above shrink as the room fills: 2-3.5 runs a read block,
// each a mispredicted loop exit. Here a read piece that the room cannot
// hold, if it is long enough (staged_min_piece, per compiler), is one run
// of the step's loop into a buffer on the stack, whose kept elements reach
// the write side by one memcpy, or two across the write boundary: the
// loop's trip count is the piece's, not the room's.
const std::size_t staged_bytes = 4096;

// Whether a leaf local iterator L can take the staged walk: it has a raw
// pointer to a trivially copyable element small enough for the buffer to
// hold 64 of them.
template <class L, class P = typename raw_pointer<L>::type>
struct staged_elements : std::false_type {};

template <class L, class T>
struct staged_elements<L, T*>
    : std::integral_constant<bool, !std::is_const<T>::value && !std::is_volatile<T>::value &&
                                       std::is_trivially_copyable<T>::value &&
                                       std::is_trivially_assignable<T&, T&&>::value &&
                                       sizeof(T) * 64 <= staged_bytes> {};

// Whether a step allows the staged walk: it says so by a member type
// `stages` whose value is true. Such a step also has observes(lo, hi),
// true where what it reads besides the element (the value of remove) lies
// in [lo, hi) of the range, whose writes the buffer would delay;
// staged(a, ae, buf), its loop into the buffer; and placed(p), told where
// the last element it kept there now lies in the range.
template <class Step, class = void>
struct step_stages : std::false_type {};

template <class Step>
struct step_stages<Step, typename always_void<typename Step::stages>::type>
    : std::integral_constant<bool, Step::stages::value> {};

// Whether [It, It) takes the staged walk with Step (It segmented).
template <class It, class Step, bool Segmented = is_segmented_tag<It>::value>
struct takes_staged_walk : std::false_type {};

template <class It, class Step>
struct takes_staged_walk<It, Step, true>
    : std::integral_constant<
          bool,
          step_stages<Step>::value &&
              !is_segmented_tag<typename segmented_iterator_traits<It>::local_iterator>::value &&
              staged_elements<typename segmented_iterator_traits<It>::local_iterator>::value> {};

// The elements [s, se) of the buffer to the write side from w on, into the
// rest of w's segment and then the next ones (the reads ahead of w have
// made room there); sw, lw and lwe follow.
template <class Tr, class It, class T>
inline void staged_place(T* s, T* se, typename Tr::segment_iterator& sw,
                         typename Tr::local_iterator& lw, typename Tr::local_iterator& lwe,
                         const It& last) {
    for (;;) {
        const std::ptrdiff_t left = se - s;
        const std::ptrdiff_t room = lwe - lw;
        const std::ptrdiff_t m = left < room ? left : room;
        if (m > 1) {
            TESSEL_CONTAINER_MEMCPY(raw_pointer<typename Tr::local_iterator>::get(lw), s,
                                    static_cast<std::size_t>(m) * sizeof(T));
        } else if (m == 1) { // a lone element by assignment, as the copies do
            *lw = std::move(*s);
        }
        s += m;
        lw += m;
        if (s == se) {
            return;
        }
        ++sw;
        lw = Tr::begin(sw);
        lwe = piece_end<Tr>(sw, last);
    }
}

// Reads [r, last), writes from w on; returns the end of the writes.
template <class It, class Step>
inline It staged_walk(It r, It last, It w, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::local_iterator L;
    typedef typename tr::segment_iterator G;
    typedef typename std::remove_pointer<typename raw_pointer<L>::type>::type T;
    const std::ptrdiff_t cap = static_cast<std::ptrdiff_t>(staged_bytes / sizeof(T));
    // Raw storage: T need not be default-constructible, and a trivially
    // copyable T begins its life in it when assigned.
    alignas(T) unsigned char store[staged_bytes];
    T* const buf = reinterpret_cast<T*>(store);
    G sr = tr::segment(r);
    G sw = tr::segment(w);
    const G se = tr::segment(last);
    L lr = tr::local(r);
    L lre = piece_end<tr>(sr, last);
    L lw = tr::local(w);
    L lwe = piece_end<tr>(sw, last);
    // Every write lands in w's piece or in a segment the reads reach first.
    if (step.observes(lw, lwe) || step.observes(lr, lre)) {
        return read_write_walk(r, last, w, last, step).second;
    }
    for (;;) {
        const std::ptrdiff_t n = lre - lr;
        const std::ptrdiff_t room = lwe - lw;
        if (n <= room) {
            lw = step(lr, lre, lw);
            lr = lre;
        } else if (room >= cap) {
            lw = step(lr, lr + cap, lw);
            lr += cap;
        } else if (n < staged_min_piece) { // the capped runs, until one side is used up
            const segduo<L, L> x = read_write_walk(lr, lre, lw, lwe, step);
            lr = x.first;
            lw = x.second;
        } else {
            const L ke = n > cap ? lr + cap : lre;
            T* const be = step.staged(lr, ke, buf);
            lr = ke;
            if (be != buf) {
                staged_place<tr>(buf, be, sw, lw, lwe, last);
                step.placed(address_of(*(lw - 1)));
            }
        }
        if (lr == lre) {
            if (sr == se) {
                break;
            }
            ++sr;
            lr = tr::begin(sr);
            lre = piece_end<tr>(sr, last);
            if (step.observes(lr, lre)) {
                return read_write_walk(tr::compose(sr, lr), last, tr::compose(sw, lw), last, step)
                    .second;
            }
        }
        if (lw == lwe && !(sw == se)) {
            ++sw;
            lw = tr::begin(sw);
            lwe = piece_end<tr>(sw, last);
        }
    }
    return sw == se && lw == tr::local(last) ? last : tr::compose(sw, lw);
}

// Whether r's segment is long enough for the buffer to pay. A range of
// short segments keeps the read/write walk whole: through the staged
// walk's outer loop, 128-int blocks ran 0.05-0.15 x flat slower with GCC.
template <class It>
inline bool staged_segments(const It& r) {
    typedef segmented_iterator_traits<It> tr;
    const typename tr::segment_iterator s = tr::segment(r);
    return tr::end(s) - tr::begin(s) >= staged_min_piece;
}

// The entry of a compacting algorithm: reads [r, last), writes from w on.
// A segmented range takes the walk (staged where it can); any other (or a
// sentinel end) is the step's loop over the whole range, whose writes
// never overtake its reads. A step that does not stage reaches the walk
// through as many calls as before the staged walk: one call more, and GCC
// compiled unique's walk differently (1024-int blocks 1.14-1.18 ->
// 1.27-1.28 x flat at -O2).
struct staged_walk_tag {};

template <class It, class S, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It read_write_walk_or_loop(It r, S last, It w, Step& step,
                                                             staged_walk_tag) {
    if (!in_constant_evaluation() && staged_segments(r)) {
        return staged_walk(r, last, w, step);
    }
    return read_write_walk(r, last, w, last, step).second;
}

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
    typedef std::integral_constant<bool, std::is_same<It, S>::value && is_segmented_tag<It>::value>
        walked;
    typedef std::integral_constant<bool, walked::value && takes_staged_walk<It, Step>::value>
        staged;
    return read_write_walk_or_loop(
        r, last, w, step,
        typename std::conditional<staged::value, staged_walk_tag, walked>::type());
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
