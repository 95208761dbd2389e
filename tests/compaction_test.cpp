// SPDX-License-Identifier: MIT
// remove, remove_if and unique over segments of ints, where the kept
// elements of a read piece that the write room cannot hold pass through a
// buffer of 1024 ints: segments longer than the buffer, empty and
// one-element ones, inputs that remove everything, nothing, every other
// element or long runs (the write side far behind), checked against the
// standard algorithm over a vector of the same values: the whole container
// afterwards, the position returned and the order of the predicate's
// calls; and unique over doubles whose equal values differ in their bits.
#include "seg_vector.hpp"
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;
typedef test_detail::seg_vector<int> seg_ints;
typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 2048, void, false>> deque2048;

// Which elements go: 2 * k + 1 goes, 2 * k stays, so a value tells both
// where it came from and whether it is kept.
enum pattern_t { every_other, all_go, none_go, long_runs, scattered };

std::vector<int> values(pattern_t p, std::size_t n) {
    std::vector<int> v(n);
    unsigned state = 12345;
    for (std::size_t k = 0; k != n; ++k) {
        state = state * 1103515245u + 12345u;
        bool go = false;
        switch (p) {
        case every_other:
            go = k % 2 == 1;
            break;
        case all_go:
            go = true;
            break;
        case none_go:
            go = k == 0;
            break; // only the first: the write one behind
        case long_runs:
            go = (k / 1500) % 2 == 1 || k % 2900 == 7;
            break;
        case scattered:
            go = (state >> 16) % 5 < 2;
            break;
        }
        v[k] = 2 * static_cast<int>(k) + (go ? 1 : 0);
    }
    return v;
}

struct layout_case {
    const char* name;
    std::vector<std::size_t> segments;
};

const layout_case layouts[] = {
    {"long", {3000, 2500}},
    {"mixed", {0, 1, 1023, 1024, 1025, 0, 2049, 1, 3, 4100}},
    {"short", {7, 300, 1, 0, 129, 900, 64, 2, 1000}},
};

const pattern_t patterns[] = {every_other, all_go, none_go, long_runs, scattered};

std::size_t total(const layout_case& l) {
    std::size_t n = 0;
    for (std::size_t s : l.segments) {
        n += s;
    }
    return n;
}

std::unique_ptr<seg_ints> build(const layout_case& l, const std::vector<int>& v) {
    std::unique_ptr<seg_ints> c(new seg_ints);
    std::size_t at = 0;
    for (std::size_t s : l.segments) {
        c->add_segment_range(v.data() + at, v.data() + at + s);
        at += s;
    }
    return c;
}

template <class It>
std::ptrdiff_t offset(It first, It at) {
    return std::distance(first, at);
}

template <class C>
std::vector<int> contents(C& c) {
    return std::vector<int>(c.begin(), c.end());
}

struct logged_odd {
    std::vector<int>* log;
    bool operator()(int x) const {
        log->push_back(x);
        return (x & 1) != 0;
    }
};

// remove_if with its calls logged, and remove of the value of the first
// element that goes, each against the standard algorithm over v.
template <class C>
void check_remove(C& c, C& d, std::vector<int> v, const std::string& what) {
    SCOPED_TRACE(what);
    std::vector<int> w = v;
    std::vector<int> lib_log, std_log;
    const auto r = tc::segmented_remove_if(c.begin(), c.end(), logged_odd{&lib_log});
    const auto s = std::remove_if(v.begin(), v.end(), logged_odd{&std_log});
    EXPECT_EQ(s - v.begin(), offset(c.begin(), r));
    EXPECT_EQ(v, contents(c));
    EXPECT_EQ(std_log, lib_log);

    const auto first_odd = std::find_if(w.begin(), w.end(), [](int x) { return (x & 1) != 0; });
    const int value = first_odd == w.end() ? -1 : *first_odd;
    const auto rd = tc::segmented_remove(d.begin(), d.end(), value);
    const auto sw = std::remove(w.begin(), w.end(), value);
    EXPECT_EQ(sw - w.begin(), offset(d.begin(), rd));
    EXPECT_EQ(w, contents(d));
}

TEST(compaction, remove_over_long_and_short_segments) {
    for (const layout_case& l : layouts) {
        for (pattern_t p : patterns) {
            const std::vector<int> v = values(p, total(l));
            check_remove(*build(l, v), *build(l, v), v,
                         std::string(l.name) + ", pattern " + std::to_string(p));
        }
    }
}

TEST(compaction, remove_over_deques) {
    for (pattern_t p : patterns) {
        for (std::size_t n :
             {std::size_t(0), std::size_t(1), std::size_t(5000), std::size_t(9001)}) {
            const std::vector<int> v = values(p, n);
            const std::string what = "pattern " + std::to_string(p) + ", n " + std::to_string(n);
            deque2048 d(n), e(n);
            std::copy(v.begin(), v.end(), d.begin());
            std::copy(v.begin(), v.end(), e.begin());
            check_remove(d, e, v, "deque<2048>, " + what);
            std::deque<int> s(v.begin(), v.end());
            for (int k = 0; k != 77; ++k) { // the first element inside its block
                s.push_back(-2);
                s.pop_front();
            }
            std::copy(v.begin(), v.end(), s.begin());
            std::deque<int> t = s;
            check_remove(s, t, v, "std::deque, " + what);
        }
    }
}

