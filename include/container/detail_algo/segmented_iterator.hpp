// The segmented-iterator protocol.
//
// A segmented range stores its elements in an ordered list of contiguous
// blocks. Its iterator can opt in by specialising segmented_iterator_traits;
// it then exposes two views of a position: the segment that holds it and the
// local position inside that segment. An algorithm that sees the tag
// segmented_iterator_tag walks the range block by block (see
// segmented_walk.hpp) and runs a plain loop over each block's local range,
// recursing where the local iterator is itself segmented. Every other
// iterator, and every range ended by a sentinel of another type, takes the
// ordinary flat loop.
//
// A specialisation provides:
//   is_segmented_iterator   segmented_iterator_tag
//   segment_iterator        steps from segment to segment with ++ (and --)
//   local_iterator          position inside one segment (may be segmented)
//   segment(it), local(it)  the two views of a position
//   begin(s), end(s)        the local range of a whole segment
//   compose(s, p)           the position at p in s, in normal form: p == end(s)
//                           yields the first element of the next non-empty
//                           segment, so results never rest at a segment's end.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEGMENTED_ITERATOR_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {

struct segmented_iterator_tag {};
struct non_segmented_iterator_tag {};

// Primary template: an iterator is not segmented unless it says so. The
// second parameter is only there for partial specialisations that select a
// whole family of iterators by a condition (enable_if); a specialisation for
// one iterator type names the first parameter alone.
template <class It, class Enable = void>
struct segmented_iterator_traits {
    typedef non_segmented_iterator_tag is_segmented_iterator;
};

// Whether It opted in: std::true_type or std::false_type.
template <class It>
struct is_segmented_iterator
    : std::integral_constant<
          bool, std::is_same<typename segmented_iterator_traits<It>::is_segmented_iterator,
                             segmented_iterator_tag>::value> {};

// Result records of the detail functions that hand back more than one value.
template <class A, class B>
struct segduo {
    A first;
    B second;
};

template <class A, class B, class C>
struct segtrio {
    A first;
    B second;
    C third;
};

template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline segduo<A, B> make_segduo(const A& a, const B& b) {
    segduo<A, B> r = {a, b};
    return r;
}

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
template <class It, class = void>
struct category_of {
    typedef typename std::iterator_traits<It>::iterator_category type;
};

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
template <class It, class S, bool = is_random_access_mixed_pair<It, S>::value>
struct range_entry {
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
