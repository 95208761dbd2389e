// SPDX-License-Identifier: MIT
/// \file
/// \brief segmented_default_plus: the operation of the numeric folds without
/// one.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_DEFAULT_PLUS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_DEFAULT_PLUS_HPP

#include <container/detail_algo/constexpr.hpp>

#include <utility>

namespace tessel {
namespace container {

/// \ingroup numeric
/// \brief The operation of the numeric folds' forms without one: `a + b`,
/// with the arguments forwarded, so that a moved accumulator is added as an
/// rvalue (`std::move(acc) + x`, as std::accumulate writes it).
struct segmented_default_plus {
    /// \brief The sum of `a` and `b`.
    /// \param a The left operand, forwarded.
    /// \param b The right operand, forwarded.
    /// \return `std::forward<A>(a) + std::forward<B>(b)`.
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR auto operator()(A&& a, B&& b) const
        -> decltype(std::forward<A>(a) + std::forward<B>(b)) {
        return std::forward<A>(a) + std::forward<B>(b);
    }
};

} // namespace container
} // namespace tessel

#endif
