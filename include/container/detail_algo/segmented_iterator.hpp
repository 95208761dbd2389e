// SPDX-License-Identifier: MIT
/// \file
/// \brief The segmented-iterator protocol: segmented_iterator_traits, its tags
/// and is_segmented_iterator.
///
/// A segmented range stores its elements in an ordered list of contiguous
/// blocks. Its iterator can opt in by specialising segmented_iterator_traits;
/// it then exposes two views of a position: the segment that holds it and the
/// local position inside that segment. An algorithm that sees the tag
/// segmented_iterator_tag walks the range block by block and runs a plain
/// loop over each block's local range, recursing where the local iterator is
/// itself segmented. Every other iterator, and every range ended by a
/// sentinel of another type, takes the ordinary flat loop.
///
/// A specialisation provides:
/// - `is_segmented_iterator`: segmented_iterator_tag;
/// - `segment_iterator`: steps from segment to segment with `++` (and `--`);
/// - `local_iterator`: a position inside one segment (may be segmented);
/// - `segment(it)`, `local(it)`: the two views of a position;
/// - `begin(s)`, `end(s)`: the local range of a whole segment;
/// - `compose(s, p)`: the position at p in s, in normal form: `p == end(s)`
///   yields the first element of the next non-empty segment, so results
///   never rest at a segment's end.

/// \defgroup protocol Protocol
/// \brief How an iterator says that it walks a range stored in blocks, and
/// what the algorithms ask of it.
///
/// Include `<container/detail_algo/segmented_iterator.hpp>` (every algorithm
/// header includes it) to specialise segmented_iterator_traits.

#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <cstddef>
#include <type_traits>
#include <utility>

