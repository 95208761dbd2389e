// SPDX-License-Identifier: MIT
// Construction and destruction of element ranges in raw storage, shared by the
// containers. Every constructing function is all or nothing: when an element's
// constructor throws, the elements built so far are destroyed and the exception
// propagates, so the caller only has to release the raw storage.
#ifndef TESSEL_CONTAINER_UNINITIALIZED_HPP
#define TESSEL_CONTAINER_UNINITIALIZED_HPP

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace dtl {

template <class T>
inline void destroy_range(T*, T*, std::true_type) noexcept {}

template <class T>
inline void destroy_range(T* first, T* last, std::false_type) noexcept {
    for (; first != last; ++first) {
        first->~T();
    }
}

// Destroys [first, last) in order; nothing to do for trivially destructible T.
template <class T>
inline void destroy_range(T* first, T* last) noexcept {
    destroy_range(first, last, std::is_trivially_destructible<T>());
}

// Runs make(p) for the n slots from dest on; rolls back on an exception.
template <class T, class Maker>
T* uninitialized_construct_n(T* dest, std::size_t n, Maker& make) {
    T* cur = dest;
    try {
        for (; n != 0; --n, (void)++cur) {
            make(cur);
        }
    } catch (...) {
        destroy_range(dest, cur);
        throw;
    }
    return cur;
}

struct value_init_maker {
    template <class T>
    void operator()(T* p) const {
        ::new (static_cast<void*>(p)) T();
    }
};

template <class T>
struct fill_maker {
    const T* value;
    void operator()(T* p) const { ::new (static_cast<void*>(p)) T(*value); }
};

template <class It>
struct copy_maker {
    It src;
    template <class T>
    void operator()(T* p) {
        ::new (static_cast<void*>(p)) T(*src);
        ++src;
    }
};

// Moves, or copies when T's move may throw and a copy exists: the source
// stays intact if an element fails.
template <class T>
struct move_if_noexcept_maker {
    T* src;
    void operator()(T* p) {
        ::new (static_cast<void*>(p)) T(std::move_if_noexcept(*src));
        ++src;
    }
};

// Value-initialisation of arithmetic elements is one zero fill.
template <class T>
inline T* uninitialized_value_init_n(T* p, std::size_t n, std::true_type) {
    if (n != 0) {
        std::memset(static_cast<void*>(p), 0, n * sizeof(T));
    }
    return p + n;
}

template <class T>
inline T* uninitialized_value_init_n(T* p, std::size_t n, std::false_type) {
    value_init_maker make;
    return uninitialized_construct_n(p, n, make);
}

template <class T>
inline T* uninitialized_value_init_n(T* p, std::size_t n) {
    return uninitialized_value_init_n(p, n, std::is_arithmetic<T>());
}

template <class T>
inline T* uninitialized_fill_n(T* p, std::size_t n, const T& value) {
    fill_maker<T> make = {&value};
    return uninitialized_construct_n(p, n, make);
}

// Copies n elements starting at first (any input iterator) to dest.
template <class It, class T>
inline T* uninitialized_copy_n(It first, std::size_t n, T* dest) {
    copy_maker<It> make = {first};
    return uninitialized_construct_n(dest, n, make);
}

// Trivially copyable elements move as one block; dest must not overlap.
template <class T>
inline T* uninitialized_move_if_noexcept(T* first, T* last, T* dest, std::true_type) {
    const std::size_t n = static_cast<std::size_t>(last - first);
    if (n != 0) {
        std::memcpy(static_cast<void*>(dest), static_cast<const void*>(first), n * sizeof(T));
    }
    return dest + n;
}

template <class T>
inline T* uninitialized_move_if_noexcept(T* first, T* last, T* dest, std::false_type) {
    move_if_noexcept_maker<T> make = {first};
    return uninitialized_construct_n(dest, static_cast<std::size_t>(last - first), make);
}

template <class T>
inline T* uninitialized_move_if_noexcept(T* first, T* last, T* dest) {
    return uninitialized_move_if_noexcept(first, last, dest, std::is_trivially_copyable<T>());
}

} // namespace dtl
} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_UNINITIALIZED_HPP
