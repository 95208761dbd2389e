// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_is_sorted_until`: the first position whose element is
/// ordered before its predecessor, or the end; segmented_is_sorted: whether
/// that is the end.
///
/// Over a segmented range the early-exit walk hands out the pieces; each
/// piece runs the plain comparison loop with the previous element held in an
/// iterator of the innermost (leaf) type. That iterator is carried from piece
/// to piece, so the one comparison that straddles a segment boundary is made
/// with the last element of the previous non-empty segment, and empty
/// segments pass it on untouched.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_IS_SORTED_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_IS_SORTED_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

/// \ingroup sorting
/// \brief The comparator of the sorting algorithms' forms without one:
/// `a < b`.
struct segmented_default_less {
    /// \brief Whether `a` is ordered before `b`.
    /// \param a The left operand.
    /// \param b The right operand.
    /// \return `a < b`.
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& a, const B& b) const {
        return a < b;
    }
};

namespace detail_algo {

// Flat loop over a forward-only range: the predecessor travels with the loop.
template <class It, class S, class Comp, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Leaf>
sorted_until_flat(It first, S last, Comp comp, Leaf prev, const std::forward_iterator_tag&) {
    for (; first != last; ++first) {
        if (comp(*first, *prev)) {
            break;
        }
        prev = first;
    }
    return make_segduo(first, prev);
}

// Bidirectional: after the first comparison (with the carried predecessor)
// the loop steps one iterator only and reaches each predecessor by stepping
// back, the same loop as a flat search; the predecessor to hand on is rebuilt
// once at the end instead of being copied on every step.
template <class It, class S, class Comp, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Leaf>
sorted_until_flat(It first, S last, Comp comp, Leaf prev, const std::bidirectional_iterator_tag&) {
    if (first == last || comp(*first, *prev)) {
        return make_segduo(first, prev);
    }
    It next = first;
    while (++next != last) {
        It before = next;
        --before;
        if (comp(*next, *before)) {
            break;
        }
    }
    It last_checked = next;
    --last_checked;
    return make_segduo(next, Leaf(last_checked));
}

// "Ordered before the element in front of it."
template <class Comp>
struct descends_test {
    Comp& comp;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(It it) const {
        return comp(*it, *(it - 1));
    }
};

// Random access with an end of the same type: the same search, four
// comparisons a loop trip. The predecessor handed on is the piece's last
// element whether or not a descent was found: after a descent nothing reads
// it, and not tying it to the hit keeps the loop free of bookkeeping.
template <class It, class Comp, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Leaf>
sorted_until_flat(It first, It last, Comp comp, Leaf prev, const std::random_access_iterator_tag&) {
    if (first == last || comp(*first, *prev)) {
        return make_segduo(first, prev);
    }
    descends_test<Comp> test = {comp};
    const It next = unrolled_find_if(first + 1, last, test);
    return make_segduo(next, Leaf(last - 1));
}

// Flat step: compares each element of [first, last) with its predecessor,
// prev first. Returns the first descent (or the end) and, when there is no
// descent, the last element (the predecessor of the next piece). Also the
// whole search for non-segmented iterators and sentinel ends, hence the
// separate end type.
template <class It, class S, class Comp, class Leaf>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Leaf>
sorted_until_rec(It first, S last, Comp comp, Leaf prev, non_segmented_iterator_tag) {
    return sorted_until_flat(first, last, comp, prev, typename category_of<It>::type());
}

template <class It, class Comp, class Leaf, class C>
TESSEL_CONTAINER_CONSTEXPR segduo<It, Leaf>
sorted_until_rec(It first, It last, Comp comp, Leaf prev, const segmented_iterator_tag&, C);

// The walk's step: the comparator and the previous element live here
// between pieces. It returns where its piece stopped, which ends the walk
// short of the piece's end at a descent.
template <class Comp, class Leaf>
struct sorted_until_step {
    Comp comp;
    Leaf prev;

    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        const segduo<L, Leaf> r = run(a, b, typename segmentation_of<L>::type());
        prev = r.second;
        return r.first;
    }

