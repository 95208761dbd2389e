// SPDX-License-Identifier: MIT
// is_sorted_suite: segmented_is_sorted over plain vectors, one- and
// two-level segmented containers, sentinel ends and the shape matrix, with
// the default order and a descending one.
#include "order_break_runs.hpp"
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"
#include "test_reporter.hpp"

#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <functional>

using tessel::report_errors;
using tessel::container::segmented_is_sorted;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Runs segmented_is_sorted on generated and hand-written int ranges and checks its yes-or-no
// answer. The two shape functors are handed to the shape matrix; each call flattens the range into
// a plain vector and takes the expected answer from first_order_break there, independently of the
// algorithm under test. The other tests build small containers whose answer is plain from their
// values. They share no mutable data, only two constant arrays and the build helpers, so their
// order in main does not matter.
struct greater_comp {
    bool operator()(int a, int b) const { return a > b; }
};

struct is_sorted_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        // Filler elements may follow the n values, so the end is taken by position; c.end() could
        // pull them into the range.
        typename Cont::iterator last = test_detail::iter_at(c, n);
        vector<int> values = test_detail::flatten_ints(first, last);
        // The oracle returns the size exactly when it finds no break. For 10, 20, 30, 29, 50 it
        // returns 3, not 5, so false is expected; for an empty range it returns 0, which equals
        // the size, so true is expected.
        const bool expected =
            test_detail::first_order_break(values, std::less<int>()) == values.size();
        CHECK(segmented_is_sorted(first, last) == expected);
        CHECK(spec != 0);
    }
};

// Descending twin of is_sorted_shape_check. The oracle orders by std::greater and the algorithm by
// greater_comp; both must mean the same order, or the expected values stop applying. For 160, 150,
// 151 the oracle returns 2, because 151 > 150.
struct is_sorted_greater_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        vector<int> values = test_detail::flatten_ints(first, last);
        const bool expected =
            test_detail::first_order_break(values, std::greater<int>()) == values.size();
        CHECK(segmented_is_sorted(first, last, greater_comp()) == expected);
        CHECK(spec != 0);
    }
};

// Ascends inside the segments and across both boundaries, 3 to 4 and 6 to 7.
static void build_sorted(seg_vector<int>& sv) {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5, 6};
    const int c[] = {7, 8};
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 3);
    sv.add_segment_range(c, c + 2);
}

static void assign(vector<int>& v, const int (&values)[5]) {
    // Callers refill the same vector, so the old values must go first.
    v.clear();
    for (std::size_t i = 0; i < 5; ++i) {
        v.push_back(values[i]);
    }
}

static const int sorted5[5] = {1, 2, 3, 4, 5};
// The only descent is 3 to 2, at index 2.
static const int unsorted5[5] = {1, 3, 2, 4, 5};

static void test_is_sorted_shape_matrix() {
    // The ascending check must come first: the first argument is run with filler -999 and the
    // second with 99999, and each filler breaks only the order of its own check.
    test_detail::run_order_break_shapes(is_sorted_shape_check(), is_sorted_greater_shape_check());
}

static void test_is_sorted_sorted_range() {
    seg_vector<int> sv;
    build_sorted(sv);
    CHECK(segmented_is_sorted(sv.begin(), sv.end()));
}

static void test_is_sorted_unsorted_at_boundary() {
    // Each segment is sorted by itself; only the step from 5 to 3 across the boundary is out of
    // order. Checking segments one by one without carrying the last element over would wrongly
    // give true.
    const int a[] = {1, 2, 5};
    const int b[] = {3, 6, 7};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 3);
    CHECK(!segmented_is_sorted(sv.begin(), sv.end()));
}

static void test_is_sorted_empty() {
    seg_vector<int> sv;
    CHECK(segmented_is_sorted(sv.begin(), sv.end()));
}

static void test_is_sorted_non_segmented() {
    vector<int> v;
    assign(v, sorted5);
    CHECK(segmented_is_sorted(v.begin(), v.end()));
    assign(v, unsorted5);
    CHECK(!segmented_is_sorted(v.begin(), v.end()));
}

static void test_is_sorted_sentinel_segmented() {
    seg_vector<int> sv;
    build_sorted(sv);
    CHECK(segmented_is_sorted(sv.begin(), test_detail::make_sentinel(sv.end())));
}

static void test_is_sorted_sentinel_non_segmented() {
    vector<int> v;
    assign(v, sorted5);
    CHECK(segmented_is_sorted(v.begin(), test_detail::make_sentinel(v.end())));
    assign(v, unsorted5);
    CHECK(!segmented_is_sorted(v.begin(), test_detail::make_sentinel(v.end())));
}

static void test_is_sorted_seg2() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5, 6};
    const int c[] = {7, 8};
    seg2_vector<int> sv2;
    sv2.add_flat_segment_range(a, a + 3);
    sv2.add_flat_segment_range(b, b + 3);
    sv2.add_flat_segment_range(c, c + 2);
    CHECK(segmented_is_sorted(sv2.begin(), sv2.end()));
}

// The values 100 before the range and 5 at its end break the order; only a
// read outside [first, last) would see them.
static void test_is_sorted_single_segment_sentinel() {
    {
        const int a[] = {100, 10, 20, 30, 40, 50, 5};
        seg_vector<int> sv;
        sv.add_segment_range(a, a + 7);
        // Positions 1 to 5 hold 10, 20, 30, 40, 50, so the range starts and ends inside the one
        // segment and is sorted.
        seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
        seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
        CHECK(segmented_is_sorted(first, test_detail::make_sentinel(last)));
    }
    {
        // Here the descent, 40 to 35, is on the last element inside the range, so stopping one
        // element early would miss it.
        const int a[] = {100, 10, 20, 30, 40, 35, 5};
        seg_vector<int> sv;
        sv.add_segment_range(a, a + 7);
        seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
        seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
        CHECK(!segmented_is_sorted(first, test_detail::make_sentinel(last)));
    }
}

int main() {
    test_is_sorted_shape_matrix();
    test_is_sorted_sorted_range();
    test_is_sorted_unsorted_at_boundary();
    test_is_sorted_empty();
    test_is_sorted_non_segmented();
    test_is_sorted_sentinel_segmented();
    test_is_sorted_sentinel_non_segmented();
    test_is_sorted_seg2();
    test_is_sorted_single_segment_sentinel();
    return report_errors();
}
