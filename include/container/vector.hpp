// vector: the library's contiguous growable array.
//
// The storage lives in vector_alloc_holder (pointer, count, capacity); the
// vector builds and destroys elements in it. Insertions carry their arguments
// in dtl::insert_emplace_proxy. Capacity grows by 8/5 (1, 2, 3, 4, 6, 9, 14,
// ...); a new buffer is installed only after every element has been moved into
// it, so a failed growth leaves the vector unchanged.
//
// The allocator is reached through std::allocator_traits, so a minimal
// allocator (value_type, allocate, deallocate) works, and the propagation
// traits decide what moves and copies do with a stateful one. Elements are
// built in place, not through the allocator's construct.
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

template <std::size_t N, std::size_t... I>
struct build_index_tuple : build_index_tuple<N - 1, N - 1, I...> {};

template <std::size_t... I>
struct build_index_tuple<0, I...> {
    typedef index_tuple<I...> type;
};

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

// Owns the vector's buffer: pointer to the first element (null when nothing
// is allocated), element count and capacity, in that order. It releases the
// buffer but never touches the elements.
template <class Allocator, class StoredSizeType, class Version>
class vector_alloc_holder : private Allocator {
    typedef std::allocator_traits<Allocator> alloc_traits;

public:
    typedef Allocator allocator_type;
    typedef typename alloc_traits::value_type value_type;
    typedef value_type* pointer;
    typedef StoredSizeType size_type;
    typedef Version alloc_version;

    // The buffer is kept as a plain pointer.
    static_assert(std::is_same<typename alloc_traits::pointer, value_type*>::value,
                  "vector: the allocator's pointer type must be value_type*");

    vector_alloc_holder() noexcept : m_start(), m_size(), m_capacity() {}

    // Allocates exactly initial_capacity elements (nothing for 0) with a; a
    // copy-constructed vector passes the allocator the source selects.
    explicit vector_alloc_holder(size_type initial_capacity, const Allocator& a = Allocator())
        : Allocator(a), m_start(), m_size(), m_capacity() {
        if (initial_capacity != 0) {
            m_start = allocate_checked(initial_capacity);
            m_capacity = initial_capacity;
        }
    }

    // The allocator moves with the buffer, which only it may release.
    vector_alloc_holder(vector_alloc_holder&& other) noexcept
        : Allocator(std::move(other.alloc())), m_start(), m_size(), m_capacity() {
        steal_resources(other);
    }

    vector_alloc_holder(const vector_alloc_holder&) = delete;
    vector_alloc_holder& operator=(const vector_alloc_holder&) = delete;

    ~vector_alloc_holder() { deallocate_buffer(); }

    allocator_type& alloc() noexcept { return *this; }
    const allocator_type& alloc() const noexcept { return *this; }
    size_type max_size() const noexcept {
        return static_cast<size_type>(alloc_traits::max_size(alloc()));
    }

    // Allocates exactly count elements; length_error above the maximum size.
    pointer allocate_checked(size_type count) {
        if (count > max_size()) {
            throw_length_error("get_next_capacity, allocator's max size reached");
        }
        return alloc_traits::allocate(alloc(), count);
    }

    void deallocate(pointer p, size_type count) noexcept {
        alloc_traits::deallocate(alloc(), p, count);
    }

    size_type get_next_capacity(size_type additional) const {
        return static_cast<size_type>(
            dtl::next_capacity(max_size(), m_size, m_capacity, additional));
    }

    // Releases the buffer (its elements must be destroyed already) and leaves
    // the holder with a null pointer and capacity 0.
    void deallocate_buffer() noexcept {
        if (m_capacity != 0) {
            deallocate(m_start, m_capacity);
        }
        m_start = pointer();
        m_capacity = 0;
    }

    // Takes over other's buffer; this holder must own none.
    void steal_resources(vector_alloc_holder& other) noexcept {
        m_start = other.m_start;
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        other.m_start = pointer();
        other.m_size = 0;
        other.m_capacity = 0;
    }

