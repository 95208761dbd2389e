// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_unique_copy`: copy a range to an output leaving out
/// every element that equals (or that a predicate relates to) the last
/// element copied.
//
// segmented_copy_if with a test that remembers the last source element
// kept (by its address: it may lie in an earlier segment), so the source
// and the output are walked as copy_if walks them.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// The state lives with the caller: copy_if may copy the test.
template <class Pred, class E>
struct unique_copy_state {
    Pred pred;
    const E* kept;
};

template <class Pred, class E>
struct unique_copy_test {
    unique_copy_state<Pred, E>* state;
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const E& x) const {
        if (state->kept != nullptr && state->pred(*state->kept, x)) {
            return false;
        }
        state->kept = address_of(x);
        return true;
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output at `result`, leaving out each
/// element `x` for which `pred(kept, x)` holds, `kept` being the last
/// element copied; returns the output position after the last one written.
/// \tparam It A forward iterator (the element last copied is read again in
/// the range).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam Out An output iterator.
/// \tparam Pred An equivalence relation; it may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param result The first position of the output.
/// \param pred The relation.
/// \return The output position one past the last element written.
/// \pre The output does not overlap the range.
/// \par Complexity
/// Exactly `N - 1` applications of `pred` for a non-empty range.
/// \blockpath segmented_copy_if()'s walk of the source and the output.
/// \nothrowown
template <class It, class S, class Out, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_unique_copy(It first, S last, Out result,
                                                            Pred pred) {
    typedef typename std::remove_reference<typename std::iterator_traits<It>::reference>::type E;
    detail_algo::unique_copy_state<Pred, E> state = {pred, nullptr};
    const detail_algo::unique_copy_test<Pred, E> test = {&state};
    return segmented_copy_if(first, last, result, test);
}

/// \ingroup modifying
/// \brief segmented_unique_copy with `a == b`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N - 1` comparisons for a non-empty range.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, Out>::type
    segmented_unique_copy(It first, S last, Out result) {
    return segmented_unique_copy(first, last, result, detail_algo::equal_elements());
}

/// \ingroup modifying
/// \brief segmented_unique_copy(begin(r), end(r), result).
/// \param r The range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N - 1` comparisons for a non-empty range.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Out>::value, Out>::type
    segmented_unique_copy(R&& r, Out result) {
    return segmented_unique_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result);
}

/// \ingroup modifying
/// \brief segmented_unique_copy(begin(r), end(r), result, pred).
/// \param r The range.
/// \param result The first position of the output.
/// \param pred The relation.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N - 1` applications of `pred` for a non-empty range.
/// \rangeform
/// \nothrowown
template <class R, class Out, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Out>::value, Out>::type
    segmented_unique_copy(R&& r, Out result, Pred pred) {
    return segmented_unique_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                 pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_unique_copy)

} // namespace container
} // namespace tessel

#endif
