// SPDX-License-Identifier: MIT
// generate_suite: segmented_generate over plain vectors, one- and two-level
// segmented containers, sentinel ends and the shape matrix. Above all it
// checks that one generator is carried across segment boundaries: the values
// written continue 1, 2, 3, ... over the whole range.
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
using tessel::container::segmented_generate;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Counts inside itself: a copy per segment would restart the sequence.
struct counter {
    int count;
    counter() : count(0) {}
    // Each call changes the object itself, so the sequence continues only as long as the same
    // state is carried along.
    int operator()() { return ++count; }
};

// Counts through a pointer, so the caller sees the number of calls.
struct ptr_counter {
    int* count;
    explicit ptr_counter(int* c) : count(c) {}
    int operator()() const { return ++*count; }
};

// Fills the first n elements of one shape and checks three things: one generator call per element,
// the values 1 to n in order, and untouched filler.
struct generate_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        int calls = 0;
        ptr_counter gen(&calls);
        segmented_generate(c.begin(), test_detail::iter_at(c, n), gen);
        // Catches calls whose result was thrown away or written twice, which the final values
        // alone might not reveal.
        CHECK_EQ(std::size_t(calls), n);
        vector<int> after = test_detail::flatten_ints(c.begin(), test_detail::iter_at(c, n));
        CHECK_EQ(after.size(), n);
        for (std::size_t i = 0; i < after.size(); ++i) {
            CHECK_EQ(after[i], int(i + 1u));
        }
        CHECK(test_detail::filler_intact(c, n, -999));
        CHECK(spec != 0);
    }
};

// Segments of 3, 2 and 4 zeros.
static void build_3_2_4(seg_vector<int>& sv) {
    sv.add_segment(3, 0);
    sv.add_segment(2, 0);
    sv.add_segment(4, 0);
}

// The values 1 to 9 in iteration order.
template <class Cont>
static void check_one_to_nine(Cont& sv) {
    // Compares by position across all segments. A generator restarted at the second segment of the
    // 3, 2, 4 layout would give 1 there, where 4 is expected. The count of nine comes from how the
    // callers build their containers; the loop itself checks only the sequence.
    int expected = 1;
    for (typename Cont::iterator it = sv.begin(); it != sv.end(); ++it) {
        CHECK_EQ(*it, expected);
        ++expected;
    }
}

static void test_generate_shape_matrix() {
    // All zeros, a value the generator does not produce here, so an element left unwritten fails
    // the comparison.
    int data[16] = {0};
    test_detail::for_each_matrix_shape(data, -999, generate_shape_check());
}

static void test_generate_full_range() {
    seg_vector<int> sv;
    build_3_2_4(sv);
    counter gen;
    segmented_generate(sv.begin(), sv.end(), gen);
    check_one_to_nine(sv);
}

static void test_generate_empty() {
    seg_vector<int> sv;
    counter gen;
    segmented_generate(sv.begin(), sv.end(), gen);
    // Generating over an empty range must not add elements.
    CHECK_EQ(sv.total_size(), 0u);
}

static void test_generate_non_segmented() {
    vector<int> v(5, 0);
    counter gen;
    segmented_generate(v.begin(), v.end(), gen);
    for (int i = 0; i < 5; ++i) {
        CHECK_EQ(v[static_cast<std::size_t>(i)], i + 1);
    }
}

static void test_generate_sentinel_segmented() {
    seg_vector<int> sv;
    build_3_2_4(sv);
    counter gen;
    // Same layout and expected values as the full-range test, but the end is a sentinel, so the
    // walk has to find its stop without an end of the iterator's own type.
    segmented_generate(sv.begin(), test_detail::make_sentinel(sv.end()), gen);
    check_one_to_nine(sv);
}

static void test_generate_sentinel_non_segmented() {
    vector<int> v(5, 0);
    counter gen;
    segmented_generate(v.begin(), test_detail::make_sentinel(v.end()), gen);
    for (int i = 0; i < 5; ++i) {
        CHECK_EQ(v[static_cast<std::size_t>(i)], i + 1);
    }
}

// Three segments of three zeros in a two-level container give nine elements, so the sequence must
// also survive the extra level of nesting.
static void test_generate_seg2() {
    const int zeros[] = {0, 0, 0};
    seg2_vector<int> sv;
    sv.add_flat_segment_range(zeros, zeros + 3);
    sv.add_flat_segment_range(zeros, zeros + 3);
    sv.add_flat_segment_range(zeros, zeros + 3);
    counter gen;
    segmented_generate(sv.begin(), sv.end(), gen);
    check_one_to_nine(sv);
}

static void test_generate_single_segment_sentinel() {
    // The -1 and -2 at the ends mark the elements outside the range; neither equals a zero or a
    // generated value.
    const int a[] = {-1, 0, 0, 0, 0, 0, -2};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 7);
    int n = 0;
    ptr_counter gen(&n);
    // First and last lie inside the same segment, at positions 1 and 6, so there is no segment
    // boundary to cross and exactly five calls are expected.
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
    segmented_generate(first, test_detail::make_sentinel(last), gen);
    CHECK_EQ(n, 5);
    // Only the five inner zeros are replaced by 1 to 5; both markers stay as they were.
    const int expected[] = {-1, 1, 2, 3, 4, 5, -2};
    seg_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 7; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

int main() {
    test_generate_shape_matrix();
    test_generate_full_range();
    test_generate_empty();
    test_generate_non_segmented();
    test_generate_sentinel_segmented();
    test_generate_sentinel_non_segmented();
    test_generate_seg2();
    test_generate_single_segment_sentinel();
    return report_errors();
}
