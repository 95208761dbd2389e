// SPDX-License-Identifier: MIT
// The search for the partition point of a range (the first element that
// fails a test every earlier element passes), which every binary search
// is: lower_bound's test is "ordered before value", upper_bound's "value not
// ordered before it".
//
// Over a segmented range whose segments can be jumped between, the
// hierarchical search (segmented_search.hpp) finds the one segment that
// holds the answer, and the step here searches it: with the standard's
// loop, with a loop whose probes select rather than branch where the budget
// of comparisons has room for it, or with the hierarchical search again
// where that segment is segmented itself. Any other range, a sentinel end
// included, takes the standard's loop over the whole range.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_PARTITION_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_PARTITION_SEARCH_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/prefetch.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_search.hpp>

#include <type_traits>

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

} // namespace detail_algo

} // namespace container
} // namespace tessel

#endif
