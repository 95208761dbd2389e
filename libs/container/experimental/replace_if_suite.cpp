// SPDX-License-Identifier: MIT
// replace_if_suite: segmented_replace_if over plain vectors, one- and
// two-level segmented containers, sentinel ends and the shape matrix, with
// two predicates.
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
using tessel::container::segmented_replace_if;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Runs segmented_replace_if, which overwrites matching elements in place, and compares the
// container with what it should hold afterwards. For the shape matrix, run_shapes packs a
// predicate, a new value and a filler into a check object; each call copies the values before and
// after the replacement and then looks at the filler behind the range. The fixed tests build a
// small container, replace, and compare with a written-out result. The segmented and sentinel
// variants share builders and checkers, so both kinds of end must give the same result.
struct is_negative {
    bool operator()(int x) const { return x < 0; }
};

// Holds for zero and for negative even numbers too, which the filler -998 relies on.
struct is_even {
    bool operator()(int x) const { return x % 2 == 0; }
};

// The filler behind the range satisfies pred, so a write one element too far
// shows as a filler that changed.
template <class Pred>
struct replace_if_shape_check {
    Pred pred;
    // Must differ from filler, or an overwritten filler would look intact. The pairs used are 0
    // with -6 and -1 with -998.
    int newv;
    int filler;

    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        // Has to be taken before the call, since the replacement destroys the old values that the
        // expected ones are computed from.
        vector<int> before = test_detail::flatten_n_ints(c, n);
        segmented_replace_if(first, last, pred, newv);
        vector<int> after = test_detail::flatten_n_ints(c, n);
        CHECK_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // The predicate is applied to the old value: under is_negative with new value 0, an
            // old -3 must now be 0 and an old 4 must still be 4.
            CHECK_EQ(after[i], pred(before[i]) ? newv : before[i]);
        }
        CHECK(test_detail::filler_intact(c, n, filler));
        CHECK(spec != 0);
    }
};

static void build_basic(seg_vector<int>& sv) {
    // Matches fall in the middle of the first segment and on the first element of the second.
    const int a[] = {1, -2, 3};
    const int b[] = {-4, 5};
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 2);
}

// Expects the build_basic data after negatives became 0: 1, 0, 3, 0, 5. It dereferences five
// positions, so the container must hold at least five elements.
static void check_basic(seg_vector<int>& sv) {
    seg_vector<int>::iterator it = sv.begin();
    CHECK_EQ(*it, 1);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 3);
    ++it;
    CHECK_EQ(*it, 0);
    ++it;
    CHECK_EQ(*it, 5);
}

// The last element matches, so a loop that stops one short leaves -4 in place.
static void build_flat(vector<int>& v) {
    v.push_back(1);
    v.push_back(-2);
    v.push_back(3);
    v.push_back(-4);
}

static void check_flat(vector<int>& v) {
    CHECK_EQ(v[0], 1);
    CHECK_EQ(v[1], 0);
    CHECK_EQ(v[2], 3);
    CHECK_EQ(v[3], 0);
}

template <class Pred>
static void run_shapes(const int* data, std::size_t n, Pred pred, int newv, int filler) {
    // Aggregate initialization, so the values must follow the field order pred, newv, filler; newv
    // and filler are both int, and swapping them would still compile.
    const replace_if_shape_check<Pred> check = {pred, newv, filler};
    test_detail::for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, n, filler,
                                                                              check);
}

