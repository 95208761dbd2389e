// SPDX-License-Identifier: MIT
// memmove, memcmp and memcpy, the bits of a byte and an integer as wide as a
// pointer, taken from the compiler where it has them built in: <cstring>,
// <climits> and <cstdint> bring the C library's declarations into every
// translation unit of the umbrella header for these five names alone.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_MEMORY_PRIMITIVES_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_MEMORY_PRIMITIVES_HPP

#include <cstddef>

#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CONTAINER_MEMMOVE __builtin_memmove
#define TESSEL_CONTAINER_MEMCMP __builtin_memcmp
#define TESSEL_CONTAINER_MEMCPY __builtin_memcpy
#else
#include <cstring>
#define TESSEL_CONTAINER_MEMMOVE std::memmove
#define TESSEL_CONTAINER_MEMCMP std::memcmp
#define TESSEL_CONTAINER_MEMCPY std::memcpy
#endif

#if defined(__CHAR_BIT__) && defined(__UINTPTR_TYPE__)
#define TESSEL_CONTAINER_CHAR_BIT __CHAR_BIT__
#else
#include <climits>
#include <cstdint>
#define TESSEL_CONTAINER_CHAR_BIT CHAR_BIT
#endif

namespace tessel {
namespace container {
namespace detail_algo {

#if defined(__CHAR_BIT__) && defined(__UINTPTR_TYPE__)
typedef __UINTPTR_TYPE__ address_bits;
#else
typedef std::uintptr_t address_bits;
#endif

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
