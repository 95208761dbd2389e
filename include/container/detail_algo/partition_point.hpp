// SPDX-License-Identifier: MIT
// segmented_partition_point: the first element of a partitioned range that
// fails its test (partition_search.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_POINT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_POINT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/partition_search.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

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

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partition_point)

} // namespace container
} // namespace tessel

#endif
