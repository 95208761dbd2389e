// SPDX-License-Identifier: MIT
// fill_n_suite: segmented_fill_n over a plain vector, one-level segmented
// containers and the shape matrix widened by every start offset and count.
#include "offset_count_matrix.hpp"
#include "seg_vector.hpp"
#include "shape_harness.hpp"
#include "test_reporter.hpp"

#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <cstddef>

using tessel::report_errors;
using tessel::container::segmented_fill_n;
using tessel::container::vector;
using test_detail::seg_vector;

// Fills count elements from offset and compares the whole container with a snapshot, so a write on
// either side of the window is noticed as well as a missing one.
struct fill_n_shape_check {
    std::size_t offset;
    std::size_t count;

    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        // Taken before the fill, which works in place and would otherwise leave nothing to compare
        // the untouched elements with.
        vector<int> before = test_detail::flatten_n_ints(c, n);
        typename Cont::iterator r = segmented_fill_n(test_detail::iter_at(c, offset), count, 42);
        // The result must be one past the last element written; for a count of 0 that is the
        // starting position itself.
        CHECK(r == test_detail::iter_at(c, offset + count));
        vector<int> after = test_detail::flatten_n_ints(c, n);
        CHECK_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // With offset 2 and count 3, indices 2, 3 and 4 must hold 42 and all others their old
            // value.
            CHECK_EQ(after[i], (i >= offset && i < offset + count) ? 42 : before[i]);
        }
        CHECK(test_detail::filler_intact(c, n, -999));
        CHECK(spec != 0);
    }
};

static void test_fill_n_shape_matrix() {
    int data[16];
    for (int i = 0; i < 16; ++i) {
        // Gives 1 to 16, none of them 42 or -999, so source values cannot be confused with filled
        // slots or with the filler.
        data[i] = i + 1;
    }
    test_detail::for_each_offset_count_shape<fill_n_shape_check>(data, -999);
}

static void test_fill_n_partial() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5, 6, 7};
    const int c[] = {8, 9};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 4);
    sv.add_segment_range(c, c + 2);
    // Five elements take all of the first segment and two of the second, so the fill crosses one
    // boundary and stops inside a segment.
    seg_vector<int>::iterator result = segmented_fill_n(sv.begin(), 5, 0);
    seg_vector<int>::iterator it = sv.begin();
    for (int i = 0; i < 5; ++i, ++it) {
        CHECK_EQ(*it, 0);
    }
    // The loop has stepped it five times, so it stands at the 6, the first element that must
    // survive.
    CHECK(it == result);
    CHECK_EQ(*it, 6);
    ++it;
    CHECK_EQ(*it, 7);
    ++it;
    CHECK_EQ(*it, 8);
    ++it;
    CHECK_EQ(*it, 9);
}

// The count ends before the only segment does, so the last two zeros must remain.
static void test_fill_n_single_segment() {
    seg_vector<int> sv;
    sv.add_segment(5, 0);
    segmented_fill_n(sv.begin(), 3, 77);
    seg_vector<int>::iterator it = sv.begin();
    CHECK_EQ(*it, 77);
    ++it;
    CHECK_EQ(*it, 77);
    ++it;
    CHECK_EQ(*it, 77);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 0);
}

static void test_fill_n_non_segmented() {
    vector<int> v(5, 0);
    vector<int>::iterator result = segmented_fill_n(v.begin(), 3, 7);
    CHECK(result == v.begin() + 3);
    CHECK_EQ(v[0], 7);
    CHECK_EQ(v[1], 7);
    CHECK_EQ(v[2], 7);
    CHECK_EQ(v[3], 0);
    CHECK_EQ(v[4], 0);
}

int main() {
    test_fill_n_shape_matrix();
    test_fill_n_partial();
    test_fill_n_single_segment();
    test_fill_n_non_segmented();
    return report_errors();
}
