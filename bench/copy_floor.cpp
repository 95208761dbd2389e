// SPDX-License-Identifier: MIT
// The floor of a copy that works block by block, with no library code: 64 MB
// copied between two buffers one piece at a time, by memcpy, by
// non-temporal stores of 16 bytes (as the library's long copies store), 32
// (AVX) or a whole line (AVX-512) each, where the processor has them, or by
// one `rep movsb` a piece, against the same bytes copied by one memcpy per
// thread. Nothing segmented is involved: what the pieces add is what any
// block-by-block copy of that block size pays, whoever writes it.
//
//   copy_floor [MB] [rounds]   (default 64 MB, 15 rounds)
//
// Layouts: "flat", both sides one buffer cut into pieces; "blocks", every
// piece of either side a block of its own, laid out as malloc hands out
// blocks to a container (a 16-byte header before each). Placements:
// "same16", both sides 16 bytes into a line (flat, as malloc places a large
// vector), or blocks in the same phase on both sides (512-byte blocks start
// 16, 32, 48 and 0 bytes into a line, in turn); "rel32", the same with the
// destination 32 bytes further into its line than the source (where the
// parallel benchmark's two deques lie); "dst64", the destination on 64-byte
// boundaries (blocks with a line between), the source as in same16;
// "both64", both sides so. Pieces of 512 B (std::deque<int>'s block), 1 KB
// (the library's deque of int), 4 KB, 64 KB, 512 KB (what std::copy(par)
// hands memmove per task over a vector) and the whole of each thread's part;
// one thread, or two (the main thread and a worker) that take chunks of
// about 512 KB in turn, as std::copy(par) does over a vector (the reference,
// one memcpy per thread, is one chunk each).
//
// The cells of one piece size, placement and thread count run in turn, round
// after round, each between two runs of the reference (flat, one memcpy per
// thread, the same placement and thread count); a cell prints its median
// time (ms) and the median of its time over the mean of the two around it.
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

typedef std::chrono::steady_clock clock_type;

struct piece {
    unsigned char* to;
    const unsigned char* from;
    std::size_t bytes;
};

enum method { by_memcpy, by_stream, by_movsb, by_stream32, by_stream64 };
const char* const method_names[] = {"memcpy", "stream", "movsb", "stream32", "stream64"};
const std::size_t n_methods = 5;

// memcpy's result, the destination's 16-byte-aligned middle written by
// non-temporal stores; the caller fences once after its last piece.
void stream_copy(unsigned char* to, const unsigned char* from, std::size_t n) {
    if (n < 64) {
        std::memcpy(to, from, n);
        return;
    }
    const std::size_t head = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(to) & 15);
    std::memcpy(to, from, head);
    to += head;
    from += head;
    n -= head;
    for (; n >= 64; n -= 64, to += 64, from += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 48));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + 48), d);
    }
    for (; n >= 16; n -= 16, to += 16, from += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
    std::memcpy(to, from, n);
}

// 16-byte streamed stores from `to` (16-byte aligned) while n >= 16 and,
// where `align` is not 0, `to` is not on a multiple of it.
inline void stream16(unsigned char*& to, const unsigned char*& from, std::size_t& n,
                     std::uintptr_t align) {
    for (; n >= 16 && (align == 0 || (reinterpret_cast<std::uintptr_t>(to) & (align - 1)) != 0);
         n -= 16, to += 16, from += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
}

// The start of a wide streamed copy: the bytes up to the destination's
// first 16-byte boundary by memcpy, then 16-byte streamed stores up to its
// first multiple of `align`; false (all copied) for fewer than 64 bytes.
inline bool stream_head(unsigned char*& to, const unsigned char*& from, std::size_t& n,
                        std::uintptr_t align) {
    if (n < 64) {
        std::memcpy(to, from, n);
        return false;
    }
    const std::size_t head = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(to) & 15);
    std::memcpy(to, from, head);
    to += head;
    from += head;
    n -= head;
    stream16(to, from, n, align);
    return true;
}

// Its end: 16-byte streamed stores, then memcpy for the last bytes.
inline void stream_tail(unsigned char* to, const unsigned char* from, std::size_t n) {
    stream16(to, from, n, 0);
    std::memcpy(to, from, n);
}

// As stream_copy, with 32 bytes a store (AVX) from the first 32-byte
// boundary to the last.
__attribute__((target("avx"))) void stream32_copy(unsigned char* to, const unsigned char* from,
                                                  std::size_t n) {
    if (!stream_head(to, from, n, 32)) {
        return;
    }
    for (; n >= 64; n -= 64, to += 64, from += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32));
        _mm256_stream_si256(reinterpret_cast<__m256i*>(to), a);
        _mm256_stream_si256(reinterpret_cast<__m256i*>(to + 32), b);
    }
    stream_tail(to, from, n);
}

