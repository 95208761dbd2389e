// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_all_of`, `segmented_any_of`, `segmented_none_of`:
/// whether a predicate holds for every element of a range, for some, or for
/// none.
///
/// Each is a segmented search that stops at the first element that settles
/// the answer, as the standard's are: all_of at the first element that
/// fails, the other two at the first that passes.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ALL_OF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ALL_OF_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for every element of `[first, last)`.
///
/// The search stops at the first element that fails: a segmented range is
/// searched segment by segment, front to back, and the segments after it are
/// not looked at.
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
/// \return `true` when no element fails `pred`, so `true` for an empty range.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_all_of(It first, S last, Pred pred) {
    return segmented_find_if_not(std::move(first), last, pred) == last;
}

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for some element of `[first, last)`.
///
/// The search stops at the first element that passes: a segmented range is
/// searched segment by segment, front to back, and the segments after it are
/// not looked at.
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
/// \return `true` when an element satisfies `pred`, so `false` for an empty
/// range.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_any_of(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, pred) != last;
}

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for no element of `[first, last)`.
///
/// The search stops at the first element that passes: a segmented range is
/// searched segment by segment, front to back, and the segments after it are
/// not looked at.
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
/// \return `true` when no element satisfies `pred`, so `true` for an empty
/// range.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_none_of(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, pred) == last;
}

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for every element of the range `r`:
/// segmented_all_of(begin(r), end(r), pred).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return As for the iterator form.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_all_of(R&& r, Pred pred) {
    return segmented_all_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for some element of the range `r`:
/// segmented_any_of(begin(r), end(r), pred).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return As for the iterator form.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_any_of(R&& r, Pred pred) {
    return segmented_any_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief Whether `pred` holds for no element of the range `r`:
/// segmented_none_of(begin(r), end(r), pred).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return As for the iterator form.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_none_of(R&& r, Pred pred) {
    return segmented_none_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_all_of)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_any_of)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_none_of)

} // namespace container
} // namespace tessel

#endif
