// SPDX-License-Identifier: MIT
// Tests of vector and the container exceptions: exact growth, assign, moves,
// insertion by moves, length errors and allocation failures.
#include "alloc_probe.hpp"

#include <container/exceptions.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;

// Shared by three tests: next_capacity must throw with this text, throw_length_error must pass it
// through unchanged, and every over-limit operation in the limits table must end with it.
const char* const max_size_text = "get_next_capacity, allocator's max size reached";

// Counts copies, so that a test can prove that elements were only moved.
struct counted {
    // One tally for all instances, so a test has to zero it right before the step it measures.
    static int copies;
    int value;
    explicit counted(int v) : value(v) {}
    counted(const counted& other) : value(other.value) { ++copies; }
    // Leaves the tally alone, and is noexcept so that code choosing between move and copy by that
    // property can choose the move.
    counted(counted&& other) noexcept : value(other.value) {}
    counted& operator=(const counted& other) {
        ++copies;
        value = other.value;
        return *this;
    }
    counted& operator=(counted&& other) noexcept {
        value = other.value;
        return *this;
    }
};
int counted::copies = 0;

struct kib {
    char bytes[1024];
};

// An allocator whose maximum size is 5 elements, to reach the limit cheaply.
template <class T>
struct max5_allocator : tc::new_allocator<T> {
    // Lowers only the reported limit. Allocation is still inherited from new_allocator, so a sixth
    // element is refused by the length check and not by a lack of memory.
    std::size_t max_size() const noexcept { return 5; }
};

// The distinct capacities seen while appending count elements one by one.
template <class T>
std::vector<std::size_t> capacities_while_appending(std::size_t count) {
    // Starts with no reserve, so the recorded sequence begins with the very first buffer.
    tc::vector<T> v;
    std::vector<std::size_t> seen;
    for (std::size_t i = 0; i != count; ++i) {
        v.push_back(T());
        // The empty test must come first, because back() on an empty vector is undefined.
        if (seen.empty() || seen.back() != v.capacity()) {
            seen.push_back(v.capacity());
        }
    }
    return seen;
}

// Each step is the larger of capacity * 8 / 5, rounded down, and size + 1. From 1, 8 / 5 gives 1,
// so size + 1 = 2 wins; from 4, 32 / 5 gives 6; from 56, 448 / 5 gives 89. Appending 89 elements
// therefore fills the last buffer exactly and no further capacity appears.
TEST(VectorGrowth, CapacitySequenceIsTheSameForSmallAndLargeElements) {
    const std::vector<std::size_t> expected = {1, 2, 3, 4, 6, 9, 14, 22, 35, 56, 89};
    EXPECT_EQ(capacities_while_appending<int>(89), expected);
    EXPECT_EQ(capacities_while_appending<char>(89), expected);
    EXPECT_EQ(capacities_while_appending<kib>(89), expected);
}

// Calls next_capacity directly with sizes that could never be allocated. With max at SIZE_MAX and
// capacity at four fifths of it, 8/5 growth would pass the limit, so the result must be clamped to
// max instead of wrapping to a small number.
TEST(VectorGrowth, NextCapacityNeverOverflows) {
    const std::size_t huge = SIZE_MAX;
    const std::size_t char_max = tc::new_allocator<char>().max_size();
    const std::size_t kib_max = tc::new_allocator<kib>().max_size();
    struct row {
        std::size_t max, size, capacity, additional, expected;
    };
    const row rows[] = {
        {char_max, 9, 9, 1, 14},                                     // ordinary growth
        {char_max, 4, 4, 10, 14},                                    // size + n beats 8/5
        {char_max, char_max / 2, char_max / 2, 1, char_max / 5 * 4}, // 8 * capacity wraps
        {char_max, char_max - 1, char_max - 1, 1, char_max},         // clamped to max
        {kib_max, kib_max - 3, kib_max - 3, 1, kib_max},             // 1 KiB elements
        {huge, huge - 10, huge - 10, 1, huge},                       // max is SIZE_MAX
        {huge, huge / 5 * 4, huge / 5 * 4, 1, huge},
    };
    for (const row& r : rows) {
        EXPECT_EQ(tc::dtl::next_capacity(r.max, r.size, r.capacity, r.additional), r.expected)
            << "max " << r.max << " capacity " << r.capacity;
    }
    try {
        // Size + additional is char_max + 1, one more than the limit, so clamping cannot help and
        // the call has to throw.
        tc::dtl::next_capacity(char_max, char_max - 1, char_max, 2);
        ADD_FAILURE() << "no length_error";
    } catch (const tc::length_error& e) {
        EXPECT_STREQ(e.what(), max_size_text);
    }
}

