// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_fill`: assign one value to every element of a range.
///
/// A fill is a generate whose generator returns the same value on every call,
/// so it runs on segmented_generate's walk. The generator holds its own copy
/// of the value, read once per call of the algorithm: a copy that lives in a
/// local object cannot alias the elements being written, which leaves the
/// loop inside a contiguous segment free to become a block store. A call
/// whose length is known up front and that writes well past the cache
/// stores past it (streaming_stores.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FILL_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FILL_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/kernels/streaming_stores.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// The generator of the fill family: every call yields the same value.
template <class T>
struct value_generator {
    T value;
    TESSEL_CONTAINER_CONSTEXPR explicit value_generator(const T& v) : value(v) {}
    TESSEL_CONTAINER_CONSTEXPR const T& operator()() const { return value; }
};

// A fill keeps the walk of a pointer to the end (see generate_counts).
template <class T>
struct generate_counts<value_generator<T>> : std::false_type {};

// The generator of a fill that stores past the cache: a type of its own, so
// that the ordinary fill's loops stay as they are.
template <class T>
struct streamed_value : value_generator<T> {
    TESSEL_CONTAINER_CONSTEXPR explicit streamed_value(const T& v) : value_generator<T>(v) {}
};

template <class T>
struct generate_counts<streamed_value<T>> : std::false_type {};

// Whether a fill of elements E with a T can be streamed: E's bytes tile a
// store, and an E made from the T is what assigning the T would give.
template <class E, class T, bool = std::is_void<E>::value || std::is_const<E>::value>
struct fill_may_stream : std::false_type {};
template <class E, class T>
struct fill_may_stream<E, T, false>
    : std::integral_constant<bool, streamable_fill<E>::value && (std::is_same<E, T>::value ||
                                                                 (std::is_arithmetic<E>::value &&
                                                                  std::is_arithmetic<T>::value))> {
};

// The element type behind It's innermost pointers (void for none).
template <class It>
struct fill_element : std::remove_pointer<typename raw_pointer<typename leaf_of<It>::type>::type> {
};

template <class L, class T>
inline void fill_piece(L first, L last, streamed_value<T>& g, std::false_type) {
    generate_loop(first, last, g, generator_is_copied<streamed_value<T>>());
}

template <class L, class T>
inline void fill_piece(L first, L last, streamed_value<T>& g, std::true_type) {
    typedef typename fill_element<L>::type E;
    stream_fill(raw_pointer<L>::get(first), static_cast<std::size_t>(last - first),
                static_cast<E>(g.value));
}

// A contiguous piece of a streamed fill (found by argument-dependent lookup
// from generate's walk).
template <class L, class T, class C>
inline void segmented_generate_dispatch(L first, L last, streamed_value<T>& g,
                                        non_segmented_iterator_tag, C) {
    fill_piece(first, last, g, fill_may_stream<typename fill_element<L>::type, T>());
}

// Whether a fill of n elements of It with a T streams: a segmented It only
// (one flat call is the compiler's own store loop or memset).
template <class It, class T>
struct fill_may_stream_over
    : std::integral_constant<bool, is_segmented_iterator<It>::value &&
                                       fill_may_stream<typename fill_element<It>::type, T>::value> {
};

template <class It, class T, class N>
TESSEL_CONTAINER_CONSTEXPR inline bool fill_streams(N n) {
    return fill_may_stream_over<It, T>::value && !in_constant_evaluation() &&
           stream_worthwhile(static_cast<std::size_t>(n) *
                             stored_size<typename fill_element<It>::type>::value);
}

// The walk with a generator g, then the fence of a streamed call. Only
// where streaming can be chosen is there a second instantiation.
template <class It, class S, class T, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline void fill_walk(It first, S last, const T& value, Seg seg, C cat,
                                                 bool, std::false_type) {
    value_generator<T> g(value);
    segmented_generate_dispatch(first, last, g, seg, cat);
}

template <class It, class S, class T, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline void fill_walk(It first, S last, const T& value, Seg seg, C cat,
                                                 bool stream, std::true_type) {
    if (!stream) {
        fill_walk(first, last, value, seg, cat, false, std::false_type());
        return;
    }
    streamed_value<T> g(value);
    segmented_generate_dispatch(first, last, g, seg, cat);
    stream_fence();
}

// The fill with the choice made (for a whole call, or a task's part of one).
template <class It, class S, class T, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline void fill_with(It first, S last, const T& value, Seg seg, C cat,
                                                 bool stream) {
    fill_walk(first, last, value, seg, cat, stream, fill_may_stream_over<It, T>());
}

// One function for both paths: Seg is non_segmented_iterator_tag (flat
// loop, also for sentinel ends) or segmented_iterator_tag (segment walk).
template <class It, class S, class T, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_fill_range(It first, S last, const T& value,
                                                            Seg seg, C cat) {
    fill_walk(first, last, value, seg, cat, false, std::false_type());
}

template <class It, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_fill_range(It first, It last, const T& value,
                                                            segmented_iterator_tag seg, C cat) {
    fill_with(first, last, value, seg, cat, fill_streams<It, T>(known_length(first, last)));
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns `value` to every element of `[first, last)`.
///
/// `value` is copied once, before the first assignment, into an object of
/// the algorithm's own, and every element is assigned from that copy: `value`
/// may be an element of the range itself.
///
/// \tparam It A forward iterator whose elements are assignable from a
/// `const T&`.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T A copy-constructible type.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value to write.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of the range.
/// \par Long calls
/// Where the length is known up front (random access) and the call writes
/// at least `TESSEL_CONTAINER_STREAM_BYTES` (32 MB unless defined before
/// the first include) of trivially copyable elements, whose size divides
/// 16, into a segmented range, the pieces are written with non-temporal
/// stores (x86-64), which do not read the destination into the cache
/// first; one store fence ends the call. The results are the same.
/// \blockpath
/// \nothrowown If an assignment throws, the elements before it hold `value`.
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_fill(It first, S last, const T& value) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_fill_range(first, in::end(first, last), value,
                                      typename in::segmentation(),
                                      typename detail_algo::category_of<It>::type());
}

/// \ingroup modifying
/// \brief Assigns `value` to every element of the range `r`:
/// segmented_fill(begin(r), end(r), value).
///
/// \tparam R A range of assignable elements (an rvalue view is fine).
/// \tparam T A copy-constructible type.
/// \param r The range.
/// \param value The value to write; it may be an element of `r`.
/// \par Complexity
/// Exactly `N` assignments, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_fill(R&& r, const T& value) {
    segmented_fill(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_fill)

} // namespace container
} // namespace tessel

#endif
