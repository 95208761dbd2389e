// SPDX-License-Identifier: MIT
// joined(r) over outer ranges that are not random access: a forward_list and
// a list of vectors. The joined iterator and its segment iterator offer only
// what the outer iterator offers (no -- over a forward_list, no jumps over
// a list), so every entry point that prefers to walk backwards (or to jump)
// must pick the walk the segments really allow, and still give the standard
// algorithm's answer.
#include <container/adapters/joined.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <forward_list>
#include <iterator>
#include <list>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace tc = tessel::container;

typedef std::vector<int> ints;

// Holds false unless the specialization below is viable: when --x on an lvalue of T does not
// compile, substitution drops the specialization and this primary template is chosen. The cast to
// void makes the expression's type equal the default argument, whatever -- returns.
template <class T, class = void>
struct can_decrement : std::false_type {};
template <class T>
struct can_decrement<T, decltype(void(--std::declval<T&>()))> : std::true_type {};

// The same detection for x += 1. A bidirectional iterator can pass the -- probe and still fail
// this one, which is how the assertions below tell a list from a vector.
template <class T, class = void>
struct can_jump : std::false_type {};
template <class T>
struct can_jump<T, decltype(void(std::declval<T&>() += 1))> : std::true_type {};

// Both types are found in unevaluated operands, so no range is built. The probe passes Outer&
// because joined takes lvalues.
template <class Outer>
struct segment_of {
    typedef decltype(tc::joined(std::declval<Outer&>()).begin()) iterator;
    typedef typename tc::segmented_iterator_traits<iterator>::segment_iterator type;
};

// These five checks fix which walks each outer kind allows: forward only for forward_list, single
// steps both ways for list, jumps for vector. The run-time tests below rely on this difference to
// reach different walks.
static_assert(!can_decrement<segment_of<std::forward_list<ints>>::iterator>::value,
              "no -- on a joined iterator over a forward_list");
static_assert(!can_decrement<segment_of<std::forward_list<ints>>::type>::value,
              "no -- on its segments");
static_assert(can_decrement<segment_of<std::list<ints>>::type>::value,
              "segments of a list step back");
static_assert(!can_jump<segment_of<std::list<ints>>::type>::value,
              "segments of a list do not jump");
static_assert(can_jump<segment_of<std::vector<ints>>::type>::value, "segments of a vector jump");

// Repeated values over uneven, empty-separated inner ranges.
const std::vector<ints> layouts[] = {
    {},
    {{}, {}},
    {{2}},
    {{}, {1, 2}, {}, {1, 2, 1}, {}},
    {{1, 2, 3}, {2}, {}, {1, 2}, {3, 1, 2, 3}},
};

// The empty pattern and the absent 9 both make find_end return the end of the range. In the layout
// that flattens to 1,2,1,2,1, the pattern {2, 1} lies inside one inner range at index 3, but at
// index 1 it crosses an empty inner range, so the sub-range [0, 4) needs a match that spans
// segments.
const ints patterns[] = {{}, {1}, {1, 2}, {2, 1}, {3, 1, 2}, {9}};

bool is_one(int x) {
    return x == 1;
}

// A looser equality, so that find_end must use the predicate it is given: the pattern {9}, which
// never matches by ==, then matches each odd value.
struct same_parity {
    bool operator()(int a, int b) const { return a % 2 == b % 2; }
};

std::string describe(const std::vector<ints>& l) {
    std::string s = "{";
    for (const ints& v : l) {
        s += "{";
        for (int x : v) {
            s += std::to_string(x) + ",";
        }
        s += "}";
    }
    return s + "}";
}

// Needs p to be reachable from first, since the loop stops only there. It uses just != and ++, so
// it works over a forward_list too.
template <class It>
std::ptrdiff_t index_of(It first, It p) {
    std::ptrdiff_t i = 0;
    for (; first != p; ++first) {
        ++i;
    }
    return i;
}

