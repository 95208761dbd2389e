// SPDX-License-Identifier: MIT
// find_end_probe_driver: calls the entry points of one find_end_probe object
// (linked in, declared here by hand as a user of the object would) and
// checks their answers. Built once per object configuration; with
// FIND_END_PROBE_VERIFY=0 the object has no verification probes.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "test_reporter.hpp"

#include <container/deque.hpp>
#include <container/deque_iterator.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <utility>

#ifndef FIND_END_PROBE_VERIFY
#define FIND_END_PROBE_VERIFY 1
#endif

typedef test_detail::seg_vector<int, std::random_access_iterator_tag> seg_cont;
typedef test_detail::seg2_vector<int, std::random_access_iterator_tag> seg2_cont;
typedef seg_cont::iterator seg_iter;
typedef seg2_cont::iterator seg2_iter;
typedef tessel::container::deque_impl<int> deque_cont;
typedef tessel::container::deque_iterator<int*, true, 0, 0, std::size_t> deque_iter;

extern "C" {
bool fe_fwd_seg(seg_iter first, seg_iter last, const int* s_first, const int* s_last);
bool fe_bwd_seg(seg_iter first, seg_iter last, const int* s_first, const int* s_last);
bool fe_bwd_seg2(seg2_iter first, seg2_iter last, const int* s_first, const int* s_last);
bool fe_deque(deque_iter first, deque_iter last, const int* s_first, const int* s_last);
#if FIND_END_PROBE_VERIFY
void verify_leaf(const int* first, const int* last, const int* p, const int* p_end,
                 const int** reached, const int** p_reached, bool* decided);
void verify_walk1(seg_iter first, seg_iter last, const int* p, const int* p_end,
                  const int** p_reached, bool* decided);
void verify_walk2(seg2_iter first, seg2_iter last, const int* p, const int* p_end,
                  const int** p_reached, bool* decided);
#endif
}

// An answer together with the table row it belongs to, so that a failed
// check names the row.
struct answer {
    std::size_t row;
    bool value;
};

static answer at_row(std::size_t row, bool value) {
    const answer a = {row, value};
    return a;
}

static bool operator==(const answer& a, const answer& b) {
    return a.row == b.row && a.value == b.value;
}

static std::ostream& operator<<(std::ostream& os, const answer& a) {
    return os << "row " << a.row << ": " << (a.value ? "true" : "false");
}

// A haystack is written as values with `cut` between segments: {1, cut, cut,
// 2} is the segments {1}, {}, {2}.
static const int cut = -100;

struct haystack {
    int items[16];
    std::size_t n;
};

static std::size_t value_count(const haystack& h) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < h.n; ++i) {
        k += h.items[i] != cut ? 1 : 0;
    }
    return k;
}

// Calls add(first, last) for each segment, in order.
template <class Add>
static void for_each_segment(const haystack& h, Add add) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= h.n; ++i) {
        if (i == h.n || h.items[i] == cut) {
            add(h.items + begin, h.items + i);
            begin = i + 1;
        }
    }
}

struct add_to_seg {
    seg_cont* c;
    void operator()(const int* first, const int* last) const {
        c->add_segment_from_ints(first, last);
    }
};

// Two segments per inner container, so occurrences also cross inner
// containers and empty segments become empty inner containers or empty
// segments inside one.
struct add_to_seg2 {
    seg2_cont* c;
    seg_cont* pending;
    bool* half;
    void operator()(const int* first, const int* last) const {
        pending->add_segment_from_ints(first, last);
        if (*half) {
            c->add_segment(std::move(*pending));
            *pending = seg_cont();
        }
        *half = !*half;
    }
};

static void build(seg_cont& c, const haystack& h) {
    const add_to_seg add = {&c};
    for_each_segment(h, add);
}

static void build(seg2_cont& c, const haystack& h) {
    seg_cont pending;
    bool half = false;
    const add_to_seg2 add = {&c, &pending, &half};
    for_each_segment(h, add);
    if (half) {
        c.add_segment(std::move(pending));
    }
}

// The same haystack at one and at two levels.
struct both_levels {
    seg_cont one;
    seg2_cont two;
    explicit both_levels(const haystack& h) {
        build(one, h);
        build(two, h);
    }
};

// The values of h in a deque of 256-element blocks, placed so that the first
// block boundary falls after `before` of them.
struct deque_fixture {
    deque_cont d;
    std::size_t lead;
    deque_fixture(const haystack& h, std::size_t before)
        : d(256 - before + value_count(h)), lead(256 - before) {
        deque_cont::iterator it = d.begin();
        for (std::size_t i = 0; i < lead; ++i, ++it) {
            *it = -1;
        }
        for (std::size_t i = 0; i < h.n; ++i) {
            if (h.items[i] != cut) {
                *it = h.items[i];
                ++it;
            }
        }
    }
    deque_iter first() const { return d.cbegin() + static_cast<std::ptrdiff_t>(lead); }
    deque_iter last() const { return d.cend(); }
};

