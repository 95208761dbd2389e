// SPDX-License-Identifier: MIT
// TESSEL_CONTAINER_FORCE_INLINE: a small loop that works on its caller's
// state through a reference (copy_if's body, which holds the output
// position) is inlined whatever the compiler's cost model says. Left out of
// line, that state lives in memory, and every store the compiler cannot tell
// apart from it (a pointer a predicate keeps, an element of a type that may
// alias it) sends it to memory and back: clang -O2 ran unique_copy's loop at
// three times its inlined time so.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_FORCE_INLINE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_FORCE_INLINE_HPP

#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CONTAINER_FORCE_INLINE __attribute__((always_inline))
#else
#define TESSEL_CONTAINER_FORCE_INLINE
#endif

// TESSEL_CONTAINER_LIKELY(c): c is the common case, laid out as the path
// that falls through (a memmove piece rather than a lone element: clang
// otherwise put the element's store in line and jumped to every memmove).
#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CONTAINER_LIKELY(c) __builtin_expect(!!(c), 1)
#else
#define TESSEL_CONTAINER_LIKELY(c) (c)
#endif

#endif
