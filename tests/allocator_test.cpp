// SPDX-License-Identifier: MIT
// The containers with allocators other than the library's own: the standard
// one, a minimal C++11 allocator (only what std::allocator_traits cannot
// supply), and stateful ones whose default-constructed instances compare
// unequal. A ledger records which instance allocated each buffer and how
// many elements it holds, so a release by the wrong instance or with the wrong
// count is seen even though the memory itself comes from operator new.
#include "alloc_probe.hpp"

#include <container/deque.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/exceptions.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace tc = tessel::container;

struct ledger_entry {
    int arena;
    std::size_t count;
};

struct ledger {
    std::map<const void*, ledger_entry> live;
    int next_arena = 0;
    long bad_releases = 0; // unknown buffer, wrong instance or wrong count
};

ledger& book() {
    static ledger l;
    return l;
}

void* ledger_allocate(int arena, std::size_t count, std::size_t element_size) {
    void* p = ::operator new(count* element_size);
    book().live[p] = ledger_entry{arena, count};
    return p;
}

void ledger_release(int arena, void* p, std::size_t count) noexcept {
    const auto it = book().live.find(p);
    if (it == book().live.end() || it->second.arena != arena || it->second.count != count) {
        ++book().bad_releases;
    }
    if (it != book().live.end()) {
        book().live.erase(it);
    }
    ::operator delete(p);
}

// Only value_type, allocate, deallocate, the converting constructor, == and
// !=: rebind, max_size and the rest come from std::allocator_traits.
template <class T>
struct minimal_allocator {
    typedef T value_type;
    minimal_allocator() noexcept {}
    template <class U>
    minimal_allocator(const minimal_allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ledger_allocate(0, n, sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ledger_release(0, p, n); }
};
template <class T, class U>
bool operator==(const minimal_allocator<T>&, const minimal_allocator<U>&) noexcept {
    return true;
}
template <class T, class U>
bool operator!=(const minimal_allocator<T>&, const minimal_allocator<U>&) noexcept {
    return false;
}

// A minimal allocator with state: each default-constructed instance is an
// arena of its own, and only that arena (or a copy of it) may release what
// it allocated. Propagate is the allocator's answer to both propagation
// questions on assignment.
template <class T, class Propagate>
struct arena_allocator {
    typedef T value_type;
    typedef Propagate propagate_on_container_copy_assignment;
    typedef Propagate propagate_on_container_move_assignment;
    int arena;
    arena_allocator() noexcept : arena(++book().next_arena) {}
    template <class U>
    arena_allocator(const arena_allocator<U, Propagate>& other) noexcept : arena(other.arena) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ledger_allocate(arena, n, sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ledger_release(arena, p, n); }
};
template <class T, class U, class P>
bool operator==(const arena_allocator<T, P>& a, const arena_allocator<U, P>& b) noexcept {
    return a.arena == b.arena;
}
template <class T, class U, class P>
bool operator!=(const arena_allocator<T, P>& a, const arena_allocator<U, P>& b) noexcept {
    return a.arena != b.arena;
}

template <class T>
using staying_arena = arena_allocator<T, std::false_type>;
template <class T>
using moving_arena = arena_allocator<T, std::true_type>;

// Every test leaves no buffer behind, and each was released by an instance
// equal to the one that allocated it, with the allocated count.
template <class Alloc>
class AllocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        live_ = alloc_probe::live();
        book().bad_releases = 0;
    }
    void TearDown() override {
        EXPECT_EQ(book().bad_releases, 0) << "buffers released by the wrong allocator";
        EXPECT_TRUE(book().live.empty()) << book().live.size() << " buffers never released";
        EXPECT_EQ(alloc_probe::live(), live_) << "operator new allocations never released";
    }

    template <class T>
    using rebound = typename std::allocator_traits<Alloc>::template rebind_alloc<T>;
    typedef tc::vector<std::string, rebound<std::string>> string_vector;
    typedef tc::vector<int, rebound<int>> int_vector;

    static std::vector<std::string> words(int n, const char* tag) {
        std::vector<std::string> out;
        for (int i = 0; i != n; ++i) {
            // Longer than any small-string buffer, so each string owns memory.
            out.push_back(std::string(tag) + " element number " + std::to_string(i));
        }
        return out;
    }

    static void expect_holds(const string_vector& v, const std::vector<std::string>& expected,
                             const char* what) {
        ASSERT_EQ(v.size(), expected.size()) << what;
        for (std::size_t i = 0; i != expected.size(); ++i) {
            EXPECT_EQ(v[i], expected[i]) << what << ", element " << i;
        }
    }