// The same with a whole line a store (AVX-512).
__attribute__((target("avx512f"))) void stream64_copy(unsigned char* to, const unsigned char* from,
                                                      std::size_t n) {
    if (!stream_head(to, from, n, 64)) {
        return;
    }
    for (; n >= 64; n -= 64, to += 64, from += 64) {
        _mm512_stream_si512(reinterpret_cast<__m512i*>(to), _mm512_loadu_si512(from));
    }
    stream_tail(to, from, n);
}

// One `rep movsb`, whatever the size (memcpy takes it only from a size on).
inline void movsb_copy(unsigned char* to, const unsigned char* from, std::size_t n) {
    asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(n) : : "memory");
}

// Whether this processor runs the method (stream32 needs AVX, stream64
// AVX-512).
bool available(method m) {
    return (m != by_stream32 || __builtin_cpu_supports("avx")) &&
           (m != by_stream64 || __builtin_cpu_supports("avx512f"));
}

__attribute__((noinline)) void copy_pieces(const piece* p, const piece* e, method m) {
    if (m == by_memcpy) {
        for (; p != e; ++p) {
            std::memcpy(p->to, p->from, p->bytes);
        }
    } else if (m == by_stream) {
        for (; p != e; ++p) {
            stream_copy(p->to, p->from, p->bytes);
        }
        _mm_sfence();
    } else if (m == by_movsb) {
        for (; p != e; ++p) {
            movsb_copy(p->to, p->from, p->bytes);
        }
    } else if (m == by_stream32) {
        for (; p != e; ++p) {
            stream32_copy(p->to, p->from, p->bytes);
        }
        _mm_sfence();
    } else {
        for (; p != e; ++p) {
            stream64_copy(p->to, p->from, p->bytes);
        }
        _mm_sfence();
    }
}

// A wait's step: a pause while the other side is due soon (between two
// copies), then a yield, so that a core shared with other work (a loaded
// test run) still lets both sides run.
inline void relax(unsigned spins) {
    if (spins < (1u << 16)) {
        _mm_pause();
    } else {
        std::this_thread::yield();
    }
}

// One copy's pieces, handed out a chunk of about 512 KB at a time (at least
// one piece) to whichever thread asks next, as a scheduler that balances
// its tasks does: a core that the host slows for a moment then copies less.
struct piece_queue {
    const piece* first = nullptr;
    std::size_t count = 0, per_chunk = 1;
    method how = by_memcpy;
    std::atomic<std::size_t> next{0};

    void reset(const std::vector<piece>& ps, method m) {
        first = ps.data();
        count = ps.size();
        per_chunk = std::max<std::size_t>(1, (std::size_t(512) << 10) / ps.front().bytes);
        how = m;
        next.store(0, std::memory_order_relaxed);
    }
    void run() {
        for (;;) {
            const std::size_t k = next.fetch_add(per_chunk, std::memory_order_relaxed);
            if (k >= count) {
                return;
            }
            copy_pieces(first + k, first + std::min(count, k + per_chunk), how);
        }
    }
};

// The second thread: it waits for a new generation, copies from the queue,
// and reports the generation done.
struct worker {
    std::atomic<unsigned> go{0}, done{0};
    std::atomic<bool> quit{false};
    piece_queue* queue = nullptr;
    std::thread thread;

    worker() : thread([this] { run(); }) {}
    ~worker() {
        quit.store(true, std::memory_order_release);
        go.fetch_add(1, std::memory_order_release);
        thread.join();
    }
    worker(const worker&) = delete;
    worker& operator=(const worker&) = delete;
    void run() {
        unsigned seen = 0;
        for (;;) {
            unsigned g;
            for (unsigned spins = 0; (g = go.load(std::memory_order_acquire)) == seen; ++spins) {
                relax(spins);
            }
            seen = g;
            if (quit.load(std::memory_order_acquire)) {
                return;
            }
            queue->run();
            done.store(g, std::memory_order_release);
        }
    }
};

