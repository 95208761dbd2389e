// SPDX-License-Identifier: MIT
// The stores past the cache of long copies and fills: the kernels against
// memmove and the plain loop over every alignment of both sides, and which
// calls take them. Built with a threshold of 4096 bytes, so that ranges of a
// few thousand elements are "long"; the probe counts the bytes the kernels
// are handed.
#include <atomic>
#include <cstddef>

namespace {
std::atomic<std::size_t> streamed_bytes(0);
} // namespace

#define TESSEL_CONTAINER_STREAM_PROBE(bytes) (streamed_bytes += (bytes))

#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#if TESSEL_CONTAINER_HAS_TBB
#include <container/execution.hpp>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;
namespace da = tessel::container::detail_algo;

static_assert(TESSEL_CONTAINER_STREAM_BYTES == 4096, "the sizes below assume 4096 bytes");

// ------------------------------------------------------------- kernels

// A 64-byte-aligned buffer with room on both sides, its bytes all distinct
// from what the kernels write (so a stray store shows).
const std::size_t buffer_size = 8192;
struct buffer {
    alignas(64) unsigned char bytes[buffer_size];
    explicit buffer(unsigned char seed) {
        for (std::size_t i = 0; i != sizeof(bytes); ++i) {
            bytes[i] = static_cast<unsigned char>(seed + i * 7);
        }
    }
};

const std::size_t long_lengths[] = {1000, 4099};

TEST(StreamingKernels, CopyIsMemmoveAtEveryAlignment) {
    if (!da::streaming_stores) {
        GTEST_SKIP() << "no streaming stores on this target";
    }
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 100; ++n) {
        lengths.push_back(n);
    }
    lengths.insert(lengths.end(), std::begin(long_lengths), std::end(long_lengths));
    const buffer src(1);
    for (std::size_t from = 0; from != 16; ++from) {
        for (std::size_t to = 0; to != 16; ++to) {
            for (std::size_t n : lengths) {
                buffer got(200), want(200);
                da::stream_copy_bytes(got.bytes + 64 + to, src.bytes + 64 + from, n);
                da::stream_fence();
                std::memmove(want.bytes + 64 + to, src.bytes + 64 + from, n);
                ASSERT_EQ(std::memcmp(got.bytes, want.bytes, sizeof(got.bytes)), 0)
                    << "source offset " << from << ", destination offset " << to << ", " << n
                    << " bytes";
            }
        }
    }
}

TEST(StreamingKernels, OverlappingCopyIsMemmove) {
    for (std::ptrdiff_t shift : {-65, -16, -1, 1, 16, 65}) {
        for (std::size_t n : {std::size_t(64), std::size_t(100), std::size_t(3000)}) {
            buffer got(3), want(3);
            da::stream_copy_bytes(got.bytes + 2000 + shift, got.bytes + 2000, n);
            da::stream_fence();
            std::memmove(want.bytes + 2000 + shift, want.bytes + 2000, n);
            ASSERT_EQ(std::memcmp(got.bytes, want.bytes, sizeof(got.bytes)), 0)
                << "shift " << shift << ", " << n << " bytes";
        }
    }
}

struct quad { // 16 bytes
    std::uint32_t a, b, c, d;
};
struct rgba { // 4 bytes aligned to 1: may straddle a 16-byte boundary
    unsigned char c[4];
};

template <class T>
class StreamingFill : public ::testing::Test {};
typedef ::testing::Types<std::uint8_t, std::uint16_t, std::uint32_t, double, quad, rgba> fill_types;
struct by_size {
    template <class T>
    static std::string GetName(int) {
        return std::to_string(sizeof(T)) + "_bytes_aligned_" + std::to_string(alignof(T));
    }
};
TYPED_TEST_SUITE(StreamingFill, fill_types, by_size);

