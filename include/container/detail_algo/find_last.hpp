// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_find_last`, `segmented_find_last_if_not`: the last
/// element of a range that equals a value, or that does not satisfy a
/// predicate, or the range's end when there is none.
///
/// Both are segmented_find_last_if with a predicate adaptor, so they search
/// the pieces from the back as it does.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_FIND_LAST_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup nonmodifying
/// \brief The last element of `[first, last)` that equals `value`, or the
/// end when none does.
///
/// segmented_find_last_if with the predicate `x == value`: from the back
/// where both ends are of one bidirectional type, in one forward pass
/// otherwise.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam T A type whose values compare with the elements by `x == value`,
/// whose result converts to `bool`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param value The value to find.
/// \return The position of the last element equal to `value`; otherwise
/// the end of the range, as a position of the type of `first` that equals
/// `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` comparisons, where `N` is the length of the range.
/// \blockpath Each segment is searched from its back, as by
/// segmented_find_last_if.
/// \nothrowown
template <class It, class S, class T>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last(It first, S last, const T& value) {
    return segmented_find_last_if(first, last, detail_algo::equal_to_value<T>{value});
}

/// \ingroup nonmodifying
/// \brief The last element of `[first, last)` for which `pred` does not
/// hold, or the end when there is none.
///
/// segmented_find_last_if with the predicate `!pred(x)`.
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
/// \return The position of the last element that fails `pred`; otherwise
/// the end of the range, as a position of the type of `first` that equals
/// `last`.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// At most `N` applications of `pred`, where `N` is the length of the range.
/// \blockpath Each segment is searched from its back, as by
/// segmented_find_last_if.
/// \nothrowown
template <class It, class S, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_find_last_if_not(It first, S last, Pred pred) {
    return segmented_find_last_if(first, last, detail_algo::negated<Pred>{pred});
}

/// \ingroup nonmodifying
/// \brief The last element of the range `r` that equals `value`, or the end
/// of `r`: segmented_find_last(begin(r), end(r), value).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
/// \tparam R A range.
/// \tparam T As for the iterator form.
/// \param r The range.
/// \param value The value to find.
/// \return A position in `r` of its begin's type.
/// \par Complexity
/// At most `N` comparisons, where `N` is the length of `r`.
/// \rangeform
/// \nothrowown
template <class R, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_find_last(R&& r, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_find_last: the position found would dangle in a temporary range");
    return segmented_find_last(detail_algo::range_begin(r), detail_algo::range_end(r), value);
}

/// \ingroup nonmodifying
/// \brief The last element of the range `r` for which `pred` does not hold,
/// or the end of `r`: segmented_find_last_if_not(begin(r), end(r), pred).
///
/// The position points into `r`, which must outlive the call: `r` is an
/// lvalue or a borrowed range (see enable_borrowed_range). Any other rvalue
/// is refused at compile time.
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
    segmented_find_last_if_not(R&& r, Pred pred) {
    static_assert(
        detail_algo::is_borrowed<R>::value,
        "segmented_find_last_if_not: the position found would dangle in a temporary range");
    return segmented_find_last_if_not(detail_algo::range_begin(r), detail_algo::range_end(r), pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_last)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_find_last_if_not)

} // namespace container
} // namespace tessel

#endif