    template <class L>
    TESSEL_CONTAINER_CONSTEXPR segduo<L, Leaf> run(L a, L b, segmented_iterator_tag tag) {
        return sorted_until_rec(a, b, comp, prev, tag, typename category_of<L>::type());
    }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR segduo<L, Leaf> run(L a, L b, non_segmented_iterator_tag tag) {
        return sorted_until_rec(a, b, comp, prev, tag);
    }
};

template <class It, class Comp, class Leaf, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Leaf>
sorted_until_rec(It first, It last, Comp comp, Leaf prev, const segmented_iterator_tag&, C) {
    sorted_until_step<Comp, Leaf> step = {comp, prev};
    const It pos = segmented_walk_until(first, last, step);
    return make_segduo(pos, step.prev);
}

// Flat search: each element after the first compared with its predecessor.
template <class It, class S, class Comp, class C>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_is_sorted_until_dispatch(It first, S last, Comp comp, non_segmented_iterator_tag tag, C) {
    const It prev = first;
    ++first;
    return sorted_until_rec(first, last, comp, prev, tag).first;
}

// Segmented search: the first element is only ever a predecessor, so the
// walk starts one element in, with prev at the first element's leaf.
template <class It, class Comp, class C>
TESSEL_CONTAINER_CONSTEXPR inline It
segmented_is_sorted_until_dispatch(It first, It last, Comp comp, segmented_iterator_tag tag,
                                   C cat) {
    const typename leaf_of<It>::type prev = leaf_of<It>::get(first);
    ++first;
    return sorted_until_rec(first, last, comp, prev, tag, cat).first;
}

} // namespace detail_algo

/// \ingroup sorting
/// \brief The first position of `[first, last)` whose element is ordered
/// before the element in front of it, or the end.
///
/// Each element after the first is compared with its predecessor as
/// `comp(*i, *prev)`, front to back, until the first one for which that
/// holds; across a segment boundary the predecessor is the last element of
/// the previous non-empty segment.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Comp A predicate on two elements, true when its first argument
/// is ordered before its second (a strict weak ordering, for the answer to
/// mean "sorted"). It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param comp The ordering.
/// \return The first `i` in `[first + 1, last)` with `comp(*i, *(i - 1))`;
/// the end of the range when there is none (`first` when the range is
/// empty). The result has the type of `first`; the end is handed back as a
/// position of that type that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N - 1` applications of `comp` for a range of `N > 0` elements
/// (one per element after the first, up to the one returned), none for an
/// empty range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_is_sorted_until(It first, S last, Comp comp) {
    typedef detail_algo::range_entry<It, S> in;
    if (first == last) {
        return first;
    }
    return detail_algo::segmented_is_sorted_until_dispatch(
        first, in::end(first, last), comp, typename in::segmentation(),
        typename detail_algo::category_of<It>::type());
}

/// \ingroup sorting
/// \brief `segmented_is_sorted_until(first, last, segmented_default_less())`:
/// the first position whose element is less than the one in front of it,
/// by `<`, or the end.
///
/// This form takes part in overload resolution only when `first` is an
/// iterator and `last` compares with it (a range and a comparator take the
/// range form).
/// \tparam It A forward iterator whose elements compare by `<`.
/// \tparam S The type of the end.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return As for the form with a comparator.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N - 1` comparisons.
/// \blockpath
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_is_sorted_until(It first, S last) {
    return segmented_is_sorted_until(first, last, segmented_default_less());
}

