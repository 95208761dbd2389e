// SPDX-License-Identifier: MIT
/// \file
/// \brief `joined(r)`: a non-owning view of a range of ranges as one sequence,
/// whose iterator is segmented (see `joined_iterator.hpp`).
///
/// Each inner range is a segment, so the segmented algorithms run a plain
/// loop over each inner range, and recurse where the inner ranges are
/// segmented themselves.
///
/// The view stores a pointer to the outer range: the range must outlive the
/// view and every iterator taken from it, and a temporary is refused. Adding
/// or removing inner ranges, or elements of an inner range, invalidates
/// iterators as it does for the ranges themselves. joined(const R&) gives
/// read-only elements wherever the inner ranges carry constness to their
/// elements (containers do; views such as std::span do not).

/// \defgroup adapters Adapters
/// \brief Segmented views of other ranges: std::deque, ranges of ranges, and
/// libc++'s own segmented iterators.
#ifndef TESSEL_CONTAINER_ADAPTERS_JOINED_HPP
#define TESSEL_CONTAINER_ADAPTERS_JOINED_HPP

#include <container/adapters/joined_iterator.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/range_access.hpp>

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#if __cplusplus >= 202002L
#include <version>
#endif
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif

namespace tessel {
namespace container {

/// \ingroup adapters
/// \brief A non-owning view of a range of ranges as one sequence, walked
/// inner range by inner range; made by joined().
///
/// Its iterator, joined_iterator, is segmented: each inner range is a
/// segment, so the algorithms run their plain loop over each inner range,
/// empty ones included, and recurse where the inner ranges' iterators are
/// segmented themselves (a joined view of block deques, or of joined views).
///
/// The view stores a pointer to the outer range, which must outlive the
/// view and every iterator taken from it. Adding or removing inner ranges,
/// or elements of an inner range, invalidates iterators as it does for the
/// ranges themselves. Copies of a view are views of the same range. Where
/// the standard library has ranges (C++20) it derives from
/// `std::ranges::view_base` and is a borrowed range.
///
/// \tparam R The outer range: its begin and end are of one forward (or
/// bidirectional) iterator type, and its elements are inner ranges held as
/// lvalues, with forward (or bidirectional) iterators. Both levels
/// bidirectional make the view bidirectional, else it is forward; it is
/// never random access.
template <class R>
class joined_view
#if defined(__cpp_lib_ranges)
    : public std::ranges::view_base
#endif
{
public:
    /// \brief The iterator of the outer range.
    typedef decltype(std::begin(std::declval<R&>())) outer_iterator;
    static_assert(std::is_same<outer_iterator, decltype(std::end(std::declval<R&>()))>::value,
                  "joined: the outer range must end with an iterator of its begin's type");
    /// \brief The view's iterator, a segmented one.
    typedef joined_iterator<outer_iterator> iterator;

    /// \brief A view of `r`, which must outlive it.
    /// \param r The outer range.
    TESSEL_CONTAINER_CONSTEXPR explicit joined_view(R& r) noexcept : m_outer(std::addressof(r)) {}

    // Copies of the view are views of the same range, hence const members.

    /// \brief The first element of the first non-empty inner range, or end()
    /// when there is none.
    /// \return An iterator in normal form; linear in the number of empty
    /// inner ranges at the front.
    TESSEL_CONTAINER_CONSTEXPR iterator begin() const {
        return iterator::first_from(std::begin(*m_outer), std::end(*m_outer));
    }
    /// \brief The position past the last element: the outer range's end,
    /// with a value-initialised local iterator.
    /// \return The end iterator, in constant time.
    TESSEL_CONTAINER_CONSTEXPR iterator end() const {
        const outer_iterator last = std::end(*m_outer);
        return iterator(last, last, typename iterator::local_iterator());
    }

private:
    R* m_outer;
};

/// \ingroup adapters
/// \brief A view of the range of ranges `r` as one sequence, whose iterator
/// the algorithms walk inner range by inner range.
///
/// `joined(v)` of a `std::vector<std::vector<int>>` gives a range that any
/// entry point takes, as a range or as `begin()` and `end()`: each inner
/// vector is walked by the plain loop over its elements. `joined(const R&)`
/// gives read-only elements wherever the inner ranges carry constness to
/// their elements (containers do; views such as std::span do not).
///
/// \tparam R The outer range; see joined_view.
/// \param r The outer range, an lvalue that must outlive the view (a
/// temporary is refused: the overload for rvalues is deleted).
/// \return `joined_view<R>(r)`.
template <class R>
TESSEL_CONTAINER_CONSTEXPR inline joined_view<R> joined(R& r) noexcept {
    return joined_view<R>(r);
}

/// \ingroup adapters
/// \brief A joined_view is borrowed: its positions point into the outer
/// range, not into the view object, so a temporary view may be passed to
/// the range forms that hand back a position.
template <class R>
struct enable_borrowed_range<joined_view<R>> : std::true_type {};

/// \ingroup adapters
/// \brief Deleted: a view of a temporary range would outlive it.
template <class R>
TESSEL_CONTAINER_CONSTEXPR joined_view<const R> joined(const R&&) = delete;

} // namespace container
} // namespace tessel

#if defined(__cpp_lib_ranges)
// Iterators point into the outer range, not into the view object.
namespace std {
namespace ranges {
template <class R>
inline constexpr bool enable_borrowed_range<tessel::container::joined_view<R>> = true;
} // namespace ranges
} // namespace std
#endif

#endif // TESSEL_CONTAINER_ADAPTERS_JOINED_HPP
