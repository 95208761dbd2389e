// SPDX-License-Identifier: MIT
/// \file
/// \brief The execution-policy overloads that fold a range into one value:
/// count, count_if, reduce, transform_reduce (three forms), min_element,
/// max_element, minmax_element.
///
/// Each run is folded by the sequential entry point; the runs' values are
/// combined in run order (reduce and transform_reduce may regroup, as the
/// standard allows; the extreme elements keep the standard's ties: the first
/// smallest, the first largest, and minmax_element's last largest).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_NUMERIC_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_NUMERIC_HPP

#include <container/detail_algo/count.hpp>
#include <container/detail_algo/default_plus.hpp>
#include <container/detail_algo/inner_product.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/max_element.hpp>
#include <container/detail_algo/min_element.hpp>
#include <container/detail_algo/minmax_element.hpp>
#include <container/detail_algo/parallel_runs.hpp>
#include <container/detail_algo/reduce.hpp>

#include <iterator>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Sums the runs' counts.
struct add_counts {
    template <class D>
    D operator()(D a, D b) const {
        return a + b;
    }
};

// The transform_reduce of every run, reduced from init: a run starts from
// its own first element, so init joins once.
template <class P, class It, class T, class R, class U>
inline T transform_reduce_runs(It first, It last, T init, R& reduce, U& transform) {
    return fold_runs<P>(
        first, last, init,
        [&] { return segmented_transform_reduce(first, last, init, reduce, transform); },
        [&](It b, It e) {
            T acc(transform(*b));
            return segmented_transform_reduce(std::next(b), e, std::move(acc), reduce, transform);
        },
        [&reduce](T a, T b) -> T { return reduce(std::move(a), std::move(b)); });
}

// Of two positions holding extremes, the one the standard names: `later`
// replaces `kept` when strictly better (first smallest or largest) or, for
// the last largest, when not worse.
template <class It, class Better>
inline It pick_extreme(const It& kept, const It& later, const It& none, Better better) {
    return kept == none || better(*later, *kept) ? later : kept;
}

} // namespace detail_algo

/// \ingroup parallel
/// \brief The number of elements for which `pred` holds, under `policy`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, typename std::iterator_traits<It>::difference_type>
segmented_count_if(P&&, It first, It last, Pred pred) {
    typedef typename std::iterator_traits<It>::difference_type D;
    return detail_algo::fold_runs<P>(
        first, last, D(0), [&] { return segmented_count_if(first, last, pred); },
        [&pred](It b, It e) { return segmented_count_if(b, e, pred); }, detail_algo::add_counts());
}

/// \ingroup parallel
/// \brief The number of elements equal to `value`, under `policy`.
template <class P, class It, class T>
inline detail_algo::if_policy<P, typename std::iterator_traits<It>::difference_type>
segmented_count(P&&, It first, It last, const T& value) {
    typedef typename std::iterator_traits<It>::difference_type D;
    return detail_algo::fold_runs<P>(
        first, last, D(0), [&] { return segmented_count(first, last, value); },
        [&value](It b, It e) { return segmented_count(b, e, value); }, detail_algo::add_counts());
}

/// \ingroup parallel
/// \brief The sum under `reduce`, from `init`, of `transform(x)` for every
/// element `x`, under `policy`; `reduce` is associative and commutative.
template <class P, class It, class T, class R, class U>
inline detail_algo::if_policy<P, T> segmented_transform_reduce(P&&, It first, It last, T init,
                                                               R reduce, U transform) {
    return detail_algo::transform_reduce_runs<P>(first, last, std::move(init), reduce, transform);
}

/// \ingroup parallel
/// \brief The sum under `reduce`, from `init`, of `transform(x, y)` for the
/// elements of `[first1, last1)` and the range at `first2`, pairwise, under
/// `policy`.
template <class P, class It1, class It2, class T, class R, class U>
inline detail_algo::if_policy<P, T>
segmented_transform_reduce(P&&, It1 first1, It1 last1, It2 first2, T init, R reduce, U transform) {
    detail_algo::par_split<It1> split;
    if (!detail_algo::split_for_tasks<P>(first1, last1, split)) {
        return detail_algo::no_throw([&] {
            return segmented_inner_product(first1, last1, first2, std::move(init), reduce,
                                           transform);
        });
    }
    detail_algo::run_positions<It2> at2;
    detail_algo::split_follow(split, first2, at2);
    detail_algo::run_values<T> parts;
    detail_algo::run_tasks(split.runs(), [&](std::size_t k) {
        const It1 b = split.at(k);
        const It2 b2 = at2[k];
        T acc(transform(*b, *b2));
        parts.emplace_at(k, segmented_inner_product(std::next(b), split.at(k + 1), std::next(b2),
                                                    std::move(acc), reduce, transform));
    });
    parts.set_size(split.runs());
    return detail_algo::no_throw([&] {
        for (std::size_t k = 0; k != split.runs(); ++k) {
            init = reduce(std::move(init), std::move(parts[k]));
        }
        return init;
    });
}

