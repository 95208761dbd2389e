// SPDX-License-Identifier: MIT
// Tests of the block deque: its layout, its iterator in normal form, its
// segmented view, and construction that fails at any allocation or element.
#include "alloc_probe.hpp"

#include <container/deque.hpp>
#include <container/detail_algo/for_each.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

namespace tc = tessel::container;

// Each test builds small deques and compares what they expose (map pointer, start and finish,
// iterator node and cur) with numbers worked out by hand. The leak checks share one counter in
// alloc_probe: they read live() first, let the deque go out of scope or fail to build, and expect
// the same count again. The fixed block size of 8 keeps block boundaries within reach of a few
// elements, so crossings can be checked position by position.
const char* const max_size_text = "get_next_capacity, allocator's max size reached";

// The first option is the block's size in bytes, where 0 means not given; the second is its size
// in elements and decides here.
template <std::size_t BlockSize>
using int_deque = tc::deque_impl<int, void, false, tc::deque_opt<0, BlockSize, void, false>>;

TEST(DequeBlockSize, Rule) {
    struct kib {
        char bytes[1024];
    };
    struct hundred {
        char bytes[100];
    };
    // 1024 bytes / 4 bytes per int gives 256.
    static_assert(tc::deque_impl<int>::block_size == 256, "int default");
    static_assert(tc::deque_iterator<int*, true, 0, 0, std::size_t>::block_size == 256,
                  "the iterator agrees");
    static_assert(int_deque<8>::block_size == 8, "BlockSize given");
    static_assert(tc::dtl::deque_block_size<char, 0, 0>::value == 1024, "1 KiB of char");
    static_assert(tc::dtl::deque_block_size<double, 0, 0>::value == 128, "1 KiB of double");
    // 1024 / 100 is 10, which the minimum raises to 16.
    static_assert(tc::dtl::deque_block_size<hundred, 0, 0>::value == 16, "at least 16");
    static_assert(tc::dtl::deque_block_size<kib, 0, 0>::value == 16, "at least 16");
    static_assert(tc::dtl::deque_block_size<int, 100, 0>::value == 25, "BlockBytes / sizeof");
    // The minimum of 16 does not hold once the bytes are given: 2 / 4 is 0, raised only to 1.
    static_assert(tc::dtl::deque_block_size<int, 2, 0>::value == 1, "at least one element");
    static_assert(tc::dtl::deque_block_size<int, 100, 7>::value == 7, "BlockSize first");
    SUCCEED();
}

// start and finish count elements from slot 0 of the map, so start equals block_size while the
// first slot is 1. The end follows from finish: for 128 and 100000, 100128 / 128 gives slot 782
// and the remainder is offset 32.
struct layout_row {
    std::size_t block_size, n, map_size, start, finish, end_slot, end_offset;
};

// num_blocks = n / block_size + 1, map_size = max(4, num_blocks + 2), first
// slot 1.
const layout_row layout_rows[] = {
    {8, 0, 4, 8, 8, 1, 0},         {8, 8, 4, 8, 16, 2, 0},
    {8, 64, 11, 8, 72, 9, 0},      {8, 100000, 12503, 8, 100008, 12501, 0},
    {128, 0, 4, 128, 128, 1, 0},   {128, 128, 4, 128, 256, 2, 0},
    {128, 64, 4, 128, 192, 1, 64}, {128, 100000, 784, 128, 100128, 782, 32},
};

template <std::size_t BlockSize>
void check_layouts() {
    for (const layout_row& r : layout_rows) {
        // The block size is a template argument, so each instantiation picks out its own rows.
        if (r.block_size != BlockSize) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "block size " << BlockSize << ", n " << r.n);
        // Read before the inner scope opens; the check after that scope then covers the destructor
        // too.
        const long live = alloc_probe::live();
        {
            const int_deque<BlockSize> d(r.n);
            EXPECT_EQ(d.get_map_size(), r.map_size);
            EXPECT_EQ(d.get_start(), r.start);
            EXPECT_EQ(d.get_finish(), r.finish);
            EXPECT_EQ(d.size(), r.n);
            // The map and one block for each of the slots 1 .. end slot.
            EXPECT_EQ(alloc_probe::live() - live, static_cast<long>(1 + r.end_slot));
            typename int_deque<BlockSize>::const_iterator b = d.begin(), e = d.end();
            EXPECT_EQ(b.get_node(), d.get_map() + 1);
            EXPECT_EQ(b.get_cur(), d.get_map()[1]);
            EXPECT_EQ(e.get_node(), d.get_map() + r.end_slot);
            EXPECT_EQ(e.get_cur(), d.get_map()[r.end_slot] + r.end_offset);
            EXPECT_EQ(e - b, static_cast<std::ptrdiff_t>(r.n));
            EXPECT_EQ(b + static_cast<std::ptrdiff_t>(r.n), e);
            EXPECT_EQ(std::count(b, e, 0), static_cast<std::ptrdiff_t>(r.n)); // value-initialised
        }
        EXPECT_EQ(alloc_probe::live(), live);
    }
}

