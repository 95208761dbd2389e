// SPDX-License-Identifier: MIT
// generate_n_suite: segmented_generate_n over a plain vector, a one-level
// segmented container and the shape matrix widened by every start offset
// and count: generator calls, values written, the returned position and
// that nothing outside the run changed.
#include "offset_count_matrix.hpp"
#include "seg_vector.hpp"
#include "shape_harness.hpp"
#include "test_reporter.hpp"

#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <cstddef>

using tessel::report_errors;
using tessel::container::segmented_generate_n;
using tessel::container::vector;
using test_detail::seg_vector;

// Counts through a pointer: returns 1, 2, 3, ... and leaves the count of
// calls in the caller's int.
struct ptr_counter_gen {
    int* count;
    explicit ptr_counter_gen(int* c) : count(c) {}
    // Pre-increment, so the first call on a zeroed int yields 1. The operator can be const because
    // only the pointed-to int changes.
    int operator()() const { return ++*count; }
};

// Runs one combination of offset and count on a container of n elements, comparing it with a
// snapshot taken before the call.
struct generate_n_shape_check {
    std::size_t offset;
    std::size_t count;

    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        vector<int> before = test_detail::flatten_n_ints(c, n);
        int calls = 0;
        ptr_counter_gen gen(&calls);
        typename Cont::iterator r =
            segmented_generate_n(test_detail::iter_at(c, offset), count, gen);
        // Counted through the pointer, so the number is right even if the generator was copied on
        // the way.
        CHECK_EQ(std::size_t(calls), count);
        // The returned iterator must be one past the last element written, and equal to the start
        // position when count is 0.
        CHECK(r == test_detail::iter_at(c, offset + count));
        vector<int> after = test_detail::flatten_n_ints(c, n);
        CHECK_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // With offset 2 and count 3, indexes 2, 3 and 4 must hold 1, 2 and 3, while 0, 1 and
            // everything from 5 on keep their old values.
            const int expected =
                (i >= offset && i < offset + count) ? int(i - offset + 1) : before[i];
            CHECK_EQ(after[i], expected);
        }
        CHECK(test_detail::filler_intact(c, n, -999));
        CHECK(spec != 0);
    }
};

static void test_generate_n_shape_matrix() {
    int data[16];
    for (int i = 0; i < 16; ++i) {
        // Starting at 1000 keeps the old values apart from the small generated ones, so a missed
        // or surplus write cannot pass unnoticed.
        data[i] = 1000 + i;
    }
    test_detail::for_each_offset_count_shape<generate_n_shape_check>(data, -999);
}

static void test_generate_n_partial() {
    seg_vector<int> sv;
    sv.add_segment(3, 0);
    sv.add_segment(4, 0);
    sv.add_segment(2, 0);
    int calls = 0;
    ptr_counter_gen gen(&calls);
    // Five values fill the first segment of 3 and then two of the 4 elements in the second, so the
    // run ends in the middle of a segment.
    seg_vector<int>::iterator result = segmented_generate_n(sv.begin(), 5, gen);
    seg_vector<int>::iterator it = sv.begin();
    CHECK_EQ(*it, 1);
    ++it;
    CHECK_EQ(*it, 2);
    ++it;
    CHECK_EQ(*it, 3);
    ++it;
    CHECK_EQ(*it, 4);
    ++it;
    CHECK_EQ(*it, 5);
    ++it;
    // After five steps the iterator stands on the third element of the second segment, which still
    // holds its initial 0.
    CHECK(it == result);
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 0);
}

static void test_generate_n_non_segmented() {
    vector<int> v(5, 0);
    int calls = 0;
    ptr_counter_gen gen(&calls);
    vector<int>::iterator result = segmented_generate_n(v.begin(), 3, gen);
    // For a plain vector the result is also the position after the run, here index 3 of 5, with
    // the last two elements untouched.
    CHECK(result == v.begin() + 3);
    CHECK_EQ(v[0], 1);
    CHECK_EQ(v[1], 2);
    CHECK_EQ(v[2], 3);
    CHECK_EQ(v[3], 0);
    CHECK_EQ(v[4], 0);
}

int main() {
    test_generate_n_shape_matrix();
    test_generate_n_partial();
    test_generate_n_non_segmented();
    return report_errors();
}
