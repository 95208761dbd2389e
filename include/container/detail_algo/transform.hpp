// SPDX-License-Identifier: MIT
// segmented_transform: write op(x) for every element x of a range (unary),
// or op(x, y) for every element x of the first range and the element y at
// the same place of the second (binary), to an output, in order; return the
// output position after the last element written.
//
// The unary form walks the source and the output together (the paired walk
// of segmented_walk2.hpp). The binary form walks the two sources together,
// and each of their common pieces walks the output together with it again:
// the pieces are then the intersection of all three segmentations, each a
// plain loop over three contiguous runs. An output that is the second source
// (b += a) is updated in the pieces of the two sources' walk itself.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class Op>
struct transform_step {
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        for (; a != ae; ++a, (void)++b) {
            *b = op(*a);
        }
        return make_segduo(a, b);
    }
};

// The output side of one common piece of the two sources: the second
// source's run goes along with the first's.
template <class L2, class Op>
struct transform2_out_step {
    L2 b;
    Op& op;
    template <class LA, class EA, class LO>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LO> operator()(LA a, EA ae, LO o) {
        typedef typename raw_pointer<L2>::type P2;
        typedef std::integral_constant<bool,
                                       !std::is_void<P2>::value &&
                                           std::is_same<P2, typename raw_pointer<LO>::type>::value>
            both_memory;
        if (same_run(o, both_memory())) {
            // In place (the output is the second source, as in
            // transform(a, a_end, b, b, op) for b += a): one iterator. The
            // compiler cannot see that the two name the same elements and
            // checks them for overlap, which fails, so it would not
            // vectorise (clang: 4 x the flat loop).
            L2 y = b;
            for (; a != ae; ++a, (void)++o, (void)++y) {
                *o = op(*a, *o);
            }
            b = y;
            return make_segduo(a, o);
        }
        L2 y = b; // a local copy: stores through o cannot change it
        for (; a != ae; ++a, (void)++y, (void)++o) {
            *o = op(*a, *y);
        }
        b = y;
        return make_segduo(a, o);
    }
    template <class LO>
    TESSEL_CONTAINER_CONSTEXPR bool same_run(const LO&, std::false_type) const {
        return false;
    }
    template <class LO>
    TESSEL_CONTAINER_CONSTEXPR bool same_run(const LO& o, std::true_type) const {
        return raw_pointer<L2>::get(b) == raw_pointer<LO>::get(o);
    }
};

// The two sources' step: each common piece is walked with the output.
template <class Out, class Op>
struct transform2_step {
    Out& out;
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        transform2_out_step<LB, Op> inner = {b, op};
        const segduo<LA, Out> r = paired_walk_or_loop(a, ae, out, inner);
        out = r.second;
        return make_segduo(r.first, inner.b);
    }
};

// The output is the second source (transform(a, a_end, b, b, op), b += a):
// the two sources are walked as a pair and each piece updates its run of the
// second in place, with no third walk over the output inside every piece.
template <class Op>
struct transform2_in_place_step {
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        for (; a != ae; ++a, (void)++b) {
            *b = op(*a, *b);
        }
        return make_segduo(a, b);
    }
};

template <class It1, class S1, class It2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out transform2_entry(It1 first1, S1 last1, It2 first2, Out result,
                                                       Op& op, std::false_type) {
    transform2_step<Out, Op> step = {result, op};
    paired_walk_or_loop(first1, last1, first2, step);
    return result;
}

template <class It1, class S1, class It, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It transform2_entry(It1 first1, S1 last1, It first2, It result,
                                                      Op& op, std::true_type) {
    if (!(result == first2)) {
        return transform2_entry(first1, last1, first2, result, op, std::false_type());
    }
    transform2_in_place_step<Op> step = {op};
    return paired_walk_or_loop(first1, last1, first2, step).second;
}

// Whether the output may be the second source, told by comparing the two:
// one type of iterator that can be read twice.
template <class It2, class Out>
struct may_be_in_place
    : std::integral_constant<bool, std::is_same<It2, Out>::value &&
                                       std::is_base_of<std::forward_iterator_tag,
                                                       typename category_of<It2>::type>::value> {};

// Both sources bounded (the range form): walked together where both take
// the walk, up to the shorter one; a plain loop otherwise.
template <class It1, class S1, class It2, class S2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out transform2_bounded(It1 f1, S1 l1, It2 f2, S2 l2, Out out,
                                                         Op& op, std::false_type) {
    for (; f1 != l1 && f2 != l2; ++f1, (void)++f2, (void)++out) {
        *out = op(*f1, *f2);
    }
    return out;
}

template <class It1, class It2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out transform2_walked(It1 f1, It1 l1, It2 f2, It2 l2, Out out,
                                                        Op& op, std::false_type) {
    transform2_step<Out, Op> step = {out, op};
    paired_walk(f1, l1, f2, l2, step);
    return out;
}

