// SPDX-License-Identifier: MIT
// segmented_lower_bound: the partition point of "ordered before value"
// (partition_search.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_LOWER_BOUND_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_LOWER_BOUND_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/partition_search.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// lower_bound's test: the element is ordered before value (comp(x, value)).
template <class Comp, class T>
struct ordered_before {
    Comp& comp;
    const T& value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(X&& x) const {
        return static_cast<bool>(comp(x, value));
    }
};

} // namespace detail_algo

/// \ingroup sorting
/// \brief The first element of `[first, last)` not ordered before `value`, or
/// the end, under `comp`.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`.
/// \tparam Comp A copy-constructible strict weak ordering, called as
/// `comp(*it, value)`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return The first position whose element is not ordered before `value`
/// (`comp(*it, value)` is false); otherwise the end of the range,
/// as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `comp(x, value)`.
/// \par Complexity
/// At most `ceil(log2(N)) + 1` applications of `comp`, where `N` is the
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
TESSEL_CONTAINER_CONSTEXPR inline It segmented_lower_bound(It first, S last, const T& value,
                                                           Comp comp) {
    detail_algo::ordered_before<Comp, T> pred = {comp, value};
    return detail_algo::partition_point_entry(first, last, pred);
}

// Three arguments: an iterator, an end and a value (the range form below
// takes a range, a value and a comparator).

/// \ingroup sorting
/// \brief The first element of `[first, last)` not ordered before `value`, or
/// the end, under `<`:
/// segmented_lower_bound(first, last, value, segmented_default_less()).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`, compared with the elements by `<`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \return The first position whose element is not ordered before `value`
/// (`*it < value` is false); otherwise the end of the range,
/// as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `x < value`.
/// \par Complexity
/// At most `ceil(log2(N)) + 1` applications of `<`, where `N` is the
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
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_lower_bound(It first, S last, const T& value) {
    return segmented_lower_bound(first, last, value, segmented_default_less());
}

/// \ingroup sorting
/// \brief The first element of the range `r` not ordered before `value`, under
/// `comp`: segmented_lower_bound(begin(r), end(r), value, comp).
///
/// A call with an iterator, its end and a value (an array and a pointer
/// among them) is the iterator form with `<`.
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T The type of `value`.
/// \tparam Comp As for the iterator form; it may be copied.
/// \param r The range, partitioned with respect to `value` as for the
/// iterator form.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// About `log2(N) + O(1)` applications of `comp`, where `N` is the length
/// of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_lower_bound(R&& r, const T& value, Comp comp) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_lower_bound: the position found would dangle in a temporary range");
    return segmented_lower_bound(detail_algo::range_begin(r), detail_algo::range_end(r), value,
                                 comp);
}

/// \ingroup sorting
/// \brief The first element of the range `r` not ordered before `value`, under
/// `<`: segmented_lower_bound(begin(r), end(r), value).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T The type of `value`.
/// \param r The range, partitioned with respect to `value`.
/// \param value The value searched for.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// About `log2(N) + O(1)` comparisons, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_lower_bound(R&& r, const T& value) {
    return segmented_lower_bound(std::forward<R>(r), value, segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_lower_bound)

} // namespace container
} // namespace tessel

#endif