TYPED_TEST(StreamingFill, IsThePlainLoopAtEveryAlignment) {
    typedef TypeParam T;
    if (!da::streaming_stores) {
        GTEST_SKIP() << "no streaming stores on this target";
    }
    static_assert(da::streamable_fill<T>::value, "every type here tiles a 16-byte store");
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof(T));
    std::memcpy(static_cast<void*>(&value), "\xA1\xB2\xC3\xD4\xE5\xF6\x17\x28\x39\x4A\x5B\x6C",
                sizeof(T) < 12 ? sizeof(T) : 12);
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 100; ++n) {
        lengths.push_back(n);
    }
    lengths.insert(lengths.end(), std::begin(long_lengths), std::end(long_lengths));
    // Start offsets in bytes: every element position within a 64-byte line
    // (the kernel streams whole lines only), and for rgba every byte (its
    // alignment is 1).
    for (std::size_t off = 0; off < 64; off += alignof(T)) {
        for (std::size_t n : lengths) {
            if (64 + off + n * sizeof(T) > buffer_size) {
                continue;
            }
            buffer got(9), want(9);
            T* g = reinterpret_cast<T*>(got.bytes + 64 + off);
            T* w = reinterpret_cast<T*>(want.bytes + 64 + off);
            da::stream_fill(g, n, value);
            da::stream_fence();
            for (std::size_t i = 0; i != n; ++i) {
                w[i] = value;
            }
            ASSERT_EQ(std::memcmp(got.bytes, want.bytes, sizeof(got.bytes)), 0)
                << "offset " << off << ", " << n << " elements";
        }
    }
}

// ------------------------------------------------------------- which calls stream

std::vector<int> numbers(std::size_t n) {
    std::vector<int> v(n);
    for (std::size_t i = 0; i != n; ++i) {
        v[i] = static_cast<int>(i * 13 + 5);
    }
    return v;
}

// Bytes the kernels were handed during f().
template <class F>
std::size_t streamed(F f) {
    streamed_bytes = 0;
    f();
    return streamed_bytes;
}

// Elements that make a call long (above 4096 bytes) or short (below).
const std::size_t long_n = 3001, short_n = 1000;
std::size_t expected(std::size_t n, std::size_t bytes) {
    return da::streaming_stores && n * bytes >= 4096 ? n * bytes : 0;
}

TEST(StreamingCalls, LongCopiesAndMovesOverSegmentedRangesStreamEveryPiece) {
    for (std::size_t n : {short_n, long_n}) {
        const std::vector<int> v = numbers(n);
        std::deque<int> src(v.begin(), v.end());
        src.push_front(-1); // the blocks of both sides out of step
        tc::deque_impl<int> out(n + 5);
        EXPECT_EQ(
            streamed([&] { tc::segmented_copy(src.begin() + 1, src.end(), out.begin() + 3); }),
            expected(n, sizeof(int)));
        EXPECT_TRUE(std::equal(v.begin(), v.end(), out.begin() + 3)) << n;
        std::vector<int> flat(n);
        EXPECT_EQ(
            streamed([&] { tc::segmented_move(out.begin() + 3, out.end() - 2, flat.begin()); }),
            expected(n, sizeof(int)));
        EXPECT_EQ(flat, v) << n;
        std::deque<int> back(n + 1);
        EXPECT_EQ(streamed([&] { tc::segmented_copy_n(flat.begin(), n, back.begin() + 1); }),
                  expected(n, sizeof(int)));
        EXPECT_TRUE(std::equal(v.begin(), v.end(), back.begin() + 1)) << n;
    }
}

TEST(StreamingCalls, LongFillsOverSegmentedRangesStreamEveryPiece) {
    for (std::size_t n : {short_n, long_n}) {
        std::deque<long long> d(n + 2, 1);
        // An int value into long long elements: converted once.
        EXPECT_EQ(streamed([&] { tc::segmented_fill(d.begin() + 1, d.end() - 1, -7); }),
                  expected(n, sizeof(long long)));
        EXPECT_EQ(d.front(), 1);
        EXPECT_EQ(d.back(), 1);
        EXPECT_EQ(std::count(d.begin() + 1, d.end() - 1, -7LL), static_cast<long>(n));
        tc::deque_impl<short> s(n + 3);
        std::fill(s.begin(), s.end(), short(2));
        auto end = s.begin();
        EXPECT_EQ(streamed([&] { end = tc::segmented_fill_n(s.begin() + 3, n, short(9)); }),
                  expected(n, sizeof(short)));
        EXPECT_TRUE(end == s.end());
        EXPECT_EQ(std::count(s.begin(), s.end(), short(9)), static_cast<long>(n));
        EXPECT_EQ(std::count(s.begin(), s.end(), short(2)), 3);
    }
}

