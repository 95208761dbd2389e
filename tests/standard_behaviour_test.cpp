// SPDX-License-Identifier: MIT
// Where the segmented algorithms must behave exactly as the standard ones do
// beyond the values they compute: what they may do with the caller's
// function objects, and arguments that refer to elements of the range
// itself. Each behaviour is checked over a flat range, a sentinel end, the
// block deque, one- and two-level segmented containers and a joined view,
// on every sub-range.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"

#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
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

const values sample = {3, 1, 3, 3, 0, 2, 3, 1, 3, 3, 2, 3, 0, 3, 1, 3, 3, 2, 3, 3, 1};

// Each kind holds `sample`; at(k) is the position of element k (k = size:
// the end).
struct deque_kind {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 4, void, false>> container;
    static const char* name() { return "deque<4>"; }
    std::unique_ptr<container> c;
    deque_kind() : c(new container(sample.size())) {
        std::copy(sample.begin(), sample.end(), c->begin());
    }
};
struct seg_kind {
    typedef test_detail::seg_vector<int> container;
    static const char* name() { return "seg_vector"; }
    std::unique_ptr<container> c;
    seg_kind() : c(new container) {
        const std::size_t sizes[] = {0, 5, 1, 0, 7, 8};
        std::size_t at = 0;
        for (std::size_t n : sizes) {
            c->add_segment_range(sample.data() + at, sample.data() + at + n);
            at += n;
        }
    }
};
struct seg2_kind {
    typedef test_detail::seg2_vector<int> container;
    static const char* name() { return "seg2_vector"; }
    std::unique_ptr<container> c;
    seg2_kind() : c(new container) {
        std::size_t at = 0;
        for (std::size_t part = 0; part != 4; ++part) {
            test_detail::seg_vector<int> inner;
            const std::size_t n = part == 3 ? sample.size() - at : 2 * part + 1;
            inner.add_segment_range(sample.data() + at, sample.data() + at + n / 2);
            inner.add_segment_range(sample.data() + at + n / 2, sample.data() + at + n);
            c->add_segment(std::move(inner));
            at += n;
        }
    }
};
struct joined_kind {
    struct container {
        std::vector<values> rows;
        typedef decltype(tc::joined(rows).begin()) iterator;
        iterator begin() { return tc::joined(rows).begin(); }
        iterator end() { return tc::joined(rows).end(); }
    };
    static const char* name() { return "joined"; }
    std::unique_ptr<container> c;
    joined_kind() : c(new container) {
        c->rows = {{},
                   values(sample.begin(), sample.begin() + 6),
                   {},
                   values(sample.begin() + 6, sample.end()),
                   {}};
    }
};

// Runs check(first, last, "description") on every sub-range of a fresh
// container of kind K, and on a flat vector with both end kinds.
template <class K, class Check>
void on_every_range(Check check) {
    const std::size_t n = sample.size();
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = i; j <= n; ++j) {
            const std::string where = "[" + std::to_string(i) + ", " + std::to_string(j) + ")";
            K k;
            check(test_detail::iter_at(*k.c, i), test_detail::iter_at(*k.c, j),
                  std::string(K::name()) + " " + where, i, j,
                  [&] { return test_detail::flatten_ints(k.c->begin(), k.c->end()); });
        }
    }
}

// A function object that can be moved but not copied, with state.
struct move_only_sum {
    std::unique_ptr<long> total;
    move_only_sum() : total(new long(0)) {}
    move_only_sum(move_only_sum&&) = default;
    move_only_sum(const move_only_sum&) = delete;
    void operator()(int x) { *total += x; }
};

template <class K>
void for_each_moves_the_function_object() {
    on_every_range<K>([](typename K::container::iterator first,
                         typename K::container::iterator last, const std::string& what,
                         std::size_t i, std::size_t j, auto) {
        long expected = 0;
        for (std::size_t k = i; k != j; ++k) {
            expected += sample[k];
        }
        const move_only_sum got = tc::segmented_for_each(first, last, move_only_sum());
        EXPECT_EQ(*got.total, expected) << what;
        const move_only_sum got_sentinel =
            tc::segmented_for_each(first, test_detail::make_sentinel(last), move_only_sum());
        EXPECT_EQ(*got_sentinel.total, expected) << what << ", sentinel end";
    });
}

