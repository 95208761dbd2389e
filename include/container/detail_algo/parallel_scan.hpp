// SPDX-License-Identifier: MIT
/// \file
/// \brief The execution-policy overloads whose output depends on what comes
/// before: inclusive_scan, exclusive_scan, transform_inclusive_scan,
/// transform_exclusive_scan, copy_if, remove_copy, remove_copy_if,
/// adjacent_difference.
///
/// The scans take two passes over the runs: each run's total (a left fold),
/// then, once the totals are folded in run order into each run's carry, the
/// run's sequential scan started from its carry. copy_if and the remove
/// copies count each run's kept elements first; the counts place each run's
/// output. Both keep O(runs) values on the caller's frame.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_SCAN_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_SCAN_HPP

#include <container/detail_algo/accumulate.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/count.hpp>
#include <container/detail_algo/parallel_modifying.hpp>
#include <container/detail_algo/parallel_runs.hpp>
#include <container/detail_algo/scan.hpp>

#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The scan of [first, last) into result: whole() on one thread; otherwise
// total(b, e) of every run but the last, each run's carry (init, then the
// fold of the totals before it by op), and write(b, e, out, carry).
template <class P, class T, class It, class Out, class Op, class Whole, class Total, class Write>
inline Out scan_runs(It first, It last, Out result, std::optional<T> init, Op& op, Whole whole,
                     Total total, Write write) {
    par_split<It> split;
    if (!split_for_tasks<P>(first, last, split)) {
        return no_throw([&] { return whole(); });
    }
    const std::size_t runs = split.runs();
    run_positions<Out> out;
    split_follow(split, result, out);
    run_values<T> totals;
    run_tasks(runs - 1,
              [&](std::size_t k) { totals.emplace_at(k, total(split.at(k), split.at(k + 1))); });
    totals.set_size(runs - 1);
    run_values<std::optional<T>> carry;
    no_throw([&] {
        carry.push_back(std::move(init));
        for (std::size_t k = 0; k + 1 < runs; ++k) {
            carry.push_back(carry.back() ? T(op(*carry.back(), std::move(totals[k])))
                                         : std::move(totals[k]));
        }
    });
    run_tasks(runs, [&](std::size_t k) { write(split.at(k), split.at(k + 1), out[k], carry[k]); });
    return out[runs];
}

// A run's total for the scans: the left fold of transform(x) by op, started
// from its first element.
template <class T, class Op, class U>
struct run_total {
    Op& op;
    U& transform;
    template <class It>
    T operator()(It b, It e) const {
        T acc(transform(*b));
        transformed_op<Op, U> fold = {op, transform};
        return segmented_accumulate(std::next(b), e, std::move(acc), fold);
    }
};

// The inclusive scans, with or without init.
template <class P, class T, class It, class Out, class Op, class U>
inline Out inclusive_runs(It first, It last, Out result, Op& op, U& transform,
                          std::optional<T> init) {
    const bool has_init = init.has_value();
    return scan_runs<P, T>(
        first, last, result, std::move(init), op,
        [&] {
            return has_init
                       ? segmented_transform_inclusive_scan(first, last, result, op, transform,
                                                            *init)
                       : segmented_transform_inclusive_scan(first, last, result, op, transform);
        },
        run_total<T, Op, U>{op, transform},
        [&](It b, It e, Out o, const std::optional<T>& carry) {
            if (carry) {
                segmented_transform_inclusive_scan(b, e, o, op, transform, *carry);
            } else {
                segmented_transform_inclusive_scan(b, e, o, op, transform);
            }
        });
}

template <class P, class T, class It, class Out, class Op, class U>
inline Out exclusive_runs(It first, It last, Out result, T init, Op& op, U& transform) {
    return scan_runs<P, T>(
        first, last, result, std::optional<T>(init), op,
        [&] {
            return segmented_transform_exclusive_scan(first, last, result, init, op, transform);
        },
        run_total<T, Op, U>{op, transform},
        [&](It b, It e, Out o, const std::optional<T>& carry) {
            segmented_transform_exclusive_scan(b, e, o, *carry, op, transform);
        });
}

// The elements for which keep holds, copied in order: each run's count,
// then each run's output position, then the copies.
template <class P, class It, class Out, class Keep>
inline Out filter_runs(It first, It last, Out result, Keep& keep) {
    par_split<It> split;
    if (!split_for_tasks<P>(first, last, split)) {
        return no_throw([&] { return segmented_copy_if(first, last, result, keep); });
    }
    const std::size_t runs = split.runs();
    typedef typename std::iterator_traits<It>::difference_type D;
    run_values<D> counts;
    run_tasks(runs, [&](std::size_t k) {
        counts.emplace_at(k, segmented_count_if(split.at(k), split.at(k + 1), keep));
    });
    counts.set_size(runs);
    run_positions<Out> out;
    out.push_back(result);
    for (std::size_t k = 0; k != runs; ++k) {
        out.push_back(detail_algo::advanced(out.back(), counts[k]));
    }
    run_tasks(runs, [&](std::size_t k) {
        segmented_copy_if(split.at(k), split.at(k + 1), out[k], keep);
    });
    return out[runs];
}

} // namespace detail_algo

/// \ingroup parallel
/// \brief Writes the inclusive scan of `[first, last)` by `op`, from `init`,
/// to `result` under `policy`; `op` is associative. The output may be the
/// source.
/// \return The end of the output.
template <class P, class It, class Out, class Op, class T>
inline detail_algo::if_policy<P, Out> segmented_inclusive_scan(P&&, It first, It last, Out result,
                                                               Op op, T init) {
    detail_algo::identity_transform same;
    return detail_algo::inclusive_runs<P, T>(first, last, result, op, same,
                                             std::optional<T>(std::move(init)));
}

