// SPDX-License-Identifier: MIT
/// \file
/// \brief `vector`: the library's contiguous growable array.
///
/// The storage lives in vector_alloc_holder (pointer, count, capacity); the
/// vector builds and destroys elements in it. Insertions carry their
/// arguments in dtl::insert_emplace_proxy. Capacity grows by 8/5 (1, 2, 3, 4,
/// 6, 9, 14, ...); a new buffer is installed only after every element has
/// been moved into it, so a failed growth leaves the vector unchanged.
///
/// The allocator is reached through std::allocator_traits, so a minimal
/// allocator (value_type, allocate, deallocate) works, and the propagation
/// traits decide what moves and copies do with a stateful one. Elements are
/// built in place, not through the allocator's construct.

/// \defgroup containers Containers
/// \brief The library's block deque and vector, their iterators, allocator
/// and exceptions.
#ifndef TESSEL_CONTAINER_VECTOR_HPP
#define TESSEL_CONTAINER_VECTOR_HPP

#include <container/exceptions.hpp>
#include <container/new_allocator.hpp>
#include <container/uninitialized.hpp>
#include <container/vec_iterator.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace dtl {

// Capacity after growth for `additional` more elements, given the allocator's
// maximum size: the larger of min(capacity * 8 / 5, max) and size +
// additional. Throws length_error when size + additional exceeds max. No
// intermediate value can overflow, whatever max is.
inline std::size_t next_capacity(std::size_t max, std::size_t size, std::size_t capacity,
                                 std::size_t additional) {
    if (additional > max - size) {
        throw_length_error("get_next_capacity, allocator's max size reached");
    }
    // capacity * 8 / 5 split as (5q + r) * 8 / 5 = 8q + 8r / 5, which stays
    // below max when q <= max / 8.
    std::size_t grown = max;
    if (capacity / 5 <= max / 8) {
        grown = std::min(capacity / 5 * 8 + capacity % 5 * 8 / 5, max);
    }
    return std::max(grown, size + additional);
}

template <std::size_t... I>
struct index_tuple {};

// Kept out of the API reference: Doxygen takes the recursion of the base
// class for a cycle.
/// \cond
template <std::size_t N, std::size_t... I>
struct build_index_tuple : build_index_tuple<N - 1, N - 1, I...> {};

template <std::size_t... I>
struct build_index_tuple<0, I...> {
    typedef index_tuple<I...> type;
};
/// \endcond

// Carries the constructor arguments of the one element an insertion adds.
template <class Allocator, class... Args>
class insert_emplace_proxy {
public:
    typedef typename std::allocator_traits<Allocator>::value_type value_type;

    explicit insert_emplace_proxy(Args&&... args) : m_args(std::forward<Args>(args)...) {}

    // Builds the element in the raw slot at p.
    void construct_at(value_type* p) { construct_at(p, index()); }

    // Builds the element as a value.
    value_type make_value() { return make_value(index()); }

private:
    typedef typename build_index_tuple<sizeof...(Args)>::type index;

    template <std::size_t... I>
    void construct_at(value_type* p, index_tuple<I...>) {
        ::new (static_cast<void*>(p)) value_type(std::forward<Args>(std::get<I>(m_args))...);
    }

    template <std::size_t... I>
    value_type make_value(index_tuple<I...>) {
        return value_type(std::forward<Args>(std::get<I>(m_args))...);
    }

    std::tuple<Args&&...> m_args;
};

// Builds the new element at dest + (pos - first), then moves [first, pos) in
// front of it and [pos, last) behind it. The new element comes first because
// its arguments may name an element of [first, last). All or nothing.
template <class T, class Proxy>
T* uninitialized_move_and_insert_alloc(T* first, T* pos, T* last, T* dest, Proxy& proxy) {
    T* const new_pos = dest + (pos - first);
    proxy.construct_at(new_pos);
    try {
        uninitialized_move_if_noexcept(first, pos, dest);
        try {
            uninitialized_move_if_noexcept(pos, last, new_pos + 1);
        } catch (...) {
            destroy_range(dest, new_pos);
            throw;
        }
    } catch (...) {
        destroy_range(new_pos, new_pos + 1);
        throw;
    }
    return new_pos;
}

