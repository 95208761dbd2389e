// SPDX-License-Identifier: MIT
// std::deque walked block by block (where the standard library allows it):
// the protocol's laws at every position of deques grown and shrunk from both
// ends, for elements of 1, 4, 8 and 40 bytes and one larger than a block,
// and a few entry points against the standard algorithms over sub-ranges
// that start and end on, next to and away from block boundaries (the copies,
// the shift and mismatch with both sides deques). Positions
// are compared as indices, and every returned iterator is stepped and
// dereferenced afterwards, which needs its block fields right.
#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;

static_assert(tc::is_segmented_iterator<std::deque<int>::iterator>::value ==
                  (TESSEL_CONTAINER_STD_DEQUE_SEGMENTED != 0),
              "the macro tells whether std::deque is segmented");
static_assert(tc::is_segmented_iterator<std::deque<int>::const_iterator>::value ==
                  (TESSEL_CONTAINER_STD_DEQUE_SEGMENTED != 0),
              "const_iterator is segmented exactly when iterator is");

// An element of N bytes whose order and equality are its key's.
template <std::size_t N>
struct blob {
    long long key;
    char pad[N - sizeof(long long)];
};

template <std::size_t N>
bool operator==(const blob<N>& a, const blob<N>& b) {
    return a.key == b.key;
}
template <std::size_t N>
bool operator<(const blob<N>& a, const blob<N>& b) {
    return a.key < b.key;
}

template <class T>
struct elem {
    static T make(long long k) { return static_cast<T>(k); }
    static long long key(const T& x) { return x; }
};

// Keys wrap around in a byte; the data still differs from element to element.
template <>
struct elem<signed char> {
    static signed char make(long long k) { return static_cast<signed char>(k % 100); }
    static long long key(signed char x) { return x; }
};

template <std::size_t N>
struct elem<blob<N>> {
    static blob<N> make(long long k) {
        blob<N> b = {};
        b.key = k;
        return b;
    }
    static long long key(const blob<N>& x) { return x.key; }
};

// Elements per block as each standard library documents it in its deque.
template <class T>
std::size_t library_block_size() {
#if defined(_LIBCPP_VERSION)
    return sizeof(T) < 256 ? 4096 / sizeof(T) : 16;
#elif defined(__GLIBCXX__)
    return sizeof(T) < 512 ? 512 / sizeof(T) : 1;
#else
    return 16; // only sizes the test deques
#endif
}

enum op_kind { push_back, push_front, pop_back, pop_front };

// count = quarters of a block plus extra elements (pops stop at empty).
struct op {
    op_kind kind;
    std::size_t quarters;
    std::size_t extra;
};

struct shape {
    const char* name;
    std::vector<op> ops;
};

// Starts mid-block (where a block holds more than one element): the copy_if
// destination.
const shape mid_block_start = {"pushed at both ends", {{push_front, 5, 2}, {push_back, 6, 1}}};

const shape shapes[] = {
    {"empty", {}},
    {"emptied from the front", {{push_back, 8, 1}, {pop_front, 8, 1}}},
    {"pushed back, last block partial", {{push_back, 8, 3}}},
    {"pushed back, whole blocks", {{push_back, 12, 0}}},
    {"pushed front, first block partial", {{push_front, 10, 1}}},
    {"pushed front, whole blocks", {{push_front, 8, 0}}},
    {"pushed at both ends", {{push_front, 5, 2}, {push_back, 6, 1}}},
    {"front popped to mid-block", {{push_back, 12, 0}, {pop_front, 5, 1}}},
    {"front popped by a whole block", {{push_back, 12, 0}, {pop_front, 4, 0}}},
    {"back popped to mid-block", {{push_front, 12, 0}, {pop_back, 3, 2}}},
    {"shrunk from both ends",
     {{push_back, 8, 0}, {push_front, 8, 0}, {pop_front, 6, 1}, {pop_back, 6, 1}}},
    {"regrown at the front after emptying",
     {{push_back, 4, 3}, {pop_back, 4, 3}, {push_front, 6, 1}}},
    {"one element inside a block", {{push_back, 6, 1}, {pop_front, 3, 0}, {pop_back, 3, 0}}},
};

