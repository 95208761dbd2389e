// SPDX-License-Identifier: MIT
/// \file
/// \brief Constant evaluation: the TESSEL_CONTAINER_CONSTEXPR marker.
///
/// From C++20 the algorithms, the walks and the library's iterators are
/// constexpr, as the standard algorithms are; the forms that only pay off at
/// run time (memmove and memcpy, the local copy of a generator) step aside
/// while the compiler evaluates a constant expression.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_CONSTEXPR_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_CONSTEXPR_HPP

#if __cplusplus >= 202002L
#include <type_traits>
#include <version>
#endif

/// \def TESSEL_CONTAINER_CONSTEXPR
/// \ingroup version
/// \brief `constexpr` where the compiler and the standard library support
/// constant evaluation of the algorithms (C++20: `std::is_constant_evaluated`
/// and dynamic allocation in constant expressions), empty before.
///
/// It marks every entry point, the walks and the iterators of the library's
/// containers and adapters; the reference shows their signatures without it.

#if defined(__cpp_lib_is_constant_evaluated) && defined(__cpp_constexpr_dynamic_alloc)
#define TESSEL_CONTAINER_CONSTEXPR constexpr
#else
#define TESSEL_CONTAINER_CONSTEXPR
#endif

namespace tessel {
namespace container {
namespace detail_algo {

// True while a constant expression is evaluated (never before C++20).
TESSEL_CONTAINER_CONSTEXPR inline bool in_constant_evaluation() noexcept {
#if defined(__cpp_lib_is_constant_evaluated) && defined(__cpp_constexpr_dynamic_alloc) &&          \
    (defined(__GNUC__) || defined(__clang__))
    // The builtin, not std::is_constant_evaluated(): libstdc++ 12 writes that
    // with `if consteval`, which clang 14 in C++2b mode takes as true at run
    // time too, and every run-time path (memmove, ...) was off there.
    return __builtin_is_constant_evaluated();
#elif defined(__cpp_lib_is_constant_evaluated) && defined(__cpp_constexpr_dynamic_alloc)
    return std::is_constant_evaluated();
#else
    return false;
#endif
}

// The object's own address, whatever its operator& (std::addressof without
// <memory>).
template <class T>
TESSEL_CONTAINER_CONSTEXPR inline T* address_of(T& x) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_addressof(x);
#else
    return reinterpret_cast<T*>(&const_cast<char&>(reinterpret_cast<const volatile char&>(x)));
#endif
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
