// SPDX-License-Identifier: MIT
// Laws of the segmented-iterator protocol on both test containers, and the
// order in which the shared walks hand out local ranges, with empty segments
// and empty inner containers anywhere.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "shape_harness.hpp"

#include <container/detail_algo/walks/segmented_walk.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tessel::container::segmented_iterator_traits;
using test_detail::seg2_vector;
using test_detail::seg_vector;

// Lays small int sequences out in segmented containers and compares what the library returns with
// hand-written tables or with a plain scan of the flattened values. A nested vector gives the
// shape: build turns it into a container, flat gives the elements expected in order, and describe
// gives the text for failure traces. Positions are passed around as flat indices, which iter_at
// turns into iterators. Step objects count or record the pieces a walk hands them, and the tests
// read them back afterwards. The last part wraps an iterator so that its segments can't be
// decremented, then runs the backward searches through the wrapper.
typedef std::vector<std::vector<int>> layout;

// A seg_vector whose segments are exactly the given ones (values 1, 2, ...).
void build(seg_vector<int>& c, const layout& segs) {
    // An empty inner vector still adds a segment, with an empty range, so the container keeps the
    // shape exactly as written.
    for (size_t i = 0; i < segs.size(); ++i) {
        c.add_segment_range(segs[i].data(), segs[i].data() + segs[i].size());
    }
}

// Each segment gets its own braces so that empty ones show up in a trace: {{}, {1, 2}} becomes
// "{}{1,2}".
std::string describe(const layout& segs) {
    std::string s;
    for (size_t i = 0; i < segs.size(); ++i) {
        s += "{";
        for (size_t j = 0; j < segs[i].size(); ++j) {
            if (j != 0) {
                s += ",";
            }
            s += std::to_string(segs[i][j]);
        }
        s += "}";
    }
    return s;
}

// The shapes cover no segment at all, a lone empty one, and empty segments at the front, in the
// middle, side by side and at the end, where stepping has to skip over them.
const layout one_level_cases[] = {
    {},
    {{}},
    {{1, 2, 3}},
    {{}, {1, 2}, {}, {}, {3}},
    {{1}, {}, {2}, {}},
    {{1, 2}, {3, 4, 5}, {}, {6}},
};

// Laws that every algorithm relies on, checked at every position.
template <class Cont>
void check_laws(Cont& c, const std::vector<int>& values, const std::string& what) {
    typedef typename Cont::iterator It;
    typedef segmented_iterator_traits<It> tr;
    std::vector<int> seen;
    It it = c.begin();
    // The bound is inclusive so that the end position goes through the round trip of segment,
    // local and compose as well. With three values, i runs from 0 to 3, and the break at 3 comes
    // before anything dereferences the end.
    for (size_t i = 0; i <= values.size(); ++i) {
        SCOPED_TRACE(what + " position " + std::to_string(i));
        EXPECT_TRUE(tr::compose(tr::segment(it), tr::local(it)) == it);
        if (i == values.size()) {
            EXPECT_TRUE(it == c.end());
            break;
        }
        seen.push_back(*it);
        It next = it;
        ++next;
        // compose at a segment's end is normalised like ++ from its last element.
        typename tr::local_iterator after = tr::local(it);
        ++after;
        EXPECT_TRUE(tr::compose(tr::segment(it), after) == next);
        // Stepping back has to return to the same element even across empty segments. In {{1}, {},
        // {2}, {}} the step after 1 lands on 2, and -- from there must pass the empty segment to
        // reach 1 again.
        It back = next;
        --back;
        EXPECT_TRUE(back == it);
        it = next;
    }
    EXPECT_EQ(seen, values);
}

// Empty segments contribute nothing here, so indices into the result count elements only, the same
// numbering the expected positions use.
std::vector<int> flat(const layout& segs) {
    std::vector<int> v;
    for (size_t i = 0; i < segs.size(); ++i) {
        v.insert(v.end(), segs[i].begin(), segs[i].end());
    }
    return v;
}

TEST(ProtocolLaws, OneLevel) {
    for (const layout& segs : one_level_cases) {
        seg_vector<int> c;
        build(c, segs);
        check_laws(c, flat(segs), describe(segs));
        EXPECT_EQ(c.total_size(), flat(segs).size());
    }
}