template <class T, class A>
struct vector_allocator {
    typedef A type;
};

template <class T>
struct vector_allocator<T, void> {
    typedef new_allocator<T> type;
};

} // namespace dtl

/// \ingroup containers
/// \brief Owns the vector's buffer: the pointer to the first element (null
/// when nothing is allocated), the element count and the capacity, in that
/// order.
///
/// It releases the buffer but never touches the elements.
/// \tparam Allocator The element allocator; its pointer type must be
/// `value_type*`.
/// \tparam StoredSizeType The type of the count and the capacity.
/// \tparam Version The allocation protocol's version (1: plain allocate and
/// deallocate).
template <class Allocator, class StoredSizeType, class Version>
class vector_alloc_holder : private Allocator {
    typedef std::allocator_traits<Allocator> alloc_traits;

public:
    typedef Allocator allocator_type; ///< The allocator.
    /// \brief The element type.
    typedef typename alloc_traits::value_type value_type;
    typedef value_type* pointer;      ///< `value_type*`.
    typedef StoredSizeType size_type; ///< The count's type.
    typedef Version alloc_version;    ///< The allocation protocol's version.

    // The buffer is kept as a plain pointer.
    static_assert(std::is_same<typename alloc_traits::pointer, value_type*>::value,
                  "vector: the allocator's pointer type must be value_type*");

    /// \brief No buffer.
    vector_alloc_holder() noexcept : m_start(), m_size(), m_capacity() {}

    /// \brief A buffer of exactly `initial_capacity` elements (none for 0),
    /// allocated with `a`; the count is 0.
    ///
    /// A copy-constructed vector passes the allocator its source selects.
    /// \param initial_capacity The capacity.
    /// \param a The allocator, copied.
    /// \exception length_error `initial_capacity > max_size()`.
    explicit vector_alloc_holder(size_type initial_capacity, const Allocator& a = Allocator())
        : Allocator(a), m_start(), m_size(), m_capacity() {
        if (initial_capacity != 0) {
            m_start = allocate_checked(initial_capacity);
            m_capacity = initial_capacity;
        }
    }

    /// \brief Takes over the buffer of `other`, which is left with none; the
    /// allocator moves with the buffer, which only it may release.
    /// \param other The holder moved from.
    vector_alloc_holder(vector_alloc_holder&& other) noexcept
        : Allocator(std::move(other.alloc())), m_start(), m_size(), m_capacity() {
        steal_resources(other);
    }

    /// \brief Not copyable.
    vector_alloc_holder(const vector_alloc_holder&) = delete;
    /// \brief Not assignable.
    vector_alloc_holder& operator=(const vector_alloc_holder&) = delete;

    /// \brief Releases the buffer (its elements must be destroyed already).
    ~vector_alloc_holder() { deallocate_buffer(); }

    /// \brief The allocator.
    allocator_type& alloc() noexcept { return *this; }
    /// \brief The allocator.
    const allocator_type& alloc() const noexcept { return *this; }
    /// \brief The allocator's maximum size, through std::allocator_traits.
    size_type max_size() const noexcept {
        return static_cast<size_type>(alloc_traits::max_size(alloc()));
    }

    /// \brief Allocates exactly `count` elements.
    /// \param count The number of elements.
    /// \return The buffer.
    /// \exception length_error `count > max_size()`.
    pointer allocate_checked(size_type count) {
        if (count > max_size()) {
            throw_length_error("get_next_capacity, allocator's max size reached");
        }
        return alloc_traits::allocate(alloc(), count);
    }

    /// \brief Releases a buffer that allocate_checked(count) returned.
    /// \param p The buffer.
    /// \param count Its capacity.
    void deallocate(pointer p, size_type count) noexcept {
        alloc_traits::deallocate(alloc(), p, count);
    }

