// SPDX-License-Identifier: MIT
// segmented_adjacent_difference: write the first element of a range, then
// op(x, previous) for every later element x (x - previous by default), to an
// output; return the output position after the last element written.
//
// The previous element lives in the step and carries from piece to piece;
// the source and the output are walked together (the paired walk). Each
// element is read before its output is written, as in the standard, so the
// output may be the source itself.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_DIFFERENCE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ADJACENT_DIFFERENCE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fold.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T, class Op>
struct adjacent_difference_step {
    T& previous;
    Op& op;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        // A local copy, as in the scans: the caller's one is known only by
        // its address and every store to the output might change it.
        T p(std::move(previous));
        for (; a != ae; ++a, (void)++b) {
            T x = *a;
            *b = op(x, fold_arg(p));
            p = std::move(x);
        }
        previous = std::move(p);
        return make_segduo(a, b);
    }
};

template <class It, class S, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out adjacent_difference_entry(It first, S last, Out result,
                                                                Op& op) {
    typedef range_entry<It, S> in;
    const typename in::end_type end = in::end(first, last);
    if (first == end) {
        return result;
    }
    typedef typename std::iterator_traits<It>::value_type T;
    T previous = *first;
    *result = previous;
    ++first;
    ++result;
    adjacent_difference_step<T, Op> step = {previous, op};
    return paired_walk_or_loop(first, end, result, step).second;
}

} // namespace detail_algo

/// \ingroup numeric
/// \brief Writes the first element of `[first, last)`, then `x - previous` for
/// every later element `x`, to the output at `result`; returns the output
/// position one past the last element written. The previous element carries
/// from piece to piece; the output may be the source itself.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `-` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_adjacent_difference(It first, S last, Out result) {
    detail_algo::op_minus op;
    return detail_algo::adjacent_difference_entry(first, last, result, op);
}

/// \ingroup numeric
/// \brief Writes the first element of `[first, last)`, then `op(x, previous)`
/// for every later element `x`, to the output at `result`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output (it may be `first`).
/// \param op The binary operation.
/// \return `result` advanced by the length of the source.
/// \par Complexity
/// Exactly `N - 1` applications of `op` and `N` assignments (none when empty).
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class Op>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_adjacent_difference(It first, S last, Out result,
                                                                    Op op) {
    return detail_algo::adjacent_difference_entry(first, last, result, op);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_adjacent_difference)

} // namespace container
} // namespace tessel

#endif
