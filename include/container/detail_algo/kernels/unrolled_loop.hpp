// SPDX-License-Identifier: MIT
// Loops over a random-access range, four elements per loop trip: the
// searches (sortedness, the backward find) and copy_if's loops.
//
// A loop that does little per element (a compare and a branch) runs at one
// trip per cycle at best, so four elements a trip is up to four times the
// speed. Segmented ranges gain twice: every piece ends in a loop exit, and
// the exit of a loop with a quarter of the trips is predicted far more
// often. Elements are still visited one at a time and in order, so a
// predicate sees exactly the calls of the plain loop. (replace keeps the
// plain loop: compilers schedule its conditional store better themselves.)
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_UNROLLED_LOOP_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_UNROLLED_LOOP_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/force_inline.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether [first, last) of types It and S (category C) can take these loops:
// random access with an end of the iterator's own type.
template <class It, class S, class C>
struct unrollable
    : std::integral_constant<bool, std::is_same<It, S>::value && is_random_access<C>::value> {};

// body(it) for every it in [first, last), front to back.
template <class It, class Body>
TESSEL_CONTAINER_FORCE_INLINE TESSEL_CONTAINER_CONSTEXPR inline void
unrolled_for_each(It first, It last, Body& body) {
    typedef typename std::iterator_traits<It>::difference_type difference;
    for (difference trips = (last - first) >> 2; trips > 0; --trips) {
        body(first);
        ++first;
        body(first);
        ++first;
        body(first);
        ++first;
        body(first);
        ++first;
    }
    for (; first != last; ++first) {
        body(first);
    }
}

// The first it in [first, last) for which test(it) holds, front to back, or
// last.
template <class It, class Test>
TESSEL_CONTAINER_FORCE_INLINE TESSEL_CONTAINER_CONSTEXPR inline It
unrolled_find_if(It first, It last, Test& test) {
    typedef typename std::iterator_traits<It>::difference_type difference;
    // One iterator steps by four; a hit's position is built on the way out.
    for (difference trips = (last - first) >> 2; trips > 0; --trips, first += 4) {
        if (test(first)) {
            return first;
        }
        if (test(first + 1)) {
            return first + 1;
        }
        if (test(first + 2)) {
            return first + 2;
        }
        if (test(first + 3)) {
            return first + 3;
        }
    }
    for (; first != last; ++first) {
        if (test(first)) {
            return first;
        }
    }
    return last;
}

// The last it in [first, last) for which test(it) holds, searched back to
// front, or last.
template <class It, class Test>
TESSEL_CONTAINER_CONSTEXPR inline It unrolled_find_if_backward(It first, It last, Test& test) {
    typedef typename std::iterator_traits<It>::difference_type difference;
    // Positions are built forward from first, k the number of elements not
    // yet tested: stepping back from last would, where last may be a
    // value-initialised iterator (a joined view's end), show the compiler a
    // read before a null pointer on a path that never runs.
    difference k = last - first;
    for (difference trips = k >> 2; trips > 0; --trips) {
        k -= 4;
        const It p = first + k;
        if (test(p + 3)) {
            return p + 3;
        }
        if (test(p + 2)) {
            return p + 2;
        }
        if (test(p + 1)) {
            return p + 1;
        }
        if (test(p)) {
            return p;
        }
    }
    while (k != 0) {
        --k;
        if (test(first + k)) {
            return first + k;
        }
    }
    return last;
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