    /// \brief The capacity after growth for `additional` more elements: the
    /// larger of `min(capacity * 8 / 5, max_size())` and `size + additional`.
    /// \param additional The number of elements to make room for.
    /// \exception length_error `size + additional > max_size()`.
    size_type get_next_capacity(size_type additional) const {
        return static_cast<size_type>(
            dtl::next_capacity(max_size(), m_size, m_capacity, additional));
    }

    /// \brief Releases the buffer (its elements must be destroyed already) and
    /// leaves the holder with a null pointer and capacity 0.
    void deallocate_buffer() noexcept {
        if (m_capacity != 0) {
            deallocate(m_start, m_capacity);
        }
        m_start = pointer();
        m_capacity = 0;
    }

    /// \brief Takes over the buffer, count and capacity of `other`, which is
    /// left with none.
    /// \pre This holder owns no buffer.
    /// \param other The holder to take from.
    void steal_resources(vector_alloc_holder& other) noexcept {
        m_start = other.m_start;
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        other.m_start = pointer();
        other.m_size = 0;
        other.m_capacity = 0;
    }

    pointer m_start;      ///< The first element (null: no buffer).
    size_type m_size;     ///< The number of elements.
    size_type m_capacity; ///< The buffer's capacity.
};

/// \ingroup containers
/// \brief The library's contiguous growable array.
///
/// Capacity grows by 8/5 (1, 2, 3, 4, 6, 9, 14, ...); a new buffer is
/// installed only after every element has been moved (or, where a move may
/// throw, copied) into it, so a failed growth leaves the vector unchanged.
/// The allocator is reached through std::allocator_traits, so a minimal
/// allocator (value_type, allocate, deallocate) works, and the propagation
/// traits decide what moves and copies do with a stateful one. Elements are
/// built in place, not through the allocator's construct.
///
/// Its iterators are not segmented: the algorithms walk a vector with their
/// plain loop; a vector of vectors is walked vector by vector through
/// joined().
/// \tparam T The element type.
/// \tparam A The allocator, or `void` for `new_allocator<T>`; its pointer type
/// must be `T*`.
/// \tparam O Options: only `void`, the defaults, exists.
template <class T, class A = void, class O = void>
class vector {
    static_assert(std::is_void<O>::value, "vector: only the default options exist");

public:
    typedef T value_type; ///< The element type.
    /// \brief `A`, or `new_allocator<T>` for `void`.
    typedef typename dtl::vector_allocator<T, A>::type allocator_type;
    typedef std::size_t size_type;                 ///< std::size_t.
    typedef std::ptrdiff_t difference_type;        ///< std::ptrdiff_t.
    typedef T& reference;                          ///< `T&`.
    typedef const T& const_reference;              ///< `const T&`.
    typedef T* pointer;                            ///< `T*`.
    typedef const T* const_pointer;                ///< `const T*`.
    typedef vec_iterator<T*, false> iterator;      ///< The mutable iterator.
    typedef vec_iterator<T*, true> const_iterator; ///< The const iterator.

private:
    typedef vector_alloc_holder<allocator_type, size_type, std::integral_constant<unsigned, 1>>
        holder_type;
    typedef std::allocator_traits<allocator_type> alloc_traits;
    // A moved-from buffer can change hands when the allocator goes with it or
    // any instance may release it.
    typedef std::integral_constant<bool,
                                   alloc_traits::propagate_on_container_move_assignment::value ||
                                       alloc_traits::is_always_equal::value>
        move_steals;

    static_assert(std::is_same<typename alloc_traits::value_type, T>::value,
                  "vector: the allocator's value_type must be the element type");

public:
    /// \brief An empty vector; allocates nothing.
    vector() noexcept {}

    /// \brief A vector of `n` value-initialised elements, with capacity `n`.
    /// \param n The number of elements.
    /// \exception length_error `n > max_size()`.
    explicit vector(size_type n) : m_holder(n) {
        dtl::uninitialized_value_init_n(m_holder.m_start, n);
        m_holder.m_size = n;
    }

