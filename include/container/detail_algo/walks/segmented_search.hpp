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
// is dropped whole. The whole search, every level included, keeps to
// ceil(log2(n)) + 1 comparisons for n elements, whatever the sizes of the
// segments (see segmented_search).
//
// A probe's outcome moves the search by arithmetic rather than a branch
// (half the outcomes would be mispredicted), and both places the next
// probe may go to are asked for while it is compared (prefetch.hpp).
//
// Two shapes:
//   segmented_search       the point anywhere in the range (over blocks of
//                          one known size, by element index instead:
//                          segmented_index_search.hpp)
//   segmented_search_near  the point likely close after first (equal_range's
//                          upper end, searched from its lower end)
//
// The step provides
//   precedes(p)          whether the element at p passes (p a local
//                        position, or a position of the range itself)
//   step(a, b, budget)   the first position of [a, b) whose element fails,
//                        or b, in at most budget comparisons (budget is at
//                        least the standard loop's worst case over [a, b))
//   flat(first, n)       the standard's loop over n elements from first
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_SEARCH_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/prefetch.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_index_search.hpp>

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

// The elements still open in a search: those of the pieces from `hit`
// through the last open one. upper(probe, top) counts the pieces from probe
// through top, keep() takes the outcome of the probe (1 passes, 0 fails),
// by arithmetic rather than a branch like the search itself. Where the
// iterator measures, counting is a subtraction of positions (kept as
// distances from first).
template <class It, bool Measures = measures<It>::value>
struct open_elements {
    typedef segmented_iterator_traits<It> tr;
    typedef typename std::iterator_traits<It>::difference_type count_type;
    const It& first;
    count_type n;
    count_type end; // the distance from first to the end of the open pieces
    TESSEL_CONTAINER_CONSTEXPR count_type upper(const piece_of<It>&,
                                                const typename tr::segment_iterator& s,
                                                const typename tr::segment_iterator&) const {
        return end - (tr::compose(s, tr::begin(s)) - first);
    }
    TESSEL_CONTAINER_CONSTEXPR void keep(count_type passes, count_type up) {
        end -= (1 - passes) * up;
        n = passes * up + (1 - passes) * (n - up);
    }
};

template <class It>
struct open_elements<It, false> {
    typedef segmented_iterator_traits<It> tr;
    typedef typename std::iterator_traits<It>::difference_type count_type;
    const It& first;
    count_type n;
    count_type end; // unused
    TESSEL_CONTAINER_CONSTEXPR count_type upper(const piece_of<It>& pieces,
                                                typename tr::segment_iterator s,
                                                const typename tr::segment_iterator& top) const {
        count_type c = 0;
        for (;; ++s) {
            c += static_cast<count_type>(std::distance(pieces.begin(s), pieces.end(s)));
            if (s == top) {
                return c;
            }
        }
    }
    TESSEL_CONTAINER_CONSTEXPR void keep(count_type passes, count_type up) {
        n = passes * up + (1 - passes) * (n - up);
    }
};

// The first position of [first, last) whose element fails the step's test
// (last when every element passes); first != last, It searchable, n the
// number of elements of [first, last), and at most `budget` comparisons,
// where budget >= flat_search_cost(n).
//
// Probing by segments halves the segments, not the elements: over segments
// of uneven sizes that alone could cost up to twice the standard's number
// of comparisons. So before each probe the search checks that the larger
// of the two parts it may leave can still be searched with the standard's
// loop within what is left of the budget; where it cannot, the rest is
// searched with the standard's loop (step.flat) at once. Over segments of
// like sizes the check always passes but at the last probe or two.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_search(It first, It last, typename std::iterator_traits<It>::difference_type n,
                 Step& step, int budget, std::false_type) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename tr::segment_iterator segment_iterator;
    typedef typename tr::local_iterator local_iterator;
    typedef typename std::iterator_traits<It>::difference_type count_type;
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
    open_elements<It> open = {first, n, n};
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
        segment_iterator top = hit;
        top += len;
        const count_type up = open.upper(pieces, probe, top);
        const count_type worse = up > open.n - up ? up : open.n - up;
        if (!flat_search_fits(worse, budget - 1)) {
            const It from = hit == pieces.sf ? first : tr::compose(hit, tr::begin(hit));
            return step.flat(from, open.n);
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
        const bool passes = static_cast<bool>(step.precedes(b));
        --budget;
        open.keep(passes ? 1 : 0, up);
        const difference moves = passes ? 1 : 0;
        hit += moves * at;
        len = half + moves * (after - half);
    }
    return tr::compose(hit, step(pieces.begin(hit), pieces.end(hit), budget));
}

// Segments of one known size are searched by element index instead
// (segmented_index_search.hpp): no element is counted there.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_search(It first, It last, typename std::iterator_traits<It>::difference_type n,
                 Step& step, int budget, std::true_type) {
    return segmented_index_search(first, last, n, step, budget);
}

template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_search(It first, It last, typename std::iterator_traits<It>::difference_type n,
                 Step& step, int budget) {
    return segmented_search(first, last, n, step, budget, indexed_segments<It>());
}

// The same point where it is likely to lie close after first (equal_range's
// upper end, searched from its lower end). One probe of the element after
// first's piece tells whether the point lies in that piece, which is then
// searched alone; only a point beyond it takes the search over the rest of
// the range. In the common case one segment but first's is touched, at its
// first element. The probe is made only where the budget allows it and the
// search of either part after it. first != last, It searchable, n and
// budget as for segmented_search.
template <class It, class Step>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_search_near(It first, It last, typename std::iterator_traits<It>::difference_type n,
                      Step& step, int budget) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename std::iterator_traits<It>::difference_type count_type;
    const typename tr::segment_iterator sf = tr::segment(first);
    if (sf == tr::segment(last)) {
        return tr::compose(sf, step(tr::local(first), tr::local(last), budget));
    }
    const It rest = tr::compose(sf, tr::end(sf));
    if (rest == last) {
        return tr::compose(sf, step(tr::local(first), tr::end(sf), budget));
    }
    const count_type k = static_cast<count_type>(std::distance(tr::local(first), tr::end(sf)));
    const count_type worse = k > n - k ? k : n - k;
    if (!flat_search_fits(worse, budget - 1)) {
        return segmented_search(first, last, n, step, budget);
    }
    if (!step.precedes(rest)) {
        return tr::compose(sf, step(tr::local(first), tr::end(sf), budget - 1));
    }
    return segmented_search(rest, last, n - k, step, budget - 1);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
