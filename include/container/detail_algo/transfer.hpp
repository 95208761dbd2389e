// SPDX-License-Identifier: MIT
// The pieces of copy and move (copy.hpp): each piece of the paired walk is
// contiguous on both sides. Where both local iterators are pointers (or the
// library's vector iterator) to one trivially copyable type, the piece is
// one memmove, or the streaming copy where the whole call writes well past
// the cache (see transfer_streams); otherwise it is the plain loop. A
// backward piece of up to 1 KiB whose runs do not overlap is moved by the
// library's own loop (move_bytes_backward in loop_kernels.hpp) in place of
// memmove.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_TRANSFER_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_TRANSFER_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/force_inline.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/kernels/streaming_stores.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {
// The element a copy (Move false) or a move (Move true) reads from it.
template <bool Move>
struct transfer {
    template <class It>
    static TESSEL_CONTAINER_CONSTEXPR typename std::iterator_traits<It>::reference
    from(const It& it) {
        return *it;
    }
};

template <>
struct transfer<true> {
    // An lvalue element is moved from; a proxy is handed on as it is.
    template <class It>
    struct rvalue {
        typedef typename std::iterator_traits<It>::reference R;
        typedef typename std::conditional<std::is_lvalue_reference<R>::value,
                                          typename std::remove_reference<R>::type&&, R>::type type;
    };
    template <class It>
    static TESSEL_CONTAINER_CONSTEXPR typename rvalue<It>::type from(const It& it) {
        return static_cast<typename rvalue<It>::type>(*it);
    }
};

template <class PA, class PB, bool Move>
struct memmove_pointers : std::false_type {};

template <class TA, class T, bool Move>
struct memmove_pointers<TA*, T*, Move>
    : std::integral_constant<
          bool, std::is_same<typename std::remove_const<TA>::type, T>::value &&
                    !std::is_const<T>::value && !std::is_volatile<T>::value &&
                    std::is_trivially_copyable<T>::value &&
                    std::is_trivially_assignable<
                        T&, typename std::conditional<Move, T&&, const T&>::type>::value> {};

// Whether a piece from LA to LB is one memmove.
template <class LA, class LB, bool Move>
struct transfer_by_memmove
    : memmove_pointers<typename raw_pointer<LA>::type, typename raw_pointer<LB>::type, Move> {};

template <bool Move, class LA, class LB, class Stream>
TESSEL_CONTAINER_CONSTEXPR inline LB transfer_run(LA a, LA ae, LB b, std::false_type, Stream) {
    for (; a != ae; ++a, (void)++b) {
        *b = transfer<Move>::from(a);
    }
    return b;
}

// Stream: the call writes past the cache (chosen at run time only).
template <bool Move, class LA, class LB, class Stream>
TESSEL_CONTAINER_CONSTEXPR inline LB transfer_run(LA a, LA ae, LB b, std::true_type, Stream) {
    if (in_constant_evaluation()) {
        return transfer_run<Move>(a, ae, b, std::false_type(), Stream());
    }
    const std::ptrdiff_t n = ae - a;
    // One element is assigned: the destination may be a base-class
    // subobject whose tail padding a derived class uses, which memmove
    // would overwrite. Two or more are elements of an array, whole objects.
    // The memmove is the path that falls through (no pointer arithmetic on
    // a null, empty piece).
    if (TESSEL_CONTAINER_LIKELY(n > 1)) {
        typedef typename std::iterator_traits<LB>::value_type T;
        const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(T);
        if (Stream::value) {
            stream_copy_bytes(reinterpret_cast<unsigned char*>(raw_pointer<LB>::get(b)),
                              reinterpret_cast<const unsigned char*>(raw_pointer<LA>::get(a)),
                              bytes);
        } else {
            TESSEL_CONTAINER_MEMMOVE(raw_pointer<LB>::get(b), raw_pointer<LA>::get(a), bytes);
        }
    } else if (n == 1) {
        *b = transfer<Move>::from(a);
    }
    return b + n;
}

