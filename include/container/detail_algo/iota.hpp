// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_iota`: fill a range with successive values, `value`,
/// `++value`, ...
//
// segmented_generate with a counter: one flat store loop per piece.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_IOTA_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_IOTA_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// The next value, then one more; the count lives in *value so that it
// runs on from piece to piece.
template <class T>
struct iota_counter {
    T* value;
    TESSEL_CONTAINER_CONSTEXPR T operator()() {
        const T v = *value;
        ++*value;
        return v;
    }
};

} // namespace detail_algo

/// \ingroup numeric
/// \brief Assigns `value` to the first element of `[first, last)`, then
/// `++value` to the next, and so on.
/// \tparam It A forward iterator whose elements are assignable from `T`.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam T A copyable type with `++`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The first value.
/// \par Complexity
/// Exactly `N` assignments and `N` increments.
/// \blockpath segmented_generate() with a counter.
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_iota(It first, S last, T value) {
    const detail_algo::iota_counter<T> next = {&value};
    segmented_generate(first, last, next);
}

/// \ingroup numeric
/// \brief segmented_iota(begin(r), end(r), value).
/// \param r The range.
/// \param value The first value.
/// \par Complexity
/// Exactly `N` assignments and `N` increments.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_iota(R&& r, T value) {
    segmented_iota(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_iota)

} // namespace container
} // namespace tessel

#endif
