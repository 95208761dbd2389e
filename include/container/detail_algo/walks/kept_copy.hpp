// SPDX-License-Identifier: MIT
// The kept copy: the elements of a range that a test keeps, copied in order
// to an output; the source walked piece by piece, each piece the flat loop,
// a segmented output written room by room (output_rooms.hpp).
//
//   kept_copy_step<Out, Keep>  out, at: the output's rooms and the position
//                              reached; keep: the test. run(first, last,
//                              segmentation) copies a range, store(x) one
//                              element without a test (the first element of
//                              unique_copy), out.result(at) the output
//                              position reached.
//   kept_copy(first, last, result, keep)  the whole range through the step.
//
// Each loop copies the test and the output position into locals of its own
// and writes them back after: kept in the step they would, for all the
// compiler knows, be changed by every store and go to memory and back after
// each one. The test:
//   keep(x)   whether x is stored; it may change the test (the element last
//             copied).
// A test that reads a value through a reference, which a store to the
// output could change, may also offer a copy of itself for a run of stores
// that cannot reach the value (it then has no state to write back):
//   on_copy            the type of the copy;
//   copy()             the copy;
//   run_reaches(o, m)  whether a store to [o, o + m) might change what the
//                      test reads.
//
// A piece with distances takes two loops, as copy_if's pieces do, both four
// elements a trip (kernels/unrolled_loop.hpp): the plain loop over as many
// elements as the room surely holds (each element stores at most one), then,
// for the rest, a loop that tests the room before each store; that one hands
// back to the plain loop only where more than 64 elements are left after one
// stored in the next segment (a piece much longer than the output's
// segments). unique_copy, N = 1M ints, blocks of 128 (37 elements apart on
// the two sides), g++ 12 -O2: 1.22 x the flat loop with the second loop
// element by element, 1.11 unrolled; the plain loop element by element made
// unique_copy's flat path 4-9 % slower in every build.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_KEPT_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_KEPT_COPY_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/kernels/unrolled_loop.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/output_rooms.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <iterator>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

template <class T>
struct type_present {
    typedef void type;
};

// Whether the test K offers a copy of itself for runs its stores cannot
// reach.
template <class K, class = void>
struct offers_copy : std::false_type {};
template <class K>
struct offers_copy<K, typename type_present<typename K::on_copy>::type> : std::true_type {};

template <class Out, class Keep>
struct kept_copy_step {
    typedef typename rooms<Out>::L L;
    rooms<Out> out;
    L at;
    Keep keep;

    template <class K>
    struct plain_body {
        L& o;
        K& k;
        template <class I>
        TESSEL_CONTAINER_CONSTEXPR void operator()(const I& p) {
            auto&& x = *p;
            if (k(x)) {
                *o = x;
                ++o;
            }
        }
    };
    template <class I, class K>
    static TESSEL_CONTAINER_CONSTEXPR void plain(I first, I last, L& at_, K& keep_) {
        L o = at_;
        K k = keep_;
        plain_body<K> body = {o, k};
        unrolled_for_each(first, last, body);
        at_ = o;
        keep_ = k;
    }
    template <class I, class D>
    static TESSEL_CONTAINER_CONSTEXPR void plain_run(I first, I stop, D m, L& o, Keep& k,
                                                     std::true_type /*offers a copy*/) {
        if (!in_constant_evaluation() && !k.run_reaches(o, m)) {
            typename Keep::on_copy c = k.copy();
            plain(first, stop, o, c);
            return;
        }
        plain(first, stop, o, k);
    }
    template <class I, class D>
    static TESSEL_CONTAINER_CONSTEXPR void plain_run(I first, I stop, D, L& o, Keep& k,
                                                     std::false_type) {
        plain(first, stop, o, k);
    }
    // The store of one element into the room left at o: true when the
    // element is kept and the room is full, so that it goes to the next one.
    template <class K>
    struct room_body {
        L& o;
        const rooms<Out>& r;
        K& k;
        template <class I>
        TESSEL_CONTAINER_CONSTEXPR bool operator()(const I& p) {
            auto&& x = *p;
            if (k(x)) {
                if (r.full(o)) {
                    return true;
                }
                *o = x;
                ++o;
            }
            return false;
        }
    };
    // With distances: until the source ends or an element stored at the
    // start of the next segment leaves more than 64 (the position after it
    // is returned, for the plain loops).
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR I tested(I first, I last, L& at_, Keep& keep_, std::true_type) {
        L o = at_;
        Keep k = keep_;
        rooms<Out> r = out;
        for (;;) {
            room_body<Keep> body = {o, r, k};
            const I p = unrolled_find_if(first, last, body);
            if (p == last) {
                first = last;
                break;
            }
            o = r.next();
            *o = *p;
            ++o;
            first = p;
            ++first;
            if (last - first > 64) {
                break;
            }
        }
        out = r;
        at_ = o;
        keep_ = k;
        return first;
    }
    // Without: until the source ends.
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR I tested(I first, E last, L& at_, Keep& keep_, std::false_type) {
        L o = at_;
        Keep k = keep_;
        for (; first != last; ++first) {
            auto&& x = *first;
            if (k(x)) {
                if (out.full(o)) {
                    o = out.next();
                }
                *o = x;
                ++o;
            }
        }
        at_ = o;
        keep_ = k;
        return first;
    }
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR void store(const X& x) {
        if (out.full(at)) {
            at = out.next();
        }
        *at = x;
        ++at;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void piece(I first, E last, std::true_type /*distances*/) {
        typedef typename std::iterator_traits<I>::difference_type D;
        L o = at;
        Keep k = keep;
        while (first != last) {
            const D left = D(last - first);
            const D m = out.fit(o, left);
            const I stop = first + m;
            plain_run(first, stop, m, o, k, offers_copy<Keep>());
            first = stop;
            if (first != last) {
                first = tested(first, last, o, k, std::true_type());
            }
        }
        at = o;
        keep = k;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void piece(I first, E last, std::false_type) {
        L o = at;
        Keep k = keep;
        while (first != last) {
            first = tested(std::move(first), last, o, k, std::false_type());
        }
        at = o;
        keep = k;
    }
    template <class I, class E>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, E last, non_segmented_iterator_tag) {
        typedef std::integral_constant<bool,
                                       std::is_same<I, E>::value &&
                                           is_random_access<typename category_of<I>::type>::value>
            distances;
        piece(std::move(first), last, distances());
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void run(I first, I last, segmented_iterator_tag) {
        segmented_walk(first, last, *this);
    }
    template <class I>
    TESSEL_CONTAINER_CONSTEXPR void operator()(I a, I b) {
        run(a, b, typename segmentation_of<I>::type());
    }
};

// Whether Out can be written room by room, or is flat: the outputs the step
// takes (an output nested deeper is the business of copy_if's walk).
template <class Out>
struct kept_copy_output : std::integral_constant<bool, !is_segmented_tag<Out>::value ||
                                                           walks_output_rooms<Out>::value> {};

template <class It, class S, class Out, class Keep>
TESSEL_CONTAINER_CONSTEXPR inline Out kept_copy(It first, S last, Out result, const Keep& keep) {
    typedef range_entry<It, S> in;
    // The end first: first itself is then moved on (it may be move-only).
    const typename in::end_type& end = in::end(first, last);
    const rooms<Out> r = rooms_of(result);
    kept_copy_step<Out, Keep> step = {r, r.start(), keep};
    step.run(std::move(first), end, typename in::segmentation());
    return step.out.result(step.at);
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