// Catching by std::exception reference also proves that each thrown type derives from it. A null
// message must yield the fallback text, not a null what().
TEST(VectorExceptions, MessageTexts) {
    struct row {
        std::function<void()> thrower;
        const char* text;
    };
    const row rows[] = {
        {[] { throw tc::exception(nullptr); }, "unknown tessel::container exception"},
        {[] { tc::throw_length_error(max_size_text); }, max_size_text},
        {[] { tc::throw_bad_alloc(); }, "tessel::container::bad_alloc thrown"},
    };
    for (const row& r : rows) {
        try {
            r.thrower();
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), r.text);
        }
    }
}

// The index makes the strings of one call differ, and the stem separates old contents from new, so
// a stale, lost or misplaced element shows up in a comparison.
std::vector<std::string> strings(std::size_t n, const char* stem) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i != n; ++i) {
        // Long enough to live on the heap, so a lost string is a reported leak.
        out.push_back(std::string(stem) + " number " + std::to_string(i) + " of a longer text");
    }
    return out;
}

TEST(VectorAssign, ReusesOrReplacesTheBuffer) {
    struct row {
        std::size_t reserved, size, assigned, capacity_after;
    };
    const row rows[] = {
        {4, 4, 10, 10},  // grows to exactly the count
        {4, 4, 0, 4},    // empty range keeps the buffer
        {10, 10, 3, 10}, // shrinks in place
        {4, 2, 4, 4},    // overwrites two, constructs two
        {0, 0, 3, 3},    // first buffer
    };
    for (const row& r : rows) {
        tc::vector<std::string> v;
        v.reserve(r.reserved);
        const std::vector<std::string> old = strings(r.size, "old");
        for (const std::string& s : old) {
            // Every row has size <= reserved, so these appends never grow the buffer and the
            // capacity before assign is the reserved one.
            v.push_back(s);
        }
        const std::vector<std::string> src = strings(r.assigned, "new");
        v.assign(src.data(), src.data() + src.size());
        EXPECT_EQ(v.capacity(), r.capacity_after) << "reserved " << r.reserved;
        // Fatal on mismatch, since std::equal below reads r.assigned elements from v without
        // checking its end.
        ASSERT_EQ(v.size(), r.assigned);
        EXPECT_TRUE(std::equal(src.begin(), src.end(), v.begin()));
    }
}

TEST(VectorAssign, FromVecIteratorsAndSelf) {
    tc::vector<int> src;
    for (int i = 0; i != 7; ++i) {
        src.push_back(i * i);
    }
    // Two elements of value -1, so the six assigned next (1, 4, 9, 16, 25, 36) do not fit the old
    // size.
    tc::vector<int> v(2, -1);
    v.assign(src.cbegin() + 1, src.cend());
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(std::equal(v.begin(), v.end(), src.begin() + 1));
    const tc::vector<int>& self = v;
    // Source and target are the same object here; an assignment that destroyed its elements before
    // reading them would lose the contents.
    v = self;
    EXPECT_TRUE(std::equal(v.begin(), v.end(), src.begin() + 1));
}

// Inserting before the last of three vectors: with and without spare capacity
// the element buffers are moved, never copied.
TEST(VectorInsert, BeforeTheLastMovesElementBuffers) {
    // With 3 reserved the outer vector is full at the insertion and needs a new buffer; with 4 it
    // has one free slot and can shift its last element in place.
    for (std::size_t reserved : {3u, 4u}) {
        tc::vector<tc::vector<counted>> outer;
        outer.reserve(reserved);
        std::vector<const counted*> buffers;
        for (int i = 0; i != 4; ++i) {
            tc::vector<counted> inner;
            inner.emplace_back(i);
            inner.emplace_back(10 * i);
            // Taken after both emplacements, because growth may change the buffer, and before the
            // move, which leaves inner without one.
            buffers.push_back(inner.data());
            if (i != 3) {
                outer.push_back(std::move(inner));
            } else {
                // Reset here so that only the insertion is measured, not the building of the inner
                // vectors.
                counted::copies = 0;
                tc::vector<tc::vector<counted>>::iterator it =
                    outer.insert(outer.cbegin() + 2, std::move(inner));
                EXPECT_EQ(it - outer.begin(), 2);
            }
        }
        EXPECT_EQ(counted::copies, 0) << "reserved " << reserved;
        ASSERT_EQ(outer.size(), 4u);
        // Vector 3 goes in at index 2 and pushes vector 2 to the end. The buffer addresses must
        // follow the same permutation, which shows that the buffers themselves changed owner.
        const int expected_first[] = {0, 1, 3, 2};
        const std::size_t expected_buffer[] = {0, 1, 3, 2};
        for (std::size_t i = 0; i != 4; ++i) {
            EXPECT_EQ(outer[i][0].value, expected_first[i]);
            EXPECT_EQ(outer[i].data(), buffers[expected_buffer[i]]);
        }
    }
}

