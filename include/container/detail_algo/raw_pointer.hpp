// SPDX-License-Identifier: MIT
// The element pointer behind a contiguous local iterator: a pointer itself,
// the library's vector iterator, or the standard library's own wrapper of a
// pointer (the iterator of std::vector, std::string, std::span: libstdc++'s
// __normal_iterator, libc++'s __wrap_iter). Pieces of the paired walk whose
// local iterators both have one can be handed to memmove or memcmp whole,
// so a vector of vectors copies block by block as std::copy would.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_RAW_POINTER_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_RAW_POINTER_HPP

#include <container/detail_algo/constexpr.hpp>

#include <cstddef> // names the standard library (__GLIBCXX__, _LIBCPP_VERSION)
#if defined(__GLIBCXX__)
#include <bits/stl_iterator.h>
#define TESSEL_CONTAINER_WRAPPED_POINTER 1
#elif defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000
#include <__iterator/wrap_iter.h>
#define TESSEL_CONTAINER_WRAPPED_POINTER 2
#endif

namespace tessel {
namespace container {

// Declared only: a vec_iterator reaches this header with its definition.
template <class Pointer, bool IsConst>
class vec_iterator;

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

#if TESSEL_CONTAINER_WRAPPED_POINTER == 1
template <class T, class Container>
struct raw_pointer<__gnu_cxx::__normal_iterator<T*, Container>> {
    typedef T* type;
    static TESSEL_CONTAINER_CONSTEXPR T*
    get(const __gnu_cxx::__normal_iterator<T*, Container>& it) {
        return it.base();
    }
};
#elif TESSEL_CONTAINER_WRAPPED_POINTER == 2
template <class T>
struct raw_pointer<std::__wrap_iter<T*>> {
    typedef T* type;
    static TESSEL_CONTAINER_CONSTEXPR T* get(const std::__wrap_iter<T*>& it) { return it.base(); }
};
#endif
#undef TESSEL_CONTAINER_WRAPPED_POINTER

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
