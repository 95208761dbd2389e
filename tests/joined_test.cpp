// SPDX-License-Identifier: MIT
// joined(r) over ranges of ranges with empty inner ranges at the front, the
// back and in between, and over an empty outer range: element-wise traversal
// both ways, the segmented-iterator laws at every position, and the
// segmented algorithms over every sub-range against the standard ones on the
// flattened values, for each kind of outer range, read-only through a const
// range, and nested two levels deep (inner ranges that are block deques or
// joined views themselves, where the algorithms recurse). Positions are
// compared as indices found by stepping with ++, so a result that is not in
// normal form has no index and fails.
#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <forward_list>
#include <iterator>
#include <list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <version>
#endif
#if defined(__cpp_lib_span)
#include <span>
#endif
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif

namespace {

namespace tc = tessel::container;

typedef std::vector<int> ints;
typedef std::vector<ints> nested;

// Values repeat and descend so that every search has hits and misses.
const nested layouts[] = {
    {},
    {{}},
    {{}, {}, {}},
    {{4}},
    {{1, 2, 3}},
    {{}, {1, 2}, {}, {}, {1, 2, 0}},
    {{1}, {2, 1}, {}, {2}, {}},
    {{}, {1, 2}, {2, 3}, {}, {1}, {1, 2, 1}, {}},
};

std::string describe(const nested& r) {
    std::string s = "{";
    for (const ints& inner : r) {
        s += "{";
        for (std::size_t j = 0; j < inner.size(); ++j) {
            s += (j == 0 ? "" : ",") + std::to_string(inner[j]);
        }
        s += "}";
    }
    return s + "}";
}

ints flatten(const nested& r) {
    ints v;
    for (const ints& inner : r) {
        v.insert(v.end(), inner.begin(), inner.end());
    }
    return v;
}

const std::size_t no_position = static_cast<std::size_t>(-1);

template <class It>
It at(It first, std::size_t i) {
    std::advance(first, static_cast<std::ptrdiff_t>(i));
    return first;
}

// The index of p reached from first by ++ in at most n steps, or no_position.
template <class It>
std::size_t index_of(It first, It p, std::size_t n) {
    for (std::size_t i = 0; i <= n; ++i, ++first) {
        if (first == p) {
            return i;
        }
        if (i == n) {
            break;
        }
    }
    return no_position;
}

std::string range_name(const std::string& what, std::size_t i, std::size_t j) {
    return what + " [" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

// ------------------------------------------------------------ traversal, laws

template <class R>
void check_traversal(R& r, const ints& values, const std::string& what) {
    const auto view = tc::joined(r);
    EXPECT_EQ(view.begin() == view.end(), values.empty()) << what;
    ints forward;
    for (auto it = view.begin(); it != view.end(); ++it) {
        forward.push_back(*it);
    }
    EXPECT_EQ(forward, values) << what << " forward";
    ints backward;
    for (auto it = view.end(); it != view.begin();) {
        --it;
        backward.push_back(*it);
    }
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, values) << what << " backward";
    auto it = view.begin();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(it++ == at(view.begin(), i)) << what << " postfix ++ at " << i;
    }
    EXPECT_TRUE(it == view.end()) << what;
    if (!values.empty()) {
        EXPECT_TRUE(it-- == view.end()) << what;
        EXPECT_TRUE(it == at(view.begin(), values.size() - 1)) << what << " postfix --";
    }
}

