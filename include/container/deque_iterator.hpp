// SPDX-License-Identifier: MIT
/// \file
/// \brief `deque_iterator`: the deque's random-access iterator, and its
/// segmented view.
///
/// An iterator is two words: the element pointer `cur` and the map slot
/// `node` of the block that holds it. It is kept in normal form: it never
/// points at the end of a block, so stepping past a block's last element
/// lands on the first element of the next block. The block size is a
/// compile-time constant and the iterator stores none.
#ifndef TESSEL_CONTAINER_DEQUE_ITERATOR_HPP
#define TESSEL_CONTAINER_DEQUE_ITERATOR_HPP

#include <container/deque_options.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The random-access iterator of deque_impl, and a segmented one:
/// its segments are the deque's blocks.
///
/// An iterator is two words: the element pointer and the map slot of the
/// block that holds it. It is kept in normal form: it never points at the
/// end of a block, so stepping past a block's last element lands on the
/// first element of the next block, and two positions are equal when their
/// element pointers are. The block size is a compile-time constant that the
/// iterator does not store.
///
/// The `const` iterator converts from the mutable one, not the other way
/// round; a pair of the two is taken by the algorithms' block path.
/// \tparam Pointer `T*` for elements of type `T`.
/// \tparam IsConst Whether the elements are reached as `const T&`.
/// \tparam BlockBytes As for deque_opt.
/// \tparam BlockSize As for deque_opt.
/// \tparam SizeType The deque's index type.
template <class Pointer, bool IsConst, unsigned int BlockBytes, unsigned int BlockSize,
          class SizeType>
class deque_iterator {
    struct nat {};
    typedef
        typename std::conditional<IsConst,
                                  deque_iterator<Pointer, false, BlockBytes, BlockSize, SizeType>,
                                  nat>::type mutable_iterator;

public:
    typedef std::random_access_iterator_tag iterator_category; ///< Random access.
    /// \brief The element type.
    typedef typename std::iterator_traits<Pointer>::value_type value_type;
    typedef std::ptrdiff_t difference_type; ///< std::ptrdiff_t.
    typedef SizeType size_type;             ///< The deque's index type.
    /// \brief `const value_type*` for the const iterator, `Pointer` otherwise.
    typedef typename std::conditional<IsConst, const value_type*, Pointer>::type pointer;
    /// \brief `const value_type&` for the const iterator, `value_type&`
    /// otherwise.
    typedef typename std::conditional<IsConst, const value_type&, value_type&>::type reference;
    /// \brief The map slot type: a pointer to a block pointer.
    typedef value_type** index_pointer;

    /// \brief Elements per block, as deque_opt works it out.
    static const std::size_t block_size =
        dtl::deque_block_size<value_type, BlockBytes, BlockSize>::value;

    /// \brief A value-initialised iterator: no block; `[it, it)` is an empty
    /// range, also for the algorithms.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator() noexcept : m_cur(), m_node() {}
    /// \brief The position `cur` in the block of map slot `node`.
    /// \pre `cur` points into `*node`'s block, not at its end.
    /// \param cur The element pointer.
    /// \param node The map slot of its block.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator(pointer cur, index_pointer node) noexcept
        : m_cur(cur), m_node(node) {}
    /// \brief The const iterator from a mutable one (for the const iterator
    /// only; the mutable iterator's copy constructor does the rest).
    /// \param other The mutable iterator.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator(const mutable_iterator& other) noexcept
        : m_cur(other.get_cur()), m_node(other.get_node()) {}

    /// \brief The element pointer.
    TESSEL_CONTAINER_CONSTEXPR pointer get_cur() const noexcept { return m_cur; }
    /// \brief The map slot of the element's block.
    TESSEL_CONTAINER_CONSTEXPR index_pointer get_node() const noexcept { return m_node; }

    /// \brief The element.
    TESSEL_CONTAINER_CONSTEXPR reference operator*() const noexcept { return *m_cur; }
    /// \brief The element's address.
    TESSEL_CONTAINER_CONSTEXPR pointer operator->() const noexcept { return m_cur; }
    /// \brief The element `n` positions away: `*(*this + n)`.
    /// \param n The distance, negative backwards.
    TESSEL_CONTAINER_CONSTEXPR reference operator[](difference_type n) const noexcept {
        return *(*this + n);
    }

