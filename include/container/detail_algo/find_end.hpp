// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_find_end`: the start of the last occurrence of a pattern
/// in a range, or the range's end when there is none or the pattern is
/// empty. Elements match by `==` or by a binary predicate of the caller's.
///
/// With both ends of one bidirectional type the search runs backwards: the
/// segmented find_last_if finds the last place where the pattern's first
/// element occurs, and a forward verification compares the rest of the
/// pattern from there, across segment boundaries. Candidates come from the
/// back, so the first one that verifies is the answer. With a sentinel end
/// (or a forward-only iterator) one forward pass remembers the latest match.
/// Either way only positions from which the whole pattern still fits are
/// tried.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_END_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_END_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

struct find_end_equal {
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& a, const B& b) const {
        return a == b;
    }
};

// The caller's predicate as a class, which find_end_pred_deref can take as
// its base (a function pointer cannot be one). It is reached through a
// pointer: its call operator need not be const.
template <class Pred>
struct find_end_user_pred {
    Pred* pred;
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& a, const B& b) const {
        return static_cast<bool>((*pred)(a, b));
    }
};

// "Equals the pattern element at pos". The comparator is an empty base, so
// the predicate is one pattern position wide (Pred must be a class type).
template <class It, class Pred>
struct find_end_pred_deref : private Pred {
    It pos;
    TESSEL_CONTAINER_CONSTEXPR find_end_pred_deref(It p, Pred comp) : Pred(comp), pos(p) {}
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const T& x) const {
        return static_cast<const Pred&>(*this)(x, *pos);
    }
};

// Flat verification: compares [p, p_end) with the haystack from first, never
// past last. third: a decision was reached (the pattern is used up, or a
// mismatch lies inside the range) rather than the range running out. The end
// may be a sentinel, which lets the forward scan use it too.
template <class It, class S, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline segtrio<It, PatIt, bool>
find_end_verify(It first, S last, PatIt p, PatEnd p_end, Comp comp, non_segmented_iterator_tag) {
    while (first != last && p != p_end && comp(*first, *p)) {
        ++first;
        ++p;
    }
    return make_segtrio(first, p, p == p_end || first != last);
}

template <class It, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR segtrio<It, PatIt, bool>
find_end_verify(It first, It last, PatIt p, PatEnd p_end, Comp comp, segmented_iterator_tag);

// Verifies one local range and carries the pattern position and the
// decision to the next one. A decided step stops short of b, which ends the
// walk, except when the pattern ran out exactly at b: then the next piece
// is entered with nothing left to compare and stops at its start, which is
// the normal form of "one past the match".
template <class PatIt, class PatEnd, class Comp>
struct find_end_verify_step {
    PatIt p;
    PatEnd p_end;
    Comp comp;
    bool decided;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        const segtrio<L, PatIt, bool> r =
            find_end_verify(a, b, p, p_end, comp, typename segmentation_of<L>::type());
        p = r.second;
        decided = r.third;
        return r.first;
    }
};

template <class It, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline segtrio<It, PatIt, bool>
find_end_verify(It first, It last, PatIt p, PatEnd p_end, Comp comp, segmented_iterator_tag) {
    find_end_verify_step<PatIt, PatEnd, Comp> step = {p, p_end, comp, p == p_end};
    const It reached = segmented_walk_until(first, last, step);
    return make_segtrio(reached, step.p, step.decided);
}

// Backward scan: first and last of one bidirectional iterator type.
template <class It, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR It find_end_scan(It first, It last, PatIt s_first, PatEnd s_last,
                                            Comp comp, const std::bidirectional_iterator_tag&) {
    typedef typename segmentation_of<It>::type segmentation;
    typedef typename category_of<It>::type category;
    if (s_first == s_last) {
        return last;
    }
    PatIt rest = s_first;
    ++rest;
    // limit: one past the last position from which the whole pattern fits.
    It limit = last;
    for (PatIt q = rest; q != s_last; ++q) {
        if (limit == first) {
            return last; // the range is shorter than the pattern
        }
        --limit;
    }
    const find_end_pred_deref<PatIt, Comp> starts_pattern(s_first, comp);
    for (;;) {
        const It cand = find_last_if_scan(first, limit, starts_pattern, segmentation(), category());
        if (cand == limit) {
            return last;
        }
        if (rest == s_last) {
            return cand;
        }
        It next = cand;
        ++next;
        if (find_end_verify(next, last, rest, s_last, comp, segmentation()).second == s_last) {
            return cand;
        }
        limit = cand;
    }
}

// Forward scan: a sentinel end or a forward-only iterator.
template <class It, class S, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR It find_end_scan(It first, S last, PatIt s_first, PatEnd s_last,
                                            Comp comp, const std::forward_iterator_tag&) {
    It lead = first;
    if (s_first == s_last) {
        while (lead != last) {
            ++lead;
        }
        return lead;
    }
    PatIt rest = s_first;
    ++rest;
    for (PatIt q = rest; q != s_last; ++q) {
        if (lead == last) {
            return lead; // the range is shorter than the pattern
        }
        ++lead;
    }
    // lead runs len - 1 elements ahead, so limit stops one past the last
    // position from which the whole pattern fits.
    It limit = first;
    while (lead != last) {
        ++lead;
        ++limit;
    }
    It result = lead; // the end position until a match is found
    for (It cand = first; cand != limit; ++cand) {
        if (comp(*cand, *s_first)) {
            It next = cand;
            ++next;
            if (find_end_verify(next, last, rest, s_last, comp, non_segmented_iterator_tag())
                    .second == s_last) {
                result = cand;
            }
        }
    }
    return result;
}

} // namespace detail_algo

