// SPDX-License-Identifier: MIT
// The benchmark report: every public algorithm over the same int values laid
// out as a flat vector (the limit), as block deques and one- and two-level
// segmented test containers (the library's segmented path), the same
// containers walked by the standard algorithm with their ordinary iterator
// (what a user gets without the library) and std::deque with the standard
// algorithm (the peer). The containers users already have come next: the
// library over std::deque (through its adapter) beside the standard
// algorithm over the same deque, and the library over joined() of a vector
// of vectors beside the standard algorithm over std::views::join of it.
// Prints ns per element and the ratio to flat per N, plus a block-size sweep
// that shows the fixed cost per segment.
// The binary searches have a table of their own: ns per lookup of random
// keys in sorted values, beside the standard algorithm over the same
// containers.
//
// Own flags (before Google Benchmark's): --sizes=N[,N...] (default
// 65536,1048576), --no-sweep.
#include "report_harness.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

// ---- allocation counter: proves that no algorithm call allocates --------
using report_harness::g_allocations;

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Out of line so that the optimiser never pairs an inlined delete with malloc.
__attribute__((noinline)) static void release(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

namespace {

using namespace bench_rows;
using namespace report_harness;

struct variant {
    const char* name;
    const char* title;
};
// Column order of the report.
const variant variants[] = {
    {"flat", "flat"},
    {"std_flat", "std-vec"},
    {"lib_flat", "lib-vec"},
    {"deque128", "deq128"},
    {"deque256", "deq256"},
    {"deque1024", "deq1024"},
    {"segvec64", "sv64"},
    {"segvec1024", "sv1024"},
    {"seg2", "seg2"},
    {"naive_deque256", "nv-deq"},
    {"naive_segvec1024", "nv-sv"},
    {"std_deque", "std::deq"},
    {"lib_std_deque", "lib-std::deq"},
    {"std_join", "views::join"},
    {"lib_joined", "lib-joined"},
};

// The rows' names by kind, in the report's order.
struct row_names {
    std::vector<const char*> one_range, lookups, two_ranges;
    template <class Row>
    void operator()(row<Row>, one_range_tag) {
        one_range.push_back(Row::name());
    }
    template <class Row>
    void operator()(row<Row>, lookup_tag) {
        lookups.push_back(Row::name());
    }
    template <class Row>
    void operator()(row<Row>, two_ranges_tag) {
        two_ranges.push_back(Row::name());
    }
    template <class Row>
    void operator()(row<Row>, container_tag) {
        one_range.push_back(Row::name());
    }
    static const row_names& get() {
        static const row_names names = [] {
            row_names r;
            for_each_row(r);
            return r;
        }();
        return names;
    }
};
const std::size_t sweep_sizes[] = {8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};

// One cell of the report: ns per element, the paired ratio to flat and, for
// the flat path over std::vector, the paired ratio to the standard algorithm
// over it (0 elsewhere).
struct cell {
    double ns;
    double ratio;
    double vs_std;
};

// Keeps, by name, the median over repetitions (or the single run).
class collecting_reporter : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, cell> cells;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") {
                continue;
            }
            const std::string name = r.run_name.function_name;
            if (!aggregate && cells.count(name) != 0) {
                continue;
            }
            const std::size_t n = std::strtoul(name.substr(name.rfind('/') + 1).c_str(), 0, 10);
            // Per iteration, in the run's unit.
            const double ns = r.GetAdjustedRealTime() * unit_to_ns(r.time_unit);
            cells[name] = cell{ns / double(n), counter(r, "ratio"), counter(r, "vs_std")};
        }
        // One progress mark per benchmark; the table comes at the end.
        std::fputc('.', stderr);
    }
    static double counter(const Run& r, const char* name) {
        const auto it = r.counters.find(name);
        return it == r.counters.end() ? 0.0 : it->second.value;
    }
    bool ReportContext(const Context&) override { return true; }
    void Finalize() override { std::fputc('\n', stderr); }
    const cell* find(const std::string& alg, const std::string& variant, std::size_t n) const {
        const auto it = cells.find(alg + "/" + variant + "/" + std::to_string(n));
        return it == cells.end() ? 0 : &it->second;
    }
    static double unit_to_ns(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond:
            return 1.0;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        default:
            return 1e9;
        }
    }
};

