// SPDX-License-Identifier: MIT
// The four-a-trip loops: every element visited once, in order, for every
// length around the trip size, and searches that stop at the first hit from
// their own end (and touch nothing past it) wherever the hit lies.
#include <container/detail_algo/kernels/unrolled_loop.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace da = tessel::container::detail_algo;

struct record_visits {
    std::vector<int>& seen;
    void operator()(const int* p) { seen.push_back(*p); }
};

// Records what it tests; holds at the value `hit`.
struct record_test {
    std::vector<int>& seen;
    int hit;
    bool operator()(const int* p) {
        seen.push_back(*p);
        return *p == hit;
    }
};

std::vector<int> iota(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(i);
    }
    return v;
}

TEST(UnrolledLoop, ForEachVisitsEveryElementOnceInOrder) {
    for (int n = 0; n <= 13; ++n) {
        const std::vector<int> v = iota(n);
        std::vector<int> seen;
        record_visits body = {seen};
        da::unrolled_for_each(v.data(), v.data() + n, body);
        EXPECT_EQ(v, seen) << "n=" << n;
    }
}

TEST(UnrolledLoop, ForwardSearchStopsAtTheFirstHit) {
    for (int n = 0; n <= 13; ++n) {
        const std::vector<int> v = iota(n);
        // hit == n: no element matches, the search returns last.
        for (int hit = 0; hit <= n; ++hit) {
            std::vector<int> seen;
            record_test test = {seen, hit};
            const int* r = da::unrolled_find_if(v.data(), v.data() + n, test);
            EXPECT_EQ(v.data() + hit, r) << "n=" << n << " hit=" << hit;
            const std::vector<int> expected(v.begin(), v.begin() + (hit < n ? hit + 1 : n));
            EXPECT_EQ(expected, seen) << "n=" << n << " hit=" << hit;
        }
    }
}

TEST(UnrolledLoop, BackwardSearchStopsAtTheLastHit) {
    for (int n = 0; n <= 13; ++n) {
        const std::vector<int> v = iota(n);
        // hit == -1: no element matches, the search returns last.
        for (int hit = -1; hit < n; ++hit) {
            std::vector<int> seen;
            record_test test = {seen, hit};
            const int* r = da::unrolled_find_if_backward(v.data(), v.data() + n, test);
            EXPECT_EQ(hit < 0 ? v.data() + n : v.data() + hit, r) << "n=" << n << " hit=" << hit;
            std::vector<int> expected;
            for (int i = n - 1; i >= (hit < 0 ? 0 : hit); --i) {
                expected.push_back(i);
            }
            EXPECT_EQ(expected, seen) << "n=" << n << " hit=" << hit;
        }
    }
}

} // namespace
