// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_copy_if`: copy, in order, the elements of [first, last)
/// for which pred holds to the output at result; return the output position
/// one past the last element written.
///
/// Either side may be segmented. The source is walked piece by piece; each
/// piece is copied into the destination, which is itself walked segment by
/// segment (a destination segment that is segmented again is filled through
/// the bounded variant, one inner container at a time). pred is applied
/// exactly once to every source element, in source order, whatever the two
/// segmentations: the element that fills a destination segment is consumed
/// before the copy moves on.
///
/// Inside a destination segment a source piece takes at most two loops: the
/// plain loop over as many elements as the segment has room for, then, for
/// the rest, one that tests whether the segment is full before the store of
/// an element that passed. One predicate call per element.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_COPY_IF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_COPY_IF_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// The copy of one element: test it, store it when it passes.
template <class L, class P>
struct copy_if_body {
    L& out;
    P& pred;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void operator()(const It& p) {
        if (pred(*p)) {
            *out = *p;
            ++out;
        }
    }
};

// The copy of one element into the room [out, stop): true when the element
// passed and the room is full, so that it waits for the next room. Fullness
// is tested only for elements that pass, in a branch that is almost never
// taken.
template <class L, class P>
struct copy_if_room_test {
    L& out;
    const L stop;
    P& pred;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const It& p) {
        if (pred(*p)) {
            if (out == stop) {
                return true;
            }
            *out = *p;
            ++out;
        }
        return false;
    }
};

// The plain loop over [q, end), all of which fits the room at o; returns
// the output position reached. Each loop below keeps its output position in
// a local of its own: one shared by two loops, should either not be
// inlined, would live in memory through both.
template <class It, class L, class P>
TESSEL_CONTAINER_CONSTEXPR inline L copy_if_fitting(It q, It end, L o, P& pred) {
    copy_if_body<L, P> body = {o, pred};
    unrolled_for_each(q, end, body);
    return o;
}

// Copies from [p, e) into the contiguous room [out, stop) until the source
// is exhausted (p == e) or an element passes with the room full (p is that
// element, not yet stored).
//
// A source piece that the room can take whole runs the plain loop, with no
// test of the room. A longer one runs it over as many elements as there is
// room for (they fit, whatever passes), then tests the room before each
// store for the rest. Two loops at most per piece: cutting the piece into
// chunks that fit the room left would end a loop, mispredicted, at every
// chunk, while testing the room throughout slows the common case of a piece
// that fits.
template <class It, class L, class P>
TESSEL_CONTAINER_CONSTEXPR inline void copy_if_into_room(It& p, const It& e, L& out, const L& stop,
                                                         P& pred, std::true_type /*distances*/) {
    typedef typename std::iterator_traits<It>::difference_type diff;
    const It q = p;
    const It end = e;
    const diff left = end - q;
    const diff room = static_cast<diff>(stop - out);
    if (left <= room) {
        out = copy_if_fitting(q, end, out, pred);
        p = end;
        return;
    }
    const It fits = q + room;
    L o = copy_if_fitting(q, fits, out, pred);
    copy_if_room_test<L, P> test = {o, stop, pred};
    p = unrolled_find_if(fits, end, test);
    out = o;
}

// Without distances: the room is tested before every store. Works on local
// copies: p and e may be the caller's objects, and a store to one of them
// would otherwise make the compiler reload the other for every element.
template <class It, class S, class L, class P>
TESSEL_CONTAINER_CONSTEXPR inline void copy_if_into_room(It& p, const S& e, L& out, const L& stop,
                                                         P& pred,
                                                         std::false_type /*no distances*/) {
    It q = std::move(p); // moved: an input iterator may be move-only
    const S end = e;
    L o = out;
    copy_if_room_test<L, P> test = {o, stop, pred};
    while (q != end && !test(q)) {
        ++q;
    }
    p = std::move(q);
    out = o;
}

