// SPDX-License-Identifier: MIT
// segmented_copy_if against the flat std::copy_if on the same values, for
// every pairing of source and destination kinds: flat, block deques of
// several block sizes, one-level segmented with empty segments, two-level
// with empty inner containers. Each run checks the written values and the
// untouched room around them, the returned position (as an index), and that
// the predicate saw every source element exactly once, in source order.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"
#include "shape_harness.hpp"

#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace da = tessel::container::detail_algo;
using tessel::container::segmented_copy_if;
using test_detail::seg2_vector;
using test_detail::seg_vector;

typedef std::vector<int> values;

// Records every element it is applied to. every: 1 all pass, 2 even values
// pass, 0 none pass.
struct recording_pred {
    values* seen;
    int every;
    bool operator()(int x) const {
        seen->push_back(x);
        return every != 0 && x % every == 0;
    }
};

// --- container kinds: each builds a container holding exactly `v` ---

// Segment sizes the segmented kinds cycle through: empty segments at the
// front and between full ones, segments shorter and longer than the four
// elements of an unrolled loop trip.
const std::size_t seg_sizes[] = {0, 3, 0, 0, 11, 1, 24, 0, 9};
const std::size_t seg_sizes_count = sizeof(seg_sizes) / sizeof(seg_sizes[0]);

struct flat_kind {
    typedef tessel::container::vector<int> container;
    static const char* name() { return "vector"; }
    static std::unique_ptr<container> make(const values& v) {
        std::unique_ptr<container> c(new container);
        c->assign(v.begin(), v.end());
        return c;
    }
};

// A bidirectional source: no distances, so the room is tested before every
// store.
struct list_kind {
    typedef std::list<int> container;
    static const char* name() { return "list"; }
    static std::unique_ptr<container> make(const values& v) {
        return std::unique_ptr<container>(new container(v.begin(), v.end()));
    }
};

template <std::size_t N>
struct deque_kind {
    typedef tessel::container::deque_impl<int, void, false,
                                          tessel::container::deque_opt<0, N, void, false>>
        container;
    static std::string name() { return "deque<" + std::to_string(N) + ">"; }
    static std::unique_ptr<container> make(const values& v) {
        std::unique_ptr<container> c(new container(v.size()));
        std::copy(v.begin(), v.end(), c->begin());
        return c;
    }
};

struct seg_kind {
    typedef seg_vector<int> container;
    static const char* name() { return "seg_vector"; }
    // Fills c with segments cut from v[pos...] by the size pattern, starting
    // at pattern index k, until `count` segments are made or v runs out.
    static void cut(container& c, const values& v, std::size_t& pos, std::size_t& k,
                    std::size_t count) {
        for (std::size_t i = 0; i < count && pos < v.size(); ++i, ++k) {
            const std::size_t n = std::min(seg_sizes[k % seg_sizes_count], v.size() - pos);
            c.add_segment_range(v.data() + pos, v.data() + pos + n);
            pos += n;
        }
    }
    static std::unique_ptr<container> make(const values& v) {
        std::unique_ptr<container> c(new container);
        std::size_t pos = 0, k = 0;
        cut(*c, v, pos, k, v.size() + seg_sizes_count);
        c->add_segment(0, 0); // an empty segment before the end segment
        return c;
    }
};

struct seg2_kind {
    typedef seg2_vector<int> container;
    static const char* name() { return "seg2_vector"; }
    static std::unique_ptr<container> make(const values& v) {
        // Segments per inner container, cycled: 0 gives an empty inner
        // container; the size pattern also makes inner containers whose
        // segments are all empty.
        const std::size_t per_inner[] = {0, 1, 2, 1, 3, 0, 2};
        std::unique_ptr<container> c(new container);
        std::size_t pos = 0, k = 0;
        for (std::size_t i = 0; pos < v.size(); ++i) {
            seg_vector<int> inner;
            seg_kind::cut(inner, v, pos, k, per_inner[i % 7]);
            c->add_segment(std::move(inner));
        }
        c->add_segment(seg_vector<int>());
        return c;
    }
};

