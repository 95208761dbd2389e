// SPDX-License-Identifier: MIT
// The execution-policy overloads against the sequential standard algorithms:
// the split, visits, searches, the threads used and exceptions (parallel_cases.hpp
// says how the cases are laid out).
#include "parallel_cases.hpp"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

namespace {

// The fixture holds no state. Each typed test builds its own TypeParam from a plain std::vector,
// runs the policy overload on it, and compares the result with the sequential standard algorithm
// on that vector, so cases cannot affect one another. Results are compared as values and as
// distances from begin, because iterators of different layouts have no common type.
template <class L>
class Parallel : public ::testing::Test {};
// The layout's name becomes part of the test name, with every character that is not a letter or
// digit turned into an underscore: "std::deque grown at both ends" gives
// std__deque_grown_at_both_ends.
TYPED_TEST_SUITE(Parallel, Layouts, layout_names);

// ------------------------------------------------------------- the split

// Boundaries fall at segment starts unless a segment is longer than a run;
// the runs cover the range in order, none is empty, and there are at most
// the store's limit of them.
TYPED_TEST(Parallel, SplitCoversTheRangeInRunsOfWholeSegments) {
    for (std::size_t n : sizes) {
        SCOPED_TRACE(std::to_string(n) + " elements");
        const std::vector<int> v = values(n, 1);
        TypeParam l(v);
        using It = decltype(l.begin());
        // 256 is the capacity of the store and 64 below is the grain. At 40000 elements, runs of
        // 64 would come to 625, so the split has to use longer runs to stay within 256.
        tc::detail_algo::range_split<It, 256> split;
        split.start(l.begin());
        tc::detail_algo::split_range(l.begin(), l.end(), 64, split);
        // An empty range still counts as one run, from begin to end, so at(0) and at(1) are both
        // valid and equal when n is 0.
        ASSERT_GE(split.runs(), 1u);
        ASSERT_LE(split.runs(), 256u);
        EXPECT_TRUE(split.at(0) == l.begin());
        EXPECT_TRUE(split.at(split.runs()) == l.end());
        EXPECT_EQ(split.size(), static_cast<std::ptrdiff_t>(n));
        for (std::size_t k = 0; k != split.runs(); ++k) {
            // The offset kept by the split is checked against the distance actually walked from
            // begin; a boundary placed correctly but counted wrongly fails here.
            EXPECT_EQ(index(l, split.at(k)), split.offset(k)) << "boundary " << k;
            // With n equal to 0 the single run has equal offsets at both ends, so the strict
            // comparison holds only for a range with elements.
            if (n != 0) {
                EXPECT_LT(split.offset(k), split.offset(k + 1)) << "run " << k << " is empty";
            }
        }
        if (n >= 1000) {
            EXPECT_GT(split.runs(), 1u);
        }
        if (n < 64) {
            EXPECT_EQ(split.runs(), 1u);
        }
    }
}

// The start lies 3 elements into the deque, so run 0 begins inside a block. That is why the loop
// starts at boundary 1, and it stops before the last boundary, which is the end of the range. The
// 99997 remaining elements average at least 390 per run under the limit of 256.
TEST(ParallelSplit, LibraryDequeRunsStartAtBlockStarts) {
    const std::vector<int> v = values(100000, 2);
    lib_deque l(v);
    using It = decltype(l.begin());
    using tr = tc::segmented_iterator_traits<It>;
    tc::detail_algo::range_split<It, 256> split;
    tc::detail_algo::split_range(std::next(l.begin(), 3), l.end(), 64, split);
    ASSERT_GT(split.runs(), 100u);
    for (std::size_t k = 1; k != split.runs(); ++k) {
        // A boundary is at a block start when its local position equals the begin of the segment
        // it points into.
        EXPECT_TRUE(tr::local(split.at(k)) == tr::begin(tr::segment(split.at(k))))
            << "boundary " << k << " at offset " << split.offset(k);
    }
}

// ------------------------------------------------------------- visits and writes

TYPED_TEST(Parallel, VisitsAndWritesEveryElementOnce) {
    // Each block below builds a fresh layout, since these algorithms change the elements and a
    // reused one would carry over the earlier writes.
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 3);
        const auto sn = static_cast<std::ptrdiff_t>(n);
        {
            TypeParam l(v);
            // The update has no integer fixed point and does not undo itself, so both a skipped
            // and a doubled visit show: 2 must become 7, while a second visit would make it 22.
            tc::segmented_for_each(policy, l.begin(), l.end(), [](int& x) { x = x * 3 + 1; });
            std::vector<int> r = v;
            std::for_each(r.begin(), r.end(), [](int& x) { x = x * 3 + 1; });
            EXPECT_EQ(contents(l), r) << "for_each";
        }
        // The counts cover a negative one, none, half and the whole range. A negative count must
        // behave like zero: nothing is changed and begin is returned.
        for (std::ptrdiff_t m : {std::ptrdiff_t(-1), std::ptrdiff_t(0), sn / 2, sn}) {
            TypeParam l(v);
            const auto p = tc::segmented_for_each_n(policy, l.begin(), m, [](int& x) { ++x; });
            std::vector<int> r = v;
            // The count is clamped for the reference only, because the standard algorithm is not
            // defined for a negative one; the overload under test gets m as it is.
            const auto q =
                std::for_each_n(r.begin(), std::max<std::ptrdiff_t>(m, 0), [](int& x) { ++x; });
            EXPECT_EQ(contents(l), r) << "for_each_n " << m;
            // The returned iterator must stand just past the last element visited, so for m equal
            // to n it is the end.
            EXPECT_EQ(index(l, p), q - r.begin()) << "for_each_n " << m;
        }
        {
            TypeParam l(v);
            tc::segmented_fill(policy, l.begin(), l.end(), 7);
            EXPECT_EQ(contents(l), std::vector<int>(n, 7)) << "fill";
        }
        for (std::ptrdiff_t m : {std::ptrdiff_t(-3), sn / 3, sn}) {
            TypeParam l(v);
            const auto p = tc::segmented_fill_n(policy, l.begin(), m, 9);
            std::vector<int> r = v;
            const auto q = std::fill_n(r.begin(), std::max<std::ptrdiff_t>(m, 0), 9);
            EXPECT_EQ(contents(l), r) << "fill_n " << m;
            EXPECT_EQ(index(l, p), q - r.begin()) << "fill_n " << m;
        }
        {
            TypeParam l(v);
            // The generator returns a constant because tasks may call it at the same time and in
            // no fixed order; one that counted its calls would have no single expected result.
            tc::segmented_generate(policy, l.begin(), l.end(), [] { return 4; });
            EXPECT_EQ(contents(l), std::vector<int>(n, 4)) << "generate";
            // This works on the same layout as the generate above, so the first half must turn to
            // 5 and the rest must keep its 4.
            const auto p = tc::segmented_generate_n(policy, l.begin(), sn / 2, [] { return 5; });
            std::vector<int> r(n, 4);
            std::fill_n(r.begin(), sn / 2, 5);
            EXPECT_EQ(contents(l), r) << "generate_n";
            EXPECT_EQ(index(l, p), sn / 2) << "generate_n";
            EXPECT_TRUE(tc::segmented_generate_n(policy, l.begin(), -2, [] { return 0; }) ==
                        l.begin());
        }
        {
            TypeParam l(v);
            // The two calls build on each other. A 3 becomes 100 and stays so, as 100 % 7 is 2,
            // while 0, 7, 14 and so on up to 49 become -1.
            tc::segmented_replace(policy, l.begin(), l.end(), 3, 100);
            tc::segmented_replace_if(
                policy, l.begin(), l.end(), [](int x) { return x % 7 == 0; }, -1);
            std::vector<int> r = v;
            std::replace(r.begin(), r.end(), 3, 100);
            std::replace_if(
                r.begin(), r.end(), [](int x) { return x % 7 == 0; }, -1);
            EXPECT_EQ(contents(l), r) << "replace, replace_if";
        }
    });
}