    /// \brief Moves to the next element; past a block's last element, to the
    /// next block's first.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator++() noexcept {
        if (m_cur == *m_node + (block_size - 1)) {
            ++m_node;
            m_cur = *m_node;
        } else {
            ++m_cur;
        }
        return *this;
    }
    /// \brief Moves to the next element and returns the old position.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator operator++(int) noexcept {
        deque_iterator old(*this);
        ++*this;
        return old;
    }
    /// \brief Moves to the previous element; from a block's first element, to
    /// the previous block's last.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator--() noexcept {
        if (m_cur == *m_node) {
            --m_node;
            m_cur = *m_node + (block_size - 1);
        } else {
            --m_cur;
        }
        return *this;
    }
    /// \brief Moves to the previous element and returns the old position.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator operator--(int) noexcept {
        deque_iterator old(*this);
        --*this;
        return old;
    }

    /// \brief Moves `n` elements on (back for negative `n`), in constant time.
    /// \param n The distance.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator+=(difference_type n) noexcept {
        const difference_type bs = static_cast<difference_type>(block_size);
        const difference_type offset = n + (m_cur - *m_node);
        if (offset >= 0 && offset < bs) {
            m_cur += n;
        } else {
            // Whole blocks to move, rounded towards minus infinity.
            const difference_type nodes = offset >= 0 ? offset / bs : -((-offset - 1) / bs) - 1;
            m_node += nodes;
            m_cur = *m_node + (offset - nodes * bs);
        }
        return *this;
    }
    /// \brief Moves `n` elements back: `*this += -n`.
    /// \param n The distance.
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator-=(difference_type n) noexcept {
        return *this += -n;
    }

    /// \brief The position `n` elements after `it`.
    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator+(deque_iterator it,
                                                               difference_type n) noexcept {
        return it += n;
    }
    /// \brief The position `n` elements after `it`.
    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator+(difference_type n,
                                                               deque_iterator it) noexcept {
        return it += n;
    }
    /// \brief The position `n` elements before `it`.
    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator-(deque_iterator it,
                                                               difference_type n) noexcept {
        return it -= n;
    }
    /// \brief The number of elements from `r` to `l` (negative when `l` comes
    /// first); 0 for two value-initialised iterators.
    friend TESSEL_CONTAINER_CONSTEXPR difference_type operator-(const deque_iterator& l,
                                                                const deque_iterator& r) noexcept {
        if (l.m_node == r.m_node) {
            return l.m_cur - r.m_cur; // also for two null iterators
        }
        return (l.m_node - r.m_node) * static_cast<difference_type>(block_size) +
               (l.m_cur - *l.m_node) - (r.m_cur - *r.m_node);
    }

    // Positions are in normal form, so the element pointer alone decides.

    /// \brief Whether `l` and `r` are one position (their element pointers
    /// are equal).
    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return l.m_cur == r.m_cur;
    }
    /// \brief `!(l == r)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return l.m_cur != r.m_cur;
    }
    /// \brief Whether `l` comes before `r` in the same deque.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<(const deque_iterator& l,
                                                     const deque_iterator& r) noexcept {
        return l.m_node == r.m_node ? l.m_cur < r.m_cur : l.m_node < r.m_node;
    }
    /// \brief `r < l`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>(const deque_iterator& l,
                                                     const deque_iterator& r) noexcept {
        return r < l;
    }
    /// \brief `!(r < l)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<=(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return !(r < l);
    }
    /// \brief `!(l < r)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>=(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return !(l < r);
    }

private:
    pointer m_cur;
    index_pointer m_node;
};

template <class Pointer, bool IsConst, unsigned int BlockBytes, unsigned int BlockSize,
          class SizeType>
const std::size_t deque_iterator<Pointer, IsConst, BlockBytes, BlockSize, SizeType>::block_size;

/// \ingroup containers
/// \brief `deque_iterator` is segmented: a segment is a block, reached through
/// its map slot, and the local iterator the element pointer.
///
/// Every block is full size; the range's own ends come from the iterators.
template <class Pointer, bool IsConst, unsigned int BlockBytes, unsigned int BlockSize,
          class SizeType>
struct segmented_iterator_traits<
    deque_iterator<Pointer, IsConst, BlockBytes, BlockSize, SizeType>> {
    /// \brief The iterator described.
    typedef deque_iterator<Pointer, IsConst, BlockBytes, BlockSize, SizeType> iterator;
    /// \brief `segmented_iterator_tag`.
    typedef segmented_iterator_tag is_segmented_iterator;
    /// \brief A map slot: a pointer to a block pointer.
    typedef typename iterator::index_pointer segment_iterator;
    /// \brief An element pointer (const for the const iterator).
    typedef typename iterator::pointer local_iterator;
    /// \brief Every block holds this many elements.
    static const std::size_t block_size = iterator::block_size;

    /// \brief The map slot of `it`'s block.
    /// \param it A position.
    static TESSEL_CONTAINER_CONSTEXPR segment_iterator segment(const iterator& it) noexcept {
        return it.get_node();
    }
    /// \brief The element pointer of `it`.
    /// \param it A position.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator local(const iterator& it) noexcept {
        return it.get_cur();
    }
    /// \brief The first element of the block in slot `s`.
    /// \param s A map slot.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator begin(segment_iterator s) noexcept {
        return *s;
    }
    /// \brief One past the last element of the block in slot `s`.
    /// \param s A map slot.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator end(segment_iterator s) noexcept {
        return *s + iterator::block_size;
    }

    // The end of a block is brought to normal form: the next block's first
    // element. A value-initialised iterator has no block and composes to
    // itself, so that [it, it) is an empty range here too (a joined view of
    // deques hands one to the algorithms at its end).

    /// \brief The position `p` in the block of slot `s`, in normal form: a
    /// block's end gives the next block's first element. A null slot (a
    /// value-initialised iterator's) composes to the value-initialised
    /// iterator.
    /// \param s A map slot.
    /// \param p A position in its block, or the block's end.
    static TESSEL_CONTAINER_CONSTEXPR iterator compose(segment_iterator s,
                                                       local_iterator p) noexcept {
        if (s != segment_iterator() && p == end(s)) {
            ++s;
            p = *s;
        }
        return iterator(p, s);
    }
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_DEQUE_ITERATOR_HPP
