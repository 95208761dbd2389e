// SPDX-License-Identifier: MIT
// segmented_find_end and segmented_find_last_if against std::find_end and a
// reverse std::find_if on the same values, over every sub-range of a table
// of layouts: flat and forward-only containers, one- and two-level test
// containers with empty segments and empty inner containers, iterator and
// sentinel ends. The answer is compared as an index, and the returned
// iterator must equal the one reached by ++, which holds only in normal form.
// find_end_verify is compared with its flat form the same way.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"

#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <forward_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace da = tessel::container::detail_algo;
using tessel::container::segmented_find_end;
using tessel::container::segmented_find_last_if;
using test_detail::make_sentinel;
using test_detail::seg2_vector;
using test_detail::seg_vector;

typedef std::vector<int> ints;
typedef std::vector<ints> layout;    // segments
typedef std::vector<layout> layout2; // inner containers of segments

struct find_case {
    const char* name;
    layout2 shape;
    ints pattern;
};

const find_case cases[] = {
    {"empty pattern", {{{1, 2}, {3}}}, {}},
    {"empty haystack", {}, {1}},
    {"haystack shorter than pattern", {{{1}, {2}}}, {1, 2, 3}},
    {"one-element pattern", {{{3, 1}, {}, {2, 1}}, {{1}}}, {1}},
    {"one-element pattern in the first segment only", {{{7, 1}}, {{2, 3}}}, {7}},
    {"overlapping occurrences", {{{1}, {1, 1}}, {{1}}}, {1, 1}},
    {"overlapping occurrences in one segment", {{{1, 1, 1}}}, {1, 1}},
    {"across empty segments and inner containers",
     {{{5, 1}}, {}, {{}, {2}, {}}, {{3, 4}}},
     {1, 2, 3}},
    {"ending exactly at a segment end", {{{4, 1, 2}, {}, {5, 1}}, {}, {{}, {6}}}, {1, 2}},
    {"partial occurrence at the very end", {{{1, 2, 3}}, {{9, 1}, {2}}}, {1, 2, 3}},
    {"no occurrence", {{{1, 2}, {3}}, {{2}}}, {2, 1}},
    {"pattern is the whole haystack", {{{1}, {2}}, {{3}}}, {1, 2, 3}},
    {"repeated first element", {{{2, 2, 2, 3}}, {{2}, {2, 3, 2}}, {{2}}}, {2, 2, 3}},
};

ints flat_values(const layout2& shape) {
    ints v;
    for (const layout& inner : shape) {
        for (const ints& seg : inner) {
            v.insert(v.end(), seg.begin(), seg.end());
        }
    }
    return v;
}

template <class C>
void build(seg_vector<int, C>& c, const layout& segs) {
    for (const ints& s : segs) {
        c.add_segment_range(s.data(), s.data() + s.size());
    }
}

template <class C>
void build(seg2_vector<int, C>& c, const layout2& shape) {
    for (const layout& inner : shape) {
        seg_vector<int, C> s;
        build(s, inner);
        c.add_segment(std::move(s));
    }
}

// One level: the inner containers' segments in a row, an empty segment
// where an inner container ended.
template <class C>
void build(seg_vector<int, C>& c, const layout2& shape) {
    for (const layout& inner : shape) {
        build(c, inner);
        c.add_segment(0, 0);
    }
}

void build(tessel::container::vector<int>& c, const layout2& shape) {
    const ints v = flat_values(shape);
    c.assign(v.begin(), v.end());
}

void build(std::forward_list<int>& c, const layout2& shape) {
    const ints v = flat_values(shape);
    c.assign(v.begin(), v.end());
}

// The values behind Lead filler elements of a deque of 256-element blocks:
// the first block boundary falls after 256 - Lead values (Lead < 256).
template <std::size_t Lead>
struct deque_window {
    typedef tessel::container::deque_impl<int> deque_type;
    typedef deque_type::const_iterator iterator;
    std::unique_ptr<deque_type> d;
    iterator begin() const {
        iterator it = d->cbegin();
        for (std::size_t i = 0; i != Lead; ++i) {
            ++it;
        }
        return it;
    }
    iterator end() const { return d->cend(); }
};

template <std::size_t Lead>
void build(deque_window<Lead>& c, const layout2& shape) {
    static_assert(Lead < 256, "the window must start in the first block");
    const ints v = flat_values(shape);
    c.d.reset(new typename deque_window<Lead>::deque_type(Lead + v.size()));
    typename deque_window<Lead>::deque_type::iterator it = c.d->begin();
    for (std::size_t i = 0; i != Lead; ++i, ++it) {
        *it = -1;
    }
    for (std::size_t i = 0; i != v.size(); ++i, ++it) {
        *it = v[i];
    }
}

// The index of it in c, by ++ from begin(); -1 when it is not reached
// within n steps (a position outside the range or not in normal form).
template <class Cont, class It>
long index_of(Cont& c, It it, std::size_t n) {
    It p = c.begin();
    for (std::size_t i = 0; i <= n; ++i, ++p) {
        if (p == it) {
            return static_cast<long>(i);
        }
        if (i == n) {
            break;
        }
    }
    return -1;
}