/// \ingroup parallel
/// \brief Writes the inclusive scan of `[first, last)` by `op` to `result`
/// under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class Op>
inline detail_algo::if_policy<P, Out> segmented_inclusive_scan(P&&, It first, It last, Out result,
                                                               Op op) {
    typedef typename std::iterator_traits<It>::value_type T;
    detail_algo::identity_transform same;
    return detail_algo::inclusive_runs<P, T>(first, last, result, op, same, std::nullopt);
}

/// \ingroup parallel
/// \brief Writes the inclusive scan of `[first, last)` by `+` to `result`
/// under `policy`.
/// \return The end of the output.
template <class P, class It, class Out>
inline detail_algo::if_policy<P, Out> segmented_inclusive_scan(P&& policy, It first, It last,
                                                               Out result) {
    return segmented_inclusive_scan(policy, first, last, result, segmented_default_plus());
}

/// \ingroup parallel
/// \brief Writes the exclusive scan of `[first, last)` by `op`, from `init`,
/// to `result` under `policy`; `op` is associative. The output may be the
/// source.
/// \return The end of the output.
template <class P, class It, class Out, class T, class Op>
inline detail_algo::if_policy<P, Out> segmented_exclusive_scan(P&&, It first, It last, Out result,
                                                               T init, Op op) {
    detail_algo::identity_transform same;
    return detail_algo::exclusive_runs<P, T>(first, last, result, std::move(init), op, same);
}

/// \ingroup parallel
/// \brief Writes the exclusive scan of `[first, last)` by `+`, from `init`,
/// to `result` under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class T>
inline detail_algo::if_policy<P, Out> segmented_exclusive_scan(P&& policy, It first, It last,
                                                               Out result, T init) {
    return segmented_exclusive_scan(policy, first, last, result, std::move(init),
                                    segmented_default_plus());
}

/// \ingroup parallel
/// \brief Writes the inclusive scan by `op` of `transform(x)` for every
/// element `x` to `result` under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class Op, class U>
inline detail_algo::if_policy<P, Out>
segmented_transform_inclusive_scan(P&&, It first, It last, Out result, Op op, U transform) {
    typedef typename std::decay<decltype(transform(*first))>::type T;
    return detail_algo::inclusive_runs<P, T>(first, last, result, op, transform, std::nullopt);
}

/// \ingroup parallel
/// \brief Writes the inclusive scan by `op`, from `init`, of `transform(x)`
/// for every element `x` to `result` under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class Op, class U, class T>
inline detail_algo::if_policy<P, Out>
segmented_transform_inclusive_scan(P&&, It first, It last, Out result, Op op, U transform, T init) {
    return detail_algo::inclusive_runs<P, T>(first, last, result, op, transform,
                                             std::optional<T>(std::move(init)));
}

/// \ingroup parallel
/// \brief Writes the exclusive scan by `op`, from `init`, of `transform(x)`
/// for every element `x` to `result` under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class T, class Op, class U>
inline detail_algo::if_policy<P, Out>
segmented_transform_exclusive_scan(P&&, It first, It last, Out result, T init, Op op, U transform) {
    return detail_algo::exclusive_runs<P, T>(first, last, result, std::move(init), op, transform);
}

/// \ingroup parallel
/// \brief Copies the elements for which `pred` holds, in order, to `result`
/// under `policy`. `pred` is called twice per element (a count, then the
/// copy).
/// \return The end of the output.
template <class P, class It, class Out, class Pred>
inline detail_algo::if_policy<P, Out> segmented_copy_if(P&&, It first, It last, Out result,
                                                        Pred pred) {
    return detail_algo::filter_runs<P>(first, last, result, pred);
}

/// \ingroup parallel
/// \brief Copies the elements for which `pred` fails, in order, to `result`
/// under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class Pred>
inline detail_algo::if_policy<P, Out> segmented_remove_copy_if(P&&, It first, It last, Out result,
                                                               Pred pred) {
    auto keep = std::not_fn(pred);
    return detail_algo::filter_runs<P>(first, last, result, keep);
}

/// \ingroup parallel
/// \brief Copies the elements not equal to `value`, in order, to `result`
/// under `policy`.
/// \return The end of the output.
template <class P, class It, class Out, class T>
inline detail_algo::if_policy<P, Out> segmented_remove_copy(P&&, It first, It last, Out result,
                                                            const T& value) {
    auto keep = [&value](const auto& x) -> bool { return !(x == value); };
    return detail_algo::filter_runs<P>(first, last, result, keep);
}

/// \ingroup parallel
/// \brief Writes `*first`, then `op(x, previous)` for every later element
/// `x`, to `result` under `policy`; the ranges must not overlap.
/// \return The end of the output.
template <class P, class It, class Out, class Op>
inline detail_algo::if_policy<P, Out> segmented_adjacent_difference(P&& policy, It first, It last,
                                                                    Out result, Op op) {
    if (first == last) {
        return result;
    }
    *result = *first;
    return segmented_transform(policy, std::next(first), last, first, std::next(result), op);
}

/// \ingroup parallel
/// \brief segmented_adjacent_difference() by `-` under `policy`.
/// \return The end of the output.
template <class P, class It, class Out>
inline detail_algo::if_policy<P, Out> segmented_adjacent_difference(P&& policy, It first, It last,
                                                                    Out result) {
    return segmented_adjacent_difference(policy, first, last, result,
                                         [](const auto& x, const auto& y) { return x - y; });
}

} // namespace container
} // namespace tessel

#endif
