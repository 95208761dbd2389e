// SPDX-License-Identifier: MIT
/// \file
/// \brief `vec_iterator`: the vector's random-access iterator, a thin wrapper
/// of one element pointer. It does not declare itself segmented.
#ifndef TESSEL_CONTAINER_VEC_ITERATOR_HPP
#define TESSEL_CONTAINER_VEC_ITERATOR_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The random-access iterator of vector: a thin wrapper of one
/// element pointer.
///
/// It is not segmented: a vector's range is one block, which the algorithms
/// walk with their plain loop. The `const` iterator converts from the mutable
/// one, not the other way round.
/// \tparam Pointer `T*` for elements of type `T`.
/// \tparam IsConst Whether the elements are reached as `const T&`.
template <class Pointer, bool IsConst>
class vec_iterator {
    // Stands in for the mutable iterator in the const iterator's converting
    // constructor when the class is the mutable iterator itself.
    struct nat {};
    typedef typename std::conditional<IsConst, vec_iterator<Pointer, false>, nat>::type
        mutable_iterator;

public:
    typedef std::random_access_iterator_tag iterator_category; ///< Random access.
    /// \brief The element type.
    typedef typename std::iterator_traits<Pointer>::value_type value_type;
    /// \brief The pointer's difference type.
    typedef typename std::iterator_traits<Pointer>::difference_type difference_type;
    /// \brief `const value_type*` for the const iterator, `Pointer` otherwise.
    typedef typename std::conditional<IsConst, const value_type*, Pointer>::type pointer;
    /// \brief `const value_type&` for the const iterator, `value_type&`
    /// otherwise.
    typedef typename std::conditional<IsConst, const value_type&, value_type&>::type reference;

    /// \brief A value-initialised iterator (a null pointer).
    TESSEL_CONTAINER_CONSTEXPR vec_iterator() noexcept : m_ptr() {}
    /// \brief The position of the element at `p`.
    /// \param p The element pointer.
    TESSEL_CONTAINER_CONSTEXPR explicit vec_iterator(pointer p) noexcept : m_ptr(p) {}
    /// \brief The const iterator from a mutable one (for the const iterator
    /// only).
    /// \param other The mutable iterator.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator(const mutable_iterator& other) noexcept
        : m_ptr(other.get_ptr()) {}

    /// \brief The element pointer.
    TESSEL_CONTAINER_CONSTEXPR pointer get_ptr() const noexcept { return m_ptr; }

    /// \brief The element.
    TESSEL_CONTAINER_CONSTEXPR reference operator*() const noexcept { return *m_ptr; }
    /// \brief The element's address.
    TESSEL_CONTAINER_CONSTEXPR pointer operator->() const noexcept { return m_ptr; }
    /// \brief The element `n` positions away.
    /// \param n The distance, negative backwards.
    TESSEL_CONTAINER_CONSTEXPR reference operator[](difference_type n) const noexcept {
        return m_ptr[n];
    }

    /// \brief Moves to the next element.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator++() noexcept {
        ++m_ptr;
        return *this;
    }
    /// \brief Moves to the next element and returns the old position.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator operator++(int) noexcept {
        return vec_iterator(m_ptr++);
    }
    /// \brief Moves to the previous element.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator--() noexcept {
        --m_ptr;
        return *this;
    }
    /// \brief Moves to the previous element and returns the old position.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator operator--(int) noexcept {
        return vec_iterator(m_ptr--);
    }

    /// \brief Moves `n` elements on (back for negative `n`).
    /// \param n The distance.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator+=(difference_type n) noexcept {
        m_ptr += n;
        return *this;
    }
    /// \brief Moves `n` elements back.
    /// \param n The distance.
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator-=(difference_type n) noexcept {
        m_ptr -= n;
        return *this;
    }

    // Hidden friends: a mixed const / mutable call finds the const iterator's
    // overloads through the converting constructor.

    /// \brief The position `n` elements after `it`.
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator+(const vec_iterator& it,
                                                             difference_type n) noexcept {
        return vec_iterator(it.m_ptr + n);
    }
    /// \brief The position `n` elements after `it`.
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator+(difference_type n,
                                                             const vec_iterator& it) noexcept {
        return vec_iterator(it.m_ptr + n);
    }
    /// \brief The position `n` elements before `it`.
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator-(const vec_iterator& it,
                                                             difference_type n) noexcept {
        return vec_iterator(it.m_ptr - n);
    }
    /// \brief The number of elements from `r` to `l` (negative when `l` comes
    /// first).
    friend TESSEL_CONTAINER_CONSTEXPR difference_type operator-(const vec_iterator& l,
                                                                const vec_iterator& r) noexcept {
        return l.m_ptr - r.m_ptr;
    }

    /// \brief Whether `l` and `r` are one position.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr == r.m_ptr;
    }
    /// \brief `!(l == r)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr != r.m_ptr;
    }
    /// \brief Whether `l` comes before `r`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<(const vec_iterator& l,
                                                     const vec_iterator& r) noexcept {
        return l.m_ptr < r.m_ptr;
    }
    /// \brief Whether `l` comes after `r`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>(const vec_iterator& l,
                                                     const vec_iterator& r) noexcept {
        return l.m_ptr > r.m_ptr;
    }
    /// \brief Whether `l` does not come after `r`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<=(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr <= r.m_ptr;
    }
    /// \brief Whether `l` does not come before `r`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>=(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr >= r.m_ptr;
    }

private:
    pointer m_ptr;
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_VEC_ITERATOR_HPP
