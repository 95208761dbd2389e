// SPDX-License-Identifier: MIT
// is_sorted_until_suite: segmented_is_sorted_until over plain vectors, one-
// and two-level segmented containers, sentinel ends and the shape matrix,
// with the default order and a descending one; the first descent is moved
// over every position of a three-segment range, one and two levels deep.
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
using tessel::container::segmented_is_sorted_until;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Checks the position that segmented_is_sorted_until returns: the first element that is out of
// order with the one before it, or the end if there is none. The shape functors get the expected
// index from first_order_break on a flattened copy and turn it back into an iterator of the same
// container with iter_at. The every-position tests generate their data by planting one descent in
// an ascending array, while the remaining tests use short fixed values. Each test builds its own
// containers, so they can run in any order.
struct greater_comp {
    bool operator()(int a, int b) const { return a > b; }
};

struct is_sorted_until_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        vector<int> values = test_detail::flatten_ints(first, last);
        const std::size_t expected = test_detail::first_order_break(values, std::less<int>());
        // An index is enough for both outcomes. With 10, 20, 30, 29, 50 the oracle gives 3 and the
        // result must point at 29; without a break it gives n, and iter_at(c, n) is last itself.
        CHECK(segmented_is_sorted_until(first, last) == test_detail::iter_at(c, expected));
        CHECK(spec != 0);
    }
};

// Same check for the descending order, where a break is an element greater than the one before it.
// The oracle's std::greater and the greater_comp given to the algorithm have to agree.
struct is_sorted_until_greater_shape_check {
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        vector<int> values = test_detail::flatten_ints(first, last);
        const std::size_t expected = test_detail::first_order_break(values, std::greater<int>());
        CHECK(segmented_is_sorted_until(first, last, greater_comp()) ==
              test_detail::iter_at(c, expected));
        CHECK(spec != 0);
    }
};

static void build_flat(vector<int>& v) {
    // The first descent is 5 to 3, at index 3. The value 3 occurs once, so reading it through the
    // result also identifies the position.
    const int values[] = {1, 2, 5, 3, 4};
    for (std::size_t i = 0; i < 5; ++i) {
        v.push_back(values[i]);
    }
}

// The ascending data of the every-position tests, 0, 10, ..., 80, split into
// three segments (or inner containers) data[0, 3), data[3, 5), data[5, 9).
static void restore(int (&data)[9]) {
    for (int i = 0; i < 9; ++i) {
        data[i] = 10 * i;
    }
}

// The two overloads share a name so that check_descent_at_every_position can fill either container
// type with the same 3, 2, 4 split.
static void build_three(seg_vector<int>& sv, const int* data) {
    sv.add_segment_range(data, data + 3);
    sv.add_segment_range(data + 3, data + 5);
    sv.add_segment_range(data + 5, data + 9);
}

static void build_three(seg2_vector<int>& sv2, const int* data) {
    sv2.add_flat_segment_range(data, data + 3);
    sv2.add_flat_segment_range(data + 3, data + 5);
    sv2.add_flat_segment_range(data + 5, data + 9);
}

// Positions 3 and 5 put the descent on a segment's first element, compared
// with the last element of the previous segment; 2, 4 and 8 on a last one.
template <class Cont>
static void check_descent_at_every_position() {
    int data[9];
    // Starts at 1 because the first element has no predecessor to descend from.
    for (std::size_t p = 1; p < 9; ++p) {
        // Without a fresh copy, the descent planted in the previous round would stay at p - 1 and
        // be found first.
        restore(data);
        // Makes p the only descent: for p = 4 the data reads 0, 10, 20, 30, 29, 50, and so on, so
        // the order resumes right after it. For p = 1 the planted value is -1.
        data[p] = data[p - 1] - 1;
        Cont sv;
        // Both overloads must be declared above this template: they are global, while the
        // containers live in test_detail, so argument-dependent lookup would not find a later one.
        build_three(sv, data);
        typename Cont::iterator result = segmented_is_sorted_until(sv.begin(), sv.end());
        typename Cont::iterator expected = test_detail::iter_at(sv, p);
        CHECK(result == expected);
        CHECK_EQ(*result, data[p]);
    }
}

