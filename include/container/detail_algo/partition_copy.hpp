// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_partition_copy`: copy each element of a range to one of
/// two outputs, by a predicate.
//
// The source is walked piece by piece, each the flat loop; the two output
// positions step element by element.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Copies each piece with both output positions in locals for the length of
// its loop: kept in this object they would, for all the compiler knows, be
// changed by every store, and go to memory and back after each one.
template <class OutTrue, class OutFalse, class Pred>
struct partition_copy_step {
    OutTrue out_true;
    OutFalse out_false;
    Pred& pred;
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, E last, non_segmented_iterator_tag) {
        OutTrue t = out_true;
        OutFalse f = out_false;
        for (; first != last; ++first) {
            auto&& x = *first;
            if (pred(x)) {
                *t = x;
                ++t;
            } else {
                *f = x;
                ++f;
            }
        }
        out_true = t;
        out_false = f;
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, I last, segmented_iterator_tag) {
        segmented_walk(first, last, *this);
    }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        run(a, b, typename segmentation_of<L>::type());
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies each element `x` of `[first, last)` to the output at
/// `out_true` when `pred(x)` holds, to that at `out_false` otherwise;
/// returns the ends of both outputs.
/// \tparam It An input iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam OutTrue, OutFalse Output iterators.
/// \tparam Pred A predicate; it is called on each element once, in order.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param out_true The output of the elements for which `pred` holds.
/// \param out_false The output of the others.
/// \param pred The predicate.
/// \return The pair of output positions after the last element written to
/// each.
/// \pre Neither output overlaps the range.
/// \par Complexity
/// Exactly `N` applications of `pred` and `N` assignments.
/// \blockpath The source is walked piece by piece.
/// \nothrowown
template <class It, class S, class OutTrue, class OutFalse, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<OutTrue, OutFalse>
segmented_partition_copy(It first, S last, OutTrue out_true, OutFalse out_false, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    detail_algo::partition_copy_step<OutTrue, OutFalse, Pred> step = {out_true, out_false, pred};
    step.run(std::move(first), end, typename in::segmentation());
    return std::pair<OutTrue, OutFalse>(step.out_true, step.out_false);
}

/// \ingroup modifying
/// \brief segmented_partition_copy(begin(r), end(r), out_true, out_false,
/// pred).
/// \param r The range.
/// \param out_true The output of the elements for which `pred` holds.
/// \param out_false The output of the others.
/// \param pred The predicate.
/// \return The pair of output ends.
/// \par Complexity
/// Exactly `N` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class OutTrue, class OutFalse, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, std::pair<OutTrue, OutFalse>>::type
    segmented_partition_copy(R&& r, OutTrue out_true, OutFalse out_false, Pred pred) {
    return segmented_partition_copy(detail_algo::range_begin(r), detail_algo::range_end(r),
                                    out_true, out_false, pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partition_copy)

} // namespace container
} // namespace tessel

#endif
