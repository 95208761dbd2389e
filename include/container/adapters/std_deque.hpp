// SPDX-License-Identifier: MIT
/// \file
/// \ingroup adapters
/// \brief `std::deque` as a segmented range: its iterator and const_iterator
/// walk the deque's blocks one by one.
///
/// Include this header, then hand std::deque's iterators (or the deque
/// itself, through a range form) to any entry point:
/// - libstdc++ (GCC 9 and later): the deque iterator carries its element
///   pointer, its block's bounds and its map slot; a segment is a map slot,
///   the local range a whole block of `__deque_buf_size(sizeof(T))`
///   elements, and the local iterator the element pointer. Allocators with
///   raw pointers only (std::allocator and the like): a fancy-pointer deque
///   walks flat. Debug mode wraps the iterator in a checked one, which walks
///   flat.
/// - libc++ (16 and later) describes its deque iterator as segmented itself;
///   the bridge in `libcxx_segmented.hpp`, included here, takes that
///   description as it is.
/// - Any other standard library: the deque walks flat.
///
/// TESSEL_CONTAINER_STD_DEQUE_SEGMENTED is 1 where the deque is segmented, 0
/// where it is not.
#ifndef TESSEL_CONTAINER_ADAPTERS_STD_DEQUE_HPP
#define TESSEL_CONTAINER_ADAPTERS_STD_DEQUE_HPP

#include <container/adapters/libcxx_segmented.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <deque>
#include <type_traits>

/// \def TESSEL_CONTAINER_STD_DEQUE_SEGMENTED
/// \ingroup adapters
/// \hideinitializer
/// \brief 1 where `<container/adapters/std_deque.hpp>` makes std::deque's
/// iterators segmented, 0 where the deque walks flat.
///
/// 1 with libstdc++ from GCC 9 on, outside its debug mode (`_GLIBCXX_DEBUG`),
/// and with libc++ from version 16 on; 0 with any other standard library.
/// On libstdc++ a deque whose allocator has fancy pointers walks flat even
/// where the macro is 1.

#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 9 &&                  \
    !defined(_GLIBCXX_DEBUG)

#define TESSEL_CONTAINER_STD_DEQUE_SEGMENTED 1

namespace tessel {
namespace container {

// Allocators with raw pointers only (std::allocator and the like): the
// element pointer is then the local iterator. A fancy-pointer deque walks
// flat.
template <class T, class Ref, class Ptr>
struct segmented_iterator_traits<std::_Deque_iterator<T, Ref, Ptr>,
                                 typename std::enable_if<std::is_pointer<Ptr>::value>::type> {
    typedef std::_Deque_iterator<T, Ref, Ptr> iterator;
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef T** segment_iterator;
    typedef Ptr local_iterator;

    static const std::size_t block_size = std::__deque_buf_size(sizeof(T));

    static segment_iterator segment(const iterator& it) noexcept { return it._M_node; }
    static local_iterator local(const iterator& it) noexcept { return it._M_cur; }
    static local_iterator begin(segment_iterator s) noexcept { return *s; }
    static local_iterator end(segment_iterator s) noexcept { return *s + block_size; }

    // A block's end becomes the next block's first element, as ++ leaves it.
    // A null slot is a value-initialised iterator's, which names no block.
    static iterator compose(segment_iterator s, local_iterator p) noexcept {
        if (s == nullptr) {
            return iterator();
        }
        if (p == end(s)) {
            ++s;
            return iterator(*s, s);
        }
        // The iterator stores a mutable element pointer whatever its
        // constness; the element itself is not const.
        return iterator(const_cast<T*>(p), s);
    }
};

template <class T, class Ref, class Ptr>
const std::size_t segmented_iterator_traits<
    std::_Deque_iterator<T, Ref, Ptr>,
    typename std::enable_if<std::is_pointer<Ptr>::value>::type>::block_size;

} // namespace container
} // namespace tessel

#elif defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000

// Included above: libc++'s own traits cover the deque iterator.
#define TESSEL_CONTAINER_STD_DEQUE_SEGMENTED 1

namespace tessel {
namespace container {
namespace detail_algo {

// Every block of a libc++ deque holds the same number of elements.
template <class V, class P, class R, class M, class D, D B>
struct segment_size<std::__deque_iterator<V, P, R, M, D, B>, void>
    : std::integral_constant<std::size_t,
                             static_cast<std::size_t>(std::__deque_block_size<V, D>::value)> {};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#else

#define TESSEL_CONTAINER_STD_DEQUE_SEGMENTED 0

#endif

#endif // TESSEL_CONTAINER_ADAPTERS_STD_DEQUE_HPP
