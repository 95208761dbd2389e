// SPDX-License-Identifier: MIT
// segmented_partial_sum, segmented_inclusive_scan, segmented_exclusive_scan:
// write the running fold of a range to an output and return the output
// position after the last element written.
//
// All three are the sequential left fold, acc = op(acc, x) element by
// element, so the results are those of the standard algorithms bit for bit
// (partial_sum fixes this order; the scans allow any bracketing of their
// generalised sums, and the left fold is one of them). The accumulator
// lives in the step and carries from piece to piece; the source and the
// output are walked together (the paired walk). Every element is read
// before its own output is written, so the output may be the source itself.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SCAN_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SCAN_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fold.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Inclusive: acc = op(acc, x), then acc is written. Moved selects
// partial_sum's fold_arg(acc) over the scans' plain lvalue.
template <class T, class Op, bool Moved>
struct inclusive_step {
    T& acc;
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        // The fold runs on a local: the caller's accumulator is known only by
        // its address, and every store to the output might change it, so it
        // went to memory and back per element (clang: 1.5 x the standard
        // algorithm over a vector).
        T s(std::move(acc));
        for (; a != ae; ++a, (void)++b) {
            s = Moved ? op(fold_arg(s), *a) : op(s, *a);
            *b = s;
        }
        acc = std::move(s);
        return make_segduo(a, b);
    }
};

// Exclusive: the accumulator before x is written, then acc = op(acc, x).
template <class T, class Op>
struct exclusive_step {
    T& acc;
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        T s(std::move(acc)); // a local, as in inclusive_step
        for (; a != ae; ++a, (void)++b) {
            T v = s;
            s = op(s, *a);
            *b = std::move(v);
        }
        acc = std::move(s);
        return make_segduo(a, b);
    }
};

template <bool Moved, class It, class E, class Out, class T, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out inclusive_fold(It first, E end, Out result, T& acc, Op& op) {
    inclusive_step<T, Op, Moved> step = {acc, op};
    return paired_walk_or_loop(first, end, result, step).second;
}

// The transform scans' operation: op(acc, transform(x)).
template <class Op, class U>
struct transformed_op {
    Op& op;
    U& transform;
    template <class A, class X>
    TESSEL_CONTAINER_CONSTEXPR auto operator()(A&& acc, X&& x)
        -> decltype(op(std::forward<A>(acc), transform(std::forward<X>(x)))) {
        return op(std::forward<A>(acc), transform(std::forward<X>(x)));
    }
};

// Without an initial value the first element starts the fold, as a T made
// from start(*first).
template <bool Moved, class T, class It, class S, class Out, class Op, class U>
TESSEL_CONTAINER_CONSTEXPR inline Out inclusive_entry(It first, S last, Out result, Op& op,
                                                      U& start) {
    typedef range_entry<It, S> in;
    const typename in::end_type end = in::end(first, last);
    if (first == end) {
        return result;
    }
    T acc = start(*first);
    *result = acc;
    ++first;
    ++result;
    return inclusive_fold<Moved>(first, end, result, acc, op);
}

} // namespace detail_algo

/// \ingroup numeric
/// \brief Writes the running sums of `[first, last)` (by `+`) to the output at
/// `result`; returns the output position one past the last element written.
/// A left fold whose accumulator carries from piece to piece, so the results
/// are the standard's bit for bit; the output may be the source itself.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `+` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_partial_sum(It first, S last, Out result) {
    detail_algo::op_plus op;
    detail_algo::identity_transform same;
    return detail_algo::inclusive_entry<true, typename std::iterator_traits<It>::value_type>(
        first, last, result, op, same);
}

/// \ingroup numeric
/// \brief Writes the running fold of `[first, last)` by `op`,
/// `acc = op(acc, x)`, to the output at `result`; returns the output position
/// one past the last element written.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `op` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_partial_sum(It first, S last, Out result, Op op) {
    detail_algo::identity_transform same;
    return detail_algo::inclusive_entry<true, typename std::iterator_traits<It>::value_type>(
        first, last, result, op, same);
}