TEST(ProtocolLaws, TwoLevelWithEmptyInnerContainers) {
    const std::vector<layout> inner = {{}, {{1, 2}}, {}, {{}, {3}}, {{}}, {{4}, {}, {5, 6}}, {}};
    // The inclusive bound adds a last round in which skip matches no index, so the full list is
    // tested too. Skipping index 5, for instance, leaves the values 1, 2, 3 with only empty
    // containers after them.
    for (size_t skip = 0; skip <= inner.size(); ++skip) {
        // Each round drops one inner container, so empty ones come first, last
        // and in the middle.
        seg2_vector<int> c;
        std::vector<int> values;
        std::string what;
        for (size_t i = 0; i < inner.size(); ++i) {
            if (i == skip) {
                continue;
            }
            seg_vector<int> s;
            build(s, inner[i]);
            // The inner container is local to this pass of the loop and isn't used after the move.
            c.add_segment(std::move(s));
            const std::vector<int> f = flat(inner[i]);
            values.insert(values.end(), f.begin(), f.end());
            what += "[";
            what += describe(inner[i]);
            what += "]";
        }
        check_laws(c, values, what);
    }
}

TEST(ProtocolLaws, EmptyContainersHaveBeginEqualEnd) {
    seg_vector<int> a;
    EXPECT_TRUE(a.begin() == a.end());
    // Even with nothing added, segs holds one entry. The walk tables below count a piece for such
    // an end segment after the added ones.
    EXPECT_EQ(a.segs.size(), 1u);
    seg_vector<int> b;
    build(b, {{}, {}, {}});
    EXPECT_TRUE(b.begin() == b.end());
    seg2_vector<int> c;
    EXPECT_TRUE(c.begin() == c.end());
    c.add_segment(seg_vector<int>());
    // The begin and end of b were compared above, before this move; b must not be relied on
    // afterwards.
    c.add_segment(std::move(b));
    EXPECT_TRUE(c.begin() == c.end());
}

// Records the local ranges a walk hands to its step.
struct recorder {
    std::vector<std::vector<int>> pieces;
    template <class L>
    void operator()(L a, L b) {
        // The piece is added before the loop runs, so an empty range is recorded as {} and the
        // tables can check that empty segments are visited.
        pieces.push_back(std::vector<int>());
        for (; a != b; ++a) {
            pieces.back().push_back(*a);
        }
    }
};

TEST(SegmentWalk, ForwardPiecesInOrder) {
    seg_vector<int> c;
    build(c, {{1, 2, 3}, {}, {4, 5}, {6, 7, 8}});
    struct row {
        size_t from, to;
        layout pieces;
    };
    // Indices count elements, so in {1, 2, 3}, {}, {4, 5}, {6, 7, 8} index 3 is the element 4 at
    // the start of its segment, not the end of the first segment. Likewise index 5 is the element
    // 6, which is why the range from 3 to 5 gives {4, 5} and then an empty head of the last
    // segment.
    const row rows[] = {
        {0, 0, {{}}},                                   // empty range: one empty step
        {1, 2, {{2}}},                                  // inside one segment: one step
        {1, 4, {{2, 3}, {}, {4}}},                      // tail, empty middle, head
        {0, 8, {{1, 2, 3}, {}, {4, 5}, {6, 7, 8}, {}}}, // to end(): empty head of end segment
        {3, 5, {{4, 5}, {}}},                           // normal-form ends
    };
    for (const row& r : rows) {
        // The pieces are read from rec after the walk, so the walk has to call this very object;
        // calls on a copy would leave it empty.
        recorder rec;
        tessel::container::detail_algo::segmented_walk(test_detail::iter_at(c, r.from),
                                                       test_detail::iter_at(c, r.to), rec);
        EXPECT_EQ(rec.pieces, r.pieces) << "range [" << r.from << ", " << r.to << ")";
    }
}