// The laws every algorithm relies on, at every position, and compose() of
// every segment's begin, empty ones and the one at the outer end included:
// each gives the first element at or after it.
template <class R>
void check_laws(R& r, const ints& values, const std::string& what) {
    const auto view = tc::joined(r);
    typedef decltype(view.begin()) It;
    typedef tc::segmented_iterator_traits<It> tr;
    static_assert(tc::is_segmented_iterator<It>::value, "joined's iterator is segmented");
    It it = view.begin();
    for (std::size_t i = 0; i < values.size(); ++i, ++it) {
        SCOPED_TRACE(what + " position " + std::to_string(i));
        EXPECT_TRUE(tr::compose(tr::segment(it), tr::local(it)) == it);
        EXPECT_EQ(*tr::local(it), values[i]);
        typename tr::local_iterator after = tr::local(it);
        ++after;
        EXPECT_TRUE(tr::compose(tr::segment(it), after) == at(view.begin(), i + 1));
    }
    ASSERT_TRUE(it == view.end()) << what;
    EXPECT_TRUE(tr::begin(tr::segment(it)) == tr::end(tr::segment(it))) << what << " end segment";
    EXPECT_TRUE(tr::compose(tr::segment(it), tr::local(it)) == it) << what << " end";

    typedef typename tr::segment_iterator S;
    const auto last = std::end(r);
    std::size_t before = 0; // elements of the inner ranges before o
    for (auto o = std::begin(r);; ++o) {
        const S s(o, last);
        EXPECT_TRUE(tr::compose(s, tr::begin(s)) == at(view.begin(), before))
            << what << " compose at the begin of the segment after " << before << " elements";
        if (o == last) {
            break;
        }
        before += static_cast<std::size_t>(std::distance(std::begin(*o), std::end(*o)));
    }
}

// ------------------------------------------------------------ algorithms

bool is_one(int x) {
    return x == 1;
}
bool at_least_two(int x) {
    return x >= 2;
}
bool never(int) {
    return false;
}
bool is_odd(int x) {
    return x % 2 != 0;
}

struct named_pred {
    const char* name;
    bool (*pred)(int);
};

const named_pred last_if_preds[] = {{"== 1", is_one}, {">= 2", at_least_two}, {"none", never}};

const ints patterns[] = {{}, {1}, {1, 2}, {2, 1}, {1, 2, 1}, {2, 3, 1}, {5}};

struct collector {
    ints seen;
    void operator()(int x) { seen.push_back(x); }
};

// A joined destination of n elements, all -1, spread over inner ranges of
// 0, 2, 1, 0 and 3 elements in turn, with an empty one at the back.
nested spread(std::size_t n) {
    const std::size_t sizes[] = {0, 2, 1, 0, 3};
    nested r;
    for (std::size_t k = 0; n != 0; ++k) {
        const std::size_t m = std::min(n, sizes[k % 5]);
        r.push_back(ints(m, -1));
        n -= m;
    }
    r.push_back(ints());
    return r;
}

// Algorithms that only read, over every sub-range [i, j); r may be const.
template <class R>
void check_reading(R& r, const ints& values, const std::string& what) {
    check_traversal(r, values, what);
    check_laws(r, values, what);
    const auto view = tc::joined(r);
    const std::size_t n = values.size();
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = i; j <= n; ++j) {
            const std::string name = range_name(what, i, j);
            const auto first = at(view.begin(), i);
            const auto last = at(view.begin(), j);
            const auto vf = values.begin() + static_cast<std::ptrdiff_t>(i);
            const auto vl = values.begin() + static_cast<std::ptrdiff_t>(j);
            const std::size_t none = j; // "not found" is the range's end

            EXPECT_EQ(tc::segmented_for_each(first, last, collector()).seen, ints(vf, vl))
                << name << " for_each";

            const auto sorted = tc::segmented_is_sorted_until(first, last);
            EXPECT_EQ(index_of(view.begin(), sorted, n),
                      static_cast<std::size_t>(std::is_sorted_until(vf, vl) - values.begin()))
                << name << " is_sorted_until";
            EXPECT_EQ(tc::segmented_is_sorted(first, last), std::is_sorted(vf, vl))
                << name << " is_sorted";

            for (const ints& pat : patterns) {
                const auto hit = tc::segmented_find_end(first, last, pat.begin(), pat.end());
                EXPECT_EQ(index_of(view.begin(), hit, n),
                          static_cast<std::size_t>(std::find_end(vf, vl, pat.begin(), pat.end()) -
                                                   values.begin()))
                    << name << " find_end of " << describe(nested(1, pat));
            }

            for (const named_pred& p : last_if_preds) {
                std::size_t expect = none;
                for (std::size_t k = j; k != i; --k) {
                    if (p.pred(values[k - 1])) {
                        expect = k - 1;
                        break;
                    }
                }
                const auto hit = tc::segmented_find_last_if(first, last, p.pred);
                EXPECT_EQ(index_of(view.begin(), hit, n), expect)
                    << name << " find_last_if " << p.name;
            }

            // Into a joined destination: both sides walk their segments.
            nested dst = spread(n);
            const auto dview = tc::joined(dst);
            ints expect(n, -1);
            const auto e = std::copy_if(vf, vl, expect.begin(), is_odd);
            const auto out = tc::segmented_copy_if(first, last, dview.begin(), is_odd);
            EXPECT_EQ(index_of(dview.begin(), out, n), static_cast<std::size_t>(e - expect.begin()))
                << name << " copy_if";
            EXPECT_EQ(flatten(dst), expect) << name << " copy_if";
        }
    }
}

