// SPDX-License-Identifier: MIT
// Loop kernels: the inner loops that need a form of their own for one
// compiler, written once here and called by the algorithms' per-piece steps.
// Each keeps the calls of the plain loop (the same comparisons or operations
// on the same elements); only what the compiler sees of the loop differs.
//
// - extreme_rest, best_of_chains, extreme_chains: min_element's and max_element's loop.
// - minmax_pairs: minmax_element's loop over pairs.
// - reduce_eight_chains: reduce's and transform_reduce's loop, over one range
//   or two.
// - TESSEL_CONTAINER_KEEP_LOOP: a loop that GCC must leave a loop.
// - swap_vectors, swap_vectors_backward, swap_reversed_vectors: the
//   exchanges of swap_ranges, rotate and reverse.
// - copy_reversed_vectors: reverse_copy's loop.
// - move_bytes_backward, moves_by_own_loop: the short pieces of copy_backward
//   and move_backward.
// - find_equal_vectors: find's and find_first_of's loop for numbers of the
//   elements' own type.
// - exchange_pieces: partition's two-ended exchange over a front piece and
//   a back piece.
// - staged_min_piece, unique_stages: the shortest read piece that the
//   staged walk compacts through its buffer, and whether unique takes it.
// - unique_fills_to_bound, unique_holds_value: whether unique fills a short
//   write room by its bounded loop, and whether its loop compares == over
//   scalars with the last value kept held in a register.
// - remove_holds_value: whether remove compares with a copy of its value.
// - value_out_of_sight: the value a parallel search hands its runs.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_LOOP_KERNELS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_LOOP_KERNELS_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/force_inline.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The shortest read piece whose kept elements the staged walk
// (walks/segmented_walk_inplace.hpp) passes through its buffer when the
// write room cannot hold the piece; shorter ones take the capped runs.
// remove_if over 1M ints, every other one removed: with GCC the buffer
// took 256-int blocks from 1.40 to 1.28 x flat, while with clang the
// capped runs cost less there (1.20-1.25) than the buffer (1.28-1.32), so
// clang buffers only longer pieces; over 128-int blocks the buffer lost
// with both (GCC 1.27-1.39 -> 1.39-1.48).
#if defined(__GNUC__) && !defined(__clang__)
const std::ptrdiff_t staged_min_piece = 192;
#else
const std::ptrdiff_t staged_min_piece = 320;
#endif

// Whether unique takes the staged walk (clang only): with GCC -O3 it took
// 256-int blocks from 1.06 to 1.18 x flat and 1024-int ones from 1.06-1.09
// to 1.11; with clang -O3 1024-int blocks went 1.17-1.22 -> 1.08-1.13.
#if defined(__clang__)
typedef std::true_type unique_stages;
#else
typedef std::false_type unique_stages;
#endif

// Whether unique fills a write room of fewer than 32 elements by its loop
// that checks the write bound (clang only), in place of runs capped at the
// room, which halve as it fills (over 256-int blocks, half the elements
// kept: 256, 128, 64, ..., 1, 1 reads, ten runs for two blocks). clang 14,
// 1M ints, each value twice: 256-int blocks 1.27-1.47 -> 1.23-1.27 x flat,
// 128-int ones 1.29-1.44 -> 1.17-1.24. With GCC -O3 every block size lost
// (1.05-1.12 -> 1.37-1.58): its capped runs are its fastest form.
#if defined(__clang__)
typedef std::true_type unique_fills_to_bound;
#else
typedef std::false_type unique_fills_to_bound;
#endif

// Whether unique's loop holds the last value kept in a register for ==
// over scalars (clang only), in place of reading it back through its
// address. clang 14, 1M ints, each value twice, 256-int blocks: -O3
// 1.28-1.33 -> 1.13-1.26 x flat, -O2 1.36-1.37 -> 1.27-1.30; with the
// bounded loop above as well, -O3 1.21-1.40 -> 1.13-1.21 and -O2 1.31-1.47
// -> 1.16-1.25, 128-int blocks 1.26-1.61 -> 1.09-1.14. With GCC -O3
// 256-int blocks lost (1.03 -> 1.43): GCC holds the value in a register on
// its own there, in a loop of two states, which the explicit form undoes.
#if defined(__clang__)
typedef std::true_type unique_holds_value;
#else
typedef std::false_type unique_holds_value;
#endif

