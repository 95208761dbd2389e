// segmented_count, segmented_count_if: the number of elements of a range that
// equal a value or satisfy a predicate, as the iterator's difference type.
// Over a segmented range every piece counts its own elements with the plain
// loop, from zero in a local counter (a count kept behind a reference could,
// for all the compiler knows, be one of the elements, and would go to memory
// and back at every step), and adds its count to the total; count is
// count_if with an equality predicate, so both share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_COUNT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_COUNT_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

#include <iterator>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The difference type of It: its iterator_traits' where it has them, its own
// otherwise (a C++20 iterator that only moves has none); no type for a type
// that has neither.
template <class It, class = void>
struct own_difference {};

template <class It>
struct own_difference<It, typename always_void<typename It::difference_type>::type> {
    typedef typename It::difference_type type;
};

template <class It, class = void>
struct difference_of : own_difference<It> {};

template <class It>
struct difference_of<
    It, typename always_void<typename std::iterator_traits<It>::difference_type>::type> {
    typedef typename std::iterator_traits<It>::difference_type type;
};

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline typename difference_of<It>::type
count_if_dispatch(It first, S last, Pred& pred, non_segmented_iterator_tag, C) {
    typename difference_of<It>::type n = 0;
    for (; first != last; ++first) {
        if (pred(*first)) {
            ++n;
        }
    }
    return n;
}

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR typename difference_of<It>::type
count_if_dispatch(It first, It last, Pred& pred, segmented_iterator_tag, C);

// Adds each piece's count to the total of the whole range (D: its type).
template <class Pred, class D>
struct count_if_step {
    Pred& pred;
    D& total;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        total += static_cast<D>(count_if_dispatch(a, b, pred, typename segmentation_of<L>::type(),
                                                  typename category_of<L>::type()));
    }
};

template <class It, class Pred, class C>
TESSEL_CONTAINER_CONSTEXPR inline typename difference_of<It>::type
count_if_dispatch(It first, It last, Pred& pred, segmented_iterator_tag, C) {
    typedef typename difference_of<It>::type D;
    D total = 0;
    count_if_step<Pred, D> step = {pred, total};
    segmented_walk(first, last, step);
    return total;
}

} // namespace detail_algo

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline typename detail_algo::difference_of<It>::type
segmented_count_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::count_if_dispatch(std::move(first), end, pred, typename in::segmentation(),
                                          typename detail_algo::category_of<It>::type());
}

template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename detail_algo::difference_of<It>::type
segmented_count(It first, S last, const T& value) {
    return segmented_count_if(std::move(first), last, detail_algo::equal_to_value<T>{value});
}

// The range forms: the iterator forms over begin(r), end(r).
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R>::value,
    typename detail_algo::difference_of<typename detail_algo::range_iterator<R>::type>::type>::type
segmented_count_if(R&& r, Pred pred) {
    return segmented_count_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R>::value,
    typename detail_algo::difference_of<typename detail_algo::range_iterator<R>::type>::type>::type
segmented_count(R&& r, const T& value) {
    return segmented_count(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

} // namespace container
} // namespace tessel

#endif
