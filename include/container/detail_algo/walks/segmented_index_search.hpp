// SPDX-License-Identifier: MIT
// The hierarchical search's shape for segments that all hold the same
// number of elements (deque blocks, whose traits name their block_size):
// an element's segment and its place there follow from its index by
// arithmetic, so the search halves the elements themselves, as the
// standard's loop does over an array, and every probe is one segment jump
// and one local offset. No element is ever counted, and the standard's
// bound on comparisons holds whatever the range's offsets in its first and
// last blocks.
//
// The step is that of segmented_search: precedes(p) on a local position,
// and step(a, b, budget) for the search inside the one segment left.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_INDEX_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_INDEX_SEARCH_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/prefetch.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether It's elements are reached by index: every segment holds the same
// known number of elements, and the local iterator jumps too.
template <class It>
struct indexed_segments
    : std::integral_constant<
          bool, segment_size<It>::value != 0 &&
                    is_random_access<typename category_of<
                        typename segmented_iterator_traits<It>::local_iterator>::type>::value> {};

// Element g of the segments from s0 on, g counted from s0's first element.
// The block size is a constant: the division is a shift for a power of two.
template <class It>
struct element_index {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::segment_iterator segment_iterator;
    typedef typename tr::local_iterator local_iterator;
    typedef typename std::iterator_traits<local_iterator>::difference_type local_difference;
    static const std::size_t size = segment_size<It>::value;
    // Open ranges of at most this many elements have their next probes
    // asked for (64 KiB).
    static const std::size_t hinted =
        (std::size_t(1) << 16) / sizeof(typename std::iterator_traits<It>::value_type);

    segment_iterator s0;

    TESSEL_CONTAINER_CONSTEXPR segment_iterator segment(std::size_t g) const {
        segment_iterator s = s0;
        s += static_cast<decltype(s0 - s0)>(g / size);
        return s;
    }
    TESSEL_CONTAINER_CONSTEXPR local_iterator at(std::size_t g) const {
        return tr::begin(segment(g)) + static_cast<local_difference>(g % size);
    }
};

// The first position of [first, last) whose element fails the step's test
// (last when every element passes); first != last, n the number of
// elements of [first, last), at most `budget` comparisons where budget >=
// search_budget(n).
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_index_search(It first, It last, typename std::iterator_traits<It>::difference_type n,
                       Step& step, int budget) {
    typedef segmented_iterator_traits<It> tr;
    typedef element_index<It> index_type;
    typedef typename index_type::local_iterator local_iterator;
    typedef typename index_type::local_difference local_difference;
    const std::size_t size = index_type::size;
    const index_type index = {tr::segment(first)};
    std::size_t g = static_cast<std::size_t>(tr::local(first) - tr::begin(index.s0));
    std::size_t len = static_cast<std::size_t>(n);
    const std::size_t end = g + len;
    if (!flat_search_fits(len - 1, budget - 1)) {
        // No room for ceil(log2(n)) + 1 comparisons: the standard's loop,
        // floor(log2(n)) + 1.
        while (len > 0) {
            const std::size_t half = len / 2;
            if (step.precedes(index.at(g + half))) {
                g += half + 1;
                len -= half + 1;
            } else {
                len = half;
            }
        }
        if (g == end) {
            return last;
        }
        const typename index_type::segment_iterator s = index.segment(g);
        return tr::compose(s, tr::begin(s) + static_cast<local_difference>(g % size));
    }
    // The answer lies in [g, g + len]. While that spans segments, a probe's
    // outcome selects the half to keep instead of branching to it; the
    // segment left is searched by the step (the same halving, on local
    // positions). The first probes of every search land on the same few
    // elements, which stay cached; after them both places the next probe may
    // go to are asked for while a probe is compared.
    while (len > index_type::hinted) {
        const std::size_t half = len / 2;
        g = step.precedes(index.at(g + half)) ? g + half : g;
        len -= half;
    }
    while (len > size || g / size != (g + len - 1) / size) {
        const std::size_t half = len / 2;
        const std::size_t next = (len - half) / 2;
        prefetch(index.at(g + next));
        prefetch(index.at(g + (half + next)));
        g = step.precedes(index.at(g + half)) ? g + half : g;
        len -= half;
    }
    const typename index_type::segment_iterator s = index.segment(g);
    const local_iterator a = tr::begin(s) + static_cast<local_difference>(g % size);
    const local_iterator b = a + static_cast<local_difference>(len);
    // Each halving took one comparison and one off ceil(log2(len)): the
    // segment's search still has ceil(log2(len)) + 1.
    const local_iterator found = step(a, b, search_budget(len));
    if (found == b && g + len == end) {
        return last;
    }
    return tr::compose(s, found);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