// Builds the shape; keys ascend from front to back.
template <class T>
std::deque<T> build(const shape& sh) {
    typedef elem<T> E;
    const std::size_t bs = library_block_size<T>();
    std::deque<T> d;
    long long front = 0, back = 0;
    for (const op& o : sh.ops) {
        const std::size_t n = o.quarters * bs / 4 + o.extra;
        for (std::size_t i = 0; i < n; ++i) {
            switch (o.kind) {
            case push_back:
                d.push_back(E::make(back++));
                break;
            case push_front:
                d.push_front(E::make(--front));
                break;
            case pop_back:
                if (!d.empty()) {
                    d.pop_back();
                }
                break;
            case pop_front:
                if (!d.empty()) {
                    d.pop_front();
                }
                break;
            }
        }
    }
    return d;
}

// Indices i in (0, size) where element i starts a block.
template <class T>
std::vector<std::size_t> block_starts(const std::deque<T>& d) {
    std::vector<std::size_t> r;
#if TESSEL_CONTAINER_STD_DEQUE_SEGMENTED
    typedef tc::segmented_iterator_traits<typename std::deque<T>::const_iterator> tr;
    for (std::size_t i = 1; i < d.size(); ++i) {
        if (tr::segment(d.begin() + static_cast<std::ptrdiff_t>(i)) !=
            tr::segment(d.begin() + static_cast<std::ptrdiff_t>(i - 1))) {
            r.push_back(i);
        }
    }
#else
    for (std::size_t i = library_block_size<T>(); i < d.size(); i += library_block_size<T>()) {
        r.push_back(i);
    }
#endif
    return r;
}

// Range ends worth trying: both ends, and each block start with its
// neighbours.
template <class T>
std::vector<std::size_t> boundary_positions(const std::deque<T>& d) {
    std::set<std::size_t> s;
    s.insert(0);
    s.insert(d.size());
    if (d.size() > 1) {
        s.insert(1);
        s.insert(d.size() - 1);
    }
    for (std::size_t b : block_starts(d)) {
        s.insert(b - 1);
        s.insert(b);
        s.insert(b + 1);
    }
    return std::vector<std::size_t>(s.begin(), s.end());
}

template <class It>
It at(It first, std::size_t i) {
    return first + static_cast<std::ptrdiff_t>(i);
}

