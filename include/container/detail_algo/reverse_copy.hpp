// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_reverse_copy`: copy a range to an output in reverse
/// order.
//
// The backward walk hands out the source's pieces from the back; each is
// copied, last element first, by the flat loop (or, nested, walked again
// one level down), into a segmented output piece by piece. Segments that do
// not step back take the plain loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REVERSE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/segmented_walk.hpp>
#include <container/detail_algo/segmented_walk2.hpp>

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

// Whether a flat source is copied into the output piece by piece: a
// segmented output with random-access pieces, from a random-access source.
template <class It, class Out, bool = is_segmented_tag<Out>::value>
struct reverse_copy_output {
    typedef non_segmented_iterator_tag type;
};
template <class It, class Out>
struct reverse_copy_output<It, Out, true>
    : std::conditional<is_random_access<typename category_of<It>::type>::value &&
                           is_random_access<typename category_of<typename segmented_iterator_traits<
                               Out>::local_iterator>::type>::value,
                       segmented_iterator_tag, non_segmented_iterator_tag> {};

// A flat source into a flat output: the plain loop, after the wide copies.
template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_flat(It first, It last, Out out,
                                                        non_segmented_iterator_tag) {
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

// A flat source into a segmented output: the output's pieces in order, each
// filled as far as the source reaches.
template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_flat(It first, It last, Out out,
                                                        segmented_iterator_tag) {
    typedef segmented_iterator_traits<Out> tr;
    typedef typename tr::local_iterator L;
    if (first == last) { // nothing left: not a look at the output's segments
        return out;
    }
    typename tr::segment_iterator s = tr::segment(out);
    L p = tr::local(out);
    for (;;) {
        const L pe = tr::end(s);
        It from = first;
        if (pe - p < last - from) {
            from = last - (pe - p);
        }
        p = reverse_copy_flat(from, last, p, typename reverse_copy_output<It, L>::type());
        last = from;
        if (first == last) {
            return tr::compose(s, p);
        }
        ++s;
        p = tr::begin(s);
    }
}

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_dispatch(It first, It last, Out out,
                                                            non_segmented_iterator_tag) {
    return reverse_copy_flat(first, last, out, typename reverse_copy_output<It, Out>::type());
}

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR Out reverse_copy_dispatch(It first, It last, Out out,
                                                     segmented_iterator_tag);

template <class Out>
struct reverse_copy_step {
    Out out;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        out = reverse_copy_dispatch(a, b, out, typename backward_segmentation<L>::type());
        return b; // never a hit: every piece is visited
    }
};

template <class It, class Out>
TESSEL_CONTAINER_CONSTEXPR inline Out reverse_copy_dispatch(It first, It last, Out out,
                                                            segmented_iterator_tag) {
    reverse_copy_step<Out> step = {out};
    segmented_walk_backward(first, last, step, std::true_type());
    return step.out;
}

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
    return detail_algo::reverse_copy_dispatch(
        first, end, result, typename detail_algo::backward_segmentation<It>::type());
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
