// SPDX-License-Identifier: MIT
// segmented_binary_search: lower_bound, then one more comparison with the
// element found.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_BINARY_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_BINARY_SEARCH_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/lower_bound.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

/// \ingroup sorting
/// \brief Whether `[first, last)` holds an element equivalent to `value` under
/// `comp`.
///
/// segmented_lower_bound, then one more comparison with the element found.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`.
/// \tparam Comp A copy-constructible strict weak ordering, called as
/// `comp(*it, value)` and `comp(value, *it)`, whose result converts to
/// `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return Whether the lower bound is an element and `comp(value, *it)` is
/// false for it.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `comp(x, value)`, to `!comp(value, x)`, and `comp(x, value)` implies
/// `!comp(value, x)`.
/// \par Complexity
/// At most `ceil(log2(N)) + 2` applications of `comp`, where `N` is the
/// length of the range; iterator steps are linear in `N` for iterators that are not
/// random-access.
/// \blockpath Where the segment iterator jumps (`s += n`) and measures
/// (`b - a`), the segments are binary-searched by their first elements, and
/// then only the segment that holds the answer is searched; a probe that
/// could leave more elements than the rest of the bound of
/// `ceil(log2(N)) + 1` comparisons can search hands them to the flat search,
/// so the bound holds over segments of any sizes. Other segmented
/// iterators, and sentinel ends, take the flat search.
/// \nothrowown
template <class It, class S, class T, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_binary_search(It first, S last, const T& value,
                                                               Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type end = in::end(first, last);
    const It lower = segmented_lower_bound(first, end, value, comp);
    return lower != end && !static_cast<bool>(comp(value, *lower));
}

/// \ingroup sorting
/// \brief Whether `[first, last)` holds an element equivalent to `value` under
/// `<`: segmented_binary_search(first, last, value,
/// segmented_default_less()).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`, compared with the elements by `<`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \return Whether an element `x` with `!(x < value) && !(value < x)` is in
/// the range.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `x < value`, to `!(value < x)`, and `x < value` implies `!(value < x)`.
/// \par Complexity
/// At most `ceil(log2(N)) + 2` applications of `<`, where `N` is the
/// length of the range; iterator steps are linear in `N` for iterators that are not
/// random-access.
/// \blockpath Where the segment iterator jumps (`s += n`) and measures
/// (`b - a`), the segments are binary-searched by their first elements, and
/// then only the segment that holds the answer is searched; a probe that
/// could leave more elements than the rest of the bound of
/// `ceil(log2(N)) + 1` comparisons can search hands them to the flat search,
/// so the bound holds over segments of any sizes. Other segmented
/// iterators, and sentinel ends, take the flat search.
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, bool>::type
    segmented_binary_search(It first, S last, const T& value) {
    return segmented_binary_search(first, last, value, segmented_default_less());
}

/// \ingroup sorting
/// \brief Whether the range `r` holds an element equivalent to `value`, under
/// `comp`: segmented_binary_search(begin(r), end(r), value, comp).
///
/// A call with an iterator, its end and a value (an array and a pointer
/// among them) is the iterator form with `<`.
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T The type of `value`.
/// \tparam Comp As for the iterator form; it may be copied.
/// \param r The range, partitioned with respect to `value` as for the
/// iterator form.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return As for the iterator form.
/// \par Complexity
/// About `log2(N) + O(1)` applications of `comp`, where `N` is the length
/// of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_binary_search(R&& r, const T& value, Comp comp) {
    return segmented_binary_search(detail_algo::range_begin(r), detail_algo::range_end(r), value,
                                   comp);
}

/// \ingroup sorting
/// \brief Whether the range `r` holds an element equivalent to `value`, under
/// `<`: segmented_binary_search(begin(r), end(r), value).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T The type of `value`.
/// \param r The range, partitioned with respect to `value` as for the
/// iterator form.
/// \param value The value searched for.
/// \return As for the iterator form.
/// \par Complexity
/// About `log2(N) + O(1)` comparisons, where `N` is the length
/// of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_binary_search(R&& r, const T& value) {
    return segmented_binary_search(detail_algo::range_begin(r), detail_algo::range_end(r), value,
                                   segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_binary_search)

} // namespace container
} // namespace tessel

#endif
