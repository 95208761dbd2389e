// SPDX-License-Identifier: MIT
// partition_copy into segmented outputs whose segments hold hundreds or
// thousands of elements, from sources long enough to fill several of them:
// the plain loop, the runs of 8 and the tested loop each take over at some
// room, from outputs that start at a segment's start or inside one, for
// inputs that send every other element, all, none, long runs or a scattered
// choice to the first output. Checked against std::partition_copy into
// vectors: both outputs' contents, the ends returned and the order of the
// predicate's calls.
#include "seg_vector.hpp"
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;
typedef test_detail::seg_vector<int> seg_ints;
typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 256, void, false>> deque256;
typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 1024, void, false>> deque1024;

enum pattern_t { every_other, all_pass, none_pass, long_runs, scattered };
const pattern_t patterns[] = {every_other, all_pass, none_pass, long_runs, scattered};

// Odd values pass; a value tells where it came from.
std::vector<int> values(pattern_t p, std::size_t n) {
    std::vector<int> v(n);
    unsigned state = 777;
    for (std::size_t k = 0; k != n; ++k) {
        state = state * 1103515245u + 12345u;
        bool pass = false;
        switch (p) {
        case every_other:
            pass = k % 2 == 1;
            break;
        case all_pass:
            pass = true;
            break;
        case none_pass:
            pass = false;
            break;
        case long_runs:
            pass = (k / 700) % 2 == 1 || k % 1300 == 5;
            break;
        case scattered:
            pass = (state >> 16) % 7 < 3;
            break;
        }
        v[k] = 2 * static_cast<int>(k) + (pass ? 1 : 0);
    }
    return v;
}

struct logged_odd {
    std::vector<int>* log;
    bool operator()(int x) const {
        log->push_back(x);
        return (x & 1) != 0;
    }
};

seg_ints segments_of(const std::vector<std::size_t>& sizes) {
    seg_ints c;
    for (std::size_t s : sizes) {
        c.add_segment(s, -1);
    }
    return c;
}

// Runs the library into yes and no from the given offsets and the standard
// algorithm into vectors of the same sizes, and compares.
template <class Src, class Out>
void check(Src& src, const std::vector<int>& v, Out& yes, Out& no, std::size_t at_yes,
           std::size_t at_no, const std::string& what) {
    SCOPED_TRACE(what);
    std::vector<int> want_yes(yes.begin(), yes.end()), want_no(no.begin(), no.end());
    std::vector<int> lib_log, std_log;
    const auto r = tc::segmented_partition_copy(
        src.begin(), src.end(), std::next(yes.begin(), std::ptrdiff_t(at_yes)),
        std::next(no.begin(), std::ptrdiff_t(at_no)), logged_odd{&lib_log});
    const auto s =
        std::partition_copy(v.begin(), v.end(), want_yes.begin() + std::ptrdiff_t(at_yes),
                            want_no.begin() + std::ptrdiff_t(at_no), logged_odd{&std_log});
    EXPECT_EQ(s.first - want_yes.begin(), std::distance(yes.begin(), r.first));
    EXPECT_EQ(s.second - want_no.begin(), std::distance(no.begin(), r.second));
    EXPECT_EQ(want_yes, std::vector<int>(yes.begin(), yes.end()));
    EXPECT_EQ(want_no, std::vector<int>(no.begin(), no.end()));
    EXPECT_EQ(std_log, lib_log);
}

const std::size_t lengths[] = {5000, 1023, 2049};
const std::size_t starts[] = {0, 1, 300};

TEST(partition_copy_rooms, into_long_segments_of_a_vector_of_segments) {
    const std::vector<std::size_t> shape = {1024, 700, 1, 0, 300, 2000, 5, 4000};
    for (std::size_t n : lengths) {
        for (pattern_t p : patterns) {
            const std::vector<int> v = values(p, n);
            for (std::size_t at : starts) {
                seg_ints src;
                src.add_segment_range(v.data(), v.data() + n / 3);
                src.add_segment_range(v.data() + n / 3, v.data() + n);
                seg_ints yes = segments_of(shape), no = segments_of(shape);
                check(src, v, yes, no, at, at / 2,
                      std::to_string(n) + " pattern " + std::to_string(p) + " from " +
                          std::to_string(at));
            }
        }
    }
}

template <class D>
void into_blocks(const char* name) {
    for (std::size_t n : lengths) {
        for (pattern_t p : patterns) {
            const std::vector<int> v = values(p, n);
            for (std::size_t at : starts) {
                std::vector<int> src = v; // one piece longer than any room
                D yes(n + 300), no(n + 300);
                check(src, v, yes, no, at, 0,
                      std::string(name) + " " + std::to_string(n) + " pattern " +
                          std::to_string(p) + " from " + std::to_string(at));
                D from(n), yes2(n + 300), no2(n + 300);
                std::copy(v.begin(), v.end(), from.begin());
                check(from, v, yes2, no2, 0, at,
                      std::string(name) + " from blocks " + std::to_string(n) + " pattern " +
                          std::to_string(p) + " from " + std::to_string(at));
            }
        }
    }
}

TEST(partition_copy_rooms, into_blocks_of_a_deque) {
    into_blocks<deque256>("blocks of 256");
    into_blocks<deque1024>("blocks of 1024");
}

} // namespace
