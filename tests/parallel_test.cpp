// SPDX-License-Identifier: MIT
// The execution-policy overloads against the sequential standard algorithms.
//
// Built with a grain of 64 elements, so that the sizes below give one task
// (below the grain), a few and hundreds (the store's limit of 256 runs).
// Every overload runs under seq, unseq (where the standard library has it),
// par and par_unseq over each layout: the library's deque, a std::deque grown
// at both ends, joined views of uneven vectors with empty ones, a joined view
// of std::deques (two levels) and a flat vector. A second range or an output
// is laid out on its own: flat, and segmented at other offsets. The
// reference is the standard's sequential algorithm over a std::vector of
// the same values (its parallel forms are not trusted as a reference).
#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/execution.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <deque>
#include <execution>
#include <functional>
#include <iterator>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace tc = tessel::container;
namespace ex = std::execution;

static_assert(TESSEL_CONTAINER_PARALLEL_GRAIN == 64, "the sizes below assume a grain of 64");

// Below the grain, a few runs, and the most runs the split keeps.
const std::size_t sizes[] = {0, 1, 50, 1000, 40000};

// Values 0..49 with repeats (ties for min/max, hits for find and count).
std::vector<int> values(std::size_t n, unsigned seed) {
    std::vector<int> v(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& e : v) {
        x = x * 1664525u + 1013904223u;
        e = static_cast<int>((x >> 8) % 50);
    }
    return v;
}

// Uneven inner lengths with empty ones: 0, 1, 37, 0, 200, 3, 64, ...
std::size_t inner_length(std::size_t i) {
    static const std::size_t lengths[] = {0, 1, 37, 0, 200, 3, 64, 0, 0, 129, 7, 500};
    return lengths[i % (sizeof(lengths) / sizeof(lengths[0]))];
}

// ------------------------------------------------------------- layouts

