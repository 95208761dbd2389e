// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_find_last_if`: the last element of a range that satisfies
/// a predicate, or the range's end when none does.
///
/// Over a segmented range the pieces are searched from the back (the head of
/// the last segment first), each with a plain backward loop, so the search
/// ends in the last segment that holds a hit and never looks at the segments
/// before it.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_IF_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_IF_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat search, bidirectional: step back from last, the first hit wins.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::bidirectional_iterator_tag&) {
    for (It p = last; p != first;) {
        --p;
        if (pred(*p)) {
            return p;
        }
    }
    return last;
}

// Flat search, random access: the same, four elements a loop trip.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::random_access_iterator_tag&) {
    deref_test<Pred> test = {pred};
    return unrolled_find_if_backward(first, last, test);
}

// Flat search, forward-only or ended by a sentinel: one pass that remembers
// the latest hit; none gives the end position the pass reached.
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, S last, Pred pred,
                                                       non_segmented_iterator_tag,
                                                       const std::forward_iterator_tag&) {
    It hit = first;
    bool found = false;
    for (; first != last; ++first) {
        if (pred(*first)) {
            hit = first;
            found = true;
        }
    }
    return found ? hit : first;
}

template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR It find_last_if_scan(It first, It last, Pred pred,
                                                segmented_iterator_tag,
                                                const std::forward_iterator_tag&);

// Searches one local range from its back: the flat loop over pointer-like
// locals, the segmented search again over segmented ones. No hit gives b.
template <class Pred>
struct find_last_if_step {
    Pred pred;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) const {
        return find_last_if_scan(a, b, pred, typename segmentation_of<L>::type(),
                                 typename category_of<L>::type());
    }
};

// The walk searches the pieces from the back where the segments step back,
// front to back otherwise.
template <class It, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It find_last_if_scan(It first, It last, Pred pred,
                                                       segmented_iterator_tag,
                                                       const std::forward_iterator_tag&) {
    find_last_if_step<Pred> step = {pred};
    return segmented_walk_backward(first, last, step);
}

} // namespace detail_algo

// A sentinel end (or a forward-only iterator) takes one forward pass.

/// \ingroup nonmodifying
/// \brief The last element of `[first, last)` for which `pred` holds, or the
/// end when none does.
///
/// With both ends of one bidirectional type (or an `iterator`/`const_iterator`
/// pair of one random-access segmented container) the search runs from the
/// back and ends at the first hit, never looking at the elements before it.
/// With a sentinel end or a forward-only iterator, one forward pass keeps
/// the latest hit.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`. It may be copied, and the
/// order of its calls depends on the path: it must not rely on it.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate.
/// \return The position of the last element that satisfies `pred`;
/// otherwise the end of the range, as a position of the type of `first`
/// that equals `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range
/// (exactly `N` on the forward pass; from the back, one per element after
/// the one returned, and that one).
/// \blockpath Each segment is searched from its back; the segments are
/// taken from the last one back where the segment iterator has `--`, and
/// front to back, keeping the latest hit, otherwise (see
/// segmented_iterator_traits).
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last_if(It first, S last, Pred pred) {
    typedef detail_algo::range_entry<It, S> in;
    return detail_algo::find_last_if_scan(first, in::end(first, last), pred,
                                          typename in::segmentation(),
                                          typename detail_algo::category_of<It>::type());
}

/// \ingroup nonmodifying
/// \brief The last element of the range `r` for which `pred` holds, or the
/// end of `r`: segmented_find_last_if(begin(r), end(r), pred).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (a view that does not own its elements, such
/// as a joined_view, or a type for which enable_borrowed_range or, from
/// C++20, `std::ranges::enable_borrowed_range` holds). Any other rvalue is
/// refused at compile time.
/// \tparam R A range.
/// \tparam Pred As for the iterator form; it may be copied.
/// \param r The range.
/// \param pred The predicate.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_last_if(R&& r, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_last_if: the position found would dangle in a temporary range");
    return segmented_find_last_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_last_if)

} // namespace container
} // namespace tessel

#endif