// The iterator's own category picks the scan: a bidirectional (or random
// access) tag binds to the backward overload when last has first's type; a
// sentinel end leaves only the forward overload, to which every forward tag
// converts.

/// \ingroup nonmodifying
/// \brief The start of the last occurrence of the pattern
/// `[s_first, s_last)` in `[first, last)`, or the end when there is none or
/// the pattern is empty.
///
/// Elements are compared with `==`, as `*i == *p` for a range element `i`
/// and a pattern element `p`. Only positions from which the whole pattern
/// still fits are tried.
///
/// With both ends of one bidirectional type (or an `iterator`/`const_iterator`
/// pair of one random-access segmented container) the search runs from the
/// back: candidates for the pattern's first element are found from the back
/// and the rest of the pattern is verified forward from each, across
/// segment boundaries, so the first candidate that verifies is the answer.
/// With a sentinel end or a forward-only iterator, one forward pass keeps the
/// latest match.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam PatIt A forward iterator over the pattern.
/// \tparam PatEnd The type of the pattern's end: `PatIt` or a sentinel.
/// \param first The first position of the range searched.
/// \param last The end of the range searched.
/// \param s_first The first position of the pattern.
/// \param s_last The end of the pattern.
/// \return The first position of the last occurrence; otherwise the end of
/// the range, as a position of the type of `first` that equals `last`.
/// \pre `[first, last)` and `[s_first, s_last)` are valid ranges.
/// \par Complexity
/// At most `S * (N - S + 1)` comparisons, where `N` is the length of the
/// range and `S` that of the pattern.
/// \blockpath The backward search, for a bidirectional `It`, walks the
/// segments from the back where the segment iterator has `--`, and scans
/// them front to back otherwise (see segmented_iterator_traits); a
/// forward-only `It` takes the forward pass element by element.
/// \nothrowown
template <class It, class S, class PatIt, class PatEnd>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_end(It first, S last, PatIt s_first,
                                                        PatEnd s_last) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::find_end_scan(first, in::end(first, last), s_first, s_last,
                                      detail_algo::find_end_equal(),
                                      typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief The start of the last occurrence of `[s_first, s_last)` in
/// `[first, last)` where `pred(element, pattern element)` holds all along the
/// pattern, or `last` when there is none or the pattern is empty.
///
/// As the four-argument form, with `pred` in place of `==`: it may be copied
/// and is called as `pred(*i, *p)` with `i` in the range and `p` in the
/// pattern.
/// \tparam Pred A binary predicate.
/// \param first The start of the range searched.
/// \param last Its end: an iterator of `first`'s type, a `const_iterator` of
/// the same container, or a sentinel.
/// \param s_first The start of the pattern.
/// \param s_last Its end.
/// \param pred The predicate.
/// \return The position of the occurrence's first element, in normal form,
/// or `last` as a position of `first`'s type.
/// \par Complexity
/// At most `S * (N - S + 1)` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It, class S, class PatIt, class PatEnd, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_end(It first, S last, PatIt s_first,
                                                        PatEnd s_last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const detail_algo::find_end_user_pred<Pred> comp = {&pred};
    return detail_algo::find_end_scan(first, in::end(first, last), s_first, s_last, comp,
                                      typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief The start of the last occurrence of the range `pattern` in the
/// range `r`, or the end of `r`: segmented_find_end(begin(r), end(r),
/// begin(pattern), end(pattern)).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (a view that does not own its elements, such
/// as a joined_view, or a type for which enable_borrowed_range or, from
/// C++20, `std::ranges::enable_borrowed_range` holds). Any other rvalue is
/// refused at compile time. `pattern` may be any range, a temporary
/// included.
/// \tparam R A range.
/// \tparam P A range whose elements compare with those of `r` by `==`.
/// \param r The range searched.
/// \param pattern The pattern.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `S * (N - S + 1)` comparisons.
/// \rangeform
/// \nothrowown
template <class R, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_end(R&& r, P&& pattern) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_end: the position found would dangle in a temporary range");
    return segmented_find_end(detail_algo::range_begin(r), detail_algo::range_end(r),
                              detail_algo::range_begin(pattern), detail_algo::range_end(pattern));
}

/// \ingroup nonmodifying
/// \brief The range form with a predicate: segmented_find_end(begin(r),
/// end(r), begin(pattern), end(pattern), pred); `r` must outlive the call.
/// \param r The range searched.
/// \param pattern The pattern.
/// \param pred The predicate, called as `pred(element, pattern element)`.
/// \return A position in `r` of its begin's type.
/// \rangeform
/// \nothrowown
template <class R, class P, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_end(R&& r, P&& pattern, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_end: the position found would dangle in a temporary range");
    return segmented_find_end(detail_algo::range_begin(r), detail_algo::range_end(r),
                              detail_algo::range_begin(pattern), detail_algo::range_end(pattern),
                              pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_end)

} // namespace container
} // namespace tessel

#endif