template <class Cont>
values flatten(Cont& c) {
    return values(c.begin(), c.end());
}

// The index of `it` in c, or -1 when it is no position of c.
template <class Cont, class It>
std::ptrdiff_t index_of(Cont& c, It it) {
    std::ptrdiff_t i = 0;
    for (typename Cont::iterator p = c.begin(); !(p == it); ++p, ++i) {
        if (p == c.end()) {
            return -1;
        }
    }
    return i;
}

values iota_values(std::size_t n) {
    values v(n);
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = static_cast<int>(i) + 1;
    }
    return v;
}

// --- the differential table ---

const int preds[] = {1, 2, 0};
// 48: a destination segment (or block) fills with the last element.
const std::size_t sizes[] = {0, 1, 9, 48, 64, 300};
// The output starts at the first element or in the middle of a segment.
const std::size_t offsets[] = {0, 3};
const std::size_t spare_room = 5;

template <class Src, class Dst>
void run_table() {
    for (int every : preds) {
        for (std::size_t n : sizes) {
            for (std::size_t offset : offsets) {
                for (int sentinel = 0; sentinel < 2; ++sentinel) {
                    SCOPED_TRACE(std::string(Src::name()) + " -> " + Dst::name() +
                                 ", every=" + std::to_string(every) + ", n=" + std::to_string(n) +
                                 ", offset=" + std::to_string(offset) +
                                 (sentinel ? ", sentinel end" : ""));
                    const values src_vals = iota_values(n);
                    values expected(offset + n + spare_room, -1);
                    values ref_seen;
                    const recording_pred ref = {&ref_seen, every};
                    const std::ptrdiff_t expected_end =
                        std::copy_if(src_vals.begin(), src_vals.end(),
                                     expected.begin() + static_cast<std::ptrdiff_t>(offset), ref) -
                        expected.begin();

                    std::unique_ptr<typename Src::container> src = Src::make(src_vals);
                    std::unique_ptr<typename Dst::container> dst =
                        Dst::make(values(offset + n + spare_room, -1));
                    values seen;
                    const recording_pred pred = {&seen, every};
                    const typename Dst::container::iterator out =
                        test_detail::iter_at(*dst, offset);
                    typename Dst::container::iterator got =
                        sentinel
                            ? segmented_copy_if(src->begin(),
                                                test_detail::make_sentinel(src->end()), out, pred)
                            : segmented_copy_if(src->begin(), src->end(), out, pred);

                    EXPECT_EQ(flatten(*dst), expected);
                    EXPECT_EQ(index_of(*dst, got), expected_end);
                    EXPECT_EQ(seen, src_vals);
                }
            }
        }
    }
}

template <class Src, class... Dsts>
void run_against() {
    const int expand[] = {0, (run_table<Src, Dsts>(), 0)...};
    (void)expand;
}

template <class Src>
class CopyIfDifferential : public ::testing::Test {};

typedef ::testing::Types<flat_kind, list_kind, deque_kind<8>, deque_kind<16>, deque_kind<256>,
                         seg_kind, seg2_kind>
    source_kinds;
// Test names after the source kind, letters and digits only.
struct kind_names {
    template <class Kind>
    static std::string GetName(int) {
        std::string s;
        for (char c : std::string(Kind::name())) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                s += c;
            }
        }
        return s;
    }
};
TYPED_TEST_SUITE(CopyIfDifferential, source_kinds, kind_names);

TYPED_TEST(CopyIfDifferential, MatchesFlatCopyIfForEveryDestination) {
    run_against<TypeParam, flat_kind, deque_kind<8>, deque_kind<16>, deque_kind<256>, seg_kind,
                seg2_kind>();
}

// --- the bounded destination ---

