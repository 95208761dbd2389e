// SPDX-License-Identifier: MIT
/// \file
/// \brief `deque_impl`: the library's block deque, and deque_base, which owns
/// its storage.
///
/// The elements live in fixed-size blocks reached through a map of block
/// pointers. `start` and `finish` are element indices counted from the first
/// element of map slot 0: index i lives in block map[i / block_size] at
/// offset i % block_size. Exactly the slots from start / block_size through
/// finish / block_size hold blocks, so `finish` always lies in an allocated
/// block and end() is a real position in normal form.
///
/// The allocator is reached through std::allocator_traits (rebound for the
/// map), so a minimal allocator is enough.
#ifndef TESSEL_CONTAINER_DEQUE_HPP
#define TESSEL_CONTAINER_DEQUE_HPP

#include <container/deque_iterator.hpp>
#include <container/deque_options.hpp>
#include <container/exceptions.hpp>
#include <container/new_allocator.hpp>
#include <container/uninitialized.hpp>

#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The storage of deque_impl: the map of block pointers, the blocks,
/// and the indices of the first and the past-the-last element.
///
/// Element index `i` (counted from the first element of map slot 0) lives in
/// block `map[i / block_size]` at offset `i % block_size`. Exactly the slots
/// from `start / block_size` through `finish / block_size` hold blocks, so
/// `finish` always lies in an allocated block. deque_base allocates and
/// releases storage; it never constructs or destroys elements.
/// \tparam Allocator The element allocator; the map is allocated with it
/// rebound to block pointers. Its pointer type must be `value_type*`.
/// \tparam Options A deque_opt; its `stored_size` is the index type.
/// \tparam Flag Reserved; it changes nothing.
template <class Allocator, class Options, bool Flag>
class deque_base : private Allocator {
    typedef std::allocator_traits<Allocator> alloc_traits;

public:
    typedef typename alloc_traits::value_type value_type; ///< The element type.
    typedef value_type* block_pointer;                    ///< A block's first element.
    typedef block_pointer* index_pointer;                 ///< A map slot.
    typedef typename Options::stored_size stored_size;    ///< The index type.
    typedef std::size_t size_type;                        ///< std::size_t.
    /// \brief The allocator of the map: `Allocator` rebound to block_pointer.
    typedef typename alloc_traits::template rebind_alloc<block_pointer> map_allocator_type;

private:
    typedef std::allocator_traits<map_allocator_type> map_traits;

    // Blocks and the map are kept as plain pointers.
    static_assert(std::is_same<typename alloc_traits::pointer, block_pointer>::value &&
                      std::is_same<typename map_traits::pointer, index_pointer>::value,
                  "deque_impl: the allocator's pointer type must be value_type*");

public:
    /// \brief Elements per block, as deque_opt works it out.
    static const size_type block_size =
        dtl::deque_block_size<value_type, Options::block_bytes::value,
                              Options::block_size::value>::value;

    /// \brief Not copyable.
    deque_base(const deque_base&) = delete;
    /// \brief Not assignable.
    deque_base& operator=(const deque_base&) = delete;

    /// \brief The map (null before the first allocation).
    index_pointer get_map() const noexcept { return m_map; }
    /// \brief The number of map slots.
    size_type get_map_size() const noexcept { return m_map_size; }
    /// \brief The index of the first element.
    stored_size get_start() const noexcept { return m_start; }
    /// \brief The index one past the last element.
    stored_size get_finish() const noexcept { return m_finish; }

protected:
    /// \brief No storage: a null map and empty indices.
    deque_base() noexcept : m_map(), m_map_size(0), m_start(0), m_finish(0) {}

    /// \brief Releases the blocks of the slots `start / block_size` through
    /// `finish / block_size`, in ascending order, then the map.
    ~deque_base() {
        if (m_map) {
            prot_deallocate_nodes(m_map + m_start / block_size, m_map + m_finish / block_size + 1);
            map_allocator_type map_alloc(elem_alloc());
            map_traits::deallocate(map_alloc, m_map, m_map_size);
        }
    }

