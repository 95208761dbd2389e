// SPDX-License-Identifier: MIT
// segmented_transform_reduce over two ranges: reduce(init, transform(x, y))
// over the elements x of a range and y of a second range from its first
// position (init + x * y by default). The standard lets transform_reduce
// group and order the operations as it likes: the two ranges are walked
// together, as inner_product walks them, and each piece where both have
// random access and 16 elements or more is summed in eight partial sums, as
// reduce sums one range; other pieces fold from the left. The one-range
// forms are in reduce.hpp.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_REDUCE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_REDUCE_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/fold.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T, class R, class U>
struct transform_reduce_pairs_step {
    T& acc;
    R& r;
    U& u;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        return sum(a, ae, b, std::integral_constant < bool,
                   std::is_same<LA, EA>::value&& both_random_access<LA, LB>::value > ());
    }
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> sum(LA a, EA ae, LB b, std::false_type) {
        for (; a != ae; ++a, (void)++b) {
            acc = r(std::move(acc), u(*a, *b));
        }
        return make_segduo(a, b);
    }
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> sum(LA a, LA ae, LB b, std::true_type) {
        typedef typename std::iterator_traits<LA>::difference_type D;
        const D n = ae - a;
        if (n < D(16)) {
            return sum(a, ae, b, std::false_type());
        }
        pair_terms_of<LA, LB, U> terms = {a, b, u};
        acc = reduce_eight_chains(n, std::move(acc), r, terms);
        return make_segduo(ae, b + n);
    }
};

template <class It1, class S1, class It2, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline T transform_reduce_pairs(It1 first1, S1 last1, It2 first2, T init,
                                                           R& r, U& u) {
    typedef range_entry<It1, S1> in;
    transform_reduce_pairs_step<T, R, U> step = {init, r, u};
    paired_walk_or_loop(first1, in::end(first1, last1), first2, step);
    return init;
}

} // namespace detail_algo

/// \ingroup numeric
/// \brief `reduce(init, transform(x, y))` over the elements `x` of
/// `[first1, last1)` and `y` of the range from `first2` on.
///
/// \tparam It1 An input iterator.
/// \tparam S1 The type of the end: `It1`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It1`.
/// \tparam It2 An input iterator.
/// \tparam T The type of `init` and of the result.
/// \tparam R A binary operation on `T` and the results of `transform`.
/// \tparam U A binary operation on the elements of the two ranges.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param init The initial value.
/// \param reduce The reduction.
/// \param transform The operation on each pair of elements.
/// \return The reduction of `init` and every `transform(x, y)`.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// `N` applications each of `reduce` and `transform`.
/// \blockpath Both ranges are walked together, as segmented_inner_product
/// walks them; a random-access piece of 16 elements or more is summed in
/// eight partial sums, as segmented_reduce sums one range, so `reduce` must
/// be associative and commutative for the result to be the left fold's.
/// \nothrowown
template <class It1, class S1, class It2, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value, T>::type
    segmented_transform_reduce(It1 first1, S1 last1, It2 first2, T init, R reduce, U transform) {
    return detail_algo::transform_reduce_pairs(first1, last1, first2, std::move(init), reduce,
                                               transform);
}

/// \ingroup numeric
/// \brief The sum of `init` and the products of the elements of
/// `[first1, last1)` with those of the range from `first2` on:
/// segmented_transform_reduce(first1, last1, first2, init, +, *).
///
/// \tparam It1 An input iterator.
/// \tparam S1 The type of the end of the first range.
/// \tparam It2 An input iterator.
/// \tparam T The type of `init` and of the result.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \param init The initial value.
/// \return `init + x1 * y1 + x2 * y2 + ...`.
/// \pre The second range is at least as long as the first.
/// \par Complexity
/// `N` additions and multiplications.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value, T>::type
    segmented_transform_reduce(It1 first1, S1 last1, It2 first2, T init) {
    detail_algo::op_plus plus;
    detail_algo::op_multiplies times;
    return detail_algo::transform_reduce_pairs(first1, last1, first2, std::move(init), plus, times);
}

} // namespace container
} // namespace tessel

#endif
