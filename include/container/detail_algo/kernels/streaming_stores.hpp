// SPDX-License-Identifier: MIT
// Stores that bypass the cache, for copies and fills that write far more
// than the last-level cache holds. An ordinary store first reads its line
// into the cache; over a destination that cannot stay there, that read is
// wasted bandwidth. The C library's memmove and memset make the same switch,
// but only inside one long call: the per-block calls of a segmented copy or
// fill are each far below it.
//
// Non-temporal stores are weakly ordered: a call that made any ends with
// stream_fence(), once, after its last piece (not once per piece), before
// another thread may be handed what it wrote.
//
// x86-64 with GCC or clang only (SSE2, part of the base instruction set);
// elsewhere streaming_stores is false and nothing here is called. Never in
// constant evaluation: the callers decide at run time.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_STREAMING_STORES_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_STREAMING_STORES_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <type_traits>

/// \brief Bytes a copy or fill writes from which it uses non-temporal
/// stores (x86-64 only).
///
/// A call of segmented_copy, segmented_copy_n, segmented_move,
/// segmented_fill or segmented_fill_n whose length is known up front
/// (random-access iterators, or the count) and that writes at least this
/// many bytes of trivially copyable elements stores them past the cache.
/// The execution-policy forms decide on the whole range, not on a task's
/// part. The default is this library's measured crossover on a machine with
/// a 32 MB last-level cache (the C library's own cache size query is not
/// used: under a hypervisor it may report the host's). Define it before the
/// first include to change it, to the same value in every translation unit
/// of a program (the algorithms are inline functions); 0 turns the
/// non-temporal path off.
#ifndef TESSEL_CONTAINER_STREAM_BYTES
#define TESSEL_CONTAINER_STREAM_BYTES (std::size_t(32) << 20)
#endif

// Called with the bytes of every piece handed to the streaming kernels;
// nothing unless defined (the tests count with it).
#ifndef TESSEL_CONTAINER_STREAM_PROBE
#define TESSEL_CONTAINER_STREAM_PROBE(bytes) ((void)0)
#endif

#if (defined(__x86_64__) || defined(__amd64__)) && (defined(__GNUC__) || defined(__clang__))
#define TESSEL_CONTAINER_STREAMING_STORES 1
#else
#define TESSEL_CONTAINER_STREAMING_STORES 0
#endif