/// \ingroup parallel
/// \brief The sum, from `init`, of the products `x * y` of the elements of
/// `[first1, last1)` and the range at `first2`, pairwise, under `policy`.
template <class P, class It1, class It2, class T>
inline detail_algo::if_policy<P, T> segmented_transform_reduce(P&& policy, It1 first1, It1 last1,
                                                               It2 first2, T init) {
    return segmented_transform_reduce(policy, first1, last1, first2, std::move(init),
                                      segmented_default_plus(),
                                      [](const auto& x, const auto& y) { return x * y; });
}

/// \ingroup parallel
/// \brief The sum under `reduce`, from `init`, of the elements, under
/// `policy`; `reduce` is associative and commutative.
template <class P, class It, class T, class R>
inline detail_algo::if_policy<P, T> segmented_reduce(P&&, It first, It last, T init, R reduce) {
    detail_algo::identity_transform same;
    return detail_algo::transform_reduce_runs<P>(first, last, std::move(init), reduce, same);
}

/// \ingroup parallel
/// \brief The sum by `+`, from `init`, of the elements, under `policy`.
template <class P, class It, class T>
inline detail_algo::if_policy<P, T> segmented_reduce(P&& policy, It first, It last, T init) {
    return segmented_reduce(policy, first, last, std::move(init), segmented_default_plus());
}

/// \ingroup parallel
/// \brief The sum by `+` of the elements, from a value-initialised element,
/// under `policy`.
template <class P, class It>
inline detail_algo::if_policy<P, typename std::iterator_traits<It>::value_type>
segmented_reduce(P&& policy, It first, It last) {
    typedef typename std::iterator_traits<It>::value_type V;
    return segmented_reduce(policy, first, last, V{}, segmented_default_plus());
}

/// \ingroup parallel
/// \brief The first smallest element by `comp` under `policy`, or `last`.
template <class P, class It, class Comp>
inline detail_algo::if_policy<P, It> segmented_min_element(P&&, It first, It last, Comp comp) {
    return detail_algo::fold_runs<P>(
        first, last, last, [&] { return segmented_min_element(first, last, comp); },
        [&comp](It b, It e) { return segmented_min_element(b, e, comp); },
        [&](It kept, It later) { return detail_algo::pick_extreme(kept, later, last, comp); });
}

/// \ingroup parallel
/// \brief The first smallest element by `<` under `policy`, or `last`.
template <class P, class It>
inline detail_algo::if_policy<P, It> segmented_min_element(P&& policy, It first, It last) {
    return segmented_min_element(policy, first, last, segmented_default_less());
}

/// \ingroup parallel
/// \brief The first largest element by `comp` under `policy`, or `last`.
template <class P, class It, class Comp>
inline detail_algo::if_policy<P, It> segmented_max_element(P&&, It first, It last, Comp comp) {
    return detail_algo::fold_runs<P>(
        first, last, last, [&] { return segmented_max_element(first, last, comp); },
        [&comp](It b, It e) { return segmented_max_element(b, e, comp); },
        [&](It kept, It later) {
            return detail_algo::pick_extreme(
                kept, later, last, [&comp](const auto& x, const auto& y) { return comp(y, x); });
        });
}

/// \ingroup parallel
/// \brief The first largest element by `<` under `policy`, or `last`.
template <class P, class It>
inline detail_algo::if_policy<P, It> segmented_max_element(P&& policy, It first, It last) {
    return segmented_max_element(policy, first, last, segmented_default_less());
}

/// \ingroup parallel
/// \brief The first smallest and the last largest element by `comp` under
/// `policy`; both `last` for an empty range.
template <class P, class It, class Comp>
inline detail_algo::if_policy<P, std::pair<It, It>> segmented_minmax_element(P&&, It first, It last,
                                                                             Comp comp) {
    typedef std::pair<It, It> R;
    return detail_algo::fold_runs<P>(
        first, last, R(last, last), [&] { return segmented_minmax_element(first, last, comp); },
        [&comp](It b, It e) { return segmented_minmax_element(b, e, comp); },
        [&](R kept, R later) {
            return R(detail_algo::pick_extreme(kept.first, later.first, last, comp),
                     detail_algo::pick_extreme(
                         kept.second, later.second, last,
                         [&comp](const auto& x, const auto& y) { return !comp(x, y); }));
        });
}

/// \ingroup parallel
/// \brief The first smallest and the last largest element by `<` under
/// `policy`.
template <class P, class It>
inline detail_algo::if_policy<P, std::pair<It, It>> segmented_minmax_element(P&& policy, It first,
                                                                             It last) {
    return segmented_minmax_element(policy, first, last, segmented_default_less());
}

} // namespace container
} // namespace tessel

#endif