// The searches that walk backwards, and the forward ones, over every
// sub-range of the joined view of an outer range of kind Outer.
template <class Outer>
void check_searches(const std::vector<ints>& l, const std::string& kind) {
    // The view refers to r, so r has to stay alive and keep its structure while the iterators are
    // in use.
    Outer r(l.begin(), l.end());
    const auto view = tc::joined(r);
    // Flattened from the layout and not through the view, so a mistake in the view's traversal
    // cannot hide in the expected values.
    ints flat;
    for (const ints& v : l) {
        flat.insert(flat.end(), v.begin(), v.end());
    }
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(flat.size());
    for (std::ptrdiff_t i = 0; i <= n; ++i) {
        // Starting j at i includes the empty sub-range at each position. With no elements at all,
        // the single case [0, 0) still runs.
        for (std::ptrdiff_t j = i; j <= n; ++j) {
            const std::string what = kind + " " + describe(l) + " [" + std::to_string(i) + ", " +
                                     std::to_string(j) + ")";
            // The offsets are never negative, so std::advance only needs ++ here.
            auto first = view.begin();
            std::advance(first, i);
            auto last = view.begin();
            std::advance(last, j);
            const auto vf = flat.begin() + i;
            const auto vl = flat.begin() + j;
            // The last hit among [vf, vl), as an index; j for none.
            auto last_hit = [&](bool (*p)(int)) {
                // k is one past the candidate, and k != i is tested first so that nothing before
                // the sub-range is read. In 1,2,1,2,1 with [1, 4), index 3 holds 2, k drops to 3,
                // index 2 holds 1, and the result is 2. With [1, 2) k reaches i and the result is
                // j = 2.
                std::ptrdiff_t k = j;
                while (k != i && !p(flat[static_cast<std::size_t>(k - 1)])) {
                    --k;
                }
                return k == i ? j : k - 1;
            };
            // Indices are counted from view.begin() and not from first, to match positions in
            // flat; "not found" is therefore j.
            EXPECT_EQ(index_of(view.begin(), tc::segmented_find_last(first, last, 1)),
                      last_hit([](int x) { return x == 1; }))
                << what << " find_last";
            EXPECT_EQ(index_of(view.begin(), tc::segmented_find_last_if(first, last, is_one)),
                      last_hit(is_one))
                << what << " find_last_if";
            // The expected side negates the test by hand. A lambda without captures converts to
            // the plain function pointer last_hit takes.
            EXPECT_EQ(index_of(view.begin(), tc::segmented_find_last_if_not(first, last, is_one)),
                      last_hit([](int x) { return x != 1; }))
                << what << " find_last_if_not";
            for (const ints& p : patterns) {
                EXPECT_EQ(
                    index_of(view.begin(), tc::segmented_find_end(first, last, p.begin(), p.end())),
                    std::find_end(vf, vl, p.begin(), p.end()) - flat.begin())
                    << what << " find_end of " << describe({p});
                EXPECT_EQ(index_of(view.begin(), tc::segmented_find_end(first, last, p.begin(),
                                                                        p.end(), same_parity())),
                          std::find_end(vf, vl, p.begin(), p.end(), same_parity()) - flat.begin())
                    << what << " find_end by parity of " << describe({p});
            }
            // partition_point has a meaning only on a partitioned range, so other sub-ranges are
            // skipped: in 1,2,1,2,1 the range [0, 2) is checked and gives 1, while [1, 3), holding
            // 2,1, is not.
            if (std::is_partitioned(vf, vl, is_one)) {
                EXPECT_EQ(
                    index_of(view.begin(), tc::segmented_partition_point(first, last, is_one)),
                    std::partition_point(vf, vl, is_one) - flat.begin())
                    << what << " partition_point";
            }
            EXPECT_EQ(tc::segmented_is_partitioned(first, last, is_one),
                      std::is_partitioned(vf, vl, is_one))
                << what << " is_partitioned";
            // Among equal maxima the first one counts: the whole of 1,2,1,2,1 gives index 1, not
            // 3. An empty sub-range gives its end.
            EXPECT_EQ(index_of(view.begin(), tc::segmented_max_element(first, last)),
                      std::max_element(vf, vl) - flat.begin())
                << what << " max_element";
        }
    }
}

TEST(JoinedOuter, ForwardListOfVectorsSearches) {
    for (const std::vector<ints>& l : layouts) {
        check_searches<std::forward_list<ints>>(l, "forward_list");
    }
}