// Distances on both sides (and an end of the source's own type).
template <class It, class S, class L, class C>
struct copy_if_has_distances
    : std::integral_constant<bool, unrollable<It, S, C>::value &&
                                       is_random_access<typename category_of<L>::type>::value> {};

// The destination path of a flat source piece: the destination's own
// segmentation, except that a sentinel-ended source takes the plain loop.
template <class It, class S, class Out>
struct copy_if_dst_path {
    typedef
        typename std::conditional<std::is_same<It, S>::value, typename segmentation_of<Out>::type,
                                  non_segmented_iterator_tag>::type type;
};

template <class It, class S, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline Out copy_if_loop(It first, S last, Out result, P& pred,
                                                   std::false_type) {
    copy_if_body<Out, P> body = {result, pred};
    for (; first != last; ++first) {
        body(first);
    }
    return result;
}

template <class It, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline Out copy_if_loop(It first, It last, Out result, P& pred,
                                                   std::true_type) {
    copy_if_body<Out, P> body = {result, pred};
    unrolled_for_each(first, last, body);
    return result;
}

// Plain loop: a non-segmented destination (also any sentinel-ended source).
template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_copy_if_dst_dispatch(It first, S last, Out result, P pred,
                               const non_segmented_iterator_tag&, C) {
    return copy_if_loop(std::move(first), last, result, pred, unrollable<It, S, C>());
}

template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR Out segmented_copy_if_dst_dispatch(It first, S last, Out result, P pred,
                                                              const segmented_iterator_tag&, C);

// Whether the source position holds an element that already passed and
// waits for room in the next destination segment; shared by every level of
// a nested destination.
struct copy_if_carry {
    bool pending;
};

template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR segduo<It, Out>
segmented_copy_if_dst_bounded(It first, S last, Out dfirst, Out dlast, P pred, copy_if_carry& carry,
                              segmented_iterator_tag, C);

// Flat source: hand it to the destination side.
template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_copy_if_dispatch(It first, S last, Out result, P pred, non_segmented_iterator_tag, C) {
    return segmented_copy_if_dst_dispatch(std::move(first), last, result, pred,
                                          typename copy_if_dst_path<It, S, Out>::type(), C());
}

template <class It, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR Out segmented_copy_if_dispatch(It first, It last, Out result, P pred,
                                                          segmented_iterator_tag, C);

// Destination step: copies from the flat source position p into one
// destination piece [a, b) and returns the position reached there. It stops
// short of b only when the source is exhausted, which is what both
// destination walks look for (segmented_walk_n through done(),
// segmented_walk_until through the returned position).
//
// A piece that fills up while source elements are left tests them on until
// one passes: that one is carried to the next piece. So the walk moves on
// to another destination segment only for an element that will be stored
// there, never past the room the caller provided (an output that ends
// exactly where the copy does may have no segment after it).
template <class It, class S, class P, class C>
struct copy_if_dst_step {
    It& p;
    const S& e;
    P& pred;
    copy_if_carry& carry;

    TESSEL_CONTAINER_CONSTEXPR bool done() const { return p == e && !carry.pending; }

    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return piece(a, b, typename segmentation_of<L>::type());
    }

    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L piece(L out, L stop, non_segmented_iterator_tag) {
        if (carry.pending) {
            if (out == stop) {
                return out;
            }
            *out = *p;
            ++out;
            ++p;
            carry.pending = false;
        }
        copy_if_into_room(p, e, out, stop, pred, copy_if_has_distances<It, S, L, C>());
        carry.pending = p != e; // stopped short of the end: an element waits
        return out;
    }

    // The piece is itself segmented: fill it as a bounded range.
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L piece(L a, L b, segmented_iterator_tag) {
        const segduo<It, L> r =
            segmented_copy_if_dst_bounded(p, e, a, b, pred, carry, segmented_iterator_tag(), C());
        p = r.first;
        return r.second;
    }
};

