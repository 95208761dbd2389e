// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_for_each_n`: apply a function object to the `n`
/// elements from a start position, in order, and return the position after
/// the last of them.
//
// As in segmented_for_each, one function object serves every piece, moved
// in and never copied.
//
// There is no end position: the walk is driven by the count, as for
// segmented_generate_n. Inside a contiguous segment the number of elements
// to visit is worked out once, as the smaller of the count and the segment's
// remaining length, and for_each's own loop visits them; a segment that is
// itself segmented is handed to the bounded scan one level down, which also
// reports how much of the count is left.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FOR_EACH_N_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

template <class It, class Size, class F, class C>
TESSEL_CONTAINER_CONSTEXPR segduo<It, Size> for_each_n_scan(It first, It last, Size n, F& f,
                                                            const C& cat);

// Flat counted loop: input and forward iterators.
template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It for_each_n_flat(It first, Size n, F& f,
                                                     std::false_type /*random access*/) {
    for (; n > 0; --n, ++first) {
        f(*first);
    }
    return first;
}

// Random access: for_each's loop up to first + n.
template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It for_each_n_flat(It first, Size n, F& f,
                                                     std::true_type /*random access*/) {
    typedef typename std::iterator_traits<It>::difference_type D;
    if (!(n > 0)) {
        return first;
    }
    const It last = first + static_cast<D>(n);
    const call_through<F> g = {&f};
    segmented_for_each_dispatch(first, last, g, non_segmented_iterator_tag(),
                                std::random_access_iterator_tag());
    return last;
}

// Visits m of the len elements of [a, b) from a: the whole piece, or any
// random-access piece, with for_each's loop.
template <class L, class D, class F>
TESSEL_CONTAINER_CONSTEXPR inline L for_each_n_run(L a, L b, D m, D len, F& f,
                                                   std::false_type /*random access*/) {
    if (m == len) {
        const call_through<F> g = {&f};
        segmented_for_each_dispatch(a, b, g, non_segmented_iterator_tag(),
                                    std::forward_iterator_tag());
        return b;
    }
    return for_each_n_flat(a, m, f, std::false_type());
}

template <class L, class D, class F>
TESSEL_CONTAINER_CONSTEXPR inline L for_each_n_run(L a, L, D m, D, F& f,
                                                   std::true_type /*random access*/) {
    return for_each_n_flat(a, m, f, std::true_type());
}

// The counted step over one local range [a, b): visits what the count
// allows, leaves the rest of the count in n and returns where it stopped.
template <class L, class Size, class F, class C>
TESSEL_CONTAINER_CONSTEXPR inline L for_each_n_piece(L a, L b, Size& n, F& f,
                                                     non_segmented_iterator_tag, C) {
    typedef typename std::iterator_traits<L>::difference_type D;
    if (!(n > 0)) {
        n = Size(0);
        return a;
    }
    const D len = std::distance(a, b);
    D m = len;
    if (count_fits(n, len)) {
        m = static_cast<D>(n);
        n = Size(0);
    } else {
        n = static_cast<Size>(n - static_cast<Size>(len));
    }
    return for_each_n_run(a, b, m, len, f, is_random_access<C>());
}

template <class L, class Size, class F, class C>
TESSEL_CONTAINER_CONSTEXPR inline L for_each_n_piece(L a, L b, Size& n, F& f,
                                                     segmented_iterator_tag, C cat) {
    const segduo<L, Size> r = for_each_n_scan(a, b, n, f, cat);
    n = r.second;
    return r.first;
}

// Holds the count still to visit; shared by the counted walk and the scan.
template <class Size, class F>
struct for_each_n_step {
    Size n;
    F& f;
    TESSEL_CONTAINER_CONSTEXPR bool done() const { return !(n > 0); }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return for_each_n_piece(a, b, n, f, typename segmentation_of<L>::type(),
                                typename category_of<L>::type());
    }
};

// Bounded scan: visits min(n, distance(first, last)) elements. Returns the
// position after the last one visited (last when the range ran out) and the
// part of the count not used.
template <class It, class Size, class F, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size> for_each_n_scan(It first, It last, Size n, F& f,
                                                                   const C&) {
    for_each_n_step<Size, F> step = {n, f};
    const It p = segmented_walk_until(first, last, step);
    return make_segduo(p, step.n);
}

template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It for_each_n_dispatch(It first, Size n, F& f,
                                                         non_segmented_iterator_tag) {
    return for_each_n_flat(std::move(first), n, f,
                           is_random_access<typename category_of<It>::type>());
}

// Count-driven walk over a segmented start. The caller guarantees that n
// elements follow first.
template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It for_each_n_dispatch(It first, Size n, F& f,
                                                         segmented_iterator_tag) {
    if (!(n > 0)) {
        return first;
    }
    for_each_n_step<Size, F> step = {n, f};
    return segmented_walk_n(first, step);
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief Applies `f` to the `n` elements from `first` on, in order, and
/// returns the position just past the last of them.
///
/// `f` is moved in and never copied: every call, in every segment, is made
/// on that one object, so a move-only `F` works and `F` need not be
/// assignable. The object is not handed back (as std::for_each_n). A count
/// of zero or less visits nothing and calls nothing.
///
/// \tparam It An input iterator (the block path needs a segmented one,
/// whose local iterators are forward iterators at least); a move-only one is
/// accepted off the block path.
/// \tparam Size An integer type.
/// \tparam F A move-constructible function object callable with the result
/// of `*first`.
/// \param first The first position of the range.
/// \param n How many elements to visit.
/// \param f The function object, applied to each element; a result it
/// returns is ignored.
/// \return The position `n` elements past `first` (`first` itself when
/// `n <= 0`).
/// \pre `[first, first + n)` is a valid range: `n` elements follow `first`.
/// \par Complexity
/// Exactly `max(n, 0)` applications of `f`.
/// \par Block path
/// Taken when `It` is segmented (see segmented_iterator_traits): in each
/// segment the number of elements to visit is worked out once, as the
/// smaller of the count left and the segment's length, and a plain loop
/// visits them; other iterators take the plain counted loop. There is no
/// range form: the count is the range.
/// \nothrowown
template <class It, class Size, class F>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_for_each_n(It first, Size n, F f) {
    return detail_algo::for_each_n_dispatch(std::move(first), n, f,
                                            typename detail_algo::segmentation_of<It>::type());
}

} // namespace container
} // namespace tessel

#endif