    /// \brief A vector of `n` copies of `value`, with capacity `n`.
    /// \param n The number of elements.
    /// \param value The value copied.
    /// \exception length_error `n > max_size()`.
    vector(size_type n, const T& value) : m_holder(n) {
        dtl::uninitialized_fill_n(m_holder.m_start, n, value);
        m_holder.m_size = n;
    }

    /// \brief A copy of `other`, with capacity `other.size()` and the
    /// allocator that `select_on_container_copy_construction` gives.
    /// \param other The vector copied.
    vector(const vector& other)
        : m_holder(other.size(),
                   alloc_traits::select_on_container_copy_construction(other.m_holder.alloc())) {
        dtl::uninitialized_copy_n(other.m_holder.m_start, other.size(), m_holder.m_start);
        m_holder.m_size = other.size();
    }

    /// \brief Takes over `other`'s buffer and allocator; `other` is left
    /// empty, with no buffer.
    /// \param other The vector moved from.
    vector(vector&& other) noexcept : m_holder(std::move(other.m_holder)) {}

    /// \brief Destroys the elements and releases the buffer.
    ~vector() { destroy_all(); }

    /// \brief Replaces the contents with a copy of `other`'s; the allocator
    /// is copied where `propagate_on_container_copy_assignment` says so.
    /// \param other The vector copied.
    /// \return `*this`.
    vector& operator=(const vector& other) {
        if (this != &other) {
            priv_copy_assign_alloc(other.m_holder.alloc(),
                                   typename alloc_traits::propagate_on_container_copy_assignment());
            assign(other.m_holder.m_start, other.m_holder.m_start + other.size());
        }
        return *this;
    }

    /// \brief Releases this vector's buffer first, then takes over `other`'s;
    /// when the allocators differ and stay put, moves the elements one by one
    /// instead (and clears `other`).
    ///
    /// `noexcept` when the allocator propagates on move assignment or is
    /// always equal.
    /// \param other The vector moved from.
    /// \return `*this`.
    vector& operator=(vector&& other) noexcept(move_steals::value) {
        if (this != &other) {
            priv_move_assign(other, move_steals());
        }
        return *this;
    }

    /// \brief Replaces the contents with a copy of `[first, last)`.
    ///
    /// Within the capacity, elements are assigned in place; beyond it the old
    /// buffer is released first, and should the new allocation or a copy
    /// fail, the vector is left empty.
    /// \tparam It A forward iterator.
    /// \param first The first element to copy.
    /// \param last The end of the range.
    /// \exception length_error The range is longer than max_size().
    template <class It>
    void assign(It first, It last) {
        const size_type n = static_cast<size_type>(std::distance(first, last));
        if (n > m_holder.m_capacity) {
            if (n > max_size()) {
                throw_length_error("get_next_capacity, allocator's max size reached");
            }
            // The old buffer goes first; should the new allocation or a copy
            // fail, the vector is left empty.
            clear();
            m_holder.deallocate_buffer();
            m_holder.m_start = m_holder.allocate_checked(n);
            m_holder.m_capacity = n;
            dtl::uninitialized_copy_n(first, n, m_holder.m_start);
        } else {
            const size_type old_size = m_holder.m_size;
            T* p = m_holder.m_start;
            for (size_type i = std::min(old_size, n); i != 0; --i, (void)++p, (void)++first) {
                *p = *first;
            }
            if (n > old_size) {
                dtl::uninitialized_copy_n(first, n - old_size, p);
            } else {
                dtl::destroy_range(m_holder.m_start + n, m_holder.m_start + old_size);
            }
        }
        m_holder.m_size = n;
    }

    /// \brief Makes the capacity at least `n`; a new buffer is installed only
    /// after every element has been moved into it.
    /// \param n The capacity asked for.
    /// \exception length_error `n > max_size()`.
    void reserve(size_type n) {
        if (n > m_holder.m_capacity) {
            T* const new_start = m_holder.allocate_checked(n);
            T* const old_start = m_holder.m_start;
            try {
                dtl::uninitialized_move_if_noexcept(old_start, old_start + m_holder.m_size,
                                                    new_start);
            } catch (...) {
                m_holder.deallocate(new_start, n);
                throw;
            }
            install_buffer(new_start, n);
        }
    }