// The variants the speed promise covers: blocks of 128 or more, segments of 1024.
const char* const promised[] = {"deque128", "deque256", "deque1024", "segvec1024"};
const char* const segmented_deques[] = {"deque128", "deque256", "deque1024"};

// A table cell: ns per element and the ratio to flat, "-" when not measured.
std::string cell_text(const cell* c) {
    char text[32] = "-";
    if (c != 0) {
        std::snprintf(text, sizeof text, "%.3f (%.2fx)", c->ns, c->ratio);
    }
    return text;
}

void print_table(const collecting_reporter& rep, std::size_t n) {
    std::printf("\nN = %zu\n%-16s", n, "algorithm");
    for (const variant& v : variants) {
        std::printf(" %15s", v.title);
    }
    std::printf("\n");
    for (const char* alg : row_names::get().one_range) {
        if (rep.find(alg, "flat", n) == 0) {
            continue;
        }
        std::printf("%-16s", alg);
        for (const variant& v : variants) {
            std::printf(" %15s", cell_text(rep.find(alg, v.name, n)).c_str());
        }
        std::printf("\n");
    }
}

// A summary ratio right-aligned in `width` columns, "-" when nothing was measured.
std::string ratio_text(double r, int width) {
    char text[32] = "-";
    if (r < 1e9) {
        std::snprintf(text, sizeof text, "%.2fx", r);
    }
    return std::string(std::size_t(width) - std::min(std::strlen(text), std::size_t(width)), ' ') +
           text;
}

// A summary's title line, ending in the sizes it covers.
void print_title_over_sizes(const char* title, const std::vector<std::size_t>& sizes) {
    std::printf("\n%s", title);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::printf(i ? ", %zu" : "%zu", sizes[i]);
    }
}

// Folded over the sizes of one algorithm: the highest ratio to flat over the
// covered variants, and the flat path's cost (the library over std::vector
// over the standard algorithm over it: the direct pairing where the row has
// it, else the quotient of the two rows' ratios to flat).
struct worst_and_flat_cost {
    double worst = 0, flat_cost = 0;
    bool any = false;
    template <class Names>
    void add(const collecting_reporter& rep, const char* alg, std::size_t n, const char* lib_vec,
             const char* std_vec, const Names& covered) {
        const cell* lv = rep.find(alg, lib_vec, n);
        const cell* sv = rep.find(alg, std_vec, n);
        if (lv && lv->vs_std > 0) {
            flat_cost = std::max(flat_cost, lv->vs_std);
        } else if (lv && sv) {
            flat_cost = std::max(flat_cost, lv->ratio / sv->ratio);
        }
        for (const char* v : covered) {
            if (const cell* c = rep.find(alg, v, n)) {
                worst = std::max(worst, c->ratio);
                any = true;
            }
        }
    }
    // As ratio_text() takes it: "not measured" when no flat pair was.
    double flat_cost_or_none() const { return flat_cost > 0 ? flat_cost : 1e9; }
};

// The standard algorithm's time over the library's on the same standard
// container: from the library's row timed beside it where it was, else the
// quotient of the two rows' ratios to flat.
double peer_gain(const cell& std_row, const cell& lib_row) {
    return lib_row.vs_std > 0 ? 1 / lib_row.vs_std : std_row.ratio / lib_row.ratio;
}