// The run [a, ae) that ends at be on the other side, back to front;
// returns its start there.
template <bool Move, class LA, class LB>
TESSEL_CONTAINER_CONSTEXPR inline LB transfer_run_backward(LA a, LA ae, LB be, std::false_type) {
    while (ae != a) {
        --ae;
        --be;
        *be = transfer<Move>::from(ae);
    }
    return be;
}

template <bool Move, class LA, class LB>
TESSEL_CONTAINER_CONSTEXPR inline LB transfer_run_backward(LA a, LA ae, LB be, std::true_type) {
    if (in_constant_evaluation()) {
        return transfer_run_backward<Move>(a, ae, be, std::false_type());
    }
    const std::ptrdiff_t n = ae - a;
    if (TESSEL_CONTAINER_LIKELY(n > 1)) {
        typedef typename std::iterator_traits<LB>::value_type T;
        be = be - n;
        const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(T);
        unsigned char* const to = reinterpret_cast<unsigned char*>(raw_pointer<LB>::get(be));
        const unsigned char* const from =
            reinterpret_cast<const unsigned char*>(raw_pointer<LA>::get(a));
        if (moves_by_own_loop(to, from, bytes)) {
            move_bytes_backward(to, from, bytes);
        } else {
            TESSEL_CONTAINER_MEMMOVE(to, from, bytes);
        }
    } else if (n == 1) { // a lone element may be a base-class subobject (see transfer_run)
        --be;
        *be = transfer<Move>::from(a);
    }
    return be;
}

template <bool Move, bool Stream = false>
struct transfer_step {
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, LA ae, LB b) {
        return make_segduo(ae, transfer_run<Move>(a, ae, b, transfer_by_memmove<LA, LB, Move>(),
                                                  std::integral_constant<bool, Stream>()));
    }
};

// Whether a transfer from It to Out may stream: the walk cuts it into pieces
// (one flat call is one memmove, which makes that switch by itself) whose
// innermost local iterators are memmove's.
template <bool Move, class It, class Out>
struct transfer_may_stream
    : std::integral_constant<
          bool, streaming_stores &&
                    (is_segmented_iterator<It>::value || is_segmented_iterator<Out>::value) &&
                    transfer_by_memmove<typename leaf_of<It>::type, typename leaf_of<Out>::type,
                                        Move>::value> {};

// Whether a transfer of n elements from It to Out streams.
template <bool Move, class It, class Out, class N>
TESSEL_CONTAINER_CONSTEXPR inline bool transfer_streams(N n) {
    typedef typename std::iterator_traits<Out>::value_type T;
    return transfer_may_stream<Move, It, Out>::value && !in_constant_evaluation() &&
           stream_worthwhile(static_cast<std::size_t>(n) * stored_size<T>::value);
}

// The paired walk of a forward transfer, its pieces streamed where
// transfer_streams said so (a second instantiation only where it can be).
template <bool Move, class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_walk(It first, It last, Out result, bool,
                                                    std::false_type) {
    transfer_step<Move> step;
    return paired_walk(first, last, result, unbounded(), step).second;
}

template <bool Move, class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_walk(It first, It last, Out result, bool stream,
                                                    std::true_type) {
    if (!stream) {
        return transfer_walk<Move>(first, last, result, false, std::false_type());
    }
    transfer_step<Move, true> step;
    const Out end = paired_walk(first, last, result, unbounded(), step).second;
    stream_fence();
    return end;
}

template <bool Move, class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out transfer_walk(It first, It last, Out result, bool stream) {
    return transfer_walk<Move>(first, last, result, stream, transfer_may_stream<Move, It, Out>());
}

template <bool Move>
struct transfer_backward_step {
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR LB operator()(LA a, LA ae, LB be) {
        return transfer_run_backward<Move>(a, ae, be, transfer_by_memmove<LA, LB, Move>());
    }
};

// Both (streamed or not) take the paired walk's single loop over two
// segmented sides.
template <bool Move, bool Stream>
struct walks_in_lockstep<transfer_step<Move, Stream>> : std::true_type {};
template <bool Move>
struct walks_in_lockstep<transfer_backward_step<Move>> : std::true_type {};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