// The value is an element of the range that the writes overwrite: every
// comparison after that write sees the new value, as the standard
// algorithm's do.
TEST(compaction, remove_value_read_from_the_range) {
    for (const layout_case& l : layouts) {
        std::vector<int> v = values(every_other, total(l));
        for (std::size_t k = 0; k < v.size(); k += 3) {
            v[k] = 4; // many equal values, some of them past the element
        }
        for (std::size_t at : {std::size_t(1), v.size() / 3, v.size() - 1}) {
            SCOPED_TRACE(std::string(l.name) + ", value at " + std::to_string(at));
            const std::unique_ptr<seg_ints> c = build(l, v);
            std::vector<int> w = v;
            auto ca = c->begin();
            std::advance(ca, static_cast<std::ptrdiff_t>(at));
            const auto r = tc::segmented_remove(c->begin(), c->end(), *ca);
            const auto s = std::remove(w.begin(), w.end(), w[at]);
            EXPECT_EQ(s - w.begin(), offset(c->begin(), r));
            EXPECT_EQ(w, contents(*c));
        }
    }
}

// The same over one flat range and over a std::deque, whose loops compare
// with a copy of the value wherever their writes cannot reach it.
TEST(compaction, remove_value_read_from_a_vector_and_a_std_deque) {
    std::vector<int> v = values(every_other, 3000);
    for (std::size_t k = 0; k < v.size(); k += 3) {
        v[k] = 4;
    }
    for (std::size_t at : {std::size_t(1), std::size_t(700), v.size() - 1}) {
        SCOPED_TRACE("value at " + std::to_string(at));
        std::vector<int> w = v;
        const auto s = std::remove(w.begin(), w.end(), w[at]);
        std::vector<int> f = v;
        const auto r = tc::segmented_remove(f.begin(), f.end(), f[at]);
        EXPECT_EQ(s - w.begin(), r - f.begin());
        EXPECT_EQ(w, f);
        std::deque<int> d(v.begin(), v.end());
        const auto rd = tc::segmented_remove(d.begin(), d.end(), d[at]);
        EXPECT_EQ(s - w.begin(), rd - d.begin());
        EXPECT_EQ(w, contents(d));
    }
}

// unique: runs of equal values of every length, long runs across the
// segments, and an input of one value.
std::vector<int> runs(std::size_t n, int kind) {
    std::vector<int> v(n);
    unsigned state = 777;
    int x = 0;
    for (std::size_t k = 0; k != n; ++k) {
        state = state * 1103515245u + 12345u;
        if (kind == 0   ? k % 2 == 0
            : kind == 1 ? (state >> 16) % 3 == 0
            : kind == 2 ? k % 1700 == 0
                        : false) {
            ++x;
        }
        v[k] = x;
    }
    return v;
}

TEST(compaction, unique_over_long_and_short_segments) {
    for (const layout_case& l : layouts) {
        for (int kind = 0; kind != 4; ++kind) {
            SCOPED_TRACE(std::string(l.name) + ", runs " + std::to_string(kind));
            std::vector<int> v = runs(total(l), kind);
            const std::unique_ptr<seg_ints> c = build(l, v);
            const auto r = tc::segmented_unique(c->begin(), c->end());
            const auto s = std::unique(v.begin(), v.end());
            EXPECT_EQ(s - v.begin(), offset(c->begin(), r));
            EXPECT_EQ(v, contents(*c));
        }
    }
}

// unique of doubles with == where equal values differ in their bits (0.0
// and -0.0) and NaN equals nothing: the first of each group is kept,
// bit for bit, over blocks of every kind of walk.
TEST(compaction, unique_keeps_the_first_of_equal_doubles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cycle[] = {0.0, -0.0, -0.0, 0.0, nan, nan, 1.5, 1.5, -0.0, 0.0, 2.0, nan};
    std::vector<double> v;
    for (int k = 0; k != 700; ++k) {
        v.insert(v.end(), std::begin(cycle), std::end(cycle));
        v.push_back(static_cast<double>(k % 3)); // runs that cross the blocks
    }
    std::vector<double> w = v;
    const std::ptrdiff_t n = std::unique(w.begin(), w.end()) - w.begin();
    const auto same = [](double a, double b) {
        return std::signbit(a) == std::signbit(b) && (a == b || (a != a && b != b));
    };
    std::deque<double> d(v.begin(), v.end());
    tc::deque_impl<double, void, false, tc::deque_opt<0, 2048, void, false>> b(v.size());
    std::copy(v.begin(), v.end(), b.begin());
    const std::ptrdiff_t nd = tc::segmented_unique(d.begin(), d.end()) - d.begin();
    const std::ptrdiff_t nb = offset(b.begin(), tc::segmented_unique(b.begin(), b.end()));
    ASSERT_EQ(n, nd);
    ASSERT_EQ(n, nb);
    EXPECT_TRUE(std::equal(w.begin(), w.begin() + n, d.begin(), same));
    EXPECT_TRUE(std::equal(w.begin(), w.begin() + n, b.begin(), same));
}

} // namespace
