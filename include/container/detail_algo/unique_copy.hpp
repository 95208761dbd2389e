// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_unique_copy`: copy a range to an output leaving out
/// every element that equals (or that a predicate relates to) the last
/// element copied.
//
// The kept copy (walks/kept_copy.hpp) after the first element, with a test
// that holds the element last copied: the source walked piece by piece, a
// segmented output written room by room. An output whose segments are
// segmented again takes segmented_copy_if's walk instead, with a test that
// keeps the element last copied by its address.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/kept_copy.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// copy_if's test, for an output nested deeper than the kept copy writes.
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

// The element last copied, the relation's first argument. A scalar is kept
// as a copy of its value: a local that no store to the output can change,
// so the loop holds it in a register, where through its address it would be
// read again after every store (an output element might be it, for all the
// compiler knows). Anything else is kept by its address (it may lie in an
// earlier segment).
template <class E, bool = std::is_scalar<E>::value>
struct kept_element {
    typename std::remove_cv<E>::type value;
    TESSEL_CONTAINER_CONSTEXPR const typename std::remove_cv<E>::type& get() const { return value; }
    TESSEL_CONTAINER_CONSTEXPR void set(const E& x) { value = x; }
    static TESSEL_CONTAINER_CONSTEXPR kept_element of(const E& x) {
        const kept_element k = {x};
        return k;
    }
};

template <class E>
struct kept_element<E, false> {
    const E* at;
    TESSEL_CONTAINER_CONSTEXPR const E& get() const { return *at; }
    TESSEL_CONTAINER_CONSTEXPR void set(const E& x) { at = address_of(x); }
    static TESSEL_CONTAINER_CONSTEXPR kept_element of(const E& x) {
        const kept_element k = {address_of(x)};
        return k;
    }
};

// The test of the kept copy: x is stored unless pred(kept, x).
template <class Pred, class K>
struct unique_keep {
    Pred* pred;
    K kept;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) {
        if ((*pred)(kept.get(), x)) {
            return false;
        }
        kept.set(x);
        return true;
    }
};

template <class It, class S, class Out, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline Out unique_copy_entry(It first, S last, Out result, Pred& pred,
                                                        std::true_type /*by rooms*/) {
    typedef range_entry<It, S> in;
    typedef typename std::remove_reference<typename std::iterator_traits<It>::reference>::type E;
    typedef kept_element<E> K;
    // The end first: first itself is then moved on (it may be move-only).
    const typename in::end_type& end = in::end(first, last);
    if (first == end) {
        return result;
    }
    const rooms<Out> r = rooms_of(result);
    auto&& x = *first;
    const unique_keep<Pred, K> keep = {address_of(pred), K::of(x)};
    kept_copy_step<Out, unique_keep<Pred, K>> step = {r, r.start(), keep};
    step.store(x);
    ++first;
    step.run(std::move(first), end, typename in::segmentation());
    return step.out.result(step.at);
}

template <class It, class S, class Out, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline Out unique_copy_entry(It first, S last, Out result, Pred& pred,
                                                        std::false_type /*by rooms*/) {
    typedef typename std::remove_reference<typename std::iterator_traits<It>::reference>::type E;
    unique_copy_state<Pred, E> state = {pred, nullptr};
    const unique_copy_test<Pred, E> test = {&state};
    return segmented_copy_if(std::move(first), last, result, test);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output at `result`, leaving out each
/// element `x` for which `pred(kept, x)` holds, `kept` being the last
/// element copied; returns the output position after the last one written.
/// \tparam It A forward iterator (the element last copied is read again in
/// the range); an input iterator over scalars, whose last copied value is
/// kept.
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
/// \blockpath The kept copy: the source is walked piece by piece; a segmented output is
/// written segment by segment, the plain loop over as many elements as the
/// segment surely holds, a loop that tests the room before each store for
/// the rest (an output nested two levels deep: segmented_copy_if()'s walk).
/// \nothrowown
template <class It, class S, class Out, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_unique_copy(It first, S last, Out result,
                                                            Pred pred) {
    return detail_algo::unique_copy_entry(std::move(first), last, result, pred,
                                          detail_algo::kept_copy_output<Out>());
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
