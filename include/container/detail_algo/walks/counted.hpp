// SPDX-License-Identifier: MIT
// The counted form of a range algorithm: n elements from first and no end
// position (fill_n, generate_n, for_each_n, and copy_n's search for the end
// of its source).
//
// Where first is random access the end is first + n, and the range algorithm
// runs on [first, first + n) as it is: the same loops, segment by segment, as
// over any range. Otherwise the count drives the walk: in each contiguous
// piece the smaller of the count and the piece's length is worked out once,
// a whole piece is the range algorithm's own loop, part of a piece the plain
// counted loop, and a piece that is itself segmented is scanned one level
// down, which reports how much of the count is left.
//
// An operation Op has range(a, b), the range algorithm over [a, b) of any
// iterator (it dispatches on the iterator itself), and element(it), its work
// on the one element at it.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_COUNTED_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_COUNTED_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether a positive count n fits in a piece of len >= 0 elements. Compared
// in the unsigned common type of the two, so that neither side is truncated:
// a narrow count against a long segment, or a count wider than the
// difference type.
// A count of the _n algorithms as an integer. The standard asks of Size
// only that it convert to an integral type: a class type is converted once,
// to the integer type its conversion picks (as overload resolution over the
// standard integer types picks it), and the loops count that.
TESSEL_CONTAINER_CONSTEXPR inline int as_count_integer(int n) {
    return n;
}
TESSEL_CONTAINER_CONSTEXPR inline unsigned as_count_integer(unsigned n) {
    return n;
}
TESSEL_CONTAINER_CONSTEXPR inline long as_count_integer(long n) {
    return n;
}
TESSEL_CONTAINER_CONSTEXPR inline unsigned long as_count_integer(unsigned long n) {
    return n;
}
TESSEL_CONTAINER_CONSTEXPR inline long long as_count_integer(long long n) {
    return n;
}
TESSEL_CONTAINER_CONSTEXPR inline unsigned long long as_count_integer(unsigned long long n) {
    return n;
}

template <class Size>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<std::is_arithmetic<Size>::value, Size>::type
    as_count(Size n) {
    return n;
}

template <class Size>
TESSEL_CONTAINER_CONSTEXPR inline auto as_count(const Size& n) ->
    typename std::enable_if<!std::is_arithmetic<Size>::value, decltype(as_count_integer(n))>::type {
    return as_count_integer(n);
}

template <class Size, class D>
TESSEL_CONTAINER_CONSTEXPR inline bool count_fits(Size n, D len) {
    typedef typename std::make_unsigned<typename std::common_type<Size, D>::type>::type U;
    return static_cast<U>(n) <= static_cast<U>(len);
}

// The operation that does nothing: the counted walk then only finds the
// position n elements on.
struct skip_op {
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void range(const It&, const It&) const {}
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void element(const It&) const {}
};

// n elements from first, one at a time: single-pass and forward iterators.
template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It counted_loop(It first, Size n, Op& op,
                                                  std::false_type /*random access*/) {
    for (; n > 0; --n, (void)++first) {
        op.element(first);
    }
    return first;
}

// Random access: the range algorithm up to first + n.
template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It counted_loop(It first, Size n, Op& op,
                                                  std::true_type /*random access*/) {
    typedef typename std::iterator_traits<It>::difference_type D;
    if (!(n > 0)) {
        return first;
    }
    const It last = first + static_cast<D>(n);
    op.range(first, last);
    return last;
}

template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR segduo<It, Size> counted_scan(It first, It last, Size n, Op& op);

// One local range [a, b): does what the count allows, leaves the rest of the
// count in n and returns where it stopped.
template <class L, class Size, class Op, class C>
TESSEL_CONTAINER_CONSTEXPR inline L counted_piece(L a, L b, Size& n, Op& op,
                                                  non_segmented_iterator_tag, C) {
    typedef typename std::iterator_traits<L>::difference_type D;
    if (!(n > 0)) {
        n = Size(0);
        return a;
    }
    const D len = std::distance(a, b);
    if (!count_fits(n, len)) {
        n = static_cast<Size>(n - static_cast<Size>(len));
        op.range(a, b);
        return b;
    }
    const D m = static_cast<D>(n);
    n = Size(0);
    if (m == len) {
        op.range(a, b);
        return b;
    }
    return counted_loop(a, m, op, is_random_access<C>());
}

template <class L, class Size, class Op, class C>
TESSEL_CONTAINER_CONSTEXPR inline L counted_piece(L a, L b, Size& n, Op& op, segmented_iterator_tag,
                                                  C) {
    const segduo<L, Size> r = counted_scan(a, b, n, op);
    n = r.second;
    return r.first;
}

// Holds the count still to go; shared by the counted walk and the scan.
template <class Size, class Op>
struct counted_step {
    Size n;
    Op& op;
    TESSEL_CONTAINER_CONSTEXPR bool done() const { return !(n > 0); }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return counted_piece(a, b, n, op, typename segmentation_of<L>::type(),
                             typename category_of<L>::type());
    }
};

// Bounded scan: min(n, distance(first, last)) elements. Returns the position
// after the last one done (last when the range ran out) and the part of the
// count not used.
template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size> counted_scan(It first, It last, Size n, Op& op) {
    counted_step<Size, Op> step = {n, op};
    const It p = segmented_walk_until(first, last, step);
    return make_segduo(p, step.n);
}

template <class It, class Size, class Op, class R>
TESSEL_CONTAINER_CONSTEXPR inline It counted_dispatch(It first, Size n, Op& op,
                                                      non_segmented_iterator_tag, R r) {
    return counted_loop(std::move(first), n, op, r);
}

template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It counted_dispatch(It first, Size n, Op& op,
                                                      segmented_iterator_tag, std::true_type r) {
    return counted_loop(first, n, op, r);
}

// A segmented start that is not random access: the count-driven walk. The
// caller guarantees that n elements follow first.
template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It counted_dispatch(It first, Size n, Op& op,
                                                      segmented_iterator_tag, std::false_type) {
    if (!(n > 0)) {
        return first;
    }
    counted_step<Size, Op> step = {n, op};
    return segmented_walk_n(first, step);
}

// op over the n elements from first (none when n <= 0); the position after
// them. (The strength is a tag of its own type deriving from true_type or
// false_type: the segmented overloads name theirs, so that neither is an
// exact match that would shadow the other.)
template <class It, class Size, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It counted_walk(It first, Size n, Op& op) {
    return counted_dispatch(std::move(first), n, op, typename segmentation_of<It>::type(),
                            is_random_access<typename category_of<It>::type>());
}

// The position n elements after first (first itself for n <= 0): random
// access jumps, a segmented range counts whole segments off.
template <class It, class Size>
TESSEL_CONTAINER_CONSTEXPR inline It advanced(It first, Size n) {
    skip_op skip;
    return counted_walk(std::move(first), n, skip);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
