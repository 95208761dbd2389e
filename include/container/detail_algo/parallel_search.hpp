// SPDX-License-Identifier: MIT
/// \file
/// \brief The execution-policy overloads that search or test a range: find,
/// find_if, find_if_not, all_of, any_of, none_of, adjacent_find,
/// is_sorted_until, is_sorted, is_partitioned, find_end, mismatch, equal,
/// lexicographical_compare.
///
/// The runs are searched by the sequential entry points; the earliest run
/// with a hit gives the answer (the latest, for find_end), and runs after a
/// known hit are skipped. A search that looks at neighbours (adjacent_find,
/// is_sorted_until, find_end) reads past its run's end by what the pattern
/// needs, so a hit across two runs is seen.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_SEARCH_HPP

#include <container/detail_algo/adjacent_find.hpp>
#include <container/detail_algo/all_of.hpp>
#include <container/detail_algo/equal.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/mismatch.hpp>
#include <container/detail_algo/parallel_runs.hpp>

#include <functional>
#include <iterator>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// A search whose hit is a position in the run: hit = search(b, e).
template <class P, class It, class Search>
inline It first_position(It first, It last, Search search) {
    return first_hit<P>(first, last, last, [&search](It b, It e, It& hit) {
        hit = search(b, e);
        return hit != e;
    });
}

// The end of a run read one element on, so that a pair across the boundary
// is seen (last stays last).
template <class It>
inline It one_past(It e, const It& last) {
    return e == last ? e : std::next(e);
}

// A search over the run widened to ext = widen(e); the hit lies before e.
template <class P, class It, class Widen, class Search>
inline It widened_position(It first, It last, Widen widen, Search search) {
    return first_hit<P>(first, last, last, [&](It b, It e, It& hit) {
        const It ext = widen(e);
        hit = search(b, ext);
        return hit != ext;
    });
}

template <class P, class It1, class It2, class Pred>
inline std::pair<It1, It2> mismatch_n(It1 first1, It1 last1, It2 first2, Pred& pred) {
    return first_hit2<P>(
        first1, last1, first2, [last1](It2 end2) { return std::make_pair(last1, end2); },
        [&pred](It1 b, It1 e, It2 b2, std::pair<It1, It2>& hit) {
            hit = segmented_mismatch(b, e, b2, pred);
            return hit.first != e;
        });
}

} // namespace detail_algo

/// \ingroup parallel
/// \brief The first element equal to `value` under `policy`, or `last`.
template <class P, class It, class T>
inline detail_algo::if_policy<P, It> segmented_find(P&&, It first, It last, const T& value) {
    return detail_algo::first_position<P>(first, last, [&value](It b, It e) {
        return segmented_find(b, e, detail_algo::value_out_of_sight(value));
    });
}

/// \ingroup parallel
/// \brief The first element for which `pred` holds under `policy`, or `last`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, It> segmented_find_if(P&&, It first, It last, Pred pred) {
    return detail_algo::first_position<P>(
        first, last, [&pred](It b, It e) { return segmented_find_if(b, e, pred); });
}

/// \ingroup parallel
/// \brief The first element for which `pred` fails under `policy`, or `last`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, It> segmented_find_if_not(P&&, It first, It last, Pred pred) {
    return detail_algo::first_position<P>(
        first, last, [&pred](It b, It e) { return segmented_find_if_not(b, e, pred); });
}

/// \ingroup parallel
/// \brief Whether `pred` holds for every element (true for none) under
/// `policy`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, bool> segmented_all_of(P&& policy, It first, It last, Pred pred) {
    return segmented_find_if_not(policy, first, last, pred) == last;
}

/// \ingroup parallel
/// \brief Whether `pred` holds for some element under `policy`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, bool> segmented_any_of(P&& policy, It first, It last, Pred pred) {
    return segmented_find_if(policy, first, last, pred) != last;
}

/// \ingroup parallel
/// \brief Whether `pred` holds for no element under `policy`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, bool> segmented_none_of(P&& policy, It first, It last, Pred pred) {
    return segmented_find_if(policy, first, last, pred) == last;
}