    /// \brief Appends a copy of `value` (which may be an element of the
    /// vector).
    /// \param value The value copied.
    void push_back(const T& value) { emplace_back(value); }
    /// \brief Appends `value`, moved.
    /// \param value The value moved.
    void push_back(T&& value) { emplace_back(std::move(value)); }

    /// \brief Appends an element built from `args`.
    /// \param args The constructor's arguments; they may name an element of
    /// the vector.
    /// \return The new element.
    /// \exception length_error The vector is at max_size().
    template <class... Args>
    reference emplace_back(Args&&... args) {
        dtl::insert_emplace_proxy<allocator_type, Args...> proxy(std::forward<Args>(args)...);
        return *priv_insert_forward_range(end_ptr(), proxy);
    }

    /// \brief Inserts a copy of `value` before `pos`.
    /// \param pos A position in the vector, or its end.
    /// \param value The value copied; it may be an element of the vector.
    /// \return The new element's position.
    iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
    /// \brief Inserts `value`, moved, before `pos`.
    /// \param pos A position in the vector, or its end.
    /// \param value The value moved.
    /// \return The new element's position.
    iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }

    /// \brief Inserts an element built from `args` before `pos`.
    ///
    /// The element is built before any element moves, so `args` may name an
    /// element of the vector.
    /// \param pos A position in the vector, or its end.
    /// \param args The constructor's arguments.
    /// \return The new element's position.
    /// \exception length_error The vector is at max_size().
    template <class... Args>
    iterator emplace(const_iterator pos, Args&&... args) {
        dtl::insert_emplace_proxy<allocator_type, Args...> proxy(std::forward<Args>(args)...);
        return iterator(priv_insert_forward_range(m_holder.m_start + (pos - cbegin()), proxy));
    }

    /// \brief Destroys the last element.
    /// \pre The vector is not empty.
    void pop_back() noexcept {
        --m_holder.m_size;
        dtl::destroy_range(end_ptr(), end_ptr() + 1);
    }

    /// \brief Destroys every element; the capacity stays.
    void clear() noexcept {
        destroy_all();
        m_holder.m_size = 0;
    }

    /// \brief The number of elements.
    size_type size() const noexcept { return m_holder.m_size; }
    /// \brief The number of elements the buffer holds without growing.
    size_type capacity() const noexcept { return m_holder.m_capacity; }
    /// \brief Whether there are no elements.
    bool empty() const noexcept { return m_holder.m_size == 0; }
    /// \brief The allocator's maximum size.
    size_type max_size() const noexcept { return m_holder.max_size(); }

    /// \brief The first element's address (null when nothing is allocated).
    T* data() noexcept { return m_holder.m_start; }
    /// \brief The first element's address (null when nothing is allocated).
    const T* data() const noexcept { return m_holder.m_start; }

    /// \brief The first element's position.
    iterator begin() noexcept { return iterator(m_holder.m_start); }
    /// \brief The first element's position.
    const_iterator begin() const noexcept { return const_iterator(m_holder.m_start); }
    /// \brief The position past the last element.
    iterator end() noexcept { return iterator(end_ptr()); }
    /// \brief The position past the last element.
    const_iterator end() const noexcept { return const_iterator(end_ptr()); }
    /// \brief The first element's position, as a const_iterator.
    const_iterator cbegin() const noexcept { return begin(); }
    /// \brief The position past the last element, as a const_iterator.
    const_iterator cend() const noexcept { return end(); }

    /// \brief The element at index `i` (unchecked).
    /// \param i An index below size().
    reference operator[](size_type i) noexcept { return m_holder.m_start[i]; }
    /// \brief The element at index `i` (unchecked).
    /// \param i An index below size().
    const_reference operator[](size_type i) const noexcept { return m_holder.m_start[i]; }
    /// \brief The first element.
    /// \pre The vector is not empty.
    reference front() noexcept { return m_holder.m_start[0]; }
    /// \brief The first element.
    /// \pre The vector is not empty.
    const_reference front() const noexcept { return m_holder.m_start[0]; }
    /// \brief The last element.
    /// \pre The vector is not empty.
    reference back() noexcept { return end_ptr()[-1]; }
    /// \brief The last element.
    /// \pre The vector is not empty.
    const_reference back() const noexcept { return end_ptr()[-1]; }

