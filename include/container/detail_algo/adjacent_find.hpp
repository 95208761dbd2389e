// segmented_adjacent_find: the first element of a range that equals the
// element after it (or that a binary predicate relates to it), or the
// range's end when no two neighbours do.
//
// The search is is_sorted_until's: each element tested with its predecessor,
// pred(*prev, *next) in place of comp(*next, *prev), so over a segmented
// range the previous element's leaf iterator is carried from piece to piece
// and a pair that straddles two segments, or two inner containers, is tested
// like any other. That search hands back the second element of the pair; the
// answer is the one before it, one step back (forward-only iterators find it
// again from the front, with no further predicate call).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_FIND_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_FIND_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// is_sorted_until calls its comparator as (element, predecessor).
template <class Pred>
struct predecessor_first {
    Pred pred;
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& next, const B& prev) {
        return pred(prev, next);
    }
};

// The element before second, which follows first.
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It element_before(It, It second,
                                                    const std::bidirectional_iterator_tag&) {
    --second;
    return second;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It element_before(It first, const It& second,
                                                    const std::forward_iterator_tag&) {
    for (It next = first; ++next != second;) {
        first = next;
    }
    return first;
}

template <class It, class S, class Pred, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline It adjacent_find_dispatch(It first, S last, Pred pred, Seg seg,
                                                            C cat) {
    if (first == last) {
        return first;
    }
    const predecessor_first<Pred> test = {pred};
    const It second = segmented_is_sorted_until_dispatch(first, last, test, seg, cat);
    if (second == last) {
        return second;
    }
    return element_before(first, second, cat);
}

} // namespace detail_algo

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_adjacent_find(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::adjacent_find_dispatch(first, in::end(first, last), pred,
                                               typename in::segmentation(),
                                               typename detail_algo::category_of<It>::type());
}

// Two-argument form: an iterator and an end (the range form below takes a
// range and a predicate).
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_adjacent_find(It first, S last) {
    return segmented_adjacent_find(first, last, detail_algo::equal_elements());
}

// The range forms: a position in r, which must outlive the call.
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Pred>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_adjacent_find(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_adjacent_find: the position found would dangle in a temporary range");
    return segmented_adjacent_find(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_adjacent_find(R&& r) {
    return segmented_adjacent_find(std::forward<R>(r), detail_algo::equal_elements());
}

} // namespace container
} // namespace tessel

#endif