/// \ingroup parallel
/// \brief The first of the first two adjacent elements for which `pred`
/// holds under `policy`, or `last`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, It> segmented_adjacent_find(P&&, It first, It last, Pred pred) {
    return detail_algo::widened_position<P>(
        first, last, [last](It e) { return detail_algo::one_past(e, last); },
        [&pred](It b, It e) { return segmented_adjacent_find(b, e, pred); });
}

/// \ingroup parallel
/// \brief The first of the first two adjacent equal elements under
/// `policy`, or `last`.
template <class P, class It>
inline detail_algo::if_policy<P, It> segmented_adjacent_find(P&& policy, It first, It last) {
    return segmented_adjacent_find(policy, first, last, std::equal_to<>());
}

/// \ingroup parallel
/// \brief The end of the longest sorted prefix under `comp` and `policy`.
template <class P, class It, class Comp>
inline detail_algo::if_policy<P, It> segmented_is_sorted_until(P&&, It first, It last, Comp comp) {
    return detail_algo::widened_position<P>(
        first, last, [last](It e) { return detail_algo::one_past(e, last); },
        [&comp](It b, It e) { return segmented_is_sorted_until(b, e, comp); });
}

/// \ingroup parallel
/// \brief The end of the longest prefix sorted by `<` under `policy`.
template <class P, class It>
inline detail_algo::if_policy<P, It> segmented_is_sorted_until(P&& policy, It first, It last) {
    return segmented_is_sorted_until(policy, first, last, std::less<>());
}

/// \ingroup parallel
/// \brief Whether `[first, last)` is sorted by `comp` under `policy`.
template <class P, class It, class Comp>
inline detail_algo::if_policy<P, bool> segmented_is_sorted(P&& policy, It first, It last,
                                                           Comp comp) {
    return segmented_is_sorted_until(policy, first, last, comp) == last;
}

/// \ingroup parallel
/// \brief Whether `[first, last)` is sorted by `<` under `policy`.
template <class P, class It>
inline detail_algo::if_policy<P, bool> segmented_is_sorted(P&& policy, It first, It last) {
    return segmented_is_sorted_until(policy, first, last, std::less<>()) == last;
}

/// \ingroup parallel
/// \brief Whether every element for which `pred` holds comes before every
/// one for which it fails, under `policy`.
template <class P, class It, class Pred>
inline detail_algo::if_policy<P, bool> segmented_is_partitioned(P&& policy, It first, It last,
                                                                Pred pred) {
    return segmented_none_of(policy, segmented_find_if_not(policy, first, last, pred), last, pred);
}

/// \ingroup parallel
/// \brief The start of the last occurrence of `[s_first, s_last)` in
/// `[first, last)` under `pred` and `policy`; `last` for none or an empty
/// pattern.
template <class P, class It, class PatIt, class Pred>
inline detail_algo::if_policy<P, It> segmented_find_end(P&&, It first, It last, PatIt s_first,
                                                        PatIt s_last, Pred pred) {
    const auto m = std::distance(s_first, s_last);
    if (m == 0) {
        return last;
    }
    return detail_algo::first_hit<P, true>(first, last, last, [&](It b, It e, It& hit) {
        const It ext = detail_algo::advanced_within(e, last, m - 1);
        hit = segmented_find_end(b, ext, s_first, s_last, pred);
        return hit != ext;
    });
}

/// \ingroup parallel
/// \brief segmented_find_end() with `==` under `policy`.
template <class P, class It, class PatIt>
inline detail_algo::if_policy<P, It> segmented_find_end(P&& policy, It first, It last,
                                                        PatIt s_first, PatIt s_last) {
    return segmented_find_end(policy, first, last, s_first, s_last, std::equal_to<>());
}

/// \ingroup parallel
/// \brief The first pair of positions at which `[first1, last1)` and the
/// range at `first2` differ under `pred` and `policy`.
template <class P, class It1, class It2, class Pred>
inline detail_algo::if_policy<P, std::pair<It1, It2>> segmented_mismatch(P&&, It1 first1, It1 last1,
                                                                         It2 first2, Pred pred) {
    return detail_algo::mismatch_n<P>(first1, last1, first2, pred);
}