private:
    T* end_ptr() const noexcept { return m_holder.m_start + m_holder.m_size; }

    void destroy_all() noexcept { dtl::destroy_range(m_holder.m_start, end_ptr()); }

    void priv_move_assign(vector& other, std::true_type) noexcept {
        destroy_all();
        m_holder.deallocate_buffer();
        priv_move_assign_alloc(other.m_holder.alloc(),
                               typename alloc_traits::propagate_on_container_move_assignment());
        m_holder.steal_resources(other.m_holder);
    }

    void priv_move_assign(vector& other, std::false_type) {
        if (m_holder.alloc() == other.m_holder.alloc()) {
            priv_move_assign(other, std::true_type());
        } else {
            assign(std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
            other.clear();
        }
    }

    void priv_move_assign_alloc(allocator_type& from, std::true_type) noexcept {
        m_holder.alloc() = std::move(from);
    }
    void priv_move_assign_alloc(allocator_type&, std::false_type) noexcept {}

    // The buffer belongs to the old allocator: released by it before the
    // allocator is replaced by an unequal one.
    void priv_copy_assign_alloc(const allocator_type& from, std::true_type) {
        if (m_holder.alloc() != from) {
            clear();
            m_holder.deallocate_buffer();
        }
        m_holder.alloc() = from;
    }
    void priv_copy_assign_alloc(const allocator_type&, std::false_type) noexcept {}

    // Switches to new_start, whose elements were moved from the current
    // buffer: destroys the old elements and releases the old buffer.
    void install_buffer(T* new_start, size_type new_capacity) noexcept {
        destroy_all();
        m_holder.deallocate_buffer();
        m_holder.m_start = new_start;
        m_holder.m_capacity = new_capacity;
    }

    // Inserts the one element the proxy describes before pos.
    template <class Proxy>
    T* priv_insert_forward_range(T* pos, Proxy& proxy) {
        if (m_holder.m_size < m_holder.m_capacity) {
            priv_insert_forward_range_expand_forward(pos, proxy);
            return pos;
        }
        return priv_insert_forward_range_no_capacity(pos, proxy);
    }

    template <class Proxy>
    void priv_insert_forward_range_expand_forward(T* pos, Proxy& proxy) {
        T* const old_end = end_ptr();
        if (pos == old_end) {
            proxy.construct_at(old_end);
            ++m_holder.m_size;
            return;
        }
        // The value is built before the shift, which moves the elements its
        // arguments may name.
        T value(proxy.make_value());
        ::new (static_cast<void*>(old_end)) T(std::move(old_end[-1]));
        ++m_holder.m_size;
        std::move_backward(pos, old_end - 1, old_end);
        *pos = std::move(value);
    }

    template <class Proxy>
    T* priv_insert_forward_range_no_capacity(T* pos, Proxy& proxy) {
        const size_type new_capacity = m_holder.get_next_capacity(1);
        T* const new_start = m_holder.allocate_checked(new_capacity);
        return priv_insert_forward_range_new_allocation(new_start, new_capacity, pos, proxy);
    }

    template <class Proxy>
    T* priv_insert_forward_range_new_allocation(T* new_start, size_type new_capacity, T* pos,
                                                Proxy& proxy) {
        T* new_pos;
        try {
            new_pos = dtl::uninitialized_move_and_insert_alloc(m_holder.m_start, pos, end_ptr(),
                                                               new_start, proxy);
        } catch (...) {
            m_holder.deallocate(new_start, new_capacity);
            throw;
        }
        const size_type new_size = m_holder.m_size + 1;
        install_buffer(new_start, new_capacity);
        m_holder.m_size = new_size;
        return new_pos;
    }

    holder_type m_holder;
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_VECTOR_HPP
