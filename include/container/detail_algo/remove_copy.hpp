// segmented_remove_copy, segmented_remove_copy_if: copy to an output the
// elements of a range that are not equal to a value (for which pred does not
// hold), in order; return the output position after the last one written.
// This is segmented_copy_if with the test negated, so it walks a segmented
// source and a segmented output the way copy_if does, one test per element.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T>
struct differs_from {
    const T* value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return !(x == *value);
    }
};

} // namespace detail_algo

template <class It, class S, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_remove_copy(It first, S last, Out result,
                                                            const T& value) {
    const detail_algo::differs_from<T> keep = {&value};
    return segmented_copy_if(first, last, result, keep);
}

template <class It, class S, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_remove_copy_if(It first, S last, Out result,
                                                               P pred) {
    detail_algo::negated<P> keep = {pred};
    return segmented_copy_if(first, last, result, keep);
}

// The range forms: over begin(r), end(r).
template <class R, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_remove_copy(R&& r, Out result, const T& value) {
    return segmented_remove_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                 value);
}

template <class R, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_remove_copy_if(R&& r, Out result, P pred) {
    return segmented_remove_copy_if(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                    pred);
}

} // namespace container
} // namespace tessel

#endif