// Seconds for one copy of all pieces, by this thread and the worker where
// one is given.
double time_copy(const std::vector<piece>& ps, method m, worker* w) {
    static piece_queue queue;
    queue.reset(ps, m);
    const clock_type::time_point t0 = clock_type::now();
    if (w) {
        w->queue = &queue;
        const unsigned g = w->go.fetch_add(1, std::memory_order_acq_rel) + 1;
        queue.run();
        for (unsigned spins = 0; w->done.load(std::memory_order_acquire) != g; ++spins) {
            relax(spins);
        }
    } else {
        queue.run();
    }
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// The mean of two copies.
double sample(const std::vector<piece>& ps, method m, worker* w) {
    return (time_copy(ps, m, w) + time_copy(ps, m, w)) / 2;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void* checked(void* p) {
    if (!p) {
        std::fprintf(stderr, "copy_floor: out of memory\n");
        std::exit(1);
    }
    return p;
}

// One buffer, `offset` bytes past a 4 KB boundary, touched.
struct flat_buffer {
    unsigned char* base;
    unsigned char* data;
    flat_buffer(std::size_t bytes, std::size_t offset)
        : base(static_cast<unsigned char*>(checked(std::aligned_alloc(4096, bytes + 4096)))),
          data(base + offset) {
        for (std::size_t i = 0; i != bytes; ++i) {
            data[i] = static_cast<unsigned char>(i * 7);
        }
    }
    ~flat_buffer() { std::free(base); }
    flat_buffer(const flat_buffer&) = delete;
    flat_buffer& operator=(const flat_buffer&) = delete;
};

// Where a side's blocks lie: `gap` bytes between one block's end and the
// next one's start, the first `offset` bytes past a 4 KB boundary.
struct block_place {
    std::size_t gap, offset;
};

// `count` blocks of `size` bytes laid out as a fresh heap gives them to a
// container that allocates them in turn (malloc: a 16-byte header before
// each, so a gap of 16 and an offset of 16), touched. Laid out here, not
// malloc'd, so that no earlier cell's freed chunks decide their phase.
struct block_set {
    unsigned char* base;
    std::size_t size, stride, offset;
    block_set(std::size_t count, std::size_t size_, block_place place)
        : base(nullptr), size(size_), stride(size_ + place.gap), offset(place.offset) {
        base =
            static_cast<unsigned char*>(checked(std::aligned_alloc(4096, count * stride + 4096)));
        for (std::size_t i = 0; i != count; ++i) {
            std::memset((*this)[i], int(i & 0xff), size);
        }
    }
    ~block_set() { std::free(base); }
    block_set(const block_set&) = delete;
    block_set& operator=(const block_set&) = delete;
    unsigned char* operator[](std::size_t i) const { return base + offset + i * stride; }
};

std::vector<piece> flat_pieces(unsigned char* to, const unsigned char* from, std::size_t bytes,
                               std::size_t size) {
    std::vector<piece> ps;
    for (std::size_t k = 0; k < bytes; k += size) {
        ps.push_back(piece{to + k, from + k, std::min(size, bytes - k)});
    }
    return ps;
}

const std::size_t piece_sizes[] = {512, 1024, 4096, 65536, 524288, 0};
const char* const piece_names[] = {"512 B", "1 KB", "4 KB", "64 KB", "512 KB", "whole"};
const std::size_t n_sizes = 6;

struct cell {
    double ms = 0, ratio = 0;
    bool set = false;
};

struct table_row {
    std::string name;
    cell cells[n_sizes];
};

// One copy of the pieces into cleared destinations; exits unless every
// byte arrived.
void check(const std::vector<piece>& ps, method m, worker* w) {
    for (const piece& p : ps) {
        std::memset(p.to, 0xa5, p.bytes);
    }
    time_copy(ps, m, w);
    for (const piece& p : ps) {
        if (std::memcmp(p.to, p.from, p.bytes) != 0) {
            std::fprintf(stderr, "copy_floor: %s copied a piece of %zu bytes wrong\n",
                         method_names[m], p.bytes);
            std::exit(1);
        }
    }
}

// One cell's copy: its pieces and method, and where its result goes.
struct job {
    const std::vector<piece>* pieces;
    method how;
    cell* out;
};

// The jobs in turn, round after round, each between two runs of the
// reference (shared with its neighbours), the order turned by one each
// round; every cell gets its median time and median ratio.
void measure(const std::vector<job>& jobs, const std::vector<piece>& ref, worker* w, int rounds) {
    const std::size_t n = jobs.size();
    std::vector<std::vector<double>> t(n), r(n);
    for (const job& j : jobs) {
        check(*j.pieces, j.how, w); // and the first copy over new memory runs cold
    }
    for (int k = 0; k != rounds; ++k) {
        double before = sample(ref, by_memcpy, w);
        for (std::size_t i = 0; i != n; ++i) {
            const std::size_t at = (i + static_cast<std::size_t>(k)) % n;
            const double c = sample(*jobs[at].pieces, jobs[at].how, w);
            const double after = sample(ref, by_memcpy, w);
            t[at].push_back(c);
            r[at].push_back(c / ((before + after) / 2));
            before = after;
        }
    }
    for (std::size_t i = 0; i != n; ++i) {
        jobs[i].out->ms = median(t[i]) * 1e3;
        jobs[i].out->ratio = median(r[i]);
        jobs[i].out->set = true;
    }
}

void print_table(std::size_t threads, const std::vector<table_row>& rows) {
    std::printf("\n%zu thread%s (ms, ratio to one memcpy per thread):\n%-22s", threads,
                threads == 1 ? "" : "s", "layout, method");
    for (std::size_t s = 0; s != n_sizes; ++s) {
        std::printf(" %14s", piece_names[s]);
    }
    std::printf("\n");
    for (const table_row& row : rows) {
        std::printf("%-22s", row.name.c_str());
        for (const cell& c : row.cells) {
            if (c.set) {
                std::printf("   %5.2f %5.2fx", c.ms, c.ratio);
            } else {
                std::printf(" %14s", "-");
            }
        }
        std::printf("\n");
    }
}

// Where the two sides lie: their flat buffers, and the alignment of their
// blocks (0: malloc's own).
struct placement {
    const char* name;
    const flat_buffer* from;
    const flat_buffer* to;
    block_place from_blocks, to_blocks;
};
const std::size_t n_places = 4;

// Every cell of one thread count: rows (layout, placement, method).
std::vector<table_row> measure_table(std::size_t threads, std::size_t bytes,
                                     const placement (&places)[n_places], int rounds) {
    // No worker spins beside a one-thread run.
    std::unique_ptr<worker> second;
    if (threads == 2) {
        second.reset(new worker);
    }
    worker* const w = second.get();
    const char* const layouts[] = {"flat", "blocks"};
    std::vector<table_row> rows;
    for (const char* layout : layouts) {
        for (const placement& place : places) {
            for (const char* m : method_names) {
                table_row row;
                row.name = std::string(layout) + " " + place.name + " " + m;
                rows.push_back(row);
            }
        }
    }
    for (std::size_t s = 0; s != n_sizes; ++s) {
        const std::size_t size = piece_sizes[s] ? piece_sizes[s] : bytes / threads;
        for (std::size_t a = 0; a != n_places; ++a) {
            const placement& place = places[a];
            const std::vector<piece> ref =
                flat_pieces(place.to->data, place.from->data, bytes, bytes / threads);
            const std::vector<piece> flat =
                flat_pieces(place.to->data, place.from->data, bytes, size);
            std::vector<job> jobs;
            for (std::size_t m = 0; m != n_methods; ++m) {
                if (available(static_cast<method>(m))) {
                    jobs.push_back(
                        job{&flat, static_cast<method>(m), &rows[a * n_methods + m].cells[s]});
                }
            }
            // A thread's whole part is no block; blocks must tile the bytes.
            std::unique_ptr<block_set> from, into;
            std::vector<piece> blocks;
            if (piece_sizes[s] != 0 && bytes % size == 0) {
                const std::size_t count = bytes / size;
                from.reset(new block_set(count, size, place.from_blocks));
                into.reset(new block_set(count, size, place.to_blocks));
                for (std::size_t i = 0; i != count; ++i) {
                    blocks.push_back(piece{(*into)[i], (*from)[i], size});
                }
                for (std::size_t m = 0; m != n_methods; ++m) {
                    if (available(static_cast<method>(m))) {
                        jobs.push_back(job{&blocks, static_cast<method>(m),
                                           &rows[(n_places + a) * n_methods + m].cells[s]});
                    }
                }
            }
            measure(jobs, ref, w, rounds);
        }
    }
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    const long mb = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    const long rounds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 15;
    if (mb <= 0 || rounds <= 0 || rounds > 1000) {
        std::fprintf(stderr, "copy_floor: MB and rounds (at most 1000) must be positive\n");
        return 1;
    }
    const std::size_t bytes = static_cast<std::size_t>(mb) << 20;
    std::printf("\n==== the floor of a block-by-block copy: %ld MB in pieces, against one memcpy "
                "per thread (medians of %ld paired rounds) ====\n",
                mb, rounds);
    const flat_buffer src16(bytes, 16), src64(bytes, 64), dst16(bytes, 16), dst48(bytes, 48),
        dst64(bytes, 64);
    // Blocks: malloc's (a 16-byte header before each), or on lines with a
    // line between.
    const block_place malloc16 = {16, 16}, malloc48 = {16, 48}, line = {64, 0};
    const placement places[n_places] = {{"same16", &src16, &dst16, malloc16, malloc16},
                                        {"rel32", &src16, &dst48, malloc16, malloc48},
                                        {"dst64", &src16, &dst64, malloc16, line},
                                        {"both64", &src64, &dst64, line, line}};
    for (std::size_t threads = 1; threads <= 2; ++threads) {
        print_table(threads, measure_table(threads, bytes, places, int(rounds)));
    }
    std::printf("(stream: non-temporal 16-byte stores, one fence per thread; stream32, "
                "stream64: the same with 32 bytes (AVX) or a line (AVX-512) a store; "
                "movsb: one rep movsb per piece. Placements: see the source's head comment.)\n");
    return 0;
}
