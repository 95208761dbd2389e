// SPDX-License-Identifier: MIT
// fill, generate and their counted forms, case by case against what one flat
// loop over the same elements does: generator state carried across segments
// and inner containers, results in normal form behind empty segments, the
// bounded scans' remainders, counts of zero or less, counts of narrow types
// over long segments, and sentinel ends.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"

#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <forward_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace tc = tessel::container;
namespace da = tessel::container::detail_algo;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Segment sizes: a list of inner containers, each a list of segment sizes.
typedef std::vector<std::vector<std::size_t>> layout;

enum class depth { flat, one, two };
enum class op { fill, generate, fill_n, generate_n, fill_scan, generate_scan };
enum class count_type { int_, uchar, schar, short_, size };

const int fill_value = -5;

// Element i starts as 1000 + i, apart from every value the cases write.
int initial(std::size_t i) {
    return 1000 + static_cast<int>(i);
}

// Keeps its sequence inside itself, so it is passed by value; `calls` only
// observes how often it is called.
struct self_counting_gen {
    int next;
    int* calls;
    int operator()() {
        ++*calls;
        return ++next;
    }
};

struct row {
    const char* what;
    depth d;
    layout segs;
    op o;
    std::size_t start;
    std::size_t end; // end of the range (fill, generate, scans)
    long long count; // counted forms and scans, converted to `type`
    count_type type;
    std::size_t written; // elements written = generator calls
    std::size_t result;  // index of the returned position (counted forms, scans)
    long long remainder; // part of the count the scan did not write
};

void build(tc::vector<int>& c, const layout& segs) {
    std::size_t k = 0;
    for (const auto& inner : segs) {
        for (std::size_t s : inner) {
            for (std::size_t i = 0; i < s; ++i) {
                c.push_back(initial(k++));
            }
        }
    }
}

void add_segments(seg_vector<int>& c, const std::vector<std::size_t>& sizes, std::size_t& k) {
    for (std::size_t s : sizes) {
        std::vector<int> v;
        for (std::size_t i = 0; i < s; ++i) {
            v.push_back(initial(k++));
        }
        c.add_segment_from_ints(v.data(), v.data() + v.size());
    }
}

void build(seg_vector<int>& c, const layout& segs) {
    std::size_t k = 0;
    add_segments(c, segs.at(0), k);
}

void build(seg2_vector<int>& c, const layout& segs) {
    std::size_t k = 0;
    for (const auto& sizes : segs) {
        seg_vector<int> inner;
        add_segments(inner, sizes, k);
        c.add_segment(std::move(inner));
    }
}

std::size_t total(const layout& segs) {
    std::size_t n = 0;
    for (const auto& inner : segs) {
        for (std::size_t s : inner) {
            n += s;
        }
    }
    return n;
}

bool generates(op o) {
    return o == op::generate || o == op::generate_n || o == op::generate_scan;
}

// The contents one flat loop leaves behind.
std::vector<int> expected_values(const row& r) {
    std::vector<int> v;
    for (std::size_t i = 0; i < total(r.segs); ++i) {
        const bool hit = i >= r.start && i < r.start + r.written;
        v.push_back(!hit             ? initial(i)
                    : generates(r.o) ? static_cast<int>(i - r.start + 1)
                                     : fill_value);
    }
    return v;
}

template <class Cont>
std::vector<int> contents(Cont& c) {
    std::vector<int> v;
    for (typename Cont::iterator it = c.begin(); it != c.end(); ++it) {
        v.push_back(*it);
    }
    return v;
}

// Bounded scans exist for segmented iterators only.
template <class It, class Size>
void scan(It, It, Size, const row&, int&, It&, tc::non_segmented_iterator_tag) {
    ADD_FAILURE() << "a scan needs a segmented container";
}

template <class It, class Size>
void scan(It first, It last, Size n, const row& r, int& calls, It& res,
          tc::segmented_iterator_tag) {
    typedef typename da::category_of<It>::type cat;
    tc::segduo<It, Size> got;
    if (r.o == op::fill_scan) {
        got = da::fill_n_scan(first, last, n, fill_value, tc::segmented_iterator_tag(), cat());
    } else {
        self_counting_gen g = {0, &calls};
        got = da::generate_n_scan(first, last, n, g, tc::segmented_iterator_tag(), cat());
    }
    res = got.first;
    EXPECT_EQ(static_cast<long long>(got.second), r.remainder);
}

