// A hint to the processor that a memory line will be read soon. A binary
// search over blocks that are not in cache waits on one load per probe; by
// asking for both places the next probe may go to while the current one is
// compared, the search keeps two loads in flight instead of one.
//
// Only a plain pointer is hinted (any other iterator would have to be
// dereferenced to find its address, and may name no element); compilers
// without such a hint, and constant evaluation, get nothing.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PREFETCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PREFETCH_HPP

#include <container/detail_algo/constexpr.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch(const It&) {}

// The pointer need not point at an element: a hint never faults.
template <class T>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch(T* p) {
#if defined(__GNUC__) || defined(__clang__)
    if (!in_constant_evaluation()) {
        __builtin_prefetch(p);
    }
#else
    (void)p;
#endif
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