// Per algorithm over all sizes: the worst promised ratio, the speedup over
// the standard algorithm on the same containers, and std::deque's time over
// the slowest segmented deque.
void print_summary(const collecting_reporter& rep, const std::vector<std::size_t>& sizes) {
    print_title_over_sizes("summary over N = ", sizes);
    std::printf("\n%-16s %12s %22s %22s %16s %16s %14s\n", "algorithm", "worst/flat",
                "naive/seg (deq256)", "naive/seg (sv1024)", "std::deq/seg", "lib/std (vec)",
                "ns per piece");
    for (const char* alg : row_names::get().one_range) {
        double nv_deq = 1e9, nv_sv = 1e9, peer = 1e9;
        worst_and_flat_cost w;
        for (std::size_t n : sizes) {
            w.add(rep, alg, n, "lib_flat", "std_flat", promised);
            const cell* d = rep.find(alg, "deque256", n);
            const cell* s = rep.find(alg, "segvec1024", n);
            const cell* nd = rep.find(alg, "naive_deque256", n);
            const cell* ns = rep.find(alg, "naive_segvec1024", n);
            const cell* sd = rep.find(alg, "std_deque", n);
            if (d && nd) {
                nv_deq = std::min(nv_deq, nd->ratio / d->ratio);
            }
            if (s && ns) {
                nv_sv = std::min(nv_sv, ns->ratio / s->ratio);
            }
            for (const char* v : segmented_deques) {
                const cell* c = rep.find(alg, v, n);
                if (c && sd) {
                    peer = std::min(peer, sd->ratio / c->ratio);
                }
            }
        }
        // The fixed cost of a piece, from the first size: the time per element
        // over 128-element blocks less that over 1024-element ones, over the
        // pieces per element that the smaller blocks add (1/128 - 1/1024).
        char piece[32] = "-";
        const cell* f = rep.find(alg, "flat", sizes.front());
        const cell* d128 = rep.find(alg, "deque128", sizes.front());
        const cell* d1024 = rep.find(alg, "deque1024", sizes.front());
        if (f && d128 && d1024) {
            const double per_element = (d128->ratio - d1024->ratio) * f->ns;
            std::snprintf(piece, sizeof piece, "%.1f", per_element / (1.0 / 128 - 1.0 / 1024));
        }
        if (w.any) {
            std::printf("%-16s %11.2fx %s %s %s %s %14s\n", alg, w.worst,
                        ratio_text(nv_deq, 22).c_str(), ratio_text(nv_sv, 22).c_str(),
                        ratio_text(peer, 16).c_str(), ratio_text(w.flat_cost_or_none(), 16).c_str(),
                        piece);
        }
    }
    std::printf("(worst/flat: highest ratio over deq128/256/1024 and sv1024; naive/seg and "
                "std::deq/seg: lowest over the sizes, above 1 = the library is faster; lib/std "
                "(vec): the library over std::vector over the standard algorithm over it, "
                "highest over the sizes, 1.00 = the flat path costs nothing; ns per piece: the "
                "fixed cost of one block, from deq128 against deq1024 at the first size)\n");
}

// The containers users already have: per algorithm, the worst ratio to flat
// of the library over std::deque and over joined(), and its speedup over the
// standard algorithm on the same container (the lowest over the sizes).
void print_adapter_summary(const collecting_reporter& rep, const std::vector<std::size_t>& sizes) {
    print_title_over_sizes("containers users have, over N = ", sizes);
    std::printf("\n%-16s %16s %18s %16s %18s\n", "algorithm", "std::deque/flat", "std/lib (deque)",
                "joined/flat", "join/lib (vv)");
    for (const char* alg : row_names::get().one_range) {
        double deq = 0, join = 0, deq_gain = 1e9, join_gain = 1e9;
        bool any = false;
        for (std::size_t n : sizes) {
            const cell* ld = rep.find(alg, "lib_std_deque", n);
            const cell* sd = rep.find(alg, "std_deque", n);
            const cell* lj = rep.find(alg, "lib_joined", n);
            const cell* sj = rep.find(alg, "std_join", n);
            if (ld && sd) {
                deq = std::max(deq, ld->ratio);
                deq_gain = std::min(deq_gain, peer_gain(*sd, *ld));
                any = true;
            }
            if (lj) {
                join = std::max(join, lj->ratio);
                any = true;
            }
            if (lj && sj) {
                join_gain = std::min(join_gain, sj->ratio / lj->ratio);
            }
        }
        if (any) {
            // (A column with nothing measured, such as views::join where the
            // compiler cannot build it, shows "-".)
            std::printf("%-16s %s %s %s %s\n", alg, ratio_text(deq > 0 ? deq : 1e9, 16).c_str(),
                        ratio_text(deq_gain, 18).c_str(),
                        ratio_text(join > 0 ? join : 1e9, 16).c_str(),
                        ratio_text(join_gain, 18).c_str());
        }
    }
    std::printf("(x/flat: highest ratio over the sizes; std/lib and join/lib: the standard "
                "algorithm's time over the library's on the same container, lowest over the "
                "sizes, above 1 = the library is faster)\n");
}

