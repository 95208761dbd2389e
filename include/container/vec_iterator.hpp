// vec_iterator: the vector's random-access iterator, a thin wrapper of one
// element pointer. It does not declare itself segmented.
#ifndef TESSEL_CONTAINER_VEC_ITERATOR_HPP
#define TESSEL_CONTAINER_VEC_ITERATOR_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {

template <class Pointer, bool IsConst>
class vec_iterator {
    // Stands in for the mutable iterator in the const iterator's converting
    // constructor when the class is the mutable iterator itself.
    struct nat {};
    typedef typename std::conditional<IsConst, vec_iterator<Pointer, false>, nat>::type
        mutable_iterator;

public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef typename std::iterator_traits<Pointer>::value_type value_type;
    typedef typename std::iterator_traits<Pointer>::difference_type difference_type;
    typedef typename std::conditional<IsConst, const value_type*, Pointer>::type pointer;
    typedef typename std::conditional<IsConst, const value_type&, value_type&>::type reference;

    TESSEL_CONTAINER_CONSTEXPR vec_iterator() noexcept : m_ptr() {}
    TESSEL_CONTAINER_CONSTEXPR explicit vec_iterator(pointer p) noexcept : m_ptr(p) {}
    TESSEL_CONTAINER_CONSTEXPR vec_iterator(const mutable_iterator& other) noexcept
        : m_ptr(other.get_ptr()) {}

    TESSEL_CONTAINER_CONSTEXPR pointer get_ptr() const noexcept { return m_ptr; }

    TESSEL_CONTAINER_CONSTEXPR reference operator*() const noexcept { return *m_ptr; }
    TESSEL_CONTAINER_CONSTEXPR pointer operator->() const noexcept { return m_ptr; }
    TESSEL_CONTAINER_CONSTEXPR reference operator[](difference_type n) const noexcept {
        return m_ptr[n];
    }

    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator++() noexcept {
        ++m_ptr;
        return *this;
    }
    TESSEL_CONTAINER_CONSTEXPR vec_iterator operator++(int) noexcept {
        return vec_iterator(m_ptr++);
    }
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator--() noexcept {
        --m_ptr;
        return *this;
    }
    TESSEL_CONTAINER_CONSTEXPR vec_iterator operator--(int) noexcept {
        return vec_iterator(m_ptr--);
    }

    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator+=(difference_type n) noexcept {
        m_ptr += n;
        return *this;
    }
    TESSEL_CONTAINER_CONSTEXPR vec_iterator& operator-=(difference_type n) noexcept {
        m_ptr -= n;
        return *this;
    }

    // Hidden friends: a mixed const / mutable call finds the const iterator's
    // overloads through the converting constructor.
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator+(const vec_iterator& it,
                                                             difference_type n) noexcept {
        return vec_iterator(it.m_ptr + n);
    }
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator+(difference_type n,
                                                             const vec_iterator& it) noexcept {
        return vec_iterator(it.m_ptr + n);
    }
    friend TESSEL_CONTAINER_CONSTEXPR vec_iterator operator-(const vec_iterator& it,
                                                             difference_type n) noexcept {
        return vec_iterator(it.m_ptr - n);
    }
    friend TESSEL_CONTAINER_CONSTEXPR difference_type operator-(const vec_iterator& l,
                                                                const vec_iterator& r) noexcept {
        return l.m_ptr - r.m_ptr;
    }

    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr == r.m_ptr;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr != r.m_ptr;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<(const vec_iterator& l,
                                                     const vec_iterator& r) noexcept {
        return l.m_ptr < r.m_ptr;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator>(const vec_iterator& l,
                                                     const vec_iterator& r) noexcept {
        return l.m_ptr > r.m_ptr;
    }
    friend TESSEL_CONTAINER_CONSTEXPR bool operator<=(const vec_iterator& l,
                                                      const vec_iterator& r) noexcept {
        return l.m_ptr <= r.m_ptr;
    }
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