struct find_case {
    haystack hay;
    int pattern[4];
    std::size_t pattern_len;
    bool absent; // the entry points' answer: no occurrence
};

// Every entry point on the same values must give the expected answer; the
// deque is tried with the block boundary at each place in the values.
static void check_case(const find_case& fc, std::size_t row) {
    const int* pf = fc.pattern;
    const int* pl = fc.pattern + fc.pattern_len;
    both_levels c(fc.hay);
    const answer want = at_row(row, fc.absent);
    const answer fwd = at_row(row, fe_fwd_seg(c.one.begin(), c.one.end(), pf, pl));
    const answer bwd = at_row(row, fe_bwd_seg(c.one.begin(), c.one.end(), pf, pl));
    CHECK_EQ(fwd, bwd);
    CHECK_EQ(fwd, want);
    CHECK_EQ(at_row(row, fe_bwd_seg2(c.two.begin(), c.two.end(), pf, pl)), want);
    for (std::size_t before = 0; before <= value_count(fc.hay); ++before) {
        const deque_fixture dq(fc.hay, before);
        CHECK_EQ(at_row(row, fe_deque(dq.first(), dq.last(), pf, pl)), want);
    }
}

static void test_find_end_probe_table() {
    const find_case cases[] = {
        // Empty pattern, short and empty haystacks: always "absent".
        {{{1, 2, cut, 3}, 4}, {0}, 0, true},
        {{{1, cut, 2}, 3}, {1, 2, 3}, 3, true},
        {{{0}, 0}, {1}, 1, true},
        {{{0}, 0}, {0}, 0, true},
        // One-element pattern: last element, first segment only.
        {{{3, 1, cut, 2, 1}, 5}, {1}, 1, false},
        {{{7, 1, cut, 2, 3}, 5}, {7}, 1, false},
        // Overlapping occurrences.
        {{{1, cut, 1, 1}, 4}, {1, 1}, 2, false},
        // Across empty segments and inner containers.
        {{{5, 1, cut, cut, 2, cut, cut, 3, 4}, 9}, {1, 2, 3}, 3, false},
        // Ending exactly at a segment end, a partial one behind it.
        {{{4, 1, 2, cut, cut, 5, 1}, 7}, {1, 2}, 2, false},
        // A partial occurrence at the very end is no occurrence.
        {{{5, cut, 9, 1, cut, 2}, 6}, {1, 2, 3}, 3, true},
        {{{1, 2, cut, 3, 1}, 5}, {3, 1, 2}, 3, true},
        // Candidates that fail verification in a later segment.
        {{{2, 2, cut, 2, 3, cut, 2, 2}, 8}, {2, 2, 3}, 3, false},
        {{{2, 2, cut, 2, 4, cut, 2, 2}, 8}, {2, 2, 3}, 3, true},
        {{{1, 2, cut, 3}, 4}, {1, 2, 3}, 3, false},
    };
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        check_case(cases[i], i);
    }
}

// 1 1 in 1 1 1: both occurrences are seen, and the later one alone is found
// in a range that excludes the first element.
static void test_find_end_probe_overlapping() {
    const haystack h = {{1, cut, 1, cut, 1}, 5};
    const int pattern[] = {1, 1};
    seg_cont c;
    build(c, h);
    seg_iter it[4];
    it[0] = c.begin();
    for (int i = 1; i < 4; ++i) {
        it[i] = it[i - 1];
        ++it[i];
    }
    CHECK(it[3] == c.end());
    CHECK(!fe_bwd_seg(it[0], it[3], pattern, pattern + 2));
    CHECK(!fe_bwd_seg(it[1], it[3], pattern, pattern + 2));
    CHECK(!fe_fwd_seg(it[1], it[3], pattern, pattern + 2));
    CHECK(!fe_bwd_seg(it[0], it[2], pattern, pattern + 2));
    CHECK(fe_bwd_seg(it[2], it[3], pattern, pattern + 2));
    CHECK(fe_fwd_seg(it[2], it[3], pattern, pattern + 2));
}