TEST(DequeLayout, WorkedSizes) {
    check_layouts<8>();
    check_layouts<128>();
    EXPECT_EQ(alloc_probe::state().size_mismatches, 0);
}

TEST(DequeIterator, StepsAcrossBlocksInNormalForm) {
    typedef int_deque<8> deque;
    deque d(64);
    int value = 0;
    std::vector<deque::iterator> pos; // every position from begin() to end()
    // The loop has no condition because end() must be recorded and checked as well, yet never
    // written to; the break sits between the two.
    for (deque::iterator it = d.begin();; ++it) {
        pos.push_back(it);
        // Normal form keeps the offset in 0 .. 7. With 64 elements the last block is full, so
        // end() is offset 0 of slot 9, not offset 8 of slot 8; reading *get_node() there needs
        // slot 9 to hold a block.
        const std::ptrdiff_t offset = it.get_cur() - *it.get_node();
        EXPECT_TRUE(offset >= 0 && offset < 8) << "position " << pos.size() - 1;
        if (it == d.end()) {
            break;
        }
        *it = value++;
    }
    ASSERT_EQ(pos.size(), 65u);
    for (std::size_t i = 0; i != pos.size(); ++i) {
        for (std::size_t j = 0; j != pos.size(); ++j) {
            // Both indices are cast before subtracting, since a std::size_t difference would wrap
            // for j < i.
            const std::ptrdiff_t dist =
                static_cast<std::ptrdiff_t>(j) - static_cast<std::ptrdiff_t>(i);
            const deque::iterator moved = pos[i] + dist;
            // The node is compared separately because == looks at the element pointer only and
            // would miss a wrong map slot.
            ASSERT_TRUE(moved == pos[j] && moved.get_node() == pos[j].get_node())
                << i << " + " << dist;
            ASSERT_EQ(pos[j] - pos[i], dist);
            ASSERT_EQ(pos[i] < pos[j], i < j);
        }
    }
    // value is 64 here, so the walk back expects 63 first and 0 last.
    for (deque::iterator it = d.end(); it != d.begin();) {
        --it;
        EXPECT_EQ(*it, --value);
    }
    EXPECT_EQ(d.begin()[63], 63);
    deque::iterator it = d.begin() + 7; // last element of the first block
    deque::iterator old = it++;
    EXPECT_EQ(*old, 7);
    EXPECT_EQ(it.get_node(), d.get_map() + 2);
    EXPECT_EQ(it.get_cur(), d.get_map()[2]);
    // The way back over the same boundary: old keeps element 8 while it returns to offset 7 of
    // slot 1.
    old = it--;
    EXPECT_EQ(*old, 8);
    EXPECT_EQ(it.get_cur(), d.get_map()[1] + 7);

    deque::const_iterator c = it; // mutable to const
    EXPECT_TRUE(c == it && !(it != c) && c <= it && c >= it);
    EXPECT_EQ(c - d.cbegin(), 7);
}

TEST(DequeSegmentedView, TraitsLaws) {
    typedef int_deque<8> deque;
    typedef tc::segmented_iterator_traits<deque::iterator> tr;
    typedef tc::segmented_iterator_traits<deque::const_iterator> ctr;
    static_assert(std::is_same<tr::is_segmented_iterator, tc::segmented_iterator_tag>::value,
                  "segmented");
    static_assert(std::is_same<tr::segment_iterator, int**>::value, "map slots");
    static_assert(std::is_same<tr::local_iterator, int*>::value, "element pointers");
    // Constness applies to the elements only; the map slots have the same type for both iterators.
    static_assert(std::is_same<ctr::segment_iterator, int**>::value, "map slots");
    static_assert(std::is_same<ctr::local_iterator, const int*>::value, "const elements");

    deque d(20); // blocks 1 and 2 full, block 3 holds 4
    int value = 0;
    for (deque::iterator it = d.begin();; ++it) {
        EXPECT_EQ(tr::compose(tr::segment(it), tr::local(it)), it);
        if (it == d.end()) {
            break;
        }
        *it = value++;
    }
    // Visits slots 1 and 2, the full blocks. Slot 3 is the end's own segment and holds just 4
    // elements, so the size check of 8 would not fit it.
    for (int** s = tr::segment(d.begin()); s != tr::segment(d.end()); ++s) {
        EXPECT_EQ(tr::end(s) - tr::begin(s), 8);
        deque::iterator next = tr::compose(s, tr::end(s) - 1);
        ++next;
        // A local position one past a block must compose to the start of the next one: for slot 2
        // that is slot 3, offset 0, the same place ++ reaches from element 15.
        const deque::iterator composed = tr::compose(s, tr::end(s));
        EXPECT_EQ(composed, next);
        EXPECT_EQ(composed.get_node(), s + 1);
        const deque::const_iterator ccomposed = ctr::compose(s, ctr::end(s));
        EXPECT_EQ(ccomposed, next);
    }

    // The segmented walk sees every element once, in order.
    std::vector<int> seen;
    // Covers elements 3 to 17, with both ends inside a block: 5 from the first block, all 8 of the
    // second and 2 from the third.
    tc::segmented_for_each(d.cbegin() + 3, d.cend() - 2, [&seen](int x) { seen.push_back(x); });
    std::vector<int> expected(15);
    for (std::size_t i = 0; i != expected.size(); ++i) {
        expected[i] = static_cast<int>(i) + 3;
    }
    EXPECT_EQ(seen, expected);
}

