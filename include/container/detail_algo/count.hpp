// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_count`, `segmented_count_if`: the number of elements of
/// a range that equal a value or satisfy a predicate.
//
// Over a segmented range every piece counts its own elements with the plain
// loop, from zero in a local counter (a count kept behind a reference could,
// for all the compiler knows, be one of the elements, and would go to memory
// and back at every step), and adds its count to the total; count is
// count_if with an equality predicate, so both share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_COUNT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_COUNT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The difference type of It: its iterator_traits' where it has them, its own
// otherwise (a C++20 iterator that only moves has none); no type for a type
// that has neither.
template <class It, class = void>
struct own_difference {};

template <class It>
struct own_difference<It, typename always_void<typename It::difference_type>::type> {
    typedef typename It::difference_type type;
};

template <class It, class = void>
struct difference_of : own_difference<It> {};

template <class It>
struct difference_of<
    It, typename always_void<typename std::iterator_traits<It>::difference_type>::type> {
    typedef typename std::iterator_traits<It>::difference_type type;
};

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline typename difference_of<It>::type
count_if_dispatch(It first, S last, Pred& pred, non_segmented_iterator_tag, C) {
    typename difference_of<It>::type n = 0;
    for (; first != last; ++first) {
        if (pred(*first)) {
            ++n;
        }
    }
    return n;
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR typename difference_of<It>::type
count_if_dispatch(It first, It last, Pred& pred, segmented_iterator_tag, C);

// Adds each piece's count to the total of the whole range (D: its type).
template <class Pred, class D>
struct count_if_step {
    Pred& pred;
    D& total;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        total += static_cast<D>(count_if_dispatch(a, b, pred, typename segmentation_of<L>::type(),
                                                  typename category_of<L>::type()));
    }
};

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline typename difference_of<It>::type
count_if_dispatch(It first, It last, Pred& pred, segmented_iterator_tag, C) {
    typedef typename difference_of<It>::type D;
    D total = 0;
    count_if_step<Pred, D> step = {pred, total};
    segmented_walk(first, last, step);
    return total;
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief The number of elements of `[first, last)` for which `pred` holds.
///
/// Each segment counts its own elements into a local counter, added to the
/// total once per segment.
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
/// \return The count, as the difference type of `It`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline typename detail_algo::difference_of<It>::type
segmented_count_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::count_if_dispatch(std::move(first), end, pred, typename in::segmentation(),
                                          typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief The number of elements of `[first, last)` that equal `value`.
///
/// segmented_count_if with the predicate `x == value`.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T A type whose values compare with the elements by `x == value`,
/// whose result converts to `bool`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value to count.
/// \return The count, as the difference type of `It`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` comparisons, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename detail_algo::difference_of<It>::type
segmented_count(It first, S last, const T& value) {
    return segmented_count_if(std::move(first), last, detail_algo::equal_to_value<T>{value});
}

/// \ingroup nonmodifying
/// \brief The number of elements of the range `r` for which `pred` holds:
/// segmented_count_if(begin(r), end(r), pred).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return The count, as the difference type of `r`'s iterator.
/// \par Complexity
/// Exactly `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R>::value,
    typename detail_algo::difference_of<typename detail_algo::range_iterator<R>::type>::type>::type
segmented_count_if(R&& r, Pred pred) {
    return segmented_count_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief The number of elements of the range `r` that equal `value`:
/// segmented_count(begin(r), end(r), value).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \param r The range.
/// \param value The value to count.
/// \return The count, as the difference type of `r`'s iterator.
/// \par Complexity
/// Exactly `N` comparisons, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R>::value,
    typename detail_algo::difference_of<typename detail_algo::range_iterator<R>::type>::type>::type
segmented_count(R&& r, const T& value) {
    return segmented_count(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_count_if)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_count)

} // namespace container
} // namespace tessel

#endif
