// SPDX-License-Identifier: MIT
// segmented_equal_range: lower_bound, then upper_bound over what is left,
// each within the bound of one search.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_EQUAL_RANGE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_EQUAL_RANGE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/lower_bound.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/upper_bound.hpp>
#include <container/detail_algo/walks/partition_search.hpp>
#include <container/detail_algo/walks/segmented_search.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// equal_range: lower_bound, then upper_bound over what is left. Over
// segments that jump the upper end is searched near the lower one: an equal
// run mostly ends in the segment where it starts.
template <class It, class S, class Lower, class Upper, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
equal_range_rec(It first, S last, Lower& lower, Upper& upper, Seg seg, const C& cat) {
    const It l = partition_point_rec(first, last, lower, seg, cat);
    return std::pair<It, It>(l, partition_point_rec(l, last, upper, seg, cat));
}

template <class It, class Lower, class Upper, class C>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
equal_range_seg(It first, It last, Lower& lower, Upper& upper, const C& cat, std::false_type) {
    const It l = partition_point_seg(first, last, lower, cat, std::false_type());
    return std::pair<It, It>(l, partition_point_seg(l, last, upper, cat, std::false_type()));
}

// Each end within ceil(log2(n)) + 1 comparisons.
template <class It, class Lower, class Upper, class C>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
equal_range_seg(It first, It last, Lower& lower, Upper& upper, const C&, std::true_type) {
    if (first == last) {
        return std::pair<It, It>(first, first);
    }
    const typename std::iterator_traits<It>::difference_type n = segmented_length(first, last);
    const int budget = search_budget(n);
    partition_step<Lower> lower_step = {lower};
    const It l = segmented_search(first, last, n, lower_step, budget);
    if (l == last) {
        return std::pair<It, It>(l, l);
    }
    partition_step<Upper> step = {upper};
    return std::pair<It, It>(
        l, segmented_search_near(l, last, segmented_length(l, last), step, budget));
}

template <class It, class Lower, class Upper, class C>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
equal_range_rec(It first, It last, Lower& lower, Upper& upper, segmented_iterator_tag,
                const C& cat) {
    return equal_range_seg(first, last, lower, upper, cat, is_searchable<It>());
}

} // namespace detail_algo

// lower_bound, then upper_bound over what is left: two searches (and one
// probe), each with the bound of one. An iterator and const_iterator pair is
// brought to one type first, so that both ends of the answer have it.
/// \ingroup sorting
/// \brief The subrange of `[first, last)` whose elements are equivalent to
/// `value` under `comp`.
///
/// The lower end is searched for first, then the upper end over what is
/// left after it.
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
/// \return The pair (segmented_lower_bound, segmented_upper_bound): the
/// subrange of the elements equivalent to `value`, empty where `value` would
/// go when there are none. Both are positions of the type of `first`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `comp(x, value)`, to `!comp(value, x)`, and `comp(x, value)` implies
/// `!comp(value, x)`.
/// \par Complexity
/// At most `2 (ceil(log2(N)) + 1)` applications of `comp`, where `N` is the length of
/// the range (two searches); iterator steps are linear in `N` for iterators
/// that are not random-access.
/// \blockpath Where the segment iterator jumps (`s += n`) and measures
/// (`b - a`), the segments are binary-searched by their first elements, and
/// then only the segment that holds the answer is searched; a probe that
/// could leave more elements than the rest of the bound of
/// `ceil(log2(N)) + 1` comparisons can search hands them to the flat search,
/// so the bound holds over segments of any sizes. Other segmented
/// iterators, and sentinel ends, take the flat search.
/// \nothrowown
template <class It, class S, class T, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It, It>
segmented_equal_range(It first, S last, const T& value, Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::ordered_before<Comp, T> lower = {comp, value};
    detail_algo::not_after<Comp, T> upper = {comp, value};
    return detail_algo::equal_range_rec(first, in::end(first, last), lower, upper,
                                        typename in::segmentation(),
                                        typename detail_algo::category_of<It>::type());
}

/// \ingroup sorting
/// \brief The subrange of `[first, last)` whose elements are equivalent to
/// `value` under `<`: segmented_equal_range(first, last, value,
/// segmented_default_less()).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`, compared with the elements by `<`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \return The pair (segmented_lower_bound, segmented_upper_bound): the
/// subrange of the elements equivalent to `value`, empty where `value` would
/// go when there are none. Both are positions of the type of `first`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `x < value`, to `!(value < x)`, and `x < value` implies `!(value < x)`.
/// \par Complexity
/// At most `2 (ceil(log2(N)) + 1)` applications of `<`, where `N` is the length of the
/// range (two searches); iterator steps are linear in `N` for iterators that
/// are not random-access.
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
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, std::pair<It, It>>::type
    segmented_equal_range(It first, S last, const T& value) {
    return segmented_equal_range(first, last, value, segmented_default_less());
}

/// \ingroup sorting
/// \brief The subrange of the range `r` whose elements are equivalent to
/// `value`, under `comp`:
/// segmented_equal_range(begin(r), end(r), value, comp).
///
/// A call with an iterator, its end and a value (an array and a pointer
/// among them) is the iterator form with `<`.
///
/// The positions point into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T The type of `value`.
/// \tparam Comp As for the iterator form; it may be copied.
/// \param r The range, partitioned with respect to `value` as for the
/// iterator form.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return A pair of positions in `r` of its begin's type.
/// \par Complexity
/// About `log2(N) + O(1)` applications of `comp`, where `N` is the length
/// of `r` (two searches).
/// \rangeform
/// \nothrowown
template <class R, class T, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            std::pair<typename detail_algo::range_iterator<R>::type,
                                      typename detail_algo::range_iterator<R>::type>>::type
    segmented_equal_range(R&& r, const T& value, Comp comp) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_equal_range: the positions found would dangle in a temporary range");
    return segmented_equal_range(detail_algo::range_begin(r), detail_algo::range_end(r), value,
                                 comp);
}

/// \ingroup sorting
/// \brief The subrange of the range `r` whose elements are equivalent to
/// `value`, under `<`:
/// segmented_equal_range(begin(r), end(r), value).
///
/// The positions point into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T The type of `value`.
/// \param r The range, partitioned with respect to `value` as for the
/// iterator form.
/// \param value The value searched for.
/// \return A pair of positions in `r` of its begin's type.
/// \par Complexity
/// About `log2(N) + O(1)` comparisons, where `N` is the length
/// of `r` (two searches).
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            std::pair<typename detail_algo::range_iterator<R>::type,
                                      typename detail_algo::range_iterator<R>::type>>::type
    segmented_equal_range(R&& r, const T& value) {
    return segmented_equal_range(std::forward<R>(r), value, segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_equal_range)

} // namespace container
} // namespace tessel

#endif
