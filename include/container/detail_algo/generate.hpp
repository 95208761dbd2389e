// segmented_generate: assign to every element of a range, in order, the
// result of one call of a generator.
//
// The generator is shared by reference: the entry point owns one object and
// every piece of the walk, at every level of nesting, calls that same object.
// A generator that counts inside itself therefore continues its sequence
// across segment boundaries exactly as in one flat loop. segmented_fill is
// this algorithm with a generator that returns one value (see fill.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_HPP

#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class G, class C>
inline void segmented_generate_dispatch(It first, S last, G& g, non_segmented_iterator_tag, C) {
    for (; first != last; ++first) {
        *first = g();
    }
}

template <class It, class G, class C>
void segmented_generate_dispatch(It first, It last, G& g, segmented_iterator_tag, C);

template <class G>
struct generate_step {
    G& g;
    template <class L>
    void operator()(L a, L b) {
        segmented_generate_dispatch(a, b, g, typename segmentation_of<L>::type(),
                                    typename category_of<L>::type());
    }
};

template <class It, class G, class C>
inline void segmented_generate_dispatch(It first, It last, G& g, segmented_iterator_tag, C) {
    generate_step<G> step = {g};
    segmented_walk(first, last, step);
}

} // namespace detail_algo

// The generator is taken by value: the caller's object is not advanced.
template <class It, class S, class G>
inline void segmented_generate(It first, S last, G g) {
    detail_algo::segmented_generate_dispatch(
        first, last, g, typename detail_algo::range_segmentation<It, S>::type(),
        typename detail_algo::category_of<It>::type());
}

} // namespace container
} // namespace tessel

#endif
