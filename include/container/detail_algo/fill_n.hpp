// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_fill_n`: assign one value to n elements from a start
/// position and return the position just past the last element written.
///
/// It is generate_n's counted form (counted.hpp) with the fill family's
/// constant generator: from a random-access start, fill's own loops over
/// [first, first + n).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FILL_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FILL_N_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

// Bounded scan: fills min(n, distance(first, last)) elements; see
// generate_n_scan for the result.
template <class It, class Size, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size>
fill_n_scan(It first, It last, Size n, const T& value, segmented_iterator_tag seg, const C& cat) {
    value_generator<T> g(value);
    return generate_n_scan(first, last, n, g, seg, cat);
}

// The counted walk of a fill, with a second instantiation only where it
// can store past the cache (fill_may_stream_over).
template <class It, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline It fill_n_walk(It first, Size n, const T& value,
                                                 std::false_type) {
    value_generator<T> g(value);
    generate_op<value_generator<T>> op = {g};
    return counted_walk(first, n, op);
}

template <class It, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline It fill_n_walk(It first, Size n, const T& value, std::true_type) {
    if (!(n > 0) || !fill_streams<It, T>(n)) {
        return fill_n_walk(first, n, value, std::false_type());
    }
    streamed_value<T> g(value);
    generate_op<streamed_value<T>> op = {g};
    const It last = counted_walk(first, n, op);
    stream_fence();
    return last;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns `value` to the `n` elements from `first` on and returns
/// the position just past the last one written.
///
/// There is no end position: the count drives the walk. A count of zero or
/// less writes nothing. `value` is copied once, before the first assignment,
/// and every element is assigned from that copy.
///
/// \tparam It An output iterator (the block path needs a segmented one,
/// whose local iterators are forward iterators at least).
/// \tparam Size An integer type.
/// \tparam T A copy-constructible type whose values can be assigned to
/// `*first`.
/// \param first The first position to write.
/// \param n How many elements to write.
/// \param value The value to write.
/// \return The position `n` elements past `first` (`first` itself when
/// `n <= 0`): `first + n` from a random-access `first`, otherwise built by the
/// traits' `compose()`, in normal form, from a segmented one.
/// \pre `[first, first + n)` is a valid range: `n` elements follow `first`.
/// \par Complexity
/// Exactly `max(n, 0)` assignments.
/// \par Block path
/// Taken when `It` is segmented (see segmented_iterator_traits): from a
/// random-access `first` it is segmented_fill over `[first, first + n)`;
/// otherwise each segment is written by fill's loop over as many of its
/// elements as the count still asks for, worked out once per segment. Other
/// iterators take the plain counted loop. There is no range form: the count
/// is the range.
/// \par Long calls
/// As segmented_fill's, the count giving the length whatever the strength
/// of `It`.
/// \nothrowown If an assignment throws, the elements before it hold `value`.
template <class It, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_fill_n(It first, Size n, const T& value) {
    return detail_algo::fill_n_walk(first, detail_algo::as_count(n), value,
                                    detail_algo::fill_may_stream_over<It, T>());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_fill_n)

} // namespace container
} // namespace tessel

#endif
