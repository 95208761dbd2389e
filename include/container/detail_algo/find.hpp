// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_find`, `segmented_find_if`, `segmented_find_if_not`:
/// the first element of a range that equals a value, satisfies a predicate
/// or does not, or the range's end when there is none.
//
// Over a segmented range the early-exit walk
// hands out the pieces front to back, each searched with the plain loop (four
// elements a loop trip over random-access pieces), and the first hit ends the
// walk; the value and _if_not forms are find_if with a predicate adaptor, so
// all three share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

// libc++'s std::find over contiguous integers compares many at a time
// (memchr, wmemchr or vector compares): pieces of contiguous memory
// searched for a value are handed to it. libstdc++'s std::find tests one
// element at a time; there, integers searched for a value of their own type
// take find_equal_vectors, as do find_first_of's small sets of numbers with
// both libraries.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000
#define TESSEL_CONTAINER_FIND_IN_LIBRARY 1
#include <__algorithm/find.h>
#endif

namespace tessel {
namespace container {
namespace detail_algo {

// Flat search: input and forward iterators, and any range ended by a
// sentinel.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, S last, Pred& pred,
                                                  std::false_type /*unrollable*/) {
    for (; first != last; ++first) {
        if (pred(*first)) {
            break;
        }
    }
    return first;
}

template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, It last, Pred& pred,
                                                  std::true_type /*unrollable*/) {
    const deref_test<Pred> test = {pred};
    return unrolled_find_if(first, last, test);
}

template <class It, class T>
TESSEL_CONTAINER_CONSTEXPR inline It find_value_wide(It first, It last, equal_to_value<T>& pred,
                                                     std::false_type /*wide*/) {
    const deref_test<equal_to_value<T>> test = {pred};
    return unrolled_find_if(first, last, test);
}

#if defined(TESSEL_CONTAINER_FIND_IN_LIBRARY)
template <class It, class T>
inline It find_value_wide(It first, It last, equal_to_value<T>& pred, std::true_type /*wide*/) {
    typedef typename raw_pointer<It>::type P;
    const P p = raw_pointer<It>::get(first);
    return first + (std::find(p, p + (last - first), pred.value) - p);
}

template <class It, class T>
struct value_found_wide
    : std::integral_constant<bool, !std::is_void<typename raw_pointer<It>::type>::value> {};
#else
// The one element value e that equals value (x == value), if there is one.
// Integers of another type: x == value compares both converted to their
// common type, which tells apart the values of either, so at most one e
// qualifies, value converted, when it converts back.
template <class E, class T>
inline bool element_equal_to(const T& value, E& e, std::true_type /*other integers*/) {
    typedef decltype(E() + T()) C;
    e = static_cast<E>(value);
    return static_cast<C>(e) == static_cast<C>(value);
}

template <class E, class T>
inline bool element_equal_to(const T& value, E& e, std::false_type /*the same type*/) {
    e = value;
    return true;
}

template <class It, class T>
inline It find_value_wide(It first, It last, equal_to_value<T>& pred, std::true_type /*wide*/) {
    const auto p = raw_pointer<It>::get(first);
    typedef typename std::remove_cv<typename std::remove_reference<decltype(*p)>::type>::type E;
    E e;
    if (!element_equal_to(
            pred.value, e,
            std::integral_constant<bool,
                                   !std::is_same<E, typename std::remove_cv<T>::type>::value>())) {
        return last; // no element can equal the value
    }
    return first + (find_equal_vectors<1>(p, p + (last - first), &e) - p);
}

// Numbers of the elements' own type, or integers of any type among integers.
template <class It, class T,
          class E = typename std::remove_cv<
              typename std::remove_pointer<typename raw_pointer<It>::type>::type>::type>
struct value_found_wide
    : std::integral_constant<bool, found_in_vectors<It, T>::value ||
                                       (swapped_in_vectors<It>::value &&
                                        std::is_integral<E>::value && std::is_integral<T>::value)> {
};
#endif

template <class It, class T>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, It last, equal_to_value<T>& pred,
                                                  std::true_type /*unrollable*/) {
    if (!in_constant_evaluation()) {
        return find_value_wide(first, last, pred, value_found_wide<It, T>());
    }
    return find_value_wide(first, last, pred, std::false_type());
}

