// SPDX-License-Identifier: MIT
// segmented_transform_reduce over two ranges: reduce(init, transform(x, y))
// over the elements x of a range and y of a second range from its first
// position (init + x * y by default). The standard lets transform_reduce
// group and order the operations as it likes; this one takes inner
// product's walk, the left fold in order over both ranges walked together.
// The one-range forms are in reduce.hpp.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_REDUCE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_TRANSFORM_REDUCE_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/inner_product.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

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
/// walks them, folding from the left in order.
/// \nothrowown
template <class It1, class S1, class It2, class T, class R, class U>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value, T>::type
    segmented_transform_reduce(It1 first1, S1 last1, It2 first2, T init, R reduce, U transform) {
    return segmented_inner_product(first1, last1, first2, std::move(init), reduce, transform);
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
    return segmented_inner_product(first1, last1, first2, std::move(init), detail_algo::op_plus(),
                                   detail_algo::op_multiplies());
}

} // namespace container
} // namespace tessel

#endif