// ------------------------------------------------------------- searches

// The values with a few planted: 77 at several places, a sorted prefix.
std::vector<int> with_hits(std::size_t n, std::size_t at) {
    std::vector<int> v = values(n, 5);
    // values() stays below 50, so 77 occurs only where it is planted. Positions outside the range
    // are dropped, including n - 1 when n is 0, which wraps to a huge number. For n = 1000 and at
    // = 334 the hits are 334, 503 and 999, as 1034 is out of range.
    for (std::size_t i : {at, at + 700, n / 2 + 3, n - 1}) {
        if (i < n) {
            v[i] = 77;
        }
    }
    return v;
}

TYPED_TEST(Parallel, SearchesReturnTheFirstHit) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        // 63 and 64 are the positions on either side of the first full grain. Hits also lie
        // further on, so a later run may find one before an earlier run does, and the smallest
        // index must still win.
        for (std::size_t at : {std::size_t(0), std::size_t(63), std::size_t(64), n / 3 + 1, n}) {
            SCOPED_TRACE("first 77 at " + std::to_string(at));
            const std::vector<int> v = with_hits(n, at);
            TypeParam l(v);
            const auto b = l.begin(), e = l.end();
            auto is77 = [](int x) { return x == 77; };
            auto not77 = [](int x) { return x != 77; };
            EXPECT_EQ(index(l, tc::segmented_find(policy, b, e, 77)),
                      std::find(v.begin(), v.end(), 77) - v.begin());
            // -5 is not among the values, so the search has to go through all runs and return the
            // end.
            EXPECT_EQ(index(l, tc::segmented_find(policy, b, e, -5)), static_cast<long>(n));
            EXPECT_EQ(index(l, tc::segmented_find_if(policy, b, e, is77)),
                      std::find_if(v.begin(), v.end(), is77) - v.begin());
            EXPECT_EQ(index(l, tc::segmented_find_if_not(policy, b, e, not77)),
                      std::find_if_not(v.begin(), v.end(), not77) - v.begin());
            // With n above 0 the last element is a planted 77, so all_of and none_of are false and
            // any_of is true. With n equal to 0 there is no hit, and the results are true, true
            // and false.
            EXPECT_EQ(tc::segmented_all_of(policy, b, e, not77),
                      std::all_of(v.begin(), v.end(), not77));
            EXPECT_EQ(tc::segmented_any_of(policy, b, e, is77),
                      std::any_of(v.begin(), v.end(), is77));
            EXPECT_EQ(tc::segmented_none_of(policy, b, e, is77),
                      std::none_of(v.begin(), v.end(), is77));
            // This predicate holds for every element, so no run can stop early and the answer
            // depends on all of them.
            EXPECT_EQ(tc::segmented_all_of(policy, b, e, [](int x) { return x < 100; }),
                      std::all_of(v.begin(), v.end(), [](int x) { return x < 100; }));
        }
    });
}