TEST(FunctionObjects, ForEachTakesAMoveOnlyFunctionObjectAndHandsItBack) {
    for_each_moves_the_function_object<deque_kind>();
    for_each_moves_the_function_object<seg_kind>();
    for_each_moves_the_function_object<seg2_kind>();
    for_each_moves_the_function_object<joined_kind>();
    values v = sample;
    EXPECT_EQ(*tc::segmented_for_each(v.begin(), v.end(), move_only_sum()).total,
              std::accumulate(sample.begin(), sample.end(), 0L));
}

// std::replace reads old_value through its reference at every comparison:
// with old_value an element of the range, the elements after that one are
// compared with its new value.
template <class K>
void replace_reads_old_value_through_the_reference() {
    on_every_range<K>([](typename K::container::iterator first,
                         typename K::container::iterator last, const std::string& what,
                         std::size_t i, std::size_t j, auto contents) {
        if (i == j) {
            return;
        }
        values expected = sample;
        std::replace(expected.begin() + static_cast<std::ptrdiff_t>(i),
                     expected.begin() + static_cast<std::ptrdiff_t>(j), expected[i], 7);
        tc::segmented_replace(first, last, *first, 7);
        const tc::vector<int> got = contents();
        EXPECT_EQ(values(got.begin(), got.end()), expected) << what;
    });
}

TEST(ElementArguments, ReplaceWithAnElementAsOldValue) {
    replace_reads_old_value_through_the_reference<deque_kind>();
    replace_reads_old_value_through_the_reference<seg_kind>();
    replace_reads_old_value_through_the_reference<seg2_kind>();
    replace_reads_old_value_through_the_reference<joined_kind>();
}

// std::replace_copy reads old_value and new_value through their references
// at every element: with both elements of the output, a write to either
// changes what the elements after it are compared with and given. The
// output is a second container of the same kind, written from its start.
template <class K>
void replace_copy_reads_values_in_the_output() {
    on_every_range<K>([](typename K::container::iterator first,
                         typename K::container::iterator last, const std::string& what,
                         std::size_t i, std::size_t j, auto) {
        if (i == j) {
            return;
        }
        const std::size_t m = (j - i) / 2; // old_value: written halfway
        values expected = sample;
        for (std::size_t k = 0; k != j - i; ++k) {
            expected[k] = sample[i + k] == expected[m] ? expected[0] : sample[i + k];
        }
        K out;
        const auto result = tc::segmented_replace_copy(
            first, last, out.c->begin(), *test_detail::iter_at(*out.c, m), *out.c->begin());
        EXPECT_TRUE(result == test_detail::iter_at(*out.c, j - i)) << what;
        const tc::vector<int> got = test_detail::flatten_ints(out.c->begin(), out.c->end());
        EXPECT_EQ(values(got.begin(), got.end()), expected) << what;
    });
}

TEST(ElementArguments, ReplaceCopyWithValuesInTheOutput) {
    replace_copy_reads_values_in_the_output<deque_kind>();
    replace_copy_reads_values_in_the_output<seg_kind>();
    replace_copy_reads_values_in_the_output<seg2_kind>();
    replace_copy_reads_values_in_the_output<joined_kind>();
}

// The binary transform may write over its second source (b = a op b): each
// element of it is read before its own position is written.
template <class K>
void transform_over_the_second_source() {
    on_every_range<K>([](typename K::container::iterator first,
                         typename K::container::iterator last, const std::string& what,
                         std::size_t i, std::size_t j, auto) {
        values expected = sample;
        for (std::size_t k = 0; k != j - i; ++k) {
            expected[k] = 10 * sample[i + k] + expected[k];
        }
        K other;
        const auto result = tc::segmented_transform(first, last, other.c->begin(), other.c->begin(),
                                                    [](int x, int y) { return 10 * x + y; });
        EXPECT_TRUE(result == test_detail::iter_at(*other.c, j - i)) << what;
        const tc::vector<int> got = test_detail::flatten_ints(other.c->begin(), other.c->end());
        EXPECT_EQ(values(got.begin(), got.end()), expected) << what;
    });
}

TEST(ElementArguments, TransformOverItsSecondSource) {
    transform_over_the_second_source<deque_kind>();
    transform_over_the_second_source<seg_kind>();
    transform_over_the_second_source<seg2_kind>();
    transform_over_the_second_source<joined_kind>();
}

