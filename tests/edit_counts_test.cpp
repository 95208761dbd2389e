// SPDX-License-Identifier: MIT
// The moves and swaps of the in-place algorithms, counted through an element
// type that counts them: reverse makes exactly N / 2 swaps, rotate at most
// N, the two-ended partition at most N / 2, and remove and unique move
// exactly the elements std::remove and std::unique move. Each over a block
// deque with small blocks and over std::deque, for a table of lengths and
// split points that put the positions at, before and after block
// boundaries.
#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct tally {
    long moves = 0;
    long swaps = 0;
};
tally counts;

struct counted {
    int v;
    explicit counted(int x = 0) : v(x) {}
    counted(const counted& o) : v(o.v) { ++counts.moves; }
    counted(counted&& o) noexcept : v(o.v) { ++counts.moves; }
    counted& operator=(const counted& o) {
        v = o.v;
        ++counts.moves;
        return *this;
    }
    counted& operator=(counted&& o) noexcept {
        v = o.v;
        ++counts.moves;
        return *this;
    }
    friend void swap(counted& a, counted& b) noexcept {
        std::swap(a.v, b.v);
        ++counts.swaps;
    }
    friend bool operator==(const counted& a, const counted& b) { return a.v == b.v; }
};

typedef tessel::container::deque_impl<counted, void, false,
                                      tessel::container::deque_opt<0, 8, void, false>>
    small_block_deque;

template <class C>
std::unique_ptr<C> make(const std::vector<int>& v) {
    std::unique_ptr<C> c(new C(v.size()));
    std::transform(v.begin(), v.end(), c->begin(), [](int x) { return counted(x); });
    return c;
}

template <class C>
std::vector<int> values(const C& c) {
    std::vector<int> v;
    for (const counted& x : c) {
        v.push_back(x.v);
    }
    return v;
}

// 0, 1, 2, ... with every third value repeated, so that unique has runs.
std::vector<int> input(std::size_t n) {
    std::vector<int> v(n);
    for (std::size_t k = 0; k != n; ++k) {
        v[k] = static_cast<int>(k - k / 3);
    }
    return v;
}

struct edit_case {
    std::size_t n;
    std::size_t middle; // rotate's split point
};

std::string case_name(const testing::TestParamInfo<edit_case>& info) {
    return "n" + std::to_string(info.param.n) + "_middle" + std::to_string(info.param.middle);
}

template <class C>
class edit_counts : public testing::TestWithParam<edit_case> {};

class block_deque_counts : public edit_counts<small_block_deque> {};

