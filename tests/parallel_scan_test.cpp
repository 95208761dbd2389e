// SPDX-License-Identifier: MIT
// The execution-policy overloads against the sequential standard algorithms:
// scans.
#include "parallel_cases.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the policy-taking scans against the std scans on a flat vector, then the transform scans
// without a policy for how they call their function. In the first test one reference vector is
// overwritten by a std call before each group of comparisons, so a std call and the checks below
// it have to stay together. Separate blocks scan a range into itself, where a lost input value
// would spoil the results after it.
template <class L>
class ParallelScans : public ::testing::Test {};
TYPED_TEST_SUITE(ParallelScans, Layouts, layout_names);

// ------------------------------------------------------------- scans

TYPED_TEST(ParallelScans, ScansCarryEachRunsTotal) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 15);
        const auto sn = static_cast<std::ptrdiff_t>(n);
        // A scan writes one value per element, so the returned end is at n in every case, and the
        // spare place behind it must still hold -9.
        auto check = [&](auto& out, auto end, const std::vector<int>& expect, const char* what) {
            std::vector<int> want = expect;
            want.resize(n + 1, -9);
            EXPECT_EQ(contents(out), want) << what;
            EXPECT_EQ(index(out, end), sn) << what;
        };
        std::vector<int> r(n);
        // Not commutative (and associative), so the order of the runs shows.
        auto keep_left_odd = [](int a, int b) { return a % 2 != 0 ? a : b; };
        std::inclusive_scan(v.begin(), v.end(), r.begin());
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_inclusive_scan(policy, l.begin(), l.end(), out.begin()), r,
                  "inclusive_scan");
        });
        // The operation yields the first odd value so far, or the latest value if there is none:
        // {4, 6, 7, 9, 2} scans to 4, 6, 7, 7, 7. A run that begins at the 9 has to put out the 7
        // carried in from before, not its own first odd value.
        std::inclusive_scan(v.begin(), v.end(), r.begin(), keep_left_odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                               keep_left_odd),
                  r, "inclusive_scan by a non-commutative op");
        });
        // The even init gives way to the first element, so these values equal those of the scan
        // without init. With the arguments swapped, an even first element would give 2 instead.
        std::inclusive_scan(v.begin(), v.end(), r.begin(), keep_left_odd, 2);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                               keep_left_odd, 2),
                  r, "inclusive_scan with init");
        });
        // Each output leaves out its own element: {3, 5, 1} with init 10 gives 10, 13, 18. The
        // last input is never part of a result.
        std::exclusive_scan(v.begin(), v.end(), r.begin(), 10);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_exclusive_scan(policy, l.begin(), l.end(), out.begin(), 10), r,
                  "exclusive_scan");
        });
        std::exclusive_scan(v.begin(), v.end(), r.begin(), 4, keep_left_odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_exclusive_scan(policy, l.begin(), l.end(), out.begin(), 4,
                                               keep_left_odd),
                  r, "exclusive_scan by a non-commutative op");
        });
        {
            TypeParam l(v);
            std::exclusive_scan(v.begin(), v.end(), r.begin(), 1);
            // Output i holds the total before element i, yet element i is still needed for the
            // next one. It must be read before its place is overwritten.
            tc::segmented_exclusive_scan(policy, l.begin(), l.end(), l.begin(), 1);
            EXPECT_EQ(contents(l), r) << "exclusive_scan in place";
        }
        // Turns 0..49 into 1..-48 and flips odd and even. The test for odd still works below zero,
        // since -3 % 2 is -1 and not 0. Inputs {3, 4, 6} become -2, -3, -5 and scan with
        // keep_left_odd to -2, -3, -3.
        auto neg = [](int x) { return 1 - x; };
        std::transform_inclusive_scan(v.begin(), v.end(), r.begin(), keep_left_odd, neg);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_transform_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                                         keep_left_odd, neg),
                  r, "transform_inclusive_scan");
        });
        std::transform_inclusive_scan(v.begin(), v.end(), r.begin(), std::plus<>(), neg, 7);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_transform_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                                         std::plus<>(), neg, 7),
                  r, "transform_inclusive_scan with init");
        });
        // The odd init wins over everything after it, so each output is 3. It must not go through
        // neg itself, which would turn it into -2.
        std::transform_exclusive_scan(v.begin(), v.end(), r.begin(), 3, keep_left_odd, neg);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_transform_exclusive_scan(policy, l.begin(), l.end(), out.begin(), 3,
                                                         keep_left_odd, neg),
                  r, "transform_exclusive_scan");
        });
        {
            TypeParam l(v);
            std::transform_inclusive_scan(v.begin(), v.end(), r.begin(), std::plus<>(), neg);
            tc::segmented_transform_inclusive_scan(policy, l.begin(), l.end(), l.begin(),
                                                   std::plus<>(), neg);
            EXPECT_EQ(contents(l), r) << "transform_inclusive_scan in place";
        }
    });
}

// The sequential transform scans, without a policy, call the transform
// once per element in order.
TEST(SequentialTransformScans, CallTheTransformOncePerElementInOrder) {
    // 300 elements fill inner vectors of 1, 37, 200, 3 and 59 with empty ones between, so the
    // order is checked across segment changes.
    const std::vector<int> v = values(300, 16);
    joined_vectors l(v);
    std::vector<int> seen, want(v.size()), got(v.size());
    // Appends to a shared vector without a lock, which works only because these calls take no
    // policy and stay on this thread.
    auto logged = [&seen](int x) {
        seen.push_back(x);
        return x * 2;
    };
    std::transform_inclusive_scan(v.begin(), v.end(), want.begin(), std::plus<>(),
                                  [](int x) { return x * 2; });
    tc::segmented_transform_inclusive_scan(l.begin(), l.end(), got.begin(), std::plus<>(), logged);
    EXPECT_EQ(got, want);
    EXPECT_EQ(seen, v);
    // Without this the log would hold 600 entries after the second scan.
    seen.clear();
    std::transform_exclusive_scan(v.begin(), v.end(), want.begin(), 5, std::plus<>(),
                                  [](int x) { return x * 2; });
    tc::segmented_transform_exclusive_scan(l.begin(), l.end(), got.begin(), 5, std::plus<>(),
                                           logged);
    EXPECT_EQ(got, want);
    // The log includes the last element too, although its transformed value enters no output of an
    // exclusive scan.
    EXPECT_EQ(seen, v);
}

} // namespace
