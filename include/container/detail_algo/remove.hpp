// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_remove`, `segmented_remove_if`: close up a range over
/// the elements that equal a value (or satisfy a predicate), keeping the
/// order of the others; the erase–remove idiom's first half.
//
// The first element to go is found with the segmented search; from there on
// the read/write walk hands out runs of reads for which the write position,
// one segment behind or in the same one, has room, and the flat loop moves
// each kept element back. The value form is remove_if with an equality
// predicate, so both share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk_inplace.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether the value that remove compares with lies in [lo, hi): such an
// element of the range is read at every comparison and must see each write
// to it when it is made, which the staged walk's buffer would delay.
template <class T, class L>
inline bool compares_with_element_in(const equal_to_value<T>& pred, L lo, L hi) {
    const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(address_of(pred.value));
    return v >= reinterpret_cast<std::uintptr_t>(raw_pointer<L>::get(lo)) &&
           v < reinterpret_cast<std::uintptr_t>(raw_pointer<L>::get(hi));
}

template <class Pred, class L>
inline bool compares_with_element_in(const Pred&, L, L) {
    return false;
}

// The flat loop of remove: moves each element of [r, re) that pred does not
// remove to w on.
template <class R, class E, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline W remove_loop(R r, E re, W w, Pred& pred) {
    for (; r != re; ++r) {
        if (!pred(*r)) {
            *w = std::move(*r);
            ++w;
        }
    }
    return w;
}

// The same until w reaches we (then past the read that filled it).
template <class R, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline segduo<R, W> remove_loop_until(R r, R re, W w, W we, Pred& pred) {
    while (r != re) {
        if (!pred(*r)) {
            *w = std::move(*r);
            if (++w == we) {
                ++r;
                break;
            }
        }
        ++r;
    }
    return make_segduo(r, w);
}

// Whether a loop that writes [w, we) of raw memory may compare with a copy
// of remove's value: the value lies outside what the loop writes. Through the
// reference the compilers reload it after every store, which might have
// changed it: with clang++ 14 -O2, remove over a std::deque<int> of 64 Ki
// ints took 1.8 x remove_if's time with a stateless predicate, 1.0 x with
// the copy.
template <class T, class P>
inline bool holds_value_copy(const equal_to_value<T>& pred, P* w, P* we) {
    return !compares_with_element_in(pred, w, we);
}

// Which loops can hold a copy of the value: those of remove by a scalar,
// not volatile, value (its copy compares the same) whose writes go through
// raw pointers, with the compilers that gain by it (loop_kernels.hpp).
template <class Pred, class W, class P = typename raw_pointer<W>::type>
struct copies_value : std::false_type {};

template <class T, class W, class P>
struct copies_value<equal_to_value<T>, W, P*>
    : std::integral_constant<bool, remove_holds_value::value && std::is_scalar<T>::value &&
                                       !std::is_volatile<T>::value> {};

// Whether the copy applies to a run of reads [r, re) written from w on,
// which fills at most one element for each read; then the run's loop with
// the copy. Without it, the step keeps the loop in its own body: through
// one call more, g++ 12 -O2 ran 128-int blocks 1.22 -> 1.30 x flat.
template <class R, class E, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool copy_fits(R, E, W, const Pred&, std::false_type) {
    return false;
}

template <class R, class E, class W, class T>
TESSEL_CONTAINER_CONSTEXPR inline bool copy_fits(R r, E re, W w, const equal_to_value<T>& pred,
                                                 std::true_type) {
    return !in_constant_evaluation() &&
           holds_value_copy(pred, raw_pointer<W>::get(w), raw_pointer<W>::get(w) + (re - r));
}

template <class R, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline bool copy_fits_until(W, W, const Pred&, std::false_type) {
    return false;
}

template <class R, class W, class T>
TESSEL_CONTAINER_CONSTEXPR inline bool copy_fits_until(W w, W we, const equal_to_value<T>& pred,
                                                       std::true_type) {
    return !in_constant_evaluation() &&
           holds_value_copy(pred, raw_pointer<W>::get(w), raw_pointer<W>::get(we));
}

template <class R, class E, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline W remove_held(R, E, W w, Pred&, std::false_type) {
    return w; // never called
}

template <class R, class E, class W, class T>
TESSEL_CONTAINER_CONSTEXPR inline W remove_held(R r, E re, W w, equal_to_value<T>& pred,
                                                std::true_type) {
    const T v = pred.value;
    equal_to_value<T> held = {v};
    return remove_loop(r, re, w, held);
}

template <class R, class W, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline segduo<R, W> remove_held_until(R r, R, W w, W, Pred&,
                                                                 std::false_type) {
    return make_segduo(r, w); // never called
}

template <class R, class W, class T>
TESSEL_CONTAINER_CONSTEXPR inline segduo<R, W>
remove_held_until(R r, R re, W w, W we, equal_to_value<T>& pred, std::true_type) {
    const T v = pred.value;
    equal_to_value<T> held = {v};
    return remove_loop_until(r, re, w, we, held);
}

