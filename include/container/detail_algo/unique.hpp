// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_unique`: close up every run of equal neighbours (or of
/// neighbours a predicate relates) in a range to its first element.
//
// The first pair of equal neighbours is found with the segmented
// adjacent_find; from there the read/write walk hands out runs of reads
// that the write segment has room for, and the flat loop compares each read
// with the last element kept, which is carried from piece to piece by its
// address (it may lie in an earlier segment than the write position). Per
// compiler (loop_kernels.hpp), a short write room is filled by a loop that
// checks the write bound, and == over scalars holds the last value kept in
// a register.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_UNIQUE_HPP

#include <container/detail_algo/adjacent_find.hpp>
#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk_inplace.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Keeps each read that pred does not relate to the last element kept.
// Staged (see staged_walk) only for == over scalars, and only where that
// measured faster (unique_stages): a relation of the caller's sees where
// the last element kept lies, in the range as the standard algorithm's
// does, never in a buffer.
template <class Pred, class E>
struct unique_step {
    typedef std::integral_constant<bool, unique_stages::value &&
                                             std::is_same<Pred, equal_elements>::value &&
                                             std::is_scalar<E>::value>
        stages;
    Pred& pred;
    E* kept;
    template <class L>
    bool observes(L, L) const {
        return false;
    }
    // Into the buffer, the last value kept held in a register rather than
    // read back from the buffer.
    template <class R>
    E* staged(R r, R re, E* w) {
        E last = *kept;
        for (; r != re; ++r) {
            if (!(last == *r)) {
                last = *r;
                *w = last;
                ++w;
            }
        }
        return w;
    }
    void placed(E* p) { kept = p; }
    // Short write rooms by the loop that checks the write bound, where
    // that measured faster (unique_fills_to_bound).
    typedef unique_fills_to_bound fills_to_bound;
    template <class R, class W>
    TESSEL_CONTAINER_CONSTEXPR segduo<R, W> until_full(R r, R re, W w, W we) {
        E* k = kept;
        for (; r != re; ++r) {
            if (!pred(*k, *r)) {
                *w = std::move(*r);
                k = address_of(*w);
                if (++w == we) {
                    ++r;
                    break;
                }
            }
        }
        kept = k;
        return make_segduo(r, w);
    }
    template <class R, class End, class W>
    TESSEL_CONTAINER_CONSTEXPR W operator()(R r, End re, W w) {
        return run(r, re, w, holds_value());
    }
    typedef std::integral_constant<
        bool, unique_holds_value::value && std::is_same<Pred, equal_elements>::value &&
                  std::is_scalar<E>::value && !std::is_volatile<E>::value>
        holds_value;
    template <class R, class End, class W>
    TESSEL_CONTAINER_CONSTEXPR W run(R r, End re, W w, std::false_type) {
        for (; r != re; ++r) {
            if (!pred(*kept, *r)) {
                *w = std::move(*r);
                kept = address_of(*w);
                ++w;
            }
        }
        return w;
    }
    // == over scalars: the last value kept in a register, compared with
    // each read (equal values, so the calls see what the standard's do).
    template <class R, class End, class W>
    TESSEL_CONTAINER_CONSTEXPR W run(R r, End re, W w, std::true_type) {
        E* k = kept;
        typename std::remove_const<E>::type last = *k;
        for (; r != re; ++r) {
            if (!(last == *r)) {
                last = *r;
                *w = last;
                k = address_of(*w);
                ++w;
            }
        }
        kept = k;
        return w;
    }
};

// A flat range of one iterator type: the first pair of equal neighbours,
// then each later element compared with the last one kept (n - 1 calls of
// pred in all, as the standard algorithm makes).
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It unique_entry(It first, It last, Pred& pred, std::true_type) {
    if (first == last) {
        return last;
    }
    It next = first;
    while (++next != last && !pred(*first, *next)) {
        first = next;
    }
    if (next == last) {
        return last;
    }
    while (++next != last) {
        if (!pred(*first, *next)) {
            *++first = std::move(*next);
        }
    }
    return ++first;
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It unique_entry(It first, S last, Pred& pred, std::false_type) {
    first = segmented_adjacent_find(first, last, pred);
    if (first == last) {
        return first;
    }
    typedef typename std::remove_reference<typename std::iterator_traits<It>::reference>::type E;
    unique_step<Pred, E> step = {pred, address_of(*first)};
    ++first; // the first duplicate: the write position
    It r = first;
    ++r;
    return read_write_walk_or_loop(r, last, first, step);
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It unique_entry(It first, S last, Pred& pred) {
    return unique_entry(first, last, pred, std::integral_constant < bool,
                        std::is_same<It, S>::value && !is_segmented_tag<It>::value > ());
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Removes from `[first, last)` every element that `pred` relates to
/// the last element kept before it, keeping the first of each group; returns
/// the end of the elements kept.
///
/// `pred(a, b)` is called with the element last kept and the element read,
/// in that order, as by std::unique.
///
/// \tparam It A forward iterator whose elements are move-assignable.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred An equivalence relation callable with two elements.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The relation.
/// \return The end of the elements kept. The elements from there to `last`
/// are valid but unspecified.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// For a non-empty range, exactly `N - 1` applications of `pred`; at most
/// `N - 1` move assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_unique(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::unique_entry(first, in::end(first, last), pred);
}

/// \ingroup modifying
/// \brief Removes from `[first, last)` every element equal to the element
/// kept before it: segmented_unique with `a == b`.
///
/// \tparam It A forward iterator whose elements are move-assignable and
/// compare by `==`.
/// \tparam S The type of the end, as for the predicate form.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The end of the elements kept.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// For a non-empty range, exactly `N - 1` comparisons; at most `N - 1` move
/// assignments.
/// \blockpath
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_unique(It first, S last) {
    return segmented_unique(first, last, detail_algo::equal_elements());
}

/// \ingroup modifying
/// \brief segmented_unique(begin(r), end(r), pred).
///
/// \tparam R A range of move-assignable elements (an lvalue or a borrowed
/// range).
/// \tparam Pred As for the iterator form.
/// \param r The range.
/// \param pred The relation.
/// \return The end of the elements kept, a position in `r`.
/// \par Complexity
/// Exactly `N - 1` applications of `pred` for a non-empty range.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Pred>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_unique(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_unique: the position returned would dangle in a temporary range");
    return segmented_unique(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

/// \ingroup modifying
/// \brief segmented_unique(begin(r), end(r)).
///
/// \tparam R A range of move-assignable elements (an lvalue or a borrowed
/// range).
/// \param r The range.
/// \return The end of the elements kept, a position in `r`.
/// \par Complexity
/// Exactly `N - 1` comparisons for a non-empty range.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_unique(R&& r) {
    return segmented_unique(std::forward<R>(r), detail_algo::equal_elements());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_unique)

} // namespace container
} // namespace tessel

#endif
