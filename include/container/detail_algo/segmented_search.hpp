// SPDX-License-Identifier: MIT
// The hierarchical search shared by the binary searches: the walk for a
// range that is partitioned by some test (every element that passes comes
// before every element that fails) and whose segments can be jumped between.
//
// The pieces of [first, last) are those of the other walks (the tail of the
// first segment, the whole segments between, the head of the last one). The
// walk first binary-searches the pieces by their first elements, one probe
// of one element per halving, for the last piece whose first element
// passes; the point searched for lies in that piece or at its end. Only that
// piece is then handed to the step, which runs the flat search there or,
// where the local iterator is itself segmented, the hierarchical search one
// level down. The first piece is never probed: it is where the answer lies
// when no later piece's first element passes.
//
// An empty piece has no first element: a probe that lands on one moves on
// to the next non-empty piece of the half being probed, and a half with none
// is dropped whole. Each probe still at least halves the pieces left, so a
// search makes at most floor(log2(pieces)) + 1 probes at each level.
//
// A probe's outcome moves the search by arithmetic rather than a branch
// (half the outcomes would be mispredicted), and both places the next
// probe may go to are asked for while it is compared (prefetch.hpp).
//
// Two shapes:
//   segmented_search       the point anywhere in the range
//   segmented_search_near  the point likely close after first (equal_range's
//                          upper end, searched from its lower end)
//
// The step provides
//   precedes(p)  whether the element at p passes (p a local position, or a
//                position of the range itself)
//   step(a, b)   the first position of [a, b) whose element fails, or b
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_SEARCH_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/prefetch.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether segment iterators of type Seg jump (s += n) and measure (b - a):
// a map pointer, a pointer to a segment, a joined view's segment over a
// random-access outer range.
template <class Seg, class = void>
struct segments_jump : std::false_type {};

template <class Seg>
struct segments_jump<
    Seg, typename always_void<decltype(std::declval<Seg&>() += (std::declval<const Seg&>() -
                                                                std::declval<const Seg&>()))>::type>
    : std::true_type {};

// Whether an iterator takes the hierarchical search: segmented, over
// segments that jump. Any other iterator is searched flat.
template <class It, class Tag = typename segmentation_of<It>::type>
struct is_searchable : std::false_type {};

template <class It>
struct is_searchable<It, segmented_iterator_tag>
    : segments_jump<typename segmented_iterator_traits<It>::segment_iterator> {};

// The local range of the piece of [first, last) in segment s.
template <class It>
struct piece_of {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::segment_iterator segment_iterator;
    typedef typename tr::local_iterator local_iterator;

    segment_iterator sf, sl;
    local_iterator lf, ll;

    TESSEL_CONTAINER_CONSTEXPR local_iterator begin(const segment_iterator& s) const {
        return s == sf ? lf : tr::begin(s);
    }
    TESSEL_CONTAINER_CONSTEXPR local_iterator end(const segment_iterator& s) const {
        return s == sl ? ll : tr::end(s);
    }
    // A hint for the first element of a piece after the first, if it has one.
    TESSEL_CONTAINER_CONSTEXPR void ask_for(const segment_iterator& s) const {
        const local_iterator b = tr::begin(s);
        if (b != end(s)) {
            prefetch(b);
        }
    }
};

// The first position of [first, last) whose element fails the step's test
// (last when every element passes); first != last, It searchable.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_search(It first, It last, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::segment_iterator segment_iterator;
    typedef typename tr::local_iterator local_iterator;
    typedef decltype(std::declval<const segment_iterator&>() -
                     std::declval<const segment_iterator&>()) difference;
    const piece_of<It> pieces = {tr::segment(first), tr::segment(last), tr::local(first),
                                 tr::local(last)};

    // `hit` is the last piece known to start with a passing element (the
    // first piece until a later one does); the `len` pieces after it are
    // still open. Positions are only ever formed inside [sf, sl]: one past
    // sl may not exist (a joined view's outer end).
    segment_iterator hit = pieces.sf;
    difference len = pieces.sl - pieces.sf;
    while (len > 0) {
        const difference half = len / 2;
        difference at = half + 1; // the probe's distance from hit
        segment_iterator probe = hit;
        probe += at;
        // A probe never lands on the first piece, whose begin is first's.
        local_iterator b = tr::begin(probe);
        bool empty = b == pieces.end(probe);
        while (empty && at != len) {
            ++at;
            ++probe;
            b = tr::begin(probe);
            empty = b == pieces.end(probe);
        }
        if (empty) {
            len = half; // the upper half holds no element
            continue;
        }
        // Both places the next probe may go to (before any empty pieces
        // are skipped) are asked for while this one is compared.
        const difference after = len - at;
        if (after > 0) {
            segment_iterator next = probe;
            next += after / 2 + 1;
            pieces.ask_for(next);
        }
        if (half > 0) {
            segment_iterator next = hit;
            next += half / 2 + 1;
            pieces.ask_for(next);
        }
        // A probe's outcome is a coin toss to the branch predictor: it is
        // turned into the distance to move rather than a branch, so the next
        // probe's loads never wait for a mispredicted branch.
        const difference passes = step.precedes(b) ? 1 : 0;
        hit += passes * at;
        len = half + passes * (after - half);
    }
    return tr::compose(hit, step(pieces.begin(hit), pieces.end(hit)));
}

// The same point where it is likely to lie close after first (equal_range's
// upper end, searched from its lower end). One probe of the element after
// first's piece tells whether the point lies in that piece, which is then
// searched alone; only a point beyond it takes the search over the rest of
// the range. A search and one probe at most, and in the common case one
// segment but first's is touched, at its first element. first != last, It
// searchable.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_search_near(It first, It last, Step& step) {
    typedef segmented_iterator_traits<It> tr;
    const typename tr::segment_iterator sf = tr::segment(first);
    if (sf == tr::segment(last)) {
        return tr::compose(sf, step(tr::local(first), tr::local(last)));
    }
    const It rest = tr::compose(sf, tr::end(sf));
    if (rest == last || !step.precedes(rest)) {
        return tr::compose(sf, step(tr::local(first), tr::end(sf)));
    }
    return segmented_search(rest, last, step);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
