// SPDX-License-Identifier: MIT
// Replaces the global operator new and delete (and their non-throwing
// forms) of one test program (include it
// in exactly one translation unit): counts live allocations, checks that every
// sized release names the allocated byte count, and throws std::bad_alloc at
// the k-th allocation after it is armed. New memory is filled with a
// non-zero pattern, so that a missing initialisation shows.
#ifndef TESSEL_TESTS_ALLOC_PROBE_HPP
#define TESSEL_TESTS_ALLOC_PROBE_HPP

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace alloc_probe {

struct counters {
    long live;            // allocations not yet released
    long countdown;       // > 0: the allocation that brings it to 0 throws
    long sized_releases;  // sized operator delete calls
    long size_mismatches; // sized releases whose byte count was wrong
};

inline counters& state() {
    static counters c = {0, 0, 0, 0};
    return c;
}

inline long live() {
    return state().live;
}

// The k-th allocation from now on throws (k >= 1); 0 disarms.
inline void fail_at(long k) {
    state().countdown = k;
}

// Runs f with the k-th allocation armed to fail; true when f threw
// std::bad_alloc. Disarms before returning.
template <class F>
bool throws_at(long k, F f) {
    bool threw = false;
    fail_at(k);
    try {
        f();
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    fail_at(0);
    return threw;
}

// A header in front of each block keeps the requested size; its size keeps
// the block aligned for any fundamental type.
const std::size_t header = alignof(std::max_align_t);

// Out of line: once operator delete is inlined next to an operator new, the
// optimiser would otherwise pair free() with new, or the header read with the
// object, and warn of a mismatch or an out-of-bounds access.
__attribute__((noinline)) inline void release_block(void* p) noexcept {
    std::free(static_cast<char*>(p) - header);
}
__attribute__((noinline)) inline std::size_t requested_size(void* p) noexcept {
    return *reinterpret_cast<std::size_t*>(static_cast<char*>(p) - header);
}

} // namespace alloc_probe

void* operator new(std::size_t bytes) {
    alloc_probe::counters& c = alloc_probe::state();
    if (c.countdown > 0 && --c.countdown == 0) {
        throw std::bad_alloc();
    }
    char* block = static_cast<char*>(std::malloc(bytes + alloc_probe::header));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = bytes;
    std::memset(block + alloc_probe::header, 0xA5, bytes);
    ++c.live;
    return block + alloc_probe::header;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        --alloc_probe::state().live;
        alloc_probe::release_block(p);
    }
}

void operator delete(void* p, std::size_t bytes) noexcept {
    if (p != nullptr) {
        alloc_probe::counters& c = alloc_probe::state();
        ++c.sized_releases;
        if (alloc_probe::requested_size(p) != bytes) {
            ++c.size_mismatches;
        }
    }
    operator delete(p);
}

// The non-throwing forms answer an armed failure with a null pointer (the
// standard library's own may not go through the replaced operator new).
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return operator new(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

#endif // TESSEL_TESTS_ALLOC_PROBE_HPP