// r must be the iterator the deque itself gives for index i, and usable:
// dereference, ++, --, and arithmetic all rely on its block fields.
template <class T, class It>
::testing::AssertionResult is_position(const std::deque<T>& d, It r, std::size_t i) {
    typedef elem<T> E;
    const typename std::deque<T>::const_iterator cr = r;
    if (cr != at(d.begin(), i) || cr - d.begin() != static_cast<std::ptrdiff_t>(i)) {
        return ::testing::AssertionFailure() << "index " << (cr - d.begin()) << ", expected " << i;
    }
    if (i < d.size()) {
        if (E::key(*r) != E::key(d[i]) || &*r != &d[i]) {
            return ::testing::AssertionFailure() << "dereferences wrongly at " << i;
        }
        It n = r;
        ++n;
        if (n != at(r, 1) ||
            static_cast<typename std::deque<T>::const_iterator>(n) != at(d.begin(), i + 1)) {
            return ::testing::AssertionFailure() << "++ goes wrong from " << i;
        }
    }
    if (i > 0) {
        It p = r;
        --p;
        if (&*p != &d[i - 1] || at(p, 1) != r) {
            return ::testing::AssertionFailure() << "-- goes wrong from " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

// Index of the last element of [lo, hi) that satisfies pred, hi for none.
template <class T, class Pred>
std::size_t last_match(const std::deque<T>& d, std::size_t lo, std::size_t hi, Pred pred) {
    for (std::size_t i = hi; i > lo; --i) {
        if (pred(d[i - 1])) {
            return i - 1;
        }
    }
    return hi;
}

template <class T>
class StdDeque : public ::testing::Test {};

typedef ::testing::Types<signed char, int, long long, blob<40>, blob<4104>> element_types;

struct type_names {
    template <class T>
    static std::string GetName(int) {
        return std::to_string(sizeof(T)) + "_bytes";
    }
};

TYPED_TEST_SUITE(StdDeque, element_types, type_names);

#if TESSEL_CONTAINER_STD_DEQUE_SEGMENTED

// The laws at every position of [first, last), the end included.
template <class It>
void check_laws(It first, It last, std::size_t block, const std::string& what) {
    typedef tc::segmented_iterator_traits<It> tr;
    const std::size_t n = static_cast<std::size_t>(last - first);
    for (std::size_t i = 0; i <= n; ++i) {
        const It it = at(first, i);
        const typename tr::segment_iterator s = tr::segment(it);
        const typename tr::local_iterator p = tr::local(it);
        if (!(tr::compose(s, p) == it)) {
            ADD_FAILURE() << what << ": compose(segment, local) differs at " << i;
            return;
        }
        if (n == 0) {
            break; // no block need exist
        }
        if (!(tr::begin(s) <= p && p < tr::end(s)) ||
            static_cast<std::size_t>(tr::end(s) - tr::begin(s)) != block) {
            ADD_FAILURE() << what << ": position " << i << " lies outside its block";
            return;
        }
        if (i == n) {
            break;
        }
        // One past the element is the same position as std::next gives, in
        // the same form, also where it is a block's end.
        typename tr::local_iterator after = p;
        ++after;
        const It c = tr::compose(s, after);
        const It next = std::next(it);
        if (!(c == next && tr::segment(c) == tr::segment(next) &&
              tr::local(c) == tr::local(next))) {
            ADD_FAILURE() << what << ": compose one past position " << i
                          << " is not std::next's form";
            return;
        }
    }
}

TYPED_TEST(StdDeque, ProtocolLawsHoldAtEveryPosition) {
    typedef TypeParam T;
    for (const shape& sh : shapes) {
        std::deque<T> d = build<T>(sh);
        const std::deque<T>& cd = d;
        check_laws(d.begin(), d.end(), library_block_size<T>(), sh.name);
        check_laws(cd.begin(), cd.end(), library_block_size<T>(),
                   std::string(sh.name) + " (const)");
    }
}

// Value-initialised iterators form an empty range that names no block.
TYPED_TEST(StdDeque, ValueInitialisedIteratorsComposeToThemselves) {
    typedef typename std::deque<TypeParam>::iterator It;
    typedef tc::segmented_iterator_traits<It> tr;
    const It none = It();
    EXPECT_TRUE(tr::compose(tr::segment(none), tr::local(none)) == none);
    EXPECT_TRUE(tc::segmented_find_last_if(none, none, [](const TypeParam&) { return true; }) ==
                none);
    // Nothing to copy: the output, which names no block either, is not looked at.
    EXPECT_TRUE(tc::segmented_copy(none, none, none) == none);
    EXPECT_TRUE(tc::segmented_copy_backward(none, none, none) == none);
}

#endif

TYPED_TEST(StdDeque, EntryPointsMatchTheStandardAlgorithmsOnEverySubRange) {
    typedef TypeParam T;
    typedef elem<T> E;
    typedef typename std::deque<T>::iterator It;
    const auto divisible = [](const T& x) { return E::key(x) % 3 == 0; };
    for (const shape& sh : shapes) {
        std::deque<T> d = build<T>(sh);
        // A dip at every block start gives is_sorted_until its answers there.
        const std::vector<std::size_t> starts = block_starts(d);
        for (std::size_t b : starts) {
            d[b] = E::make(E::key(d[b - 1]) - 1);
        }
        // A pattern that straddles the first block start.
        std::vector<T> pattern;
        if (!starts.empty() && starts[0] + 1 < d.size()) {
            pattern.assign(at(d.begin(), starts[0] - 1), at(d.begin(), starts[0] + 1));
        } else {
            pattern.assign(d.begin(), at(d.begin(), std::min<std::size_t>(2, d.size())));
        }
        const std::vector<std::size_t> pos = boundary_positions(d);
        for (std::size_t lo : pos) {
            for (std::size_t hi : pos) {
                if (hi < lo) {
                    continue;
                }
                SCOPED_TRACE(std::string(sh.name) + " [" + std::to_string(lo) + ", " +
                             std::to_string(hi) + ") of " + std::to_string(d.size()));
                const It first = at(d.begin(), lo), last = at(d.begin(), hi);

                EXPECT_TRUE(is_position(d, tc::segmented_find_last_if(first, last, divisible),
                                        last_match(d, lo, hi, divisible)));

                EXPECT_TRUE(is_position(
                    d, tc::segmented_is_sorted_until(first, last),
                    static_cast<std::size_t>(std::is_sorted_until(first, last) - d.begin())));

                EXPECT_TRUE(is_position(
                    d, tc::segmented_find_end(first, last, pattern.begin(), pattern.end()),
                    static_cast<std::size_t>(
                        std::find_end(first, last, pattern.begin(), pattern.end()) - d.begin())));

                // Into a deque that starts mid-block, so the written part
                // ends on and off its block boundaries.
                std::deque<T> out = build<T>(mid_block_start);
                out.resize(std::max(out.size(), hi - lo));
                std::vector<T> want;
                std::copy_if(first, last, std::back_inserter(want), divisible);
                const It out_end = tc::segmented_copy_if(first, last, out.begin(), divisible);
                EXPECT_TRUE(is_position(out, out_end, want.size()));
                EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin()));

                // Both sides walked block by block: forward into a deque
                // that starts mid-block, backward to its end, a shift within
                // the range itself (source and destination in one deque),
                // and a comparison that stops at the last element.
                std::deque<T> copied = build<T>(mid_block_start);
                copied.resize(std::max(copied.size(), hi - lo));
                std::deque<T> want_copied = copied;
                std::copy(first, last, want_copied.begin());
                EXPECT_TRUE(
                    is_position(copied, tc::segmented_copy(first, last, copied.begin()), hi - lo));
                EXPECT_TRUE(copied == want_copied);
                std::deque<T> back = build<T>(mid_block_start), want_back = back;
                back.resize(std::max(back.size(), hi - lo));
                want_back.resize(back.size());
                std::copy_backward(first, last, want_back.end());
                EXPECT_TRUE(is_position(back, tc::segmented_copy_backward(first, last, back.end()),
                                        back.size() - (hi - lo)));
                EXPECT_TRUE(back == want_back);
                std::deque<T> shifted = d, want_shifted = d;
                const std::size_t by = (hi - lo) / 3 + 1;
                const std::size_t moved_end = hi - lo > by ? hi - by : lo;
                if (moved_end != lo) { // the shift as a copy toward the front
                    std::copy(at(want_shifted.begin(), lo + by), at(want_shifted.begin(), hi),
                              at(want_shifted.begin(), lo));
                }
                EXPECT_TRUE(is_position(shifted,
                                        tc::segmented_shift_left(at(shifted.begin(), lo),
                                                                 at(shifted.begin(), hi),
                                                                 static_cast<std::ptrdiff_t>(by)),
                                        moved_end));
                EXPECT_TRUE(std::equal(at(shifted.begin(), lo), at(shifted.begin(), moved_end),
                                       at(want_shifted.begin(), lo)));
                if (hi > lo) {
                    std::deque<T> other = copied;
                    T& changed = *at(other.begin(), hi - lo - 1);
                    changed = E::make(E::key(changed) + 1);
                    const auto m = tc::segmented_mismatch(first, last, other.begin());
                    EXPECT_TRUE(is_position(d, m.first, hi - 1));
                    EXPECT_TRUE(is_position(other, m.second, hi - lo - 1));
                }

                std::deque<T> filled = d, want_filled = d;
                const T v = E::make(-7);
                tc::segmented_fill(at(filled.begin(), lo), at(filled.begin(), hi), v);
                std::fill(at(want_filled.begin(), lo), at(want_filled.begin(), hi), v);
                EXPECT_TRUE(filled == want_filled);
                EXPECT_TRUE(is_position(
                    filled, tc::segmented_fill_n(at(filled.begin(), lo), hi - lo, v), hi));
            }
        }
        // const_iterator ranges take the same path.
        const std::deque<T>& cd = d;
        EXPECT_TRUE(is_position(d, tc::segmented_find_last_if(cd.begin(), cd.end(), divisible),
                                last_match(d, 0, d.size(), divisible)));
    }
}

} // namespace
