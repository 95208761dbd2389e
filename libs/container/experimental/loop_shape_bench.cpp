// SPDX-License-Identifier: MIT
// loop_shape_bench: times the inner loop of a block-walking copy of negative
// elements in two code shapes and three densities, then times shape A with its
// loop head at sixteen offsets inside a 64-byte line.
//
// Both loops are written in inline assembly: only then is the loop head exactly
// where the alignment directives put it (the compiler would otherwise rotate
// the loop or add its own loop alignment), and only then are the branch layouts
// that the taken-branch model assumes guaranteed.
//
// Usage: loop_shape_bench [count]   (count: repetitions per timing, default 2000)

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <vector>

#define LSB_ALWAYS_INLINE __attribute__((always_inline)) inline
#define LSB_NOINLINE __attribute__((noinline))

namespace {

const long n_elems = 100000;
const long block_len = 128;
const long n_blocks = 783;

typedef const std::int32_t* const* block_cursor_t;

// Shape A: the block end is re-read from the table on every step, and the
// branch around the store is the taken one for non-negative elements. The loop
// head sits Pad one-byte nops after a 64-byte boundary.
template <int Pad>
LSB_ALWAYS_INLINE long loop_a_body(block_cursor_t block, const std::int32_t* first,
                                   const std::int32_t* end, std::int32_t* out) {
    std::int32_t* const out0 = out;
    std::int32_t v;
    const std::int32_t* blk_end;
    __asm__ __volatile__(
        "cmpq %[end], %[cur]\n\t"
        "je 9f\n\t"
        "jmp 1f\n\t"
        ".p2align 6\n\t"
        ".rept %c[pad]\n\t"
        "nop\n\t"
        ".endr\n"
        "1:\n\t" // loop head
        "movl (%[cur]), %[v]\n\t"
        "testl %[v], %[v]\n\t"
        "jns 2f\n\t"
        "movl %[v], (%[out])\n\t"
        "addq $4, %[out]\n"
        "2:\n\t"
        "addq $4, %[cur]\n\t"
        "movq (%[blk]), %[be]\n\t"
        "addq %[blen], %[be]\n\t"
        "cmpq %[be], %[cur]\n\t"
        "je 4f\n"
        "3:\n\t"
        "cmpq %[end], %[cur]\n\t"
        "jne 1b\n\t"
        "jmp 9f\n"
        "4:\n\t" // next block, off the hot path
        "addq $8, %[blk]\n\t"
        "movq (%[blk]), %[cur]\n\t"
        "jmp 3b\n"
        "9:"
        : [cur] "+r"(first), [blk] "+r"(block), [out] "+r"(out), [v] "=&r"(v), [be] "=&r"(blk_end)
        : [end] "r"(end), [pad] "i"(Pad),
          [blen] "i"(block_len * static_cast<long>(sizeof(std::int32_t)))
        : "cc", "memory");
    return out - out0;
}

// The padded copies are expanded where they are used (inside main)...
template <int Pad>
LSB_ALWAYS_INLINE long loopA(block_cursor_t block, const std::int32_t* first,
                             const std::int32_t* end, std::int32_t* out) {
    return loop_a_body<Pad>(block, first, end, out);
}

// ...while the unpadded one is a function of its own.
template <>
LSB_NOINLINE long loopA<0>(block_cursor_t block, const std::int32_t* first, const std::int32_t* end,
                           std::int32_t* out) {
    return loop_a_body<0>(block, first, end, out);
}

// Shape B: the block end lives in a register, and the store is out of the
// straight-line path (taken branch to it for negative elements, taken branch
// back). Its head is 64-byte aligned so that the comparison with shape A at
// pad 0 is not skewed by placement.
LSB_ALWAYS_INLINE long loop_b(block_cursor_t block, const std::int32_t* first,
                              const std::int32_t* end, std::int32_t* out) {
    std::int32_t* const out0 = out;
    std::int32_t v;
    const std::int32_t* blk_end;
    __asm__ __volatile__(
        "cmpq %[end], %[cur]\n\t"
        "je 9f\n\t"
        "movq (%[blk]), %[be]\n\t"
        "addq %[blen], %[be]\n\t"
        "jmp 1f\n\t"
        ".p2align 6\n"
        "1:\n\t" // loop head
        "movl (%[cur]), %[v]\n\t"
        "testl %[v], %[v]\n\t"
        "js 5f\n"
        "2:\n\t"
        "addq $4, %[cur]\n\t"
        "cmpq %[be], %[cur]\n\t"
        "je 4f\n"
        "3:\n\t"
        "cmpq %[end], %[cur]\n\t"
        "jne 1b\n\t"
        "jmp 9f\n"
        "4:\n\t" // next block
        "addq $8, %[blk]\n\t"
        "movq (%[blk]), %[cur]\n\t"
        "leaq %c[blen](%[cur]), %[be]\n\t"
        "jmp 3b\n"
        "5:\n\t" // store path
        "movl %[v], (%[out])\n\t"
        "addq $4, %[out]\n\t"
        "jmp 2b\n"
        "9:"
        : [cur] "+r"(first), [blk] "+r"(block), [out] "+r"(out), [v] "=&r"(v), [be] "=&r"(blk_end)
        : [end] "r"(end), [blen] "i"(block_len * static_cast<long>(sizeof(std::int32_t)))
        : "cc", "memory");
    return out - out0;
}

struct workload {
    const std::int32_t* data;
    std::int32_t* out;
    block_cursor_t table;
};

template <int Pad>
struct shape_a {
    LSB_ALWAYS_INLINE long operator()(const workload& w) const {
        return loopA<Pad>(w.table, w.data, w.data + n_elems, w.out);
    }
};

struct shape_b {
    LSB_ALWAYS_INLINE long operator()(const workload& w) const {
        return loop_b(w.table, w.data, w.data + n_elems, w.out);
    }
};

double now_seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Best of three repetitions of `count` full walks, in ns per element; every
// walk's copied count goes into chk so that no walk can be dropped.
template <class Shape>
LSB_ALWAYS_INLINE double time_best(Shape shape, const workload& w, std::int32_t count, long& chk) {
    double best = 1e30;
    for (int rep = 0; rep < 3; ++rep) {
        const double start = now_seconds();
        for (std::int32_t r = 0; r < count; ++r) {
            chk += shape(w);
        }
        const double elapsed = now_seconds() - start;
        const double ns = elapsed * 1e9 / (static_cast<double>(n_elems) * count);
        if (ns < best) {
            best = ns;
        }
    }
    return best;
}

// One sweep row per padding, 0 to 60 in steps of 4.
template <int Pad>
struct sweep {
    static LSB_ALWAYS_INLINE void run(const workload& w, std::int32_t count, long& chk) {
        const double best = time_best(shape_a<Pad>(), w, count, chk);
        std::printf("  pad %2d : %7.3f ns/elem\n", Pad, best);
        sweep<Pad + 4>::run(w, count, chk);
    }
};

template <>
struct sweep<64> {
    static LSB_ALWAYS_INLINE void run(const workload&, std::int32_t, long&) {}
};

void fill(std::vector<std::int32_t>& data, int pct_neg) {
    for (long j = 0; j < n_elems; ++j) {
        const bool neg = pct_neg == 100 || (pct_neg == 50 && j % 2 == 1);
        const std::int32_t v = static_cast<std::int32_t>(j + 1);
        data[static_cast<std::size_t>(j)] = neg ? -v : v;
    }
}

// Accepts only a plain decimal number in 1 .. INT32_MAX.
bool parse_count(const char* arg, std::int32_t& count) {
    if (arg[0] < '0' || arg[0] > '9') {
        return false;
    }
    errno = 0;
    char* stop = nullptr;
    const long v = std::strtol(arg, &stop, 10);
    if (errno != 0 || *stop != '\0' || v <= 0 || v > INT32_MAX) {
        return false;
    }
    count = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::int32_t count = 2000;
    if (argc > 2) {
        std::fputs("usage: loop_shape_bench [count]: expected at most one argument\n", stderr);
        return 2;
    }
    if (argc == 2 && !parse_count(argv[1], count)) {
        std::fputs("usage: loop_shape_bench [count]: count must be a positive integer\n", stderr);
        return 2;
    }

    // The table has an entry for every 128-element block up to index 782, one
    // past the block that holds the end of the data; the storage covers all of
    // them so that every entry points into it. Only the first n_elems are data.
    std::vector<std::int32_t> data(static_cast<std::size_t>(n_blocks * block_len));
    std::vector<std::int32_t> out(static_cast<std::size_t>(n_elems));
    std::vector<const std::int32_t*> table;
    for (long k = 0; k < n_blocks; ++k) {
        table.push_back(data.data() + k * block_len);
    }
    const workload w = {data.data(), out.data(), table.data()};

    std::puts("shape  pct_neg   ns/elem   taken-branch model (per elem)");
    const int pcts[] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        const int pct = pcts[i];
        fill(data, pct);
        long chk = 0;
        double best = time_best(shape_a<0>(), w, count, chk);
        std::printf("A      %3d%%     %7.3f   %.1f   (chk=%ld)\n", pct, best,
                    1.0 + (100 - pct) / 100.0, chk);
        chk = 0;
        best = time_best(shape_b(), w, count, chk);
        std::printf("B      %3d%%     %7.3f   %.1f   (chk=%ld)\n", pct, best,
                    1.0 + 2.0 * pct / 100.0, chk);
    }

    std::puts("\nalignment sweep, shape A, pct_neg=0 (loop head offset within 64B line)");
    fill(data, 0);
    long chk = 0;
    sweep<0>::run(w, count, chk);
    std::printf("(chk=%ld)\n", chk);
    return 0;
}
