// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_partition_copy`: copy each element of a range to one of
/// two outputs, by a predicate.
//
// The source is walked piece by piece, each the flat loop; a segmented
// output is written segment by segment, its room tested only where a store
// might not fit.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARTITION_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/output_rooms.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Copies each piece with both output positions in locals for the length of
// its loop: kept in this object they would, for all the compiler knows, be
// changed by every store, and go to memory and back after each one. A
// segmented output is written room by room (output_rooms.hpp): a piece
// with distances takes the plain loop over as many elements as both rooms
// surely hold where that is the whole piece or 128 to 255 elements (such a
// run fills the rooms by about half of what is left), otherwise runs of 8
// elements of the plain loop with both rooms tested once a run, then a loop
// that tests the room of the output an element goes to before its store,
// until one is full (the element is stored in that output's next segment
// and the plain loops start again). The tested loop costs g++ 12 about
// 0.17 ns more an element than the plain one (0.40 against 0.23 over blocks
// of 256, every element tested), a loop's exit about as much as 30 elements
// of that. Halving the room down to 32 with plain loops ran 1.16-1.25 x flat
// into blocks of 256 (N = 1M ints, g++ 12 and clang++ 14, -O2 and -O3); with
// the runs of 8 below 128, 1.07-1.14. Halving a room of 256 or more took a
// loop exit each time (512, 256 and 128 from a segment of 1024): into
// segments of 1024 1.10-1.15 x flat, 1.00-1.09 with the runs of 8 at once.
// Below 256 one plain run first stays: the runs of 8 from a room of 128 ran
// 1.16-1.17 x flat into blocks of 256 with g++ -O2 against 1.11-1.12.
template <class OutTrue, class OutFalse, class Pred>
struct partition_copy_step {
    rooms<OutTrue> yes;
    rooms<OutFalse> no;
    typename rooms<OutTrue>::L at_yes;
    typename rooms<OutFalse>::L at_no;
    Pred& pred;
    typedef typename rooms<OutTrue>::L LT;
    typedef typename rooms<OutFalse>::L LF;

