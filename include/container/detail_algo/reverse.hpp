// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_reverse`: reverse the order of the elements of a range
/// in place.
//
// The converging walk pairs the front's piece with the back's: the flat loop
// swaps as many pairs as the shorter of the two holds, then the used-up side
// moves to its next (or previous) segment; once both ends share a segment,
// the plain reversal of what lies between them finishes.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/walks/segmented_walk_inplace.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Exchanges the first elements from fa with those before be, reversed, 16
// bytes from each end at a time where the elements allow it; returns how
// many of the n pairs it exchanged.
template <class L, class D>
inline D swap_reversed_ends(L, L, D, std::false_type) {
    return 0;
}

#if defined(__GNUC__) || defined(__clang__)
template <class L, class D>
inline D swap_reversed_ends(L fa, L be, D n, std::true_type) {
    const std::ptrdiff_t wide = whole_lanes16(raw_pointer<L>::get(fa), std::ptrdiff_t(n));
    swap_reversed_vectors(raw_pointer<L>::get(fa), raw_pointer<L>::get(be), wide);
    return D(wide);
}
#endif

// Swaps the front of [fa, fe) with the back of [ba, be), pair by pair, until
// one of them is used up.
template <class L>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> swap_from_both_ends(L fa, L fe, L ba, L be,
                                                                   std::true_type) {
    typedef typename std::iterator_traits<L>::difference_type D;
    const D nf = fe - fa;
    const D nb = be - ba;
    D n = nf < nb ? nf : nb;
    if (!in_constant_evaluation()) {
        const D wide = swap_reversed_ends(fa, be, n, swapped_in_vectors<L>());
        fa += wide;
        be -= wide;
        n -= wide;
    }
    for (D k = 0; k != n; ++k) {
        --be;
        swap_elements(fa, be);
        ++fa;
    }
    return make_segduo(fa, be);
}

template <class L>
TESSEL_CONTAINER_CONSTEXPR inline segduo<L, L> swap_from_both_ends(L fa, L fe, L ba, L be,
                                                                   std::false_type) {
    for (; fa != fe && be != ba; ++fa) {
        --be;
        swap_elements(fa, be);
    }
    return make_segduo(fa, be);
}

template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It reverse_flat(It first, It last, std::false_type) {
    while (first != last && first != --last) {
        swap_elements(first, last);
        ++first;
    }
    return first;
}

// Random access: a counted loop over the halves (which vectorises).
template <class It>
TESSEL_CONTAINER_CONSTEXPR inline It reverse_flat(It first, It last, std::true_type) {
    const typename std::iterator_traits<It>::difference_type half = (last - first) / 2;
    return swap_from_both_ends(first, first + half, last - half, last, std::true_type()).first;
}

struct reverse_step {
    typedef void skips_empty_back; // an empty back piece: no swap
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR segduo<L, L> operator()(L fa, L fe, L ba, L be) {
        return swap_from_both_ends(fa, fe, ba, be,
                                   is_random_access<typename category_of<L>::type>());
    }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L meet(L first, L last) {
        return reverse_flat(first, last, is_random_access<typename category_of<L>::type>());
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Reverses the order of the elements of `[first, last)`; returns the
/// end of the range.
///
/// \tparam It A bidirectional iterator whose elements are swappable.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`
/// (the end is then found first).
/// \param first The first position of the range.
/// \param last The end of the range.
/// \return The end of the range, as a position of the type of `first`
/// (std::reverse returns nothing; std::ranges::reverse this).
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N / 2` swaps.
/// \blockpath The front and the back are walked toward each other, segment
/// by segment (nested segments too); each pair of pieces is the plain loop.
/// \nothrowown
template <class It, class S>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_reverse(It first, S last) {
    typedef detail_algo::range_entry<It, S> in;
    const It end = detail_algo::end_position(first, in::end(first, last));
    detail_algo::reverse_step step;
    detail_algo::converging_walk(first, end, step);
    return end;
}

/// \ingroup modifying
/// \brief Reverses the order of the elements of the range `r`:
/// segmented_reverse(begin(r), end(r)).
///
/// \tparam R A range of swappable elements, bidirectional (an rvalue view
/// is fine; its end is returned only for a borrowed range).
/// \param r The range.
/// \par Complexity
/// Exactly `N / 2` swaps.
/// \rangeform
/// \nothrowown
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_reverse(R&& r) {
    segmented_reverse(detail_algo::range_begin(r), detail_algo::range_end(r));
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_reverse)

} // namespace container
} // namespace tessel

#endif
