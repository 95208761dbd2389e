// SPDX-License-Identifier: MIT
// The searches of a partitioned range: segmented_partition_point,
// segmented_lower_bound, segmented_upper_bound, segmented_equal_range and
// segmented_binary_search, with segmented_is_partitioned, the check that
// a range is partitioned at all.
//
// Every search is a partition point: lower_bound's is that of "ordered
// before value", upper_bound's that of "value not ordered before it". Over
// a segmented range whose segments can be jumped between, the hierarchical
// search (segmented_search.hpp) binary-searches the segments by their first
// elements and then only the one segment that holds the answer, with the
// standard's loop (or the hierarchical search again where that segment is
// segmented itself). Any other range, a sentinel end included, takes the
// standard's loop over the whole range.
//
// is_partitioned is a scan: the early-exit walk finds the first element
// that fails, then looks for one after it that passes, testing the elements
// in the order the standard library's loop does.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_BINARY_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_BINARY_SEARCH_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/prefetch.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_search.hpp>
#include <container/detail_algo/segmented_walk.hpp>
#include <container/detail_algo/unrolled_loop.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The number of elements of [first, last): counted, unless the iterator can
// measure it.
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
range_length(It first, S last, const std::forward_iterator_tag&) {
    typename std::iterator_traits<It>::difference_type n = 0;
    for (; first != last; ++first) {
        ++n;
    }
    return n;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
range_length(It first, It last, const std::random_access_iterator_tag&) {
    return last - first;
}

// The standard's loop: halve the len elements from first, keeping the half
// that holds the first failing element.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It
partition_point_flat(It first, typename std::iterator_traits<It>::difference_type len, Pred& pred) {
    while (len > 0) {
        const typename std::iterator_traits<It>::difference_type half = len / 2;
        It middle = first;
        std::advance(middle, half);
        if (pred(*middle)) {
            first = middle;
            ++first;
            len = len - half - 1;
        } else {
            len = half;
        }
    }
    return first;
}

template <class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_rec(It first, S last, Pred& pred,
                                                         non_segmented_iterator_tag, const C& cat) {
    return partition_point_flat(first, range_length(first, last, cat), pred);
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR It partition_point_rec(It first, It last, Pred& pred,
                                                  segmented_iterator_tag, const C& cat);

// The search inside the one segment that holds the answer, a block that is
// small and usually cached: there a probe's outcome selects the half to
// keep instead of branching to it, so the next probe's load never waits for
// a mispredicted branch. That costs ceil(log2(len)) + 1 comparisons, one
// more than the standard's loop where len is not a power of two: where the
// budget has no room for it, the standard's loop runs instead.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It
partition_point_local(It first, It last, Pred& pred, non_segmented_iterator_tag,
                      const std::random_access_iterator_tag&, int budget) {
    typename std::iterator_traits<It>::difference_type len = last - first;
    if (len == 0) {
        return first;
    }
    // ceil(log2(len)) + 1 = floor(log2(len - 1)) + 2 comparisons.
    if (!flat_search_fits(len - 1, budget - 1)) {
        return partition_point_flat(first, len, pred);
    }
    // The answer lies in [first, first + len].
    while (len > 1) {
        const typename std::iterator_traits<It>::difference_type half = len / 2;
        // The next probe, whichever half is kept, is asked for meanwhile.
        const typename std::iterator_traits<It>::difference_type next = (len - half) / 2;
        prefetch(first + next);
        prefetch(first + (half + next));
        first = pred(*(first + half)) ? first + half : first;
        len -= half;
    }
    return pred(*first) ? first + 1 : first;
}

template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It
partition_point_local(It first, It last, Pred& pred, non_segmented_iterator_tag,
                      const std::forward_iterator_tag& cat, int) {
    return partition_point_flat(first, range_length(first, last, cat), pred);
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR It partition_point_within(It first, It last, Pred& pred, const C& cat,
                                                     int budget, std::true_type);

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_within(It first, It last, Pred& pred,
                                                            const C& cat, int, std::false_type) {
    return partition_point_flat(first, range_length(first, last, cat), pred);
}

// A segmented local range: the hierarchical search one level down, within
// what is left of the budget.
template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_local(It first, It last, Pred& pred,
                                                           segmented_iterator_tag, const C& cat,
                                                           int budget) {
    return partition_point_within(first, last, pred, cat, budget, is_searchable<It>());
}

// The hierarchical search's step: probes an element, searches the one
// local range that holds the answer (one level down where it is segmented),
// or runs the standard's loop where the budget calls for it.
template <class Pred>
struct partition_step {
    Pred& pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR bool precedes(const L& p) const {
        return static_cast<bool>(pred(*p));
    }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b, int budget) const {
        return partition_point_local(a, b, pred, typename segmentation_of<L>::type(),
                                     typename category_of<L>::type(), budget);
    }
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR It flat(It first,
                                       typename std::iterator_traits<It>::difference_type n) const {
        return partition_point_flat(first, n, pred);
    }
};

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_within(It first, It last, Pred& pred, const C&,
                                                            int budget, std::true_type) {
    if (first == last) {
        return first; // no segment to probe (nor, at a joined view's end, a real one)
    }
    partition_step<Pred> step = {pred};
    return segmented_search(first, last, segmented_length(first, last), step, budget);
}

// Segments that only step: the standard's loop over the whole range.
template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_seg(It first, It last, Pred& pred,
                                                         const C& cat, std::false_type) {
    return partition_point_flat(first, range_length(first, last, cat), pred);
}

// The whole range's budget: ceil(log2(n)) + 1 comparisons.
template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_seg(It first, It last, Pred& pred, const C&,
                                                         std::true_type) {
    if (first == last) {
        return first; // no segment to probe (nor, at a joined view's end, a real one)
    }
    const typename std::iterator_traits<It>::difference_type n = segmented_length(first, last);
    partition_step<Pred> step = {pred};
    return segmented_search(first, last, n, step, search_budget(n));
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_rec(It first, It last, Pred& pred,
                                                         segmented_iterator_tag, const C& cat) {
    return partition_point_seg(first, last, pred, cat, is_searchable<It>());
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It partition_point_entry(It first, S last, Pred& pred) {
    typedef range_entry<It, S> in;
    return partition_point_rec(first, in::end(first, last), pred, typename in::segmentation(),
                               typename category_of<It>::type());
}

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

// upper_bound's test: value is not ordered before the element
// (!comp(value, x)).
template <class Comp, class T>
struct not_after {
    Comp& comp;
    const T& value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(X&& x) const {
        return !static_cast<bool>(comp(value, x));
    }
};

// is_partitioned's scans: the first element whose test gives Passing.
template <bool Passing, class Pred>
struct passes_test {
    Pred& pred;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(It it) const {
        return static_cast<bool>(pred(*it)) == Passing;
    }
};

// Input iterators too: is_partitioned reads each element once.
template <bool Passing, class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It scan_flat(It first, S last, Pred& pred,
                                               const std::input_iterator_tag&) {
    for (; first != last; ++first) {
        if (static_cast<bool>(pred(*first)) == Passing) {
            break;
        }
    }
    return first;
}

// Random access: the same scan, four elements a loop trip.
template <bool Passing, class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It scan_flat(It first, It last, Pred& pred,
                                               const std::random_access_iterator_tag&) {
    passes_test<Passing, Pred> test = {pred};
    return unrolled_find_if(first, last, test);
}

template <bool Passing, class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It scan_rec(It first, S last, Pred& pred,
                                              non_segmented_iterator_tag, const C& cat) {
    return scan_flat<Passing>(first, last, pred, cat);
}

template <bool Passing, class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR It scan_rec(It first, It last, Pred& pred, segmented_iterator_tag,
                                       const C&);

// The early-exit walk's step: a piece's scan, stopping at the first hit.
template <bool Passing, class Pred>
struct scan_step {
    Pred& pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) const {
        return scan_rec<Passing>(a, b, pred, typename segmentation_of<L>::type(),
                                 typename category_of<L>::type());
    }
};

template <bool Passing, class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It scan_rec(It first, It last, Pred& pred, segmented_iterator_tag,
                                              const C&) {
    scan_step<Passing, Pred> step = {pred};
    return segmented_walk_until(first, last, step);
}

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

// The first failing element, then none passing after it.
template <class It, class S, class Pred, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline bool is_partitioned_rec(It first, S last, Pred& pred, Seg seg,
                                                          const C& cat) {
    first = scan_rec<false>(first, last, pred, seg, cat);
    if (first == last) {
        return true;
    }
    ++first;
    return scan_rec<true>(first, last, pred, seg, cat) == last;
}

} // namespace detail_algo

// ---- partition_point, is_partitioned

/// \ingroup sorting
/// \brief The partition point of `[first, last)`: the first element for which
/// `pred` does not hold, or the end.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The first position whose element fails `pred`; the end of the range,
/// as a position of the type of `first` that equals `last`, when every element
/// passes.
/// \pre `[first, last)` is a valid range, partitioned with respect to `pred`:
/// every element that passes comes before every element that fails.
/// \par Complexity
/// At most `ceil(log2(N)) + 1` applications of `pred`, where `N` is the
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
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_partition_point(It first, S last, Pred pred) {
    return detail_algo::partition_point_entry(first, last, pred);
}

/// \ingroup sorting
/// \brief The partition point of the range `r`:
/// segmented_partition_point(begin(r), end(r), pred).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range, partitioned with respect to `pred`.
/// \param pred The predicate.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// About `log2(N) + O(1)` applications of `pred`, where `N` is the length
/// of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_partition_point(R&& r, Pred pred) {
    static_assert(
        detail_algo::is_borrowed<R>::value,
        "segmented_partition_point: the position found would dangle in a temporary range");
    return segmented_partition_point(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup sorting
/// \brief Whether every element of `[first, last)` for which `pred` holds
/// comes before every element for which it does not.
///
/// The scan finds the first element that fails, then looks for one after it
/// that passes, and stops there.
///
/// \tparam It An input iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return Whether the range is partitioned by `pred` (`true` for an empty
/// range).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_is_partitioned(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::is_partitioned_rec(first, in::end(first, last), pred,
                                           typename in::segmentation(),
                                           typename detail_algo::category_of<It>::type());
}

/// \ingroup sorting
/// \brief Whether the range `r` is partitioned by `pred`:
/// segmented_is_partitioned(begin(r), end(r), pred).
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
    segmented_is_partitioned(R&& r, Pred pred) {
    return segmented_is_partitioned(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// ---- lower_bound, upper_bound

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
/// \brief The first element of `[first, last)` that `value` is ordered before,
/// or the end, under `comp`.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`.
/// \tparam Comp A copy-constructible strict weak ordering, called as
/// `comp(value, *it)`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \param comp The comparator.
/// \return The first position whose element `value` is ordered before
/// (`comp(value, *it)` is true); otherwise the end of the range,
/// as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `!comp(value, x)`.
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
TESSEL_CONTAINER_CONSTEXPR inline It segmented_upper_bound(It first, S last, const T& value,
                                                           Comp comp) {
    detail_algo::not_after<Comp, T> pred = {comp, value};
    return detail_algo::partition_point_entry(first, last, pred);
}

/// \ingroup sorting
/// \brief The first element of `[first, last)` that `value` is ordered before,
/// or the end, under `<`:
/// segmented_upper_bound(first, last, value, segmented_default_less()).
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of `value`, compared with the elements by `<`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value searched for.
/// \return The first position whose element `value` is ordered before
/// (`value < *it` is true); otherwise the end of the range,
/// as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` is a valid range, partitioned with respect to
/// `!(value < x)`.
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
    segmented_upper_bound(It first, S last, const T& value) {
    return segmented_upper_bound(first, last, value, segmented_default_less());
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

/// \ingroup sorting
/// \brief The first element of the range `r` that `value` is ordered before,
/// under `comp`: segmented_upper_bound(begin(r), end(r), value, comp).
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
    segmented_upper_bound(R&& r, const T& value, Comp comp) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_upper_bound: the position found would dangle in a temporary range");
    return segmented_upper_bound(detail_algo::range_begin(r), detail_algo::range_end(r), value,
                                 comp);
}

/// \ingroup sorting
/// \brief The first element of the range `r` that `value` is ordered before,
/// under `<`: segmented_upper_bound(begin(r), end(r), value).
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
    segmented_upper_bound(R&& r, const T& value) {
    return segmented_upper_bound(std::forward<R>(r), value, segmented_default_less());
}

// ---- equal_range, binary_search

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
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partition_point)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_is_partitioned)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_lower_bound)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_upper_bound)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_equal_range)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_binary_search)

} // namespace container
} // namespace tessel

#endif
