// segmented_find, segmented_find_if, segmented_find_if_not: the first element
// of a range that equals a value, satisfies a predicate or does not, or the
// range's end when there is none. Over a segmented range the early-exit walk
// hands out the pieces front to back, each searched with the plain loop (four
// elements a loop trip over random-access pieces), and the first hit ends the
// walk; the value and _if_not forms are find_if with a predicate adaptor, so
// all three share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>
#include <container/detail_algo/unrolled_loop.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat search: input and forward iterators, and any range ended by a
// sentinel.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, S last, Pred& pred,
                                                  std::false_type /*unrollable*/) {
    for (; first != last; ++first) {
        if (pred(*first)) {
            break;
        }
    }
    return first;
}

template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_flat(It first, It last, Pred& pred,
                                                  std::true_type /*unrollable*/) {
    const deref_test<Pred> test = {pred};
    return unrolled_find_if(first, last, test);
}

template <class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_dispatch(It first, S last, Pred& pred,
                                                      non_segmented_iterator_tag, C) {
    return find_if_flat(std::move(first), last, pred, unrollable<It, S, C>());
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR It find_if_dispatch(It first, It last, Pred& pred,
                                               segmented_iterator_tag, C);

// Searches one piece; stopping short of its end ends the walk. Every piece
// calls the one predicate object.
template <class Pred>
struct find_if_step {
    Pred& pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return find_if_dispatch(a, b, pred, typename segmentation_of<L>::type(),
                                typename category_of<L>::type());
    }
};

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline It find_if_dispatch(It first, It last, Pred& pred,
                                                      segmented_iterator_tag, C) {
    find_if_step<Pred> step = {pred};
    return segmented_walk_until(first, last, step);
}

} // namespace detail_algo

// The end first: first itself is then moved on (it may be move-only).
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::find_if_dispatch(std::move(first), end, pred, typename in::segmentation(),
                                         typename detail_algo::category_of<It>::type());
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_if_not(It first, S last, Pred pred) {
    return segmented_find_if(std::move(first), last, detail_algo::negated<Pred>{pred});
}

template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find(It first, S last, const T& value) {
    return segmented_find_if(std::move(first), last, detail_algo::equal_to_value<T>{value});
}

// The range forms: a position in r, which must outlive the call.
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_if(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_if: the position found would dangle in a temporary range");
    return segmented_find_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_if_not(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_if_not: the position found would dangle in a temporary range");
    return segmented_find_if_not(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find(R&& r, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find: the position found would dangle in a temporary range");
    return segmented_find(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

} // namespace container
} // namespace tessel

#endif
