// SPDX-License-Identifier: MIT
// The element pointer behind a contiguous local iterator: a pointer itself,
// or the library's vector iterator. Pieces of the paired walk whose local
// iterators both have one can be handed to memmove or memcmp whole.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_RAW_POINTER_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_RAW_POINTER_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/vec_iterator.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

// void for any other iterator.
template <class It>
struct raw_pointer {
    typedef void type;
};

template <class T>
struct raw_pointer<T*> {
    typedef T* type;
    static TESSEL_CONTAINER_CONSTEXPR T* get(T* p) { return p; }
};

template <class P, bool C>
struct raw_pointer<vec_iterator<P, C>> {
    typedef typename vec_iterator<P, C>::pointer type;
    static TESSEL_CONTAINER_CONSTEXPR type get(const vec_iterator<P, C>& it) {
        return it.get_ptr();
    }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
