// SPDX-License-Identifier: MIT
// The execution-policy overloads against the sequential standard algorithms:
// folds and copies.
#include "parallel_cases.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the policy-taking folds and copying algorithms over each layout, size and policy and holds
// them against results from the sequential std algorithms on a flat vector. The fold test builds
// its two ranges once per case and only reads them, so one pair of iterators serves all its calls.
// The copy test lays out fresh input and output for nearly every call, and a shared checker takes
// the output together with the returned iterator. Its reference vectors are reused from step to
// step, so each is refilled before the calls compared with it.
template <class L>
class ParallelCopies : public ::testing::Test {};
TYPED_TEST_SUITE(ParallelCopies, Layouts, layout_names);

// ------------------------------------------------------------- folds

TYPED_TEST(ParallelCopies, FoldsCombineTheRunsInOrder) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 11);
        TypeParam l(v);
        // The second range enters the cycle of inner lengths at 0, 0, 129, 7, 500, so for a large
        // n its segments end at 129, 136 and 636 whatever the layout of l. The two-range folds
        // must therefore keep pairs aligned while either side changes segment. w is the same data
        // flat, for the std calls.
        other_joined oj(values(n, 12));
        const std::vector<int> w = contents(oj);
        const auto b = l.begin(), e = l.end();
        auto odd = [](int x) { return x % 2 != 0; };
        EXPECT_EQ(tc::segmented_count(policy, b, e, 7), std::count(v.begin(), v.end(), 7));
        EXPECT_EQ(tc::segmented_count_if(policy, b, e, odd),
                  std::count_if(v.begin(), v.end(), odd));
        // Without an init the sum starts from int 0, which is also the result for n = 0. It stays
        // within int: at most 49 * 40000 = 1960000.
        EXPECT_EQ(tc::segmented_reduce(policy, b, e), std::reduce(v.begin(), v.end()));
        // The init may enter the total only once, however many runs there are. Added in each of
        // three runs, it would make the sum 2000 too large.
        EXPECT_EQ(tc::segmented_reduce(policy, b, e, 1000LL),
                  std::reduce(v.begin(), v.end(), 1000LL));
        // Both parameters are long long because the operation has to join partial results with
        // each other as well as take in elements.
        EXPECT_EQ(tc::segmented_reduce(policy, b, e, 0LL,
                                       [](long long a, long long x) { return std::max(a, x); }),
                  std::reduce(v.begin(), v.end(), 0LL,
                              [](long long a, long long x) { return std::max(a, x); }));
        auto sq = [](int x) { return static_cast<long long>(x) * x; };
        EXPECT_EQ(tc::segmented_transform_reduce(policy, b, e, 5LL, std::plus<>(), sq),
                  std::transform_reduce(v.begin(), v.end(), 5LL, std::plus<>(), sq));
        EXPECT_EQ(tc::segmented_transform_reduce(policy, b, e, oj.begin(), 3LL),
                  std::transform_reduce(v.begin(), v.end(), w.begin(), 3LL));
        auto diff = [](int x, int y) { return static_cast<long long>(x - y) * (x - y); };
        EXPECT_EQ(
            tc::segmented_transform_reduce(policy, b, e, oj.begin(), 0LL, std::plus<>(), diff),
            std::transform_reduce(v.begin(), v.end(), w.begin(), 0LL, std::plus<>(), diff));
        // Ties everywhere (values 0..49): the first smallest, the first
        // largest, and minmax_element's last largest.
        EXPECT_EQ(index(l, tc::segmented_min_element(policy, b, e)),
                  std::min_element(v.begin(), v.end()) - v.begin());
        EXPECT_EQ(index(l, tc::segmented_max_element(policy, b, e)),
                  std::max_element(v.begin(), v.end()) - v.begin());
        // Values in the same ten compare equal, which makes ties between different numbers. In
        // {12, 41, 49} max_element gives index 1, the first of the largest, while minmax_element
        // gives index 2 as its second.
        auto by_tens = [](int x, int y) { return x / 10 < y / 10; };
        EXPECT_EQ(index(l, tc::segmented_max_element(policy, b, e, by_tens)),
                  std::max_element(v.begin(), v.end(), by_tens) - v.begin());
        EXPECT_EQ(index(l, tc::segmented_min_element(policy, b, e, by_tens)),
                  std::min_element(v.begin(), v.end(), by_tens) - v.begin());
        const auto mm = tc::segmented_minmax_element(policy, b, e, by_tens);
        const auto rm = std::minmax_element(v.begin(), v.end(), by_tens);
        EXPECT_EQ(index(l, mm.first), rm.first - v.begin());
        EXPECT_EQ(index(l, mm.second), rm.second - v.begin());
        const auto mm2 = tc::segmented_minmax_element(policy, b, e);
        const auto rm2 = std::minmax_element(v.begin(), v.end());
        EXPECT_EQ(index(l, mm2.first), rm2.first - v.begin());
        EXPECT_EQ(index(l, mm2.second), rm2.second - v.begin());
    });
}

