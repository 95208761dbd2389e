// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_reduce` and `segmented_transform_reduce`: the sum of a
/// range (of `transform(x)` for every element `x`) under an operation that
/// is associative and commutative, grouped and ordered as the loop likes.
//
// As the standard's reduce and transform_reduce, they may group and order
// the operations as they like. reduce is transform_reduce
// with the identity as its transform, so both share one loop.
//
// That licence is what makes the loop fast: a random-access piece of 16
// elements or more is summed into eight partial sums, each element going to
// one of them in turn, so that eight independent chains of operations are
// in flight (over ints the compiler turns them into vector additions) where
// the left fold has one chain whose every step waits for the one before.
// The partial sums start from the piece's first 16 elements, operation of
// two elements (so no neutral element is needed), and are folded together
// and into the running sum at the end of the piece. Shorter pieces, other
// iterators and sentinel ends take the plain left fold. Over a segmented
// range the running sum is handed from piece to piece.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REDUCE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REDUCE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/default_plus.hpp>
#include <container/detail_algo/fold.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Plain left fold.
template <class It, class S, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline T transform_reduce_flat(It first, S last, T acc, R& r, U& u,
                                                          std::false_type /*unrollable*/) {
    for (; first != last; ++first) {
        acc = r(std::move(acc), u(*first));
    }
    return acc;
}

// Eight partial sums (see the top of the file) over 16 elements or more.
template <class It, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline T transform_reduce_flat(It first, It last, T acc, R& r, U& u,
                                                          std::true_type /*unrollable*/) {
    typedef typename std::iterator_traits<It>::difference_type D;
    if (last - first < D(16)) {
        return transform_reduce_flat(first, last, std::move(acc), r, u, std::false_type());
    }
    terms_of<It, U> terms = {first, u};
    return reduce_eight_chains(last - first, std::move(acc), r, terms);
}

template <class It, class S, class T, class R, class U, class C>
TESSEL_CONTAINER_CONSTEXPR inline T transform_reduce_dispatch(It first, S last, T acc, R& r, U& u,
                                                              non_segmented_iterator_tag, C) {
    return transform_reduce_flat(std::move(first), last, std::move(acc), r, u,
                                 unrollable<It, S, C>());
}

template <class It, class T, class R, class U, class C>
TESSEL_CONTAINER_CONSTEXPR T transform_reduce_dispatch(It first, It last, T acc, R& r, U& u,
                                                       segmented_iterator_tag, C);

// Adds each piece's sum to the running sum of the whole range.
template <class T, class R, class U>
struct transform_reduce_step {
    T& acc;
    R& r;
    U& u;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        acc = transform_reduce_dispatch(a, b, std::move(acc), r, u,
                                        typename segmentation_of<L>::type(),
                                        typename category_of<L>::type());
    }
};

template <class It, class T, class R, class U, class C>
TESSEL_CONTAINER_CONSTEXPR inline T transform_reduce_dispatch(It first, It last, T acc, R& r, U& u,
                                                              segmented_iterator_tag, C) {
    transform_reduce_step<T, R, U> step = {acc, r, u};
    segmented_walk(first, last, step);
    return acc;
}

} // namespace detail_algo

/// \ingroup numeric
/// \brief The sum under `reduce`, from `init`, of `transform(x)` for every
/// element `x` of `[first, last)`.
///
/// The operations may be grouped and ordered in any way: a random-access
/// piece of 16 elements or more is summed into eight partial sums, started
/// from pairs of elements and folded together at the end of the piece;
/// shorter pieces, other iterators and sentinel ends take the left fold.
/// `reduce` must therefore be associative and commutative for the result to be
/// the left fold's: a floating-point sum may differ from it in its last bits
/// (segmented_accumulate keeps the order).
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of the sum: move-constructible and move-assignable.
/// \tparam R A copy-constructible binary operation, callable with any mix of
/// `T` rvalues and results of `transform`, whose result converts to `T`. It
/// may be copied.
/// \tparam U A copy-constructible unary operation callable with the result
/// of `*first`. It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param init The initial value of the sum.
/// \param reduce The operation that sums.
/// \param transform The operation applied to each element.
/// \return The sum (`init` for an empty range).
/// \pre `[first, last)` is a valid range. Neither operation changes the
/// elements nor invalidates an iterator of the range.
/// \par Complexity
/// Exactly `N` applications of `transform` and `N` of `reduce`, where `N` is
/// the length of the range.
/// \blockpath The running sum is handed from segment to segment.
/// \nothrowown
template <class It, class S, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline T segmented_transform_reduce(It first, S last, T init, R reduce,
                                                               U transform) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::transform_reduce_dispatch(std::move(first), end, std::move(init), reduce,
                                                  transform, typename in::segmentation(),
                                                  typename detail_algo::category_of<It>::type());
}

/// \ingroup numeric
/// \brief The sum under `reduce`, from `init`, of the elements of
/// `[first, last)`: segmented_transform_reduce with the identity as its
/// transform.
///
/// The operations may be grouped and ordered in any way: a random-access
/// piece of 16 elements or more is summed into eight partial sums, started
/// from pairs of elements and folded together at the end of the piece;
/// shorter pieces, other iterators and sentinel ends take the left fold.
/// `reduce` must therefore be associative and commutative for the result to be
/// the left fold's: a floating-point sum may differ from it in its last bits
/// (segmented_accumulate keeps the order).
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of the sum: move-constructible and move-assignable.
/// \tparam R A copy-constructible binary operation, callable with any mix of
/// `T` rvalues and the results of `*first`, whose result converts to `T`.
/// It may be copied.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param init The initial value of the sum.
/// \param reduce The operation that sums.
/// \return The sum (`init` for an empty range).
/// \pre `[first, last)` is a valid range. `reduce` neither changes the
/// elements nor invalidates an iterator of the range.
/// \par Complexity
/// Exactly `N` applications of `reduce`, where `N` is the length of the
/// range.
/// \blockpath The running sum is handed from segment to segment.
/// \nothrowown
template <class It, class S, class T, class R>
TESSEL_CONTAINER_CONSTEXPR inline T segmented_reduce(It first, S last, T init, R reduce) {
    return segmented_transform_reduce(std::move(first), last, std::move(init), reduce,
                                      detail_algo::identity_transform());
}

