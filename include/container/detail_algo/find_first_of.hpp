// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_find_first_of`: the first element of a range that
/// equals (or that a predicate relates to) any element of a second range.
//
// segmented_find_if with the test "some element of the set matches": the
// range is searched piece by piece, the set (segmented or not) read through
// its own iterator for each element, in order, as by std::find_first_of.
// A flat set of up to four elements has its size fixed at compile time, so
// that the test unrolls even where the compiler does not inline the walk.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_FIRST_OF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_FIRST_OF_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class SetIt, class SetEnd, class Pred>
struct matches_any_of {
    SetIt s_first;
    SetEnd s_last;
    Pred pred;
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const T& x) {
        for (SetIt p = s_first; p != s_last; ++p) {
            if (pred(x, *p)) {
                return true;
            }
        }
        return false;
    }
};

// A set of K elements (K fixed at compile time) reached by a flat random
// access iterator: the loop over it unrolls, and its elements stay in
// registers, in the per-piece search of any caller. Called in the same
// order and as often as matches_any_of.
template <std::size_t K, class SetIt, class Pred>
struct matches_any_of_k {
    SetIt s_first;
    Pred pred;
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const T& x) {
        for (std::size_t j = 0; j != K; ++j) {
            if (pred(x, s_first[static_cast<decltype(s_first - s_first)>(j)])) {
                return true;
            }
        }
        return false;
    }
};

template <std::size_t K, class It, class S, class SetIt, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_first_of_k(It first, S last, SetIt s_first, Pred& pred,
                                                     std::false_type /*numbers by ==*/) {
    const matches_any_of_k<K, SetIt, Pred> any = {s_first, pred};
    return segmented_find_if(first, last, any);
}

template <std::size_t K, class It, class S, class SetIt, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_first_of_k(It first, S last, SetIt s_first, Pred&,
                                                     std::true_type /*numbers by ==*/) {
    typedef
        typename std::remove_cv<typename std::remove_reference<decltype(*s_first)>::type>::type V;
    equals_any_of_k<K, V> any = {};
    for (std::size_t j = 0; j != K; ++j) {
        any.values[j] = s_first[static_cast<decltype(s_first - s_first)>(j)];
    }
    return segmented_find_if(first, last, any);
}

template <std::size_t K, class It, class S, class SetIt, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_first_of_k(It first, S last, SetIt s_first, Pred& pred) {
    typedef typename std::remove_reference<decltype(*s_first)>::type V;
    return find_first_of_k<K>(
        first, last, s_first, pred, std::integral_constant < bool,
        std::is_same<Pred, equal_elements>::value&& std::is_arithmetic<V>::value > ());
}

template <class It, class S, class SetIt, class SetEnd, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_first_of_entry(It first, S last, SetIt s_first,
                                                         SetEnd s_last, Pred& pred,
                                                         std::false_type /*small flat set*/) {
    const matches_any_of<SetIt, SetEnd, Pred> any = {s_first, s_last, pred};
    return segmented_find_if(first, last, any);
}

template <class It, class S, class SetIt, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_first_of_entry(It first, S last, SetIt s_first,
                                                         SetIt s_last, Pred& pred,
                                                         std::true_type /*small flat set*/) {
    switch (s_last - s_first) {
    case 1:
        return find_first_of_k<1>(first, last, s_first, pred);
    case 2:
        return find_first_of_k<2>(first, last, s_first, pred);
    case 3:
        return find_first_of_k<3>(first, last, s_first, pred);
    case 4:
        return find_first_of_k<4>(first, last, s_first, pred);
    default:
        return find_first_of_entry(first, last, s_first, s_last, pred, std::false_type());
    }
}

template <class SetIt, class SetEnd>
struct small_set_path
    : std::integral_constant<bool, std::is_same<SetIt, SetEnd>::value &&
                                       is_random_access<typename category_of<SetIt>::type>::value &&
                                       !is_segmented_tag<SetIt>::value> {};

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief The first element `x` of `[first, last)` for which
/// `pred(x, s)` holds for some `s` of `[s_first, s_last)`, or the end.
/// \tparam It An input iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam SetIt A forward iterator over the set (segmented or not).
/// \tparam SetEnd The set's end.
/// \tparam Pred A binary predicate; it may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param s_first The first element of the set.
/// \param s_last The set's end.
/// \param pred The predicate, called as `pred(element, set element)`.
/// \return The position of the first such element, or the end.
/// \par Complexity
/// At most `N * S` applications of `pred`, in the standard's order.
/// \blockpath
/// \nothrowown
template <class It, class S, class SetIt, class SetEnd, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_first_of(It first, S last, SetIt s_first,
                                                             SetEnd s_last, Pred pred) {
    return detail_algo::find_first_of_entry(first, last, s_first, s_last, pred,
                                            detail_algo::small_set_path<SetIt, SetEnd>());
}

/// \ingroup nonmodifying
/// \brief segmented_find_first_of with `x == s`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param s_first The first element of the set.
/// \param s_last The set's end.
/// \return The position of the first element equal to one of the set, or
/// the end.
/// \par Complexity
/// At most `N * S` comparisons.
/// \blockpath As segmented_find: a flat set of up to four integers or
/// pointers of the elements' own type is compared with elements in memory 64
/// bytes at a time.
/// \nothrowown
template <class It, class S, class SetIt, class SetEnd>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_first_of(It first, S last, SetIt s_first,
                                                             SetEnd s_last) {
    return segmented_find_first_of(first, last, s_first, s_last, detail_algo::equal_elements());
}

/// \ingroup nonmodifying
/// \brief segmented_find_first_of(begin(r), end(r), begin(set), end(set)).
/// \param r The range (an lvalue or a borrowed range).
/// \param set The set.
/// \return A position in `r`.
/// \par Complexity
/// At most `N * S` comparisons.
/// \rangeform
/// \nothrowown
template <class R, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_first_of(R&& r, P&& set) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_first_of: the position found would dangle in a temporary range");
    return segmented_find_first_of(detail_algo::range_begin(r), detail_algo::range_end(r),
                                   detail_algo::range_begin(set), detail_algo::range_end(set));
}

/// \ingroup nonmodifying
/// \brief segmented_find_first_of(begin(r), end(r), begin(set), end(set),
/// pred).
/// \param r The range (an lvalue or a borrowed range).
/// \param set The set.
/// \param pred The predicate, called as `pred(element, set element)`.
/// \return A position in `r`.
/// \par Complexity
/// At most `N * S` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class P, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value && detail_algo::is_range<P>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_first_of(R&& r, P&& set, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_first_of: the position found would dangle in a temporary range");
    return segmented_find_first_of(detail_algo::range_begin(r), detail_algo::range_end(r),
                                   detail_algo::range_begin(set), detail_algo::range_end(set),
                                   pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_first_of)

} // namespace container
} // namespace tessel

#endif