// Runs a counted form or a scan with the count converted to Size; returns
// the position it reported.
template <class Cont, class Size>
typename Cont::iterator run_counted(Cont& c, const row& r, Size n, int& calls) {
    typedef typename Cont::iterator It;
    It first = test_detail::iter_at(c, r.start);
    if (r.o == op::fill_n) {
        return tc::segmented_fill_n(first, n, fill_value);
    }
    if (r.o == op::generate_n) {
        self_counting_gen g = {0, &calls};
        return tc::segmented_generate_n(first, n, g);
    }
    It res = first;
    scan(first, test_detail::iter_at(c, r.end), n, r, calls, res,
         typename da::segmentation_of<It>::type());
    return res;
}

template <class Cont>
typename Cont::iterator run_with_count_type(Cont& c, const row& r, int& calls) {
    switch (r.type) {
    case count_type::uchar:
        return run_counted(c, r, static_cast<unsigned char>(r.count), calls);
    case count_type::schar:
        return run_counted(c, r, static_cast<signed char>(r.count), calls);
    case count_type::short_:
        return run_counted(c, r, static_cast<short>(r.count), calls);
    case count_type::size:
        return run_counted(c, r, static_cast<std::size_t>(r.count), calls);
    case count_type::int_:
        break;
    }
    return run_counted(c, r, static_cast<int>(r.count), calls);
}

// fill and generate, ended by an iterator or by a sentinel.
template <class Cont, class End>
void run_range(Cont& c, const row& r, End last, int& calls) {
    typename Cont::iterator first = test_detail::iter_at(c, r.start);
    if (r.o == op::fill) {
        tc::segmented_fill(first, last, fill_value);
    } else {
        self_counting_gen g = {0, &calls};
        tc::segmented_generate(first, last, g);
    }
}

template <class Cont>
void check_case(const row& r) {
    const bool ranged = r.o == op::fill || r.o == op::generate;
    // Range forms run twice, ended by the iterator and by a sentinel.
    for (int sentinel = 0; sentinel < (ranged ? 2 : 1); ++sentinel) {
        SCOPED_TRACE(std::string(r.what) + (sentinel ? " (sentinel end)" : ""));
        Cont c;
        build(c, r.segs);
        int calls = 0;
        if (!ranged) {
            typename Cont::iterator res = run_with_count_type(c, r, calls);
            EXPECT_TRUE(res == test_detail::iter_at(c, r.result))
                << "expected the position of element " << r.result;
        } else if (sentinel) {
            run_range(c, r, test_detail::make_sentinel(test_detail::iter_at(c, r.end)), calls);
        } else {
            run_range(c, r, test_detail::iter_at(c, r.end), calls);
        }
        EXPECT_EQ(contents(c), expected_values(r));
        EXPECT_EQ(static_cast<std::size_t>(calls), generates(r.o) ? r.written : 0u);
    }
}

// Layouts of the cases. gappy: two inner containers with empty segments and
// empty inner containers between them; the first ends after element 4, the
// second starts at 5.
const layout gappy = {{2, 3, 0, 0}, {}, {0}, {}, {4, 0, 1}};
const layout one_level_9 = {{3, 0, 2, 4}};
const layout one_level_gap = {{2, 3, 0, 0, 4}};
const layout small = {{2, 0, 3}};
const layout flat_4 = {{4}};
// Segments longer than a narrow count type can hold, with room behind them
// so that a truncated count shows as wrong contents rather than a crash.
const layout long_300 = {{300, 500}};
const layout long_100_300 = {{100, 300, 400}};
const layout long_inner_300 = {{300}, {}, {300}, {100}};
const layout long_40000 = {{40000, 10}};
const layout long_300_300 = {{300, 300}};