/// \ingroup parallel
/// \brief segmented_mismatch() with `==` under `policy`.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, std::pair<It1, It2>> segmented_mismatch(P&& policy, It1 first1,
                                                                         It1 last1, It2 first2) {
    return segmented_mismatch(policy, first1, last1, first2, std::equal_to<>());
}

/// \ingroup parallel
/// \brief The first pair of positions at which `[first1, last1)` and
/// `[first2, last2)` differ under `pred` and `policy`, over the shorter
/// length.
template <class P, class It1, class It2, class Pred>
inline detail_algo::if_policy<P, std::pair<It1, It2>>
segmented_mismatch(P&&, It1 first1, It1 last1, It2 first2, It2 last2, Pred pred) {
    const auto n1 = detail_algo::range_length(first1, last1);
    const auto n2 = detail_algo::range_length(first2, last2);
    if (n2 < n1) {
        last1 = detail_algo::advanced(first1, n2);
    }
    return detail_algo::mismatch_n<P>(first1, last1, first2, pred);
}

/// \ingroup parallel
/// \brief segmented_mismatch() of two ranges with `==` under `policy`.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, std::pair<It1, It2>>
segmented_mismatch(P&& policy, It1 first1, It1 last1, It2 first2, It2 last2) {
    return segmented_mismatch(policy, first1, last1, first2, last2, std::equal_to<>());
}

/// \ingroup parallel
/// \brief Whether `[first1, last1)` equals the range at `first2` under
/// `pred` and `policy`.
template <class P, class It1, class It2, class Pred>
inline detail_algo::if_policy<P, bool> segmented_equal(P&& policy, It1 first1, It1 last1,
                                                       It2 first2, Pred pred) {
    return segmented_mismatch(policy, first1, last1, first2, pred).first == last1;
}

/// \ingroup parallel
/// \brief segmented_equal() with `==` under `policy`.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, bool> segmented_equal(P&& policy, It1 first1, It1 last1,
                                                       It2 first2) {
    return segmented_equal(policy, first1, last1, first2, std::equal_to<>());
}

/// \ingroup parallel
/// \brief Whether `[first1, last1)` and `[first2, last2)` have the same
/// length and equal elements under `pred` and `policy`.
template <class P, class It1, class It2, class Pred>
inline detail_algo::if_policy<P, bool> segmented_equal(P&& policy, It1 first1, It1 last1,
                                                       It2 first2, It2 last2, Pred pred) {
    if (detail_algo::range_length(first1, last1) != detail_algo::range_length(first2, last2)) {
        return false;
    }
    return segmented_equal(policy, first1, last1, first2, pred);
}

/// \ingroup parallel
/// \brief segmented_equal() of two ranges with `==` under `policy`.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, bool> segmented_equal(P&& policy, It1 first1, It1 last1,
                                                       It2 first2, It2 last2) {
    return segmented_equal(policy, first1, last1, first2, last2, std::equal_to<>());
}

/// \ingroup parallel
/// \brief Whether `[first1, last1)` comes before `[first2, last2)` in the
/// dictionary order by `comp`, under `policy`.
template <class P, class It1, class It2, class Comp>
inline detail_algo::if_policy<P, bool> segmented_lexicographical_compare(P&& policy, It1 first1,
                                                                         It1 last1, It2 first2,
                                                                         It2 last2, Comp comp) {
    const auto n1 = detail_algo::range_length(first1, last1);
    const auto n2 = detail_algo::range_length(first2, last2);
    if (n2 < n1) {
        last1 = detail_algo::advanced(first1, n2);
    }
    const std::pair<It1, It2> m =
        segmented_mismatch(policy, first1, last1, first2, [&comp](const auto& a, const auto& b) {
            return !comp(a, b) && !comp(b, a);
        });
    return m.first == last1 ? n1 < n2 : comp(*m.first, *m.second);
}

/// \ingroup parallel
/// \brief segmented_lexicographical_compare() by `<` under `policy`.
template <class P, class It1, class It2>
inline detail_algo::if_policy<P, bool>
segmented_lexicographical_compare(P&& policy, It1 first1, It1 last1, It2 first2, It2 last2) {
    return segmented_lexicographical_compare(policy, first1, last1, first2, last2, std::less<>());
}

} // namespace container
} // namespace tessel

#endif