// Moves each element of [r, re) that the predicate does not remove to w on.
template <class Pred>
struct remove_step {
    typedef void fills_to_bound;
    typedef std::true_type stages;
    Pred& pred;
    template <class L>
    bool observes(L lo, L hi) const {
        return compares_with_element_in(pred, lo, hi);
    }
    template <class R, class T>
    T* staged(R r, R re, T* buf) {
        return (*this)(r, re, buf);
    }
    template <class T>
    void placed(T*) const {}
    // The value's copy needs the count of reads: an end of the same type.
    template <class R, class E, class W>
    TESSEL_CONTAINER_CONSTEXPR W operator()(R r, E re, W w) {
        typedef std::integral_constant<bool, std::is_same<R, E>::value &&
                                                 copies_value<Pred, W>::value &&
                                                 copies_value<Pred, R>::value>
            copies;
        if (copies::value && copy_fits(r, re, w, pred, copies())) {
            return remove_held(r, re, w, pred, copies());
        }
        for (; r != re; ++r) {
            if (!pred(*r)) {
                *w = std::move(*r);
                ++w;
            }
        }
        return w;
    }
    // The same until w reaches we (then past the read that filled it).
    template <class R, class W>
    TESSEL_CONTAINER_CONSTEXPR segduo<R, W> until_full(R r, R re, W w, W we) {
        typedef copies_value<Pred, W> copies;
        if (copies::value && copy_fits_until<R>(w, we, pred, copies())) {
            return remove_held_until(r, re, w, we, pred, copies());
        }
        while (r != re) {
            if (!pred(*r)) {
                *w = std::move(*r);
                if (++w == we) {
                    ++r;
                    break;
                }
            }
            ++r;
        }
        return make_segduo(r, w);
    }
};

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It remove_if_entry(It first, S last, Pred& pred) {
    first = segmented_find_if(first, last, pred);
    if (first == last) {
        return first;
    }
    It r = first;
    ++r;
    remove_step<Pred> step = {pred};
    return read_write_walk_or_loop(r, last, first, step);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Removes the elements of `[first, last)` for which `pred` holds:
/// moves the others, in order, to the front of the range and returns the end
/// of what they fill.
///
/// `pred` is applied to each element once, front to back; the calls go to
/// the one object passed.
///
/// \tparam It A forward iterator whose elements are move-assignable.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A predicate callable with the result of `*first`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate that selects the elements to remove.
/// \return The end of the elements kept. The elements from there to `last`
/// are valid but unspecified (moved from).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` move assignments.
/// \blockpath The write position trails the read one, a segment behind or
/// in the same one; each run of reads that the write segment has room for
/// is the plain loop.
/// \nothrowown If a call or a move throws, the range holds every element
/// once, some perhaps moved from.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_remove_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::remove_if_entry(first, in::end(first, last), pred);
}

/// \ingroup modifying
/// \brief Removes the elements of `[first, last)` that equal `value`:
/// segmented_remove_if with `x == value`.
///
/// \tparam It A forward iterator whose elements are move-assignable and
/// compare with a `const T&` by `==`.
/// \tparam S The type of the end, as for segmented_remove_if().
/// \tparam T The type of the value.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value to remove; taken by reference (it may be an
/// element of the range, as with std::remove: each comparison sees what the
/// moves wrote to it).
/// \return The end of the elements kept.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` comparisons and at most `N` move assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_remove(It first, S last, const T& value) {
    return segmented_remove_if(first, last, detail_algo::equal_to_value<T>{value});
}

/// \ingroup modifying
/// \brief Removes the elements of the range `r` for which `pred` holds:
/// segmented_remove_if(begin(r), end(r), pred).
///
/// The position returned points into `r`, which must be an lvalue or a
/// borrowed range; any other rvalue is refused at compile time.
/// \tparam R A range of move-assignable elements.
/// \tparam Pred As for the iterator form.
/// \param r The range.
/// \param pred The predicate that selects the elements to remove.
/// \return The end of the elements kept, a position in `r`.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` move assignments.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_remove_if(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_remove_if: the position returned would dangle in a temporary range");
    return segmented_remove_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup modifying
/// \brief Removes the elements of the range `r` that equal `value`:
/// segmented_remove(begin(r), end(r), value).
///
/// \tparam R A range of move-assignable elements (an lvalue or a borrowed
/// range).
/// \tparam T The type of the value.
/// \param r The range.
/// \param value The value to remove.
/// \return The end of the elements kept, a position in `r`.
/// \par Complexity
/// Exactly `N` comparisons and at most `N` move assignments.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_remove(R&& r, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_remove: the position returned would dangle in a temporary range");
    return segmented_remove(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_remove_if)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_remove)

} // namespace container
} // namespace tessel

#endif
