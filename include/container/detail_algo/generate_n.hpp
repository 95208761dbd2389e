// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_generate_n`: assign to n elements from a start position,
/// in order, the results of n calls of one generator, and return the
/// position just past the last element written.
///
/// segmented_fill_n runs on the same machinery with a generator that returns
/// one value (see fill_n.hpp).
///
/// There is no end position: the walk is driven by the count. Inside a
/// contiguous segment the number of elements to write is worked out once, as
/// the smaller of the count and the segment's remaining length, and a plain
/// loop writes that many. Where a segment is itself segmented, the piece is
/// handed to the bounded scan one level down, which also reports how much of
/// the count is left. A count of zero or less writes nothing and calls no
/// generator, and every result is in normal form (built with compose()).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_N_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether a positive count n fits in a piece of len >= 0 elements. Compared
// in the unsigned common type of the two, so that neither side is truncated:
// a narrow count against a long segment, or a count wider than the
// difference type.
template <class Size, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool count_fits(Size n, D len) {
    typedef typename std::make_unsigned<typename std::common_type<Size, D>::type>::type U;
    return static_cast<U>(n) <= static_cast<U>(len);
}

template <class It, class Size, class G, class C>
TESSEL_CONTAINER_CONSTEXPR segduo<It, Size> generate_n_scan(It first, It last, Size n, G& g,
                                                            segmented_iterator_tag, const C& cat);

// Flat counted loop: output, input and forward-only iterators.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It generate_n_flat(It first, Size n, G& g,
                                                     std::false_type /*random access*/) {
    for (; n > 0; --n, ++first) {
        *first = g();
    }
    return first;
}

// Random access: generate's loop up to first + n.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It generate_n_flat(It first, Size n, G& g,
                                                     std::true_type /*random access*/) {
    typedef typename std::iterator_traits<It>::difference_type D;
    if (!(n > 0)) {
        return first;
    }
    const It last = first + static_cast<D>(n);
    segmented_generate_dispatch(first, last, g, non_segmented_iterator_tag(),
                                std::random_access_iterator_tag());
    return last;
}

// Writes m of the len elements of [a, b) from a. Where the end of the run
// is at hand (the whole piece, or any random-access piece) this is
// generate's own loop, so fill_n and fill run the same code.
template <class L, class D, class G>
TESSEL_CONTAINER_CONSTEXPR inline L generate_n_run(L a, L b, D m, D len, G& g,
                                                   std::false_type /*random access*/) {
    if (m == len) {
        segmented_generate_dispatch(a, b, g, non_segmented_iterator_tag(),
                                    std::forward_iterator_tag());
        return b;
    }
    return generate_n_flat(a, m, g, std::false_type());
}

template <class L, class D, class G>
TESSEL_CONTAINER_CONSTEXPR inline L generate_n_run(L a, L, D m, D, G& g,
                                                   std::true_type /*random access*/) {
    return generate_n_flat(a, m, g, std::true_type());
}

// The counted step over one local range [a, b): writes what the count allows,
// leaves the rest of the count in n and returns where it stopped.
template <class L, class Size, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline L generate_n_piece(L a, L b, Size& n, G& g,
                                                     non_segmented_iterator_tag, C) {
    typedef typename std::iterator_traits<L>::difference_type D;
    if (!(n > 0)) {
        n = Size(0);
        return a;
    }
    const D len = std::distance(a, b);
    D m = len;
    if (count_fits(n, len)) {
        m = static_cast<D>(n);
        n = Size(0);
    } else {
        n = static_cast<Size>(n - static_cast<Size>(len));
    }
    return generate_n_run(a, b, m, len, g, is_random_access<C>());
}

template <class L, class Size, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline L generate_n_piece(L a, L b, Size& n, G& g,
                                                     segmented_iterator_tag, C cat) {
    const segduo<L, Size> r = generate_n_scan(a, b, n, g, segmented_iterator_tag(), cat);
    n = r.second;
    return r.first;
}

// Holds the count still to write; shared by the counted walk and the scan.
template <class Size, class G>
struct generate_n_step {
    Size n;
    G& g;
    TESSEL_CONTAINER_CONSTEXPR bool done() const { return !(n > 0); }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return generate_n_piece(a, b, n, g, typename segmentation_of<L>::type(),
                                typename category_of<L>::type());
    }
};

// Flat counted loop: non-segmented iterators.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_generate_n_ref(It first, Size n, G& g,
                                                              non_segmented_iterator_tag) {
    return generate_n_flat(first, n, g, is_random_access<typename category_of<It>::type>());
}

// Count-driven walk over a segmented start. The caller guarantees that n
// elements follow first.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_generate_n_ref(It first, Size n, G& g,
                                                              segmented_iterator_tag) {
    generate_n_step<Size, G> step = {n, g};
    return segmented_walk_n(first, step);
}

// Bounded scan: writes min(n, distance(first, last)) elements. Returns the
// position after the last one written (last when the range ran out) and the
// part of the count not written.
template <class It, class Size, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size>
generate_n_scan(It first, It last, Size n, G& g, segmented_iterator_tag, const C&) {
    generate_n_step<Size, G> step = {n, g};
    const It p = segmented_walk_until(first, last, step);
    return make_segduo(p, step.n);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns to the `n` elements from `first` on, in order, the results
/// of `n` calls of `g`, and returns the position just past the last one
/// written.
///
/// `g` is taken by value: the caller's object is not advanced. Every call is
/// made on that one copy, so its sequence continues across segment
/// boundaries. A count of zero or less writes nothing and calls nothing.
///
/// \tparam It An output iterator (the block path needs a segmented one,
/// whose local iterators are forward iterators at least).
/// \tparam Size An integer type.
/// \tparam G A copy-constructible function object callable with no
/// arguments, whose result can be assigned to `*first`.
/// \param first The first position to write.
/// \param n How many elements to write.
/// \param g The generator.
/// \return The position `n` elements past `first` (`first` itself when
/// `n <= 0`). From a segmented `first` it is built by the traits' `compose()`, in
/// normal form.
/// \pre `[first, first + n)` is a valid range: `n` elements follow `first`.
/// \par Complexity
/// Exactly `max(n, 0)` calls of `g` and as many assignments.
/// \par Block path
/// Taken when `It` is segmented (see segmented_iterator_traits): each
/// segment is written by a plain loop over as many of its elements as the
/// count still asks for, worked out once per segment; other iterators take
/// the plain counted loop. There is no range form: the count is the range.
/// \nothrowown If a call or an assignment throws, the elements before it
/// hold their generated values.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_generate_n(It first, Size n, G g) {
    return detail_algo::segmented_generate_n_ref(first, n, g,
                                                 typename detail_algo::segmentation_of<It>::type());
}

} // namespace container
} // namespace tessel

#endif