// The value to insert may be an element of the vector itself.
TEST(VectorInsert, ValueNamingAnOwnElement) {
    // With 4 reserved the insertion has to leave the old buffer while its argument still refers
    // into it. With 8 the elements shift in place, and index 2 then belongs to src[1] instead of
    // the wanted src[2]. Both must still insert src[2].
    for (std::size_t reserved : {4u, 8u}) {
        tc::vector<std::string> v;
        v.reserve(reserved);
        const std::vector<std::string> src = strings(4, "s");
        v.assign(src.data(), src.data() + 4);
        v.insert(v.cbegin(), v[2]);
        v.push_back(v[0]);
        const std::string expected[] = {src[2], src[0], src[1], src[2], src[3], src[2]};
        ASSERT_EQ(v.size(), 6u);
        EXPECT_TRUE(std::equal(v.begin(), v.end(), expected)) << "reserved " << reserved;
    }
}

TEST(VectorMove, SourceIsLeftEmptyWithoutBuffer) {
    tc::vector<int> a(5, 7);
    const int* buffer = a.data();
    // Read while only a's buffer exists. Moving to b must add nothing, and c's own buffer must be
    // gone after the move assignment, so the figure has to come back to this value.
    const long live = alloc_probe::live();

    tc::vector<int> b(std::move(a));
    tc::vector<int> c(3, 1);
    c = std::move(b); // releases c's buffer
    EXPECT_EQ(alloc_probe::live(), live);

    // Reading moved-from vectors is deliberate: being empty, with zero capacity and a null data(),
    // is part of what this vector promises.
    for (const tc::vector<int>* moved : {&a, &b}) {
        EXPECT_EQ(moved->size(), 0u);
        EXPECT_EQ(moved->capacity(), 0u);
        EXPECT_EQ(moved->data(), nullptr);
    }
    EXPECT_EQ(c.data(), buffer);
    EXPECT_EQ(c.size(), 5u);
    EXPECT_EQ(c.capacity(), 5u);
    EXPECT_EQ(c[4], 7);
}

TEST(VectorLimits, AboveMaxSizeThrowsLengthErrorAndChangesNothing) {
    typedef tc::vector<int, max5_allocator<int>> small_vector;
    const std::size_t int_max = tc::vector<int>().max_size();
    // This is 2^61 - 1, or PTRDIFF_MAX / 4, so the check presumes a 64-bit std::size_t and a
    // 4-byte int.
    EXPECT_EQ(int_max, std::size_t(0x1FFFFFFFFFFFFFFF));
    struct row {
        const char* what;
        // The construction and int rows ignore the vector passed in and work on temporaries; for
        // them the live-allocation check is the one that matters, as it would reveal a leaked
        // buffer.
        std::function<void(small_vector&)> op;
    };
    const row rows[] = {
        {"reserve", [](small_vector& v) { v.reserve(6); }},
        {"growth", [](small_vector& v) { v.push_back(9); }},
        {"insertion", [](small_vector& v) { v.insert(v.cbegin(), 9); }},
        {"assign",
         [](small_vector& v) {
             const int src[6] = {};
             v.assign(src, src + 6);
         }},
        {"construction", [](small_vector&) { small_vector(6); }},
        {"construction with a value", [](small_vector&) { small_vector(6, 1); }},
        {"int construction", [int_max](small_vector&) { tc::vector<int>(int_max + 1); }},
        {"int reserve", [int_max](small_vector&) { tc::vector<int>().reserve(int_max + 1); }},
    };
    for (const row& r : rows) {
        small_vector v;
        for (int i = 0; i != 5; ++i) {
            // The fifth append would grow 4 to 32 / 5 = 6, which is clamped to 5. The vector is
            // then full and at its limit, so one more element must throw.
            v.push_back(i);
        }
        const int* data = v.data();
        const long live = alloc_probe::live();
        try {
            r.op(v);
            ADD_FAILURE() << r.what << ": no length_error";
        } catch (const tc::length_error& e) {
            EXPECT_STREQ(e.what(), max_size_text) << r.what;
        }
        // Compared after the handler, when anything the failed operation built has been unwound.
        EXPECT_EQ(alloc_probe::live(), live) << r.what;
        EXPECT_EQ(v.size(), 5u) << r.what;
        EXPECT_EQ(v.capacity(), 5u) << r.what;
        EXPECT_EQ(v.data(), data) << r.what;
    }
}

