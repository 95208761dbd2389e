// SPDX-License-Identifier: MIT
// The stores past the cache of long copies and fills: the kernels against
// memmove and the plain loop over every alignment of both sides.
#include <container/detail_algo/kernels/streaming_stores.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

namespace da = tessel::container::detail_algo;

// ------------------------------------------------------------- kernels

// A 64-byte-aligned buffer with room on both sides, its bytes all distinct
// from what the kernels write (so a stray store shows).
struct buffer {
    alignas(64) unsigned char bytes[8192];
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
TYPED_TEST_SUITE(StreamingFill, fill_types);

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
    // Start offsets in bytes: every element position within 32 bytes, and
    // for rgba every byte (its alignment is 1).
    for (std::size_t off = 0; off < 32; off += alignof(T)) {
        for (std::size_t n : lengths) {
            if (64 + off + n * sizeof(T) > sizeof(buffer::bytes)) {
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

} // namespace
