// SPDX-License-Identifier: MIT
/// \file
/// \brief `erase`, `erase_if`: the erase–remove idiom in one call, as C++20's
/// std::erase and std::erase_if, for any container with `erase(first, last)`
/// or `pop_back()`
/// (std::deque, std::vector, the library's vector).
//
// segmented_remove_if closes the range up block by block; the container
// then erases the tail it left.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ERASE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ERASE_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/remove.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether c.erase(first, last) is there; the library's vector has only
// pop_back, which then drops the tail one element at a time.
template <class C, class = void>
struct has_range_erase : std::false_type {};

template <class C>
struct has_range_erase<
    C, typename always_void<decltype(std::declval<C&>().erase(
           std::declval<typename C::iterator>(), std::declval<typename C::iterator>()))>::type>
    : std::true_type {};

template <class C>
TESSEL_CONTAINER_CONSTEXPR inline void erase_tail(C& c, typename C::iterator from,
                                                  typename C::size_type, std::true_type) {
    c.erase(from, c.end());
}

template <class C>
TESSEL_CONTAINER_CONSTEXPR inline void erase_tail(C& c, typename C::iterator,
                                                  typename C::size_type n, std::false_type) {
    for (; n != 0; --n) {
        c.pop_back();
    }
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Erases from `c` every element for which `pred` holds; returns the
/// number erased.
///
/// \tparam Container A sequence container with `begin()`, `end()`,
/// `size_type` and `erase(first, last)` or `pop_back()` (the library's
/// vector; its block deque has a fixed size and neither).
/// \tparam Pred A predicate callable with an element.
/// \param c The container.
/// \param pred The predicate that selects the elements to erase.
/// \return The number of elements erased.
/// \par Complexity
/// Exactly `N` applications of `pred`, at most `N` move assignments, and
/// the container's erase of the tail.
/// \blockpath segmented_remove_if() over the container's iterators.
/// \nothrowown
template <class Container, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline typename Container::size_type erase_if(Container& c, Pred pred) {
    const typename Container::iterator end = c.end();
    const typename Container::iterator kept = segmented_remove_if(c.begin(), end, pred);
    const typename Container::size_type n =
        static_cast<typename Container::size_type>(std::distance(kept, end));
    detail_algo::erase_tail(c, kept, n, detail_algo::has_range_erase<Container>());
    return n;
}

/// \ingroup modifying
/// \brief Erases from `c` every element that equals `value`; returns the
/// number erased: erase_if with `x == value`.
///
/// \tparam Container As for erase_if().
/// \tparam T A type whose values compare with the elements by `==`.
/// \param c The container.
/// \param value The value to erase (it may be an element of `c`).
/// \return The number of elements erased.
/// \par Complexity
/// Exactly `N` comparisons, at most `N` move assignments.
/// \blockpath
/// \nothrowown
template <class Container, class T>
TESSEL_CONTAINER_CONSTEXPR inline typename Container::size_type erase(Container& c,
                                                                      const T& value) {
    // Qualified: unqualified, the container's and its elements' namespaces
    // would be searched too, and std::erase_if (C++20) or a user's own
    // erase_if would be called in place of this one.
    return container::erase_if(c, detail_algo::equal_to_value<T>{value});
}

} // namespace container
} // namespace tessel

#endif
