// SPDX-License-Identifier: MIT
// fill_suite: segmented_fill over plain vectors, one- and two-level segmented
// containers, sentinel ends and the shape matrix.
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
using tessel::container::segmented_fill;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Fills the first n elements of each shape and reads them back through the same range. It keeps no
// state, so one object can serve every shape.
struct fill_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        segmented_fill(c.begin(), test_detail::iter_at(c, n), 42);
        vector<int> after = test_detail::flatten_ints(c.begin(), test_detail::iter_at(c, n));
        // Checked before the loop, which runs over after.size() and would pass without comparing
        // anything if the result came back empty.
        CHECK_EQ(after.size(), n);
        for (std::size_t i = 0; i < after.size(); ++i) {
            CHECK_EQ(after[i], 42);
        }
        // The loop above sees only the first n elements; this looks for filler values that the
        // fill should have left alone.
        CHECK(test_detail::filler_intact(c, n, -999));
        CHECK(spec != 0);
    }
};

// Segments of 3, 4 and 2 zeros.
static void build_3_4_2(seg_vector<int>& sv) {
    // Unequal lengths make the boundaries fall at 3 and 7, so code that assumed one fixed segment
    // length would go wrong.
    sv.add_segment(3, 0);
    sv.add_segment(4, 0);
    sv.add_segment(2, 0);
}

static void test_fill_shape_matrix() {
    int data[16];
    for (int i = 0; i < 16; ++i) {
        // The values 1 to 16 differ from 42, so an element that the fill skipped is sure to show.
        data[i] = i + 1;
    }
    test_detail::for_each_matrix_shape(data, -999, fill_shape_check());
}

static void test_fill_full_range() {
    seg_vector<int> sv;
    build_3_4_2(sv);
    segmented_fill(sv.begin(), sv.end(), 42);
    for (seg_vector<int>::iterator it = sv.begin(); it != sv.end(); ++it) {
        CHECK_EQ(*it, 42);
    }
}

// The container has no segments at all, so begin and end meet and the fill must return without
// touching a segment.
static void test_fill_empty_range() {
    seg_vector<int> sv;
    segmented_fill(sv.begin(), sv.end(), 42);
    CHECK_EQ(sv.total_size(), 0u);
}

static void test_fill_partial_range() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5, 6, 7};
    const int c[] = {8, 9};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 4);
    sv.add_segment_range(c, c + 2);
    // Position 3 is the start of the second segment and position 7 the start of the third, so the
    // range covers the second segment exactly. The values 3 and 8 on either side must survive,
    // which catches a fill that runs one element over at a boundary.
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 3);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 7);
    segmented_fill(first, last, 0);
    seg_vector<int>::iterator it = sv.begin();
    CHECK_EQ(*it, 1);
    ++it;
    CHECK_EQ(*it, 2);
    ++it;
    CHECK_EQ(*it, 3);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 8);
    ++it;
    CHECK_EQ(*it, 9);
}

static void test_fill_non_segmented() {
    vector<int> v(5, 0);
    segmented_fill(v.begin(), v.end(), 7);
    for (std::size_t i = 0; i < 5; ++i) {
        CHECK_EQ(v[i], 7);
    }
}

static void test_fill_sentinel_segmented() {
    seg_vector<int> sv;
    build_3_4_2(sv);
    // The end is passed as a sentinel, not as the container's iterator, so the algorithm has to
    // find the last segment from it. The check loop uses the real sv.end() and so does not depend
    // on the sentinel.
    segmented_fill(sv.begin(), test_detail::make_sentinel(sv.end()), 42);
    for (seg_vector<int>::iterator it = sv.begin(); it != sv.end(); ++it) {
        CHECK_EQ(*it, 42);
    }
}

// The same kind of end with plain vector iterators, where there are no segments to walk.
static void test_fill_sentinel_non_segmented() {
    vector<int> v(5, 0);
    segmented_fill(v.begin(), test_detail::make_sentinel(v.end()), 7);
    for (std::size_t i = 0; i < 5; ++i) {
        CHECK_EQ(v[i], 7);
    }
}

// Repeats the full-range fill on nested segments, nine zeros added in three runs of 3, so the
// algorithm has to descend two levels to reach the elements.
static void test_fill_seg2() {
    const int zeros[] = {0, 0, 0};
    seg2_vector<int> sv;
    sv.add_flat_segment_range(zeros, zeros + 3);
    sv.add_flat_segment_range(zeros, zeros + 3);
    sv.add_flat_segment_range(zeros, zeros + 3);
    segmented_fill(sv.begin(), sv.end(), 42);
    for (seg2_vector<int>::iterator it = sv.begin(); it != sv.end(); ++it) {
        CHECK_EQ(*it, 42);
    }
}

// Both ends lie inside one segment: positions 1 to 5 are filled, while the 1 before them and the 7
// after them stay. Filling up to the segment's end instead of the sentinel would overwrite the 7.
static void test_fill_single_segment_sentinel() {
    const int a[] = {1, 2, 3, 4, 5, 6, 7};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 7);
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
    segmented_fill(first, test_detail::make_sentinel(last), 42);
    const int expected[] = {1, 42, 42, 42, 42, 42, 7};
    seg_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 7; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

int main() {
    test_fill_shape_matrix();
    test_fill_full_range();
    test_fill_empty_range();
    test_fill_partial_range();
    test_fill_non_segmented();
    test_fill_sentinel_segmented();
    test_fill_sentinel_non_segmented();
    test_fill_seg2();
    test_fill_single_segment_sentinel();
    // The result of report_errors() becomes the exit status, so it has to be called after all the
    // tests.
    return report_errors();
}
