// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_generate_n`: assign to n elements from a start position,
/// in order, the results of n calls of one generator, and return the
/// position just past the last element written.
///
/// segmented_fill_n runs on the same machinery with a generator that returns
/// one value (see fill_n.hpp).
///
/// The counted form of generate (counted.hpp): from a random-access start it
/// is generate over [first, first + n), the same loops; from any other
/// segmented start the count drives the walk, each contiguous piece written
/// by generate's loop over as many elements as the count still asks for. A
/// count of zero or less writes nothing and calls no generator.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_N_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/counted.hpp>

namespace tessel {
namespace container {
namespace detail_algo {

// generate as the operation of the counted walk.
template <class G>
struct generate_op {
    G& g;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void range(It a, It b) {
        segmented_generate_dispatch(a, b, g, typename segmentation_of<It>::type(),
                                    typename category_of<It>::type());
    }
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR void element(It& it) {
        *it = g();
    }
};

// Bounded scan: writes min(n, distance(first, last)) elements. Returns the
// position after the last one written (last when the range ran out) and the
// part of the count not written.
template <class It, class Size, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline segduo<It, Size>
generate_n_scan(It first, It last, Size n, G& g, segmented_iterator_tag, const C&) {
    generate_op<G> op = {g};
    return counted_scan(first, last, n, op);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns to the `n` elements from `first` on, in order, the results
/// of `n` calls of `g`, and returns the position just past the last one
/// written.
///
/// `g` is taken by value: the caller's object is not advanced. Every call is
/// made on that one copy, so its sequence continues across segment
/// boundaries. A count of zero or less writes nothing and calls nothing.
///
/// \tparam It An output iterator (the block path needs a segmented one,
/// whose local iterators are forward iterators at least).
/// \tparam Size An integer type.
/// \tparam G A copy-constructible function object callable with no
/// arguments, whose result can be assigned to `*first`.
/// \param first The first position to write.
/// \param n How many elements to write.
/// \param g The generator.
/// \return The position `n` elements past `first` (`first` itself when
/// `n <= 0`): `first + n` from a random-access `first`, otherwise built by the
/// traits' `compose()`, in normal form, from a segmented one.
/// \pre `[first, first + n)` is a valid range: `n` elements follow `first`.
/// \par Complexity
/// Exactly `max(n, 0)` calls of `g` and as many assignments.
/// \par Block path
/// Taken when `It` is segmented (see segmented_iterator_traits): from a
/// random-access `first` it is segmented_generate over `[first, first + n)`;
/// otherwise each segment is written by generate's loop over as many of its
/// elements as the count still asks for, worked out once per segment. Other
/// iterators take the plain counted loop. There is no range form: the count
/// is the range.
/// \nothrowown If a call or an assignment throws, the elements before it
/// hold their generated values.
template <class It, class Size, class G>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_generate_n(It first, Size n, G g) {
    detail_algo::generate_op<G> op = {g};
    return detail_algo::counted_walk(first, detail_algo::as_count(n), op);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_generate_n)

} // namespace container
} // namespace tessel

#endif
