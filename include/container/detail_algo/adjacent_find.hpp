// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_adjacent_find`: the first element of a range that
/// equals the element after it (or that a binary predicate relates to it),
/// or the range's end when no two neighbours do.
//
// The search is is_sorted_until's: each element tested with its predecessor,
// pred(*prev, *next) in place of comp(*next, *prev), so over a segmented
// range the previous element's leaf iterator is carried from piece to piece
// and a pair that straddles two segments, or two inner containers, is tested
// like any other. That search hands back the second element of the pair; the
// answer is the one before it, one step back (forward-only iterators find it
// again from the front, with no further predicate call).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_FIND_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_FIND_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// is_sorted_until calls its comparator as (element, predecessor).
template <class Pred>
struct predecessor_first {
    Pred pred;
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& next, const B& prev) {
        return pred(prev, next);
    }
};

// The element before second, which follows first.
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It element_before(It, It second,
                                                    const std::bidirectional_iterator_tag&) {
    --second;
    return second;
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It element_before(It first, const It& second,
                                                    const std::forward_iterator_tag&) {
    for (It next = first; ++next != second;) {
        first = next;
    }
    return first;
}

template <class It, class S, class Pred, class Seg, class C>
TESSEL_CONTAINER_CONSTEXPR inline It adjacent_find_dispatch(It first, S last, Pred pred, Seg seg,
                                                            C cat) {
    if (first == last) {
        return first;
    }
    const predecessor_first<Pred> test = {pred};
    const It second = segmented_is_sorted_until_dispatch(first, last, test, seg, cat);
    if (second == last) {
        return second;
    }
    return element_before(first, second, cat);
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief The first element of `[first, last)` that `pred` relates to the
/// element after it, or the end when no two neighbours are so related.
///
/// Each element is tested with the one after it, the two in range order;
/// over a segmented range a pair that straddles two segments is tested
/// like any other.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible binary predicate, called as
/// `pred(*i, *(i + 1))`, whose result converts to `bool`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The position of the first element of the first such pair;
/// otherwise the end of the range, as a position of the type of `first`
/// that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// For a non-empty range, exactly `min(i + 1, N - 1)` applications of
/// `pred`, where `i` is the index of the element returned and `N` the
/// length of the range; none for an empty one.
/// \blockpath The last element of each segment is carried to the next
/// non-empty one for the pair that straddles them; the answer is found one
/// step back from the pair's second element (from the front again, with no
/// further call of the predicate, for forward-only iterators).
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_adjacent_find(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::adjacent_find_dispatch(first, in::end(first, last), pred,
                                               typename in::segmentation(),
                                               typename detail_algo::category_of<It>::type());
}

// Two-argument form: an iterator and an end (the range form below takes a
// range and a predicate).

/// \ingroup nonmodifying
/// \brief The first element of `[first, last)` that equals the element
/// after it, or the end when no two neighbours are equal:
/// segmented_adjacent_find with the predicate `a == b`.
///
/// Each element is tested with the one after it, the two in range order;
/// over a segmented range a pair that straddles two segments is tested
/// like any other.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The position of the first element of the first such pair;
/// otherwise the end of the range, as a position of the type of `first`
/// that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// For a non-empty range, exactly `min(i + 1, N - 1)` applications of
/// `==`, where `i` is the index of the element returned and `N` the
/// length of the range; none for an empty one.
/// \blockpath The last element of each segment is carried to the next
/// non-empty one for the pair that straddles them; the answer is found one
/// step back from the pair's second element (from the front again, with no
/// further call of the predicate, for forward-only iterators).
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_adjacent_find(It first, S last) {
    return segmented_adjacent_find(first, last, detail_algo::equal_elements());
}

/// \ingroup nonmodifying
/// \brief The first element of the range `r` that `pred` relates to the
/// element after it, or the end of `r`: segmented_adjacent_find(begin(r),
/// end(r), pred).
///
/// A call with an iterator and its end as its two arguments (an array and
/// a pointer among them) is the iterator form without a predicate.
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// For a non-empty range, exactly `min(i + 1, N - 1)` applications of
/// `pred`, where `i` is the index of the element returned and `N` the
/// length of the range; none for an empty one.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Pred>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_adjacent_find(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_adjacent_find: the position found would dangle in a temporary range");
    return segmented_adjacent_find(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup nonmodifying
/// \brief The first element of the range `r` that equals the element after
/// it, or the end of `r`: segmented_adjacent_find(begin(r), end(r)).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \param r The range.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// For a non-empty range, exactly `min(i + 1, N - 1)` applications of
/// `==`, where `i` is the index of the element returned and `N` the
/// length of the range; none for an empty one.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_adjacent_find(R&& r) {
    return segmented_adjacent_find(std::forward<R>(r), detail_algo::equal_elements());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_adjacent_find)

} // namespace container
} // namespace tessel

#endif
