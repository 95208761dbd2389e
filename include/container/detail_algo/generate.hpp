// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_generate`: assign to every element of a range, in order,
/// the result of one call of a generator.
///
/// The generator is shared by reference: the entry point owns one object and
/// every piece of the walk, at every level of nesting, calls that same object.
/// A generator that counts inside itself therefore continues its sequence
/// across segment boundaries exactly as in one flat loop. segmented_fill is
/// this algorithm with a generator that returns one value (see fill.hpp).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_GENERATE_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// Generators whose state can be carried in a copy and copied back byte for
// byte (the one copy the language allows for any trivially copyable type,
// also where assignment is deleted, as for a lambda).
template <class G>
struct generator_is_copied
    : std::integral_constant<bool, std::is_trivially_copyable<G>::value &&
                                       std::is_trivially_copy_constructible<G>::value &&
                                       !std::is_const<G>::value && !std::is_volatile<G>::value> {};

// Hands a private copy of the generator back to the shared object when it
// goes, also when a call of the copy throws.
template <class G>
struct generator_copy {
    G& shared;
    G copy;
    TESSEL_CONTAINER_CONSTEXPR explicit generator_copy(G& g) : shared(g), copy(g) {}
    TESSEL_CONTAINER_CONSTEXPR ~generator_copy() {
        TESSEL_CONTAINER_MEMCPY(static_cast<void*>(&shared), static_cast<const void*>(&copy),
                                sizeof(G));
    }
};

template <class It, class S, class G>
TESSEL_CONTAINER_CONSTEXPR inline void generate_plain(It first, S last, G& g,
                                                      std::false_type /*counted*/) {
    for (; first != last; ++first) {
        *first = g();
    }
}

// A random-access range with an end of its own type runs on a count, as
// std::generate_n's loop does: GCC at -O2 leaves both forms scalar, and the
// counted one (the store and the exit test on one index, the value derived
// from it) writes 1.3-1.5 x as many elements per cycle as the walk of a
// pointer to the end.
template <class It, class G>
TESSEL_CONTAINER_CONSTEXPR inline void generate_plain(It first, It last, G& g,
                                                      std::true_type /*counted*/) {
    typedef typename std::make_unsigned<typename std::iterator_traits<It>::difference_type>::type U;
    for (U n = U(last - first); n > 0; --n, (void)++first) {
        *first = g();
    }
}

// Whether a generator's loop runs on a count where it can. Every one does
// but fill's (see fill.hpp), whose pointer walk GCC turns into wider vector
// stores at -O3 than the counted loop.
template <class G>
struct generate_counts : std::true_type {};

template <class It, class S, class G>
TESSEL_CONTAINER_CONSTEXPR inline void generate_loop(It first, S last, G& g,
                                                     std::false_type /*copied*/) {
    typedef std::integral_constant<bool,
                                   generate_counts<G>::value && std::is_same<It, S>::value &&
                                       is_random_access<typename category_of<It>::type>::value>
        counted;
    generate_plain(first, last, g, counted());
}

// Where the loop is not inlined into the entry point, the shared generator
// is only known by its address, and every element store may, for all the
// compiler can tell, change it (an int counter among int elements): its
// state then goes to memory and back for every element and the loop stays
// scalar. A trivially copyable generator is therefore called through a
// local copy whose state is copied back at the end of the piece; the
// sequence of calls and results is the same.
template <class It, class S, class G>
TESSEL_CONTAINER_CONSTEXPR inline void generate_loop(It first, S last, G& g,
                                                     std::true_type /*copied*/) {
    if (in_constant_evaluation()) { // the state goes back byte for byte: at run time only
        generate_loop(first, last, g, std::false_type());
        return;
    }
    generator_copy<G> local(g);
    generate_loop(first, last, local.copy, std::false_type());
}

// Flat loop: non-segmented iterators, and any range ended by a sentinel.
template <class It, class S, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_generate_dispatch(It first, S last, G& g,
                                                                   non_segmented_iterator_tag, C) {
    generate_loop(first, last, g, generator_is_copied<G>());
}

template <class It, class G, class C>
TESSEL_CONTAINER_CONSTEXPR void segmented_generate_dispatch(It first, It last, G& g,
                                                            segmented_iterator_tag, C);

template <class G>
struct generate_step {
    G& g;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR void operator()(L a, L b) {
        segmented_generate_dispatch(a, b, g, typename segmentation_of<L>::type(),
                                    typename category_of<L>::type());
    }
};

template <class It, class G, class C>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_generate_dispatch(It first, It last, G& g,
                                                                   segmented_iterator_tag, C) {
    generate_step<G> step = {g};
    segmented_walk(first, last, step);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Assigns to every element of `[first, last)`, in order, the result
/// of one call of `g`.
///
/// `g` is taken by value: the caller's object is not advanced. Inside the
/// algorithm the calls, in every segment, act on that one object, so a
/// generator that counts continues its sequence across segment boundaries
/// exactly as in one flat loop.
///
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel that compares with `It`.
/// \tparam G A copy-constructible function object callable with no
/// arguments, whose result can be assigned to `*first`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param g The generator.
/// \pre `[first, last)` is a valid range.
/// \par Complexity
/// Exactly `N` calls of `g` and `N` assignments, in element order, where `N`
/// is the length of the range.
/// \blockpath
/// \nothrowown If a call or an assignment throws, the elements before it
/// hold their generated values.
template <class It, class S, class G>
TESSEL_CONTAINER_CONSTEXPR inline void segmented_generate(It first, S last, G g) {
    typedef detail_algo::range_entry<It, S> in;
    detail_algo::segmented_generate_dispatch(first, in::end(first, last), g,
                                             typename in::segmentation(),
                                             typename detail_algo::category_of<It>::type());
}

/// \ingroup modifying
/// \brief Assigns to every element of the range `r`, in order, the result of
/// one call of `g`: segmented_generate(begin(r), end(r), g).
///
/// \tparam R A range of assignable elements (an rvalue view is fine).
/// \tparam G As for the iterator form; taken by value.
/// \param r The range.
/// \param g The generator.
/// \par Complexity
/// Exactly `N` calls of `g` and `N` assignments, where `N` is the length of
/// `r`.
/// \rangeform
/// \nothrowown
template <class R, class G>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<detail_algo::is_range<R>::value>::type
segmented_generate(R&& r, G g) {
    segmented_generate(detail_algo::range_begin(r), detail_algo::range_end(r), g);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_generate)

} // namespace container
} // namespace tessel

#endif
