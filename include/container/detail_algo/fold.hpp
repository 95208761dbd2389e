// SPDX-License-Identifier: MIT
// What the numeric algorithms share: the accumulator argument of a left
// fold and their default operators.
//
// The standard hands the accumulator to the operation moved from C++20
// (acc = op(std::move(acc), x)) and as an lvalue before; fold_arg does the
// same, so an operation sees exactly the arguments it would see in the
// standard algorithm.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FOLD_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FOLD_HPP

#include <container/detail_algo/constexpr.hpp>

#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

#if __cplusplus >= 202002L
template <class T>
constexpr T&& fold_arg(T& acc) noexcept {
    return static_cast<T&&>(acc);
}
#else
template <class T>
inline T& fold_arg(T& acc) noexcept {
    return acc;
}
#endif

// The transform of reduce and of the plain scans: the element itself,
// forwarded as it is.
struct identity_transform {
    template <class U>
    TESSEL_CONTAINER_CONSTEXPR U&& operator()(U&& x) const {
        return std::forward<U>(x);
    }
};

struct op_plus {
    template <class X, class Y>
    TESSEL_CONTAINER_CONSTEXPR auto operator()(X&& x, Y&& y) const -> decltype(x + y) {
        return x + y;
    }
};

struct op_minus {
    template <class X, class Y>
    TESSEL_CONTAINER_CONSTEXPR auto operator()(X&& x, Y&& y) const -> decltype(x - y) {
        return x - y;
    }
};

struct op_multiplies {
    template <class X, class Y>
    TESSEL_CONTAINER_CONSTEXPR auto operator()(X&& x, Y&& y) const -> decltype(x * y) {
        return x * y;
    }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
