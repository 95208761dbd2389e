// segmented_all_of, segmented_any_of, segmented_none_of: whether a predicate
// holds for every element of a range, for some, or for none (true, false and
// true over an empty range). Each is a segmented search that stops at the
// first element that settles the answer, as the standard's are: all_of at
// the first element that fails, the other two at the first that passes.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ALL_OF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ALL_OF_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_all_of(It first, S last, Pred pred) {
    return segmented_find_if_not(std::move(first), last, pred) == last;
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_any_of(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, pred) != last;
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_none_of(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, pred) == last;
}

// The range forms: the iterator forms over begin(r), end(r).
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_all_of(R&& r, Pred pred) {
    return segmented_all_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_any_of(R&& r, Pred pred) {
    return segmented_any_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_none_of(R&& r, Pred pred) {
    return segmented_none_of(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

} // namespace container
} // namespace tessel

#endif
