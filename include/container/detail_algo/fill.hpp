// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_fill`: assign one value to every element of a range.
///
/// A fill is a generate whose generator returns the same value on every call,
/// so it runs on segmented_generate's walk. The generator holds its own copy
/// of the value, read once per call of the algorithm: a copy that lives in a
/// local object cannot alias the elements being written, which leaves the
/// loop inside a contiguous segment free to become a block store.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FILL_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FILL_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/range_access.hpp>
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

// One function for both paths: Seg is non_segmented_iterator_tag (flat
// loop, also for sentinel ends) or segmented_iterator_tag (segment walk).
template <class It, class S, class T, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_fill_range(It first, S last, const T& value,
                                                            Seg seg, C cat) {
    value_generator<T> g(value);
    segmented_generate_dispatch(first, last, g, seg, cat);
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
