// SPDX-License-Identifier: MIT
// What the differential test cannot see in the algorithms over one range:
// adjacent_find's pair that straddles two segments or two inner containers,
// planted at every boundary of small layouts (also behind forward-only
// iterators, which find the pair's first element again from the front);
// accumulate's floating-point sum, bit for bit the flat left fold's; a
// move-only function object through for_each_n; the range forms; and C++20
// views whose iterators are move-only or whose end is a sentinel.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <version>
#endif
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif

namespace {

namespace tc = tessel::container;
typedef std::vector<int> values;

template <class T>
using small_deque = tc::deque_impl<T, void, false, tc::deque_opt<0, 4, void, false>>;

// Every position of c, the end last.
template <class C>
std::vector<typename C::iterator> positions(C& c) {
    std::vector<typename C::iterator> pos;
    for (typename C::iterator it = c.begin(); it != c.end(); ++it) {
        pos.push_back(it);
    }
    pos.push_back(c.end());
    return pos;
}

struct counting_equal {
    std::size_t* calls;
    bool operator()(int a, int b) const {
        ++*calls;
        return a == b;
    }
};

// For every k where a new top-level segment starts, the values 0, 10, 20,
// ... with element k - 1 given element k's value, so that (k - 1, k) is the
// only equal pair: from every start before it, the pair is found with
// k - start comparisons, and a range that ends at k (the pair's second
// element outside it) finds none.
template <class C>
void straddling_pairs_are_found(C& c, const std::string& what) {
    typedef typename C::iterator It;
    typedef tc::segmented_iterator_traits<It> tr;
    const std::vector<It> pos = positions(c);
    const std::size_t n = pos.size() - 1;
    std::size_t boundaries = 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (tr::segment(pos[k]) == tr::segment(pos[k - 1])) {
            continue;
        }
        ++boundaries;
        for (std::size_t i = 0; i != n; ++i) {
            *pos[i] = 10 * static_cast<int>(i);
        }
        *pos[k - 1] = *pos[k];
        for (std::size_t from = 0; from != k; ++from) {
            const std::string where = what + ", pair at " + std::to_string(k - 1) + ", range [" +
                                      std::to_string(from) + ", ";
            EXPECT_TRUE(tc::segmented_adjacent_find(pos[from], pos[n]) == pos[k - 1])
                << where << n << ")";
            std::size_t calls = 0;
            const counting_equal eq = {&calls};
            EXPECT_TRUE(tc::segmented_adjacent_find(pos[from], pos[k + 1], eq) == pos[k - 1])
                << where << k + 1 << ")";
            EXPECT_EQ(calls, k - from) << where << k + 1 << ")";
            EXPECT_TRUE(tc::segmented_adjacent_find(pos[from], pos[k]) == pos[k])
                << where << k << ")";
        }
    }
    EXPECT_GE(boundaries, 3u) << what << ": the layout has too few boundaries to show anything";
}

template <class Category>
void fill_seg_vector(test_detail::seg_vector<int, Category>& c) {
    const std::size_t sizes[] = {0, 3, 0, 1, 0, 0, 2, 4, 1, 0};
    for (std::size_t n : sizes) {
        c.add_segment(n, 0);
    }
}

TEST(AdjacentFind, PairStraddlingEverySegmentBoundary) {
    small_deque<int> d(22);
    straddling_pairs_are_found(d, "deque<4>");

    test_detail::seg_vector<int> s;
    fill_seg_vector(s);
    straddling_pairs_are_found(s, "seg_vector with empty segments");

    test_detail::seg_vector<int, std::forward_iterator_tag> f;
    fill_seg_vector(f);
    straddling_pairs_are_found(f, "forward-only seg_vector");

    // Two levels: the boundaries between inner containers (empty ones too).
    test_detail::seg2_vector<int> s2;
    const std::size_t parts[][2] = {{2, 1}, {0, 0}, {1, 0}, {0, 3}, {2, 2}};
    for (const auto& p : parts) {
        test_detail::seg_vector<int> inner;
        inner.add_segment(p[0], 0);
        inner.add_segment(0, 0);
        inner.add_segment(p[1], 0);
        s2.add_segment(std::move(inner));
    }
    straddling_pairs_are_found(s2, "seg2_vector");
}

// Sums whose value depends on the order of the additions: 1e16 + 1 is 1e16
// in a double, so a regrouped sum differs from the left fold.
const double order_dependent[] = {1e16, 1.0,   -1e16, 1.0,   0.1,  3e-17, 1e16, -1.0,
                                  0.3,  -1e16, 1e-3,  2.5,   1e16, 1.0,   1.0,  -1e16,
                                  7.0,  0.1,   1e20,  -1e20, 0.2,  1e-9,  4.0,  1e16};

