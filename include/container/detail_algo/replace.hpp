// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_replace` and segmented_replace_if: write a new value into
/// every element of a range that equals an old value, or for which a
/// predicate holds.
///
/// Over a segmented range each piece gets its own copy of the predicate
/// (nothing is handed back, so no predicate state leaves a piece) and the
/// plain loop over its local range. segmented_replace is
/// segmented_replace_if with an equality predicate, so both share one loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_if_dispatch(It first, S last, Pred pred, const T& new_value,
                              non_segmented_iterator_tag, C) {
    for (; first != last; ++first) {
        if (pred(*first)) {
            *first = new_value;
        }
    }
}

template <class It, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR void segmented_replace_if_dispatch(It first, It last, Pred pred,
                                                              const T& new_value,
                                                              segmented_iterator_tag, C);

template <class Pred, class T>
struct replace_if_step {
    const Pred& pred;
    const T& new_value;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        segmented_replace_if_dispatch(a, b, pred, new_value, typename segmentation_of<L>::type(),
                                      typename category_of<L>::type());
    }
};

template <class It, class Pred, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace_if_dispatch(It first, It last, Pred pred,
                                                                     const T& new_value,
                                                                     segmented_iterator_tag, C) {
    replace_if_step<Pred, T> step = {pred, new_value};
    segmented_walk(first, last, step);
}

// The predicate of segmented_replace: "equals old_value", compared with ==.
// It refers to the caller's value, which is read at each comparison.
template <class T>
struct replace_equal_to {
    const T& old_value;
    template <class U>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const U& x) const {
        return x == old_value;
    }
};

template <class It, class S, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_dispatch(It first, S last, const T& old_value, const T& new_value,
                           non_segmented_iterator_tag tag, C cat) {
    const replace_equal_to<T> eq = {old_value};
    segmented_replace_if_dispatch(first, last, eq, new_value, tag, cat);
}

template <class It, class T, class C>
TESSEL_CONTAINER_CONSTEXPR inline void
segmented_replace_dispatch(It first, It last, const T& old_value, const T& new_value,
                           segmented_iterator_tag tag, C cat) {
    const replace_equal_to<T> eq = {old_value};
    segmented_replace_if_dispatch(first, last, eq, new_value, tag, cat);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns `new_value` to every element of `[first, last)` that
/// equals `old_value`.
///
/// Each element `x` is compared as `x == old_value`, front to back. Both
/// values are taken by reference and read at each comparison and assignment,
/// as by std::replace.
///
/// \tparam It A forward iterator whose elements compare with a `const T&`
/// by `==` and are assignable from one.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T The type of both values (deduced from both: pass them as one
/// type).
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param old_value The value to replace.
/// \param new_value The value to write in its place.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` comparisons and at most `N` assignments, where `N` is the
/// length of the range.
/// \blockpath
/// \nothrowown If a comparison or an assignment throws, the elements before
/// it have been replaced.
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace(It first, S last, const T& old_value,
                                                         const T& new_value) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_replace_dispatch(first, in::end(first, last), old_value, new_value,
                                            typename in::segmentation(),
                                            typename detail_algo::category_of<It>::type());
}

/// \ingroup modifying
/// \brief Assigns `new_value` to every element of `[first, last)` for which
/// `pred` holds.
///
/// `pred` is applied to each element once, front to back. It may be copied
/// (each segment may test with a copy of its own) and nothing it changes in
/// itself is handed back: it must not rely on state carried from one call to
/// the next.
///
/// \tparam It A forward iterator whose elements are assignable from a
/// `const T&`.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam Pred A copy-constructible predicate callable with the result of
/// `*first`, whose result converts to `bool`.
/// \tparam T The type of the new value.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param pred The predicate that selects the elements to replace.
/// \param new_value The value to write; taken by reference and read at each
/// assignment.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments, where `N`
/// is the length of the range.
/// \blockpath
/// \nothrowown If a call or an assignment throws, the elements before it
/// have been replaced.
template <class It, class S, class Pred, class T>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_replace_if(It first, S last, Pred pred,
                                                            const T& new_value) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_replace_if_dispatch(first, in::end(first, last), pred, new_value,
                                               typename in::segmentation(),
                                               typename detail_algo::category_of<It>::type());
}

/// \ingroup modifying
/// \brief Assigns `new_value` to every element of the range `r` that equals
/// `old_value`: segmented_replace(begin(r), end(r), old_value, new_value).
///
/// \tparam R A range of assignable elements (an rvalue view is fine).
/// \tparam T The type of both values.
/// \param r The range.
/// \param old_value The value to replace.
/// \param new_value The value to write in its place.
/// \par Complexity
/// Exactly `N` comparisons and at most `N` assignments, where `N` is the
/// length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_replace(R&& r, const T& old_value, const T& new_value) {
    segmented_replace(detail_algo::range_begin(r), detail_algo::range_end(r), old_value, new_value);
}

/// \ingroup modifying
/// \brief Assigns `new_value` to every element of the range `r` for which
/// `pred` holds: segmented_replace_if(begin(r), end(r), pred, new_value).
///
/// \tparam R A range of assignable elements (an rvalue view is fine).
/// \tparam Pred As for the iterator form; it may be copied.
/// \tparam T The type of the new value.
/// \param r The range.
/// \param pred The predicate that selects the elements to replace.
/// \param new_value The value to write.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments, where `N`
/// is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class Pred, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_replace_if(R&& r, Pred pred, const T& new_value) {
    segmented_replace_if(detail_algo::range_begin(r), detail_algo::range_end(r), pred, new_value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_replace)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_replace_if)

} // namespace container
} // namespace tessel

#endif