    pointer m_start;
    size_type m_size;
    size_type m_capacity;
};

template <class T, class A = void, class O = void>
class vector {
    static_assert(std::is_void<O>::value, "vector: only the default options exist");

public:
    typedef T value_type;
    typedef typename dtl::vector_allocator<T, A>::type allocator_type;
    typedef std::size_t size_type;
    typedef std::ptrdiff_t difference_type;
    typedef T& reference;
    typedef const T& const_reference;
    typedef T* pointer;
    typedef const T* const_pointer;
    typedef vec_iterator<T*, false> iterator;
    typedef vec_iterator<T*, true> const_iterator;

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
    vector() noexcept {}

    explicit vector(size_type n) : m_holder(n) {
        dtl::uninitialized_value_init_n(m_holder.m_start, n);
        m_holder.m_size = n;
    }

    vector(size_type n, const T& value) : m_holder(n) {
        dtl::uninitialized_fill_n(m_holder.m_start, n, value);
        m_holder.m_size = n;
    }

    vector(const vector& other)
        : m_holder(other.size(),
                   alloc_traits::select_on_container_copy_construction(other.m_holder.alloc())) {
        dtl::uninitialized_copy_n(other.m_holder.m_start, other.size(), m_holder.m_start);
        m_holder.m_size = other.size();
    }

    vector(vector&& other) noexcept : m_holder(std::move(other.m_holder)) {}

    ~vector() { destroy_all(); }

    vector& operator=(const vector& other) {
        if (this != &other) {
            priv_copy_assign_alloc(other.m_holder.alloc(),
                                   typename alloc_traits::propagate_on_container_copy_assignment());
            assign(other.m_holder.m_start, other.m_holder.m_start + other.size());
        }
        return *this;
    }

    // Releases this vector's buffer first, then takes over other's; when the
    // allocators differ and stay put, moves the elements one by one instead.
    vector& operator=(vector&& other) noexcept(move_steals::value) {
        if (this != &other) {
            priv_move_assign(other, move_steals());
        }
        return *this;
    }

    // Replaces the contents with a copy of [first, last) (forward iterators).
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
            for (size_type i = std::min(old_size, n); i != 0; --i, ++p, ++first) {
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

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    template <class... Args>
    reference emplace_back(Args&&... args) {
        dtl::insert_emplace_proxy<allocator_type, Args...> proxy(std::forward<Args>(args)...);
        return *priv_insert_forward_range(end_ptr(), proxy);
    }

    iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
    iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }

    template <class... Args>
    iterator emplace(const_iterator pos, Args&&... args) {
        dtl::insert_emplace_proxy<allocator_type, Args...> proxy(std::forward<Args>(args)...);
        return iterator(priv_insert_forward_range(m_holder.m_start + (pos - cbegin()), proxy));
    }

    void pop_back() noexcept {
        --m_holder.m_size;
        dtl::destroy_range(end_ptr(), end_ptr() + 1);
    }

    void clear() noexcept {
        destroy_all();
        m_holder.m_size = 0;
    }

    size_type size() const noexcept { return m_holder.m_size; }
    size_type capacity() const noexcept { return m_holder.m_capacity; }
    bool empty() const noexcept { return m_holder.m_size == 0; }
    size_type max_size() const noexcept { return m_holder.max_size(); }

    T* data() noexcept { return m_holder.m_start; }
    const T* data() const noexcept { return m_holder.m_start; }

    iterator begin() noexcept { return iterator(m_holder.m_start); }
    const_iterator begin() const noexcept { return const_iterator(m_holder.m_start); }
    iterator end() noexcept { return iterator(end_ptr()); }
    const_iterator end() const noexcept { return const_iterator(end_ptr()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    reference operator[](size_type i) noexcept { return m_holder.m_start[i]; }
    const_reference operator[](size_type i) const noexcept { return m_holder.m_start[i]; }
    reference front() noexcept { return m_holder.m_start[0]; }
    const_reference front() const noexcept { return m_holder.m_start[0]; }
    reference back() noexcept { return end_ptr()[-1]; }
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