    // Each loop copies the output positions into locals of its own: through
    // the references, should the loop not be inlined, they would live in
    // memory (clang++ 14: 0.25 -> 0.91 ns an element over a vector).
    template <class I, class E>
    static TESSEL_CONTAINER_CONSTEXPR void plain(I first, E last, LT& yes_at, LF& no_at, Pred& p) {
        LT t = yes_at;
        LF f = no_at;
        for (; first != last; ++first) {
            auto&& x = *first;
            if (p(x)) {
                *t = x;
                ++t;
            } else {
                *f = x;
                ++f;
            }
        }
        yes_at = t;
        no_at = f;
    }
    // Until the source ends or an element finds its room full: it is then
    // stored at the start of that output's next segment, and the position
    // after it returned.
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR I tested(I first, E last, LT& yes_at, LF& no_at) {
        LT t = yes_at;
        LF f = no_at;
        for (; first != last; ++first) {
            auto&& x = *first;
            if (pred(x)) {
                if (yes.full(t)) {
                    t = yes.next();
                    *t = x;
                    ++t;
                    ++first;
                    break;
                }
                *t = x;
                ++t;
            } else {
                if (no.full(f)) {
                    f = no.next();
                    *f = x;
                    ++f;
                    ++first;
                    break;
                }
                *f = x;
                ++f;
            }
        }
        yes_at = t;
        no_at = f;
        return first;
    }
    // Runs of `block` elements, the plain loop's steps (written out where
    // short_runs_written_out says so), while both rooms and the source hold
    // a whole run; returns where it stopped. Outside `long_run` to twice
    // that many elements that surely fit, the rooms are tested once a run
    // rather than the plain loop being entered again for half the room.
    static const int block = 8;
    static const int long_run = 128;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR void put(X&& x, LT& t, LF& f) {
        if (pred(x)) {
            *t = x;
            ++t;
        } else {
            *f = x;
            ++f;
        }
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void run_of_block(I first, LT& t, LF& f, std::true_type) {
        put(first[0], t, f);
        put(first[1], t, f);
        put(first[2], t, f);
        put(first[3], t, f);
        put(first[4], t, f);
        put(first[5], t, f);
        put(first[6], t, f);
        put(first[7], t, f);
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void run_of_block(I first, LT& t, LF& f, std::false_type) {
        plain(first, first + block, t, f, pred);
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR I blocks(I first, I last, LT& yes_at, LF& no_at) {
        typedef typename std::iterator_traits<I>::difference_type D;
        const D b = D(block);
        LT t = yes_at;
        LF f = no_at;
        while (last - first >= b && yes.fit(t, b) == b && no.fit(f, b) == b) {
            run_of_block(first, t, f, short_runs_written_out());
            first += b;
        }
        yes_at = t;
        no_at = f;
        return first;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void piece(I first, E last, std::true_type /*distances*/) {
        typedef typename std::iterator_traits<I>::difference_type D;
        LT lt = at_yes;
        LF lf = at_no;
        while (first != last) {
            const D left = D(last - first);
            const D m = no.fit(lf, yes.fit(lt, left));
            if (m == left || (m >= D(long_run) && m < D(2 * long_run))) {
                const I stop = first + m;
                plain(first, stop, lt, lf, pred);
                first = stop;
            } else if (m >= D(block)) {
                first = blocks(first, last, lt, lf);
            } else {
                first = tested(first, last, lt, lf);
            }
        }
        at_yes = lt;
        at_no = lf;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void piece(I first, E last, std::false_type) {
        LT lt = at_yes;
        LF lf = at_no;
        while (first != last) {
            first = tested(std::move(first), last, lt, lf);
        }
        at_yes = lt;
        at_no = lf;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, E last, non_segmented_iterator_tag) {
        piece(std::move(first), last, std::integral_constant < bool,
              std::is_same<I, E>::value&& is_random_access<typename category_of<I>::type>::value >
                  ());
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, I last, segmented_iterator_tag) {
        segmented_walk(first, last, *this);
    }
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        run(a, b, typename segmentation_of<L>::type());
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies each element `x` of `[first, last)` to the output at
/// `out_true` when `pred(x)` holds, to that at `out_false` otherwise;
/// returns the ends of both outputs.
/// \tparam It An input iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam OutTrue, OutFalse Output iterators.
/// \tparam Pred A predicate; it is called on each element once, in order.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param out_true The output of the elements for which `pred` holds.
/// \param out_false The output of the others.
/// \param pred The predicate.
/// \return The pair of output positions after the last element written to
/// each.
/// \pre Neither output overlaps the range.
/// \par Complexity
/// Exactly `N` applications of `pred` and `N` assignments.
/// \blockpath The source is walked piece by piece; a segmented output is
/// written segment by segment: the plain loop over as many elements as both
/// outputs' segments surely hold, or runs of 8 with both rooms tested once a
/// run, and a loop that tests the room before each store for the rest.
/// \nothrowown
template <class It, class S, class OutTrue, class OutFalse, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<OutTrue, OutFalse>
segmented_partition_copy(It first, S last, OutTrue out_true, OutFalse out_false, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    const typename in::end_type& end = in::end(first, last);
    typedef detail_algo::partition_copy_step<OutTrue, OutFalse, Pred> step_type;
    const detail_algo::rooms<OutTrue> yes = detail_algo::rooms_of(out_true);
    const detail_algo::rooms<OutFalse> no = detail_algo::rooms_of(out_false);
    step_type step = {yes, no, yes.start(), no.start(), pred};
    step.run(std::move(first), end, typename in::segmentation());
    return std::pair<OutTrue, OutFalse>(step.yes.result(step.at_yes), step.no.result(step.at_no));
}

/// \ingroup modifying
/// \brief segmented_partition_copy(begin(r), end(r), out_true, out_false,
/// pred).
/// \param r The range.
/// \param out_true The output of the elements for which `pred` holds.
/// \param out_false The output of the others.
/// \param pred The predicate.
/// \return The pair of output ends.
/// \par Complexity
/// Exactly `N` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class OutTrue, class OutFalse, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, std::pair<OutTrue, OutFalse>>::type
    segmented_partition_copy(R&& r, OutTrue out_true, OutFalse out_false, Pred pred) {
    return segmented_partition_copy(detail_algo::range_begin(r), detail_algo::range_end(r),
                                    out_true, out_false, pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_partition_copy)

} // namespace container
} // namespace tessel

#endif
