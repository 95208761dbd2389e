// SPDX-License-Identifier: MIT
/// \file
/// \ingroup adapters
/// \brief Bridge to libc++'s own segmented-iterator description.
///
/// libc++ (16 and later) describes some of its iterators as segmented with
/// `std::__segmented_iterator_traits`: its deque iterator, and its
/// `ranges::join_view` iterator over random-access ranges. Every such
/// iterator is made segmented here by forwarding the protocol to libc++'s
/// traits, so the library walks it block by block with no adapter of its
/// own. The protocol header (`segmented_iterator.hpp`) includes this one last
/// under libc++, so no include of the user's is needed.
///
/// libc++'s compose() does not always give this library's normal form (its
/// join_view iterator can rest at the end of an inner range), so compose()
/// normalises a segment's end itself: one step back, then the iterator's own
/// `++`, which moves to the next non-empty segment or to the end of the range.
/// An empty segment has no element to step back to; the walks never compose
/// at an empty segment's end (a range that ends there is handed back as its
/// own end), and there the position is returned as libc++ builds it.
///
/// With any other standard library this header declares nothing.
#ifndef TESSEL_CONTAINER_ADAPTERS_LIBCXX_SEGMENTED_HPP
#define TESSEL_CONTAINER_ADAPTERS_LIBCXX_SEGMENTED_HPP

// The protocol's primary template, which the specialisation below refines.
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef> // names the standard library (_LIBCPP_VERSION)

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000

#include <__iterator/segmented_iterator.h>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// A null segment pointer is no block at all (libc++'s deque before its first
// allocation): there is no end to compare with. Segment iterators that do not
// compare with nullptr are never null.
template <class S, class = void>
struct can_be_null : std::false_type {};

template <class S>
struct can_be_null<S, typename always_void<decltype(std::declval<const S&>() == nullptr)>::type>
    : std::true_type {};

template <class S>
TESSEL_CONTAINER_CONSTEXPR inline bool null_segment(const S&, std::false_type) {
    return false;
}

template <class S>
TESSEL_CONTAINER_CONSTEXPR inline bool null_segment(const S& s, std::true_type) {
    return s == nullptr;
}

} // namespace detail_algo

template <class It>
struct segmented_iterator_traits<
    It, typename std::enable_if<std::__is_segmented_iterator<It>::value>::type> {
private:
    typedef std::__segmented_iterator_traits<It> lib;

public:
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef typename lib::__segment_iterator segment_iterator;
    typedef typename lib::__local_iterator local_iterator;

    static TESSEL_CONTAINER_CONSTEXPR segment_iterator segment(const It& it) {
        return lib::__segment(it);
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator local(const It& it) {
        return lib::__local(it);
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator begin(const segment_iterator& s) {
        return lib::__begin(s);
    }
    static TESSEL_CONTAINER_CONSTEXPR local_iterator end(const segment_iterator& s) {
        return lib::__end(s);
    }

    static TESSEL_CONTAINER_CONSTEXPR It compose(const segment_iterator& s,
                                                 const local_iterator& p) {
        if (detail_algo::null_segment(s, detail_algo::can_be_null<segment_iterator>()) ||
            p != end(s) || p == begin(s)) {
            return lib::__compose(s, p);
        }
        local_iterator last = p;
        --last;
        It it = lib::__compose(s, last);
        ++it;
        return it;
    }
};

} // namespace container
} // namespace tessel

#endif // libc++ 16 and later

#endif // TESSEL_CONTAINER_ADAPTERS_LIBCXX_SEGMENTED_HPP
