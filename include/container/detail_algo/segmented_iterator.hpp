// The segmented-iterator protocol.
//
// A segmented range stores its elements in an ordered list of contiguous
// blocks. Its iterator can opt in by specialising segmented_iterator_traits;
// it then exposes two views of a position: the segment that holds it and the
// local position inside that segment. An algorithm that sees the tag
// segmented_iterator_tag walks the range block by block (see
// segmented_walk.hpp) and runs a plain loop over each block's local range,
// recursing where the local iterator is itself segmented. Every other
// iterator, and every range ended by a sentinel of another type, takes the
// ordinary flat loop.
//
// A specialisation provides:
//   is_segmented_iterator   segmented_iterator_tag
//   segment_iterator        steps from segment to segment with ++ (and --)
//   local_iterator          position inside one segment (may be segmented)
//   segment(it), local(it)  the two views of a position
//   begin(s), end(s)        the local range of a whole segment
//   compose(s, p)           the position at p in s, in normal form: p == end(s)
//                           yields the first element of the next non-empty
//                           segment, so results never rest at a segment's end.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP

#include <iterator>
#include <type_traits>

namespace tessel {
namespace container {

struct segmented_iterator_tag {};
struct non_segmented_iterator_tag {};

// Primary template: an iterator is not segmented unless it says so.
template <class It>
struct segmented_iterator_traits {
    typedef non_segmented_iterator_tag is_segmented_iterator;
};

// Result records of the detail functions that hand back more than one value.
template <class A, class B>
struct segduo {
    A first;
    B second;
};

template <class A, class B, class C>
struct segtrio {
    A first;
    B second;
    C third;
};

template <class A, class B>
inline segduo<A, B> make_segduo(const A& a, const B& b) {
    segduo<A, B> r = {a, b};
    return r;
}

template <class A, class B, class C>
inline segtrio<A, B, C> make_segtrio(const A& a, const B& b, const C& c) {
    segtrio<A, B, C> r = {a, b, c};
    return r;
}

namespace detail_algo {

// The segmentation tag of an iterator type.
template <class It>
struct segmentation_of {
    typedef typename segmented_iterator_traits<It>::is_segmented_iterator type;
};

// The path a range [It, S) takes: segmented only when the end is an
// iterator of the same segmented type; a sentinel end always walks flat.
template <class It, class S>
struct range_segmentation {
    typedef non_segmented_iterator_tag type;
};

template <class It>
struct range_segmentation<It, It> {
    typedef typename segmentation_of<It>::type type;
};

template <class It>
struct category_of {
    typedef typename std::iterator_traits<It>::iterator_category type;
};

// Whether a category tag is random access (or a refinement of it).
template <class C>
struct is_random_access
    : std::integral_constant<bool, std::is_base_of<std::random_access_iterator_tag, C>::value> {};

// The innermost (leaf) iterator of a possibly nested segmented iterator, and
// the way to reach it from a position: apply local() level by level.
template <class It, class Tag = typename segmentation_of<It>::type>
struct leaf_of {
    typedef It type;
    static type get(const It& it) { return it; }
};

template <class It>
struct leaf_of<It, segmented_iterator_tag> {
    typedef segmented_iterator_traits<It> traits;
    typedef typename traits::local_iterator local_iterator;
    typedef typename leaf_of<local_iterator>::type type;
    static type get(const It& it) { return leaf_of<local_iterator>::get(traits::local(it)); }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
