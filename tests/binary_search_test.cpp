// SPDX-License-Identifier: MIT
// The binary searches over segmented ranges: the answer of the standard
// algorithm, in normal form, within the standard's number of comparisons
// (log2(last - first) + O(1)) over every sub-range of small containers with
// empty segments; segments that only step take the standard's own loop; the
// range forms. (The randomized differential test covers random layouts.)
#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace tc = tessel::container;

namespace {

// Counts its calls.
struct counting_less {
    long* calls;
    bool operator()(int a, int b) const {
        ++*calls;
        return a < b;
    }
};

struct counting_below {
    long* calls;
    int key;
    bool operator()(int x) const {
        ++*calls;
        return x < key;
    }
};

long ceil_log2(std::size_t n) {
    long l = 0;
    for (std::size_t p = 1; p < n; p *= 2) {
        ++l;
    }
    return l;
}

// The index of it among pos (the positions reached by ++ from the front, the
// end last); -1 for a position that is none of them (not in normal form).
template <class It>
long index_in(const std::vector<It>& pos, const It& it, std::forward_iterator_tag) {
    for (std::size_t k = 0; k != pos.size(); ++k) {
        if (pos[k] == it) {
            return static_cast<long>(k);
        }
    }
    return -1;
}

// Random access: the index by subtraction, then the same check.
template <class It>
long index_in(const std::vector<It>& pos, const It& it, std::random_access_iterator_tag) {
    const long k = static_cast<long>(it - pos.front());
    return k >= 0 && k < static_cast<long>(pos.size()) && pos[static_cast<std::size_t>(k)] == it
               ? k
               : -1;
}

template <class It>
long index_in(const std::vector<It>& pos, const It& it) {
    return index_in(pos, it, typename std::iterator_traits<It>::iterator_category());
}

template <class It>
std::vector<It> positions(It first, It last) {
    std::vector<It> pos(1, first);
    for (; first != last; ++first) {
        pos.push_back(std::next(first));
    }
    return pos;
}

// Every search over the sub-range [pos[i], pos[j]) of a range (pos its
// positions, flat a copy of its values, sorted) and every key from below the
// smallest value to above the largest: the standard algorithm's answer over
// the flat copy, and at most ceil(log2(n)) + 1 comparisons per search of n
// elements (twice that for equal_range, one more for binary_search),
// whatever the layout.
template <class It>
void check_subrange(const std::vector<It>& pos, const std::vector<int>& flat, std::size_t i,
                    std::size_t j, const std::string& what) {
    const int low = flat.empty() ? 0 : flat.front() - 1;
    const int high = flat.empty() ? 0 : flat.back() + 1;
    const std::vector<int>::const_iterator fb = flat.begin() + static_cast<std::ptrdiff_t>(i);
    const std::vector<int>::const_iterator fe = flat.begin() + static_cast<std::ptrdiff_t>(j);
    const long bound = ceil_log2(j - i) + 1;
    for (int key = low; key <= high; ++key) {
        const std::string where = what + " [" + std::to_string(i) + ", " + std::to_string(j) +
                                  ") key " + std::to_string(key);
        const long lower = static_cast<long>(std::lower_bound(fb, fe, key) - flat.begin());
        const long upper = static_cast<long>(std::upper_bound(fb, fe, key) - flat.begin());
        long calls = 0;
        const counting_less less = {&calls};

        EXPECT_EQ(index_in(pos, tc::segmented_lower_bound(pos[i], pos[j], key, less)), lower)
            << where;
        EXPECT_LE(calls, bound) << "lower_bound over " << where;

        calls = 0;
        EXPECT_EQ(index_in(pos, tc::segmented_upper_bound(pos[i], pos[j], key, less)), upper)
            << where;
        EXPECT_LE(calls, bound) << "upper_bound over " << where;

        calls = 0;
        const std::pair<It, It> range = tc::segmented_equal_range(pos[i], pos[j], key, less);
        EXPECT_EQ(index_in(pos, range.first), lower) << where;
        EXPECT_EQ(index_in(pos, range.second), upper) << where;
        EXPECT_LE(calls, 2 * bound) << "equal_range over " << where;

        calls = 0;
        EXPECT_EQ(tc::segmented_binary_search(pos[i], pos[j], key, less), lower != upper) << where;
        EXPECT_LE(calls, bound + 1) << "binary_search over " << where;

        calls = 0;
        const counting_below below = {&calls, key};
        EXPECT_EQ(index_in(pos, tc::segmented_partition_point(pos[i], pos[j], below)), lower)
            << where;
        EXPECT_LE(calls, bound) << "partition_point over " << where;
    }
}

template <class It>
std::vector<int> values_of(It first, It last) {
    std::vector<int> flat(first, last);
    EXPECT_TRUE(std::is_sorted(flat.begin(), flat.end()));
    return flat;
}

template <class It>
void check_every_subrange(It first, It last, const std::string& what) {
    const std::vector<It> pos = positions(first, last);
    const std::vector<int> flat = values_of(first, last);
    for (std::size_t i = 0; i != pos.size(); ++i) {
        for (std::size_t j = i; j != pos.size(); ++j) {
            check_subrange(pos, flat, i, j, what);
        }
    }
}

// Segments of `per` elements, values k / 2 (so that keys repeat), with an
// empty segment after every third one and at the front.
std::vector<std::vector<int>> rows(std::size_t count, std::size_t per, int& next) {
    std::vector<std::vector<int>> r(1);
    for (std::size_t s = 0; s != count; ++s) {
        r.push_back(std::vector<int>());
        for (std::size_t k = 0; k != per; ++k) {
            r.back().push_back(next++ / 2);
        }
        if (s % 3 == 2) {
            r.push_back(std::vector<int>());
        }
    }
    return r;
}

test_detail::seg_vector<int> seg_of(const std::vector<std::vector<int>>& r) {
    test_detail::seg_vector<int> s;
    for (const std::vector<int>& x : r) {
        s.add_segment_range(x.begin(), x.end());
    }
    return s;
}

typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 8, void, false>> deque8;

TEST(BinarySearchBound, EverySubRangeOfOneLevelContainers) {
    // The library's deque, blocks of 8, starting mid-block.
    deque8 d(70);
    int v = 0;
    for (int& x : d) {
        x = v++ / 3;
    }
    check_every_subrange(d.begin() + 3, d.end(), "deque<8>");

    // A joined view of vectors, empty ones among them.
    int next = 0;
    std::vector<std::vector<int>> r = rows(12, 4, next);
    check_every_subrange(tc::joined(r).begin(), tc::joined(r).end(), "joined(vector<vector>)");
}

TEST(BinarySearchBound, EverySubRangeOfTwoLevelContainers) {
    // Inner containers of five segments of four, with empty segments, and an
    // empty inner container.
    test_detail::seg2_vector<int> s2;
    int next = 0;
    for (int p = 0; p != 4; ++p) {
        s2.add_segment(seg_of(rows(p == 2 ? 0 : 5, 4, next)));
    }
    check_every_subrange(s2.begin(), s2.end(), "seg2_vector");

    // A joined view of std::deques (each segmented itself, its elements
    // pushed at both ends so that they straddle blocks), empty ones among
    // them.
    std::vector<std::deque<int>> dd(1);
    for (int p = 0; p != 3; ++p) {
        std::vector<int> values(24);
        for (int& x : values) {
            x = next++ / 2;
        }
        std::deque<int> q;
        for (std::size_t k = 8; k-- != 0;) {
            q.push_front(values[k]);
        }
        q.insert(q.end(), values.begin() + 8, values.end());
        dd.push_back(q);
        dd.push_back(std::deque<int>());
    }
    check_every_subrange(tc::joined(dd).begin(), tc::joined(dd).end(),
                         "joined(vector<std::deque>)");
}

// Blocks of one size are searched by element index: over std::deque, whose
// first and last blocks are cut anywhere by the sub-range, the range's
// ends, the first two, middle and last two block ends and the offsets next
// to each, in and out of both cut blocks. Values repeat (k / 3) so that
// equal runs cross block ends; the deque spans several blocks of libc++'s
// 1024 ints too.
TEST(BinarySearchBound, StdDequeSubRangesCutAnywhere) {
    std::deque<int> d;
    for (int k = 0; k != 1600; ++k) {
        d.push_front(-k / 3);
        d.push_back(k / 3);
    }
    typedef std::deque<int>::const_iterator It;
    typedef tc::segmented_iterator_traits<It> tr;
    const std::vector<It> pos = positions(d.cbegin(), d.cend());
    const std::vector<int> flat = values_of(d.cbegin(), d.cend());
    std::vector<std::size_t> block_starts;
    for (std::size_t k = 1; k + 1 < pos.size(); ++k) {
        if (tr::local(pos[k]) == tr::begin(tr::segment(pos[k]))) {
            block_starts.push_back(k);
        }
    }
    ASSERT_GE(block_starts.size(), 3u) << "the deque spans several blocks";
    const std::size_t b = block_starts.size();
    const std::size_t ends[] = {0,
                                block_starts[0],
                                block_starts[1],
                                block_starts[b / 2],
                                block_starts[b - 2],
                                block_starts[b - 1],
                                pos.size() - 1};
    std::vector<std::size_t> cuts;
    for (std::size_t e : ends) {
        for (std::size_t c = e < 2 ? 0 : e - 2; c <= e + 2 && c < pos.size(); ++c) {
            cuts.push_back(c);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i : cuts) {
        for (std::size_t j : cuts) {
            if (i <= j) {
                check_subrange(pos, flat, i, j, "std::deque");
            }
        }
    }
}

// Segments of very different sizes, empty ones among them: probing by
// segments alone would halve the segments and not the elements.
TEST(BinarySearchBound, EverySubRangeOfUnevenSegments) {
    const std::vector<std::vector<std::size_t>> sizes = {
        {1, 1, 1, 1, 10},       {10, 1, 1, 1, 1}, {1, 0, 13, 0, 0, 1}, {2, 0, 1, 1, 0, 1, 9},
        {0, 1, 2, 4, 8, 16, 0}, {16, 8, 4, 2, 1}, {1, 30, 1, 1, 1, 1}, {3, 0, 0, 0, 0, 0, 0, 0, 3},
    };
    for (const std::vector<std::size_t>& layout : sizes) {
        std::vector<std::vector<int>> r;
        int next = 0;
        std::string name = "joined sizes";
        for (std::size_t k : layout) {
            r.push_back(std::vector<int>());
            for (std::size_t e = 0; e != k; ++e) {
                r.back().push_back(next++ / 2);
            }
            name += " " + std::to_string(k);
        }
        check_every_subrange(tc::joined(r).begin(), tc::joined(r).end(), name);
        test_detail::seg_vector<int> sv = seg_of(r);
        check_every_subrange(sv.begin(), sv.end(), "seg_vector " + name.substr(7));
    }
    // Two levels, uneven at both.
    test_detail::seg2_vector<int> s2;
    int next = 0;
    const std::size_t inner[][4] = {{1, 0, 7, 1}, {0, 0, 0, 0}, {12, 1, 0, 2}, {1, 1, 1, 1}};
    for (const auto& row : inner) {
        std::vector<std::vector<int>> r;
        for (std::size_t k : row) {
            r.push_back(std::vector<int>());
            for (std::size_t e = 0; e != k; ++e) {
                r.back().push_back(next++ / 2);
            }
        }
        s2.add_segment(seg_of(r));
    }
    check_every_subrange(s2.begin(), s2.end(), "uneven seg2_vector");
}

// A joined view over a list steps from segment to segment only: the
// standard's loop runs over the whole range, making exactly the standard
// algorithm's comparisons over the same iterators.
TEST(BinarySearchFlat, SegmentsThatOnlyStepTakeTheStandardLoop) {
    std::list<std::vector<int>> l = {{}, {0, 1, 1}, {}, {}, {2}, {3, 3, 5, 8}, {}, {9}, {}};
    const tc::joined_view<std::list<std::vector<int>>> j = tc::joined(l);
    typedef tc::joined_view<std::list<std::vector<int>>>::iterator It;
    const std::vector<It> pos = positions(j.begin(), j.end());
    for (std::size_t i = 0; i != pos.size(); ++i) {
        for (std::size_t k = i; k != pos.size(); ++k) {
            for (int key = -1; key <= 10; ++key) {
                std::vector<std::pair<int, int>> ours, standard;
                const auto log = [](std::vector<std::pair<int, int>>* to) {
                    return [to](int a, int b) {
                        to->push_back(std::make_pair(a, b));
                        return a < b;
                    };
                };
                EXPECT_TRUE(tc::segmented_lower_bound(pos[i], pos[k], key, log(&ours)) ==
                            std::lower_bound(pos[i], pos[k], key, log(&standard)));
                EXPECT_TRUE(tc::segmented_upper_bound(pos[i], pos[k], key, log(&ours)) ==
                            std::upper_bound(pos[i], pos[k], key, log(&standard)));
                EXPECT_EQ(ours, standard) << "[" << i << ", " << k << ") key " << key;
            }
        }
    }
}

// The range forms answer as the iterator forms over begin(r), end(r); a
// temporary joined view borrows its rows.
TEST(BinarySearchRanges, RangeFormsMatchTheIteratorForms) {
    std::vector<std::vector<int>> r = {{1, 2}, {}, {2, 2, 4}, {7}};
    const auto j = tc::joined(r);
    const std::greater<int> desc;
    std::vector<int> down = {9, 7, 7, 3, 1};
    EXPECT_TRUE(tc::segmented_lower_bound(tc::joined(r), 2) ==
                tc::segmented_lower_bound(j.begin(), j.end(), 2));
    EXPECT_TRUE(tc::segmented_upper_bound(tc::joined(r), 2) ==
                tc::segmented_upper_bound(j.begin(), j.end(), 2));
    EXPECT_TRUE(tc::segmented_equal_range(tc::joined(r), 2) ==
                tc::segmented_equal_range(j.begin(), j.end(), 2));
    EXPECT_TRUE(tc::segmented_binary_search(tc::joined(r), 4));
    EXPECT_FALSE(tc::segmented_binary_search(tc::joined(r), 3));
    EXPECT_EQ(tc::segmented_lower_bound(down, 7, desc) - down.begin(), 1);
    EXPECT_EQ(tc::segmented_upper_bound(down, 7, desc) - down.begin(), 3);
    EXPECT_EQ(tc::segmented_equal_range(down, 7, desc),
              std::make_pair(down.begin() + 1, down.begin() + 3));
    EXPECT_TRUE(tc::segmented_binary_search(down, 3, desc));
    EXPECT_FALSE(tc::segmented_binary_search(down, 4, desc));
    const auto odd = [](int x) { return x % 2 != 0; };
    EXPECT_EQ(tc::segmented_partition_point(down, odd), down.end());
    EXPECT_TRUE(tc::segmented_is_partitioned(down, odd));
    EXPECT_FALSE(tc::segmented_is_partitioned(tc::joined(r), odd));
    const auto below_two = [](int x) { return x < 2; };
    EXPECT_TRUE(tc::segmented_partition_point(tc::joined(r), below_two) == std::next(j.begin()));
}

} // namespace