static void test_is_sorted_until_shape_matrix() {
    // Argument order matters: the first check is run on ascending data, the second on descending
    // data.
    test_detail::run_order_break_shapes(is_sorted_until_shape_check(),
                                        is_sorted_until_greater_shape_check());
}

static void test_is_sorted_until_empty() {
    seg_vector<int> sv;
    seg_vector<int>::iterator it = segmented_is_sorted_until(sv.begin(), sv.end());
    // With nothing to compare, the end is the answer.
    CHECK(it == sv.end());
}

static void test_is_sorted_until_non_segmented() {
    vector<int> v;
    build_flat(v);
    vector<int>::iterator it = segmented_is_sorted_until(v.begin(), v.end());
    CHECK(it != v.end());
    CHECK_EQ(*it, 3);
}

static void test_is_sorted_until_sentinel_segmented() {
    // The step across the boundary, 3 to 4, is in order; the descent is 4 to 2 in the middle of
    // the second segment.
    const int a[] = {1, 2, 3};
    const int b[] = {4, 2, 6};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 3);
    // The end is passed as a sentinel, yet the result is still a plain container iterator and can
    // be compared with sv.end().
    seg_vector<int>::iterator it =
        segmented_is_sorted_until(sv.begin(), test_detail::make_sentinel(sv.end()));
    CHECK(it != sv.end());
    CHECK_EQ(*it, 2);
}

static void test_is_sorted_until_sentinel_non_segmented() {
    vector<int> v;
    build_flat(v);
    vector<int>::iterator it =
        segmented_is_sorted_until(v.begin(), test_detail::make_sentinel(v.end()));
    CHECK(it != v.end());
    CHECK_EQ(*it, 3);
}

static void test_is_sorted_until_every_position() {
    // Cont appears in no parameter, so it has to be named in the call.
    check_descent_at_every_position<seg_vector<int>>();
    int data[9];
    // The loop above covers only data with a descent; this untouched ascending array covers the
    // case that has none.
    restore(data);
    seg_vector<int> sv;
    build_three(sv, data);
    CHECK(segmented_is_sorted_until(sv.begin(), sv.end()) == sv.end());
}

static void test_is_sorted_until_every_position_seg2() {
    check_descent_at_every_position<seg2_vector<int>>();
    int data[9];
    restore(data);
    seg2_vector<int> sv2;
    build_three(sv2, data);
    CHECK(segmented_is_sorted_until(sv2.begin(), sv2.end()) == sv2.end());
}

static void test_is_sorted_until_single_segment_sentinel() {
    {
        const int a[] = {100, 10, 20, 30, 40, 50, 5};
        seg_vector<int> sv;
        sv.add_segment_range(a, a + 7);
        seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
        seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
        // Positions 1 to 5 ascend from 10 to 50, so the result must be the iterator that the
        // sentinel wraps, not the end of the segment.
        CHECK(segmented_is_sorted_until(first, test_detail::make_sentinel(last)) == last);
    }
    {
        const int a[] = {100, 10, 20, 30, 40, 35, 5};
        seg_vector<int> sv;
        sv.add_segment_range(a, a + 7);
        seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
        seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
        // 35 at position 5 is less than 40 and is the last element in the range, so the result is
        // one step before last.
        CHECK(segmented_is_sorted_until(first, test_detail::make_sentinel(last)) ==
              test_detail::iter_at(sv, 5));
    }
}

int main() {
    test_is_sorted_until_shape_matrix();
    test_is_sorted_until_empty();
    test_is_sorted_until_non_segmented();
    test_is_sorted_until_sentinel_segmented();
    test_is_sorted_until_sentinel_non_segmented();
    test_is_sorted_until_every_position();
    test_is_sorted_until_every_position_seg2();
    test_is_sorted_until_single_segment_sentinel();
    return report_errors();
}