// Hits that straddle two runs: a pair, an order break, a pattern.
TYPED_TEST(Parallel, NeighbourSearchesSeeAcrossRuns) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        for (std::size_t at :
             {std::size_t(1), std::size_t(63), std::size_t(64), std::size_t(65), n / 2, n - 1}) {
            // The code below reads the element at - 1, so 0 is skipped. For n equal to 0, n - 1
            // wraps and is caught by the first test; sizes 0 and 1 therefore run no case.
            if (at >= n || at == 0) {
                continue;
            }
            SCOPED_TRACE("planted at " + std::to_string(at));
            // Strictly increasing, one break (or one equal pair) at `at`.
            std::vector<int> v(n);
            std::iota(v.begin(), v.end(), 0);
            std::vector<int> brk = v;
            // For at = 64 the values go 63, 58, 65: a single break, with is_sorted_until expected
            // to return 64. Finding it takes a comparison of two neighbours that may belong to
            // different runs.
            brk[at] = brk[at - 1] - 5;
            std::vector<int> pair = v;
            // For at = 64 positions 63 and 64 both hold 63, and adjacent_find must return 63, the
            // first of the pair.
            pair[at] = pair[at - 1];
            TypeParam lb(brk), lp(pair), ls(v);
            EXPECT_EQ(index(lb, tc::segmented_is_sorted_until(policy, lb.begin(), lb.end())),
                      std::is_sorted_until(brk.begin(), brk.end()) - brk.begin());
            EXPECT_EQ(tc::segmented_is_sorted(policy, lb.begin(), lb.end()),
                      std::is_sorted(brk.begin(), brk.end()));
            EXPECT_EQ(tc::segmented_is_sorted(policy, ls.begin(), ls.end()), true);
            EXPECT_EQ(tc::segmented_is_sorted(policy, ls.begin(), ls.end(), std::greater<>()),
                      std::is_sorted(v.begin(), v.end(), std::greater<>()));
            EXPECT_EQ(index(lp, tc::segmented_adjacent_find(policy, lp.begin(), lp.end())),
                      std::adjacent_find(pair.begin(), pair.end()) - pair.begin());
            // With greater the search looks for a descent. An increasing sequence has none, so the
            // end is expected.
            EXPECT_EQ(index(ls, tc::segmented_adjacent_find(policy, ls.begin(), ls.end(),
                                                            std::greater<>())),
                      static_cast<long>(n));
            // The pattern: the three elements from at - 1, and once more later.
            std::vector<int> twice = v;
            // The copy at 100 to 102 needs three pattern elements and a range long enough to hold
            // it. For at = 65 the pattern 64, 65, 66 stands at 64 and at 100, so find_end must
            // return 100; for n = 1000 and at = 500 the original at 499 is the later one and wins.
            if (at + 3 <= n && n >= 200) {
                std::copy(v.begin() + static_cast<long>(at) - 1,
                          v.begin() + static_cast<long>(at) + 2, twice.begin() + 100);
            }
            TypeParam lt(twice);
            // The pattern is cut at the end of the range: for at = n - 1 it has two elements
            // instead of three.
            const std::vector<int> pattern(
                v.begin() + static_cast<long>(at) - 1,
                v.begin() + std::min<long>(static_cast<long>(at) + 2, static_cast<long>(n)));
            EXPECT_EQ(index(lt, tc::segmented_find_end(policy, lt.begin(), lt.end(),
                                                       pattern.begin(), pattern.end())),
                      std::find_end(twice.begin(), twice.end(), pattern.begin(), pattern.end()) -
                          twice.begin());
            std::vector<int> log;
            // The same search through the overload that takes a predicate; it must agree with the
            // one without.
            const auto hit =
                tc::segmented_find_end(policy, lt.begin(), lt.end(), pattern.begin(), pattern.end(),
                                       [](int x, int y) { return x == y; });
            EXPECT_EQ(index(lt, hit),
                      std::find_end(twice.begin(), twice.end(), pattern.begin(), pattern.end()) -
                          twice.begin());
            // Partitioned at `at`, then broken right after a run boundary.
            auto below = [at](int x) { return x < static_cast<int>(at); };
            EXPECT_EQ(tc::segmented_is_partitioned(policy, ls.begin(), ls.end(), below), true);
            std::vector<int> unpart = v;
            // The last element becomes 0, which is below at. For n = 1000 and at = 64 it follows
            // elements that are not, so the range is no longer partitioned. For at = 999 it
            // replaces the only such element and the range still is, which is why the expected
            // value is computed.
            unpart[n - 1] = 0;
            TypeParam lu(unpart);
            EXPECT_EQ(tc::segmented_is_partitioned(policy, lu.begin(), lu.end(), below),
                      std::is_partitioned(unpart.begin(), unpart.end(), below));
        }
    });
}

