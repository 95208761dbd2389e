// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_accumulate`: the left fold of a range,
/// `acc = op(std::move(acc), x)` for every element `x` in range order from
/// `init`.
//
// Over a segmented
// range the accumulator is handed from piece to piece and every piece runs
// the plain fold over its elements, so the operation sees the same
// arguments in the same order as one flat loop: a floating-point sum is bit
// for bit the flat one. Inside a piece the accumulator is a local of the
// loop, moved in and out once per piece rather than reached through a
// reference at every element.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ACCUMULATE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ACCUMULATE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/default_plus.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat fold: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class T, class Op, class C>
TESSEL_CONTAINER_CONSTEXPR inline T accumulate_dispatch(It first, S last, T acc, Op& op,
                                                        non_segmented_iterator_tag, C) {
    for (; first != last; ++first) {
        acc = op(std::move(acc), *first);
    }
    return acc;
}

template <class It, class T, class Op, class C>
TESSEL_CONTAINER_CONSTEXPR T accumulate_dispatch(It first, It last, T acc, Op& op,
                                                 segmented_iterator_tag, C);

// Folds one piece into the accumulator of the whole range.
template <class T, class Op>
struct accumulate_step {
    T& acc;
    Op& op;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        acc = accumulate_dispatch(a, b, std::move(acc), op, typename segmentation_of<L>::type(),
                                  typename category_of<L>::type());
    }
};

template <class It, class T, class Op, class C>
TESSEL_CONTAINER_CONSTEXPR inline T accumulate_dispatch(It first, It last, T acc, Op& op,
                                                        segmented_iterator_tag, C) {
    accumulate_step<T, Op> step = {acc, op};
    segmented_walk(first, last, step);
    return acc;
}

} // namespace detail_algo

/// \ingroup numeric
/// \brief The left fold of `[first, last)` with `op`, from `init`.
///
/// Starting from `acc = init`, `acc = op(std::move(acc), x)` for every
/// element `x` of the range, in order; exactly std::accumulate's left fold,
/// never regrouped. Over a segmented range the accumulator is handed from
/// segment to segment, so `op` sees the same arguments in the same order as
/// one flat loop: a floating-point sum is bit for bit the flat one.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The accumulator type: move-constructible and move-assignable.
/// \tparam Op A copy-constructible binary operation, called as
/// `op(std::move(acc), *it)`, whose result can be assigned to a `T`. It may
/// be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param init The initial value of the accumulator.
/// \param op The operation.
/// \return The final value of the accumulator (`init` for an empty range).
/// \pre `[first, last)` is a valid range. `op` neither changes the
/// elements nor invalidates an iterator of the range.
/// \par Complexity
/// Exactly `N` applications of `op`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class T, class Op>
TESSEL_CONTAINER_CONSTEXPR inline T segmented_accumulate(It first, S last, T init, Op op) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::accumulate_dispatch(std::move(first), end, std::move(init), op,
                                            typename in::segmentation(),
                                            typename detail_algo::category_of<It>::type());
}

// Three-argument form: an iterator, an end and init (the range form below
// takes a range, init and an operation).

/// \ingroup numeric
/// \brief The sum of `init` and the elements of `[first, last)`, left to
/// right.
///
/// Starting from `acc = init`, `acc = std::move(acc) + x` for every element
/// `x` of the range, in order; exactly std::accumulate's left fold, never
/// regrouped. Over a segmented range the accumulator is handed from segment
/// to segment, so the additions are those of one flat loop, in its order: a
/// floating-point sum is bit for bit the flat one.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The accumulator type: move-constructible and move-assignable,
/// with `std::move(acc) + *it` assignable to it.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param init The initial value of the accumulator.
/// \return The final value of the accumulator (`init` for an empty range).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, T>::type
    segmented_accumulate(It first, S last, T init) {
    return segmented_accumulate(std::move(first), last, std::move(init), segmented_default_plus());
}

/// \ingroup numeric
/// \brief The left fold of the range `r` with `op`, from `init`:
/// segmented_accumulate(begin(r), end(r), std::move(init), op).
///
/// A call with an iterator and its end as the first two arguments (an array
/// and a pointer among them) is the iterator form without an operation.
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \tparam Op As for the iterator form; it may be copied.
/// \param r The range.
/// \param init The initial value of the accumulator.
/// \param op The operation.
/// \return The final value of the accumulator.
/// \par Complexity
/// Exactly `N` applications of `op`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T, class Op>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, T>::value, T>::type
    segmented_accumulate(R&& r, T init, Op op) {
    return segmented_accumulate(detail_algo::range_begin(r), detail_algo::range_end(r),
                                std::move(init), op);
}

/// \ingroup numeric
/// \brief The sum of `init` and the elements of the range `r`, left to
/// right: segmented_accumulate(begin(r), end(r), std::move(init)).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \param r The range.
/// \param init The initial value of the accumulator.
/// \return The final value of the accumulator.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, T>::value, T>::type
    segmented_accumulate(R&& r, T init) {
    return segmented_accumulate(detail_algo::range_begin(r), detail_algo::range_end(r),
                                std::move(init), segmented_default_plus());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_accumulate)

} // namespace container
} // namespace tessel

#endif