    /// \brief Allocates the map and the blocks for `n` elements and sets
    /// start and finish; the elements are not constructed.
    ///
    /// The blocks sit in the middle of a map of at least 4 slots, with one
    /// block more than the full ones so that finish lies in a block. On an
    /// exception nothing stays allocated and the map is null.
    /// \param n The number of elements.
    /// \exception length_error The map would exceed the allocator's maximum
    /// size or the index type's range.
    void prot_initialize_map_and_nodes(size_type n) {
        // map_size * block_size - 1 must not exceed the largest index, which
        // is the allocator's maximum size or the index type's. Checked as
        // map_size <= max_map_size so that nothing can overflow, however large
        // n is.
        const size_type max_map_size =
            max_index() / block_size + (max_index() % block_size + 1) / block_size;
        if (max_map_size < 4 || n / block_size > max_map_size - 3) {
            throw_length_error("get_next_capacity, allocator's max size reached");
        }
        // One block more than the full ones, so that finish lies in a block.
        const size_type num_blocks = n / block_size + 1;
        const size_type map_size = num_blocks + 2 > 4 ? num_blocks + 2 : 4;

        map_allocator_type map_alloc(elem_alloc());
        // Above the map allocator's own maximum, its allocate throws.
        const index_pointer map = map_traits::allocate(map_alloc, map_size);
        const size_type first_slot = (map_size - num_blocks) / 2;
        try {
            prot_allocate_nodes(map + first_slot, num_blocks);
        } catch (...) {
            map_traits::deallocate(map_alloc, map, map_size);
            throw;
        }
        m_map = map;
        m_map_size = map_size;
        m_start = static_cast<stored_size>(first_slot * block_size);
        m_finish = static_cast<stored_size>(m_start + n);
    }

    /// \brief Allocates `count` blocks into the slots from `slots` on, all or
    /// nothing.
    /// \param slots The first slot to fill.
    /// \param count The number of blocks.
    void prot_allocate_nodes(index_pointer slots, size_type count) {
        size_type i = 0;
        try {
            for (; i != count; ++i) {
                slots[i] = alloc_traits::allocate(elem_alloc(), block_size);
            }
        } catch (...) {
            prot_deallocate_nodes(slots, slots + i);
            throw;
        }
    }

    /// \brief Releases the blocks of the slots `[first, last)`.
    /// \param first The first slot.
    /// \param last One past the last slot.
    void prot_deallocate_nodes(index_pointer first, index_pointer last) noexcept {
        for (; first != last; ++first) {
            alloc_traits::deallocate(elem_alloc(), *first, block_size);
        }
    }

    /// \brief The element allocator.
    Allocator& elem_alloc() noexcept { return *this; }

    index_pointer m_map;  ///< The map of block pointers (null: none).
    size_type m_map_size; ///< The number of map slots.
    stored_size m_start;  ///< The index of the first element.
    stored_size m_finish; ///< The index one past the last element.

private:
    size_type max_index() const noexcept {
        const size_type alloc_max =
            static_cast<size_type>(alloc_traits::max_size(static_cast<const Allocator&>(*this)));
        const size_type index_max = static_cast<size_type>(std::numeric_limits<stored_size>::max());
        return alloc_max < index_max ? alloc_max : index_max;
    }
};

template <class Allocator, class Options, bool Flag>
const std::size_t deque_base<Allocator, Options, Flag>::block_size;

namespace dtl {

template <class T, class Allocator>
struct deque_allocator {
    typedef Allocator type;
};

template <class T>
struct deque_allocator<T, void> {
    typedef new_allocator<T> type;
};

template <class Options>
struct deque_options {
    typedef Options type;
};

template <>
struct deque_options<void> {
    typedef deque_opt<0, 0, void, false> type;
};

} // namespace dtl