// Two ranges laid out independently: flat and segmented at other offsets.
TYPED_TEST(Parallel, TwoRangeComparisonsFindTheFirstDifference) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        // Positions at or past n plant nothing, so those cases compare equal ranges and the
        // mismatch is expected at both ends.
        for (std::size_t at : {std::size_t(0), std::size_t(64), n / 2 + 1, n}) {
            SCOPED_TRACE("difference at " + std::to_string(at));
            const std::vector<int> v = values(n, 9);
            std::vector<int> w = v;
            if (at < n) {
                // Adding one makes v the smaller range, so comparing v with w gives true and the
                // swapped call below gives false. Without a difference both give false.
                w[at] += 1;
            }
            TypeParam l(v);
            // The inner lengths start at another place in the cycle: the first vector with
            // elements has 129 here and 1 in joined_vectors. Segment ends of the two ranges thus
            // do not line up, and a run of one may span several segments of the other.
            other_joined oj(w);
            std::vector<int> flat = w;
            const auto b = l.begin(), e = l.end();
            const auto r = std::mismatch(v.begin(), v.end(), w.begin());
            // This form gets no end for the second range, which must be at least as long as the
            // first; both have n elements here.
            const auto m1 = tc::segmented_mismatch(policy, b, e, oj.begin());
            EXPECT_EQ(index(l, m1.first), r.first - v.begin());
            EXPECT_EQ(index(oj, m1.second), r.second - w.begin());
            const auto m2 =
                tc::segmented_mismatch(policy, b, e, flat.begin(), flat.end(), std::equal_to<>());
            EXPECT_EQ(index(l, m2.first), r.first - v.begin());
            EXPECT_EQ(m2.second - flat.begin(), r.second - w.begin());
            EXPECT_EQ(tc::segmented_equal(policy, b, e, oj.begin()),
                      std::equal(v.begin(), v.end(), w.begin()));
            EXPECT_EQ(tc::segmented_equal(policy, b, e, oj.begin(), oj.end()),
                      std::equal(v.begin(), v.end(), w.begin(), w.end()));
            EXPECT_EQ(tc::segmented_lexicographical_compare(policy, b, e, oj.begin(), oj.end()),
                      std::lexicographical_compare(v.begin(), v.end(), w.begin(), w.end()));
            EXPECT_EQ(tc::segmented_lexicographical_compare(policy, oj.begin(), oj.end(), b, e,
                                                            std::less<>()),
                      std::lexicographical_compare(w.begin(), w.end(), v.begin(), v.end()));
            // A shorter second range.
            if (n > 0) {
                const auto shorter = std::prev(flat.end());
                const auto r2 = std::mismatch(v.begin(), v.end(), w.begin(), w.end() - 1);
                const auto m3 = tc::segmented_mismatch(policy, b, e, flat.begin(), shorter);
                EXPECT_EQ(index(l, m3.first), r2.first - v.begin());
                EXPECT_EQ(tc::segmented_equal(policy, b, e, flat.begin(), shorter), false);
                EXPECT_EQ(
                    tc::segmented_lexicographical_compare(policy, b, e, flat.begin(), shorter),
                    std::lexicographical_compare(v.begin(), v.end(), w.begin(), w.end() - 1));
            }
        }
    });
}

