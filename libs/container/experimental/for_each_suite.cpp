// SPDX-License-Identifier: MIT
// for_each_suite: segmented_for_each over plain vectors, one- and two-level
// segmented containers, sentinel ends and the shape matrix.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"
#include "test_reporter.hpp"

#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <iterator>

using tessel::report_errors;
using tessel::container::segmented_for_each;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Sums and doubles ints through segmented_for_each and compares the results with plain
// element-by-element loops or with totals worked out by hand. Three functors divide the work: one
// adds into an int owned by the caller, one keeps its total inside itself, and one writes to the
// elements. The shape check runs all three on the same container, sums first, because the doubling
// changes the values the sums were taken from. The remaining tests fix small inputs, and main
// returns the result of report_errors after running them all.
struct summer {
    int& acc;
    explicit summer(int& a) : acc(a) {}
    void operator()(int x) const { acc += x; }
};

// The total lives in the functor itself, so it can be read only from the object segmented_for_each
// returns. A walk that gave each segment a fresh copy and dropped it would lose part of the sum.
struct value_summer {
    int sum;
    value_summer() : sum(0) {}
    void operator()(int x) { sum += x; }
};

// Takes int& so that the write reaches the container; with a plain int parameter only a copy would
// be doubled.
struct doubler {
    void operator()(int& x) const { x = x * 2; }
};

struct for_each_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        // Snapshot taken before anything is modified; both the expected total and the expected
        // doubled values come from it.
        vector<int> before = test_detail::flatten_ints(first, last);
        int total = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            total += before[i];
        }
        CHECK_EQ(segmented_for_each(first, last, value_summer()).sum, total);
        int sum = 0;
        segmented_for_each(first, last, summer(sum));
        CHECK_EQ(sum, total);
        // Has to follow both sums, since total was computed from the undoubled values.
        segmented_for_each(first, last, doubler());
        vector<int> after = test_detail::flatten_ints(c.begin(), test_detail::iter_at(c, n));
        CHECK_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            CHECK_EQ(after[i], before[i] * 2);
        }
        // The -999 must be the same filler that is handed to for_each_matrix_shape below.
        CHECK(test_detail::filler_intact(c, n, -999));
        CHECK(spec != 0);
    }
};

static void test_for_each_shape_matrix() {
    int data[16];
    for (int i = 0; i < 16; ++i) {
        // Values 1 to 16 contain no zero, so an element that is skipped shows up both in the sum
        // and in the doubling.
        data[i] = i + 1;
    }
    test_detail::for_each_matrix_shape(data, -999, for_each_shape_check());
}

static void test_for_each_sum() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 2);
    int sum = 0;
    segmented_for_each(sv.begin(), sv.end(), summer(sum));
    CHECK_EQ(sum, 15);
}

// With no elements the functor must not change sum, which stays at its starting 0.
static void test_for_each_empty() {
    seg_vector<int> sv;
    int sum = 0;
    segmented_for_each(sv.begin(), sv.end(), summer(sum));
    CHECK_EQ(sum, 0);
}

static void test_for_each_non_segmented() {
    vector<int> v;
    v.push_back(1);
    v.push_back(2);
    v.push_back(3);
    int sum = 0;
    segmented_for_each(v.begin(), v.end(), summer(sum));
    CHECK_EQ(sum, 6);
}

static void test_for_each_sentinel_segmented() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 2);
    int sum = 0;
    // The end has a different type from the begin iterator here, so the call must accept a mixed
    // pair and still cross from {1, 2, 3} into {4, 5}.
    segmented_for_each(sv.begin(), test_detail::make_sentinel(sv.end()), summer(sum));
    CHECK_EQ(sum, 15);
}

static void test_for_each_sentinel_non_segmented() {
    vector<int> v;
    v.push_back(1);
    v.push_back(2);
    v.push_back(3);
    int sum = 0;
    segmented_for_each(v.begin(), test_detail::make_sentinel(v.end()), summer(sum));
    CHECK_EQ(sum, 6);
}

static void test_for_each_seg2() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5};
    const int c[] = {6, 7, 8, 9};
    seg2_vector<int> sv;
    sv.add_flat_segment_range(a, a + 3);
    sv.add_flat_segment_range(b, b + 2);
    sv.add_flat_segment_range(c, c + 4);
    int sum = 0;
    segmented_for_each(sv.begin(), sv.end(), summer(sum));
    // The three segments hold 1 to 9: 6 + 9 + 30 = 45.
    CHECK_EQ(sum, 45);
}

static void test_for_each_single_segment_sentinel() {
    const int a[] = {100, 1, 2, 3, 4, 5, 200};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 7);
    // Positions 1 to 6 select 1, 2, 3, 4, 5, which add up to 15; stepping one element too far on
    // the right would give 215.
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
    CHECK_EQ(segmented_for_each(first, test_detail::make_sentinel(last), value_summer()).sum, 15);
    segmented_for_each(first, test_detail::make_sentinel(last), doubler());
    // The outer 100 and 200 keep their values, showing that the sentinel stops the writes as well
    // as the reads.
    const int expected[] = {100, 2, 4, 6, 8, 10, 200};
    seg_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 7; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

int main() {
    test_for_each_shape_matrix();
    test_for_each_sum();
    test_for_each_empty();
    test_for_each_non_segmented();
    test_for_each_sentinel_segmented();
    test_for_each_sentinel_non_segmented();
    test_for_each_seg2();
    test_for_each_single_segment_sentinel();
    return report_errors();
}