// find_first_of's small set of numbers.
template <class It, std::size_t K, class V>
TESSEL_CONTAINER_CONSTEXPR inline It find_any_wide(It first, It last, equals_any_of_k<K, V>& pred,
                                                   std::false_type /*wide*/) {
    const deref_test<equals_any_of_k<K, V>> test = {pred};
    return unrolled_find_if(first, last, test);
}

template <class It, std::size_t K, class V>
inline It find_any_wide(It first, It last, equals_any_of_k<K, V>& pred, std::true_type /*wide*/) {
    const auto p = raw_pointer<It>::get(first);
    return first + (find_equal_vectors<K>(p, p + (last - first), pred.values) - p);
}

template <class It, std::size_t K, class V>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, It last, equals_any_of_k<K, V>& pred,
                                                  std::true_type /*unrollable*/) {
    if (!in_constant_evaluation()) {
        return find_any_wide(first, last, pred, found_in_vectors<It, V>());
    }
    return find_any_wide(first, last, pred, std::false_type());
}

template <class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_dispatch(It first, S last, Pred& pred,
                                                      non_segmented_iterator_tag, C) {
    return find_if_flat(std::move(first), last, pred, unrollable<It, S, C>());
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR It find_if_dispatch(It first, It last, Pred& pred,
                                               segmented_iterator_tag, C);

// Searches one piece; stopping short of its end ends the walk. Every piece
// calls the one predicate object.
template <class Pred>
struct find_if_step {
    Pred& pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return find_if_dispatch(a, b, pred, typename segmentation_of<L>::type(),
                                typename category_of<L>::type());
    }
};

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_dispatch(It first, It last, Pred& pred,
                                                      segmented_iterator_tag, C) {
    find_if_step<Pred> step = {pred};
    return segmented_walk_until(first, last, step);
}

} // namespace detail_algo

// The end first: first itself is then moved on (it may be move-only).

/// \ingroup nonmodifying
/// \brief The first element of `[first, last)` for which `pred` holds, or
/// the end when none does.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The position of the first such element; otherwise the end of
/// the range, as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range
/// (one per element before the one returned, and that one).
/// \blockpath The segments are searched front to back, and the search ends
/// in the first segment that holds a hit.
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::find_if_dispatch(std::move(first), end, pred, typename in::segmentation(),
                                         typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief The first element of `[first, last)` for which `pred` does not
/// hold, or the end when there is none: segmented_find_if with `!pred(x)`.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The position of the first such element; otherwise the end of
/// the range, as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range
/// (one per element before the one returned, and that one).
/// \blockpath The segments are searched front to back, and the search ends
/// in the first segment that holds a hit.
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_if_not(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, detail_algo::negated<Pred>{pred});
}

/// \ingroup nonmodifying
/// \brief The first element of `[first, last)` that equals `value`, or the
/// end when none does: segmented_find_if with `x == value`.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T A type whose values compare with the elements by `x == value`,
/// whose result converts to `bool`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value to find.
/// \return The position of the first such element; otherwise the end of
/// the range, as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` comparisons, where `N` is the length of the range (one per
/// element before the one returned, and that one).
/// \blockpath The segments are searched front to back, and the search ends
/// in the first segment that holds a hit. Integers and pointers in memory
/// searched for an integer (or a pointer of their own type) are compared 64
/// bytes at a time, which cannot be told from `==` one element at a time.
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find(It first, S last, const T& value) {
    return segmented_find_if(std::move(first), last, detail_algo::equal_to_value<T>{value});
}

/// \ingroup nonmodifying
/// \brief The first element of the range `r` for which `pred` holds, or the end
/// of `r`: segmented_find_if(begin(r), end(r), pred).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_if(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_if: the position found would dangle in a temporary range");
    return segmented_find_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief The first element of the range `r` for which `pred` does not hold, or
/// the end of `r`: segmented_find_if_not(begin(r), end(r), pred).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_if_not(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_if_not: the position found would dangle in a temporary range");
    return segmented_find_if_not(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief The first element of the range `r` that equals `value`, or the end of
/// `r`: segmented_find(begin(r), end(r), value).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T As for the iterator form.
/// \param r The range.
/// \param value The value to find.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N` comparisons, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find(R&& r, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find: the position found would dangle in a temporary range");
    return segmented_find(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_if)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_if_not)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find)

} // namespace container
} // namespace tessel

#endif