/// \ingroup containers
/// \brief The library's block deque: elements in fixed-size blocks reached
/// through a map, with random-access iterators that are segmented.
///
/// A deque of `n` value-initialised elements, built at once; it is walked
/// block by block by every entry point, through its iterators or as a range.
/// Its end is a real position in normal form: it lies in an allocated
/// block. The allocator is reached through std::allocator_traits (rebound
/// for the map), so a minimal allocator is enough.
/// \tparam T The element type.
/// \tparam Allocator The element allocator, or `void` for `new_allocator<T>`.
/// \tparam Flag Reserved; it changes nothing.
/// \tparam Options A deque_opt choosing the block size and index type, or
/// `void` for the defaults.
template <class T, class Allocator = void, bool Flag = false, class Options = void>
class deque_impl
    : public deque_base<typename dtl::deque_allocator<T, Allocator>::type,
                        deque_opt<dtl::deque_options<Options>::type::block_bytes::value,
                                  dtl::deque_options<Options>::type::block_size::value,
                                  typename dtl::deque_options<Options>::type::stored_size, Flag>,
                        Flag> {
    typedef typename dtl::deque_options<Options>::type options;
    typedef deque_base<typename dtl::deque_allocator<T, Allocator>::type,
                       deque_opt<options::block_bytes::value, options::block_size::value,
                                 typename options::stored_size, Flag>,
                       Flag>
        base_type;

    static_assert(options::block_bytes::value <= std::numeric_limits<unsigned int>::max() &&
                      options::block_size::value <= std::numeric_limits<unsigned int>::max(),
                  "deque_impl: the iterator keeps the block options as unsigned int");
    static_assert(std::is_same<typename base_type::value_type, T>::value,
                  "deque_impl: the allocator's value_type must be the element type");

public:
    typedef T value_type;                   ///< The element type.
    typedef std::size_t size_type;          ///< std::size_t.
    typedef std::ptrdiff_t difference_type; ///< std::ptrdiff_t.
    typedef T& reference;                   ///< `T&`.
    typedef const T& const_reference;       ///< `const T&`.
    /// \brief The mutable iterator, a segmented deque_iterator.
    typedef deque_iterator<T*, false, static_cast<unsigned int>(options::block_bytes::value),
                           static_cast<unsigned int>(options::block_size::value),
                           typename base_type::stored_size>
        iterator;
    /// \brief The const iterator, a segmented deque_iterator.
    typedef deque_iterator<T*, true, static_cast<unsigned int>(options::block_bytes::value),
                           static_cast<unsigned int>(options::block_size::value),
                           typename base_type::stored_size>
        const_iterator;

    /// \brief Elements per block, as deque_opt works it out.
    using base_type::block_size;

    /// \brief A deque of `n` value-initialised elements.
    /// \param n The number of elements.
    /// \exception length_error `n` elements exceed the allocator's maximum
    /// size or the index type's range.
    /// \note Whatever the allocator or an element's constructor throws
    /// propagates; the elements built so far are destroyed and the storage
    /// released.
    explicit deque_impl(size_type n) {
        this->prot_initialize_map_and_nodes(n);
        priv_value_init(n);
    }

    /// \brief Destroys the elements and releases the storage.
    ~deque_impl() { priv_destroy(this->m_start, this->m_finish); }

    /// \brief The first element's position.
    iterator begin() noexcept { return priv_iterator_at(this->m_start); }
    /// \brief The position past the last element.
    iterator end() noexcept { return priv_iterator_at(this->m_finish); }
    /// \brief The first element's position.
    const_iterator begin() const noexcept { return priv_iterator_at(this->m_start); }
    /// \brief The position past the last element.
    const_iterator end() const noexcept { return priv_iterator_at(this->m_finish); }
    /// \brief The first element's position, as a const_iterator.
    const_iterator cbegin() const noexcept { return begin(); }
    /// \brief The position past the last element, as a const_iterator.
    const_iterator cend() const noexcept { return end(); }

    /// \brief The number of elements.
    size_type size() const noexcept {
        return static_cast<size_type>(this->m_finish - this->m_start);
    }
    /// \brief Whether there are no elements.
    bool empty() const noexcept { return this->m_finish == this->m_start; }

private:
    iterator priv_iterator_at(size_type index) const noexcept {
        T** const node = this->m_map + index / block_size;
        return iterator(this->m_map ? *node + index % block_size : nullptr, node);
    }

    // Value-initialises the n elements from start on, block by block; on an
    // exception destroys those already built (the base releases the storage).
    void priv_value_init(size_type n) {
        size_type index = this->m_start;
        try {
            while (index != this->m_start + n) {
                const size_type offset = index % block_size;
                const size_type piece = priv_piece(index, this->m_start + n);
                dtl::uninitialized_value_init_n(this->m_map[index / block_size] + offset, piece);
                index += piece;
            }
        } catch (...) {
            priv_destroy(this->m_start, index);
            throw;
        }
    }

    void priv_destroy(size_type first, size_type last) noexcept {
        while (first != last) {
            T* const p = this->m_map[first / block_size] + first % block_size;
            const size_type piece = priv_piece(first, last);
            dtl::destroy_range(p, p + piece);
            first += piece;
        }
    }

    // Elements of [index, last) that lie in index's block.
    static size_type priv_piece(size_type index, size_type last) noexcept {
        const size_type room = block_size - index % block_size;
        return last - index < room ? last - index : room;
    }
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_DEQUE_HPP
