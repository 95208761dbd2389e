// segmented_find_last_if: the last element of a range that satisfies a
// predicate, or the range's end when none does. Over a segmented range the
// pieces are searched from the back (the head of the last segment first),
// each with a plain backward loop, so the search ends in the last segment
// that holds a hit and never looks at the segments before it.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_IF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_IF_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>
#include <container/detail_algo/unrolled_loop.hpp>

#include <iterator>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat search, bidirectional: step back from last, the first hit wins.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::bidirectional_iterator_tag&) {
    for (It p = last; p != first;) {
        --p;
        if (pred(*p)) {
            return p;
        }
    }
    return last;
}

// Flat search, random access: the same, four elements a loop trip.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::random_access_iterator_tag&) {
    deref_test<Pred> test = {pred};
    return unrolled_find_if_backward(first, last, test);
}

// Flat search, forward-only or ended by a sentinel: one pass that remembers
// the latest hit; none gives the end position the pass reached.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, S last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::forward_iterator_tag&) {
    It hit = first;
    bool found = false;
    for (; first != last; ++first) {
        if (pred(*first)) {
            hit = first;
            found = true;
        }
    }
    return found ? hit : first;
}

template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR It find_last_if_scan(It first, It last, Pred pred,
                                                segmented_iterator_tag,
                                                const std::forward_iterator_tag&);

// Searches one local range from its back: the flat loop over pointer-like
// locals, the segmented search again over segmented ones. No hit gives b.
template <class Pred>
struct find_last_if_step {
    Pred pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) const {
        return find_last_if_scan(a, b, pred, typename segmentation_of<L>::type(),
                                 typename category_of<L>::type());
    }
};

// The walk searches the pieces from the back where the segments step back,
// front to back otherwise.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       segmented_iterator_tag,
                                                       const std::forward_iterator_tag&) {
    find_last_if_step<Pred> step = {pred};
    return segmented_walk_backward(first, last, step);
}

} // namespace detail_algo

// A sentinel end (or a forward-only iterator) takes one forward pass.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::find_last_if_scan(first, in::end(first, last), pred,
                                          typename in::segmentation(),
                                          typename detail_algo::category_of<It>::type());
}

// The range form: a position in r, which must outlive the call.
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_last_if(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_last_if: the position found would dangle in a temporary range");
    return segmented_find_last_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

} // namespace container
} // namespace tessel

#endif