// ------------------------------------------------------------- threads

// The threads that ran f over n elements of a library deque under policy.
template <class P>
std::set<std::thread::id> threads_used(const P& policy, std::size_t n) {
    tc::deque_impl<double> d(n);
    std::fill(d.begin(), d.end(), 1.0);
    // The callable may run on several threads at once, so the shared set is guarded. It is read
    // without the lock only after segmented_for_each has returned.
    std::mutex m;
    std::set<std::thread::id> ids;
    // The noted mark below outlives a call, because the caller and pooled threads are used again.
    // A new number per call, starting at 1, makes an old mark count as not noted; a plain flag
    // would leave those threads out of later sets.
    static std::atomic<int> calls(0);
    const int call = ++calls;
    tc::segmented_for_each(policy, d.begin(), d.end(), [&](double& x) {
        for (int i = 0; i != 50; ++i) {
            x = x * 1.0000001 + 1e-9; // some work, so that idle threads steal
        }
        // Noted once per thread and call.
        thread_local int noted = 0;
        // Without this test the lock would be taken for each element, and the threads would mostly
        // wait for one another.
        if (noted != call) {
            noted = call;
            std::lock_guard<std::mutex> lock(m);
            ids.insert(std::this_thread::get_id());
        }
    });
    return ids;
}