template <class It>
It advance_to(It it, std::size_t i) {
    for (; i != 0; --i) {
        ++it;
    }
    return it;
}

long expected_find_end(const ints& v, std::size_t i, std::size_t j, const ints& pat) {
    return std::find_end(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j),
                         pat.begin(), pat.end()) -
           v.begin();
}

struct equals {
    int k;
    bool operator()(int x) const { return x == k; }
};

long expected_find_last(const ints& v, std::size_t i, std::size_t j, int k) {
    typedef std::reverse_iterator<ints::const_iterator> rev;
    const ints::const_iterator first = v.begin() + static_cast<long>(i);
    const ints::const_iterator last = v.begin() + static_cast<long>(j);
    const rev hit = std::find_if(rev(last), rev(first), equals{k});
    return hit == rev(first) ? static_cast<long>(j) : (hit.base() - 1) - v.begin();
}

std::string where(const find_case& fc, const char* kind, std::size_t i, std::size_t j) {
    return std::string(fc.name) + ", " + kind + ", range [" + std::to_string(i) + ", " +
           std::to_string(j) + ")";
}

// Runs check(values, container, i, j) for every sub-range [i, j) of every
// case, with a fresh container per case.
template <class Cont, class Check>
void for_each_subrange(const char* kind, Check check) {
    for (const find_case& fc : cases) {
        const ints v = flat_values(fc.shape);
        Cont c;
        build(c, fc.shape);
        for (std::size_t i = 0; i <= v.size(); ++i) {
            for (std::size_t j = i; j <= v.size(); ++j) {
                SCOPED_TRACE(where(fc, kind, i, j));
                check(fc, v, c, i, j);
            }
        }
    }
}

// find_end with an iterator end and with a sentinel end (pattern end a
// sentinel too), and find_last_if for every value 0..9.
template <class Cont>
void check_all(const char* kind) {
    for_each_subrange<Cont>(kind, [](const find_case& fc, const ints& v, Cont& c, std::size_t i,
                                     std::size_t j) {
        const typename Cont::iterator first = advance_to(c.begin(), i);
        const typename Cont::iterator last = advance_to(c.begin(), j);
        const int* pf = fc.pattern.data();
        const int* pl = pf + fc.pattern.size();
        const long want = expected_find_end(v, i, j, fc.pattern);
        EXPECT_EQ(index_of(c, segmented_find_end(first, last, pf, pl), v.size()), want);
        EXPECT_EQ(index_of(c, segmented_find_end(first, make_sentinel(last), pf, make_sentinel(pl)),
                           v.size()),
                  want)
            << "sentinel ends";
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(index_of(c, segmented_find_last_if(first, last, equals{k}), v.size()),
                      expected_find_last(v, i, j, k))
                << "find_last_if == " << k;
        }
    });
}

TEST(FindEndDifferential, FlatVector) {
    check_all<tessel::container::vector<int>>("vector");
}

TEST(FindEndDifferential, ForwardOnly) {
    check_all<std::forward_list<int>>("forward_list");
}

TEST(FindEndDifferential, OneLevel) {
    check_all<seg_vector<int>>("seg_vector");
}

TEST(FindEndDifferential, OneLevelRandomAccessTag) {
    check_all<seg_vector<int, std::random_access_iterator_tag>>("seg_vector, random access tag");
}

TEST(FindEndDifferential, TwoLevel) {
    check_all<seg2_vector<int>>("seg2_vector");
}

// The block boundary after 0, 1, 3, 5 and 8 of the values.
TEST(FindEndDifferential, DequeAcrossABlockBoundary) {
    check_all<deque_window<0>>("deque, boundary after 0");
    check_all<deque_window<255>>("deque, boundary after 1");
    check_all<deque_window<253>>("deque, boundary after 3");
    check_all<deque_window<251>>("deque, boundary after 5");
    check_all<deque_window<248>>("deque, boundary after 8");
}

// find_end_verify over segments against its flat form on the same values,
// for every pattern suffix. The segmented position must be the iterator ++
// reaches, so a match that ends at a segment's end comes back as the next
// non-empty segment's first element.
template <class Cont>
void check_verify(const char* kind) {
    for_each_subrange<Cont>(kind, [](const find_case& fc, const ints& v, Cont& c, std::size_t i,
                                     std::size_t j) {
        const int* p_end = fc.pattern.data() + fc.pattern.size();
        for (std::size_t from = 0; from <= fc.pattern.size(); ++from) {
            const int* p = fc.pattern.data() + from;
            const tessel::container::segtrio<const int*, const int*, bool> want =
                da::find_end_verify(v.data() + i, v.data() + j, p, p_end, da::find_end_equal(),
                                    tessel::container::non_segmented_iterator_tag());
            const tessel::container::segtrio<typename Cont::iterator, const int*, bool> got =
                da::find_end_verify(advance_to(c.begin(), i), advance_to(c.begin(), j), p, p_end,
                                    da::find_end_equal(),
                                    tessel::container::segmented_iterator_tag());
            EXPECT_EQ(index_of(c, got.first, v.size()), want.first - v.data()) << "from " << from;
            EXPECT_EQ(got.second, want.second) << "from " << from;
            EXPECT_EQ(got.third, want.third) << "from " << from;
        }
    });
}