// A failed allocation propagates; growth leaves the vector as it was, assign
// (which has released its buffer already) leaves it empty and usable.
TEST(VectorLimits, AllocationFailure) {
    struct row {
        const char* what;
        std::function<void(tc::vector<std::string>&)> op;
        // True where the old buffer is given up before the new one is requested, so the old
        // contents cannot be kept.
        bool empties;
    };
    const std::vector<std::string> src = strings(10, "src");
    const row rows[] = {
        {"assign", [&src](tc::vector<std::string>& v) { v.assign(src.begin(), src.end()); }, true},
        {"push_back", [&src](tc::vector<std::string>& v) { v.push_back(src[0]); }, false},
        {"insert", [&src](tc::vector<std::string>& v) { v.insert(v.cbegin() + 1, src[0]); }, false},
        {"reserve", [](tc::vector<std::string>& v) { v.reserve(9); }, false},
    };
    for (const row& r : rows) {
        tc::vector<std::string> v;
        const std::vector<std::string> old = strings(4, "old");
        // Leaves size and capacity both at 4, so every operation in the table has to allocate.
        v.assign(old.begin(), old.end());
        const std::string* data = v.data();
        EXPECT_TRUE(alloc_probe::throws_at(1, [&] { r.op(v); })) << r.what;
        if (r.empties) {
            EXPECT_EQ(v.size(), 0u);
            EXPECT_EQ(v.capacity(), 0u);
            EXPECT_EQ(v.data(), nullptr);
        } else {
            EXPECT_EQ(v.capacity(), 4u) << r.what;
            EXPECT_EQ(v.data(), data) << r.what;
            ASSERT_EQ(v.size(), 4u) << r.what;
            EXPECT_TRUE(std::equal(old.begin(), old.end(), v.begin())) << r.what;
        }
        // Must work from both outcomes: an emptied vector needs a first buffer, and a full one has
        // to grow past 4.
        v.push_back(src[1]);
        EXPECT_EQ(v.back(), src[1]) << r.what;
    }
}

TEST(VectorRelease, SizedDeleteGetsTheAllocatedByteCount) {
    // The probe's counters are shared by the whole process, so only the difference from here
    // counts.
    const long sized_before = alloc_probe::state().sized_releases;
    {
        // The inner scope makes the destructor release the last buffer before the counters are
        // read.
        tc::vector<kib> v;
        for (int i = 0; i != 20; ++i) {
            v.emplace_back();
        }
    }
#if defined(__cpp_sized_deallocation)
    // Twenty appends pass through capacities 1, 2, 3, 4, 6, 9, 14 and 22: seven buffers released
    // by growth and one by the destructor. It is a lower bound because other code may release
    // memory in the same span.
    EXPECT_GE(alloc_probe::state().sized_releases - sized_before, 8);
#else
    (void)sized_before;
#endif
    // An absolute total, so a mismatch from any earlier test in the same process fails here too.
    EXPECT_EQ(alloc_probe::state().size_mismatches, 0);
}

TEST(VecIterator, RandomAccessOperations) {
    static_assert(std::is_same<std::iterator_traits<tc::vector<int>::iterator>::iterator_category,
                               std::random_access_iterator_tag>::value,
                  "random access");
    static_assert(std::is_same<tc::vector<int>::const_iterator::reference, const int&>::value,
                  "const iterator yields const references");
    tc::vector<int> v;
    for (int x : {5, 3, 9, 1, 7}) {
        v.push_back(x);
    }
    std::sort(v.begin(), v.end());
    const int sorted[] = {1, 3, 5, 7, 9};
    EXPECT_TRUE(std::equal(v.cbegin(), v.cend(), sorted));

    tc::vector<int>::iterator it = v.begin();
    tc::vector<int>::const_iterator cit = it; // mutable to const
    // Mixed comparisons must compile with either iterator type on the left.
    EXPECT_TRUE(cit == it && it == cit && !(it != cit));
    EXPECT_EQ(it.get_ptr(), v.data());
    EXPECT_EQ(*(2 + it), 5);
    EXPECT_EQ(*(it + 2), 5);
    EXPECT_EQ(it[4], 9);
    EXPECT_EQ(v.end() - cit, 5);
    EXPECT_EQ(*(v.end() - 1), 9);
    cit += 3;
    EXPECT_TRUE(it < cit && cit > it && it <= cit && cit >= it);
    cit -= 3;
    EXPECT_TRUE(it <= cit && it >= cit);
    // The next four lines depend on each other: it goes from index 0 to 1, back to 0, to 1 and to
    // 0 again, with the postfix forms yielding the element before the step.
    EXPECT_EQ(*it++, 1);
    EXPECT_EQ(*it--, 3);
    EXPECT_EQ(*++it, 3);
    EXPECT_EQ(*--it, 1);
    EXPECT_EQ(tc::vector<int>::iterator().get_ptr(), nullptr);
}

} // namespace