// Whether remove's loops compare with a copy of a scalar value that their
// writes cannot reach (clang only), in place of reading it through its
// reference after each store. remove over 1M ints, every other one removed,
// 128-int blocks: clang 1.13-1.38 -> 1.08-1.27 x flat. GCC's reload costs
// little there (remove 1.18-1.24 x flat, remove_if 1.25-1.33), and no gain
// from the copy was measured with it, so GCC keeps the reference.
#if defined(__clang__)
typedef std::true_type remove_holds_value;
#else
typedef std::false_type remove_holds_value;
#endif

// The value a parallel find hands its sequential search, as a copy that the
// compiler cannot see into (clang only, numbers and pointers). Seen as a
// constant (find(..., -1) in a loop), its vector was taken out of the
// caller's loop, live across the out-of-line split's call, and clang -O3
// rebuilt it on every trip of the compare loop: 8192 ints below the grain
// took 0.55 us under par against 0.43 under seq in the library's deque
// (0.56-0.60 against 0.46 in a std::deque), and 0.43 (0.47) with the copy.
// GCC keeps its vector in a register there (par/seq 0.95-0.98 at -O3).
template <class T>
struct value_held_apart
    : std::integral_constant<bool,
#if defined(__clang__)
                             ((std::is_arithmetic<T>::value && sizeof(T) <= sizeof(void*)) ||
                              std::is_pointer<T>::value || std::is_enum<T>::value) &&
                                 !std::is_volatile<T>::value
#else
                             false
#endif
                             > {
};

template <class T>
inline typename std::enable_if<!value_held_apart<T>::value, const T&>::type
value_out_of_sight(const T& value) {
    return value;
}

template <class T>
inline typename std::enable_if<value_held_apart<T>::value, T>::type
value_out_of_sight(const T& value) {
    T copy = value;
    __asm__ __volatile__("" : "+g"(copy));
    return copy;
}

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

// Whether a piece of min_element or max_element takes extreme_chains:
// integers in memory (read twice there, which nobody can tell).
template <class L, class S, class Comp>
struct integer_chains : std::false_type {};
template <class L>
struct integer_chains<L, L, segmented_default_less>
    : std::integral_constant<
          bool, std::is_integral<typename std::iterator_traits<L>::value_type>::value &&
                    !std::is_void<typename raw_pointer<L>::type>::value &&
                    !std::is_volatile<
                        typename std::remove_pointer<typename raw_pointer<L>::type>::type>::value> {
};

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

// Integers under the default order over a random-access piece, 256 at a
// time: the best value of the 256 first, in four independent chains of
// selects (which integers compare with which is not observable), then, only
// where it beats the best so far, the first element equal to it (b is moved
// there and true returned). The one-chain loop waits for each comparison's
// branch; the chains do not, and vectorise where the compiler does; the
// second look stays within 256 elements just read.
template <class L, class T, class Better>
TESSEL_CONTAINER_CONSTEXPR inline T best_of_chains(L p, L last, const Better& better, T m0) {
    T m1 = m0, m2 = m0, m3 = m0;
    for (; last - p >= 4; p += 4) {
        const T x0 = p[0], x1 = p[1], x2 = p[2], x3 = p[3];
        m0 = better.values(x0, m0) ? x0 : m0;
        m1 = better.values(x1, m1) ? x1 : m1;
        m2 = better.values(x2, m2) ? x2 : m2;
        m3 = better.values(x3, m3) ? x3 : m3;
    }
    for (; p != last; ++p) {
        const T x = *p;
        m0 = better.values(x, m0) ? x : m0;
    }
    m0 = better.values(m1, m0) ? m1 : m0;
    m2 = better.values(m3, m2) ? m3 : m2;
    return better.values(m2, m0) ? m2 : m0;
}

