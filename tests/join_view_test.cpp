// SPDX-License-Identifier: MIT
// ranges::join_view over a vector of vectors, which libc++ itself describes
// as segmented: with no include of the user's it takes the block path, and
// every answer is the iterator the view itself gives for that element,
// with empty inner vectors at the front, in the middle and at the back, and
// ranges that end at the view's end behind an empty inner vector. Elsewhere
// the view is not segmented and the case is skipped.
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000 && __cplusplus >= 202002L
#define TESSEL_TEST_JOIN_VIEW 1
#include <ranges>
#else
#define TESSEL_TEST_JOIN_VIEW 0
#endif

namespace {

#if TESSEL_TEST_JOIN_VIEW

namespace tc = tessel::container;

typedef std::vector<std::vector<int>> nested;
typedef decltype(std::views::join(std::declval<nested&>())) joined;
typedef std::ranges::iterator_t<joined> It;

static_assert(tc::is_segmented_iterator<It>::value,
              "libc++'s join_view iterator takes the block path");

const nested layouts[] = {
    {},
    {{}, {}},
    {{1, 2, 3}},
    {{}, {1, 2}, {}, {}, {3, 4, 5}, {}},
    {{1}, {2, 3}, {4}},
    {{5, 6}, {}, {1, 2}, {3}, {}},
};

std::string describe(const nested& v) {
    std::string s;
    for (const std::vector<int>& inner : v) {
        s += "{";
        for (std::size_t i = 0; i < inner.size(); ++i) {
            s += (i != 0 ? "," : "") + std::to_string(inner[i]);
        }
        s += "}";
    }
    return s;
}

TEST(JoinView, AnswersAreTheViewsOwnIterators) {
    const auto even = [](int x) { return x % 2 == 0; };
    for (const nested& layout : layouts) {
        nested v = layout;
        joined j = std::views::join(v);
        const std::vector<int> flat(j.begin(), j.end());
        const std::vector<int> pattern = {2, 3};
        const auto pos = [&](std::size_t i) { return std::next(j.begin(), std::ptrdiff_t(i)); };
        for (std::size_t lo = 0; lo <= flat.size(); ++lo) {
            for (std::size_t hi = lo; hi <= flat.size(); ++hi) {
                SCOPED_TRACE(describe(layout) + " [" + std::to_string(lo) + ", " +
                             std::to_string(hi) + ")");
                const auto fb = flat.begin() + std::ptrdiff_t(lo);
                const auto fe = flat.begin() + std::ptrdiff_t(hi);

                std::size_t want = hi;
                for (std::size_t i = hi; i > lo; --i) {
                    if (even(flat[i - 1])) {
                        want = i - 1;
                        break;
                    }
                }
                EXPECT_TRUE(tc::segmented_find_last_if(pos(lo), pos(hi), even) == pos(want));

                EXPECT_TRUE(tc::segmented_is_sorted_until(pos(lo), pos(hi)) ==
                            pos(std::size_t(std::is_sorted_until(fb, fe) - flat.begin())));

                EXPECT_TRUE(
                    tc::segmented_find_end(pos(lo), pos(hi), pattern.begin(), pattern.end()) ==
                    pos(std::size_t(std::find_end(fb, fe, pattern.begin(), pattern.end()) -
                                    flat.begin())));

                // Ends exactly at inner vectors' ends, and at the view's end.
                EXPECT_TRUE(tc::segmented_fill_n(pos(lo), hi - lo, 0) == pos(hi));
                std::vector<int> want_values = flat;
                std::fill(want_values.begin() + std::ptrdiff_t(lo),
                          want_values.begin() + std::ptrdiff_t(hi), 0);
                EXPECT_EQ(std::vector<int>(j.begin(), j.end()), want_values);
                std::copy(flat.begin(), flat.end(), j.begin()); // restore
            }
        }
    }
}

#else

TEST(JoinView, AnswersAreTheViewsOwnIterators) {
    GTEST_SKIP() << "join_view is segmented only under libc++ 16 and later, at C++20";
}

#endif

} // namespace