struct lib_deque {
    static const char* name() { return "library deque"; }
    tc::deque_impl<int> c;
    explicit lib_deque(const std::vector<int>& v) : c(v.size()) {
        std::copy(v.begin(), v.end(), c.begin());
    }
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

struct std_deque_both_ends {
    static const char* name() { return "std::deque grown at both ends"; }
    std::deque<int> c;
    explicit std_deque_both_ends(const std::vector<int>& v) {
        const std::size_t half = v.size() / 3;
        for (std::size_t i = half; i-- > 0;) {
            c.push_front(v[i]);
        }
        for (std::size_t i = half; i < v.size(); ++i) {
            c.push_back(v[i]);
        }
    }
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

template <class Inner, std::size_t Shift>
struct joined_of {
    std::vector<Inner> c;
    explicit joined_of(const std::vector<int>& v) {
        std::size_t i = 0;
        for (std::size_t k = Shift; i < v.size(); ++k) {
            const std::size_t n = std::min(inner_length(k), v.size() - i);
            c.emplace_back(v.begin() + static_cast<std::ptrdiff_t>(i),
                           v.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        }
        c.emplace_back(); // an empty one last
    }
    auto begin() { return tc::joined(c).begin(); }
    auto end() { return tc::joined(c).end(); }
};

struct joined_vectors : joined_of<std::vector<int>, 0> {
    static const char* name() { return "joined uneven vectors"; }
    using joined_of::joined_of;
};

struct joined_deques : joined_of<std::deque<int>, 5> {
    static const char* name() { return "joined std::deques (two levels)"; }
    using joined_of::joined_of;
};

struct flat_vector {
    static const char* name() { return "flat vector"; }
    std::vector<int> c;
    explicit flat_vector(const std::vector<int>& v) : c(v) {}
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

// Outputs and second ranges: flat, and segmented at other offsets.
struct other_joined : joined_of<std::vector<int>, 7> {
    using joined_of::joined_of;
};

template <class L>
std::vector<int> contents(L& l) {
    return std::vector<int>(l.begin(), l.end());
}

template <class L, class It>
std::ptrdiff_t index(L& l, It p) {
    return std::distance(l.begin(), p);
}

// Runs f(policy, name) under every standard policy.
template <class F>
void each_policy(F f) {
    f(ex::seq, "seq");
#if defined(__cpp_lib_execution) && __cpp_lib_execution >= 201902L
    f(ex::unseq, "unseq");
#endif
    f(ex::par, "par");
    f(ex::par_unseq, "par_unseq");
}

// Runs f(n, policy) for every size and policy, the case in the trace.
template <class L, class F>
void each_case(F f) {
    for (std::size_t n : sizes) {
        each_policy([&](const auto& policy, const char* pname) {
            SCOPED_TRACE(std::string(L::name()) + ", " + std::to_string(n) + " elements, " + pname);
            f(n, policy);
        });
    }
}

template <class L>
class Parallel : public ::testing::Test {};

using Layouts =
    ::testing::Types<lib_deque, std_deque_both_ends, joined_vectors, joined_deques, flat_vector>;

struct layout_names {
    template <class L>
    static std::string GetName(int) {
        std::string s = L::name();
        std::replace_if(
            s.begin(), s.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return s;
    }
};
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
        tc::detail_algo::range_split<It, 256> split;
        split.start(l.begin());
        tc::detail_algo::split_range(l.begin(), l.end(), 64, split);
        ASSERT_GE(split.runs(), 1u);
        ASSERT_LE(split.runs(), 256u);
        EXPECT_TRUE(split.at(0) == l.begin());
        EXPECT_TRUE(split.at(split.runs()) == l.end());
        EXPECT_EQ(split.size(), static_cast<std::ptrdiff_t>(n));
        for (std::size_t k = 0; k != split.runs(); ++k) {
            EXPECT_EQ(index(l, split.at(k)), split.offset(k)) << "boundary " << k;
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

TEST(ParallelSplit, LibraryDequeRunsStartAtBlockStarts) {
    const std::vector<int> v = values(100000, 2);
    lib_deque l(v);
    using It = decltype(l.begin());
    using tr = tc::segmented_iterator_traits<It>;
    tc::detail_algo::range_split<It, 256> split;
    tc::detail_algo::split_range(std::next(l.begin(), 3), l.end(), 64, split);
    ASSERT_GT(split.runs(), 100u);
    for (std::size_t k = 1; k != split.runs(); ++k) {
        EXPECT_TRUE(tr::local(split.at(k)) == tr::begin(tr::segment(split.at(k))))
            << "boundary " << k << " at offset " << split.offset(k);
    }
}

// ------------------------------------------------------------- visits and writes

TYPED_TEST(Parallel, VisitsAndWritesEveryElementOnce) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 3);
        const auto sn = static_cast<std::ptrdiff_t>(n);
        {
            TypeParam l(v);
            tc::segmented_for_each(policy, l.begin(), l.end(), [](int& x) { x = x * 3 + 1; });
            std::vector<int> r = v;
            std::for_each(r.begin(), r.end(), [](int& x) { x = x * 3 + 1; });
            EXPECT_EQ(contents(l), r) << "for_each";
        }
        for (std::ptrdiff_t m : {std::ptrdiff_t(-1), std::ptrdiff_t(0), sn / 2, sn}) {
            TypeParam l(v);
            const auto p = tc::segmented_for_each_n(policy, l.begin(), m, [](int& x) { ++x; });
            std::vector<int> r = v;
            const auto q =
                std::for_each_n(r.begin(), std::max<std::ptrdiff_t>(m, 0), [](int& x) { ++x; });
            EXPECT_EQ(contents(l), r) << "for_each_n " << m;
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
            tc::segmented_generate(policy, l.begin(), l.end(), [] { return 4; });
            EXPECT_EQ(contents(l), std::vector<int>(n, 4)) << "generate";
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
    for (std::size_t i : {at, at + 700, n / 2 + 3, n - 1}) {
        if (i < n) {
            v[i] = 77;
        }
    }
    return v;
}

TYPED_TEST(Parallel, SearchesReturnTheFirstHit) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        for (std::size_t at : {std::size_t(0), std::size_t(63), std::size_t(64), n / 3 + 1, n}) {
            SCOPED_TRACE("first 77 at " + std::to_string(at));
            const std::vector<int> v = with_hits(n, at);
            TypeParam l(v);
            const auto b = l.begin(), e = l.end();
            auto is77 = [](int x) { return x == 77; };
            auto not77 = [](int x) { return x != 77; };
            EXPECT_EQ(index(l, tc::segmented_find(policy, b, e, 77)),
                      std::find(v.begin(), v.end(), 77) - v.begin());
            EXPECT_EQ(index(l, tc::segmented_find(policy, b, e, -5)), static_cast<long>(n));
            EXPECT_EQ(index(l, tc::segmented_find_if(policy, b, e, is77)),
                      std::find_if(v.begin(), v.end(), is77) - v.begin());
            EXPECT_EQ(index(l, tc::segmented_find_if_not(policy, b, e, not77)),
                      std::find_if_not(v.begin(), v.end(), not77) - v.begin());
            EXPECT_EQ(tc::segmented_all_of(policy, b, e, not77),
                      std::all_of(v.begin(), v.end(), not77));
            EXPECT_EQ(tc::segmented_any_of(policy, b, e, is77),
                      std::any_of(v.begin(), v.end(), is77));
            EXPECT_EQ(tc::segmented_none_of(policy, b, e, is77),
                      std::none_of(v.begin(), v.end(), is77));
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
            if (at >= n || at == 0) {
                continue;
            }
            SCOPED_TRACE("planted at " + std::to_string(at));
            // Strictly increasing, one break (or one equal pair) at `at`.
            std::vector<int> v(n);
            std::iota(v.begin(), v.end(), 0);
            std::vector<int> brk = v;
            brk[at] = brk[at - 1] - 5;
            std::vector<int> pair = v;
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
            EXPECT_EQ(index(ls, tc::segmented_adjacent_find(policy, ls.begin(), ls.end(),
                                                            std::greater<>())),
                      static_cast<long>(n));
            // The pattern: the three elements from at - 1, and once more later.
            std::vector<int> twice = v;
            if (at + 3 <= n && n >= 200) {
                std::copy(v.begin() + static_cast<long>(at) - 1,
                          v.begin() + static_cast<long>(at) + 2, twice.begin() + 100);
            }
            TypeParam lt(twice);
            const std::vector<int> pattern(
                v.begin() + static_cast<long>(at) - 1,
                v.begin() + std::min<long>(static_cast<long>(at) + 2, static_cast<long>(n)));
            EXPECT_EQ(index(lt, tc::segmented_find_end(policy, lt.begin(), lt.end(),
                                                       pattern.begin(), pattern.end())),
                      std::find_end(twice.begin(), twice.end(), pattern.begin(), pattern.end()) -
                          twice.begin());
            std::vector<int> log;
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
        for (std::size_t at : {std::size_t(0), std::size_t(64), n / 2 + 1, n}) {
            SCOPED_TRACE("difference at " + std::to_string(at));
            const std::vector<int> v = values(n, 9);
            std::vector<int> w = v;
            if (at < n) {
                w[at] += 1;
            }
            TypeParam l(v);
            other_joined oj(w);
            std::vector<int> flat = w;
            const auto b = l.begin(), e = l.end();
            const auto r = std::mismatch(v.begin(), v.end(), w.begin());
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

// ------------------------------------------------------------- folds

TYPED_TEST(Parallel, FoldsCombineTheRunsInOrder) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 11);
        TypeParam l(v);
        other_joined oj(values(n, 12));
        const std::vector<int> w = contents(oj);
        const auto b = l.begin(), e = l.end();
        auto odd = [](int x) { return x % 2 != 0; };
        EXPECT_EQ(tc::segmented_count(policy, b, e, 7), std::count(v.begin(), v.end(), 7));
        EXPECT_EQ(tc::segmented_count_if(policy, b, e, odd),
                  std::count_if(v.begin(), v.end(), odd));
        EXPECT_EQ(tc::segmented_reduce(policy, b, e), std::reduce(v.begin(), v.end()));
        EXPECT_EQ(tc::segmented_reduce(policy, b, e, 1000LL),
                  std::reduce(v.begin(), v.end(), 1000LL));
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

// ------------------------------------------------------------- outputs

// f(out_begin, out) for a flat output and a segmented one, each n long and
// filled with -9 (an output spot left unwritten shows).
template <class F>
void each_output(std::size_t n, F f) {
    {
        SCOPED_TRACE("flat output");
        std::vector<int> out(n + 1, -9);
        f(out);
    }
    {
        SCOPED_TRACE("segmented output");
        other_joined out(std::vector<int>(n + 1, -9));
        f(out);
    }
}

TYPED_TEST(Parallel, CopiesWriteEveryOutputPositionOnce) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 13);
        const auto sn = static_cast<std::ptrdiff_t>(n);
        auto check = [&](auto& out, auto end, const std::vector<int>& expect, const char* what) {
            std::vector<int> got = contents(out);
            std::vector<int> want = expect;
            want.resize(n + 1, -9);
            EXPECT_EQ(got, want) << what;
            EXPECT_EQ(index(out, end), static_cast<long>(expect.size())) << what;
        };
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_copy(policy, l.begin(), l.end(), out.begin()), v, "copy");
        });
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_copy_n(policy, l.begin(), sn / 2, out.begin()),
                  std::vector<int>(v.begin(), v.begin() + sn / 2), "copy_n");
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
            tc::segmented_transform(policy, l.begin(), l.end(), l.begin(), twice);
            EXPECT_EQ(contents(l), tv) << "transform in place";
        }
        {
            TypeParam l(v);
            other_joined second(w);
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
        std::replace_copy_if(v.begin(), v.end(), rv.begin(), big, 0);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_replace_copy_if(policy, l.begin(), l.end(), out.begin(), big, 0),
                  rv, "replace_copy_if");
        });
        // Filters: counts per run place each run's output.
        auto odd = [](int x) { return x % 2 != 0; };
        std::vector<int> fv;
        std::copy_if(v.begin(), v.end(), std::back_inserter(fv), odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out, tc::segmented_copy_if(policy, l.begin(), l.end(), out.begin(), odd), fv,
                  "copy_if");
        });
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