template <class C>
void check_counts(const edit_case& c) {
    const std::vector<int> v = input(c.n);
    SCOPED_TRACE("n " + std::to_string(c.n) + ", middle " + std::to_string(c.middle));
    {
        const std::unique_ptr<C> made = make<C>(v);
        C& d = *made;
        counts = tally();
        tessel::container::segmented_reverse(d.begin(), d.end());
        std::vector<int> w = v;
        std::reverse(w.begin(), w.end());
        EXPECT_EQ(w, values(d));
        EXPECT_EQ(static_cast<long>(c.n / 2), counts.swaps);
        EXPECT_EQ(0, counts.moves);
    }
    {
        const std::unique_ptr<C> made = make<C>(v);
        C& d = *made;
        counts = tally();
        const auto r = tessel::container::segmented_rotate(
            d.begin(), d.begin() + static_cast<std::ptrdiff_t>(c.middle), d.end());
        std::vector<int> w = v;
        std::rotate(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(c.middle), w.end());
        EXPECT_EQ(w, values(d));
        EXPECT_EQ(static_cast<std::ptrdiff_t>(c.n - c.middle), r - d.begin());
        EXPECT_LE(counts.swaps, static_cast<long>(c.n));
        EXPECT_EQ(0, counts.moves);
    }
    {
        const std::unique_ptr<C> made = make<C>(v);
        C& d = *made;
        counts = tally();
        long calls = 0;
        const auto odd = [&](const counted& x) { return ++calls, (x.v & 1) != 0; };
        const auto r = tessel::container::segmented_partition(d.begin(), d.end(), odd);
        EXPECT_EQ(static_cast<long>(c.n), calls);
        EXPECT_LE(counts.swaps, static_cast<long>(c.n / 2));
        EXPECT_TRUE(std::is_partitioned(d.begin(), d.end(), odd));
        EXPECT_EQ(r, std::partition_point(d.begin(), d.end(), odd));
    }
    // remove and unique: the moves of the standard algorithm over a vector.
    const auto odd = [](const counted& x) { return (x.v & 1) != 0; };
    for (int unique = 0; unique != 2; ++unique) {
        std::vector<counted> ref(v.begin(), v.end());
        const std::unique_ptr<C> made = make<C>(v);
        C& d = *made;
        counts = tally();
        const auto rr = unique ? std::unique(ref.begin(), ref.end())
                               : std::remove_if(ref.begin(), ref.end(), odd);
        const long std_moves = counts.moves;
        counts = tally();
        const auto r = unique ? tessel::container::segmented_unique(d.begin(), d.end())
                              : tessel::container::segmented_remove_if(d.begin(), d.end(), odd);
        EXPECT_EQ(std_moves, counts.moves) << (unique ? "unique" : "remove_if");
        EXPECT_EQ(rr - ref.begin(), r - d.begin());
        EXPECT_EQ(values(ref), values(d));
    }
}

TEST_P(block_deque_counts, StayWithinTheStandardsBounds) {
    check_counts<small_block_deque>(GetParam());
}

class std_deque_counts : public edit_counts<std::deque<counted>> {};

TEST_P(std_deque_counts, StayWithinTheStandardsBounds) {
    check_counts<std::deque<counted>>(GetParam());
}

const edit_case cases[] = {
    {0, 0},   {1, 0},      {1, 1},      {2, 1},      {7, 3},       {8, 1},   {8, 7},
    {16, 8},  {17, 9},     {40, 13},    {41, 40},    {64, 24},     {300, 1}, {300, 299},
    {301, 8}, {1000, 333}, {1000, 512}, {1031, 600}, {2100, 1050},
};

INSTANTIATE_TEST_SUITE_P(Table, block_deque_counts, testing::ValuesIn(cases), case_name);
INSTANTIATE_TEST_SUITE_P(Table, std_deque_counts, testing::ValuesIn(cases), case_name);

// rotate over a segmented range without random access (uneven rows, empty
// ones between): the block swaps with walked positions, held to the same
// bound, at most N swaps and no moves.
TEST(RotateCounts, JoinedRowsStayWithinNSwaps) {
    for (const edit_case& e : cases) {
        SCOPED_TRACE("n " + std::to_string(e.n) + ", middle " + std::to_string(e.middle));
        const std::vector<int> v = input(e.n);
        std::vector<std::vector<counted>> rows(1);
        for (std::size_t k = 0; k != v.size(); ++k) {
            if (rows.back().size() == k % 5 + 1) {
                rows.emplace_back();
                rows.emplace_back();
            }
            rows.back().push_back(counted(v[k]));
        }
        auto j = tessel::container::joined(rows);
        counts = tally();
        const auto r = tessel::container::segmented_rotate(
            j.begin(), std::next(j.begin(), static_cast<std::ptrdiff_t>(e.middle)), j.end());
        std::vector<int> w = v;
        std::rotate(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(e.middle), w.end());
        EXPECT_EQ(w, values(j));
        EXPECT_EQ(static_cast<std::ptrdiff_t>(e.n - e.middle), std::distance(j.begin(), r));
        EXPECT_LE(counts.swaps, static_cast<long>(e.n));
        EXPECT_EQ(0, counts.moves);
    }
}