// The searches: ns per lookup, and the standard algorithm's time over the
// library's on the same container (above 1 = the library is faster), from
// the medians shown. (The flat runs timed beside each repetition make only
// a few calls of 1024 lookups, so the paired ratios to flat vary more here
// than the medians do.)
void print_search_table(const collecting_reporter& rep, const std::vector<std::size_t>& sizes) {
    const variant columns[] = {
        {"flat", "flat"},
        {"std_vector", "std-vector"},
        {"deque128", "deq128"},
        {"deque256", "deq256"},
        {"deque1024", "deq1024"},
        {"naive_deque256", "nv-deq256"},
        {"segvec1024", "sv1024"},
        {"seg2", "seg2"},
        {"std_deque", "std::deq"},
        {"lib_std_deque", "lib-std::deq"},
        {"lib_joined", "lib-joined"},
    };
    for (std::size_t n : sizes) {
        std::printf("\nbinary searches, N = %zu: ns per lookup (%d keys a call)\n%-16s", n, lookups,
                    "algorithm");
        for (const variant& v : columns) {
            std::printf(" %12s", v.title);
        }
        std::printf(" %12s %12s\n", "nv/lib deq", "std/lib deq");
        for (const char* alg : row_names::get().lookups) {
            if (rep.find(alg, "flat", n) == 0) {
                continue;
            }
            std::printf("%-16s", alg);
            for (const variant& v : columns) {
                const cell* c = rep.find(alg, v.name, n);
                char text[32] = "-";
                if (c != 0) {
                    std::snprintf(text, sizeof text, "%.1f", c->ns * double(n) / lookups);
                }
                std::printf(" %12s", text);
            }
            const cell* nd = rep.find(alg, "naive_deque256", n);
            const cell* d = rep.find(alg, "deque256", n);
            const cell* sd = rep.find(alg, "std_deque", n);
            const cell* ld = rep.find(alg, "lib_std_deque", n);
            std::printf(" %s %s\n", ratio_text(nd && d ? nd->ns / d->ns : 1e9, 12).c_str(),
                        ratio_text(sd && ld ? sd->ns / ld->ns : 1e9, 12).c_str());
        }
    }
}

void print_report(const collecting_reporter& rep, const std::vector<std::size_t>& sizes,
                  bool sweep) {
    std::printf("\n==== segmented algorithms: ns per element (median), ratio to flat (median of "
                "paired ratios) ====\n");
    for (std::size_t n : sizes) {
        print_table(rep, n);
    }
    print_summary(rep, sizes);
    print_adapter_summary(rep, sizes);
    print_search_table(rep, sizes);
    if (sweep) {
        const std::size_t n = sizes.front();
        std::printf("\nblock-size sweep, deque, N = %zu: ns per element (ratio to flat)\n"
                    "%-10s %16s %16s\n",
                    n, "block", "fill", "for_each");
        for (std::size_t b : sweep_sizes) {
            const std::string v = "sweep" + std::to_string(b);
            const cell* f = rep.find("fill", v, n);
            const cell* e = rep.find("for_each", v, n);
            if (f != 0 && e != 0) {
                std::printf("%-10zu %8.3f (%.2fx) %8.3f (%.2fx)\n", b, f->ns, f->ratio, e->ns,
                            e->ratio);
            }
        }
    }
    std::printf("\nallocations inside %lu algorithm calls: %lu\n", g_alloc_calls, g_alloc_total);
}

const variant pair_variants[] = {
    {"pair_flat", "flat"},
    {"pair_std_vector", "std-vec"},
    {"pair_lib_vector", "lib-vec"},
    {"pair_deque128", "deq128"},
    {"pair_deque1024", "deq1024"},
    {"pair_segvec1024", "sv1024"},
    {"pair_flat_deque1024", "flat>deq1024"},
    {"pair_deque1024_flat", "deq1024>flat"},
    {"pair_naive_deque1024", "nv-deq1024"},
    {"pair_std_deque", "std::deq"},
    {"pair_lib_std_deque", "lib-std::deq"},
};