// The output may be the second source: updated in place where it is.
template <class It1, class It, class Op>
TESSEL_CONTAINER_CONSTEXPR inline It transform2_walked(It1 f1, It1 l1, It f2, It l2, It out, Op& op,
                                                       std::true_type) {
    if (!(out == f2)) {
        return transform2_walked(f1, l1, f2, l2, out, op, std::false_type());
    }
    transform2_in_place_step<Op> step = {op};
    return paired_walk(f1, l1, f2, l2, step).second;
}

template <class It1, class It2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out transform2_bounded(It1 f1, It1 l1, It2 f2, It2 l2, Out out,
                                                         Op& op, std::true_type) {
    return transform2_walked(f1, l1, f2, l2, out, op, may_be_in_place<It2, Out>());
}

} // namespace detail_algo

// Unary: op(x) for every x of [first, last).
/// \ingroup modifying
/// \brief Writes `op(x)` for every element `x` of `[first, last)`, in order, to
/// the output at `result`; returns the output position one past the last
/// element written. Source and output are walked together, piece by piece.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The unary operation.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `op` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, Out>::type
    segmented_transform(It first, S last, Out result, Op op) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::transform_step<Op> step = {op};
    return detail_algo::paired_walk_or_loop(first, in::end(first, last), result, step).second;
}

// Binary: op(x, y) for x of [first1, last1) and y from first2 on.
/// \ingroup modifying
/// \brief Writes `op(x, y)` for every element `x` of `[first1, last1)` and the
/// element `y` at the same place from `first2` on, in order, to the output at
/// `result`; returns the output position one past the last element written.
/// All three sides may be segmented; each piece is contiguous on all three.
/// An output equal to `first2` (the second source updated in place) is walked
/// as that source: the pieces are those of the two sources.
/// \param first1 The first position of the first source.
/// \param last1 The end of the first source.
/// \param first2 The first position of the second source.
/// \param result The first position of the output.
/// \param op The binary operation.
/// \return `result` advanced by the length of the first source.
/// \pre The second source is at least as long as the first.
/// \par Complexity
/// Exactly `N` applications of `op` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_transform(It1 first1, S1 last1, It2 first2,
                                                          Out result, Op op) {
    typedef detail_algo::range_entry<It1, S1> in;
    return detail_algo::transform2_entry(first1, in::end(first1, last1), first2, result, op,
                                         detail_algo::may_be_in_place<It2, Out>());
}

// The range forms: unary over r; binary over r1 and r2 up to the shorter.
/// \ingroup modifying
/// \brief Writes `op(x)` for every element `x` of `r` to the output at
/// `result`: segmented_transform(begin(r), end(r), result, op).
/// \param r The source range.
/// \param result The first position of the output.
/// \param op The unary operation.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` applications of `op` and `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_transform(R&& r, Out result, Op op) {
    return segmented_transform(detail_algo::range_begin(r), detail_algo::range_end(r), result, op);
}

/// \ingroup modifying
/// \brief Writes `op(x, y)` for the elements at the same place of `r1` and
/// `r2`, up to the end of the shorter range, to the output at `result`.
/// An output equal to `begin(r2)` is `r2` updated in place, walked as that
/// range.
/// \param r1 The first source range.
/// \param r2 The second source range.
/// \param result The first position of the output.
/// \param op The binary operation.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `min(N1, N2)` applications of `op` and as many assignments.
/// \rangeform
/// \nothrowown
template <class R1, class R2, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R1>::value && detail_algo::is_range<R2>::value &&
        !detail_algo::is_iterator_range<typename std::decay<R1>::type,
                                        typename std::decay<R2>::type>::value,
    Out>::type
segmented_transform(R1&& r1, R2&& r2, Out result, Op op) {
    typedef typename detail_algo::range_iterator<R1>::type It1;
    typedef typename detail_algo::range_iterator<R2>::type It2;
    typedef detail_algo::range_entry<It1, decltype(detail_algo::range_end(r1))> in1;
    typedef detail_algo::range_entry<It2, decltype(detail_algo::range_end(r2))> in2;
    const It1 f1 = detail_algo::range_begin(r1);
    const It2 f2 = detail_algo::range_begin(r2);
    const typename in1::end_type l1 = in1::end(f1, detail_algo::range_end(r1));
    const typename in2::end_type l2 = in2::end(f2, detail_algo::range_end(r2));
    return detail_algo::transform2_bounded(
        f1, l1, f2, l2, result, op,
        detail_algo::both_take_paired_walk<It1, typename in1::end_type, It2,
                                           typename in2::end_type>());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_transform)

} // namespace container
} // namespace tessel

#endif
