// SPDX-License-Identifier: MIT
// A hint to the processor that a memory line will be read soon. A binary
// search over blocks that are not in cache waits on one load per probe; by
// asking for both places the next probe may go to while the current one is
// compared, the search keeps two loads in flight instead of one.
//
// A plain pointer is hinted as it is (a hint never faults, so it need not
// point at an element). Any other iterator must name an element, whose
// address is taken, and must hand out real references; proxies get no
// hint. Compilers without such a hint, and constant evaluation, get nothing.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_PREFETCH_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_KERNELS_PREFETCH_HPP

#include <container/detail_algo/constexpr.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CONTAINER_PREFETCH(address)                                                         \
    do {                                                                                           \
        if (!::tessel::container::detail_algo::in_constant_evaluation()) {                         \
            __builtin_prefetch(address);                                                           \
        }                                                                                          \
    } while (false)
// The compiler's own addressof: the element's, whatever its operator&.
#define TESSEL_CONTAINER_ADDRESS_OF(x) __builtin_addressof(x)
#else
#define TESSEL_CONTAINER_PREFETCH(address) ((void)(address))
#define TESSEL_CONTAINER_ADDRESS_OF(x) (&(x))
#endif

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch_element(const It& it, std::true_type) {
    TESSEL_CONTAINER_PREFETCH(TESSEL_CONTAINER_ADDRESS_OF(*it));
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch_element(const It&, std::false_type) {}

// it names an element (or is a plain pointer).
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch(const It& it) {
    prefetch_element(it, std::is_lvalue_reference<decltype(*it)>());
}

template <class T>
TESSEL_CONTAINER_CONSTEXPR inline void prefetch(T* p) {
    TESSEL_CONTAINER_PREFETCH(p);
}

#undef TESSEL_CONTAINER_ADDRESS_OF
#undef TESSEL_CONTAINER_PREFETCH

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
