// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_stable_partition`: put the elements of a range for which
/// a predicate holds before the others, keeping the order within each group.
//
// With a buffer for the failing elements (asked for without throwing, as
// std::stable_partition asks for its own) one read/write walk moves each
// passing element back to the write position and each failing one into the
// buffer, and a segmented move puts the buffer behind them. Without one
// (the allocation failed) the range is halved: both halves partitioned in
// place, then the failing part of the first rotated past the passing part
// of the second (O(N log N) swaps). The predicate is applied to each element
// once either way.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_STABLE_PARTITION_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_STABLE_PARTITION_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/rotate.hpp>
#include <container/detail_algo/search_budget.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk_inplace.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Raw room for n elements of T, or none when the allocation fails; releases
// it, destroying the elements constructed in it.
template <class T>
class partition_buffer {
public:
    explicit partition_buffer(std::ptrdiff_t n)
        : data_(static_cast<T*>(
              ::operator new(static_cast<std::size_t>(n) * sizeof(T), std::nothrow))),
          size_(0) {}
    ~partition_buffer() {
        for (std::ptrdiff_t k = 0; k != size_; ++k) {
            data_[k].~T();
        }
        ::operator delete(data_);
    }
    partition_buffer(const partition_buffer&) = delete;
    partition_buffer& operator=(const partition_buffer&) = delete;

    bool empty_room() const { return data_ == nullptr; }
    T* begin() const { return data_; }
    T* end() const { return data_ + size_; }
    void set_end(T* e) { size_ = e - data_; }
    template <class X>
    void push(X&& x) {
        ::new (static_cast<void*>(data_ + size_)) T(std::forward<X>(x));
        ++size_;
    }

private:
    T* data_;
    std::ptrdiff_t size_;
};

template <class Pred, class T>
struct stable_partition_step {
    Pred& pred;
    partition_buffer<T>& failing;
    template <class R, class E, class W>
    W operator()(R r, E re, W w) {
        return run(r, re, w, std::is_trivially_destructible<T>());
    }
    template <class R, class E, class W>
    W run(R r, E re, W w, std::false_type) {
        for (; r != re; ++r) {
            if (pred(*r)) {
                *w = std::move(*r);
                ++w;
            } else {
                failing.push(std::move(*r));
            }
        }
        return w;
    }
    // The buffer's end in a local for the piece's loop: kept in the buffer,
    // it went to memory and back at each element (g++ -O2). Elements that
    // need no destructor lose nothing if a call throws before the end is
    // stored.
    template <class R, class E, class W>
    W run(R r, E re, W w, std::true_type) {
        T* out = failing.end();
        for (; r != re; ++r) {
            if (pred(*r)) {
                *w = std::move(*r);
                ++w;
            } else {
                ::new (static_cast<void*>(out)) T(std::move(*r));
                ++out;
            }
        }
        failing.set_end(out);
        return w;
    }
};

// No buffer: halves partitioned in place, then one rotation.
template <class It, class Pred, class D>
It stable_partition_in_place(It first, It last, Pred& pred, D len) {
    if (len == 0) {
        return first;
    }
    if (len == 1) {
        if (pred(*first)) {
            ++first;
        }
        return first;
    }
    It mid = first;
    mid = ahead(mid, len / 2, std::integral_constant<bool, measures<It>::value>());
    const It p1 = stable_partition_in_place(first, mid, pred, len / 2);
    const It p2 = stable_partition_in_place(mid, last, pred, len - len / 2);
    return segmented_rotate(p1, mid, p2);
}

template <class It, class Pred>
It stable_partition_entry(It first, It last, Pred& pred) {
    first = segmented_find_if_not(first, last, pred);
    if (first == last) {
        return first;
    }
    typedef typename std::iterator_traits<It>::value_type T;
    // Piece by piece: std::distance would step through a segmented range
    // that does not jump one element at a time.
    const typename std::iterator_traits<It>::difference_type len = segmented_length(first, last);
    partition_buffer<T> failing(len);
    if (failing.empty_room()) {
        // first is known to fail: it is tested again only by the
        // recursion's first leaf, so the rest are tested from its successor.
        It next = first;
        ++next;
        const It p = stable_partition_in_place(next, last, pred, len - 1);
        return segmented_rotate(first, next, p);
    }
    failing.push(std::move(*first));
    It r = first;
    ++r;
    stable_partition_step<Pred, T> step = {pred, failing};
    const It w = read_write_walk_or_loop(r, last, first, step);
    segmented_move(failing.begin(), failing.end(), w);
    return w;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Reorders `[first, last)` so that every element for which `pred`
/// holds comes before every element for which it does not, keeping the
/// order of the elements within each group; returns the first element of
/// the second group.
///
/// Asks for a buffer of the elements past the first failing one (never
/// throwing for it); without one it still works, with more swaps. Not
/// `constexpr` (std::stable_partition is not, before C++26).
/// \tparam It A bidirectional iterator over move-constructible,
/// move-assignable and swappable elements.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam Pred A predicate callable with an element.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The end of the elements for which `pred` holds.
/// \par Complexity
/// Exactly `N` applications of `pred`; with the buffer, at most `2 N`
/// moves; without it, O(N log N) swaps.
/// \blockpath With the buffer, the passing elements are moved back with the
/// read/write walk and the failing ones back from the buffer with the
/// segmented move; without it, the rotations are segmented_rotate().
/// \nothrowown If a call or a move throws, the range holds the elements not
/// in the buffer, some perhaps moved from.
template <class It, class S, class Pred>
inline It segmented_stable_partition(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::stable_partition_entry(
        first, detail_algo::end_position(first, in::end(first, last)), pred);
}

/// \ingroup modifying
/// \brief segmented_stable_partition(begin(r), end(r), pred).
/// \param r The range (an lvalue or a borrowed range).
/// \param pred The predicate.
/// \return The end of the elements for which `pred` holds, a position in `r`.
/// \par Complexity
/// Exactly `N` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
inline typename std::enable_if<detail_algo::is_range<R>::value,
                               typename detail_algo::range_iterator<R>::type>::type
segmented_stable_partition(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_stable_partition: the position returned would dangle in a temporary "
                  "range");
    return segmented_stable_partition(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_stable_partition)

} // namespace container
} // namespace tessel

#endif
