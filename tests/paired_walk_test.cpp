// SPDX-License-Identifier: MIT
// The paired walk's pieces: for a table of boundary patterns (segments of
// either side ending before, at or after the other's, empty segments on
// either side, a flat side, a nested side, starts inside a segment), the
// pieces a step is handed, forward and backward: their lengths, in order,
// where each starts, and the positions the walk hands back.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/detail_algo/walks/segmented_walk2.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

// Blocks whose segment iterator counts every look at a block past the last
// one: a walk must never step past the room it was given.
struct guarded_blocks {
    std::vector<std::vector<int>> blocks;
    int past_the_end = 0;
};

struct guarded_segment {
    guarded_blocks* owner;
    std::size_t index;
    guarded_segment& operator++() {
        ++index;
        return *this;
    }
    guarded_segment& operator--() {
        --index;
        return *this;
    }
    bool operator==(const guarded_segment& o) const { return index == o.index; }
    bool operator!=(const guarded_segment& o) const { return index != o.index; }
};

struct guarded_iterator {
    typedef std::forward_iterator_tag iterator_category;
    typedef int value_type;
    typedef std::ptrdiff_t difference_type;
    typedef int* pointer;
    typedef int& reference;
    guarded_segment s;
    std::size_t offset;
    int& operator*() const { return s.owner->blocks[s.index][offset]; }
    guarded_iterator& operator++() {
        if (++offset == s.owner->blocks[s.index].size()) {
            ++s.index;
            offset = 0;
        }
        return *this;
    }
    bool operator==(const guarded_iterator& o) const {
        return s.index == o.s.index && offset == o.offset;
    }
    bool operator!=(const guarded_iterator& o) const { return !(*this == o); }
};

} // namespace

namespace tessel {
namespace container {
template <>
struct segmented_iterator_traits<guarded_iterator> {
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef guarded_segment segment_iterator;
    typedef int* local_iterator;
    static segment_iterator segment(const guarded_iterator& it) { return it.s; }
    // A position's own place may be read (an end position's too).
    static local_iterator local(const guarded_iterator& it) {
        return it.s.index < it.s.owner->blocks.size()
                   ? it.s.owner->blocks[it.s.index].data() + it.offset
                   : nullptr;
    }
    static int* block(const segment_iterator& s) {
        if (s.index >= s.owner->blocks.size()) {
            ++s.owner->past_the_end;
            return nullptr;
        }
        return s.owner->blocks[s.index].data();
    }
    static local_iterator begin(const segment_iterator& s) { return block(s); }
    static local_iterator end(const segment_iterator& s) {
        int* b = block(s);
        return b == nullptr ? nullptr : b + s.owner->blocks[s.index].size();
    }
    // The end of a block is the next block's start, found without looking.
    static guarded_iterator compose(segment_iterator s, local_iterator p) {
        const std::size_t offset = static_cast<std::size_t>(p - s.owner->blocks[s.index].data());
        if (offset == s.owner->blocks[s.index].size()) {
            ++s.index;
            return guarded_iterator{s, 0};
        }
        return guarded_iterator{s, offset};
    }
};
} // namespace container
} // namespace tessel

namespace {

namespace da = tessel::container::detail_algo;
using tessel::container::segduo;
using test_detail::seg2_vector;
using test_detail::seg_vector;

typedef std::vector<std::size_t> sizes;
typedef std::vector<int> values;

// A piece as the step saw it: the first side's first value (the elements
// hold their own index) and the length.
struct piece {
    int start;
    int length;
    bool operator==(const piece& o) const { return start == o.start && length == o.length; }
};

std::ostream& operator<<(std::ostream& os, const piece& p) {
    return os << "{" << p.start << ", " << p.length << "}";
}

// Copies each piece and records it; stop_at ends the walk early there
// (as a mismatch would), -1 never. Lockstep: the step asks for the single
// loop over two segmented sides (as the copies do), else the nested walk.
template <bool Lockstep>
struct forward_recorder_of {
    std::vector<piece>* seen;
    int stop_at;
    template <class LA, class EA, class LB>
    segduo<LA, LB> operator()(LA a, EA ae, LB b) {
        piece p = {*a, 0};
        for (; a != ae && *a != stop_at; ++a, ++b, ++p.length) {
            *b = *a;
        }
        seen->push_back(p);
        return tessel::container::make_segduo(a, b);
    }
};

template <bool Lockstep>
struct backward_recorder_of {
    std::vector<piece>* seen;
    template <class LA, class LB>
    LB operator()(LA a, LA ae, LB be) {
        const int first = *a;
        int length = 0;
        while (ae != a) {
            *--be = *--ae;
            ++length;
        }
        const piece p = {first, length};
        seen->push_back(p);
        return be;
    }
};

typedef forward_recorder_of<false> forward_recorder;
typedef backward_recorder_of<false> backward_recorder;

} // namespace