// Writes its values back through the view after each algorithm.
template <class R>
void restore(R& r, const ints& values) {
    const auto view = tc::joined(r);
    std::copy(values.begin(), values.end(), view.begin());
}

template <class R>
ints contents(R& r) {
    const auto view = tc::joined(r);
    return ints(view.begin(), view.end());
}

// Algorithms that write, over every sub-range [i, j); r itself is also the
// destination of a copy_if from a flat source.
template <class R>
void check_writing(R& r, const ints& values, const std::string& what) {
    const auto view = tc::joined(r);
    const std::size_t n = values.size();
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = i; j <= n; ++j) {
            const std::string name = range_name(what, i, j);
            const auto first = at(view.begin(), i);
            const auto last = at(view.begin(), j);
            const std::ptrdiff_t di = static_cast<std::ptrdiff_t>(i);
            const std::ptrdiff_t dj = static_cast<std::ptrdiff_t>(j);

            ints expect = values;
            std::fill(expect.begin() + di, expect.begin() + dj, 7);
            tc::segmented_fill(first, last, 7);
            EXPECT_EQ(contents(r), expect) << name << " fill";
            restore(r, values);

            expect = values;
            std::replace(expect.begin() + di, expect.begin() + dj, 1, 9);
            tc::segmented_replace(first, last, 1, 9);
            EXPECT_EQ(contents(r), expect) << name << " replace";
            restore(r, values);

            expect = values;
            std::fill_n(expect.begin() + di, j - i, 8);
            const auto filled = tc::segmented_fill_n(first, j - i, 8);
            EXPECT_EQ(index_of(view.begin(), filled, n), j) << name << " fill_n";
            EXPECT_EQ(contents(r), expect) << name << " fill_n";
            restore(r, values);

            // From the flat values [i, j) into r from its first element.
            expect = values;
            const auto e = std::copy_if(values.begin() + di, values.begin() + dj, expect.begin(),
                                        at_least_two);
            const auto out = tc::segmented_copy_if(values.begin() + di, values.begin() + dj,
                                                   view.begin(), at_least_two);
            EXPECT_EQ(index_of(view.begin(), out, n), static_cast<std::size_t>(e - expect.begin()))
                << name << " copy_if into it";
            EXPECT_EQ(contents(r), expect) << name << " copy_if into it";
            restore(r, values);
        }
    }
}

// Everything, on r and read-only on r as const.
template <class R>
void check_all(R& r, const ints& values, const std::string& what) {
    const R& cr = r;
    check_reading(r, values, what);
    check_reading(cr, values, what + " (const)");
    check_writing(r, values, what);
    EXPECT_EQ(contents(r), values) << what << " restored";
}

// ------------------------------------------------------------ tests

TEST(Joined, VectorOfVectorsEveryLayout) {
    for (const nested& l : layouts) {
        nested r = l;
        check_all(r, flatten(l), "vector<vector> " + describe(l));
    }
}