TEST(DequeConstruction, FailingAllocationReleasesEverything) {
    for (std::size_t n : {0u, 8u, 20u, 64u}) {
        const long live = alloc_probe::live();
        long k = 1;
        // Moves the failure one allocation later each round until a construction completes, so k
        // ends one above the number of allocations. For n = 20 these are the map and 3 blocks, and
        // k ends at 5.
        for (;; ++k) {
            const bool threw = alloc_probe::throws_at(k, [n] { int_deque<8> d(n); });
            EXPECT_EQ(alloc_probe::live(), live) << "n " << n << ", failing allocation " << k;
            if (!threw) {
                break;
            }
        }
        // The map, then one block per slot, then success.
        EXPECT_EQ(k, static_cast<long>(n / 8 + 3)) << "n " << n;
    }
}

// Counts live objects; the countdown-th construction throws.
struct fragile {
    static int alive;
    static int countdown;
    fragile() {
        // Throwing before ++alive keeps the count right, because no destructor runs for an object
        // whose constructor threw.
        if (--countdown == 0) {
            throw std::runtime_error("fragile");
        }
        ++alive;
    }
    ~fragile() { --alive; }
};
int fragile::alive = 0;
int fragile::countdown = 0;

TEST(DequeConstruction, FailingElementDestroysTheBuiltOnes) {
    typedef tc::deque_impl<fragile, void, false, tc::deque_opt<0, 8, void, false>> deque;
    const long live = alloc_probe::live();
    // The first element, the last of block one, the first of block two, one inside block two, and
    // the very last. Failing at 9, for example, leaves 8 built elements to destroy.
    for (int fail_at : {1, 8, 9, 13, 20}) {
        fragile::countdown = fail_at;
        EXPECT_THROW(deque d(20), std::runtime_error);
        EXPECT_EQ(fragile::alive, 0) << "failing element " << fail_at;
        EXPECT_EQ(alloc_probe::live(), live) << "failing element " << fail_at;
    }
    // From 0 the countdown goes straight to -1 and never meets 0 again, so no construction throws.
    fragile::countdown = 0;
    {
        deque d(20);
        EXPECT_EQ(fragile::alive, 20);
    }
    EXPECT_EQ(fragile::alive, 0);
}

// Impossible sizes end in an exception before anything is allocated; no size
// check may wrap around.
TEST(DequeConstruction, HugeSizesAllocateNothing) {
    const std::size_t int_max = tc::new_allocator<int>().max_size(); // 2^61 - 1
    struct row {
        const char* what;
        // Construction is deferred to a callable so that it throws inside the try block below.
        std::function<void()> build;
        const char* text;
    };
    // Unchecked arithmetic would wrap: with block size 1, SIZE_MAX - 2 elements need SIZE_MAX - 1
    // blocks, and adding 2 gives a map size of 0, raised to 4. In both "first too large" rows, the
    // blocks plus the unused slot 0 span 2^61 elements, one more than int_max.
    const row rows[] = {
        {"block 1, SIZE_MAX", [] { int_deque<1> d(SIZE_MAX); }, max_size_text},
        {"block 1, SIZE_MAX - 2", [] { int_deque<1> d(SIZE_MAX - 2); }, max_size_text},
        {"block 1, first too large", [int_max] { int_deque<1> d(int_max - 1); }, max_size_text},
        {"block 8, SIZE_MAX", [] { int_deque<8> d(SIZE_MAX); }, max_size_text},
        {"block 8, first too large", [int_max] { int_deque<8> d((int_max + 1) / 8 * 8 - 16); },
         max_size_text},
        {"block 128, SIZE_MAX", [] { int_deque<128> d(SIZE_MAX); }, max_size_text},
        {"default block, SIZE_MAX / 2", [] { tc::deque_impl<int> d(SIZE_MAX / 2); }, max_size_text},
        // Fits the element limit, but the map exceeds the pointer allocator's.
        {"block 1, largest allowed", [int_max] { int_deque<1> d(int_max - 2); },
         "tessel::container::bad_alloc thrown"},
    };
    for (const row& r : rows) {
        const long live = alloc_probe::live();
        try {
            r.build();
            ADD_FAILURE() << r.what << ": nothing thrown";
        } catch (const tc::exception& e) {
            // The text tells which limit stopped the construction, the element count or the map's
            // allocation.
            EXPECT_STREQ(e.what(), r.text) << r.what;
        }
        EXPECT_EQ(alloc_probe::live(), live) << r.what;
    }
}

} // namespace
