// SPDX-License-Identifier: MIT
/// \file
/// \brief `new_allocator`: the library's stateless default allocator, a thin
/// layer over the global operator new and the sized operator delete.
///
/// Its maximum size is SIZE_MAX / (2 * sizeof(T)): a byte count of a request
/// that passes the check fits in half the address space, so n * sizeof(T) and
/// the pointer differences over the buffer cannot overflow.
#ifndef TESSEL_CONTAINER_NEW_ALLOCATOR_HPP
#define TESSEL_CONTAINER_NEW_ALLOCATOR_HPP

#include <container/exceptions.hpp>

#include <cstddef>
#include <new>
#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The library's stateless default allocator: the global operator new
/// and the sized operator delete.
///
/// All instances are equal. It meets the standard's allocator requirements,
/// and the containers reach it, like any other allocator, through
/// std::allocator_traits.
/// \tparam T The element type.
template <class T>
class new_allocator {
public:
    typedef T value_type;                   ///< The element type.
    typedef T* pointer;                     ///< `T*`.
    typedef const T* const_pointer;         ///< `const T*`.
    typedef T& reference;                   ///< `T&`.
    typedef const T& const_reference;       ///< `const T&`.
    typedef std::size_t size_type;          ///< std::size_t.
    typedef std::ptrdiff_t difference_type; ///< std::ptrdiff_t.
    /// \brief The library's allocation protocol: version 1, plain allocate
    /// and deallocate.
    typedef std::integral_constant<unsigned, 1> version;

    /// \brief The same allocator for another element type.
    /// \tparam U The other element type.
    template <class U>
    struct rebind {
        typedef new_allocator<U> other; ///< `new_allocator<U>`.
    };

    /// \brief A new allocator (there is no state).
    new_allocator() noexcept {}
    /// \brief A copy of an allocator for another type (there is no state).
    template <class U>
    new_allocator(const new_allocator<U>&) noexcept {}

    /// \brief The largest count allocate() accepts,
    /// `SIZE_MAX / (2 * sizeof(T))`: byte counts and pointer differences
    /// over a buffer cannot overflow.
    size_type max_size() const noexcept { return size_type(-1) / (2 * sizeof(T)); }

    /// \brief Storage for `count` elements, not constructed.
    /// \param count The number of elements.
    /// \return The first element's address.
    /// \exception bad_alloc `count > max_size()`.
    /// \exception std::bad_alloc The global operator new failed.
    pointer allocate(size_type count) {
        if (count > max_size()) {
            throw_bad_alloc();
        }
        return static_cast<pointer>(::operator new(count * sizeof(T)));
    }

    /// \brief Releases storage that allocate(count) returned.
    /// \param p The address allocate() returned.
    /// \param count The count it was given.
    void deallocate(pointer p, size_type count) noexcept {
#if defined(__cpp_sized_deallocation)
        ::operator delete(static_cast<void*>(p), count * sizeof(T));
#else
        // The sized form is not declared without sized deallocation support.
        (void)count;
        ::operator delete(static_cast<void*>(p));
#endif
    }

    /// \brief Always true: any instance releases what another allocated.
    friend bool operator==(const new_allocator&, const new_allocator&) noexcept {
        return true;
    }
    /// \brief Always false.
    friend bool operator!=(const new_allocator&, const new_allocator&) noexcept {
        return false;
    }
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_NEW_ALLOCATOR_HPP