TEST(Joined, OuterKinds) {
    for (const nested& l : layouts) {
        std::deque<ints> d(l.begin(), l.end());
        check_all(d, flatten(l), "deque<vector> " + describe(l));
        std::list<ints> li(l.begin(), l.end());
        check_all(li, flatten(l), "list<vector> " + describe(l));
    }
    std::vector<std::array<int, 3>> va = {{{1, 2, 3}}, {{2, 1, 2}}, {{3, 3, 1}}};
    check_all(va, {1, 2, 3, 2, 1, 2, 3, 3, 1}, "vector<array>");
    std::vector<std::array<int, 3>> none;
    check_all(none, {}, "empty vector<array>");
    int c[3][2] = {{2, 1}, {1, 2}, {3, 1}};
    check_all(c, {2, 1, 1, 2, 3, 1}, "int[3][2]");
}

TEST(Joined, ArrowReachesMembers) {
    std::vector<std::vector<std::pair<int, int>>> r = {{}, {{1, 2}}, {}, {{3, 4}, {5, 6}}};
    const auto view = tc::joined(r);
    int sum = 0;
    for (auto it = view.begin(); it != view.end(); ++it) {
        sum += it->first * 10 + it->second;
    }
    EXPECT_EQ(sum, 12 + 34 + 56);
}

TEST(Joined, ForwardOnlyOuterRange) {
    std::forward_list<ints> r = {{}, {3, 1}, {}, {2}, {}};
    const auto view = tc::joined(r);
    static_assert(std::is_same<std::iterator_traits<decltype(view.begin())>::iterator_category,
                               std::forward_iterator_tag>::value,
                  "a forward-only outer range gives a forward iterator");
    EXPECT_EQ(tc::segmented_for_each(view.begin(), view.end(), collector()).seen, ints({3, 1, 2}));
    EXPECT_EQ(index_of(view.begin(), tc::segmented_is_sorted_until(view.begin(), view.end()), 3),
              1u);
    const ints pat = {1, 2};
    EXPECT_EQ(index_of(view.begin(),
                       tc::segmented_find_end(view.begin(), view.end(), pat.begin(), pat.end()), 3),
              1u);
}

// Inner ranges that are block deques: the local iterator is the deque's
// segmented iterator, so each algorithm walks inner ranges, then blocks.
typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 8, void, false>> block_deque;

TEST(Joined, InnerBlockDequesRecurse) {
    static_assert(
        tc::is_segmented_iterator<
            decltype(tc::joined(std::declval<std::deque<block_deque>&>()).begin().local())>::value,
        "the local iterator is the deque's segmented one");
    // Deques can neither be copied nor moved, so the outer range builds them
    // in place. Sizes cross, fill and end on block boundaries; the empty
    // outer range and the empty deques hand the deque's algorithms empty
    // ranges of value-initialised iterators.
    const std::vector<std::vector<std::size_t>> layouts_of_sizes = {
        {}, {0, 0}, {0, 5, 0, 17, 8, 0, 1, 0}, {16}};
    for (const std::vector<std::size_t>& sizes : layouts_of_sizes) {
        std::deque<block_deque> r;
        ints values;
        std::string what = "deque<block deque> of sizes";
        for (std::size_t s : sizes) {
            r.emplace_back(s);
            for (int& x : r.back()) {
                x = static_cast<int>(values.size() * 7 % 5);
                values.push_back(x);
            }
            what += " " + std::to_string(s);
        }
        check_all(r, values, what);
    }
}

// Inner ranges that are joined views: two levels of joined.
TEST(Joined, JoinedOfJoinedRecurses) {
    nested parts[] = {{{}, {1, 2}}, {}, {{}}, {{2, 1}, {}, {3}}, {{1}, {}}, {{}}};
    std::vector<tc::joined_view<nested>> r;
    ints values;
    for (nested& p : parts) {
        r.push_back(tc::joined(p));
        const ints f = flatten(p);
        values.insert(values.end(), f.begin(), f.end());
    }
    static_assert(tc::is_segmented_iterator<decltype(tc::joined(r).begin())::local_iterator>::value,
                  "the local iterator is joined's own");
    check_all(r, values, "vector<joined>");
}

// Views may share storage: the same elements in two inner ranges are two
// positions, told apart by their inner range. Only read, as a write through
// one would show through the other.
TEST(Joined, InnerRangesSharingStorage) {
    nested shared = {{1, 2}, {}, {3}};
    std::vector<tc::joined_view<nested>> r(2, tc::joined(shared));
    check_reading(r, {1, 2, 3, 1, 2, 3}, "the same view twice");
}

