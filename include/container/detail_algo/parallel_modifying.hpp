// SPDX-License-Identifier: MIT
/// \file
/// \brief The execution-policy overloads that visit or write a range, or
/// copy it to an output: for_each, for_each_n, fill, fill_n, generate,
/// generate_n, replace, replace_if, copy, copy_n, move, transform (unary and
/// binary), swap_ranges, replace_copy, replace_copy_if.
///
/// Each is its sequential entry point run over runs of whole segments (see
/// <container/execution.hpp>); an output or a second range is split at the
/// same element offsets as the first range.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_MODIFYING_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_MODIFYING_HPP

#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/parallel_runs.hpp>
#include <container/detail_algo/replace.hpp>
#include <container/detail_algo/replace_copy.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/transform.hpp>

namespace tessel {
namespace container {

/// \ingroup parallel
/// \brief Applies `f` to every element of `[first, last)` under `policy`;
/// with `par`, calls may run concurrently, in any order, on copies of `f`.
/// \return Nothing, as std::for_each with a policy.
template <class P, class It, class F>
inline detail_algo::if_policy<P> segmented_for_each(P&&, It first, It last, F f) {
    detail_algo::each_run<P>(first, last, [&f](It b, It e) { segmented_for_each(b, e, f); });
}

/// \ingroup parallel
/// \brief Applies `f` to the `n` elements from `first` under `policy` (none
/// when `n <= 0`).
/// \return The position after the last element visited.
template <class P, class It, class Size, class F>
inline detail_algo::if_policy<P, It> segmented_for_each_n(P&& policy, It first, Size n, F f) {
    return detail_algo::counted_range(first, n,
                                      [&](It last) { segmented_for_each(policy, first, last, f); });
}

/// \ingroup parallel
/// \brief Assigns `value` to every element of `[first, last)` under `policy`.
///
/// Non-temporal stores as for segmented_fill, chosen on the length of the
/// whole range: every task's part then takes them.
template <class P, class It, class T>
inline detail_algo::if_policy<P> segmented_fill(P&&, It first, It last, const T& value) {
    // Past the cache or not by the whole range's size: a task's part is
    // shorter. Not const: where it is a constant, clang warns of its capture.
    bool stream = detail_algo::fill_streams<It, T>(detail_algo::known_length(first, last));
    detail_algo::each_run<P>(first, last, [&value, stream](It b, It e) {
        detail_algo::fill_with(b, e, value, typename detail_algo::segmentation_of<It>::type(),
                               typename detail_algo::category_of<It>::type(), stream);
    });
}

/// \ingroup parallel
/// \brief Assigns `value` to the `n` elements from `first` under `policy`.
/// \return `first` advanced by `n` (by nothing when `n <= 0`).
template <class P, class It, class Size, class T>
inline detail_algo::if_policy<P, It> segmented_fill_n(P&& policy, It first, Size n,
                                                      const T& value) {
    return detail_algo::counted_range(first, n,
                                      [&](It last) { segmented_fill(policy, first, last, value); });
}

/// \ingroup parallel
/// \brief Assigns `g()` to every element of `[first, last)` under `policy`;
/// with `par`, `g` (copied per run) is called concurrently.
template <class P, class It, class G>
inline detail_algo::if_policy<P> segmented_generate(P&&, It first, It last, G g) {
    detail_algo::each_run<P>(first, last, [&g](It b, It e) { segmented_generate(b, e, g); });
}

/// \ingroup parallel
/// \brief Assigns `g()` to the `n` elements from `first` under `policy`.
/// \return `first` advanced by `n` (by nothing when `n <= 0`).
template <class P, class It, class Size, class G>
inline detail_algo::if_policy<P, It> segmented_generate_n(P&& policy, It first, Size n, G g) {
    return detail_algo::counted_range(first, n,
                                      [&](It last) { segmented_generate(policy, first, last, g); });
}

/// \ingroup parallel
/// \brief Replaces every element equal to `old_value` by `new_value` under
/// `policy`.
template <class P, class It, class T>
inline detail_algo::if_policy<P> segmented_replace(P&&, It first, It last, const T& old_value,
                                                   const T& new_value) {
    detail_algo::each_run<P>(first, last,
                             [&](It b, It e) { segmented_replace(b, e, old_value, new_value); });
}

/// \ingroup parallel
/// \brief Replaces every element for which `pred` holds by `new_value` under
/// `policy`.
template <class P, class It, class Pred, class T>
inline detail_algo::if_policy<P> segmented_replace_if(P&&, It first, It last, Pred pred,
                                                      const T& new_value) {
    detail_algo::each_run<P>(first, last,
                             [&](It b, It e) { segmented_replace_if(b, e, pred, new_value); });
}

/// \ingroup parallel
/// \brief Copies `[first, last)` to the output at `result` under `policy`;
/// the ranges must not overlap.
///
/// Non-temporal stores as for segmented_copy, chosen on the length of the
/// whole range: every task's part then takes them.
/// \return The end of the output.
template <class P, class It, class Out>
inline detail_algo::if_policy<P, Out> segmented_copy(P&&, It first, It last, Out result) {
    // Past the cache or not by the whole range's size (see segmented_fill).
    bool stream =
        detail_algo::transfer_streams<false, It, Out>(detail_algo::known_length(first, last));
    return detail_algo::each_run2<P>(first, last, result, [stream](It b, It e, Out o) {
        return detail_algo::transfer_walk<false>(b, e, o, stream);
    });
}

/// \ingroup parallel
/// \brief Copies the `n` elements from `first` to `result` under `policy`.
/// \return `result` advanced by `n` (by nothing when `n <= 0`).
template <class P, class It, class Size, class Out>
inline detail_algo::if_policy<P, Out> segmented_copy_n(P&& policy, It first, Size n, Out result) {
    if (!(n > 0)) {
        return result;
    }
    return segmented_copy(policy, first, detail_algo::advanced(first, n), result);
}

/// \ingroup parallel
/// \brief Moves `[first, last)` to the output at `result` under `policy`;
/// the ranges must not overlap (non-temporal stores as for segmented_copy).
/// \return The end of the output.
template <class P, class It, class Out>
inline detail_algo::if_policy<P, Out> segmented_move(P&&, It first, It last, Out result) {
    // Past the cache or not by the whole range's size (see segmented_fill).
    bool stream =
        detail_algo::transfer_streams<true, It, Out>(detail_algo::known_length(first, last));
    return detail_algo::each_run2<P>(first, last, result, [stream](It b, It e, Out o) {
        return detail_algo::transfer_walk<true>(b, e, o, stream);
    });
}

/// \ingroup parallel
/// \brief Writes `op(x)` for every element `x` of `[first, last)` to the
/// output at `result` under `policy` (the output may be the source).
/// \return The end of the output.
template <class P, class It, class Out, class Op>
inline detail_algo::if_policy<P, Out> segmented_transform(P&&, It first, It last, Out result,
                                                          Op op) {
    return detail_algo::each_run2<P>(
        first, last, result, [&op](It b, It e, Out o) { return segmented_transform(b, e, o, op); });
}

/// \ingroup parallel
/// \brief Writes `op(x, y)` for the elements of `[first1, last1)` and the
/// range at `first2`, pairwise, to the output at `result` under `policy`.
/// \return The end of the output.
template <class P, class It1, class It2, class Out, class Op>
inline detail_algo::if_policy<P, Out> segmented_transform(P&&, It1 first1, It1 last1, It2 first2,
                                                          Out result, Op op) {
    return detail_algo::each_run3<P>(
        first1, last1, first2, result,
        [&op](It1 b, It1 e, It2 b2, Out o) { return segmented_transform(b, e, b2, o, op); });
}

/// \ingroup parallel
/// \brief Swaps `[first1, last1)` with the range at `first2` under
/// `policy`; the ranges must not overlap.
/// \return The end of the second range.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, It2> segmented_swap_ranges(P&&, It1 first1, It1 last1,
                                                            It2 first2) {
    return detail_algo::each_run2<P>(first1, last1, first2, [](It1 b, It1 e, It2 b2) {
        return segmented_swap_ranges(b, e, b2);
    });
}

/// \ingroup parallel
/// \brief Copies `[first, last)` to `result` under `policy`, writing
/// `new_value` for each element equal to `old_value`.
/// \return The end of the output.
template <class P, class It, class Out, class T>
inline detail_algo::if_policy<P, Out>
segmented_replace_copy(P&&, It first, It last, Out result, const T& old_value, const T& new_value) {
    return detail_algo::each_run2<P>(first, last, result, [&](It b, It e, Out o) {
        return segmented_replace_copy(b, e, o, old_value, new_value);
    });
}

/// \ingroup parallel
/// \brief Copies `[first, last)` to `result` under `policy`, writing
/// `new_value` for each element for which `pred` holds.
/// \return The end of the output.
template <class P, class It, class Out, class Pred, class T>
inline detail_algo::if_policy<P, Out> segmented_replace_copy_if(P&&, It first, It last, Out result,
                                                                Pred pred, const T& new_value) {
    return detail_algo::each_run2<P>(first, last, result, [&](It b, It e, Out o) {
        return segmented_replace_copy_if(b, e, o, pred, new_value);
    });
}

} // namespace container
} // namespace tessel

#endif
