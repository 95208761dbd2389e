// segmented_find_last, segmented_find_last_if_not: the last element of a
// range that equals a value, or that does not satisfy a predicate, or the
// range's end when there is none (segmented_find_last_if's convention).
// Both are segmented_find_last_if with a predicate adaptor, so they search
// the pieces from the back as it does.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {

template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last(It first, S last, const T& value) {
    return segmented_find_last_if(first, last, detail_algo::equal_to_value<T>{value});
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last_if_not(It first, S last, Pred pred) {
    return segmented_find_last_if(first, last, detail_algo::negated<Pred>{pred});
}

// The range forms: a position in r, which must outlive the call.
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_last(R&& r, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_last: the position found would dangle in a temporary range");
    return segmented_find_last(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_last_if_not(R&& r, Pred pred) {
    static_assert(
        detail_algo::is_borrowed<R>::value,
        "segmented_find_last_if_not: the position found would dangle in a temporary range");
    return segmented_find_last_if_not(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

} // namespace container
} // namespace tessel

#endif