// ------------------------------------------------------------- scans

TYPED_TEST(Parallel, ScansCarryEachRunsTotal) {
    each_case<TypeParam>([](std::size_t n, const auto& policy) {
        const std::vector<int> v = values(n, 15);
        const auto sn = static_cast<std::ptrdiff_t>(n);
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
        std::inclusive_scan(v.begin(), v.end(), r.begin(), keep_left_odd);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                               keep_left_odd),
                  r, "inclusive_scan by a non-commutative op");
        });
        std::inclusive_scan(v.begin(), v.end(), r.begin(), keep_left_odd, 2);
        each_output(n, [&](auto& out) {
            TypeParam l(v);
            check(out,
                  tc::segmented_inclusive_scan(policy, l.begin(), l.end(), out.begin(),
                                               keep_left_odd, 2),
                  r, "inclusive_scan with init");
        });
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
            tc::segmented_exclusive_scan(policy, l.begin(), l.end(), l.begin(), 1);
            EXPECT_EQ(contents(l), r) << "exclusive_scan in place";
        }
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
    const std::vector<int> v = values(300, 16);
    joined_vectors l(v);
    std::vector<int> seen, want(v.size()), got(v.size());
    auto logged = [&seen](int x) {
        seen.push_back(x);
        return x * 2;
    };
    std::transform_inclusive_scan(v.begin(), v.end(), want.begin(), std::plus<>(),
                                  [](int x) { return x * 2; });
    tc::segmented_transform_inclusive_scan(l.begin(), l.end(), got.begin(), std::plus<>(), logged);
    EXPECT_EQ(got, want);
    EXPECT_EQ(seen, v);
    seen.clear();
    std::transform_exclusive_scan(v.begin(), v.end(), want.begin(), 5, std::plus<>(),
                                  [](int x) { return x * 2; });
    tc::segmented_transform_exclusive_scan(l.begin(), l.end(), got.begin(), 5, std::plus<>(),
                                           logged);
    EXPECT_EQ(got, want);
    EXPECT_EQ(seen, v);
}

