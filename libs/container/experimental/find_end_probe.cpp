// SPDX-License-Identifier: MIT
// find_end_probe: entry points with plain (C) names around find_end, built as
// a relocatable object with no main, so that the code generated for each
// iterator kind can be read in the object or linked into a driver and called.
// Every entry point is a pure computation over the ranges it is given.
//
// Configuration, each 0 or 1:
//   FIND_END_PROBE_VERIFY  also export verify_leaf, verify_walk1, verify_walk2
//   FIND_END_PROBE_SEGDUO  the verification probes reduce find_end_verify's
//                          result to a segduo (position, pattern position) and
//                          rebuild the decision from it; the answers are equal
//   FIND_END_PROBE_INLINE  1: every entry point holds the whole algorithm;
//                          0: every entry point is a thin wrapper around an
//                          out-of-line instance
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"

#include <container/deque_iterator.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <cstddef>
#include <iterator>

#ifndef FIND_END_PROBE_VERIFY
#define FIND_END_PROBE_VERIFY 1
#endif
#ifndef FIND_END_PROBE_SEGDUO
#define FIND_END_PROBE_SEGDUO 0
#endif
#ifndef FIND_END_PROBE_INLINE
#define FIND_END_PROBE_INLINE 0
#endif

// flatten pulls every call of the marked function into it, so the instance
// (thin layout) or the entry point (inline layout) holds the whole algorithm.
#if FIND_END_PROBE_INLINE
#define FIND_END_PROBE_INSTANCE static inline
#define FIND_END_PROBE_ENTRY __attribute__((flatten))
#else
#define FIND_END_PROBE_INSTANCE static __attribute__((noinline, flatten))
#define FIND_END_PROBE_ENTRY
#endif

namespace {

namespace da = tessel::container::detail_algo;
using tessel::container::segtrio;

typedef test_detail::seg_vector_iterator<int, std::random_access_iterator_tag> seg_iter;
typedef test_detail::seg2_vector_iterator<int, std::random_access_iterator_tag> seg2_iter;
typedef tessel::container::deque_iterator<int*, true, 0, 0, std::size_t> deque_iter;

// The forward scan, driven to sentinel ends of the haystack and the pattern.
FIND_END_PROBE_INSTANCE bool scan_forward(seg_iter first, seg_iter last, const int* s_first,
                                          const int* s_last) {
    return da::find_end_scan(first, test_detail::make_sentinel(last), s_first,
                             test_detail::make_sentinel(s_last), da::find_end_equal(),
                             std::forward_iterator_tag()) == last;
}

template <class It>
FIND_END_PROBE_INSTANCE bool scan_backward(It first, It last, const int* s_first,
                                           const int* s_last) {
    return da::find_end_scan(first, last, s_first, s_last, da::find_end_equal(),
                             std::bidirectional_iterator_tag()) == last;
}

#if FIND_END_PROBE_VERIFY
// What a verification probe reports: where the haystack comparison stopped,
// the pattern position reached and whether that was a decision.
template <class It>
struct verify_outcome {
    It reached;
    const int* p;
    bool decided;
};

template <class It>
FIND_END_PROBE_INSTANCE verify_outcome<It> verify(It first, It last, const int* p,
                                                  const int* p_end) {
    const segtrio<It, const int*, bool> r = da::find_end_verify(
        first, last, p, p_end, da::find_end_equal(), typename da::segmentation_of<It>::type());
#if FIND_END_PROBE_SEGDUO
    // Only the two positions survive: a position short of last, or a used-up
    // pattern, means the comparison came to a decision.
    const tessel::container::segduo<It, const int*> d =
        tessel::container::make_segduo(r.first, r.second);
    const verify_outcome<It> out = {d.first, d.second, d.first != last || d.second == p_end};
#else
    const verify_outcome<It> out = {r.first, r.second, r.third};
#endif
    return out;
}

// The segmented probes report the pattern position and the decision only.
template <class It>
inline void write_walk(It first, It last, const int* p, const int* p_end, const int** p_reached,
                       bool* decided) {
    const verify_outcome<It> v = verify(first, last, p, p_end);
    *p_reached = v.p;
    *decided = v.decided;
}
#endif

} // namespace

extern "C" {

FIND_END_PROBE_ENTRY bool fe_fwd_seg(seg_iter first, seg_iter last, const int* s_first,
                                     const int* s_last) {
    return scan_forward(first, last, s_first, s_last);
}

FIND_END_PROBE_ENTRY bool fe_bwd_seg(seg_iter first, seg_iter last, const int* s_first,
                                     const int* s_last) {
    return scan_backward(first, last, s_first, s_last);
}

FIND_END_PROBE_ENTRY bool fe_bwd_seg2(seg2_iter first, seg2_iter last, const int* s_first,
                                      const int* s_last) {
    return scan_backward(first, last, s_first, s_last);
}

FIND_END_PROBE_ENTRY bool fe_deque(deque_iter first, deque_iter last, const int* s_first,
                                   const int* s_last) {
    return scan_backward(first, last, s_first, s_last);
}

#if FIND_END_PROBE_VERIFY
FIND_END_PROBE_ENTRY void verify_leaf(const int* first, const int* last, const int* p,
                                      const int* p_end, const int** reached, const int** p_reached,
                                      bool* decided) {
    const verify_outcome<const int*> v = verify(first, last, p, p_end);
    *reached = v.reached;
    *p_reached = v.p;
    *decided = v.decided;
}

FIND_END_PROBE_ENTRY void verify_walk1(seg_iter first, seg_iter last, const int* p,
                                       const int* p_end, const int** p_reached, bool* decided) {
    write_walk(first, last, p, p_end, p_reached, decided);
}

FIND_END_PROBE_ENTRY void verify_walk2(seg2_iter first, seg2_iter last, const int* p,
                                       const int* p_end, const int** p_reached, bool* decided) {
    write_walk(first, last, p, p_end, p_reached, decided);
}
#endif

} // extern "C"