template <class Dst>
void run_bounded_table() {
    struct row {
        std::size_t n;    // source elements
        std::size_t from; // destination range [from, to)
        std::size_t to;
        int every;
    };
    const row rows[] = {
        {100, 2, 40, 1}, // fills first: the next element passes and is carried
        {100, 0, 37, 2}, // fills first with every other element passing
        {20, 1, 40, 2},  // the source runs out first
        {38, 2, 40, 1},  // both run out with the same element
        {39, 2, 40, 2},  // fills first, the one element left fails: nothing carried
        {5, 4, 4, 1},    // empty destination range: the first passing element is carried
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(Dst::name()) + " n=" + std::to_string(r.n) + " [" +
                     std::to_string(r.from) + ", " + std::to_string(r.to) +
                     ") every=" + std::to_string(r.every));
        const values src = iota_values(r.n);
        const std::size_t total = r.to + spare_room;
        std::unique_ptr<typename Dst::container> dst = Dst::make(values(total, -1));
        values seen;
        const recording_pred pred = {&seen, r.every};
        typedef typename Dst::container::iterator out_it;
        da::copy_if_carry carry = {false};
        const tessel::container::segduo<const int*, out_it> got = da::segmented_copy_if_dst_bounded(
            src.data(), src.data() + src.size(), test_detail::iter_at(*dst, r.from),
            test_detail::iter_at(*dst, r.to), pred, carry,
            tessel::container::segmented_iterator_tag(), std::random_access_iterator_tag());

        // Reference: the flat loop until the room is full, then the test of
        // further elements up to the first that passes, which is carried
        // (tested once, stored by whoever has the next room).
        values expected(total, -1);
        std::size_t tested = 0, out = r.from;
        for (; tested < r.n && out < r.to; ++tested) {
            if (src[tested] % r.every == 0) {
                expected[out++] = src[tested];
            }
        }
        std::size_t at = tested;
        while (at < r.n && src[at] % r.every != 0) {
            ++at;
        }
        const bool carried = at < r.n;
        tested = carried ? at + 1 : at;
        EXPECT_EQ(got.first - src.data(), static_cast<std::ptrdiff_t>(at));
        EXPECT_EQ(carry.pending, carried);
        EXPECT_EQ(index_of(*dst, got.second), static_cast<std::ptrdiff_t>(out));
        EXPECT_EQ(flatten(*dst), expected);
        EXPECT_EQ(seen, values(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(tested)));
    }
}

TEST(CopyIfBounded, StopsAtTheEndOfTheDestinationRange) {
    run_bounded_table<deque_kind<8>>();
    run_bounded_table<seg_kind>();
    run_bounded_table<seg2_kind>();
}

// An output with room for exactly the elements that pass, followed by
// source elements that fail: the copy must end in the output's last
// segment, which a joined view's outer range ends right after (nothing
// there to step into; AddressSanitizer reports a read past it).
TEST(CopyIfExactRoom, StopsInTheLastSegmentWhenTheRestFails) {
    struct row {
        values src;
        std::vector<values> dst; // the inner ranges, room for the odd elements
    };
    const row rows[] = {
        {{1, 2, 4}, {{0}}},
        {{1, 3, 2, 4, 6}, {{0}, {}, {0}}},
        {{2, 1, 3, 5, 8}, {{}, {0, 0}, {0}, {}}},
        {{2, 4}, {{}}},
        {{1, 3}, {{0, 0}}},
    };
    for (const row& r : rows) {
        std::vector<values> dst = r.dst;
        values seen;
        const auto odd = [&seen](int x) {
            seen.push_back(x);
            return x % 2 != 0;
        };
        auto view = tessel::container::joined(dst);
        const auto end = segmented_copy_if(r.src.begin(), r.src.end(), view.begin(), odd);
        values expected;
        std::copy_if(r.src.begin(), r.src.end(), std::back_inserter(expected),
                     [](int x) { return x % 2 != 0; });
        values got;
        for (const values& inner : dst) {
            got.insert(got.end(), inner.begin(), inner.end());
        }
        EXPECT_EQ(got, expected) << "source of " << r.src.size() << " elements";
        EXPECT_TRUE(end == view.end()) << "source of " << r.src.size() << " elements";
        EXPECT_EQ(seen, r.src) << "each element tested once, in order";
    }
}

} // namespace