// ------------------------------------------------------------- threads

// The threads that ran f over n elements of a library deque under policy.
template <class P>
std::set<std::thread::id> threads_used(const P& policy, std::size_t n) {
    tc::deque_impl<double> d(n);
    std::fill(d.begin(), d.end(), 1.0);
    std::mutex m;
    std::set<std::thread::id> ids;
    static std::atomic<int> calls(0);
    const int call = ++calls;
    tc::segmented_for_each(policy, d.begin(), d.end(), [&](double& x) {
        for (int i = 0; i != 50; ++i) {
            x = x * 1.0000001 + 1e-9; // some work, so that idle threads steal
        }
        // Noted once per thread and call.
        thread_local int noted = 0;
        if (noted != call) {
            noted = call;
            std::lock_guard<std::mutex> lock(m);
            ids.insert(std::this_thread::get_id());
        }
    });
    return ids;
}

TEST(ParallelThreads, ALargeRunUsesMoreThanOneThread) {
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core";
    }
    std::size_t most = 0;
    for (int attempt = 0; attempt != 5 && most < 2; ++attempt) {
        most = std::max(most, threads_used(ex::par, 400000).size());
    }
    EXPECT_GE(most, 2u);
}

TEST(ParallelThreads, BelowTheGrainAndUnderSeqNoTaskIsSpawned) {
    const auto here = std::this_thread::get_id();
    EXPECT_EQ(threads_used(ex::par, 63), std::set<std::thread::id>{here});
    EXPECT_EQ(threads_used(ex::par_unseq, 10), std::set<std::thread::id>{here});
    EXPECT_EQ(threads_used(ex::seq, 100000), std::set<std::thread::id>{here});
}

// ------------------------------------------------------------- exceptions

TEST(ParallelDeathTest, AnEscapingExceptionTerminates) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<int> v = values(5000, 17);
    EXPECT_DEATH(
        {
            lib_deque l(v);
            tc::segmented_for_each(ex::par, l.begin(), l.end(), [](int x) {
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