// rotate over ints, where a block of one element is moved past the others
// (first or last split points, or a later step of the block swaps: 1000
// and 333 leave one) and joined ranges take the three reversals: values
// and result as std::rotate's.
template <class C>
void check_rotate(C& c, const edit_case& e) {
    std::vector<int> want(c.begin(), c.end());
    const auto wr =
        std::rotate(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(e.middle), want.end());
    const auto r = tessel::container::segmented_rotate(
        c.begin(), std::next(c.begin(), static_cast<std::ptrdiff_t>(e.middle)), c.end());
    EXPECT_EQ(want, std::vector<int>(c.begin(), c.end()));
    EXPECT_EQ(wr - want.begin(), std::distance(c.begin(), r));
}

TEST(RotateInts, MovesOneElementAndReversesJoinedRanges) {
    for (const edit_case& e : cases) {
        SCOPED_TRACE("n " + std::to_string(e.n) + ", middle " + std::to_string(e.middle));
        const std::vector<int> v = input(e.n);
        tessel::container::deque_impl<int, void, false,
                                      tessel::container::deque_opt<0, 8, void, false>>
            d(v.size());
        std::copy(v.begin(), v.end(), d.begin());
        check_rotate(d, e);
        std::deque<int> sd(v.begin(), v.end());
        check_rotate(sd, e);
        // Uneven rows with empty ones between.
        std::vector<std::vector<int>> rows(1);
        for (std::size_t k = 0; k != v.size(); ++k) {
            if (rows.back().size() == k % 7 + 1) {
                rows.emplace_back();
                rows.emplace_back();
            }
            rows.back().push_back(v[k]);
        }
        auto j = tessel::container::joined(rows);
        check_rotate(j, e);
    }
}

// The exchanges of reverse, rotate and swap_ranges and the copies of
// reverse_copy over numbers in memory go 16 bytes at a time; rotate's two
// runs may then lie closer than 16 bytes, or overlap. Every split of every short range, for
// elements of 1, 2, 4 and 8 bytes, flat and in a std::deque: values and results as the standard
// algorithms'.
template <class C>
void check_short_edits(std::size_t n) {
    typedef typename C::value_type T;
    C base;
    for (std::size_t k = 0; k != n; ++k) {
        base.push_back(static_cast<T>(k * 7 + 1));
    }
    for (std::size_t middle = 0; middle <= n; ++middle) {
        SCOPED_TRACE("n " + std::to_string(n) + ", middle " + std::to_string(middle));
        C c = base;
        std::vector<T> want(base.begin(), base.end());
        const auto m = static_cast<std::ptrdiff_t>(middle);
        const auto wr = std::rotate(want.begin(), want.begin() + m, want.end());
        const auto r = tessel::container::segmented_rotate(c.begin(), c.begin() + m, c.end());
        EXPECT_EQ(want, std::vector<T>(c.begin(), c.end())) << "rotate";
        EXPECT_EQ(wr - want.begin(), r - c.begin()) << "rotate";

        std::reverse(want.begin(), want.begin() + m);
        tessel::container::segmented_reverse(c.begin(), c.begin() + m);
        EXPECT_EQ(want, std::vector<T>(c.begin(), c.end())) << "reverse";

        // The last middle elements, reversed, into a second container at
        // each offset that leaves them room.
        for (std::size_t at = 0; at + middle <= n; at += 5) {
            C out(n, T(0));
            std::vector<T> out_want(n, T(0));
            const auto a = static_cast<std::ptrdiff_t>(at);
            const auto ow = std::reverse_copy(want.end() - m, want.end(), out_want.begin() + a);
            const auto o =
                tessel::container::segmented_reverse_copy(c.end() - m, c.end(), out.begin() + a);
            EXPECT_EQ(out_want, std::vector<T>(out.begin(), out.end())) << "reverse_copy";
            EXPECT_EQ(ow - out_want.begin(), o - out.begin()) << "reverse_copy";
        }

        // The first middle elements against the last middle (disjoint only
        // while 2 * middle <= n).
        if (2 * middle <= n) {
            std::swap_ranges(want.begin(), want.begin() + m, want.end() - m);
            const auto sr =
                tessel::container::segmented_swap_ranges(c.begin(), c.begin() + m, c.end() - m);
            EXPECT_EQ(want, std::vector<T>(c.begin(), c.end())) << "swap_ranges";
            EXPECT_EQ(c.end(), sr) << "swap_ranges";
        }
    }
}

