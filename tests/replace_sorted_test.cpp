// SPDX-License-Identifier: MIT
// What the suites cannot see from results alone: which elements the
// comparator of segmented_is_sorted_until and the predicate of
// segmented_replace_if are called on, how often and in what order, over every
// sub-range of one- and two-level containers with empty segments and empty
// inner containers.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "shape_harness.hpp"

#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/replace.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using tessel::container::segmented_is_sorted_until;
using tessel::container::segmented_replace_if;
using test_detail::iter_at;
using test_detail::seg2_vector;
using test_detail::seg_vector;

typedef std::vector<std::vector<int>> layout;

// Values are placeholders; each case writes its own through the addresses.
void build(seg_vector<int>& c, const layout& segs) {
    for (size_t i = 0; i < segs.size(); ++i) {
        c.add_segment_range(segs[i].data(), segs[i].data() + segs[i].size());
    }
}

void build(seg2_vector<int>& c, const std::vector<layout>& inner) {
    for (size_t i = 0; i < inner.size(); ++i) {
        seg_vector<int> s;
        build(s, inner[i]);
        c.add_segment(std::move(s));
    }
}

// The address of every element in range order, the end element last.
template <class Cont>
std::vector<int*> addresses(Cont& c) {
    std::vector<int*> a;
    typename Cont::iterator it = c.begin();
    for (; it != c.end(); ++it) {
        a.push_back(&*it);
    }
    a.push_back(&*it);
    return a;
}

const layout one_level = {{}, {0, 0}, {}, {}, {0}, {0, 0, 0}, {}};
const std::vector<layout> two_level = {{}, {{0, 0}}, {}, {{}, {0}}, {{}}, {{0}, {}, {0, 0}}, {}};

typedef std::vector<std::pair<const int*, const int*>> pair_log;

// Compares by value and records (current, predecessor) by address.
struct recording_less {
    pair_log* log;
    bool operator()(const int& a, const int& b) const {
        log->push_back(std::make_pair(&a, &b));
        return a < b;
    }
};

struct counting_less {
    size_t* count;
    bool operator()(int a, int b) const {
        ++*count;
        return a < b;
    }
};

// For every sub-range [from, to) and every place of the first descent (or
// none): the comparisons are exactly (element i, element i - 1) for i from
// from + 1 up to the descent, as many as the flat search makes, and the
// result is the descent. The log shows any element read outside the range;
// those elements also break the order, so that a read before the range
// changes the result as well.
template <class Cont>
void check_sorted_until_comparisons(Cont& c) {
    const std::vector<int*> at = addresses(c);
    const size_t n = at.size() - 1;
    for (size_t from = 0; from <= n; ++from) {
        for (size_t to = from; to <= n; ++to) {
            for (size_t d = from; d < std::max(to, from + 1); ++d) { // d == from: no descent
                for (size_t i = 0; i <= n; ++i) {
                    *at[i] = i < from ? 1000 : i >= to ? -1000 : static_cast<int>(10 * i);
                }
                if (d != from) {
                    *at[d] = *at[d - 1] - 1;
                }
                const size_t stop = d != from ? d : to;
                SCOPED_TRACE("range [" + std::to_string(from) + ", " + std::to_string(to) +
                             "), descent at " + (d != from ? std::to_string(d) : "none"));

                pair_log log;
                const recording_less rec = {&log};
                EXPECT_TRUE(segmented_is_sorted_until(iter_at(c, from), iter_at(c, to), rec) ==
                            iter_at(c, stop));
                pair_log expected;
                for (size_t i = from + 1; i <= stop && i < to; ++i) {
                    expected.push_back(std::make_pair(at[i], at[i - 1]));
                }
                EXPECT_EQ(log, expected);

                std::vector<int> flat;
                for (size_t i = from; i < to; ++i) {
                    flat.push_back(*at[i]);
                }
                size_t flat_count = 0;
                const counting_less cnt = {&flat_count};
                const std::vector<int>::iterator flat_stop =
                    std::is_sorted_until(flat.begin(), flat.end(), cnt);
                EXPECT_EQ(static_cast<size_t>(flat_stop - flat.begin()), stop - from);
                EXPECT_EQ(log.size(), flat_count);
            }
        }
    }
}

TEST(SortedUntil, ComparesEachElementOnceWithItsPredecessorInRangeOnly) {
    seg_vector<int> c1;
    build(c1, one_level);
    check_sorted_until_comparisons(c1);
    seg2_vector<int> c2;
    build(c2, two_level);
    check_sorted_until_comparisons(c2);
}

// Records the address of every element it is called on; holds for odd values.
struct recording_odd {
    std::vector<const int*>* log;
    bool operator()(const int& x) const {
        log->push_back(&x);
        return x % 2 != 0;
    }
};

template <class Cont>
void check_replace_if_calls(Cont& c) {
    const std::vector<int*> at = addresses(c);
    const size_t n = at.size() - 1;
    for (size_t from = 0; from <= n; ++from) {
        for (size_t to = from; to <= n; ++to) {
            for (size_t i = 0; i <= n; ++i) {
                *at[i] = static_cast<int>(i);
            }
            SCOPED_TRACE("range [" + std::to_string(from) + ", " + std::to_string(to) + ")");
            std::vector<const int*> log;
            const recording_odd pred = {&log};
            segmented_replace_if(iter_at(c, from), iter_at(c, to), pred, -1);
            EXPECT_EQ(log, std::vector<const int*>(at.begin() + static_cast<long>(from),
                                                   at.begin() + static_cast<long>(to)));
            for (size_t i = 0; i <= n; ++i) {
                const bool replaced = i >= from && i < to && i % 2 != 0;
                EXPECT_EQ(*at[i], replaced ? -1 : static_cast<int>(i)) << "element " << i;
            }
        }
    }
}

TEST(ReplaceIf, PredicateCalledOncePerElementInRangeOrder) {
    seg_vector<int> c1;
    build(c1, one_level);
    check_replace_if_calls(c1);
    seg2_vector<int> c2;
    build(c2, two_level);
    check_replace_if_calls(c2);
}

} // namespace
