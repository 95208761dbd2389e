// joined(r): a non-owning view of a range of ranges as one sequence, whose
// iterator is segmented (see joined_iterator.hpp): each inner range is a
// segment, so the segmented algorithms run a plain loop over each inner
// range, and recurse where the inner ranges are segmented themselves.
//
// The view stores a pointer to the outer range: the range must outlive the
// view and every iterator taken from it, and a temporary is refused. Adding
// or removing inner ranges, or elements of an inner range, invalidates
// iterators as it does for the ranges themselves. joined(const R&) gives
// read-only elements wherever the inner ranges carry constness to their
// elements (containers do; views such as std::span do not).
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

template <class R>
class joined_view
#if defined(__cpp_lib_ranges)
    : public std::ranges::view_base
#endif
{
public:
    typedef decltype(std::begin(std::declval<R&>())) outer_iterator;
    static_assert(std::is_same<outer_iterator, decltype(std::end(std::declval<R&>()))>::value,
                  "joined: the outer range must end with an iterator of its begin's type");
    typedef joined_iterator<outer_iterator> iterator;

    TESSEL_CONTAINER_CONSTEXPR explicit joined_view(R& r) noexcept : m_outer(std::addressof(r)) {}

    // Copies of the view are views of the same range, hence const members.
    TESSEL_CONTAINER_CONSTEXPR iterator begin() const {
        return iterator::first_from(std::begin(*m_outer), std::end(*m_outer));
    }
    TESSEL_CONTAINER_CONSTEXPR iterator end() const {
        const outer_iterator last = std::end(*m_outer);
        return iterator(last, last, typename iterator::local_iterator());
    }

private:
    R* m_outer;
};

template <class R>
TESSEL_CONTAINER_CONSTEXPR inline joined_view<R> joined(R& r) noexcept {
    return joined_view<R>(r);
}

// Positions point into the outer range, not into the view object.
template <class R>
struct enable_borrowed_range<joined_view<R>> : std::true_type {};

// The view would outlive a temporary range.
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