TEST(FindEndVerify, OneLevelMatchesFlat) {
    check_verify<seg_vector<int>>("seg_vector");
}

TEST(FindEndVerify, TwoLevelMatchesFlat) {
    check_verify<seg2_vector<int>>("seg2_vector");
}

TEST(FindEndVerify, DequeMatchesFlat) {
    check_verify<deque_window<253>>("deque, boundary after 3");
    check_verify<deque_window<249>>("deque, boundary after 7");
}

// Records which pattern element each comparison used, by haystack index.
struct recording_equal {
    std::vector<std::pair<const int*, const int*>>* calls;
    bool operator()(const int& hay, const int& pat) const {
        calls->push_back(std::make_pair(&hay, &pat));
        return hay == pat;
    }
};

// Neither scan compares the pattern's first element with a position from
// which the pattern no longer fits (the last len - 1 elements).
TEST(FindEndScan, TriesOnlyPositionsWhereThePatternFits) {
    const find_case rows[] = {
        {"all candidates", {{{1, 1}, {}, {1, 1}}}, {1, 2}},
        {"candidates at the end", {{{5, 1}, {2, 1}}, {{1, 1}}}, {1, 2, 3}},
        {"occurrence at the end", {{{1}, {2, 3, 1}}, {{2, 3}}}, {1, 2, 3}},
    };
    for (const find_case& fc : rows) {
        seg2_vector<int> c;
        build(c, fc.shape);
        std::map<const int*, long> index;
        long n = 0;
        for (seg2_vector<int>::iterator it = c.begin(); it != c.end(); ++it) {
            index[&*it] = n++;
        }
        const long last_start = n - static_cast<long>(fc.pattern.size());
        const int* pf = fc.pattern.data();
        const int* pl = pf + fc.pattern.size();
        for (int forward = 0; forward < 2; ++forward) {
            std::vector<std::pair<const int*, const int*>> calls;
            const recording_equal comp = {&calls};
            const seg2_vector<int>::iterator got =
                forward ? da::find_end_scan(c.begin(), make_sentinel(c.end()), pf, pl, comp,
                                            std::forward_iterator_tag())
                        : da::find_end_scan(c.begin(), c.end(), pf, pl, comp,
                                            std::bidirectional_iterator_tag());
            EXPECT_EQ(index_of(c, got, static_cast<std::size_t>(n)),
                      expected_find_end(flat_values(fc.shape), 0, static_cast<std::size_t>(n),
                                        fc.pattern))
                << fc.name << (forward ? " forward" : " backward");
            bool tried_first = false;
            for (const std::pair<const int*, const int*>& call : calls) {
                if (call.second == pf) {
                    tried_first = true;
                    EXPECT_LE(index[call.first], last_start)
                        << fc.name << (forward ? " forward" : " backward");
                }
            }
            EXPECT_TRUE(tried_first) << fc.name;
        }
    }
}

// The flat verification's decision, spelled out.
TEST(FindEndVerify, FlatDecision) {
    const int hay[] = {1, 2, 3};
    const int pat[] = {1, 2, 3, 4};
    struct row {
        std::size_t hay_len, pat_len;
        long reached, pat_reached;
        bool decided;
    };
    const row rows[] = {
        {3, 3, 3, 3, true},  // pattern and range end together
        {3, 4, 3, 3, false}, // range ends first
        {2, 3, 2, 2, false}, // proper prefix of the pattern
        {3, 2, 2, 2, true},  // pattern used up inside the range
        {0, 0, 0, 0, true},  // empty pattern
    };
    for (const row& r : rows) {
        const tessel::container::segtrio<const int*, const int*, bool> got =
            da::find_end_verify(hay, hay + r.hay_len, pat, pat + r.pat_len, da::find_end_equal(),
                                tessel::container::non_segmented_iterator_tag());
        EXPECT_EQ(got.first - hay, r.reached) << r.hay_len << "/" << r.pat_len;
        EXPECT_EQ(got.second - pat, r.pat_reached) << r.hay_len << "/" << r.pat_len;
        EXPECT_EQ(got.third, r.decided) << r.hay_len << "/" << r.pat_len;
    }
    const int other[] = {1, 5, 3};
    const tessel::container::segtrio<const int*, const int*, bool> miss =
        da::find_end_verify(other, other + 3, pat, pat + 3, da::find_end_equal(),
                            tessel::container::non_segmented_iterator_tag());
    EXPECT_EQ(miss.first - other, 1);
    EXPECT_EQ(miss.second - pat, 1);
    EXPECT_TRUE(miss.third); // a mismatch inside the range decides
}

} // namespace
