// SPDX-License-Identifier: MIT
// replace_suite: segmented_replace over plain vectors, one- and two-level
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
using tessel::container::segmented_replace;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// The harness places oldv itself as the filler behind the range, so a write
// one element too far shows as a filler that changed.
struct replace_shape_check {
    int oldv;
    int newv;

    // The harness puts n values and one filler into c, so iter_at(c, n) stands on the filler, a
    // real element rather than c.end(). The expected values come from a copy taken before the
    // call, because the replacement overwrites them in place.
    template <class Cont>
    void operator()(Cont& c, std::size_t n, const char* spec) const {
        typename Cont::iterator first = c.begin();
        typename Cont::iterator last = test_detail::iter_at(c, n);
        vector<int> before = test_detail::flatten_n_ints(c, n);
        segmented_replace(first, last, oldv, newv);
        vector<int> after = test_detail::flatten_n_ints(c, n);
        CHECK_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // With the values 1, 1, 2, 2, 3, oldv 2 and newv 999, this expects 1, 1, 999, 999, 3.
            CHECK_EQ(after[i], before[i] == oldv ? newv : before[i]);
        }
        // flatten_n_ints stops short of the filler, so the loop above cannot see a write to it.
        CHECK(test_detail::filler_intact(c, n, oldv));
        CHECK(spec != 0);
    }
};

// The matches sit at both ends of the first segment and inside the second, so missing a segment
// edge or stopping after one segment fails check_basic.
static void build_basic(seg_vector<int>& sv) {
    const int a[] = {1, 2, 1};
    const int b[] = {3, 1, 4};
    sv.add_segment_range(a, a + 3);
    sv.add_segment_range(b, b + 3);
}

static void check_basic(seg_vector<int>& sv) {
    seg_vector<int>::iterator it = sv.begin();
    CHECK_EQ(*it, 99);
    ++it;
    CHECK_EQ(*it, 2);
    ++it;
    CHECK_EQ(*it, 99);
    ++it;
    CHECK_EQ(*it, 3);
    ++it;
    CHECK_EQ(*it, 99);
    ++it;
    CHECK_EQ(*it, 4);
}

static void build_flat(vector<int>& v) {
    v.push_back(1);
    v.push_back(2);
    v.push_back(1);
    v.push_back(3);
}

static void check_flat(vector<int>& v) {
    CHECK_EQ(v[0], 0);
    CHECK_EQ(v[1], 2);
    CHECK_EQ(v[2], 0);
    CHECK_EQ(v[3], 3);
}

// Each value fills two neighbouring places in data, so j = 0 matches nothing and each j from 1 to
// n / 2 matches a pair. The last j, n / 2 + 1, matches only the final element when n is odd and
// nothing when n is even: for n = 5 the values are 1, 1, 2, 2, 3 and j = 3 hits the fifth alone.
static void test_replace_shape_matrix() {
    const int data[16] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    std::size_t size_count = 0;
    const std::size_t* ns = test_detail::shape_matrix_sizes(size_count);
    for (std::size_t k = 0; k < size_count; ++k) {
        const std::size_t n = ns[k];
        for (int j = 0; j <= static_cast<int>(n / 2) + 1; ++j) {
            // 999 is neither in data nor a value of j, so a replaced element cannot pass for an
            // untouched one.
            const replace_shape_check check = {j, 999};
            // j is passed as the filler too and must equal oldv, or the filler check would compare
            // with the wrong value. Shapes that need more than n values are skipped: n = 0 runs
            // only "s" and "ss".
            test_detail::for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, n, j,
                                                                                      check);
        }
    }
}

static void test_replace_basic() {
    seg_vector<int> sv;
    build_basic(sv);
    segmented_replace(sv.begin(), sv.end(), 1, 99);
    check_basic(sv);
}

// With no segment added, begin() and end() both stand on the end segment's element, so the range
// is empty.
static void test_replace_empty() {
    seg_vector<int> sv;
    segmented_replace(sv.begin(), sv.end(), 1, 2);
    CHECK_EQ(sv.total_size(), 0u);
}

static void test_replace_non_segmented() {
    vector<int> v;
    build_flat(v);
    segmented_replace(v.begin(), v.end(), 1, 0);
    check_flat(v);
}

// Same data and expected result as test_replace_basic, but the end has another type than the
// iterator, so both ways through the algorithm must agree.
static void test_replace_sentinel_segmented() {
    seg_vector<int> sv;
    build_basic(sv);
    segmented_replace(sv.begin(), test_detail::make_sentinel(sv.end()), 1, 99);
    check_basic(sv);
}

static void test_replace_sentinel_non_segmented() {
    vector<int> v;
    build_flat(v);
    segmented_replace(v.begin(), test_detail::make_sentinel(v.end()), 1, 0);
    check_flat(v);
}

static void test_replace_seg2() {
    const int a[] = {1, 2, 3};
    const int b[] = {2, 4, 2};
    const int c[] = {5, 2};
    seg2_vector<int> sv;
    sv.add_flat_segment_range(a, a + 3);
    sv.add_flat_segment_range(b, b + 3);
    sv.add_flat_segment_range(c, c + 2);
    segmented_replace(sv.begin(), sv.end(), 2, 99);
    const int expected[] = {1, 99, 3, 99, 4, 99, 5, 99};
    seg2_vector<int>::iterator it = sv.begin();
    // The ++it after the eighth value lands on the end container's element, a valid position.
    for (std::size_t i = 0; i < 8; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

// Both bounds lie inside one segment. The range covers indices 1 to 5, so the 1s at indices 2 and
// 4 change while those at 0 and 6, just outside, must stay.
static void test_replace_single_segment_sentinel() {
    const int a[] = {1, 2, 1, 3, 1, 4, 1};
    seg_vector<int> sv;
    sv.add_segment_range(a, a + 7);
    seg_vector<int>::iterator first = test_detail::iter_at(sv, 1);
    seg_vector<int>::iterator last = test_detail::iter_at(sv, 6);
    segmented_replace(first, test_detail::make_sentinel(last), 1, 99);
    const int expected[] = {1, 2, 99, 3, 99, 4, 1};
    seg_vector<int>::iterator it = sv.begin();
    for (std::size_t i = 0; i < 7; ++i, ++it) {
        CHECK_EQ(*it, expected[i]);
    }
}

int main() {
    test_replace_shape_matrix();
    test_replace_basic();
    test_replace_empty();
    test_replace_non_segmented();
    test_replace_sentinel_segmented();
    test_replace_sentinel_non_segmented();
    test_replace_seg2();
    test_replace_single_segment_sentinel();
    // A failed check only counts and lets the tests go on, so this must come after all of them to
    // give the full count.
    return report_errors();
}
