// SPDX-License-Identifier: MIT
// segmented_replace_copy, segmented_replace_copy_if: copy a range to an
// output, writing new_value in place of every element equal to old_value
// (or for which pred holds); return the output position after the last
// element written. One test per element, in order. The source and the
// output are walked together (the paired walk).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_COPY_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_REPLACE_COPY_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/memory_primitives.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// replace_copy's test: x == old_value.
template <class T>
struct equals_value {
    const T& value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return x == value;
    }
};

template <class LA, class EA, class LB, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline segduo<LA, LB> replace_copy_loop(LA a, EA ae, LB b, P& pred,
                                                                   const T& new_value) {
    for (; a != ae; ++a, (void)++b) {
        if (pred(*a)) {
            *b = new_value;
        } else {
            *b = *a;
        }
    }
    return make_segduo(a, b);
}

// Whether [b, b + n) holds the object at p (compared as addresses: the two
// need not be parts of one array).
template <class LB, class N, class T>
inline bool run_holds(LB b, N n, const T* p) {
    const address_bits lo = reinterpret_cast<address_bits>(b);
    const address_bits at = reinterpret_cast<address_bits>(p);
    return at + sizeof(T) > lo && at < lo + static_cast<address_bits>(n) * sizeof(*b);
}

// Whether the test reads a value that a store to [b, b + n) could change:
// replace_copy's old_value; a predicate's own state is its business.
template <class P, class LB, class N>
inline bool test_value_in_run(const P&, LB, N) {
    return false;
}
template <class T, class LB, class N>
inline bool test_value_in_run(const equals_value<T>& eq, LB b, N n) {
    return run_holds(b, n, address_of(eq.value));
}

// The loop on copies of the values: new_value, and replace_copy's old_value.
template <class LA, class LB, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline segduo<LA, LB> replace_copy_on_copies(LA a, LA ae, LB b, P& pred,
                                                                        const T& new_value) {
    const T new_copy = new_value;
    return replace_copy_loop(a, ae, b, pred, new_copy);
}
template <class LA, class LB, class T>
TESSEL_CONTAINER_CONSTEXPR inline segduo<LA, LB>
replace_copy_on_copies(LA a, LA ae, LB b, equals_value<T>& pred, const T& new_value) {
    const T old_copy = pred.value;
    const T new_copy = new_value;
    equals_value<T> eq = {old_copy};
    return replace_copy_loop(a, ae, b, eq, new_copy);
}

// Scalars copied into a run of memory: the values are read through
// references, and a store to the output might change them, so the compiler
// reloads them after every store and gives up vectorising or selecting
// without a branch (4.7 x the flat loop for replace_copy with clang once the
// walk is not inlined into the caller, where it could see the values; 4-8
// ns per element against 0.7 for replace_copy_if with GCC). Where the run is
// seen not to hold them, no store of the loop can change them: the loop
// runs on copies.
template <class P, class T>
struct replace_copy_step {
    P& pred;
    const T& new_value;
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        typedef std::integral_constant<bool,
                                       std::is_scalar<T>::value && std::is_pointer<LB>::value &&
                                           std::is_same<LA, EA>::value &&
                                           is_random_access<typename category_of<LA>::type>::value>
            memory_run;
        return run(a, ae, b, memory_run());
    }
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> run(LA a, EA ae, LB b, std::false_type) {
        return replace_copy_loop(a, ae, b, pred, new_value);
    }
    template <class LA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> run(LA a, LA ae, LB b, std::true_type) {
        if (in_constant_evaluation() || test_value_in_run(pred, b, ae - a) ||
            run_holds(b, ae - a, address_of(new_value))) {
            return replace_copy_loop(a, ae, b, pred, new_value);
        }
        return replace_copy_on_copies(a, ae, b, pred, new_value);
    }
};

template <class It, class S, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out replace_copy_entry(It first, S last, Out result, P& pred,
                                                         const T& new_value) {
    typedef range_entry<It, S> in;
    replace_copy_step<P, T> step = {pred, new_value};
    return paired_walk_or_loop(first, in::end(first, last), result, step).second;
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output at `result`, writing `new_value`
/// in place of every element equal to `old_value`; returns the output position
/// one past the last element written. Source and output are walked together.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \param old_value The value to replace.
/// \param new_value The value written in its place.
/// \return `result` advanced by the length of the source.
/// \pre The output has room for every element and does not overlap the source.
/// \par Complexity
/// Exactly `N` comparisons with `==` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out
segmented_replace_copy(It first, S last, Out result, const T& old_value, const T& new_value) {
    detail_algo::equals_value<T> pred = {old_value};
    return detail_algo::replace_copy_entry(first, last, result, pred, new_value);
}

/// \ingroup modifying
/// \brief Copies `[first, last)` to the output at `result`, writing `new_value`
/// in place of every element for which `pred` holds; returns the output
/// position one past the last element written.
/// \param first The first position of the source.
/// \param last The end of the source.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to replace.
/// \param new_value The value written in their place.
/// \return `result` advanced by the length of the source.
/// \pre The output has room for every element and does not overlap the source.
/// \par Complexity
/// Exactly `N` applications of `pred` and `N` assignments.
/// \blockpath
/// \nothrowown
template <class It, class S, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline Out segmented_replace_copy_if(It first, S last, Out result,
                                                                P pred, const T& new_value) {
    return detail_algo::replace_copy_entry(first, last, result, pred, new_value);
}

// The range forms: over begin(r), end(r).
/// \ingroup modifying
/// \brief Copies `r` to the output at `result`, writing `new_value` in place of
/// every element equal to `old_value`.
/// \param r The source range.
/// \param result The first position of the output.
/// \param old_value The value to replace.
/// \param new_value The value written in its place.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` comparisons with `==` and `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_replace_copy(R&& r, Out result, const T& old_value, const T& new_value) {
    return segmented_replace_copy(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                  old_value, new_value);
}

/// \ingroup modifying
/// \brief Copies `r` to the output at `result`, writing `new_value` in place of
/// every element for which `pred` holds.
/// \param r The source range.
/// \param result The first position of the output.
/// \param pred The predicate that selects the elements to replace.
/// \param new_value The value written in their place.
/// \return The output position one past the last element written.
/// \par Complexity
/// Exactly `N` applications of `pred` and `N` assignments.
/// \rangeform
/// \nothrowown
template <class R, class Out, class P, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value, Out>::type
    segmented_replace_copy_if(R&& r, Out result, P pred, const T& new_value) {
    return segmented_replace_copy_if(detail_algo::range_begin(r), detail_algo::range_end(r), result,
                                     pred, new_value);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_replace_copy)
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_replace_copy_if)

} // namespace container
} // namespace tessel

#endif