namespace tessel {
namespace container {
namespace detail_algo {

static const bool streaming_stores = TESSEL_CONTAINER_STREAMING_STORES != 0;

// Whether a call that writes `bytes` in all takes the non-temporal stores.
TESSEL_CONTAINER_CONSTEXPR inline bool stream_worthwhile(std::size_t bytes) {
    return streaming_stores && std::size_t(TESSEL_CONTAINER_STREAM_BYTES) != 0 &&
           bytes >= std::size_t(TESSEL_CONTAINER_STREAM_BYTES);
}

// sizeof(T) as the bytes one element stores; 0 for void (an output iterator
// that names no type, which never streams).
template <class T>
struct stored_size : std::integral_constant<std::size_t, sizeof(T)> {};
template <>
struct stored_size<void> : std::integral_constant<std::size_t, 0> {};

// The length of [first, last) where random access gives it at once; 0 (no
// streaming: the call is decided before its walk) otherwise.
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline std::size_t known_length(const It& first, const It& last,
                                                           std::true_type) {
    return static_cast<std::size_t>(last - first);
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline std::size_t known_length(const It&, const It&, std::false_type) {
    return 0;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline std::size_t known_length(const It& first, const It& last) {
    return known_length(first, last, is_random_access<typename category_of<It>::type>());
}

// Whether a fill of T can be streamed: its bytes tile a 16-byte store, and
// assigning one is copying its bytes.
template <class T>
struct streamable_fill
    : std::integral_constant<bool, streaming_stores && std::is_trivially_copyable<T>::value &&
                                       std::is_trivially_copy_assignable<T>::value &&
                                       !std::is_volatile<T>::value && sizeof(T) <= 16 &&
                                       (16 % sizeof(T)) == 0> {};

#if TESSEL_CONTAINER_STREAMING_STORES

// Sixteen bytes of any type (as the compilers' own SSE2 type).
typedef long long stream_vector __attribute__((vector_size(16), may_alias));
// The same, read from any address.
typedef long long stream_vector_unaligned __attribute__((vector_size(16), may_alias, aligned(1)));

inline void stream_store(void* to, stream_vector v) {
#if defined(__clang__)
    __builtin_nontemporal_store(v, static_cast<stream_vector*>(to));
#else
    __builtin_ia32_movntdq(static_cast<stream_vector*>(to), v);
#endif
}

inline stream_vector stream_load(const void* from) {
    return *static_cast<const stream_vector_unaligned*>(from);
}

// Orders the non-temporal stores before every later store.
inline void stream_fence() {
    __builtin_ia32_sfence();
}

// What memmove(to, from, n) does, the destination's 16-byte-aligned middle
// written past the cache; an overlap is left to memmove. Unlike stream_fill,
// the partial lines at a piece's ends are streamed too: with ordinary stores
// there (whole lines only streamed), each such line is first read from
// memory, and a copy between std::deque blocks (512 bytes, not line-aligned)
// ran slower, 16M ints: 1.35-1.50 -> 1.50-1.63 ms on two threads, 2.8-3.0 ->
// 3.1-3.6 ms on one (fastest runs, four builds).
inline void stream_copy_bytes(unsigned char* to, const unsigned char* from, std::size_t n) {
    TESSEL_CONTAINER_STREAM_PROBE(n);
    const address_bits t = reinterpret_cast<address_bits>(to);
    const address_bits f = reinterpret_cast<address_bits>(from);
    if (n < 64 || (t < f + n && f < t + n)) {
        TESSEL_CONTAINER_MEMMOVE(to, from, n);
        return;
    }
    const std::size_t head = static_cast<std::size_t>(-t & 15);
    TESSEL_CONTAINER_MEMCPY(to, from, head);
    to += head;
    from += head;
    n -= head;
    for (; n >= 64; n -= 64, to += 64, from += 64) {
        const stream_vector a = stream_load(from), b = stream_load(from + 16),
                            c = stream_load(from + 32), d = stream_load(from + 48);
        stream_store(to, a);
        stream_store(to + 16, b);
        stream_store(to + 32, c);
        stream_store(to + 48, d);
    }
    for (; n >= 16; n -= 16, to += 16, from += 16) {
        stream_store(to, stream_load(from));
    }
    TESSEL_CONTAINER_MEMCPY(to, from, n);
}

// n copies of value from p on (streamable_fill<T>), the whole 64-byte lines
// past the cache and the partial lines at either end by ordinary stores: a
// non-temporal store to part of a line costs a partial write to memory, and
// a block of a deque (512 bytes, 16 bytes into a line from malloc) has two
// such lines (16M ints, 2 threads: 0.83 -> 0.74 ms). An element that
// straddles a 16-byte boundary (p not aligned to sizeof(T)) cannot be
// tiled: the plain loop then.
template <class T>
inline void stream_fill(T* p, std::size_t n, const T& value) {
    TESSEL_CONTAINER_STREAM_PROBE(n * sizeof(T));
    const address_bits a = reinterpret_cast<address_bits>(p);
    if (n * sizeof(T) < 64 || a % sizeof(T) != 0) {
        for (; n != 0; --n, ++p) {
            *p = value;
        }
        return;
    }
    for (; (reinterpret_cast<address_bits>(p) & 15) != 0; --n, ++p) {
        *p = value;
    }
    unsigned char tile[16];
    for (std::size_t k = 0; k != 16; k += sizeof(T)) {
        TESSEL_CONTAINER_MEMCPY(tile + k, static_cast<const void*>(&value), sizeof(T));
    }
    const stream_vector v = stream_load(tile);
    const std::size_t per = 16 / sizeof(T), line = 64 / sizeof(T);
    unsigned char* to = reinterpret_cast<unsigned char*>(p);
    // Whole 16-byte stores up to the line, not a loop of elements: clang
    // vectorises that short loop with masks, slower than the stream it saves.
    for (; (reinterpret_cast<address_bits>(to) & 63) != 0; n -= per, to += 16) {
        TESSEL_CONTAINER_MEMCPY(to, tile, 16);
    }
    for (; n >= line; n -= line, to += 64) {
        stream_store(to, v);
        stream_store(to + 16, v);
        stream_store(to + 32, v);
        stream_store(to + 48, v);
    }
    for (; n >= per; n -= per, to += 16) {
        TESSEL_CONTAINER_MEMCPY(to, tile, 16);
    }
    for (p = reinterpret_cast<T*>(to); n != 0; --n, ++p) {
        *p = value;
    }
}

#else

inline void stream_fence() {}

inline void stream_copy_bytes(unsigned char* to, const unsigned char* from, std::size_t n) {
    TESSEL_CONTAINER_MEMMOVE(to, from, n);
}

template <class T>
inline void stream_fill(T* p, std::size_t n, const T& value) {
    for (; n != 0; --n, ++p) {
        *p = value;
    }
}

#endif

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