static void test_replace_if_shape_matrix() {
    int alternating[16];
    int positive[16];
    int negative[16];
    for (int i = 0; i < 16; ++i) {
        // Gives -1, 2, -3, 4, and so on: every other element matches, starting with the first.
        alternating[i] = i % 2 == 0 ? -(i + 1) : i + 1;
        positive[i] = i + 1;
        negative[i] = -(i + 1);
    }
    std::size_t size_count = 0;
    const std::size_t* ns = test_detail::shape_matrix_sizes(size_count);
    for (std::size_t k = 0; k < size_count; ++k) {
        const std::size_t n = ns[k];
        // The three calls cover some, none and all elements matching. The filler -6 is negative,
        // as the check needs.
        run_shapes(alternating, n, is_negative(), 0, -6);
        run_shapes(positive, n, is_negative(), 0, -6);
        run_shapes(negative, n, is_negative(), 0, -6);
        // One matching element, moved over every position of the range.
        for (std::size_t p = 0; p < n; ++p) {
            int one[16];
            for (int i = 0; i < 16; ++i) {
                one[i] = i + 1;
            }
            // The cast comes before the minus because negating the unsigned p + 1 would wrap
            // around. For p = 2 and n = 5 the data is 1, 2, -3, 4, 5.
            one[p] = -static_cast<int>(p + 1);
            run_shapes(one, n, is_negative(), 0, -6);
        }
        // A second predicate with its own filler: -998 is even, while the new value -1 is odd.
        run_shapes(positive, n, is_even(), -1, -998);
    }
}

static void test_replace_if_basic() {
    seg_vector<int> sv;
    build_basic(sv);
    segmented_replace_if(sv.begin(), sv.end(), is_negative(), 0);
    check_basic(sv);
}

static void test_replace_if_empty() {
    seg_vector<int> sv;
    segmented_replace_if(sv.begin(), sv.end(), is_negative(), 0);
    // The call must not add elements to a container without segments.
    CHECK_EQ(sv.total_size(), 0u);
}

static void test_replace_if_non_segmented() {
    vector<int> v;
    build_flat(v);
    segmented_replace_if(v.begin(), v.end(), is_negative(), 0);
    check_flat(v);
}

static void test_replace_if_sentinel_segmented() {
    seg_vector<int> sv;
    build_basic(sv);
    segmented_replace_if(sv.begin(), test_detail::make_sentinel(sv.end()), is_negative(), 0);
    check_basic(sv);
}

static void test_replace_if_sentinel_non_segmented() {
    vector<int> v;
    build_flat(v);
    segmented_replace_if(v.begin(), test_detail::make_sentinel(v.end()), is_negative(), 0);
    check_flat(v);
}

static void test_replace_if_seg2() {
    const int a[] = {1, 2, 3};
    const int b[] = {4, 5, 6};
    const int c[] = {7, 8};
    seg2_vector<int> sv;
    sv.add_flat_segment_range(a, a + 3);
    sv.add_flat_segment_range(b, b + 3);
    sv.add_flat_segment_range(c, c + 2);
    segmented_replace_if(sv.begin(), sv.end(), is_even(), 0);
    // The even values sit in the middle of the first part, at both ends of the second and at the
    // end of the third, so replacements are needed on either side of a boundary.
    const int expected[] = {1, 0, 3, 0, 5, 0, 7, 0};
    seg2_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 8; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

static void test_replace_if_single_segment_sentinel() {
    // The values outside the range, -1 at position 0 and -6 at position 6, are negative as well.
    // They would turn into 0 if the algorithm started at the segment's beginning or ran on to its
    // end.
    const int a[] = {-1, 2, -3, 4, -5, 6, -6};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 7);
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
    segmented_replace_if(first, test_detail::make_sentinel(last), is_negative(), 0);
    // Only -3 and -5, at positions 2 and 4, are replaced.
    const int expected[] = {-1, 2, 0, 4, 0, 6, -6};
    seg_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 7; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

int main() {
    test_replace_if_shape_matrix();
    test_replace_if_basic();
    test_replace_if_empty();
    test_replace_if_non_segmented();
    test_replace_if_sentinel_segmented();
    test_replace_if_sentinel_non_segmented();
    test_replace_if_seg2();
    test_replace_if_single_segment_sentinel();
    // The value from report_errors becomes the exit status, so it is read after the last test.
    return report_errors();
}
