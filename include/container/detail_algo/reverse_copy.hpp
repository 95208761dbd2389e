// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_reverse_copy`: copy a range to an output in reverse
/// order.
//
// The reversed walk hands out the source's pieces from the back, cut where
// the output's segments end; each is copied, last element first, by the flat
// loop (16 bytes at a time for numbers and pointers).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Of [first, last), the elements at the back to out, 16 bytes at a time
// where the elements allow it; last and out are moved past them.
template <class It, class Out>
inline void copy_reversed_wide(const It&, It&, Out&, std::false_type) {}

#if defined(__GNUC__) || defined(__clang__)
template <class It, class Out>
inline void copy_reversed_wide(const It& first, It& last, Out& out, std::true_type) {
    const std::ptrdiff_t wide = whole_lanes16(raw_pointer<Out>::get(out), last - first);
    copy_reversed_vectors(raw_pointer<It>::get(last), raw_pointer<Out>::get(out), wide);
    last -= wide;
    out += wide;
}
#endif

// Elements of one type that copy_reversed_vectors copies.
template <class It, class Out>
struct copies_reversed_wide
    : std::integral_constant<
          bool,
          swapped_in_vectors<Out>::value &&
              std::is_same<
                  typename std::remove_const<
                      typename std::remove_pointer<typename raw_pointer<It>::type>::type>::type,
                  typename std::remove_pointer<typename raw_pointer<Out>::type>::type>::value> {};

// One run of the reversed walk: [first, last) to out, last element first,
// the wide copies and then the plain loop.
struct reverse_copy_step {
    template <class It, class Out>
    TESSEL_CONTAINER_CONSTEXPR Out operator()(It first, It last, Out out) const {
        if (!in_constant_evaluation()) {
            copy_reversed_wide(first, last, out, copies_reversed_wide<It, Out>());
        }
        while (first != last) {
            --last;
            *out = *last;
            ++out;
        }
        return out;
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies the elements of `[first, last)` to the output at `result`,
/// last element first; returns the output position after the last element
/// written.
/// \tparam It A bidirectional iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel (the end is found first).
/// \tparam Out An output iterator.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \pre The output has room for `N` elements and does not overlap the range.
/// \par Complexity
/// Exactly `N` assignments.
/// \blockpath The source's pieces from the back, each the plain loop.
/// \nothrowown
template <class It, class S, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, Out>::type
    segmented_reverse_copy(It first, S last, Out result) {
    typedef detail_algo::range_entry<It, S> in;
    const It end = detail_algo::end_position(first, in::end(first, last));
    detail_algo::reverse_copy_step step;
    return detail_algo::reversed_paired_walk(first, end, result, step);
}

/// \ingroup modifying
/// \brief segmented_reverse_copy(begin(r), end(r), result).
/// \param r The range.
/// \param result The first position of the output.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_reverse_copy(R&& r, Out result) {
    return segmented_reverse_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_reverse_copy)

} // namespace container
} // namespace tessel

#endif
