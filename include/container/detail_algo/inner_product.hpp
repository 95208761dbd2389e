// SPDX-License-Identifier: MIT
// segmented_inner_product: the left fold init = op1(init, op2(x, y)) over
// the elements x of a range and y of a second range from its first
// position (init + x * y by default), in order, as the standard computes it.
// The two ranges are walked together (the paired walk); the accumulator
// lives in the step and carries from piece to piece.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_INNER_PRODUCT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_INNER_PRODUCT_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fold.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T, class Op1, class Op2>
struct inner_product_step {
    T& acc;
    Op1& op1;
    Op2& op2;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        for (; a != ae; ++a, (void)++b) {
            acc = op1(fold_arg(acc), op2(*a, *b));
        }
        return make_segduo(a, b);
    }
};

} // namespace detail_algo

/// \ingroup numeric
/// \brief The left fold `init = op1(init, op2(x, y))` over the elements `x` of
/// `[first1, last1)` and `y` at the same place from `first2` on, in order, as
/// the standard computes it. The two ranges are walked together.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param init The initial value of the accumulator.
/// \param op1 The folding operation.
/// \param op2 The operation on a pair of elements.
/// \return The final accumulator (`init` when the range is empty).
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// Exactly `N` applications of each of `op1` and `op2`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class T, class Op1, class Op2>
TESSEL_CONTAINER_CONSTEXPR inline T segmented_inner_product(It1 first1, S1 last1, It2 first2,
                                                            T init, Op1 op1, Op2 op2) {
    typedef detail_algo::range_entry<It1, S1> in;
    detail_algo::inner_product_step<T, Op1, Op2> step = {init, op1, op2};
    detail_algo::paired_walk_or_loop(first1, in::end(first1, last1), first2, step);
    return init;
}

/// \ingroup numeric
/// \brief The inner product `init + x * y` summed over the elements `x` of
/// `[first1, last1)` and `y` at the same place from `first2` on, as a left fold.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param init The initial value of the accumulator.
/// \return The final accumulator.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// Exactly `N` applications of each of `+` and `*`.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class T>
TESSEL_CONTAINER_CONSTEXPR inline T segmented_inner_product(It1 first1, S1 last1, It2 first2,
                                                            T init) {
    return segmented_inner_product(first1, last1, first2, init, detail_algo::op_plus(),
                                   detail_algo::op_multiplies());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_inner_product)

} // namespace container
} // namespace tessel

#endif
