// deque_iterator: the deque's random-access iterator, and its segmented view.
//
// An iterator is two words: the element pointer `cur` and the map slot `node`
// of the block that holds it. It is kept in normal form: it never points at
// the end of a block, so stepping past a block's last element lands on the
// first element of the next block. The block size is a compile-time constant
// and the iterator stores none.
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

template <class Pointer, bool IsConst, unsigned int BlockBytes, unsigned int BlockSize,
          class SizeType>
class deque_iterator {
    struct nat {};
    typedef
        typename std::conditional<IsConst,
                                  deque_iterator<Pointer, false, BlockBytes, BlockSize, SizeType>,
                                  nat>::type mutable_iterator;

public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef typename std::iterator_traits<Pointer>::value_type value_type;
    typedef std::ptrdiff_t difference_type;
    typedef SizeType size_type;
    typedef typename std::conditional<IsConst, const value_type*, Pointer>::type pointer;
    typedef typename std::conditional<IsConst, const value_type&, value_type&>::type reference;
    // The map slot type: a pointer to a block pointer.
    typedef value_type** index_pointer;

    static const std::size_t block_size =
        dtl::deque_block_size<value_type, BlockBytes, BlockSize>::value;

    TESSEL_CONTAINER_CONSTEXPR deque_iterator() noexcept : m_cur(), m_node() {}
    TESSEL_CONTAINER_CONSTEXPR deque_iterator(pointer cur, index_pointer node) noexcept
        : m_cur(cur), m_node(node) {}
    TESSEL_CONTAINER_CONSTEXPR deque_iterator(const mutable_iterator& other) noexcept
        : m_cur(other.get_cur()), m_node(other.get_node()) {}

    TESSEL_CONTAINER_CONSTEXPR pointer get_cur() const noexcept { return m_cur; }
    TESSEL_CONTAINER_CONSTEXPR index_pointer get_node() const noexcept { return m_node; }

    TESSEL_CONTAINER_CONSTEXPR reference operator*() const noexcept { return *m_cur; }
    TESSEL_CONTAINER_CONSTEXPR pointer operator->() const noexcept { return m_cur; }
    TESSEL_CONTAINER_CONSTEXPR reference operator[](difference_type n) const noexcept {
        return *(*this + n);
    }

    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator++() noexcept {
        if (m_cur == *m_node + (block_size - 1)) {
            ++m_node;
            m_cur = *m_node;
        } else {
            ++m_cur;
        }
        return *this;
    }
    TESSEL_CONTAINER_CONSTEXPR deque_iterator operator++(int) noexcept {
        deque_iterator old(*this);
        ++*this;
        return old;
    }
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator--() noexcept {
        if (m_cur == *m_node) {
            --m_node;
            m_cur = *m_node + (block_size - 1);
        } else {
            --m_cur;
        }
        return *this;
    }
    TESSEL_CONTAINER_CONSTEXPR deque_iterator operator--(int) noexcept {
        deque_iterator old(*this);
        --*this;
        return old;
    }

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
    TESSEL_CONTAINER_CONSTEXPR deque_iterator& operator-=(difference_type n) noexcept {
        return *this += -n;
    }

    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator+(deque_iterator it,
                                                               difference_type n) noexcept {
        return it += n;
    }
    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator+(difference_type n,
                                                               deque_iterator it) noexcept {
        return it += n;
    }
    friend TESSEL_CONTAINER_CONSTEXPR deque_iterator operator-(deque_iterator it,
                                                               difference_type n) noexcept {
        return it -= n;
    }
    friend TESSEL_CONTAINER_CONSTEXPR difference_type operator-(const deque_iterator& l,
                                                                const deque_iterator& r) noexcept {
        if (l.m_node == r.m_node) {
            return l.m_cur - r.m_cur; // also for two null iterators
        }
        return (l.m_node - r.m_node) * static_cast<difference_type>(block_size) +
               (l.m_cur - *l.m_node) - (r.m_cur - *r.m_node);
    }

    // Positions are in normal form, so the element pointer alone decides.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return l.m_cur == r.m_cur;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return l.m_cur != r.m_cur;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<(const deque_iterator& l,
                                                     const deque_iterator& r) noexcept {
        return l.m_node == r.m_node ? l.m_cur < r.m_cur : l.m_node < r.m_node;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>(const deque_iterator& l,
                                                     const deque_iterator& r) noexcept {
        return r < l;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<=(const deque_iterator& l,
                                                      const deque_iterator& r) noexcept {
        return !(r < l);
    }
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

// A segment is a block, reached through its map slot; every block is full
// size, the range's own ends come from the iterators.
template <class Pointer, bool IsConst, unsigned int BlockBytes, unsigned int BlockSize,
          class SizeType>
struct segmented_iterator_traits<
    deque_iterator<Pointer, IsConst, BlockBytes, BlockSize, SizeType>> {
    typedef deque_iterator<Pointer, IsConst, BlockBytes, BlockSize, SizeType> iterator;
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef typename iterator::index_pointer segment_iterator;
    typedef typename iterator::pointer local_iterator;

    static TESSEL_CONTAINER_CONSTEXPR segment_iterator segment(const iterator& it) noexcept {
        return it.get_node();
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator local(const iterator& it) noexcept {
        return it.get_cur();
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator begin(segment_iterator s) noexcept {
        return *s;
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator end(segment_iterator s) noexcept {
        return *s + iterator::block_size;
    }

    // The end of a block is brought to normal form: the next block's first
    // element. A value-initialised iterator has no block and composes to
    // itself, so that [it, it) is an empty range here too (a joined view of
    // deques hands one to the algorithms at its end).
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