// clang-format off
const row cases[] = {
    // what                                    depth        layout          op                 start end  count    count type          written result remainder
    // Generator state held by value carries across segments and levels.
    {"generate, one level",                    depth::one,  one_level_9,    op::generate,      0,    9,   0,       count_type::int_,   9,      0,     0},
    {"generate, two levels",                   depth::two,  gappy,          op::generate,      1,    10,  0,       count_type::int_,   9,      0,     0},
    {"generate_n, two levels",                 depth::two,  gappy,          op::generate_n,    1,    0,   8,       count_type::int_,   8,      9,     0},
    {"fill, two levels",                       depth::two,  gappy,          op::fill,          1,    8,   0,       count_type::int_,   7,      0,     0},
    {"empty range",                            depth::two,  gappy,          op::generate,      5,    5,   0,       count_type::int_,   0,      0,     0},
    // A count that ends on the last element of a segment returns the next
    // real element, past empty segments and empty inner containers.
    {"generate_n to a segment end, one level", depth::one,  one_level_gap,  op::generate_n,    0,    0,   5,       count_type::int_,   5,      5,     0},
    {"fill_n to a segment end, two levels",    depth::two,  gappy,          op::fill_n,        0,    0,   5,       count_type::size,   5,      5,     0},
    {"generate_n to an inner end, two levels", depth::two,  gappy,          op::generate_n,    2,    0,   3,       count_type::int_,   3,      5,     0},
    // Bounded scans: the excess is reported; a shorter count ends in normal form.
    {"generate scan, count beyond the range",  depth::two,  gappy,          op::generate_scan, 1,    7,   10,      count_type::int_,   6,      7,     4},
    {"fill scan, count beyond the range",      depth::one,  small,          op::fill_scan,     0,    5,   9,       count_type::size,   5,      5,     4},
    {"generate scan, ends at a segment end",   depth::two,  gappy,          op::generate_scan, 0,    9,   5,       count_type::int_,   5,      5,     0},
    {"fill scan, count ends inside",           depth::one,  small,          op::fill_scan,     1,    5,   2,       count_type::int_,   2,      3,     0},
    {"generate scan, count equals the range",  depth::one,  small,          op::generate_scan, 0,    5,   5,       count_type::int_,   5,      5,     0},
    // Counts of zero or less write nothing and return first on every path.
    {"fill_n 0, flat",                         depth::flat, flat_4,         op::fill_n,        1,    0,   0,       count_type::int_,   0,      1,     0},
    {"generate_n -1, flat",                    depth::flat, flat_4,         op::generate_n,    1,    0,   -1,      count_type::int_,   0,      1,     0},
    {"fill_n INT_MIN, flat",                   depth::flat, flat_4,         op::fill_n,        1,    0,   INT_MIN, count_type::int_,   0,      1,     0},
    {"generate_n 0, one level",                depth::one,  small,          op::generate_n,    1,    0,   0,       count_type::int_,   0,      1,     0},
    {"fill_n -1, one level",                   depth::one,  small,          op::fill_n,        1,    0,   -1,      count_type::int_,   0,      1,     0},
    {"generate_n INT_MIN, one level",          depth::one,  small,          op::generate_n,    1,    0,   INT_MIN, count_type::int_,   0,      1,     0},
    {"fill_n 0, two levels",                   depth::two,  gappy,          op::fill_n,        4,    0,   0,       count_type::int_,   0,      4,     0},
    {"generate_n -1, two levels",              depth::two,  gappy,          op::generate_n,    4,    0,   -1,      count_type::int_,   0,      4,     0},
    {"fill_n INT_MIN, two levels",             depth::two,  gappy,          op::fill_n,        4,    0,   INT_MIN, count_type::int_,   0,      4,     0},
    {"generate scan -1",                       depth::two,  gappy,          op::generate_scan, 1,    7,   -1,      count_type::int_,   0,      1,     0},
    // Narrow counts over segments longer than their type can hold.
    {"unsigned char count over 300",           depth::one,  long_300,       op::fill_n,        0,    0,   200,     count_type::uchar,  200,    200,   0},
    {"unsigned char count across 100 and 300", depth::one,  long_100_300,   op::generate_n,    0,    0,   250,     count_type::uchar,  250,    250,   0},
    {"signed char count over 300",             depth::two,  long_inner_300, op::generate_n,    250,  0,   100,     count_type::schar,  100,    350,   0},
    {"short count over 40000",                 depth::one,  long_40000,     op::fill_n,        0,    0,   30000,   count_type::short_, 30000,  30000, 0},
    {"unsigned char scan over 300",            depth::two,  long_300_300,   op::generate_scan, 0,    600, 255,     count_type::uchar,  255,    255,   0},
};
// clang-format on