TEST(ParallelThreads, ALargeRunUsesMoreThanOneThread) {
    // hardware_concurrency may also return 0 when the count is unknown, and the test is skipped
    // then too.
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core";
    }
    std::size_t most = 0;
    // Whether another thread joins in is up to the scheduler, so one call that stays on the caller
    // proves nothing. Up to five are made, stopping at the first that used two threads.
    for (int attempt = 0; attempt != 5 && most < 2; ++attempt) {
        most = std::max(most, threads_used(ex::par, 400000).size());
    }
    EXPECT_GE(most, 2u);
}

// 63 is the largest size below the grain. The 100000 elements under seq are well past it, so there
// the policy alone must keep the work on the caller.
TEST(ParallelThreads, BelowTheGrainAndUnderSeqNoTaskIsSpawned) {
    const auto here = std::this_thread::get_id();
    EXPECT_EQ(threads_used(ex::par, 63), std::set<std::thread::id>{here});
    EXPECT_EQ(threads_used(ex::par_unseq, 10), std::set<std::thread::id>{here});
    EXPECT_EQ(threads_used(ex::seq, 100000), std::set<std::thread::id>{here});
}

// Past the grain in an arena of one thread: the range is split, then left
// whole on the calling thread, with the whole range's result.
TEST(ParallelThreads, AOneThreadArenaRunsALargeRangeOnTheCaller) {
    tbb::task_arena one(1);
    std::thread::id caller;
    std::set<std::thread::id> ids;
    std::deque<long> d(200000);
    std::iota(d.begin(), d.end(), -5000L);
    long sum = 0;
    one.execute([&] {
        // The id is taken inside execute, so that the comparison is with the thread that really
        // runs the functor.
        caller = std::this_thread::get_id();
        ids = threads_used(ex::par, 400000);
        // The initial 3 must be added once, not once per run. The elements go from -5000 to
        // 194999, so the expected total is 18999900003.
        sum = tc::segmented_reduce(ex::par, d.begin(), d.end(), 3L);
    });
    EXPECT_EQ(ids, std::set<std::thread::id>{caller});
    EXPECT_EQ(sum, std::accumulate(d.begin(), d.end(), 3L));
}

// ------------------------------------------------------------- exceptions

TEST(ParallelDeathTest, AnEscapingExceptionTerminates) {
    // In this style the child process starts the test program anew instead of going on from a bare
    // fork, which would not carry over worker threads that already run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<int> v = values(5000, 17);
    // The process itself has to end. An exception that merely came out of the call would make the
    // death test fail, so handing it on to the caller does not pass.
    EXPECT_DEATH(
        {
            lib_deque l(v);
            tc::segmented_for_each(ex::par, l.begin(), l.end(), [](int x) {
                // 49 is the largest value that values() can give, and the test relies on it being
                // among the 5000 elements.
                if (x == 49) {
                    throw std::runtime_error("element");
                }
            });
        },
        "");
    EXPECT_DEATH(
        {
            lib_deque l(v);
            tc::segmented_count_if(ex::seq, l.begin(), l.end(), [](int x) -> bool {
                if (x == 49) {
                    throw std::runtime_error("element");
                }
                return true;
            });
        },
        "");
}

} // namespace