TEST(JoinedOuter, ListOfVectorsSearches) {
    for (const std::vector<ints>& l : layouts) {
        check_searches<std::list<ints>>(l, "list");
    }
}

// The other entry points over the joined view of a forward_list (reading
// and writing), against the standard algorithms over the flat values.
TEST(JoinedOuter, ForwardListEveryOtherEntryPoint) {
    for (const std::vector<ints>& l : layouts) {
        std::forward_list<ints> r(l.begin(), l.end());
        const auto v = tc::joined(r);
        // These two iterators serve the whole test: the writes below change elements but never the
        // list or the sizes of its vectors.
        const auto f = v.begin(), e = v.end();
        // Read through the view itself, so the checks here compare each algorithm with the view's
        // own traversal; check_searches is where the expected values are built independently.
        ints flat(f, e);
        const std::string what = describe(l);
        const auto at = [&](decltype(f) p) { return index_of(f, p); };
        const auto fb = flat.begin(), fe = flat.end();
        EXPECT_EQ(tc::segmented_count(f, e, 2), std::count(fb, fe, 2)) << what;
        EXPECT_EQ(at(tc::segmented_find(f, e, 2)), std::find(fb, fe, 2) - fb) << what;
        EXPECT_EQ(at(tc::segmented_find_if_not(f, e, is_one)),
                  std::find_if_not(fb, fe, is_one) - fb)
            << what;
        EXPECT_EQ(at(tc::segmented_adjacent_find(f, e)), std::adjacent_find(fb, fe) - fb) << what;
        EXPECT_EQ(at(tc::segmented_is_sorted_until(f, e)), std::is_sorted_until(fb, fe) - fb)
            << what;
        EXPECT_EQ(at(tc::segmented_min_element(f, e)), std::min_element(fb, fe) - fb) << what;
        // The second result is the last of the equal maxima, unlike max_element: for 1,2,1,2,1 it
        // is index 3.
        EXPECT_EQ(at(tc::segmented_minmax_element(f, e).second),
                  std::minmax_element(fb, fe).second - fb)
            << what;
        EXPECT_EQ(tc::segmented_all_of(f, e, is_one), std::all_of(fb, fe, is_one)) << what;
        EXPECT_EQ(tc::segmented_accumulate(f, e, 0), std::accumulate(fb, fe, 0)) << what;
        // Integer addition gives the same sum in any grouping, so accumulate can stand as the
        // expected value for reduce.
        EXPECT_EQ(tc::segmented_reduce(f, e, 0), std::accumulate(fb, fe, 0)) << what;
        EXPECT_EQ(tc::segmented_inner_product(f, e, fb, 0), std::inner_product(fb, fe, fb, 0))
            << what;
        EXPECT_TRUE(tc::segmented_equal(f, e, fb, fe)) << what;
        // The two sequences are equal, and a sequence is not less than itself.
        EXPECT_FALSE(tc::segmented_lexicographical_compare(f, e, fb, fe)) << what;
        // The extra slot starts at 0 in both vectors and the standard algorithms leave it alone,
        // so a nonzero value written one past the end shows up as a difference.
        ints out(flat.size() + 1, 0), want(flat.size() + 1, 0);
        tc::segmented_transform(f, e, out.begin(), [](int x) { return x * 3; });
        std::transform(fb, fe, want.begin(), [](int x) { return x * 3; });
        EXPECT_EQ(out, want) << what << " transform";
        tc::segmented_partial_sum(f, e, out.begin());
        std::partial_sum(fb, fe, want.begin());
        EXPECT_EQ(out, want) << what << " partial_sum";
        tc::segmented_adjacent_difference(f, e, out.begin());
        std::adjacent_difference(fb, fe, want.begin());
        EXPECT_EQ(out, want) << what << " adjacent_difference";
        tc::segmented_replace_copy(f, e, out.begin(), 1, 7);
        std::replace_copy(fb, fe, want.begin(), 1, 7);
        EXPECT_EQ(out, want) << what << " replace_copy";
        // Writes the view's own values back into it, so the contents still equal flat afterwards
        // and the steps below can start from flat.
        EXPECT_EQ(at(tc::segmented_copy_n(flat.begin(), flat.size(), f)),
                  static_cast<std::ptrdiff_t>(flat.size()))
            << what << " copy_n";

        // From here expect follows the view's contents from one write to the next, so the order of
        // these steps matters.
        ints expect = flat;
        std::replace(expect.begin(), expect.end(), 2, 5);
        tc::segmented_replace(f, e, 2, 5);
        EXPECT_EQ(ints(f, e), expect) << what << " replace";
        std::fill(expect.begin(), expect.end(), 4);
        tc::segmented_fill(f, e, 4);
        EXPECT_EQ(ints(f, e), expect) << what << " fill";
        int k = 0;
        // k is captured by reference, so the count goes on even if the generator is copied between
        // segments. The result must be 0, 1, 2 and so on across inner ranges.
        tc::segmented_generate(f, e, [&k] { return k++; });
        std::iota(expect.begin(), expect.end(), 0);
        EXPECT_EQ(ints(f, e), expect) << what << " generate";
        ints other(flat.size(), 9);
        // The view gives up the generated sequence, still held in expect, and receives the nines.
        tc::segmented_swap_ranges(f, e, other.begin());
        EXPECT_EQ(other, expect) << what << " swap_ranges";
        EXPECT_EQ(ints(f, e), ints(flat.size(), 9)) << what << " swap_ranges";
        // The swap left only nines, a sorted range of equal values, so the bounds must be its two
        // ends. With no elements both are 0.
        EXPECT_EQ(at(tc::segmented_lower_bound(f, e, 9)), 0) << what;
        EXPECT_EQ(at(tc::segmented_upper_bound(f, e, 9)), static_cast<std::ptrdiff_t>(flat.size()))
            << what;
    }
}