/// \ingroup sorting
/// \brief Whether `[first, last)` is sorted by `comp`: no element is ordered
/// before the one in front of it.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Comp A predicate on two elements, true when its first argument
/// is ordered before its second (a strict weak ordering, for the answer to
/// mean "sorted"). It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param comp The ordering.
/// \return `segmented_is_sorted_until(first, last, comp) == last`; `true`
/// for an empty range and for one element.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N - 1` applications of `comp`, stopping at the first descent.
/// \blockpath
/// \nothrowown
template <class It, class S, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline bool segmented_is_sorted(It first, S last, Comp comp) {
    return segmented_is_sorted_until(first, last, comp) == last;
}

/// \ingroup sorting
/// \brief Whether `[first, last)` is sorted by `<`:
/// segmented_is_sorted(first, last, segmented_default_less()).
///
/// This form takes part in overload resolution only when `first` is an
/// iterator and `last` compares with it (a range and a comparator take the
/// range form).
/// \tparam It A forward iterator whose elements compare by `<`.
/// \tparam S The type of the end.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return Whether no element is less than the one in front of it.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N - 1` comparisons.
/// \blockpath
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, bool>::type
    segmented_is_sorted(It first, S last) {
    return segmented_is_sorted(first, last, segmented_default_less());
}

/// \ingroup sorting
/// \brief The first position of the range `r` whose element is ordered
/// before the one in front of it, or the end of `r`:
/// segmented_is_sorted_until(begin(r), end(r), comp).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (a view that does not own its elements, such
/// as a joined_view, or a type for which enable_borrowed_range or, from
/// C++20, `std::ranges::enable_borrowed_range` holds). Any other rvalue is
/// refused at compile time.
/// \tparam R A range.
/// \tparam Comp A predicate on two elements, true when its first argument
/// is ordered before its second (a strict weak ordering, for the answer to
/// mean "sorted"). It may be copied.
/// \param r The range.
/// \param comp The ordering.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N - 1` applications of `comp`.
/// \rangeform
/// \nothrowown
template <class R, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_is_sorted_until(R&& r, Comp comp) {
    static_assert(
        detail_algo::is_borrowed<R>::value,
        "segmented_is_sorted_until: the position found would dangle in a temporary range");
    return segmented_is_sorted_until(detail_algo::range_begin(r), detail_algo::range_end(r), comp);
}

/// \ingroup sorting
/// \brief The first position of the range `r` whose element is less than
/// the one in front of it, by `<`, or the end of `r`.
///
/// As the range form with a comparator, with segmented_default_less: `r`
/// must be an lvalue or a borrowed range.
/// \tparam R A range whose elements compare by `<`.
/// \param r The range.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N - 1` comparisons.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_is_sorted_until(R&& r) {
    return segmented_is_sorted_until(std::forward<R>(r), segmented_default_less());
}

/// \ingroup sorting
/// \brief Whether the range `r` is sorted by `comp`:
/// segmented_is_sorted(begin(r), end(r), comp).
///
/// \tparam R A range (an rvalue is fine: no position is handed back).
/// \tparam Comp A predicate on two elements, true when its first argument
/// is ordered before its second (a strict weak ordering, for the answer to
/// mean "sorted"). It may be copied.
/// \param r The range.
/// \param comp The ordering.
/// \return Whether no element of `r` is ordered before the one in front of
/// it.
/// \par Complexity
/// At most `N - 1` applications of `comp`.
/// \rangeform
/// \nothrowown
template <class R, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_is_sorted(R&& r, Comp comp) {
    return segmented_is_sorted(detail_algo::range_begin(r), detail_algo::range_end(r), comp);
}

/// \ingroup sorting
/// \brief Whether the range `r` is sorted by `<`.
///
/// \tparam R A range whose elements compare by `<` (an rvalue is fine).
/// \param r The range.
/// \return Whether no element of `r` is less than the one in front of it.
/// \par Complexity
/// At most `N - 1` comparisons.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, bool>::type
    segmented_is_sorted(R&& r) {
    return segmented_is_sorted(detail_algo::range_begin(r), detail_algo::range_end(r),
                               segmented_default_less());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_is_sorted_until)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_is_sorted)

} // namespace container
} // namespace tessel

#endif
