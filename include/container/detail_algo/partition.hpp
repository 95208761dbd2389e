// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_partition`: reorder a range so that the elements for
/// which a predicate holds come before those for which it does not.
//
// Bidirectional ranges take std::partition's two-ended exchange on the
// converging walk: the front looks for an element that fails, the back for
// one that passes, and the two are swapped; each side runs its flat loop
// over its own piece, and one that is used up moves on to the next segment
// while the other keeps its place (and what it already knows of its element:
// no element is tested twice). Forward-only ranges take the one-pass
// exchange on the read/write walk: each passing element is swapped back to
// the write position.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/reverse.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/walks/segmented_walk_inplace.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// The two-ended exchange. `held`: the front rests on an element already
// found to fail.
template <class Pred>
struct partition_exchange_step {
    Pred& pred;
    bool held;
    // The front's piece and the back's until one is used up.
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR segduo<L, L> operator()(L fa, L fe, L ba, L be) {
        return exchange_pieces(fa, fe, ba, be, pred, held, exchange_scans_apart());
    }
    // One flat range left: the same exchange from both of its ends, the
    // first element already known to fail when one is held; then
    // std::partition's own loop.
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L meet(L first, L last) {
        if (held) {
            held = false;
            do {
                if (first == --last) {
                    return first;
                }
            } while (!pred(*last));
            swap_elements(first, last);
            ++first;
        }
        for (;;) {
            for (;;) {
                if (first == last) {
                    return first;
                }
                if (!pred(*first)) {
                    break;
                }
                ++first;
            }
            --last;
            for (;;) {
                if (first == last) {
                    return first;
                }
                if (pred(*last)) {
                    break;
                }
                --last;
            }
            swap_elements(first, last);
            ++first;
        }
    }
};

// The one-pass exchange: each passing read is swapped to w.
template <class Pred>
struct partition_one_pass_step {
    Pred& pred;
    template <class R, class E, class W>
    TESSEL_CONTAINER_CONSTEXPR W operator()(R r, E re, W w) {
        for (; r != re; ++r) {
            if (pred(*r)) {
                swap_elements(w, r);
                ++w;
            }
        }
        return w;
    }
};

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It partition_entry(It first, S last, Pred& pred,
                                                     std::bidirectional_iterator_tag) {
    const It end = end_position(first, last);
    partition_exchange_step<Pred> step = {pred, false};
    return converging_walk(first, end, step);
}

template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It partition_entry(It first, S last, Pred& pred,
                                                     std::forward_iterator_tag) {
    first = segmented_find_if_not(first, last, pred);
    if (first == last) {
        return first;
    }
    It r = first;
    ++r;
    partition_one_pass_step<Pred> step = {pred};
    return read_write_walk_or_loop(r, last, first, step);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Reorders `[first, last)` so that every element for which `pred`
/// holds comes before every element for which it does not; returns the first
/// element of the second group. The order within the groups is not kept
/// (segmented_stable_partition keeps it).
///
/// \tparam It A forward iterator whose elements are swappable.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A predicate callable with the result of `*first`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The end of the elements for which `pred` holds.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` applications of `pred`; at most `N / 2` swaps for a
/// bidirectional iterator, at most `N` otherwise. The elements are
/// exchanged as by std::partition.
/// \blockpath Bidirectional: both ends walk toward each other, each over its
/// own segment (nested segments too). Forward: the passing elements are swapped back, a write
/// position trailing the read one.
/// \nothrowown If a call or a swap throws, the range holds every element
/// once.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_partition(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    typedef typename detail_algo::category_of<It>::type C;
    typedef
        typename std::conditional<std::is_base_of<std::bidirectional_iterator_tag, C>::value,
                                  std::bidirectional_iterator_tag, std::forward_iterator_tag>::type
            path;
    return detail_algo::partition_entry(first, in::end(first, last), pred, path());
}

/// \ingroup modifying
/// \brief segmented_partition(begin(r), end(r), pred).
///
/// \tparam R A range of swappable elements (an lvalue or a borrowed range).
/// \tparam Pred As for the iterator form.
/// \param r The range.
/// \param pred The predicate.
/// \return The end of the elements for which `pred` holds, a position in `r`.
/// \par Complexity
/// Exactly `N` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_partition(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_partition: the position returned would dangle in a temporary range");
    return segmented_partition(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partition)

} // namespace container
} // namespace tessel

#endif