// copy_backward and move_backward, which need bidirectional iterators, with
// a list's joined view as the source and as the destination; copy and move
// over a forward_list's view.
TEST(JoinedOuter, BackwardCopiesOverList) {
    for (const std::vector<ints>& l : layouts) {
        std::list<ints> src(l.begin(), l.end());
        const auto sv = tc::joined(src);
        ints flat(sv.begin(), sv.end());
        // The destination holds as many elements as the source but is split differently. Ten
        // elements become 5 and 5 while the last layout's inner ranges end after 3, 4, 6 and 10,
        // so runs must be cut on both sides; an odd count puts the extra element in the second
        // half.
        std::list<ints> dst = {
            {}, ints(flat.size() / 2, 0), {}, ints(flat.size() - flat.size() / 2, 0)};
        const auto dv = tc::joined(dst);
        const auto out = tc::segmented_copy_backward(sv.begin(), sv.end(), dv.end());
        // The copy fills the destination exactly, so the returned iterator must equal begin(),
        // which lies past the leading empty vector, or equals end() when there is nothing to copy.
        EXPECT_TRUE(out == dv.begin()) << describe(l) << " copy_backward";
        EXPECT_EQ(ints(dv.begin(), dv.end()), flat) << describe(l) << " copy_backward";
        // Clears the copied values, so that a move_backward that wrote nothing could not pass on
        // what copy_backward left. Moving an int leaves its source unchanged, so sv can be read
        // again.
        std::fill(dv.begin(), dv.end(), 0);
        tc::segmented_move_backward(sv.begin(), sv.end(), dv.end());
        EXPECT_EQ(ints(dv.begin(), dv.end()), flat) << describe(l) << " move_backward";

        std::forward_list<ints> fsrc(l.begin(), l.end());
        const auto fv = tc::joined(fsrc);
        // Sized in advance because copy and move assign to existing elements and do not insert.
        ints got(flat.size(), 0);
        EXPECT_TRUE(tc::segmented_copy(fv.begin(), fv.end(), got.begin()) == got.end());
        EXPECT_EQ(got, flat) << describe(l) << " copy from a forward_list";
        std::fill(got.begin(), got.end(), 0);
        tc::segmented_move(fv.begin(), fv.end(), got.begin());
        EXPECT_EQ(got, flat) << describe(l) << " move from a forward_list";
    }
}

} // namespace
