// SPDX-License-Identifier: MIT
// segmented_is_partitioned, a scan: the early-exit walk finds the first
// element that fails, then looks for one after it that passes, testing the
// elements in the order the standard library's loop does.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_IS_PARTITIONED_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_IS_PARTITIONED_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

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

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_is_partitioned)

} // namespace container
} // namespace tessel

#endif
