// SPDX-License-Identifier: MIT
// segmented_remove_copy, segmented_remove_copy_if: copy to an output the
// elements of a range that are not equal to a value (for which pred does not
// hold), in order; return the output position after the last one written.
// One test per element, in order. remove_copy over blocks is the kept copy
// (walks/kept_copy.hpp), which can run its loops on a copy of the value; a
// flat source into a flat output, and an output whose segments are
// segmented again, take segmented_copy_if's walk, as remove_copy_if does,
// with the test negated.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/replace_copy.hpp>
#include <container/detail_algo/walks/kept_copy.hpp>

#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// remove_copy's test on a copy of the value.
template <class T>
struct differs_from_copy {
    T value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return !(x == value);
    }
};

// remove_copy's test, the value read through its reference: an element of
// the output may be the value, and the standard algorithm then compares
// with what was stored there. A scalar is copied for a run of stores into
// memory seen not to hold it: through the reference the loop reads it again
// after every store (clang++ 14 -O3 over std::deque: 12.0 instructions an
// element against the standard algorithm's 8.4).
template <class T, bool = std::is_scalar<T>::value>
struct differs_from {
    const T* value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return !(x == *value);
    }
};

template <class T>
struct differs_from<T, true> : differs_from<T, false> {
    typedef differs_from_copy<T> on_copy;
    TESSEL_CONTAINER_CONSTEXPR on_copy copy() const {
        const on_copy c = {*this->value};
        return c;
    }
    template <class L, class D>
    bool run_reaches(const L& o, D m) const {
        return reaches(o, m, std::is_void<typename raw_pointer<L>::type>());
    }
    template <class L, class D>
    bool reaches(const L& o, D m, std::false_type /*a pointer*/) const {
        return run_holds(raw_pointer<L>::get(o), m, this->value);
    }
    template <class L, class D>
    bool reaches(const L&, D, std::true_type) const {
        return true;
    }
};

// The kept copy wherever the source or the output is segmented. A flat
// source into a flat output takes copy_if's loop: clang++ 14 -O3 runs the
// kept copy's loop on the copy of the value 1.05-1.09 x std::remove_copy
// over std::vector (0.95-0.98 for copy_if's).
template <class It, class S, class Out>
struct remove_copy_kept
    : std::integral_constant<bool, kept_copy_output<Out>::value &&
                                       (is_segmented_tag<Out>::value ||
                                        std::is_same<typename range_entry<It, S>::segmentation,
                                                     segmented_iterator_tag>::value)> {};

template <class It, class S, class Out, class Keep>
TESSEL_CONTAINER_CONSTEXPR inline Out remove_copy_entry(It first, S last, Out result,
                                                        const Keep& keep, std::true_type) {
    return kept_copy(std::move(first), last, result, keep);
}
template <class It, class S, class Out, class Keep>
TESSEL_CONTAINER_CONSTEXPR inline Out remove_copy_entry(It first, S last, Out result,
                                                        const Keep& keep, std::false_type) {
    return segmented_copy_if(std::move(first), last, result, keep);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies, in order, the elements of `[first, last)` that are not equal
/// to `value` to the output at `result`; returns the output position one past
/// the last element written.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \param value The value to leave out.
/// \return The output position one past the last element written.
/// \pre The output has room for every element kept and does not overlap the
/// source.
/// \par Complexity
/// Exactly `N` comparisons with `==` and at most `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_remove_copy(It first, S last, Out result,
                                                            const T& value) {
    detail_algo::differs_from<T> keep;
    keep.value = detail_algo::address_of(value);
    return detail_algo::remove_copy_entry(std::move(first), last, result, keep,
                                          detail_algo::remove_copy_kept<It, S, Out>());
}

/// \ingroup modifying
/// \brief Copies, in order, the elements of `[first, last)` for which `pred`
/// does not hold to the output at `result`; returns the output position one
/// past the last element written.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to leave out.
/// \return The output position one past the last element written.
/// \pre The output has room for every element kept and does not overlap the
/// source.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_remove_copy_if(It first, S last, Out result,
                                                               P pred) {
    // No value that a store could change: copy_if's walk (0.93-0.94 x the
    // flat loop over blocks of 128 with g++ 12 -O3, against 1.25-1.28 for
    // the kept copy with its loops element by element).
    const detail_algo::negated<P> keep = {pred};
    return segmented_copy_if(std::move(first), last, result, keep);
}

// The range forms: over begin(r), end(r).
/// \ingroup modifying
/// \brief Copies, in order, the elements of `r` not equal to `value` to the
/// output at `result`.
/// \param r The source range.
/// \param result The first position of the output.
/// \param value The value to leave out.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` comparisons with `==` and at most `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_remove_copy(R&& r, Out result, const T& value) {
    return segmented_remove_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                 value);
}

/// \ingroup modifying
/// \brief Copies, in order, the elements of `r` for which `pred` does not hold
/// to the output at `result`.
/// \param r The source range.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to leave out.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` applications of `pred` and at most `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out, class P>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_remove_copy_if(R&& r, Out result, P pred) {
    return segmented_remove_copy_if(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                    pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_remove_copy)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_remove_copy_if)

} // namespace container
} // namespace tessel

#endif