template <class L, class Better>
TESSEL_CONTAINER_CONSTEXPR inline bool extreme_chains(L first, L last, const Better& better, L& b) {
    typedef typename std::iterator_traits<L>::value_type T;
    T best = *b;
    bool moved = false;
    while (first != last) {
        const L end = last - first > 256 ? first + 256 : last;
        const T m = best_of_chains(first, end, better, best);
        if (better.values(m, best)) {
            while (!(*first == m)) {
                ++first;
            }
            b = first;
            best = m;
            moved = true;
        }
        first = end;
    }
    return moved;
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

// The terms of a sum read by position: at(j) is the term j places on, and
// skip(k) moves on k terms. One range transformed by u...
template <class It, class U>
struct terms_of {
    It p;
    U& u;
    TESSEL_CONTAINER_CONSTEXPR auto at(typename std::iterator_traits<It>::difference_type j)
        -> decltype(u(p[j])) {
        return u(p[j]);
    }
    TESSEL_CONTAINER_CONSTEXPR void skip(typename std::iterator_traits<It>::difference_type k) {
        p += k;
    }
};

// ... or two ranges side by side, each pair transformed by u.
template <class A, class B, class U>
struct pair_terms_of {
    A a;
    B b;
    U& u;
    TESSEL_CONTAINER_CONSTEXPR auto at(typename std::iterator_traits<A>::difference_type j)
        -> decltype(u(a[j], b[j])) {
        return u(a[j], b[j]);
    }
    TESSEL_CONTAINER_CONSTEXPR void skip(typename std::iterator_traits<A>::difference_type k) {
        a += k;
        b += k;
    }
};

// Keeps the loop that follows a loop with GCC: neither unrolled nor
// replaced by straight-line code. GCC -O3 writes out in full a loop whose
// trip count is a small constant, and a block of known size gives one; the
// vectoriser then pairs nothing in the straight-line code (see
// reduce_eight_chains). Clang's own unrolling of the loop is left alone:
// kept as a loop, clang -O3 summed 1024-int blocks 1.2 x slower (128-int
// blocks 1.15 x faster, doubles level).
#if defined(__GNUC__) && !defined(__clang__)
#define TESSEL_CONTAINER_KEEP_LOOP _Pragma("GCC unroll 1")
#else
#define TESSEL_CONTAINER_KEEP_LOOP
#endif

// n terms, 16 or more, summed into eight partial sums, each term going to
// one of them in turn: eight independent chains of operations in flight
// (vector additions over ints and doubles) where the left fold has one
// chain whose every step waits for the one before. The sums start from the
// first 16 terms, operation of two terms, so no neutral element is needed;
// they are folded together and into acc at the end.
//
// The loop is kept as a loop: over a 128-double block of the library's
// deque (14 trips) GCC -O3 wrote the block's sum out as 128 scalar
// additions, two chains at a time, where the loop adds two doubles an
// instruction (8192 doubles in cache: 1.05 us against 0.56 us).
template <class D, class T, class R, class Terms>
TESSEL_CONTAINER_CONSTEXPR inline T reduce_eight_chains(D n, T acc, R& r, Terms& t) {
    T s0 = r(t.at(0), t.at(8));
    T s1 = r(t.at(1), t.at(9));
    T s2 = r(t.at(2), t.at(10));
    T s3 = r(t.at(3), t.at(11));
    T s4 = r(t.at(4), t.at(12));
    T s5 = r(t.at(5), t.at(13));
    T s6 = r(t.at(6), t.at(14));
    T s7 = r(t.at(7), t.at(15));
    t.skip(16);
    n -= 16;
    TESSEL_CONTAINER_KEEP_LOOP
    for (D trips = n >> 3; trips > 0; --trips) {
        s0 = r(std::move(s0), t.at(0));
        s1 = r(std::move(s1), t.at(1));
        s2 = r(std::move(s2), t.at(2));
        s3 = r(std::move(s3), t.at(3));
        s4 = r(std::move(s4), t.at(4));
        s5 = r(std::move(s5), t.at(5));
        s6 = r(std::move(s6), t.at(6));
        s7 = r(std::move(s7), t.at(7));
        t.skip(8);
    }
    s0 = r(std::move(s0), std::move(s4));
    s1 = r(std::move(s1), std::move(s5));
    s2 = r(std::move(s2), std::move(s6));
    s3 = r(std::move(s3), std::move(s7));
    s0 = r(std::move(s0), std::move(s2));
    s1 = r(std::move(s1), std::move(s3));
    s0 = r(std::move(s0), std::move(s1));
    // The remainder after the partial sums are folded: added to s0 inside
    // the loop's chains, it led clang to give the eight sums a lane order of
    // its own and shuffle every trip's loads into it (2 x the time over
    // 1024-element pieces).
    for (n &= 7; n != 0; --n) {
        s0 = r(std::move(s0), t.at(0));
        t.skip(1);
    }
    return r(std::move(acc), std::move(s0));
}

// Whether the swap_*vectors kernels exchange elements reached through L:
// numbers or pointers in memory whose size divides 16, with a compiler that
// has vector types (GCC, clang). Exchanging them 16 bytes at a time cannot
// be told from std::swap one by one; GCC -O2 does not vectorise the
// one-by-one loops (reverse: 0.31 ns per int against clang's 0.08).
template <class T, bool = std::is_arithmetic<T>::value || std::is_pointer<T>::value>
struct fills_lanes16 : std::false_type {};
template <class T>
struct fills_lanes16<T, true>
    : std::integral_constant<bool, !std::is_volatile<T>::value && sizeof(T) <= 8 &&
                                       16 % sizeof(T) == 0> {};
#if defined(__GNUC__) || defined(__clang__)
template <class L>
struct swapped_in_vectors
    : fills_lanes16<typename std::remove_pointer<typename raw_pointer<L>::type>::type> {};
#else
template <class L>
struct swapped_in_vectors : std::false_type {};
#endif

#if defined(__GNUC__) || defined(__clang__)
// 16 bytes as lanes of Size bytes, and their order reversed.
template <std::size_t Size>
struct lanes16;
template <>
struct lanes16<1> {
    typedef unsigned char lane;
    typedef unsigned char type __attribute__((vector_size(16)));
    static type reversed(type x) {
        return __builtin_shufflevector(x, x, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    }
};
template <>
struct lanes16<2> {
    typedef unsigned short lane;
    typedef unsigned short type __attribute__((vector_size(16)));
    static type reversed(type x) { return __builtin_shufflevector(x, x, 7, 6, 5, 4, 3, 2, 1, 0); }
};
template <>
struct lanes16<4> {
    typedef unsigned int lane;
    typedef unsigned int type __attribute__((vector_size(16)));
    static type reversed(type x) { return __builtin_shufflevector(x, x, 3, 2, 1, 0); }
};
template <>
struct lanes16<8> {
    typedef unsigned long long lane;
    typedef unsigned long long type __attribute__((vector_size(16)));
    static type reversed(type x) { return __builtin_shufflevector(x, x, 1, 0); }
};

// Of n elements at p, the most that whole 16-byte lanes hold.
template <class T>
inline std::ptrdiff_t whole_lanes16(const T*, std::ptrdiff_t n) {
    return n - n % std::ptrdiff_t(16 / sizeof(T));
}

// The 16 bytes at a and those at b exchanged.
template <class T>
inline void exchange16(T* a, T* b) {
    typename lanes16<sizeof(T)>::type x, y;
    TESSEL_CONTAINER_MEMCPY(&x, a, 16);
    TESSEL_CONTAINER_MEMCPY(&y, b, 16);
    TESSEL_CONTAINER_MEMCPY(a, &y, 16);
    TESSEL_CONTAINER_MEMCPY(b, &x, 16);
}

// Exchanges a[i] with b[i] for i < n, 16 bytes at a time, front to back
// (swap_vectors) or back to front from a + n and b + n
// (swap_vectors_backward); n is a multiple of 16 / sizeof(T). The two runs
// may overlap (rotate's) when they lie 16 bytes apart or more: every 16
// bytes then exchange elements that no other exchange of theirs touches, in
// the order of the one-by-one loop.
template <class T>
inline void swap_vectors(T* a, T* b, std::ptrdiff_t n) {
    const std::ptrdiff_t k = 16 / sizeof(T);
    for (; n != 0; n -= k, a += k, b += k) {
        exchange16(a, b);
    }
}

template <class T>
inline void swap_vectors_backward(T* a, T* b, std::ptrdiff_t n) {
    const std::ptrdiff_t k = 16 / sizeof(T);
    for (a += n, b += n; n != 0; n -= k) {
        a -= k;
        b -= k;
        exchange16(a, b);
    }
}

// How many of the n pairs from a and b the kernels above can exchange: none
// where the runs lie closer than 16 bytes.
template <class T>
inline std::ptrdiff_t pairs_in_vectors(const T* a, const T* b, std::ptrdiff_t n) {
    const address_bits d = reinterpret_cast<address_bits>(a) - reinterpret_cast<address_bits>(b);
    if (d < 16 || address_bits(0) - d < 16) {
        return 0;
    }
    return whole_lanes16(a, n);
}

// Exchanges f[i] with b[-1 - i] for i < n, 16 bytes from each end a step;
// n is a multiple of 16 / sizeof(T), and the two runs do not overlap.
template <class T>
inline void swap_reversed_vectors(T* f, T* b, std::ptrdiff_t n) {
    typedef lanes16<sizeof(T)> lanes;
    const std::ptrdiff_t k = 16 / sizeof(T);
    for (; n != 0; n -= k) {
        b -= k;
        typename lanes::type x, y;
        TESSEL_CONTAINER_MEMCPY(&x, f, 16);
        TESSEL_CONTAINER_MEMCPY(&y, b, 16);
        x = lanes::reversed(x);
        y = lanes::reversed(y);
        TESSEL_CONTAINER_MEMCPY(f, &y, 16);
        TESSEL_CONTAINER_MEMCPY(b, &x, 16);
        f += k;
    }
}

// Copies the n elements before e to d, the last first, 16 bytes at a time;
// n is a multiple of 16 / sizeof(T), and the two runs do not overlap.
template <class T>
inline void copy_reversed_vectors(const T* e, T* d, std::ptrdiff_t n) {
    typedef lanes16<sizeof(T)> lanes;
    const std::ptrdiff_t k = 16 / sizeof(T);
    // Two vectors a trip, as the compilers' own vectorised loops do.
    for (; n >= 2 * k; n -= 2 * k) {
        e -= 2 * k;
        typename lanes::type x, y;
        TESSEL_CONTAINER_MEMCPY(&x, e + k, 16);
        TESSEL_CONTAINER_MEMCPY(&y, e, 16);
        x = lanes::reversed(x);
        y = lanes::reversed(y);
        TESSEL_CONTAINER_MEMCPY(d, &x, 16);
        TESSEL_CONTAINER_MEMCPY(d + k, &y, 16);
        d += 2 * k;
    }
    if (n != 0) {
        e -= k;
        typename lanes::type x;
        TESSEL_CONTAINER_MEMCPY(&x, e, 16);
        x = lanes::reversed(x);
        TESSEL_CONTAINER_MEMCPY(d, &x, 16);
    }
}

// Moves the n >= 16 bytes at s to d as memmove does where d lies after s or
// the two do not overlap: 64 and then 16 bytes at a time from the back, so
// that no load reads a byte a store before it wrote; the first 16 bytes,
// read before anything is written and stored last, cover what is left.
// In place of memmove, a piece of a walk over blocks skips the C library's
// choice of a loop by length: shift_right by n / 3 over 256-int blocks
// makes two pieces a block, of 85 and 171 ints, and ran 1.14-1.21 x flat
// with a memmove a piece, 1.06-1.11 with this loop (g++ 12 and clang++ 14,
// -O2 and -O3, 1M ints, AMD Zen 5). Out of line: inlined into the walk,
// clang ran 128-int blocks (the library's deque and std::deque) 1.19-1.28 x
// flat, 1.09-1.16 with the call (GCC: the same either way). The empty asm
// keeps each loop as written, the form measured (without it clang unrolls
// both further).
__attribute__((noinline)) inline void move_bytes_backward(unsigned char* d, const unsigned char* s,
                                                          std::size_t n) {
    typedef lanes16<1>::type V;
    V head;
    TESSEL_CONTAINER_MEMCPY(&head, s, 16);
    while (n > 64) {
        n -= 64;
        V a, b, c, e;
        TESSEL_CONTAINER_MEMCPY(&a, s + n, 16);
        TESSEL_CONTAINER_MEMCPY(&b, s + n + 16, 16);
        TESSEL_CONTAINER_MEMCPY(&c, s + n + 32, 16);
        TESSEL_CONTAINER_MEMCPY(&e, s + n + 48, 16);
        TESSEL_CONTAINER_MEMCPY(d + n, &a, 16);
        TESSEL_CONTAINER_MEMCPY(d + n + 16, &b, 16);
        TESSEL_CONTAINER_MEMCPY(d + n + 32, &c, 16);
        TESSEL_CONTAINER_MEMCPY(d + n + 48, &e, 16);
        __asm__ volatile("" ::: "memory");
    }
    while (n > 16) {
        n -= 16;
        V a;
        TESSEL_CONTAINER_MEMCPY(&a, s + n, 16);
        TESSEL_CONTAINER_MEMCPY(d + n, &a, 16);
        __asm__ volatile("" ::: "memory");
    }
    TESSEL_CONTAINER_MEMCPY(d, &head, 16);
}

// Whether the n bytes at s go to d by move_bytes_backward in place of
// memmove: a piece of a block, 16 bytes to 1 KiB, whose two runs do not
// overlap. Over longer pieces the C library's wider loops won (1024-int
// blocks: 1.01-1.05 x flat with pieces up to 2 KiB by this loop, 0.98-1.02
// up to 1 KiB), and where the runs lie a few bytes apart (rotate's one-place
// move) its memmove did too (256-int blocks: rotate 1.26-1.30 x flat by this
// loop, 1.22-1.23 by memmove).
inline bool moves_by_own_loop(unsigned char* d, const unsigned char* s, std::size_t n) {
    // Apart both ways: the differences wrap where one run lies before the other.
    const address_bits to = reinterpret_cast<address_bits>(d);
    const address_bits from = reinterpret_cast<address_bits>(s);
    return n >= 16 && n <= 1024 && to - from >= n && from - to >= n;
}
#else
inline void move_bytes_backward(unsigned char* d, const unsigned char* s, std::size_t n) {
    TESSEL_CONTAINER_MEMMOVE(d, s, n);
}
inline bool moves_by_own_loop(unsigned char*, const unsigned char*, std::size_t) {
    return false;
}
#endif

#if defined(__GNUC__) || defined(__clang__)

// The first element of [p, e) equal to one of the K numbers at values, 64
// bytes compared with each a trip: only a trip that holds a match is looked
// at again one by one. Integers and pointers of one type are equal when
// their bytes are, so comparing lanes cannot be told from ==, and a search
// has nothing to do with the elements read past the match. libstdc++'s
// std::find tests one element at a time (0.13 ms for 1M ints; this loop
// 0.05-0.06), and std::find_first_of each of them against each number.
template <std::size_t K, class T>
inline const T* find_equal_vectors(const T* p, const T* e, const T* values) {
    typedef lanes16<sizeof(T)> lanes;
    typedef typename lanes::type V;
    const std::ptrdiff_t k = 16 / sizeof(T);
    V wanted[K];
    for (std::size_t j = 0; j != K; ++j) {
        typename lanes::lane bits;
        TESSEL_CONTAINER_MEMCPY(&bits, values + j, sizeof(T));
        wanted[j] = V() + bits;
    }
    // The end of the whole trips is taken before the loop and a trip's hits
    // are tested by one mask, so that a trip is 16 instructions, 64 bytes
    // (g++ 12, clang++ 14): from a 64-byte aligned head the loop lies in one
    // line. The form that measured the rest at each trip took 76-81 bytes,
    // two lines, and where g++ put its exit branch across them the loop ran
    // 1.1 to 1.3 x slower for seconds at a time (AMD Zen 5, N = 1M ints).
    // A pointer in a register that needs a prefix byte still makes it 66-67
    // bytes, two lines, and as slow as the old form.
    const T* const whole = p + (e - p) / (4 * k) * (4 * k);
    for (; p != whole; p += 4 * k) {
        V a, b, c, d;
        TESSEL_CONTAINER_MEMCPY(&a, p, 16);
        TESSEL_CONTAINER_MEMCPY(&b, p + k, 16);
        TESSEL_CONTAINER_MEMCPY(&c, p + 2 * k, 16);
        TESSEL_CONTAINER_MEMCPY(&d, p + 3 * k, 16);
        V hits = V((a == wanted[0]) | (b == wanted[0])) | V((c == wanted[0]) | (d == wanted[0]));
        for (std::size_t j = 1; j != K; ++j) {
            hits |= V((a == wanted[j]) | (b == wanted[j])) | V((c == wanted[j]) | (d == wanted[j]));
        }
#if defined(__SSE2__)
        typedef char bytes16 __attribute__((vector_size(16)));
        if (__builtin_ia32_pmovmskb128(bytes16(hits)) != 0) {
            break;
        }
#else
        unsigned long long halves[2];
        TESSEL_CONTAINER_MEMCPY(halves, &hits, 16);
        if ((halves[0] | halves[1]) != 0) {
            break;
        }
#endif
    }
    for (; p != e; ++p) {
        for (std::size_t j = 0; j != K; ++j) {
            if (*p == values[j]) {
                return p;
            }
        }
    }
    return p;
}
#endif

// Whether find_equal_vectors can look for T values among the elements reached
// through L: integers or pointers of T's own type, in memory.
template <class L, class T,
          class E = typename std::remove_pointer<typename raw_pointer<L>::type>::type>
struct found_in_vectors
    : std::integral_constant<bool, swapped_in_vectors<L>::value &&
                                       (std::is_integral<E>::value || std::is_pointer<E>::value) &&
                                       std::is_same<typename std::remove_cv<E>::type,
                                                    typename std::remove_cv<T>::type>::value> {};

// ---------------------------------------------------------------- partition

// Whether partition_copy writes its short runs of 8 elements out one by one
// (GCC: at -O2 it keeps a loop of 8 trips a loop, and over blocks of 256
// that ran 1.31-1.37 x flat against 1.15-1.17 written out) or as the plain
// loop (clang, which ran the written-out form 1.26-1.29 against 1.11-1.14).
#if defined(__GNUC__) && !defined(__clang__)
typedef std::true_type short_runs_written_out;
#else
typedef std::false_type short_runs_written_out;
#endif

// Whether exchange_pieces takes the back's pending scan before its loop
// (GCC) or a flag at the loop's head (others).
#if defined(__GNUC__) && !defined(__clang__)
typedef std::true_type exchange_scans_apart;
#else
typedef std::false_type exchange_scans_apart;
#endif

// The two-ended exchange over the front's piece [fa, fe) and the back's
// [ba, be) until one is used up: the front looks for an element that fails,
// the back for one that passes, and the two are swapped. held, read on entry
// and written on return only (kept in memory through the loop, it would be
// stored and loaded at every exchange): the front rests on an element
// already found to fail. Returns where each side stopped.
//
// With GCC, the pending back scan before the loop and then std::partition's
// two scans: over 256- and 1024-int blocks 1.09-1.15 x flat at -O3 where the
// flag's form below takes 1.45-1.50 (0.74-0.79 against 0.99-1.02 at -O2).
// The back's passing element is marked likely so that the swap follows the
// back's loop as in std::partition's own loop: unmarked, g++ 12 put the swap
// out of line and entered the back's loop at its test, two more taken jumps
// an exchange (six against four), and the exchange over blocks ran
// 1.30-1.36 x flat at -O3 and 1.24-1.27 at -O2 where it now takes
// 0.99-1.18 and 0.99-1.11 (N = 1M ints, blocks of 256 and 1024).
template <class L, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> exchange_pieces(L fa, L fe, L ba, L be, Pred& pred,
                                                               bool& held, std::true_type) {
    using std::swap;
    if (held) {
        do {
            if (be == ba) {
                return make_segduo(fa, be);
            }
            --be;
        } while (!pred(*be));
        swap(*fa, *be);
        ++fa;
    }
    for (;;) {
        for (;;) {
            if (fa == fe) {
                held = false;
                return make_segduo(fa, be);
            }
            if (!pred(*fa)) {
                break;
            }
            ++fa;
        }
        for (;;) {
            if (be == ba) {
                held = true;
                return make_segduo(fa, be);
            }
            --be;
            if (TESSEL_CONTAINER_LIKELY(pred(*be))) {
                break;
            }
        }
        swap(*fa, *be);
        ++fa;
    }
}

// Clang: the flag; the form above runs 1.5-1.7 x flat over 1024-int blocks
// with clang++ 14 where this one takes 1.04-1.13.
template <class L, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> exchange_pieces(L fa, L fe, L ba, L be, Pred& pred,
                                                               bool& held, std::false_type) {
    using std::swap;
    bool failing = held;
    for (;;) {
        if (!failing) {
            while (fa != fe && pred(*fa)) {
                ++fa;
            }
            if (fa == fe) {
                held = false;
                return make_segduo(fa, be);
            }
        }
        do {
            if (be == ba) {
                held = true;
                return make_segduo(fa, be);
            }
            --be;
        } while (!pred(*be));
        swap(*fa, *be);
        ++fa;
        failing = false;
    }
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
