// SPDX-License-Identifier: MIT
// The comparison budget of the binary searches: the standard allows a
// search of n elements ceil(log2(n)) + 1 comparisons (one more for
// binary_search, twice that for equal_range), and the hierarchical searches
// check against it before any probe that might overrun it. Also the length
// of a segmented range, which the budget is taken from.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_BUDGET_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_BUDGET_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether the standard's loop over n elements, which makes at most
// floor(log2(n)) + 1 comparisons (none for an empty range), fits in
// `budget` comparisons: n < 2^budget. A shift, as it is asked at every
// probe.
template <class D>
TESSEL_CONTAINER_CONSTEXPR inline bool flat_search_fits(D n, int budget) {
    typedef typename std::make_unsigned<D>::type U;
    if (budget < 0) {
        return false;
    }
    return budget >= static_cast<int>(sizeof(U) * TESSEL_CONTAINER_CHAR_BIT) ||
           (static_cast<U>(n) >> static_cast<unsigned>(budget)) == 0;
}

// The comparisons a search of n elements may make: ceil(log2(n)) + 1 (none
// for an empty range). The standard's loop needs at most this many, so the
// flat search always fits.
template <class D>
TESSEL_CONTAINER_CONSTEXPR inline int search_budget(D n) {
    if (n <= 0) {
        return 0;
    }
    if (n == 1) {
        return 1;
    }
#if defined(__GNUC__) || defined(__clang__)
    // One more than the bits of n - 1, by counting leading zeros: it is
    // asked once a search, where a search itself takes a few dozen cycles.
    return 1 + static_cast<int>(sizeof(unsigned long long) * TESSEL_CONTAINER_CHAR_BIT) -
           __builtin_clzll(static_cast<unsigned long long>(n - 1));
#else
    int c = 1;
    for (--n; n > 0; n /= 2) {
        ++c;
    }
    return c;
#endif
}

// The number of elements of [first, last): by subtraction where the
// iterator measures, otherwise piece by piece (element by element for an
// iterator that is not segmented).
template <class It>
struct length_step {
    typename std::iterator_traits<It>::difference_type n;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        n += static_cast<typename std::iterator_traits<It>::difference_type>(std::distance(a, b));
    }
};

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
segmented_length(It first, It last, std::true_type) {
    return last - first;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
length_by_pieces(It first, It last, segmented_iterator_tag) {
    length_step<It> step = {0};
    segmented_walk(first, last, step);
    return step.n;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
length_by_pieces(It first, It last, non_segmented_iterator_tag) {
    return std::distance(first, last);
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
segmented_length(It first, It last, std::false_type) {
    return length_by_pieces(first, last, typename segmentation_of<It>::type());
}

template <class It>
struct measures : is_random_access<typename category_of<It>::type> {};

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline typename std::iterator_traits<It>::difference_type
segmented_length(It first, It last) {
    return segmented_length(first, last, measures<It>());
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
