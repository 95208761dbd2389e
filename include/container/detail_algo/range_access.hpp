// SPDX-License-Identifier: MIT
/// \file
/// \brief Range access for the range overloads of the algorithms, and
/// enable_borrowed_range.
///
/// begin and end of anything that has them (member functions, free
/// functions found by argument-dependent lookup, arrays), through
/// `std::ranges` from C++20 (which also takes ranges whose end is a sentinel
/// and views whose iterators are move-only), through `std::begin` and
/// `std::end` before.
///
/// An algorithm that hands back a position into its range refuses an rvalue
/// range whose positions would dangle once the call returns: only lvalues
/// and borrowed ranges (views that do not own their elements) may be passed
/// as rvalues there.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_RANGE_ACCESS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_RANGE_ACCESS_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

#if defined(__cpp_lib_ranges)
template <class R>
constexpr auto range_begin(R& r) -> decltype(std::ranges::begin(r)) {
    return std::ranges::begin(r);
}
template <class R>
constexpr auto range_end(R& r) -> decltype(std::ranges::end(r)) {
    return std::ranges::end(r);
}
#else
namespace adl {
using std::begin;
using std::end;
template <class R>
TESSEL_CONTAINER_CONSTEXPR auto range_begin(R& r) -> decltype(begin(r)) {
    return begin(r);
}
template <class R>
TESSEL_CONTAINER_CONSTEXPR auto range_end(R& r) -> decltype(end(r)) {
    return end(r);
}
} // namespace adl
using adl::range_begin;
using adl::range_end;
#endif

// Whether R (as an lvalue) has a begin and an end.
template <class R, class = void>
struct is_range : std::false_type {};

template <class R>
struct is_range<R, decltype((void)range_begin(std::declval<R&>()),
                            (void)range_end(std::declval<R&>()))> : std::true_type {};

// Whether It names an iterator: a strength (iterator_concept or a legacy
// category) is known for it.
template <class It, class = void>
struct has_legacy_category : std::false_type {};

template <class It>
struct has_legacy_category<
    It, typename always_void<typename std::iterator_traits<It>::iterator_category>::type>
    : std::true_type {};

template <class It, class = void>
struct has_iterator_concept : std::false_type {};

template <class It>
struct has_iterator_concept<It, typename always_void<typename It::iterator_concept>::type>
    : std::true_type {};

template <class It>
struct is_iterator : std::integral_constant<bool, has_legacy_category<It>::value ||
                                                      has_iterator_concept<It>::value> {};

// The iterator of a range argument; no type for a non-range, so that a
// range form drops out of overload resolution.
template <class R, class = void>
struct range_iterator {};

template <class R>
struct range_iterator<R, typename always_void<decltype(range_begin(std::declval<R&>()))>::type> {
    typedef decltype(range_begin(std::declval<R&>())) type;
};

// Whether [It, S) is an iterator and an end it compares with: what tells an
// iterator form from a range form taking the same number of arguments.
template <class It, class S, class = void>
struct is_iterator_range : std::false_type {};

template <class It, class S>
struct is_iterator_range<
    It, S,
    typename always_void<decltype(std::declval<const It&>() != std::declval<const S&>())>::type>
    : is_iterator<It> {};

// Whether a call f(r, a, ...) is a range form: r is a range, and r and a
// are not an iterator and its end (an array and a pointer into it are).
template <class R, class A>
struct is_range_form
    : std::integral_constant<bool, is_range<R>::value &&
                                       !is_iterator_range<typename std::decay<R>::type,
                                                          typename std::decay<A>::type>::value> {};

} // namespace detail_algo

/// \ingroup protocol
/// \brief Whether positions into a range of type `R` stay valid when the
/// range object itself is a temporary: `std::false_type` unless
/// specialised.
///
/// The range forms that hand back a position into their range (the searches
/// such as segmented_find(), segmented_find_last_if(), segmented_find_end() and
/// segmented_adjacent_find(), segmented_min_element() and its kin,
/// segmented_is_sorted_until()) refuse an rvalue range at compile time unless
/// it is borrowed: a view whose positions point into storage it does not own
/// says so by specialising this trait as `std::true_type` (joined_view does).
/// From C++20 `std::ranges::enable_borrowed_range` says the same and is
/// honoured too. Lvalue ranges are always accepted.
/// \tparam R The range type, without reference or cv-qualifiers.
template <class R>
struct enable_borrowed_range : std::false_type {};

namespace detail_algo {

// Whether positions into a range argument of type R (as deduced for R&&)
// outlive the call: an lvalue, or a borrowed range.
template <class R>
struct is_borrowed
    : std::integral_constant<bool, std::is_lvalue_reference<R>::value ||
                                       enable_borrowed_range<typename std::remove_cv<
                                           typename std::remove_reference<R>::type>::type>::value
#if defined(__cpp_lib_ranges)
                                       || std::ranges::borrowed_range<R>
#endif
                             > {
};

// The end of [first, last) as an iterator, for the algorithms that need
// one (the backward forms, reverse, rotate): a sentinel is walked to.
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It end_position(It, It last) {
    return last;
}

template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline It end_position(It first, S last) {
    while (first != last) {
        ++first;
    }
    return first;
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
