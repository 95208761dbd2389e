// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_for_each_n`: apply a function object to the `n`
/// elements from a start position, in order, and return the position after
/// the last of them.
//
// As in segmented_for_each, one function object serves every piece, moved
// in and never copied.
//
// The counted form of for_each (counted.hpp), as segmented_generate_n is
// generate's: from a random-access start it is for_each over
// [first, first + n), the same loops; from any other segmented start the
// count drives the walk, each contiguous piece visited by for_each's loop
// over as many elements as the count still asks for.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_N_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/counted.hpp>

#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// for_each as the operation of the counted walk: the one function object,
// called through a pointer in every piece's loop.
template <class F>
struct for_each_op {
    F& f;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void range(It a, It b) {
        const call_through<F> g = {&f};
        segmented_for_each_dispatch(a, b, g, typename segmentation_of<It>::type(),
                                    typename category_of<It>::type());
    }
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void element(It& it) {
        f(*it);
    }
};

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Applies `f` to the `n` elements from `first` on, in order, and
/// returns the position just past the last of them.
///
/// `f` is moved in and never copied: every call, in every segment, is made
/// on that one object, so a move-only `F` works and `F` need not be
/// assignable. The object is not handed back (as std::for_each_n). A count
/// of zero or less visits nothing and calls nothing.
///
/// \tparam It An input iterator (the block path needs a segmented one,
/// whose local iterators are forward iterators at least); a move-only one is
/// accepted off the block path.
/// \tparam Size An integer type.
/// \tparam F A move-constructible function object callable with the result
/// of `*first`.
/// \param first The first position of the range.
/// \param n How many elements to visit.
/// \param f The function object, applied to each element; a result it
/// returns is ignored.
/// \return The position `n` elements past `first` (`first` itself when
/// `n <= 0`).
/// \pre `[first, first + n)` is a valid range: `n` elements follow `first`.
/// \par Complexity
/// Exactly `max(n, 0)` applications of `f`.
/// \par Block path
/// Taken when `It` is segmented (see segmented_iterator_traits): in each
/// segment the number of elements to visit is worked out once, as the
/// smaller of the count left and the segment's length, and a plain loop
/// visits them; other iterators take the plain counted loop. There is no
/// range form: the count is the range.
/// \nothrowown
template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_for_each_n(It first, Size n, F f) {
    detail_algo::for_each_op<F> op = {f};
    return detail_algo::counted_walk(std::move(first), detail_algo::as_count(n), op);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_for_each_n)

} // namespace container
} // namespace tessel

#endif
