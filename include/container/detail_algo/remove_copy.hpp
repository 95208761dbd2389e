// SPDX-License-Identifier: MIT
// segmented_remove_copy, segmented_remove_copy_if: copy to an output the
// elements of a range that are not equal to a value (for which pred does not
// hold), in order; return the output position after the last one written.
// This is segmented_copy_if with the test negated, so it walks a segmented
// source and a segmented output the way copy_if does, one test per element.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REMOVE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T>
struct differs_from {
    const T* value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return !(x == *value);
    }
};

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies, in order, the elements of `[first, last)` that are not equal
/// to `value` to the output at `result`; returns the output position one past
/// the last element written. It is segmented_copy_if with the test negated,
/// and walks both sides as that does.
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
    const detail_algo::differs_from<T> keep = {&value};
    return segmented_copy_if(first, last, result, keep);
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
    detail_algo::negated<P> keep = {pred};
    return segmented_copy_if(first, last, result, keep);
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