template <class T>
bool same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
void accumulate_is_the_left_fold() {
    const std::vector<T> v(std::begin(order_dependent), std::end(order_dependent));
    const T expected = std::accumulate(v.begin(), v.end(), T(0));
    // The fixture shows the fault: summed in another order, the bits differ.
    ASSERT_FALSE(same_bits(expected, std::accumulate(v.rbegin(), v.rend(), T(0))));

    small_deque<T> d(v.size());
    std::copy(v.begin(), v.end(), d.begin());
    EXPECT_TRUE(same_bits(tc::segmented_accumulate(d.begin(), d.end(), T(0)), expected));
    EXPECT_TRUE(same_bits(tc::segmented_accumulate(d, T(0), tc::segmented_default_plus()),
                          std::accumulate(v.begin(), v.end(), T(0), tc::segmented_default_plus())));

    test_detail::seg_vector<T> s;
    std::size_t at = 0;
    const std::size_t sizes[] = {0, 1, 5, 0, 2, 9, 0, 7};
    for (std::size_t n : sizes) {
        s.add_segment_range(v.begin() + static_cast<std::ptrdiff_t>(at),
                            v.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    ASSERT_EQ(at, v.size());
    EXPECT_TRUE(same_bits(tc::segmented_accumulate(s.begin(), s.end(), T(0)), expected));

    std::vector<std::vector<T>> rows = {
        {}, std::vector<T>(v.begin(), v.begin() + 3), {}, std::vector<T>(v.begin() + 3, v.end())};
    EXPECT_TRUE(same_bits(tc::segmented_accumulate(tc::joined(rows), T(0)), expected));
}

TEST(Accumulate, FloatingPointSumIsBitForBitTheLeftFold) {
    accumulate_is_the_left_fold<double>();
    accumulate_is_the_left_fold<float>();
}

// Moves only; it counts into a total outside, so the one object that every
// element saw is still checked after it is gone.
struct move_only_counter {
    std::unique_ptr<int> token;
    long* total;
    move_only_counter(long* t) : token(new int(0)), total(t) {}
    move_only_counter(move_only_counter&&) = default;
    move_only_counter(const move_only_counter&) = delete;
    void operator()(int x) { *total += x; }
};

TEST(ForEachN, MovesAMoveOnlyFunctionObjectIn) {
    const values sample = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5};
    small_deque<int> d(sample.size());
    std::copy(sample.begin(), sample.end(), d.begin());
    test_detail::seg2_vector<int> s2;
    s2.add_flat_segment_range(sample.begin(), sample.begin() + 4);
    s2.add_flat_segment_range(sample.begin() + 4, sample.end());
    for (std::size_t n = 0; n <= sample.size(); ++n) {
        const long expected =
            std::accumulate(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(n), 0L);
        long total = 0;
        EXPECT_TRUE(tc::segmented_for_each_n(d.begin(), n, move_only_counter(&total)) ==
                    d.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(total, expected) << "deque, n = " << n;
        total = 0;
        EXPECT_TRUE(tc::segmented_for_each_n(s2.begin(), n, move_only_counter(&total)) ==
                    std::next(s2.begin(), static_cast<std::ptrdiff_t>(n)));
        EXPECT_EQ(total, expected) << "seg2_vector, n = " << n;
    }
}

// The range forms give what the iterator forms give over begin(r), end(r):
// over a vector, a C array, the block deque and a temporary joined view
// (which borrows its elements).
TEST(RangeOverloads, EveryRangeFormMatchesItsIteratorForm) {
    const values sample = {3, 1, 3, 3, 0, 2, 3, 1, 3, 3, 2, 3, 0, 3, 1, 3, 3, 2, 3, 3, 1};
    const auto is_three = [](int x) { return x == 3; };
    const auto greater = [](int a, int b) { return a > b; };
    const auto square = [](int x) { return x * x; };
    const auto apart = [](int a, int b) { return b - a == 2; };
    const auto fold = [](long acc, int x) { return (acc * 7 + x) % 1009; };
    const values pattern = {2, 3};
    const int sum = std::accumulate(sample.begin(), sample.end(), 0);
    values v = sample;
    int a[21];
    std::copy(sample.begin(), sample.end(), a);
    small_deque<int> d(sample.size());
    std::copy(sample.begin(), sample.end(), d.begin());
    std::vector<values> rows = {{},
                                values(sample.begin(), sample.begin() + 6),
                                {},
                                values(sample.begin() + 6, sample.end())};
    auto check = [&](auto&& r, const std::string& what) {
        const auto first = tc::detail_algo::range_begin(r);
        const auto last = tc::detail_algo::range_end(r);
        EXPECT_EQ(tc::segmented_count(r, 3), tc::segmented_count(first, last, 3)) << what;
        EXPECT_EQ(tc::segmented_count_if(r, is_three),
                  std::count_if(sample.begin(), sample.end(), is_three))
            << what;
        EXPECT_TRUE(tc::segmented_find(r, 2) == tc::segmented_find(first, last, 2)) << what;
        EXPECT_TRUE(tc::segmented_find_if(r, is_three) == first) << what;
        EXPECT_TRUE(tc::segmented_find_if_not(r, is_three) ==
                    tc::segmented_find_if_not(first, last, is_three))
            << what;
        EXPECT_TRUE(tc::segmented_find_last(r, 0) == tc::segmented_find_last(first, last, 0))
            << what;
        EXPECT_TRUE(tc::segmented_find_last_if_not(r, is_three) ==
                    tc::segmented_find_last_if_not(first, last, is_three))
            << what;
        EXPECT_FALSE(tc::segmented_all_of(r, is_three)) << what;
        EXPECT_TRUE(tc::segmented_any_of(r, is_three)) << what;
        EXPECT_FALSE(tc::segmented_none_of(r, is_three)) << what;
        EXPECT_EQ(tc::segmented_accumulate(r, 0), sum) << what;
        EXPECT_EQ(tc::segmented_accumulate(r, 1L, fold),
                  std::accumulate(sample.begin(), sample.end(), 1L, fold))
            << what;
        EXPECT_EQ(tc::segmented_reduce(r), sum) << what;
        EXPECT_EQ(tc::segmented_reduce(r, 10L), sum + 10L) << what;
        EXPECT_EQ(tc::segmented_reduce(r, 0, [](int x, int y) { return std::max(x, y); }), 3)
            << what;
        EXPECT_EQ(tc::segmented_transform_reduce(r, 0, tc::segmented_default_plus(), square),
                  std::inner_product(sample.begin(), sample.end(), sample.begin(), 0))
            << what;
        EXPECT_TRUE(tc::segmented_min_element(r) == tc::segmented_min_element(first, last)) << what;
        EXPECT_TRUE(tc::segmented_min_element(r, greater) ==
                    tc::segmented_min_element(first, last, greater))
            << what;
        EXPECT_TRUE(tc::segmented_max_element(r) == tc::segmented_max_element(first, last)) << what;
        EXPECT_TRUE(tc::segmented_max_element(r, greater) ==
                    tc::segmented_max_element(first, last, greater))
            << what;
        EXPECT_TRUE(tc::segmented_minmax_element(r) == tc::segmented_minmax_element(first, last))
            << what;
        EXPECT_TRUE(tc::segmented_minmax_element(r, greater) ==
                    tc::segmented_minmax_element(first, last, greater))
            << what;
        EXPECT_TRUE(tc::segmented_adjacent_find(r) == tc::segmented_adjacent_find(first, last))
            << what;
        EXPECT_TRUE(tc::segmented_adjacent_find(r, apart) ==
                    tc::segmented_adjacent_find(first, last, apart))
            << what;
        EXPECT_TRUE(tc::segmented_find_end(r, pattern, apart) ==
                    tc::segmented_find_end(first, last, pattern.begin(), pattern.end(), apart))
            << what;
    };
    check(v, "vector");
    check(a, "C array");
    check(d, "deque<4>");
    check(tc::joined(rows), "temporary joined view");
}

#if defined(__cpp_lib_ranges) && !defined(__clang__) || defined(_LIBCPP_VERSION)
// Views whose iterators only move (the algorithms that take input
// iterators) and whose end is a sentinel.
TEST(Cxx20Iterators, MoveOnlyIteratorsAndSentinelEnds) {
    const auto odd = [](int x) { return x % 2 != 0; };
    std::istringstream a("1 2 3 4 5");
    EXPECT_EQ(tc::segmented_count_if(std::views::istream<int>(a), odd), 3);
    std::istringstream b("1 2 3 4 5");
    EXPECT_EQ(tc::segmented_accumulate(std::views::istream<int>(b), 0), 15);
    std::istringstream c("1 2 3 4 5");
    EXPECT_EQ(tc::segmented_reduce(std::views::istream<int>(c), 1), 16);
    std::istringstream e("1 3 5 6 7");
    EXPECT_FALSE(tc::segmented_all_of(std::views::istream<int>(e), odd));
    std::istringstream f("2 4 6 7 8");
    auto numbers = std::views::istream<int>(f);
    EXPECT_EQ(*tc::segmented_find_if(numbers, odd), 7);
    std::istringstream g("1 2 3 4 5");
    auto more = std::views::istream<int>(g);
    long total = 0;
    tc::segmented_for_each_n(more.begin(), 3, move_only_counter(&total));
    EXPECT_EQ(total, 6);

    const auto counted = std::views::iota(0) | std::views::take(6); // a sentinel end
    EXPECT_EQ(*tc::segmented_max_element(counted), 5);
    EXPECT_EQ(*tc::segmented_minmax_element(counted).first, 0);
    EXPECT_TRUE(tc::segmented_adjacent_find(counted) == counted.end());
    EXPECT_EQ(tc::segmented_count(counted, 3), 1);
}
#endif

} // namespace
