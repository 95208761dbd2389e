// segmented_fill_n: assign one value to n elements from a start position and
// return the position just past the last element written. It runs on
// segmented_generate_n's counted walk with the fill family's constant
// generator, so both share one counted step.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FILL_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FILL_N_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

// One function for both paths: Seg is non_segmented_iterator_tag (flat
// counted loop) or segmented_iterator_tag (count-driven segment walk).
template <class It, class Size, class T, class Seg>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_fill_n_ref(It first, Size n, const T& value,
                                                          Seg seg) {
    value_generator<T> g(value);
    return segmented_generate_n_ref(first, n, g, seg);
}

// Bounded scan: fills min(n, distance(first, last)) elements; see
// generate_n_scan for the result.
template <class It, class Size, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size>
fill_n_scan(It first, It last, Size n, const T& value, segmented_iterator_tag seg, const C& cat) {
    value_generator<T> g(value);
    return generate_n_scan(first, last, n, g, seg, cat);
}

} // namespace detail_algo

template <class It, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_fill_n(It first, Size n, const T& value) {
    return detail_algo::segmented_fill_n_ref(first, n, value,
                                             typename detail_algo::segmentation_of<It>::type());
}

} // namespace container
} // namespace tessel

#endif