// An occurrence that straddles the boundary between the first two blocks of
// a larger deque, and near misses around it.
static void test_find_end_probe_deque_block_boundary() {
    deque_cont d(600);
    int v = 0;
    for (deque_cont::iterator it = d.begin(); it != d.end(); ++it) {
        *it = v++ % 200;
    }
    deque_cont::iterator at = d.begin() + 254;
    at[0] = 900;
    at[1] = 901;
    at[2] = 902;
    at[3] = 903;
    CHECK((at + 2).get_cur() == *(at + 2).get_node()); // index 256 starts a block
    const int straddling[] = {900, 901, 902, 903};
    const int near_miss[] = {900, 901, 902, 904};
    const deque_iter first = d.cbegin();
    const deque_iter last = d.cend();
    CHECK(!fe_deque(first, last, straddling, straddling + 4));
    CHECK(!fe_deque(first + 254, first + 258, straddling, straddling + 4));
    CHECK(fe_deque(first, first + 257, straddling, straddling + 4));
    CHECK(fe_deque(first + 255, last, straddling, straddling + 4));
    CHECK(fe_deque(first, last, near_miss, near_miss + 4));
}

#if FIND_END_PROBE_VERIFY
// The flat verification writes where it stopped, the pattern position and
// the decision.
static void test_find_end_probe_verify_leaf() {
    const int hay[] = {1, 2, 3, 9};
    const int pat[] = {1, 2, 3, 4};
    struct row {
        std::size_t hay_len, pat_len;
        std::size_t reached, p_reached;
        bool decided;
    };
    const row rows[] = {
        {3, 3, 3, 3, true},  // equal ranges: both ends, decided
        {2, 3, 2, 2, false}, // the haystack is a proper prefix of the pattern
        {4, 4, 3, 3, true},  // mismatch inside the haystack
        {4, 2, 2, 2, true},  // the pattern is used up inside the haystack
        {0, 2, 0, 0, false}, // empty haystack
        {2, 0, 0, 0, true},  // empty pattern
    };
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        const row& r = rows[i];
        const int* reached = 0;
        const int* p_reached = 0;
        bool decided = !r.decided;
        verify_leaf(hay, hay + r.hay_len, pat, pat + r.pat_len, &reached, &p_reached, &decided);
        CHECK_EQ(at_row(i, reached == hay + r.reached), at_row(i, true));
        CHECK_EQ(at_row(i, p_reached == pat + r.p_reached), at_row(i, true));
        CHECK_EQ(at_row(i, decided), at_row(i, r.decided));
    }
}

struct walk_case {
    haystack hay;
    int pattern[4];
    std::size_t pattern_len;
    std::size_t p_reached;
    bool decided;
};

// The segmented verifications over one and two levels write the same
// pattern position and decision as the rows say.
static void test_find_end_probe_verify_walks() {
    const walk_case cases[] = {
        // Match across segments, ending with the range.
        {{{1, cut, cut, 2, cut, 3}, 6}, {1, 2, 3}, 3, 3, true},
        // Match ending at a segment end with more range behind it.
        {{{1, 2, cut, cut, 5, 6}, 6}, {1, 2}, 2, 2, true},
        // The range ends first.
        {{{1, cut, 2}, 3}, {1, 2, 3}, 3, 2, false},
        // Mismatch in a later segment.
        {{{1, cut, 2, 7, cut, 3}, 6}, {1, 2, 3}, 3, 2, true},
        // Mismatch at the first element.
        {{{4, cut, 2}, 3}, {1, 2}, 2, 0, true},
        // Empty range; empty pattern.
        {{{0}, 0}, {1}, 1, 0, false},
        {{{1, cut, 2}, 3}, {0}, 0, 0, true},
    };
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const walk_case& wc = cases[i];
        const int* p = wc.pattern;
        const int* p_end = wc.pattern + wc.pattern_len;
        both_levels c(wc.hay);
        const int* p1 = 0;
        bool d1 = !wc.decided;
        verify_walk1(c.one.begin(), c.one.end(), p, p_end, &p1, &d1);
        const int* p2 = 0;
        bool d2 = !wc.decided;
        verify_walk2(c.two.begin(), c.two.end(), p, p_end, &p2, &d2);
        CHECK_EQ(at_row(i, p1 == p + wc.p_reached), at_row(i, true));
        CHECK_EQ(at_row(i, d1), at_row(i, wc.decided));
        CHECK_EQ(at_row(i, p2 == p + wc.p_reached), at_row(i, true));
        CHECK_EQ(at_row(i, d2), at_row(i, wc.decided));
    }
}
#endif

int main() {
    test_find_end_probe_table();
    test_find_end_probe_overlapping();
    test_find_end_probe_deque_block_boundary();
#if FIND_END_PROBE_VERIFY
    test_find_end_probe_verify_leaf();
    test_find_end_probe_verify_walks();
#endif
    return tessel::report_errors();
}