// Stops at the first element equal to `target`, searching forwards or backwards.
struct find_step {
    // A miss returns b in both directions, and a hit is an iterator before b. That difference is
    // what tells the walk whether to stop or go on to the next piece. The count of calls includes
    // empty pieces.
    int target;
    bool backward;
    int calls;
    template <class L>
    L operator()(L a, L b) {
        ++calls;
        if (backward) {
            // The pointer moves before it is read because b is one past the last element. With a
            // equal to b the loop doesn't run, so an empty piece is a miss.
            for (L p = b; p != a;) {
                --p;
                if (*p == target) {
                    return p;
                }
            }
            return b;
        }
        for (; a != b; ++a) {
            if (*a == target) {
                return a;
            }
        }
        return b;
    }
};

TEST(SegmentWalk, EarlyExitAndBackward) {
    seg_vector<int> c;
    build(c, {{1, 2}, {}, {3, 1}, {}, {5}});
    typedef seg_vector<int>::iterator It;
    namespace da = tessel::container::detail_algo;
    struct row {
        int target;
        bool backward;
        size_t expect; // index of the hit, 5 for none (the end position)
        int calls;     // pieces visited before stopping
    };
    // The flat values are 1, 2, 3, 1, 5, in five segments plus the end segment, so a miss visits 6
    // pieces. Searching backward for 1 visits the end segment, {5}, {} and then {3, 1}, where it
    // hits index 3 on the fourth call.
    const row rows[] = {
        {1, false, 0, 1}, {3, false, 2, 3}, {5, false, 4, 5}, {9, false, 5, 6},
        {1, true, 3, 4},  {2, true, 1, 6},  {5, true, 4, 2},  {9, true, 5, 6},
    };
    for (const row& r : rows) {
        // A fresh step for each row starts the count at 0; the walk must update this object for
        // the check on calls below to hold.
        find_step step = {r.target, r.backward, 0};
        It got = r.backward ? da::segmented_walk_backward(c.begin(), c.end(), step)
                            : da::segmented_walk_until(c.begin(), c.end(), step);
        EXPECT_TRUE(got == test_detail::iter_at(c, r.expect))
            << "target " << r.target << (r.backward ? " backward" : " forward");
        EXPECT_EQ(step.calls, r.calls) << "target " << r.target;
    }
}

// A segmented iterator whose segment iterator only steps forward (no --):
// the wrapped iterator's positions and pieces, seen through segments of a
// forward-only type.
template <class S>
struct forward_only_segment {
    // There is no operator-- here, so an algorithm that tries to step a segment backward fails to
    // compile instead of passing unnoticed.
    S s;
    forward_only_segment& operator++() {
        ++s;
        return *this;
    }
    friend bool operator==(const forward_only_segment& a, const forward_only_segment& b) {
        return a.s == b.s;
    }
    friend bool operator!=(const forward_only_segment& a, const forward_only_segment& b) {
        return a.s != b.s;
    }
};

template <class It>
struct forward_segments_iterator {
    // The category is that of the wrapped iterator, so the wrapper restricts only its segments and
    // not its element steps.
    typedef typename std::iterator_traits<It>::iterator_category iterator_category;
    typedef typename std::iterator_traits<It>::value_type value_type;
    typedef typename std::iterator_traits<It>::difference_type difference_type;
    typedef typename std::iterator_traits<It>::pointer pointer;
    typedef typename std::iterator_traits<It>::reference reference;
    It base;
    reference operator*() const { return *base; }
    forward_segments_iterator& operator++() {
        ++base;
        return *this;
    }
    forward_segments_iterator& operator--() {
        --base;
        return *this;
    }
    friend bool operator==(const forward_segments_iterator& a, const forward_segments_iterator& b) {
        return a.base == b.base;
    }
    friend bool operator!=(const forward_segments_iterator& a, const forward_segments_iterator& b) {
        return a.base != b.base;
    }
};

} // namespace

namespace tessel {
namespace container {

// The specialization has to sit in the namespace of the primary template, which is why the unnamed
// namespace is closed above and reopened below. It must also come before the first use of the
// traits with this iterator.
template <class It>
struct segmented_iterator_traits<forward_segments_iterator<It>> {
    typedef segmented_iterator_traits<It> tr;
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef forward_only_segment<typename tr::segment_iterator> segment_iterator;
    typedef typename tr::local_iterator local_iterator;
    static segment_iterator segment(const forward_segments_iterator<It>& it) {
        const segment_iterator s = {tr::segment(it.base)};
        return s;
    }
    static local_iterator local(const forward_segments_iterator<It>& it) {
        return tr::local(it.base);
    }
    static local_iterator begin(const segment_iterator& s) { return tr::begin(s.s); }
    static local_iterator end(const segment_iterator& s) { return tr::end(s.s); }
    // Composing goes through the wrapped traits, so a local end is normalised just as it is for
    // the plain iterator.
    static forward_segments_iterator<It> compose(const segment_iterator& s, local_iterator p) {
        const forward_segments_iterator<It> it = {tr::compose(s.s, p)};
        return it;
    }
};

} // namespace container
} // namespace tessel