// Two levels (a joined view of deques): only a fill_n's count says how long
// the call is; the iterator pair of a range that is not random access does not.
TEST(StreamingCalls, TheCountDecidesWhereTheRangeCannotTell) {
    std::vector<std::deque<int>> parts(3, std::deque<int>(long_n, 0));
    auto all = tc::joined(parts);
    const std::size_t n = 3 * long_n;
    EXPECT_EQ(streamed([&] { tc::segmented_fill_n(all.begin(), n, 4); }), expected(n, sizeof(int)));
    EXPECT_EQ(streamed([&] { tc::segmented_fill(all.begin(), all.end(), 5); }), 0u);
    for (const auto& p : parts) {
        EXPECT_EQ(std::count(p.begin(), p.end(), 5), static_cast<long>(long_n));
    }
}

struct three_ints {
    int a, b, c;
    bool operator==(const three_ints& o) const { return a == o.a && b == o.b && c == o.c; }
};

// What memmove or the store loop already does well, and what cannot be
// written byte for byte, keeps the ordinary path.
TEST(StreamingCalls, OtherCallsKeepTheOrdinaryPath) {
    const std::vector<int> v = numbers(long_n);
    std::vector<int> flat(long_n);
    EXPECT_EQ(streamed([&] { tc::segmented_copy(v.begin(), v.end(), flat.begin()); }), 0u);
    EXPECT_EQ(streamed([&] { tc::segmented_fill(flat.begin(), flat.end(), 3); }), 0u);
    std::deque<std::string> words(long_n, std::string(20, 'x'));
    std::deque<std::string> copies(long_n);
    EXPECT_EQ(streamed([&] { tc::segmented_copy(words.begin(), words.end(), copies.begin()); }),
              0u);
    EXPECT_EQ(copies, words);
    std::deque<three_ints> t(long_n); // 12 bytes do not tile 16
    EXPECT_EQ(streamed([&] { tc::segmented_fill(t.begin(), t.end(), three_ints{1, 2, 3}); }), 0u);
    EXPECT_EQ(std::count(t.begin(), t.end(), three_ints{1, 2, 3}), static_cast<long>(long_n));
    std::deque<int> d(v.begin(), v.end());
    std::vector<int> back;
    EXPECT_EQ(streamed([&] { tc::segmented_copy(d.begin(), d.end(), std::back_inserter(back)); }),
              0u);
    EXPECT_EQ(back, v);
    std::deque<int> shifted(long_n);
    EXPECT_EQ(streamed([&] { tc::segmented_copy_backward(d.begin(), d.end(), shifted.end()); }),
              0u);
    EXPECT_TRUE(std::equal(v.begin(), v.end(), shifted.begin()));
}

#if TESSEL_CONTAINER_HAS_TBB
// A task's part is far below the threshold (a grain of 64 elements): the
// whole range's length decides, and every part streams, but for the lone
// elements that a part's edge may leave in an output block (assigned, not
// copied: one per edge of the at most 256 runs).
TEST(StreamingCalls, ParallelFormsDecideOnTheWholeRange) {
    static_assert(TESSEL_CONTAINER_PARALLEL_GRAIN == 64, "parts of about 64 elements");
    if (!da::streaming_stores) {
        GTEST_SKIP() << "no streaming stores on this target";
    }
    const std::size_t n = 20000, all = n * sizeof(int), edges = 2 * 256 * sizeof(int);
    const std::vector<int> v = numbers(n);
    std::deque<int> src(v.begin(), v.end());
    tc::deque_impl<int> out(n);
    // All the bytes but the lone elements at the parts' edges.
    auto nearly_all = [&](std::size_t got) { return got >= all - edges && got <= all; };
    EXPECT_PRED1(nearly_all, streamed([&] {
                     tc::segmented_copy(std::execution::par, src.begin(), src.end(), out.begin());
                 }));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), out.begin()));
    std::deque<int> moved(n);
    EXPECT_PRED1(nearly_all, streamed([&] {
                     tc::segmented_move(std::execution::par, out.begin(), out.end(), moved.begin());
                 }));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), moved.begin()));
    EXPECT_EQ(streamed([&] { tc::segmented_fill(std::execution::par, src.begin(), src.end(), 8); }),
              all);
    EXPECT_EQ(std::count(src.begin(), src.end(), 8), static_cast<long>(n));
    EXPECT_EQ(
        streamed([&] { tc::segmented_fill_n(std::execution::par_unseq, moved.begin(), 500, 6); }),
        0u); // 2000 bytes
    EXPECT_EQ(std::count(moved.begin(), moved.end(), 6), 500);
}
#endif

} // namespace