namespace tessel {
namespace container {
namespace detail_algo {
template <>
struct walks_in_lockstep<forward_recorder_of<true>> : std::true_type {};
template <>
struct walks_in_lockstep<backward_recorder_of<true>> : std::true_type {};
} // namespace detail_algo
} // namespace container
} // namespace tessel

namespace {

// Segment sizes into a seg_vector whose elements are 0, 1, 2, ...
seg_vector<int> numbered(const sizes& s) {
    seg_vector<int> c;
    int next = 0;
    for (std::size_t n : s) {
        values v(n);
        for (int& x : v) {
            x = next++;
        }
        c.add_segment_range(v.begin(), v.end());
    }
    return c;
}

seg_vector<int> zeros(const sizes& s) {
    seg_vector<int> c;
    for (std::size_t n : s) {
        c.add_segment(n, -1);
    }
    return c;
}

template <class It>
long index_in(It begin, It pos, It end) {
    long k = 0;
    for (; begin != pos; ++begin, ++k) {
        if (begin == end) {
            return -1;
        }
    }
    return k;
}

struct boundary_case {
    const char* what;
    sizes first;              // segment sizes of the first side
    std::size_t from1;        // where the walked range starts in it
    std::size_t length;       // elements walked
    sizes second;             // segment sizes of the second side
    std::size_t from2;        // where the second side starts
    std::vector<int> forward; // expected piece lengths, front to back
};

const boundary_case cases[] = {
    {"boundaries interleaved, empty segments on both sides",
     {3, 0, 2, 4},
     0,
     9,
     {2, 0, 0, 5, 2},
     0,
     {2, 1, 2, 2, 2}},
    {"the same boundaries", {3, 3}, 0, 6, {3, 3}, 0, {3, 3}},
    {"empty segments first and last", {0, 4, 0}, 0, 4, {0, 0, 1, 3, 0}, 0, {1, 3}},
    {"starts inside segments", {5, 5}, 1, 6, {4, 5}, 3, {1, 3, 2}},
    {"second side longer than needed", {2, 2}, 0, 4, {3, 5, 0, 7}, 0, {2, 1, 1}},
    {"one long first segment", {9}, 0, 9, {1, 1, 0, 1, 6}, 0, {1, 1, 1, 6}},
    {"one long second segment", {1, 0, 1, 7}, 0, 9, {12}, 2, {1, 1, 7}},
    {"range inside one segment of each", {10}, 2, 5, {8}, 1, {5}},
    {"nothing to walk", {0, 3}, 1, 0, {2}, 0, {}},
};

class paired_walk_pieces : public ::testing::TestWithParam<boundary_case> {};

template <class Recorder>
void check_forward(const boundary_case& c) {
    seg_vector<int> a = numbered(c.first);
    seg_vector<int> b = zeros(c.second);
    const auto f1 = std::next(a.begin(), static_cast<long>(c.from1));
    const auto l1 = std::next(f1, static_cast<long>(c.length));
    const auto f2 = std::next(b.begin(), static_cast<long>(c.from2));
    std::vector<piece> seen;
    Recorder step = {&seen, -1};
    const auto r = da::paired_walk(f1, l1, f2, da::unbounded(), step);
    std::vector<piece> expected;
    int start = static_cast<int>(c.from1);
    for (int len : c.forward) {
        expected.push_back(piece{start, len});
        start += len;
    }
    EXPECT_EQ(expected, seen) << c.what;
    EXPECT_TRUE(r.first == l1);
    EXPECT_EQ(static_cast<long>(c.from2 + c.length), index_in(b.begin(), r.second, b.end()));
    // The pieces copied the range to its place.
    auto out = f2;
    for (auto it = f1; it != l1; ++it, ++out) {
        EXPECT_EQ(*it, *out);
    }
}

template <class Recorder>
void check_backward(const boundary_case& c) {
    seg_vector<int> a = numbered(c.first);
    seg_vector<int> b = zeros(c.second);
    const auto f1 = std::next(a.begin(), static_cast<long>(c.from1));
    const auto l1 = std::next(f1, static_cast<long>(c.length));
    const auto l2 = std::next(b.begin(), static_cast<long>(c.from2 + c.length));
    std::vector<piece> seen;
    Recorder step = {&seen};
    const auto r = da::paired_walk_backward(f1, l1, da::unbounded(), l2, step);
    std::vector<piece> expected;
    int start = static_cast<int>(c.from1 + c.length);
    for (auto len = c.forward.rbegin(); len != c.forward.rend(); ++len) {
        start -= *len;
        expected.push_back(piece{start, *len});
    }
    EXPECT_EQ(expected, seen) << c.what;
    EXPECT_TRUE(r.first == f1);
    EXPECT_EQ(static_cast<long>(c.from2), index_in(b.begin(), r.second, b.end()));
}

// The sides swapped: the intersection is symmetric, so the same lengths,
// now read off the second table column as the first side.
template <class Recorder>
void check_swapped(const boundary_case& c) {
    seg_vector<int> a = numbered(c.second);
    seg_vector<int> b = zeros(c.first);
    const auto f1 = std::next(a.begin(), static_cast<long>(c.from2));
    const auto l1 = std::next(f1, static_cast<long>(c.length));
    std::vector<piece> seen;
    Recorder step = {&seen, -1};
    da::paired_walk(f1, l1, std::next(b.begin(), static_cast<long>(c.from1)), da::unbounded(),
                    step);
    std::vector<int> lengths;
    for (const piece& p : seen) {
        lengths.push_back(p.length);
    }
    EXPECT_EQ(c.forward, lengths) << c.what;
}

// Each check over both shapes of the walk: the nested one and the single loop.
TEST_P(paired_walk_pieces, forward_in_order_and_positions_handed_back) {
    check_forward<forward_recorder>(GetParam());
    check_forward<forward_recorder_of<true>>(GetParam());
}

TEST_P(paired_walk_pieces, backward_is_the_same_pieces_from_the_back) {
    check_backward<backward_recorder>(GetParam());
    check_backward<backward_recorder_of<true>>(GetParam());
}

TEST_P(paired_walk_pieces, sides_swapped_give_the_same_lengths) {
    check_swapped<forward_recorder>(GetParam());
    check_swapped<forward_recorder_of<true>>(GetParam());
}

// A case prints as its description (in failure messages and test lists).
void PrintTo(const boundary_case& c, std::ostream* os) {
    *os << c.what;
}

// Each case is named by its description: letters and digits, the rest as _.
std::string case_name(const ::testing::TestParamInfo<boundary_case>& info) {
    std::string n = info.param.what;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(table, paired_walk_pieces, ::testing::ValuesIn(cases), case_name);

// One flat side: the pieces are the other side's segments.
TEST(paired_walk, flat_side_takes_the_other_sides_segments) {
    seg_vector<int> b = zeros({2, 0, 0, 5, 2});
    tessel::container::vector<int> a(9);
    for (int k = 0; k != 9; ++k) {
        a[static_cast<std::size_t>(k)] = k;
    }
    std::vector<piece> seen;
    forward_recorder step = {&seen, -1};
    da::paired_walk(a.begin(), a.end(), b.begin(), da::unbounded(), step);
    EXPECT_EQ((std::vector<piece>{{0, 2}, {2, 5}, {7, 2}}), seen);

    seen.clear();
    tessel::container::vector<int> out(9);
    seg_vector<int> src = numbered({4, 0, 5});
    da::paired_walk(src.begin(), std::next(src.begin(), 9), out.begin(), da::unbounded(), step);
    EXPECT_EQ((std::vector<piece>{{0, 4}, {4, 5}}), seen);
}

// A nested side: its inner segments cut the pieces too.
TEST(paired_walk, nested_side_recurses) {
    seg2_vector<int> a;
    int next = 0;
    for (const sizes& inner : {sizes{2, 3}, sizes{0}, sizes{4}}) {
        seg_vector<int> s;
        for (std::size_t n : inner) {
            values v(n);
            for (int& x : v) {
                x = next++;
            }
            s.add_segment_range(v.begin(), v.end());
        }
        a.add_segment(std::move(s));
    }
    seg_vector<int> b = zeros({1, 5, 3});
    std::vector<piece> seen;
    forward_recorder step = {&seen, -1};
    da::paired_walk(a.begin(), std::next(a.begin(), 9), b.begin(), da::unbounded(), step);
    EXPECT_EQ((std::vector<piece>{{0, 1}, {1, 1}, {2, 3}, {5, 1}, {6, 3}}), seen);

    seen.clear();
    backward_recorder back = {&seen};
    da::paired_walk_backward(a.begin(), std::next(a.begin(), 9), da::unbounded(),
                             std::next(b.begin(), 9), back);
    EXPECT_EQ((std::vector<piece>{{6, 3}, {5, 1}, {2, 3}, {1, 1}, {0, 1}}), seen);
}

// A step that stops ends the walk there; both positions point at the place.
template <bool Lockstep>
void early_exit_ends_the_walk_where_the_step_stopped() {
    seg_vector<int> a = numbered({3, 0, 2, 4});
    seg_vector<int> b = zeros({2, 0, 0, 5, 2});
    std::vector<piece> seen;
    forward_recorder_of<Lockstep> step = {&seen, 4};
    const auto r =
        da::paired_walk(a.begin(), std::next(a.begin(), 9), b.begin(), da::unbounded(), step);
    EXPECT_EQ((std::vector<piece>{{0, 2}, {2, 1}, {3, 1}}), seen);
    EXPECT_EQ(4, *r.first);
    EXPECT_EQ(4, index_in(b.begin(), r.second, b.end()));
}

TEST(paired_walk, early_exit_ends_the_walk_where_the_step_stopped) {
    early_exit_ends_the_walk_where_the_step_stopped<false>();
    early_exit_ends_the_walk_where_the_step_stopped<true>();
}

// A destination that ends exactly where the copy does, at the end of its
// last block: the walk never looks at a block past it, forward or backward.
template <bool Lockstep>
void never_steps_past_the_room_it_was_given() {
    guarded_blocks out;
    out.blocks = {{0, 0}, {0, 0, 0}, {0}};
    seg_vector<int> a = numbered({1, 5});
    std::vector<piece> seen;
    forward_recorder_of<Lockstep> step = {&seen, -1};
    const guarded_iterator first = {guarded_segment{&out, 0}, 0};
    const auto r =
        da::paired_walk(a.begin(), std::next(a.begin(), 6), first, da::unbounded(), step);
    EXPECT_EQ((std::vector<piece>{{0, 1}, {1, 1}, {2, 3}, {5, 1}}), seen);
    EXPECT_EQ(0, out.past_the_end);
    EXPECT_EQ(3u, r.second.s.index);
    EXPECT_EQ((std::vector<int>{3, 4}),
              std::vector<int>(out.blocks[1].begin() + 1, out.blocks[1].end()));

    // Backward: the destination starts exactly at its first block.
    seen.clear();
    backward_recorder_of<Lockstep> back = {&seen};
    guarded_blocks in;
    in.blocks = {{0, 1}, {2, 3, 4}};
    const guarded_iterator from = {guarded_segment{&in, 0}, 0};
    const guarded_iterator to = {guarded_segment{&in, 1}, 2};
    seg_vector<int> b = zeros({4});
    da::paired_walk(from, to, b.begin(), da::unbounded(), step);
    EXPECT_EQ(0, in.past_the_end);
    seg_vector<int> c = numbered({4});
    guarded_blocks dst;
    dst.blocks = {{0}, {0, 0, 0}};
    const guarded_iterator dst_end = {guarded_segment{&dst, 2}, 0};
    da::paired_walk_backward(c.begin(), std::next(c.begin(), 4), da::unbounded(), dst_end, back);
    EXPECT_EQ(0, dst.past_the_end - 1); // dst_end itself names the block past the last
    EXPECT_EQ(0, dst.blocks[0][0]);
    EXPECT_EQ(3, dst.blocks[1][2]);
}

TEST(paired_walk, never_steps_past_the_room_it_was_given) {
    never_steps_past_the_room_it_was_given<false>();
    never_steps_past_the_room_it_was_given<true>();
}

// A second side with an end: the walk stops where it runs out, and the
// first side's position says how far it got.
template <bool Lockstep>
void bounded_second_side_stops_the_walk() {
    seg_vector<int> a = numbered({3, 3});
    seg_vector<int> b = zeros({2, 0, 2, 6});
    std::vector<piece> seen;
    forward_recorder_of<Lockstep> step = {&seen, -1};
    const auto r = da::paired_walk(a.begin(), std::next(a.begin(), 6), b.begin(),
                                   std::next(b.begin(), 4), step);
    EXPECT_EQ((std::vector<piece>{{0, 2}, {2, 1}, {3, 1}}), seen);
    EXPECT_EQ(4, *r.first);
    EXPECT_TRUE(r.second == std::next(b.begin(), 4));

    seen.clear();
    backward_recorder_of<Lockstep> back = {&seen};
    const auto rb = da::paired_walk_backward(
        a.begin(), std::next(a.begin(), 6), std::next(b.begin(), 1), std::next(b.begin(), 4), back);
    EXPECT_EQ((std::vector<piece>{{4, 2}, {3, 1}}), seen);
    EXPECT_EQ(3, *rb.first);
    EXPECT_TRUE(rb.second == std::next(b.begin(), 1));
}

TEST(paired_walk, bounded_second_side_stops_the_walk) {
    bounded_second_side_stops_the_walk<false>();
    bounded_second_side_stops_the_walk<true>();
}

} // namespace