private:
    long live_ = 0;
};

struct allocator_names {
    template <class A>
    static std::string GetName(int) {
        if (std::is_same<A, std::allocator<int>>::value) {
            return "std_allocator";
        }
        if (std::is_same<A, minimal_allocator<int>>::value) {
            return "minimal";
        }
        if (std::is_same<A, staying_arena<int>>::value) {
            return "stateful_staying";
        }
        return "stateful_propagating";
    }
};

typedef ::testing::Types<std::allocator<int>, minimal_allocator<int>, staying_arena<int>,
                         moving_arena<int>>
    allocators;
TYPED_TEST_SUITE(AllocatorTest, allocators, allocator_names);

TYPED_TEST(AllocatorTest, VectorGrowsInsertsAndErases) {
    typename TestFixture::string_vector v;
    std::vector<std::string> expected;
    const std::vector<std::string> src = TestFixture::words(30, "grown");
    for (const std::string& s : src) { // several reallocations
        v.push_back(s);
        expected.push_back(s);
    }
    v.insert(v.cbegin(), "front");
    expected.insert(expected.begin(), "front");
    v.emplace(v.cbegin() + 10, std::size_t(3), 'x');
    expected.insert(expected.begin() + 10, std::string(3, 'x'));
    v.pop_back();
    expected.pop_back();
    v.reserve(100);
    EXPECT_EQ(v.capacity(), 100u);
    this->expect_holds(v, expected, "after growth");
}

TYPED_TEST(AllocatorTest, VectorCopiesAndMoves) {
    typedef typename TestFixture::string_vector strings;
    const std::vector<std::string> a = TestFixture::words(7, "a");
    const std::vector<std::string> b = TestFixture::words(3, "b");
    strings source;
    source.assign(a.begin(), a.end());

    strings copy(source);
    this->expect_holds(copy, a, "copy-constructed");

    strings copy_assigned;
    copy_assigned.assign(b.begin(), b.end());
    copy_assigned = source;
    this->expect_holds(copy_assigned, a, "copy-assigned");

    strings moved(std::move(copy));
    this->expect_holds(moved, a, "move-constructed");

    // Into a vector that has a buffer of its own, from its own allocator.
    strings move_assigned;
    move_assigned.assign(b.begin(), b.end());
    move_assigned = std::move(moved);
    this->expect_holds(move_assigned, a, "move-assigned");
    EXPECT_TRUE(moved.empty());

    // Both stay usable: growth allocates through whatever allocator each holds.
    move_assigned.push_back("more");
    moved.push_back("more");
    copy_assigned = move_assigned;
    EXPECT_EQ(copy_assigned.back(), "more");
    EXPECT_EQ(moved.size(), 1u);
}

TYPED_TEST(AllocatorTest, VectorMaxSizeComesFromTheTraits) {
    typedef typename TestFixture::template rebound<int> int_alloc;
    typename TestFixture::int_vector v(4, 9);
    const int_alloc a;
    EXPECT_EQ(v.max_size(), std::allocator_traits<int_alloc>::max_size(a));
    EXPECT_THROW(v.reserve(v.max_size() + 1), tc::length_error);
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3], 9);
}

TYPED_TEST(AllocatorTest, DequeBuildsWalksAndReleasesItsBlocks) {
    // Blocks of 8, so that 100 elements span a map and thirteen blocks.
    typedef tc::deque_opt<0, 8, void, false> opt;
    tc::deque_impl<int, typename TestFixture::template rebound<int>, false, opt> d(100);
    ASSERT_EQ(d.size(), 100u);
    int next = 0;
    for (int& x : d) {
        EXPECT_EQ(x, 0) << "value-initialised, element " << next;
        x = next++;
    }
    long sum = 0;
    tc::segmented_for_each(d.cbegin(), d.cend(), [&sum](int x) { sum += x; });
    EXPECT_EQ(sum, 99 * 100 / 2);
    EXPECT_EQ(*(d.begin() + 57), 57);

    tc::deque_impl<std::string, typename TestFixture::template rebound<std::string>, false, opt>
        strings(20);
    for (const std::string& s : strings) {
        EXPECT_TRUE(s.empty());
    }
}

} // namespace
