// segmented_replace_copy, segmented_replace_copy_if: copy a range to an
// output, writing new_value in place of every element equal to old_value
// (or for which pred holds); return the output position after the last
// element written. One test per element, in order. The source and the
// output are walked together (the paired walk).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_COPY_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// replace_copy's test: x == old_value.
template <class T>
struct equals_value {
    const T& value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return x == value;
    }
};

template <class P, class T>
struct replace_copy_step {
    P& pred;
    const T& new_value;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        for (; a != ae; ++a, ++b) {
            if (pred(*a)) {
                *b = new_value;
            } else {
                *b = *a;
            }
        }
        return make_segduo(a, b);
    }
};

template <class It, class S, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out replace_copy_entry(It first, S last, Out result, P& pred,
                                                         const T& new_value) {
    typedef range_entry<It, S> in;
    replace_copy_step<P, T> step = {pred, new_value};
    return paired_walk_or_loop(first, in::end(first, last), result, step).second;
}

} // namespace detail_algo

template <class It, class S, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_replace_copy(It first, S last, Out result, const T& old_value, const T& new_value) {
    detail_algo::equals_value<T> pred = {old_value};
    return detail_algo::replace_copy_entry(first, last, result, pred, new_value);
}

template <class It, class S, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_replace_copy_if(It first, S last, Out result,
                                                                P pred, const T& new_value) {
    return detail_algo::replace_copy_entry(first, last, result, pred, new_value);
}

// The range forms: over begin(r), end(r).
template <class R, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_replace_copy(R&& r, Out result, const T& old_value, const T& new_value) {
    return segmented_replace_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                  old_value, new_value);
}

template <class R, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_replace_copy_if(R&& r, Out result, P pred, const T& new_value) {
    return segmented_replace_copy_if(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                     pred, new_value);
}

} // namespace container
} // namespace tessel

#endif
