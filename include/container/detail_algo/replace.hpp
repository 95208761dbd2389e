// segmented_replace and segmented_replace_if: write a new value into every
// element of a range that equals an old value, or for which a predicate
// holds. Over a segmented range each piece gets its own copy of the
// predicate (nothing is handed back, so no predicate state leaves a piece)
// and the plain loop over its local range. segmented_replace is
// segmented_replace_if with an equality predicate, so both share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_if_dispatch(It first, S last, Pred pred, const T& new_value,
                              non_segmented_iterator_tag, C) {
    for (; first != last; ++first) {
        if (pred(*first)) {
            *first = new_value;
        }
    }
}

template <class It, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR void segmented_replace_if_dispatch(It first, It last, Pred pred,
                                                              const T& new_value,
                                                              segmented_iterator_tag, C);

template <class Pred, class T>
struct replace_if_step {
    const Pred& pred;
    const T& new_value;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        segmented_replace_if_dispatch(a, b, pred, new_value, typename segmentation_of<L>::type(),
                                      typename category_of<L>::type());
    }
};

template <class It, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace_if_dispatch(It first, It last, Pred pred,
                                                                     const T& new_value,
                                                                     segmented_iterator_tag, C) {
    replace_if_step<Pred, T> step = {pred, new_value};
    segmented_walk(first, last, step);
}

// The predicate of segmented_replace: "equals old_value", compared with ==.
// It refers to the caller's value, which is read at each comparison.
template <class T>
struct replace_equal_to {
    const T& old_value;
    template <class U>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const U& x) const {
        return x == old_value;
    }
};

template <class It, class S, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_dispatch(It first, S last, const T& old_value, const T& new_value,
                           non_segmented_iterator_tag tag, C cat) {
    const replace_equal_to<T> eq = {old_value};
    segmented_replace_if_dispatch(first, last, eq, new_value, tag, cat);
}

template <class It, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_dispatch(It first, It last, const T& old_value, const T& new_value,
                           segmented_iterator_tag tag, C cat) {
    const replace_equal_to<T> eq = {old_value};
    segmented_replace_if_dispatch(first, last, eq, new_value, tag, cat);
}

} // namespace detail_algo

template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace(It first, S last, const T& old_value,
                                                         const T& new_value) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_replace_dispatch(first, in::end(first, last), old_value, new_value,
                                            typename in::segmentation(),
                                            typename detail_algo::category_of<It>::type());
}

template <class It, class S, class Pred, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace_if(It first, S last, Pred pred,
                                                            const T& new_value) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_replace_if_dispatch(first, in::end(first, last), pred, new_value,
                                               typename in::segmentation(),
                                               typename detail_algo::category_of<It>::type());
}

// The range forms: the iterator forms over begin(r), end(r).
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_replace(R&& r, const T& old_value, const T& new_value) {
    segmented_replace(detail_algo::range_begin(r), detail_algo::range_end(r), old_value, new_value);
}

template <class R, class Pred, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_replace_if(R&& r, Pred pred, const T& new_value) {
    segmented_replace_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred, new_value);
}

} // namespace container
} // namespace tessel

#endif