namespace {

// The backward searches over segments that only step forward, and over a
// segmented iterator that is itself forward-only: every sub-range of a
// layout with empty segments, against a forward scan that keeps the last
// hit.
TEST(BackwardSearch, ForwardOnlySegmentsAndIterators) {
    namespace tc = tessel::container;
    static_assert(
        tc::is_segmented_iterator<forward_segments_iterator<seg_vector<int>::iterator>>::value,
        "the wrapper opts in");
    // Flattened, this is 1, 2, 1, 3, 1, 3, 2. The pattern 1, 3 occurs at index 2, split across
    // segments with an empty one between, and at index 4, inside one segment. Target 4 never
    // occurs, so it tests the miss.
    const layout segs = {{}, {1, 2, 1}, {}, {3}, {1, 3}, {}, {2}};
    const std::vector<int> values = flat(segs);
    seg_vector<int> c;
    build(c, segs);
    typedef seg_vector<int, std::forward_iterator_tag> forward_container;
    forward_container fc;
    for (const std::vector<int>& s : segs) {
        fc.add_segment_range(s.data(), s.data() + s.size());
    }
    typedef forward_segments_iterator<seg_vector<int>::iterator> FS;
    const int pattern[] = {1, 3};
    for (size_t i = 0; i <= values.size(); ++i) {
        // Starting j at i includes the empty range at every position, where each search must
        // return its last iterator.
        for (size_t j = i; j <= values.size(); ++j) {
            for (int target = 1; target <= 4; ++target) {
                size_t expect = j;
                for (size_t k = i; k != j; ++k) {
                    // Later matches overwrite earlier ones, and with no match the value stays j.
                    // For target 1 in [0, 4), k = 0 and then k = 2 match, so 2 is expected.
                    expect = values[k] == target ? k : expect;
                }
                const auto is_target = [target](int x) { return x == target; };
                const FS first = {test_detail::iter_at(c, i)};
                const FS last = {test_detail::iter_at(c, j)};
                EXPECT_TRUE(tc::segmented_find_last_if(first, last, is_target).base ==
                            test_detail::iter_at(c, expect))
                    << "forward-only segments, [" << i << ", " << j << "), target " << target;
                EXPECT_TRUE(tc::segmented_find_last_if(test_detail::iter_at(fc, i),
                                                       test_detail::iter_at(fc, j), is_target) ==
                            test_detail::iter_at(fc, expect))
                    << "forward-only iterator, [" << i << ", " << j << "), target " << target;
            }
            const std::vector<int>::const_iterator hit = std::find_end(
                values.begin() + static_cast<std::ptrdiff_t>(i),
                values.begin() + static_cast<std::ptrdiff_t>(j), pattern, pattern + 2);
            // The offset is taken from the start of all values, not from i, so it can go straight
            // to iter_at. On a miss find_end returns its last iterator, which gives j: [0, 5)
            // gives 2, while [0, 3) gives 3.
            const size_t expect = static_cast<size_t>(hit - values.begin());
            const FS first = {test_detail::iter_at(c, i)};
            const FS last = {test_detail::iter_at(c, j)};
            EXPECT_TRUE(tc::segmented_find_end(first, last, pattern, pattern + 2).base ==
                        test_detail::iter_at(c, expect))
                << "find_end, forward-only segments, [" << i << ", " << j << ")";
            EXPECT_TRUE(tc::segmented_find_end(test_detail::iter_at(fc, i),
                                               test_detail::iter_at(fc, j), pattern,
                                               pattern + 2) == test_detail::iter_at(fc, expect))
                << "find_end, forward-only iterator, [" << i << ", " << j << ")";
        }
    }
}

} // namespace