/// \brief The project's top-level namespace.
namespace tessel {
/// \brief The segmented algorithms, the segmented-iterator protocol, the
/// adapters and the library's containers.
///
/// Everything a user names lives here; the nested implementation namespaces
/// (`detail_algo`, `dtl`) are not part of the interface.
namespace container {

/// \ingroup protocol
/// \brief The tag of an iterator that opted in to the segmented walk: the
/// value of `segmented_iterator_traits<It>::is_segmented_iterator`.
struct segmented_iterator_tag {};

/// \ingroup protocol
/// \brief The tag of every other iterator: the primary
/// segmented_iterator_traits names it, and the algorithms then take the
/// plain loop.
struct non_segmented_iterator_tag {};

/// \ingroup protocol
/// \brief Describes an iterator as a position in a range stored in blocks,
/// so that the algorithms walk it block by block.
///
/// The primary template says that an iterator is not segmented: its only
/// member is `is_segmented_iterator`, naming non_segmented_iterator_tag. An
/// iterator opts in with a specialisation in namespace tessel::container,
/// either for one type (`segmented_iterator_traits<my_iterator>`, the first
/// parameter alone) or for a whole family selected by a condition through
/// the second parameter (`segmented_iterator_traits<It,
/// typename std::enable_if<...>::type>`).
///
/// \par The specialisation
/// - `typedef segmented_iterator_tag is_segmented_iterator;`
/// - `typedef ... segment_iterator;` names one segment. It is copyable, `++`
///   moves it to the next segment, and `==` and `!=` compare two of one range.
///   Where `--` moves it to the previous segment, the backward searches
///   (segmented_find_last_if(), segmented_find_end()) search the segments
///   from the back; without `--`, they scan the pieces front to back and keep
///   the latest hit (same answer, no early end).
/// - `typedef ... local_iterator;` a position inside one segment: a forward
///   iterator at least (random access lets the searches unroll their loops,
///   and a pointer lets loops vectorise). It may be segmented itself: the
///   walks then recurse into each piece, one level per level of nesting.
/// - `static segment_iterator segment(It it);` the segment that holds `it`.
/// - `static local_iterator local(It it);` where `it` lies inside it.
/// - `static local_iterator begin(segment_iterator s);` and
///   `static local_iterator end(segment_iterator s);` the local range of the
///   whole segment `s`.
/// - `static It compose(segment_iterator s, local_iterator p);` the position
///   at `p` in `s`.
///
/// - Optionally, `static const std::size_t block_size;` where every segment,
///   `begin(s)` to `end(s)`, holds exactly that many elements (a deque's
///   blocks) and both the segment and the local iterators jump (`+=`, `-`):
///   the binary searches then reach an element by its index, one segment
///   jump and one local offset, as over a flat array.
///
/// The functions may take their arguments by value or by const reference;
/// their results need only convert to the types named. A piece that is
/// missing or has the wrong type is named by a static_assert where an
/// algorithm first takes the block path with that iterator.
///
/// \par The contract
/// For a range [first, last) handed to an algorithm:
/// - the segments from `segment(first)` to `segment(last)` are reached from
///   one another by `++`, in the order of the range's elements, and each
///   position's element is the one `local()` points at;
/// - the end position lies in a real segment: `segment(last)` may be a
///   segment past every element, but it is one whose `begin()` the walks
///   read (the last piece is `[begin(segment(last)), local(last))`), so it
///   must be a valid, possibly empty, segment;
/// - `compose(segment(it), local(it)) == it` for every position;
/// - `compose(s, end(s))` gives the first element of the next non-empty
///   segment, and for the last segment of the range the range's end: the
///   positions the algorithms hand back are built by compose() and are then
///   in the same normal form as the iterator's own `++` leaves them.
///
/// \tparam It The iterator described.
/// \tparam Enable `void`; a partial specialisation may select a family of
/// iterators through it.
///
/// \see is_segmented_iterator, and \ref mainpage "the overview page" for an
/// example.
template <class It, class Enable = void>
struct segmented_iterator_traits {
    /// \brief `non_segmented_iterator_tag`: an iterator is not segmented
    /// unless it says so.
    typedef non_segmented_iterator_tag is_segmented_iterator;
};

/// \ingroup protocol
/// \brief Whether `It` opted in to the segmented walk: std::true_type when
/// `segmented_iterator_traits<It>::is_segmented_iterator` is
/// segmented_iterator_tag, std::false_type otherwise.
///
/// It does not check the rest of the specialisation; the algorithms do, where
/// they first take the block path.
/// \tparam It Any type.
template <class It>
struct is_segmented_iterator
    : std::integral_constant<
          bool, std::is_same<typename segmented_iterator_traits<It>::is_segmented_iterator,
                             segmented_iterator_tag>::value> {};

/// \ingroup protocol
/// \brief A record of two values: what the walks' steps hand back when they
/// report more than one thing (a position and a count, say).
///
/// A plain aggregate with public members.
/// \tparam A The type of `first`.
/// \tparam B The type of `second`.
template <class A, class B>
struct segduo {
    A first;  ///< The first value.
    B second; ///< The second value.
};

/// \ingroup protocol
/// \brief A record of three values, as segduo with a third member.
/// \tparam A The type of `first`.
/// \tparam B The type of `second`.
/// \tparam C The type of `third`.
template <class A, class B, class C>
struct segtrio {
    A first;  ///< The first value.
    B second; ///< The second value.
    C third;  ///< The third value.
};

/// \ingroup protocol
/// \brief Builds a segduo from two values, deducing their types.
/// \param a Copied into `first`.
/// \param b Copied into `second`.
/// \return `segduo<A, B>{a, b}`.
template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> make_segduo(const A& a, const B& b) {
    segduo<A, B> r = {a, b};
    return r;
}

/// \ingroup protocol
/// \brief Builds a segtrio from three values, deducing their types.
/// \param a Copied into `first`.
/// \param b Copied into `second`.
/// \param c Copied into `third`.
/// \return `segtrio<A, B, C>{a, b, c}`.
template <class A, class B, class C>
TESSEL_CONTAINER_CONSTEXPR inline segtrio<A, B, C> make_segtrio(const A& a, const B& b,
                                                                const C& c) {
    segtrio<A, B, C> r = {a, b, c};
    return r;
}

namespace detail_algo {

template <class T>
struct always_void {
    typedef void type;
};

// The number of elements every segment of It holds where its traits name it
// (block_size), 0 where segments may differ.
template <class It, class = void>
struct segment_size : std::integral_constant<std::size_t, 0> {};

template <class It>
struct segment_size<It,
                    typename always_void<decltype(segmented_iterator_traits<It>::block_size)>::type>
    : std::integral_constant<std::size_t, segmented_iterator_traits<It>::block_size> {};

// Detection of each piece of a traits specialisation, so that a missing one
// is named where an algorithm first takes the segmented path rather than
// failing deep inside a walk. Each trait is true when the piece is there, or
// when an earlier piece it depends on is already missing (that one is
// reported instead).
#define TESSEL_CONTAINER_HAS_TYPEDEF(name)                                                         \
    template <class Tr, class = void>                                                              \
    struct traits_has_##name : std::false_type {};                                                 \
    template <class Tr>                                                                            \
    struct traits_has_##name<Tr, typename always_void<typename Tr::name>::type> : std::true_type { \
    };
TESSEL_CONTAINER_HAS_TYPEDEF(segment_iterator)
TESSEL_CONTAINER_HAS_TYPEDEF(local_iterator)
#undef TESSEL_CONTAINER_HAS_TYPEDEF

template <class It, class Tr,
          bool = traits_has_segment_iterator<Tr>::value&& traits_has_local_iterator<Tr>::value>
struct traits_functions {
    typedef std::true_type segment, local, begin, end, compose;
};

template <class It, class Tr>
struct traits_functions<It, Tr, true> {
    typedef typename Tr::segment_iterator S;
    typedef typename Tr::local_iterator L;
    template <class T, class R>
    static std::is_convertible<R, T> test_result(R*);
#define TESSEL_CONTAINER_TRAITS_CALL(name, T, expr)                                                \
    template <class X>                                                                             \
    static decltype(test_result<T>(static_cast<decltype(expr)*>(nullptr))) name##_test(X*);        \
    template <class X>                                                                             \
    static std::false_type name##_test(...);                                                       \
    typedef decltype(name##_test<Tr>(nullptr)) name;
    TESSEL_CONTAINER_TRAITS_CALL(segment, S, X::segment(std::declval<const It&>()))
    TESSEL_CONTAINER_TRAITS_CALL(local, L, X::local(std::declval<const It&>()))
    TESSEL_CONTAINER_TRAITS_CALL(begin, L, X::begin(std::declval<const S&>()))
    TESSEL_CONTAINER_TRAITS_CALL(end, L, X::end(std::declval<const S&>()))
    TESSEL_CONTAINER_TRAITS_CALL(compose, It,
                                 X::compose(std::declval<const S&>(), std::declval<const L&>()))
#undef TESSEL_CONTAINER_TRAITS_CALL
};

// Instantiated once per segmented iterator type that reaches an algorithm.
template <class It>
struct check_segmented_traits {
    typedef segmented_iterator_traits<It> tr;
    typedef traits_functions<It, tr> fn;
    static_assert(traits_has_segment_iterator<tr>::value,
                  "segmented_iterator_traits<It> lacks the typedef segment_iterator");
    static_assert(traits_has_local_iterator<tr>::value,
                  "segmented_iterator_traits<It> lacks the typedef local_iterator");
    static_assert(fn::segment::value, "segmented_iterator_traits<It> lacks static "
                                      "segment_iterator segment(It) (the block of a position)");
    static_assert(fn::local::value, "segmented_iterator_traits<It> lacks static "
                                    "local_iterator local(It) (the place inside its block)");
    static_assert(fn::begin::value, "segmented_iterator_traits<It> lacks static "
                                    "local_iterator begin(segment_iterator)");
    static_assert(fn::end::value, "segmented_iterator_traits<It> lacks static "
                                  "local_iterator end(segment_iterator)");
    static_assert(fn::compose::value, "segmented_iterator_traits<It> lacks static "
                                      "It compose(segment_iterator, local_iterator)");
    typedef segmented_iterator_tag type;
};

template <class It, class Tag>
struct checked_segmentation {
    typedef Tag type;
};

template <class It>
struct checked_segmentation<It, segmented_iterator_tag> {
    typedef typename check_segmented_traits<It>::type type;
};

// The segmentation tag of an iterator type; a segmented one has its traits
// checked here, where every algorithm asks first.
template <class It>
struct segmentation_of {
    typedef typename checked_segmentation<
        It, typename segmented_iterator_traits<It>::is_segmented_iterator>::type type;
};

// The path a range [It, S) takes: segmented only when the end is an
// iterator of the same segmented type; a sentinel end always walks flat.
template <class It, class S>
struct range_segmentation {
    typedef non_segmented_iterator_tag type;
};

template <class It>
struct range_segmentation<It, It> {
    typedef typename segmentation_of<It>::type type;
};

// The strength of an iterator: C++20's iterator_concept where the iterator
// has one (a view's iterator may be random access and still name only
// input_iterator_tag as its legacy category, or name none at all), its
// legacy category otherwise.
// Defined in call_checks.hpp: the message for a type that is no iterator.
template <class It>
struct not_an_iterator;

template <class It, class = void>
struct legacy_category_of : not_an_iterator<It> {};

template <class It>
struct legacy_category_of<
    It, typename always_void<typename std::iterator_traits<It>::iterator_category>::type> {
    typedef typename std::iterator_traits<It>::iterator_category type;
};

template <class It, class = void>
struct category_of : legacy_category_of<It> {};

template <class It>
struct category_of<It, typename always_void<typename It::iterator_concept>::type> {
    typedef typename It::iterator_concept type;
};

// Whether a category tag is random access (or a refinement of it).
template <class C>
struct is_random_access
    : std::integral_constant<bool, std::is_base_of<std::random_access_iterator_tag, C>::value> {};

template <class It>
struct is_segmented_tag
    : std::is_same<typename segmented_iterator_traits<It>::is_segmented_iterator,
                   segmented_iterator_tag> {};

// An (iterator, const_iterator) pair of one random-access segmented
// container: both segmented, first converts to last's type and not the
// other way round.
template <class It, class S, bool = std::is_same<It, S>::value>
struct is_mixed_pair : std::false_type {};

template <class It, class S>
struct is_mixed_pair<It, S, false>
    : std::integral_constant<bool, is_segmented_tag<It>::value && is_segmented_tag<S>::value &&
                                       std::is_convertible<It, S>::value &&
                                       !std::is_convertible<S, It>::value> {};

template <class It, class S, class = void>
struct is_random_access_mixed_pair : std::false_type {};

template <class It, class S>
struct is_random_access_mixed_pair<It, S,
                                   typename std::enable_if<is_mixed_pair<It, S>::value>::type>
    : is_random_access<typename category_of<It>::type> {};

// How an entry point walks [first, last). As given, in general. A mixed
// pair has its end brought to first's type (a distance and an advance,
// constant time), so the algorithm writes through first's iterator type
// and hands back positions of that type, as with two iterators.
// Defined in call_checks.hpp: that first and last are ends of one range.
template <class It, class S>
struct checked_ends;

template <class It, class S, bool = is_random_access_mixed_pair<It, S>::value>
struct range_entry : checked_ends<It, S> {
    typedef S end_type;
    typedef typename range_segmentation<It, S>::type segmentation;
    static TESSEL_CONTAINER_CONSTEXPR const S& end(const It&, const S& last) { return last; }
};

template <class It, class S>
struct range_entry<It, S, true> {
    typedef It end_type;
    typedef typename segmentation_of<It>::type segmentation;
    static TESSEL_CONTAINER_CONSTEXPR It end(const It& first, const S& last) {
        It p = first;
        std::advance(p, std::distance(S(first), last));
        return p;
    }
};

// The innermost (leaf) iterator of a possibly nested segmented iterator, and
// the way to reach it from a position: apply local() level by level.
template <class It, class Tag = typename segmentation_of<It>::type>
struct leaf_of {
    typedef It type;
    static TESSEL_CONTAINER_CONSTEXPR type get(const It& it) { return it; }
};

template <class It>
struct leaf_of<It, segmented_iterator_tag> {
    typedef segmented_iterator_traits<It> traits;
    typedef typename traits::local_iterator local_iterator;
    typedef typename leaf_of<local_iterator>::type type;
    static TESSEL_CONTAINER_CONSTEXPR type get(const It& it) {
        return leaf_of<local_iterator>::get(traits::local(it));
    }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

// libc++ describes some of its own iterators (its deque's, join_view's) as
// segmented; they take the block path with no include of the user's. The
// bridge needs the primary template above, so it comes last.
#if defined(_LIBCPP_VERSION)
#include <container/adapters/libcxx_segmented.hpp>
#endif

#endif