TEST(WideExchanges, EverySplitOfShortRanges) {
    for (std::size_t n = 0; n != 72; ++n) {
        check_short_edits<std::vector<unsigned char>>(n);
        check_short_edits<std::vector<short>>(n);
        check_short_edits<std::vector<int>>(n);
        check_short_edits<std::vector<double>>(n);
        check_short_edits<std::deque<int>>(n);
        check_short_edits<std::deque<long long>>(n);
    }
}

} // namespace

namespace {

// erase and erase_if over every kind of container they take: the number
// returned and the elements left, against the plain erase-remove idiom.
template <class C>
void check_erase(const std::vector<int>& v, int value) {
    C c;
    c.assign(v.begin(), v.end());
    std::vector<int> want = v;
    const std::size_t n = want.size();
    want.erase(std::remove(want.begin(), want.end(), value), want.end());
    EXPECT_EQ(n - want.size(), tessel::container::erase(c, value));
    EXPECT_EQ(want, std::vector<int>(c.begin(), c.end()));

    C d;
    d.assign(v.begin(), v.end());
    const auto odd = [](int x) { return (x & 1) != 0; };
    std::vector<int> want_if = v;
    want_if.erase(std::remove_if(want_if.begin(), want_if.end(), odd), want_if.end());
    EXPECT_EQ(n - want_if.size(), tessel::container::erase_if(d, odd));
    EXPECT_EQ(want_if, std::vector<int>(d.begin(), d.end()));
}

TEST(EraseHelpers, RemoveAndEraseTheTail) {
    const struct {
        std::vector<int> values;
        int value;
    } table[] = {
        {{}, 0},
        {{1}, 1},
        {{1}, 2},
        {{2, 2, 2, 2}, 2},
        {{1, 2, 3, 2, 1}, 2},
        {input(1000), 5},
        {std::vector<int>(700, 3), 3},
    };
    for (const auto& t : table) {
        SCOPED_TRACE("value " + std::to_string(t.value) + ", " + std::to_string(t.values.size()) +
                     " elements");
        check_erase<std::deque<int>>(t.values, t.value);
        check_erase<std::vector<int>>(t.values, t.value);
        check_erase<tessel::container::vector<int>>(t.values, t.value);
    }
}

} // namespace

// An element type whose namespace has erase_if overloads of its own for the
// containers of its elements, better matches than the library's (and than
// C++20's std::erase_if): erase must not find them through the container's
// template arguments.
namespace erase_lookup {

struct item {
    int v;
    bool operator==(const item& o) const { return v == o.v; }
};

int foreign_calls = 0;

template <class P>
std::size_t erase_if(std::deque<item>&, P) {
    ++foreign_calls;
    return 9999;
}

template <class P>
std::size_t erase_if(std::vector<item>&, P) {
    ++foreign_calls;
    return 9999;
}

} // namespace erase_lookup

namespace {

TEST(EraseHelpers, EraseCallsTheLibrarysOwnEraseIf) {
    const std::vector<erase_lookup::item> v = {{1}, {2}, {1}, {3}, {1}};
    std::deque<erase_lookup::item> d(v.begin(), v.end());
    std::vector<erase_lookup::item> w(v.begin(), v.end());
    EXPECT_EQ(3u, tessel::container::erase(d, erase_lookup::item{1}));
    EXPECT_EQ(3u, tessel::container::erase(w, erase_lookup::item{1}));
    EXPECT_EQ(0, erase_lookup::foreign_calls);
    ASSERT_EQ(2u, d.size());
    EXPECT_EQ(2, d[0].v);
    EXPECT_EQ(3, d[1].v);
    EXPECT_EQ(2u, w.size());
}

} // namespace
