// SPDX-License-Identifier: MIT
// The output rooms: an output position written element by element, in an
// order a step decides (an algorithm that sends each element to one of
// several outputs: partition_copy), held as the contiguous room left in its
// current segment, so that the step's loop stores through the local
// iterator and tests the room only where a store might not fit.
//
//   rooms<Out>  L the position type the loop stores through;
//               start() the first position; fit(p, m) m cut to the room
//               left from p; full(p) whether the room is used up at p;
//               next() the first position of the next non-empty segment,
//               entered only to store an element there (a segment past the
//               caller's room is never looked at); result(p) the output
//               position at p, in normal form.
//
// A segmented output whose local iterator is random access and plain takes
// its segments' rooms; any other output is one room without a bound (its own
// iterator, fit(p, m) == m, never full).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_OUTPUT_ROOMS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_OUTPUT_ROOMS_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Whether Out is written room by room: segmented, its pieces random access
// and not segmented again.
template <class Out, bool = is_segmented_tag<Out>::value>
struct walks_output_rooms : std::false_type {};

template <class Out>
struct walks_output_rooms<Out, true>
    : std::integral_constant<
          bool,
          is_random_access<typename category_of<
              typename segmented_iterator_traits<Out>::local_iterator>::type>::value &&
              !is_segmented_tag<typename segmented_iterator_traits<Out>::local_iterator>::value> {};

template <class Out, bool = walks_output_rooms<Out>::value>
struct rooms {
    typedef Out L;
    Out out;
    TESSEL_CONTAINER_CONSTEXPR L start() const { return out; }
    template <class D>
    TESSEL_CONTAINER_CONSTEXPR D fit(const L&, D m) const {
        return m;
    }
    TESSEL_CONTAINER_CONSTEXPR bool full(const L&) const { return false; }
    TESSEL_CONTAINER_CONSTEXPR L next() { return out; } // never called
    TESSEL_CONTAINER_CONSTEXPR Out result(const L& p) const { return p; }
};

template <class Out>
struct rooms<Out, true> {
    typedef segmented_iterator_traits<Out> tr;
    typedef typename tr::local_iterator L;
    typename tr::segment_iterator s;
    L end;
    TESSEL_CONTAINER_CONSTEXPR explicit rooms(const Out& out)
        : s(tr::segment(out)), end(tr::end(s)), first_(tr::local(out)) {}
    TESSEL_CONTAINER_CONSTEXPR L start() const { return first_; }
    template <class D>
    TESSEL_CONTAINER_CONSTEXPR D fit(const L& p, D m) const {
        const D room = static_cast<D>(end - p);
        return room < m ? room : m;
    }
    TESSEL_CONTAINER_CONSTEXPR bool full(const L& p) const { return p == end; }
    TESSEL_CONTAINER_CONSTEXPR L next() {
        ++s;
        while (tr::begin(s) == tr::end(s)) {
            ++s;
        }
        end = tr::end(s);
        return tr::begin(s);
    }
    TESSEL_CONTAINER_CONSTEXPR Out result(const L& p) const { return tr::compose(s, p); }

private:
    L first_;
};

// The rooms of an output from its first position.
template <class Out>
TESSEL_CONTAINER_CONSTEXPR inline rooms<Out> rooms_of(const Out& out, std::false_type) {
    rooms<Out> r = {out};
    return r;
}

template <class Out>
TESSEL_CONTAINER_CONSTEXPR inline rooms<Out> rooms_of(const Out& out, std::true_type) {
    return rooms<Out>(out);
}

template <class Out>
TESSEL_CONTAINER_CONSTEXPR inline rooms<Out> rooms_of(const Out& out) {
    return rooms_of(out, walks_output_rooms<Out>());
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
