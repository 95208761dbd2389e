// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_search`: the start of the first occurrence of a pattern
/// in a range. Elements match by `==` or by a binary predicate of the
/// caller's.
//
// The segmented find looks for the next place where the pattern's first
// element occurs (the unrolled flat search inside each piece); find_end's
// verification then compares the rest of the pattern from there, across
// segment boundaries (a match may straddle any number of them). The pattern
// may be segmented too: it is read through its own iterator. A verification
// that runs out of range ends the search, since no later start fits.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// starts_pattern: the test for a start, "equals the pattern's first
// element" by comp.
template <class It, class S, class PatIt, class PatEnd, class Comp, class Start>
TESSEL_CONTAINER_CONSTEXPR inline It search_scan(It first, S last, PatIt s_first, PatEnd s_last,
                                                 Comp comp, Start starts_pattern) {
    PatIt rest = s_first;
    ++rest;
    for (;;) {
        first = segmented_find_if(first, last, starts_pattern);
        if (first == last) {
            return first;
        }
        It next = first;
        ++next;
        const segtrio<It, PatIt, bool> r = find_end_verify(
            next, last, rest, s_last, comp, typename range_segmentation<It, S>::type());
        if (r.second == s_last) {
            return first;
        }
        if (!r.third) {
            return r.first; // the range ran out: the end
        }
        first = next;
    }
}

template <class It, class S, class PatIt, class PatEnd, class Comp>
TESSEL_CONTAINER_CONSTEXPR inline It search_scan(It first, S last, PatIt s_first, PatEnd s_last,
                                                 Comp comp) {
    if (s_first == s_last) {
        return first;
    }
    return search_scan(first, last, s_first, s_last, comp,
                       find_end_pred_deref<PatIt, Comp>(s_first, comp));
}

// A pattern of numbers compared by ==: its first element is copied, which
// nobody can tell, and the starts are found by the search for a value (the
// compilers then need not reload it, and integers in memory are compared 16
// bytes at a time).
template <class It, class S, class PatIt, class PatEnd>
TESSEL_CONTAINER_CONSTEXPR inline It search_equal(It first, S last, PatIt s_first, PatEnd s_last,
                                                  std::false_type /*numbers*/) {
    return search_scan(first, last, s_first, s_last, find_end_equal());
}

template <class It, class S, class PatIt, class PatEnd>
TESSEL_CONTAINER_CONSTEXPR inline It search_equal(It first, S last, PatIt s_first, PatEnd s_last,
                                                  std::true_type /*numbers*/) {
    if (s_first == s_last) {
        return first;
    }
    typedef typename std::iterator_traits<PatIt>::value_type V;
    const V start = *s_first;
    return search_scan(first, last, s_first, s_last, find_end_equal(), equal_to_value<V>{start});
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief The start of the first occurrence of `[s_first, s_last)` in
/// `[first, last)`; `first` for an empty pattern, the end when there is
/// none.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam PatIt A forward iterator over the pattern (segmented or not).
/// \tparam PatEnd The pattern's end: `PatIt` or a sentinel.
/// \param first The start of the range searched.
/// \param last Its end.
/// \param s_first The start of the pattern.
/// \param s_last Its end.
/// \return The position of the occurrence's first element, in normal form,
/// or the end as a position of `first`'s type.
/// \par Complexity
/// At most `N * S` comparisons, `S` the length of the pattern.
/// \blockpath Starts are found with the segmented search for the pattern's
/// first element (for numbers, segmented_find's search for its value); a
/// match that straddles segments is verified across them.
/// \nothrowown
template <class It, class S, class PatIt, class PatEnd>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_search(It first, S last, PatIt s_first,
                                                      PatEnd s_last) {
    typedef detail_algo::range_entry<It, S> in;
    typedef typename std::iterator_traits<PatIt>::value_type V;
    return detail_algo::search_equal(first, in::end(first, last), s_first, s_last,
                                     std::is_arithmetic<V>());
}

/// \ingroup nonmodifying
/// \brief As the four-argument form, with `pred(element, pattern element)`
/// in place of `==`.
///
/// \tparam Pred A binary predicate; it may be copied.
/// \param first The start of the range searched.
/// \param last Its end.
/// \param s_first The start of the pattern.
/// \param s_last Its end.
/// \param pred The predicate.
/// \return The position of the occurrence's first element, or the end.
/// \par Complexity
/// At most `N * S` applications of `pred`.
/// \blockpath
/// \nothrowown
template <class It, class S, class PatIt, class PatEnd, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_search(It first, S last, PatIt s_first,
                                                      PatEnd s_last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const detail_algo::find_end_user_pred<Pred> comp = {&pred};
    return detail_algo::search_scan(first, in::end(first, last), s_first, s_last, comp);
}

/// \ingroup nonmodifying
/// \brief segmented_search(begin(r), end(r), begin(pattern), end(pattern)).
///
/// \tparam R A range (an lvalue or a borrowed range).
/// \tparam P A range whose elements compare with those of `r` by `==` (a
/// temporary is fine).
/// \param r The range searched.
/// \param pattern The pattern.
/// \return A position in `r`.
/// \par Complexity
/// At most `N * S` comparisons.
/// \rangeform
/// \nothrowown
template <class R, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_search(R&& r, P&& pattern) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_search: the position found would dangle in a temporary range");
    return segmented_search(detail_algo::range_begin(r), detail_algo::range_end(r),
                            detail_algo::range_begin(pattern), detail_algo::range_end(pattern));
}

/// \ingroup nonmodifying
/// \brief segmented_search(begin(r), end(r), begin(pattern), end(pattern),
/// pred).
///
/// \param r The range searched (an lvalue or a borrowed range).
/// \param pattern The pattern.
/// \param pred The predicate, called as `pred(element, pattern element)`.
/// \return A position in `r`.
/// \par Complexity
/// At most `N * S` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class P, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_search(R&& r, P&& pattern, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_search: the position found would dangle in a temporary range");
    return segmented_search(detail_algo::range_begin(r), detail_algo::range_end(r),
                            detail_algo::range_begin(pattern), detail_algo::range_end(pattern),
                            pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_search)

} // namespace container
} // namespace tessel

#endif