TEST(FillGenerate, CasesAgainstTheFlatLoop) {
    for (const row& r : cases) {
        switch (r.d) {
        case depth::flat:
            check_case<tc::vector<int>>(r);
            break;
        case depth::one:
            check_case<seg_vector<int>>(r);
            break;
        case depth::two:
            check_case<seg2_vector<int>>(r);
            break;
        }
    }
}

// The counted forms take any iterator the standard ones take: an output
// iterator and a forward-only one run the counted loop, a random-access one
// the loop up to first + n; all write n values and return one past them.
TEST(CountedForms, OutputForwardAndRandomAccessIterators) {
    struct counter {
        int i;
        int operator()() { return ++i; }
    };
    const std::vector<int> want = {1, 2, 3, 4, 5};

    std::vector<int> out;
    tc::segmented_generate_n(std::back_inserter(out), 5, counter{0});
    EXPECT_EQ(want, out);
    out.clear();
    tc::segmented_fill_n(std::back_inserter(out), 3u, 7);
    EXPECT_EQ(std::vector<int>(3, 7), out);

    std::forward_list<int> fl(6, 0);
    const std::forward_list<int>::iterator fend =
        tc::segmented_generate_n(fl.begin(), 5, counter{0});
    EXPECT_EQ(std::vector<int>(fl.begin(), fend), want);
    EXPECT_EQ(0, *fend);

    tc::vector<int> v(6);
    const tc::vector<int>::iterator vend = tc::segmented_generate_n(v.begin(), 5, counter{0});
    EXPECT_EQ(v.begin() + 5, vend);
    EXPECT_EQ(want, std::vector<int>(v.begin(), vend));
    EXPECT_EQ(v.begin(), tc::segmented_fill_n(v.begin(), -3, 9));
    EXPECT_EQ(0, v[5]);
}

// The walk's pieces all advance the one generator object they are handed,
// at every level, also where a call throws part-way through a piece: the
// object then holds the state of the calls that returned. Checked for a
// generator the pieces may call through a local copy (trivially copyable)
// and for one they call in place.
struct plain_gen {
    int next;
    int throw_at; // the call that throws, 0 for none
    int operator()() {
        if (next + 1 == throw_at) {
            throw 1;
        }
        return ++next;
    }
};

struct named_gen : plain_gen {
    std::string name; // not trivially copyable
};

template <class G>
void check_shared_generator(const char* what) {
    // 9 + 0 + 5 | 7 + 3: two inner containers, an empty segment among them.
    const layout segs = {{9, 0, 5}, {7, 3}};
    for (int throw_at : {0, 1, 4, 12, 20, 24}) {
        SCOPED_TRACE(std::string(what) + ", throw at call " + std::to_string(throw_at));
        seg2_vector<int> c;
        build(c, segs);
        G g = G();
        g.throw_at = throw_at;
        bool threw = false;
        try {
            da::segmented_generate_dispatch(c.begin(), c.end(), g, tc::segmented_iterator_tag(),
                                            std::bidirectional_iterator_tag());
        } catch (int) {
            threw = true;
        }
        const int made = throw_at == 0 ? 24 : throw_at - 1;
        EXPECT_EQ(throw_at != 0, threw);
        EXPECT_EQ(made, g.next);
        std::size_t i = 0;
        for (seg2_vector<int>::iterator it = c.begin(); it != c.end(); ++it, ++i) {
            const int want = static_cast<int>(i) < made ? static_cast<int>(i) + 1 : initial(i);
            EXPECT_EQ(want, *it) << "element " << i;
        }
    }
}

TEST(GeneratorState, OneObjectAdvancedByEveryPieceAlsoWhenACallThrows) {
    check_shared_generator<plain_gen>("trivially copyable");
    check_shared_generator<named_gen>("not trivially copyable");
}

} // namespace