// Segmented destination with no end: walk its segments until the source is
// exhausted. The caller guarantees room for every element that passes.
template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_copy_if_dst_dispatch(It first, S last, Out result, P pred, const segmented_iterator_tag&,
                               C) {
    if (first == last) {
        return result;
    }
    copy_if_carry carry = {false};
    copy_if_dst_step<It, S, P, C> step = {first, last, pred, carry};
    return segmented_walk_n(result, step);
}

// Segmented destination bounded by dlast: returns the source position reached
// and the destination position reached (dlast when the destination filled
// first; the source position is then a carried element, if carry says so,
// or the first untested one).
template <class It, class S, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Out>
segmented_copy_if_dst_bounded(It first, S last, Out dfirst, Out dlast, P pred, copy_if_carry& carry,
                              segmented_iterator_tag, C) {
    copy_if_dst_step<It, S, P, C> step = {first, last, pred, carry};
    const Out out = segmented_walk_until(dfirst, dlast, step);
    return make_segduo(first, out);
}

// Source step: each source piece continues at the destination position the
// previous piece reached.
template <class Out, class P>
struct copy_if_src_step {
    Out& out;
    P& pred;

    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        out = segmented_copy_if_dispatch(a, b, out, pred, typename segmentation_of<L>::type(),
                                         typename category_of<L>::type());
    }
};

template <class It, class Out, class P, class C>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_copy_if_dispatch(It first, It last, Out result, P pred, segmented_iterator_tag, C) {
    copy_if_src_step<Out, P> step = {result, pred};
    segmented_walk(first, last, step);
    return result;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies, in order, the elements of `[first, last)` for which `pred`
/// holds to the output that starts at `result`, and returns the output
/// position one past the last element written.
///
/// Either side may be segmented. `pred` is applied exactly once to every
/// source element, in source order, whatever the two segmentations; it may
/// be copied, and nothing it changes in itself is handed back. A segmented
/// output is filled segment by segment, and the copy moves on to another
/// output segment only for an element that will be stored there: it never
/// steps past the last element written, so an output that ends exactly
/// where the copy does needs no segment after it.
///
/// \tparam It An input iterator; a move-only one is accepted (it is moved,
/// never copied).
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Out An output iterator that `*first` can be assigned through. A
/// segmented output is walked block by block when the source range ends
/// with an iterator of its own type (a sentinel-ended source writes element
/// by element).
/// \tparam P A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to copy.
/// \return The output position one past the last element written (`result`
/// when none is).
/// \pre `[first, last)` is a valid range; the output has room for every
/// element that passes and does not overlap the source.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments, where `N`
/// is the length of the source.
/// \blockpath
/// \nothrowown If a call or an assignment throws, the elements that passed
/// before it have been written.
template <class It, class S, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_copy_if(It first, S last, Out result, P pred) {
    typedef detail_algo::range_entry<It, S> in;
    // The end first: first itself is then moved on (it may be move-only).
    const typename in::end_type& end = in::end(first, last);
    return detail_algo::segmented_copy_if_dispatch(std::move(first), end, result, pred,
                                                   typename in::segmentation(),
                                                   typename detail_algo::category_of<It>::type());
}

/// \ingroup modifying
/// \brief Copies, in order, the elements of the range `r` for which `pred`
/// holds to the output at `result`: segmented_copy_if(begin(r), end(r),
/// result, pred).
///
/// \tparam R A range (an rvalue is fine: no position in `r` is handed
/// back).
/// \tparam Out An output iterator, as for the iterator form.
/// \tparam P As for the iterator form; it may be copied.
/// \param r The source range.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to copy.
/// \return The output position one past the last element written.
/// \pre The output has room for every element that passes and does not
/// overlap `r`.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments, where `N`
/// is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_copy_if(R&& r, Out result, P pred) {
    return segmented_copy_if(detail_algo::range_begin(r), detail_algo::range_end(r), result, pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_copy_if)

} // namespace container
} // namespace tessel

#endif
