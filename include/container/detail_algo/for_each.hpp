// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_for_each`: apply a function object to every element of a
/// range, in order, and hand back the function object with the state it
/// gathered.
///
/// Over a segmented range every piece is handed a reference to one and the
/// same function object, so its state accumulates exactly as in one flat
/// loop, and function objects that cannot be assigned (reference members,
/// lambdas) work as well. Nothing copies it: a move-only function object is
/// moved in and handed back, as by std::for_each.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class F, class C>
TESSEL_CONTAINER_CONSTEXPR inline F segmented_for_each_dispatch(It first, S last, F f,
                                                                non_segmented_iterator_tag, C) {
    for (; first != last; ++first) {
        f(*first);
    }
    return f;
}

template <class It, class F, class C>
TESSEL_CONTAINER_CONSTEXPR F segmented_for_each_dispatch(It first, It last, F f,
                                                         segmented_iterator_tag, C);

// Calls the caller's function object through a pointer: what every piece's
// loop takes by value in place of the object itself.
template <class F>
struct call_through {
    F* f;
    template <class A>
    TESSEL_CONTAINER_CONSTEXPR void operator()(A&& a) const {
        (*f)(std::forward<A>(a));
    }
};

template <class F>
struct for_each_step {
    F& f;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        const call_through<F> g = {&f};
        segmented_for_each_dispatch(a, b, g, typename segmentation_of<L>::type(),
                                    typename category_of<L>::type());
    }
};

template <class It, class F, class C>
TESSEL_CONTAINER_CONSTEXPR inline F segmented_for_each_dispatch(It first, It last, F f,
                                                                segmented_iterator_tag, C) {
    for_each_step<F> step = {f};
    segmented_walk(first, last, step);
    return f;
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Applies `f` to every element of `[first, last)`, in order, and
/// returns `f`.
///
/// Every call, in every segment, is made on the one object `f`: state that
/// `f` gathers carries over from segment to segment as in a single loop, and
/// the object returned holds all of it.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam F A move-constructible function object callable with the result
/// of `*first`. It is moved in and out and never copied, so a move-only `F`
/// works, and `F` need not be assignable.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param f The function object, applied to each element; a result it
/// returns is ignored.
/// \return `f`, moved out, after the last call.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` applications of `f`, where `N` is the length of the range.
/// \blockpath
/// \nothrowown
template <class It, class S, class F>
TESSEL_CONTAINER_CONSTEXPR inline F segmented_for_each(It first, S last, F f) {
    typedef detail_algo::range_entry<It, S> in;
    // The end first: first itself is then moved on (it may be move-only).
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::segmented_for_each_dispatch(std::move(first), end, std::move(f),
                                                    typename in::segmentation(),
                                                    typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief Applies `f` to every element of the range `r`, in order, and
/// returns `f`: segmented_for_each(begin(r), end(r), std::move(f)).
///
/// \tparam R A range (an lvalue or an rvalue: nothing of `r` is handed back).
/// \tparam F As for the iterator form: moved, never copied.
/// \param r The range.
/// \param f The function object, applied to each element.
/// \return `f`, moved out, after the last call.
/// \par Complexity
/// Exactly `N` applications of `f`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class F>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value, F>::type
segmented_for_each(R&& r, F f) {
    return segmented_for_each(detail_algo::range_begin(r), detail_algo::range_end(r), std::move(f));
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_for_each)

} // namespace container
} // namespace tessel

#endif
