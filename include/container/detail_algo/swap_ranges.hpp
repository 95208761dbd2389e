// SPDX-License-Identifier: MIT
// segmented_swap_ranges: exchange the elements of a range with those of a
// second range of the same length given by its first position; return the
// second range's end. The two ranges are walked together (the paired walk);
// the range form swaps up to the shorter range and returns both ends.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SWAP_RANGES_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SWAP_RANGES_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/kernels/loop_kernels.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/raw_pointer.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk2.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// swap found by argument-dependent lookup first, as std::iter_swap does.
template <class A, class B>
TESSEL_CONTAINER_CONSTEXPR inline void swap_elements(const A& a, const B& b) {
    using std::swap;
    swap(*a, *b);
}

// The wide exchanges of a step: the first pairs of [a, ae) and the run from
// b (forward), or the last pairs of [a, ae) and the run that ends at b
// (backward), as many as the elements and the distance of the two runs
// allow (rotate's runs may overlap); a, ae and b are moved past them.
template <class LA, class EA, class LB>
inline void swap_wide_forward(LA&, const EA&, LB&, std::false_type) {}
template <class LA, class LB>
inline void swap_wide_backward(const LA&, LA&, LB&, std::false_type) {}

#if defined(__GNUC__) || defined(__clang__)
template <class L>
inline void swap_wide_forward(L& a, const L& ae, L& b, std::true_type) {
    const std::ptrdiff_t n =
        pairs_in_vectors(raw_pointer<L>::get(a), raw_pointer<L>::get(b), ae - a);
    swap_vectors(raw_pointer<L>::get(a), raw_pointer<L>::get(b), n);
    a += n;
    b += n;
}

template <class L>
inline void swap_wide_backward(const L& a, L& ae, L& b, std::true_type) {
    const std::ptrdiff_t n =
        pairs_in_vectors(raw_pointer<L>::get(a), raw_pointer<L>::get(b - (ae - a)), ae - a);
    ae -= n;
    b -= n;
    swap_vectors_backward(raw_pointer<L>::get(ae), raw_pointer<L>::get(b), n);
}
#endif

template <class LA, class EA, class LB>
struct swaps_wide
    : std::integral_constant<bool, std::is_same<LA, EA>::value && std::is_same<LA, LB>::value &&
                                       swapped_in_vectors<LA>::value> {};

struct swap_ranges_step {
    template <class LA, class EA, class LB>
    TESSEL_CONTAINER_CONSTEXPR segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        if (!in_constant_evaluation()) {
            swap_wide_forward(a, ae, b, swaps_wide<LA, EA, LB>());
        }
        for (; a != ae; ++a, (void)++b) {
            swap_elements(a, b);
        }
        return make_segduo(a, b);
    }
};

template <class It1, class S1, class It2, class S2>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It1, It2> swap_ranges_bounded(It1 f1, S1 l1, It2 f2,
                                                                          S2 l2, std::false_type) {
    for (; f1 != l1 && f2 != l2; ++f1, (void)++f2) {
        swap_elements(f1, f2);
    }
    return std::pair<It1, It2>(f1, f2);
}

template <class It1, class It2>
TESSEL_CONTAINER_CONSTEXPR inline std::pair<It1, It2> swap_ranges_bounded(It1 f1, It1 l1, It2 f2,
                                                                          It2 l2, std::true_type) {
    swap_ranges_step step;
    const segduo<It1, It2> r = paired_walk(f1, l1, f2, l2, step);
    return std::pair<It1, It2>(r.first, r.second);
}

} // namespace detail_algo

/// \ingroup modifying
/// \brief Exchanges every element of `[first1, last1)` with the element at the
/// same place from `first2` on; returns the end of the second range. The two
/// ranges are walked together, piece by piece.
/// \param first1 The first position of the first range.
/// \param last1 The end of the first range.
/// \param first2 The first position of the second range.
/// \return `first2` advanced by the length of the first range.
/// \pre The two ranges do not overlap; the second is at least as long.
/// \par Complexity
/// Exactly `N` swaps.
/// \blockpath
/// \nothrowown
template <class It1, class S1, class It2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It1, S1>::value, It2>::type
    segmented_swap_ranges(It1 first1, S1 last1, It2 first2) {
    typedef detail_algo::range_entry<It1, S1> in;
    detail_algo::swap_ranges_step step;
    return detail_algo::paired_walk_or_loop(first1, in::end(first1, last1), first2, step).second;
}

// The range form: up to the shorter range; the positions reached in both,
// which must outlive the call.
/// \ingroup modifying
/// \brief Exchanges the elements of `r1` and `r2` at the same places, up to the
/// end of the shorter range, and returns the positions reached in both.
/// Neither range may be a temporary that owns its elements (the positions would
/// dangle); that is rejected at compile time.
/// \param r1 The first range.
/// \param r2 The second range.
/// \return The pair of positions one past the last element swapped in each.
/// \par Complexity
/// Exactly `min(N1, N2)` swaps.
/// \rangeform
/// \nothrowown
template <class R1, class R2>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R1>::value && detail_algo::is_range<R2>::value,
                            std::pair<typename detail_algo::range_iterator<R1>::type,
                                      typename detail_algo::range_iterator<R2>::type>>::type
    segmented_swap_ranges(R1&& r1, R2&& r2) {
    static_assert(detail_algo::is_borrowed<R1>::value && detail_algo::is_borrowed<R2>::value,
                  "segmented_swap_ranges: the positions reached would dangle in a temporary range");
    typedef typename detail_algo::range_iterator<R1>::type It1;
    typedef typename detail_algo::range_iterator<R2>::type It2;
    typedef detail_algo::range_entry<It1, decltype(detail_algo::range_end(r1))> in1;
    typedef detail_algo::range_entry<It2, decltype(detail_algo::range_end(r2))> in2;
    const It1 f1 = detail_algo::range_begin(r1);
    const It2 f2 = detail_algo::range_begin(r2);
    return detail_algo::swap_ranges_bounded(
        f1, in1::end(f1, detail_algo::range_end(r1)), f2, in2::end(f2, detail_algo::range_end(r2)),
        detail_algo::both_take_paired_walk<It1, typename in1::end_type, It2,
                                           typename in2::end_type>());
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_swap_ranges)

} // namespace container
} // namespace tessel

#endif
