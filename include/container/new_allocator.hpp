// new_allocator: the library's stateless default allocator, a thin layer over
// the global operator new and the sized operator delete.
//
// Its maximum size is SIZE_MAX / (2 * sizeof(T)): a byte count of a request
// that passes the check fits in half the address space, so n * sizeof(T) and
// the pointer differences over the buffer cannot overflow.
#ifndef TESSEL_CONTAINER_NEW_ALLOCATOR_HPP
#define TESSEL_CONTAINER_NEW_ALLOCATOR_HPP

#include <container/exceptions.hpp>

#include <cstddef>
#include <new>
#include <type_traits>

namespace tessel {
namespace container {

template <class T>
class new_allocator {
public:
    typedef T value_type;
    typedef T* pointer;
    typedef const T* const_pointer;
    typedef T& reference;
    typedef const T& const_reference;
    typedef std::size_t size_type;
    typedef std::ptrdiff_t difference_type;
    // Allocation protocol of the library: plain allocate / deallocate.
    typedef std::integral_constant<unsigned, 1> version;

    template <class U>
    struct rebind {
        typedef new_allocator<U> other;
    };

    new_allocator() noexcept {}
    template <class U>
    new_allocator(const new_allocator<U>&) noexcept {}

    size_type max_size() const noexcept { return size_type(-1) / (2 * sizeof(T)); }

    pointer allocate(size_type count) {
        if (count > max_size()) {
            throw_bad_alloc();
        }
        return static_cast<pointer>(::operator new(count * sizeof(T)));
    }

    void deallocate(pointer p, size_type count) noexcept {
#if defined(__cpp_sized_deallocation)
        ::operator delete(static_cast<void*>(p), count * sizeof(T));
#else
        // The sized form is not declared without sized deallocation support.
        (void)count;
        ::operator delete(static_cast<void*>(p));
#endif
    }

    friend bool operator==(const new_allocator&, const new_allocator&) noexcept {
        return true;
    }
    friend bool operator!=(const new_allocator&, const new_allocator&) noexcept {
        return false;
    }
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_NEW_ALLOCATOR_HPP