void print_pair_table(const collecting_reporter& rep, const std::vector<std::size_t>& sizes) {
    for (std::size_t n : sizes) {
        std::printf("\ntwo ranges, destination %zu elements into its container, N = %zu\n%-24s",
                    pair_offset, n, "algorithm");
        for (const variant& v : pair_variants) {
            std::printf(" %15s", v.title);
        }
        std::printf("\n");
        for (const char* alg : row_names::get().two_ranges) {
            if (rep.find(alg, "pair_flat", n) == 0) {
                continue;
            }
            std::printf("%-24s", alg);
            for (const variant& v : pair_variants) {
                std::printf(" %15s", cell_text(rep.find(alg, v.name, n)).c_str());
            }
            std::printf("\n");
        }
    }
}

// Per two-range algorithm over all sizes: the worst ratio to flat over the
// library's deques and seg_vector (both sides segmented, and each side
// alone), the standard algorithm's time over the library's on the same
// deques, and over std::deque (above 1 = the library is faster).
void print_pair_summary(const collecting_reporter& rep, const std::vector<std::size_t>& sizes) {
    const char* const covered[] = {"pair_deque128", "pair_deque1024", "pair_segvec1024",
                                   "pair_flat_deque1024", "pair_deque1024_flat"};
    print_title_over_sizes("two ranges, summary over N = ", sizes);
    std::printf("\n%-24s %12s %18s %18s %16s\n", "algorithm", "worst/flat", "naive/seg (1024)",
                "std/lib (deque)", "lib/std (vec)");
    for (const char* alg : row_names::get().two_ranges) {
        double naive = 1e9, peer = 1e9;
        worst_and_flat_cost w;
        for (std::size_t n : sizes) {
            w.add(rep, alg, n, "pair_lib_vector", "pair_std_vector", covered);
            const cell* d = rep.find(alg, "pair_deque1024", n);
            const cell* nd = rep.find(alg, "pair_naive_deque1024", n);
            const cell* sd = rep.find(alg, "pair_std_deque", n);
            const cell* ld = rep.find(alg, "pair_lib_std_deque", n);
            if (d && nd) {
                naive = std::min(naive, nd->ratio / d->ratio);
            }
            if (sd && ld) {
                peer = std::min(peer, peer_gain(*sd, *ld));
            }
        }
        if (w.any) {
            std::printf("%-24s %11.2fx %s %s %s\n", alg, w.worst, ratio_text(naive, 18).c_str(),
                        ratio_text(peer, 18).c_str(),
                        ratio_text(w.flat_cost_or_none(), 16).c_str());
        }
    }
    std::printf("(worst/flat: highest over deq128, deq1024, sv1024, flat>deq1024, deq1024>flat; "
                "naive/seg and std/lib: lowest over the sizes; lib/std (vec): the library over "
                "two std::vectors over the standard algorithm over them, highest over the "
                "sizes)\n");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {65536, 1048576};
    bool sweep = true;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            sizes.clear();
            for (const char* p = argv[i] + 8; *p;) {
                char* end = 0;
                sizes.push_back(std::strtoul(p, &end, 10));
                p = *end == ',' ? end + 1 : end;
            }
        } else if (std::strcmp(argv[i], "--no-sweep") == 0) {
            sweep = false;
        } else {
            args.push_back(argv[i]);
        }
    }
    int bargc = int(args.size());
    benchmark::Initialize(&bargc, args.data());

    for (std::size_t n : sizes) {
        for_each_row_first_half(registration{n});
        register_second_half(n);
    }
    if (sweep) {
        const std::size_t n = sizes.front();
        add_sweep_point<8>(n);
        add_sweep_point<16>(n);
        add_sweep_point<32>(n);
        add_sweep_point<64>(n);
        add_sweep_point<128>(n);
        add_sweep_point<256>(n);
        add_sweep_point<512>(n);
        add_sweep_point<1024>(n);
        add_sweep_point<2048>(n);
        add_sweep_point<4096>(n);
    }

    collecting_reporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    print_report(rep, sizes, sweep);
    print_pair_table(rep, sizes);
    print_pair_summary(rep, sizes);
    return g_alloc_total == 0 ? 0 : 1;
}