/// \ingroup numeric
/// \brief Writes the inclusive scan of `[first, last)` by `+` to the output at
/// `result`; returns the output position one past the last element written.
/// Computed as the sequential left fold, one of the bracketings the standard
/// allows, so the results are bit-identical to a sequential standard scan.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `+` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_inclusive_scan(It first, S last, Out result) {
    detail_algo::op_plus op;
    detail_algo::identity_transform same;
    return detail_algo::inclusive_entry<false, typename std::iterator_traits<It>::value_type>(
        first, last, result, op, same);
}

/// \ingroup numeric
/// \brief Writes the inclusive scan of `[first, last)` by `op` (the left fold
/// `acc = op(acc, x)`) to the output at `result`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `op` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_inclusive_scan(It first, S last, Out result,
                                                               Op op) {
    detail_algo::identity_transform same;
    return detail_algo::inclusive_entry<false, typename std::iterator_traits<It>::value_type>(
        first, last, result, op, same);
}

/// \ingroup numeric
/// \brief Writes the inclusive scan of `[first, last)` by `op`, starting from
/// `init` (the left fold `acc = op(acc, x)` with `acc = init`), to the output
/// at `result`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \param init The initial value of the accumulator.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `op` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_inclusive_scan(It first, S last, Out result, Op op,
                                                               T init) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::inclusive_fold<false>(first, in::end(first, last), result, init, op);
}

/// \ingroup numeric
/// \brief Writes the exclusive scan of `[first, last)` by `op`, starting from
/// `init`, to the output at `result`: each output is the fold of the elements
/// before it, so the first is `init`. A left fold, bit-identical to a
/// sequential standard scan; each element is read before its output is written.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param init The initial value of the accumulator.
/// \param op The binary operation.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `op` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class T, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_exclusive_scan(It first, S last, Out result, T init,
                                                               Op op) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::exclusive_step<T, Op> step = {init, op};
    return detail_algo::paired_walk_or_loop(first, in::end(first, last), result, step).second;
}

/// \ingroup numeric
/// \brief Writes the exclusive scan of `[first, last)` by `+`, starting from
/// `init`, to the output at `result`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param init The initial value of the accumulator.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `+` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_exclusive_scan(It first, S last, Out result,
                                                               T init) {
    detail_algo::op_plus op;
    return segmented_exclusive_scan(first, last, result, init, op);
}

/// \ingroup numeric
/// \brief Writes the inclusive scan by `op` of `transform(x)` for every
/// element `x` of `[first, last)` to the output at `result`: the left fold
/// `acc = op(acc, transform(x))`, started from `transform(*first)`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \param transform The unary operation applied to each element once.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `transform`, `N - 1` of `op` and `N`
/// assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op, class U>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_transform_inclusive_scan(It first, S last, Out result, Op op, U transform) {
    typedef typename std::decay<decltype(transform(*first))>::type T;
    detail_algo::transformed_op<Op, U> fold = {op, transform};
    return detail_algo::inclusive_entry<false, T>(first, last, result, fold, transform);
}

/// \ingroup numeric
/// \brief Writes the inclusive scan by `op` of `transform(x)` for every
/// element `x` of `[first, last)`, starting from `init`, to the output at
/// `result`: the left fold `acc = op(acc, transform(x))` with `acc = init`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \param transform The unary operation applied to each element once.
/// \param init The initial value of the accumulator.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `transform` and of `op`, and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op, class U, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_transform_inclusive_scan(It first, S last, Out result, Op op, U transform, T init) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::transformed_op<Op, U> fold = {op, transform};
    return detail_algo::inclusive_fold<false>(first, in::end(first, last), result, init, fold);
}

/// \ingroup numeric
/// \brief Writes the exclusive scan by `op` of `transform(x)` for every
/// element `x` of `[first, last)`, starting from `init`, to the output at
/// `result`: each output is the fold of the transformed elements before it.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param init The initial value of the accumulator.
/// \param op The binary operation.
/// \param transform The unary operation applied to each element once.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N` applications of `transform` and of `op`, and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class T, class Op, class U>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_transform_exclusive_scan(It first, S last, Out result, T init, Op op, U transform) {
    detail_algo::transformed_op<Op, U> fold = {op, transform};
    return segmented_exclusive_scan(first, last, result, std::move(init), fold);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partial_sum)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_inclusive_scan)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_exclusive_scan)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_transform_inclusive_scan)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_transform_exclusive_scan)

} // namespace container
} // namespace tessel

#endif