// The forms below share their number of arguments with a range form: an
// iterator and an end tell them apart.

/// \ingroup numeric
/// \brief The sum of `init` and the elements of `[first, last)`:
/// segmented_reduce(first, last, std::move(init), segmented_default_plus()).
///
/// The operations may be grouped and ordered in any way: a random-access
/// piece of 16 elements or more is summed into eight partial sums, started
/// from pairs of elements and folded together at the end of the piece;
/// shorter pieces, other iterators and sentinel ends take the left fold.
/// `+` must therefore be associative and commutative for the result to be
/// the left fold's: a floating-point sum may differ from it in its last bits
/// (segmented_accumulate keeps the order).
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of the sum: move-constructible and move-assignable.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param init The initial value of the sum.
/// \return The sum (`init` for an empty range).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, T>::type
    segmented_reduce(It first, S last, T init) {
    return segmented_reduce(std::move(first), last, std::move(init), segmented_default_plus());
}

/// \ingroup numeric
/// \brief The sum of the elements of `[first, last)`, from a
/// value-initialised element: segmented_reduce(first, last, V{}), where `V`
/// is the value type of `It`.
///
/// The operations may be grouped and ordered in any way: a random-access
/// piece of 16 elements or more is summed into eight partial sums, started
/// from pairs of elements and folded together at the end of the piece;
/// shorter pieces, other iterators and sentinel ends take the left fold.
/// `+` must therefore be associative and commutative for the result to be
/// the left fold's: a floating-point sum may differ from it in its last bits
/// (segmented_accumulate keeps the order).
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The sum, as the value type of `It` (`V{}` for an empty range).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value,
                            typename std::iterator_traits<It>::value_type>::type
    segmented_reduce(It first, S last) {
    typedef typename std::iterator_traits<It>::value_type V;
    return segmented_reduce(std::move(first), last, V{}, segmented_default_plus());
}

/// \ingroup numeric
/// \brief The sum under `reduce`, from `init`, of `transform(x)` for every
/// element `x` of the range `r`: segmented_transform_reduce(begin(r),
/// end(r), std::move(init), reduce, transform).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \tparam Op As `R` for the iterator form: associative and commutative; it
/// may be copied.
/// \tparam U As for the iterator form; it may be copied.
/// \param r The range.
/// \param init The initial value of the sum.
/// \param reduce The operation that sums.
/// \param transform The operation applied to each element.
/// \return The sum.
/// \par Complexity
/// Exactly `N` applications of `transform` and `N` of `reduce`, where `N`
/// is the length of `r`.
/// \rangeform
/// \nothrowown
// An array and a pointer into it are the two-range form's first1, last1.
template <class R, class T, class Op, class U>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, T>::value, T>::type
    segmented_transform_reduce(R&& r, T init, Op reduce, U transform) {
    return segmented_transform_reduce(detail_algo::range_begin(r), detail_algo::range_end(r),
                                      std::move(init), reduce, transform);
}

/// \ingroup numeric
/// \brief The sum under `reduce`, from `init`, of the elements of the range
/// `r`: segmented_reduce(begin(r), end(r), std::move(init), reduce).
///
/// A call with an iterator and its end as the first two arguments (an array
/// and a pointer among them) is the iterator form without an operation.
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \tparam Op As `R` for the iterator form: associative and commutative; it
/// may be copied.
/// \param r The range.
/// \param init The initial value of the sum.
/// \param reduce The operation that sums.
/// \return The sum.
/// \par Complexity
/// Exactly `N` applications of `reduce`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T, class Op>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, T>::value, T>::type
    segmented_reduce(R&& r, T init, Op reduce) {
    return segmented_reduce(detail_algo::range_begin(r), detail_algo::range_end(r), std::move(init),
                            reduce);
}

/// \ingroup numeric
/// \brief The sum of `init` and the elements of the range `r`:
/// segmented_reduce(begin(r), end(r), std::move(init)).
///
/// A call with an iterator and its end (an array and a pointer among them)
/// is the iterator form without `init`.
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam T As for the iterator form.
/// \param r The range.
/// \param init The initial value of the sum.
/// \return The sum.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, T>::value, T>::type
    segmented_reduce(R&& r, T init) {
    return segmented_reduce(detail_algo::range_begin(r), detail_algo::range_end(r), std::move(init),
                            segmented_default_plus());
}

/// \ingroup numeric
/// \brief The sum of the elements of the range `r`, from a value-initialised
/// element: segmented_reduce(begin(r), end(r)).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \param r The range.
/// \return The sum.
/// \par Complexity
/// Exactly `N` additions, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_range<R>::value,
    typename std::iterator_traits<typename detail_algo::range_iterator<R>::type>::value_type>::type
segmented_reduce(R&& r) {
    return segmented_reduce(detail_algo::range_begin(r), detail_algo::range_end(r));
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_transform_reduce)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_reduce)

} // namespace container
} // namespace tessel

#endif