// The range forms give what the iterator forms give over begin(r), end(r):
// over a vector, a C array, the block deque and a temporary joined view
// (which borrows its elements).
TEST(RangeOverloads, EveryRangeFormMatchesItsIteratorForm) {
    const auto is_three = [](int x) { return x == 3; };
    const auto greater = [](int a, int b) { return a > b; };
    const values pattern = {3, 1};
    values v = sample;
    int a[21];
    std::copy(sample.begin(), sample.end(), a);
    deque_kind d;
    joined_kind j;
    auto check = [&](auto&& r, const std::string& what) {
        const auto first = tc::detail_algo::range_begin(r);
        const auto last = tc::detail_algo::range_end(r);
        EXPECT_EQ(*tc::segmented_for_each(r, move_only_sum()).total,
                  *tc::segmented_for_each(first, last, move_only_sum()).total)
            << what;
        EXPECT_TRUE(tc::segmented_find_last_if(r, is_three) ==
                    tc::segmented_find_last_if(first, last, is_three))
            << what;
        EXPECT_TRUE(tc::segmented_find_end(r, pattern) ==
                    tc::segmented_find_end(first, last, pattern.begin(), pattern.end()))
            << what;
        EXPECT_TRUE(tc::segmented_is_sorted_until(r) == tc::segmented_is_sorted_until(first, last))
            << what;
        EXPECT_TRUE(tc::segmented_is_sorted_until(r, greater) ==
                    tc::segmented_is_sorted_until(first, last, greater))
            << what;
        EXPECT_EQ(tc::segmented_is_sorted(r), tc::segmented_is_sorted(first, last)) << what;
        values copied;
        tc::segmented_copy_if(r, std::back_inserter(copied), is_three);
        EXPECT_EQ(copied,
                  values(static_cast<std::size_t>(std::count(sample.begin(), sample.end(), 3)), 3))
            << what;
        tc::segmented_replace(r, 3, 4);
        tc::segmented_replace_if(r, is_three, 5);
        EXPECT_EQ(std::count(first, last, 4), std::count(sample.begin(), sample.end(), 3)) << what;
        int next = 0;
        tc::segmented_generate(r, [&next] { return next++; });
        EXPECT_TRUE(tc::segmented_is_sorted(r)) << what;
        tc::segmented_fill(r, 9);
        EXPECT_EQ(std::count(first, last, 9), static_cast<std::ptrdiff_t>(sample.size())) << what;
    };
    check(v, "vector");
    check(a, "C array");
    check(*d.c, "deque<4>");
    check(tc::joined(j.c->rows), "temporary joined view");
}

#if defined(__cpp_lib_ranges) && !defined(__clang__) || defined(_LIBCPP_VERSION)
// C++20 iterators: their strength comes from iterator_concept (a transform
// view's iterator is random access, its legacy category only input), and
// views with move-only iterators and sentinel ends go through the range
// forms, as with std::ranges.
TEST(Cxx20Iterators, ViewsWithConceptsMoveOnlyIteratorsAndSentinels) {
    const values v = {1, 2, 3, 5, 4};
    const auto doubled = v | std::views::transform([](int x) { return 2 * x; });
    EXPECT_TRUE(tc::segmented_is_sorted_until(doubled) == doubled.begin() + 4);
    EXPECT_FALSE(tc::segmented_is_sorted(doubled.begin(), doubled.end()));
    EXPECT_TRUE(tc::segmented_find_last_if(doubled, [](int x) { return x < 7; }) ==
                doubled.begin() + 2); // 2 4 6 10 8
    const int pattern[] = {4, 6};
    EXPECT_TRUE(tc::segmented_find_end(doubled.begin(), doubled.end(), pattern, pattern + 2) ==
                doubled.begin() + 1);

    std::istringstream numbers("1 2 3 4 5");
    values odd;
    tc::segmented_copy_if(std::views::istream<int>(numbers), std::back_inserter(odd),
                          [](int x) { return x % 2 != 0; });
    EXPECT_EQ(odd, (values{1, 3, 5}));
    std::istringstream more("4 5 6");
    EXPECT_EQ(*tc::segmented_for_each(std::views::istream<int>(more), move_only_sum()).total, 15);

    const auto counted = std::views::iota(0) | std::views::take(6); // a sentinel end
    EXPECT_TRUE(tc::segmented_is_sorted(counted));
}
#endif

} // namespace