// Containers pass their constness on to their elements (std::span and
// joined views themselves do not: their constness is shallow).
template <class R>
struct read_only : std::is_const<typename std::remove_reference<typename std::iterator_traits<
                       typename tc::joined_view<const R>::iterator>::reference>::type> {};
static_assert(read_only<nested>::value && read_only<std::deque<ints>>::value &&
                  read_only<std::list<ints>>::value &&
                  read_only<std::vector<std::array<int, 3>>>::value &&
                  read_only<int[3][2]>::value && read_only<std::deque<block_deque>>::value,
              "joined of a const range of containers gives read-only elements");

template <class T, class = void>
struct can_join : std::false_type {};
template <class T>
struct can_join<T, decltype(void(tc::joined(std::declval<T>())))> : std::true_type {};

static_assert(can_join<nested&>::value && can_join<const nested&>::value,
              "lvalue ranges can be joined");
static_assert(!can_join<nested>::value && !can_join<const nested>::value,
              "temporaries cannot be joined: the view would dangle");
static_assert(
    std::is_same<std::iterator_traits<tc::joined_view<nested>::iterator>::iterator_category,
                 std::bidirectional_iterator_tag>::value,
    "joined is bidirectional, never random access");

#if defined(__cpp_lib_span)
TEST(Joined, VectorOfSpans) {
    for (const nested& l : layouts) {
        ints buffer = flatten(l);
        std::vector<std::span<int>> r;
        std::size_t k = 0;
        for (const ints& inner : l) {
            r.push_back(std::span<int>(buffer.data() + k, inner.size()));
            k += inner.size();
        }
        check_all(r, flatten(l), "vector<span> " + describe(l));
    }
}
#endif

#if defined(__cpp_lib_ranges)
typedef tc::joined_view<nested> vv;
static_assert(std::ranges::view<vv> && std::ranges::bidirectional_range<vv> &&
              std::ranges::common_range<vv> && std::ranges::borrowed_range<vv>);
static_assert(!std::ranges::random_access_range<vv> && !std::ranges::sized_range<vv>);
static_assert(std::ranges::output_range<vv, int>);
static_assert(std::ranges::view<tc::joined_view<const nested>> &&
              !std::ranges::output_range<tc::joined_view<const nested>, int>);
static_assert(std::ranges::view<tc::joined_view<std::forward_list<ints>>> &&
              std::ranges::forward_range<tc::joined_view<std::forward_list<ints>>> &&
              !std::ranges::bidirectional_range<tc::joined_view<std::forward_list<ints>>>);
static_assert(std::ranges::bidirectional_range<tc::joined_view<std::deque<block_deque>>>);
static_assert(std::ranges::bidirectional_range<tc::joined_view<int[3][2]>>);

TEST(Joined, ComposesWithStandardRangeAlgorithms) {
    nested r = {{}, {1, 2}, {}, {3, 4, 5}, {6}, {}};
    EXPECT_EQ(std::ranges::distance(tc::joined(r)), 6);
    // A borrowed range: the iterator outlives the temporary view.
    const auto hit = std::ranges::find(tc::joined(r), 4);
    EXPECT_EQ(index_of(tc::joined(r).begin(), hit, 6), 3u);
}

// clang 14 cannot compile libstdc++ 12's range adaptors at all (not even
// over a std::vector); the rest of <ranges> works there.
#if !(defined(__clang_major__) && __clang_major__ < 15 && defined(__GLIBCXX__))
TEST(Joined, ComposesWithStandardViews) {
    nested r = {{}, {1, 2}, {}, {3, 4, 5}, {6}, {}};
    ints odd_backwards;
    for (int x : tc::joined(r) | std::views::filter(is_odd) | std::views::reverse) {
        odd_backwards.push_back(x);
    }
    EXPECT_EQ(odd_backwards, ints({5, 3, 1}));
}
#endif
#endif

} // namespace