TYPED_TEST(ParallelCopies, CopiesWriteEveryOutputPositionOnce) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 13);
        const auto sn = static_cast<std::ptrdiff_t>(n);
        // Compares the whole output, n + 1 long, with the expected values padded with -9. The
        // padding covers the spare last place and, for shorter results, all that lies behind them,
        // so a write past the end shows as well as a missed one.
        auto check = [&](auto& out, auto end, const std::vector<int>& expect, const char* what) {
            std::vector<int> got = contents(out);
            std::vector<int> want = expect;
            want.resize(n + 1, -9);
            EXPECT_EQ(got, want) << what;
            // The returned iterator must stand just behind the last element written, which for the
            // filters and copy_n can be well before n.
            EXPECT_EQ(index(out, end), static_cast<long>(expect.size())) << what;
        };
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_copy(policy, l.begin(), l.end(), out.begin()), v, "copy");
        });
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            // Half the input, rounded down: n = 1 copies nothing, and n = 1000 writes 0..499 and
            // must leave 500..1000 at -9.
            check(out, tc::segmented_copy_n(policy, l.begin(), sn / 2, out.begin()),
                  std::vector<int>(v.begin(), v.begin() + sn / 2), "copy_n");
            // A negative count is taken as zero and gives back the start of the output.
            EXPECT_TRUE(tc::segmented_copy_n(policy, l.begin(), -1, out.begin()) == out.begin());
        });
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_move(policy, l.begin(), l.end(), out.begin()), v, "move");
        });
        auto twice = [](int x) { return 2 * x + 1; };
        std::vector<int> tv(n);
        std::transform(v.begin(), v.end(), tv.begin(), twice);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_transform(policy, l.begin(), l.end(), out.begin(), twice), tv,
                  "transform");
        });
        const std::vector<int> w = values(n, 14);
        std::vector<int> bv(n);
        // Subtraction shows swapped arguments: 3 and 10 must give -7, not 7.
        std::transform(v.begin(), v.end(), w.begin(), bv.begin(), std::minus<>());
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            other_joined second(w);
            check(out,
                  tc::segmented_transform(policy, l.begin(), l.end(), second.begin(), out.begin(),
                                          std::minus<>()),
                  bv, "binary transform");
        });
        {
            TypeParam l(v);
            // Input and output are the same range here, so each element has to be read before its
            // own place is written.
            tc::segmented_transform(policy, l.begin(), l.end(), l.begin(), twice);
            EXPECT_EQ(contents(l), tv) << "transform in place";
        }
        {
            TypeParam l(v);
            other_joined second(w);
            // Both sides are checked, since each must end up with the other's values; the result
            // is the end of the second range.
            const auto e2 = tc::segmented_swap_ranges(policy, l.begin(), l.end(), second.begin());
            EXPECT_EQ(contents(l), w) << "swap_ranges";
            EXPECT_EQ(contents(second), v) << "swap_ranges";
            EXPECT_EQ(index(second, e2), sn);
        }
        std::vector<int> rv(n);
        std::replace_copy(v.begin(), v.end(), rv.begin(), 3, -3);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_replace_copy(policy, l.begin(), l.end(), out.begin(), 3, -3),
                  rv, "replace_copy");
        });
        auto big = [](int x) { return x > 25; };
        // rv can be reused without clearing because every one of its n places is overwritten.
        std::replace_copy_if(v.begin(), v.end(), rv.begin(), big, 0);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_replace_copy_if(policy, l.begin(), l.end(), out.begin(), big, 0),
                  rv, "replace_copy_if");
        });
        // Filters: counts per run place each run's output.
        auto odd = [](int x) { return x % 2 != 0; };
        // The number kept isn't known beforehand, so the reference grows by push_back. If three
        // runs keep 30, 0 and 12 elements, their outputs start at 0, 30 and 30 and the returned
        // end is at 42.
        std::vector<int> fv;
        std::copy_if(v.begin(), v.end(), std::back_inserter(fv), odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_copy_if(policy, l.begin(), l.end(), out.begin(), odd), fv,
                  "copy_if");
        });
        // back_inserter appends, so the previous filter's values have to go first.
        fv.clear();
        std::remove_copy_if(v.begin(), v.end(), std::back_inserter(fv), odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_remove_copy_if(policy, l.begin(), l.end(), out.begin(), odd),
                  fv, "remove_copy_if");
        });
        fv.clear();
        std::remove_copy(v.begin(), v.end(), std::back_inserter(fv), 4);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_remove_copy(policy, l.begin(), l.end(), out.begin(), 4), fv,
                  "remove_copy");
        });
        std::vector<int> dv(n);
        // The first element is copied as it is and each later one has its predecessor subtracted:
        // {5, 8, 6} gives 5, 3, -2. A run after the first therefore needs the last input element
        // of the run before it.
        std::adjacent_difference(v.begin(), v.end(), dv.begin());
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_adjacent_difference(policy, l.begin(), l.end(), out.begin()),
                  dv, "adjacent_difference");
        });
        std::adjacent_difference(v.begin(), v.end(), dv.begin(), std::plus<>());
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_adjacent_difference(policy, l.begin(), l.end(), out.begin(),
                                                    std::plus<>()),
                  dv, "adjacent_difference with +");
        });
    });
}

} // namespace
