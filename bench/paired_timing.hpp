// SPDX-License-Identifier: MIT
// Timing with the report's pairing, for the programs beside the report that
// do not link Google Benchmark (libcxx_peer, piece_floor): a row's calls over
// one container kind, seconds per call over at least 2 ms, and the median of
// paired ratios.
#ifndef TESSEL_BENCH_PAIRED_TIMING_HPP
#define TESSEL_BENCH_PAIRED_TIMING_HPP

#include "algorithm_rows.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <vector>

namespace bench_rows {

typedef std::chrono::steady_clock clock_type;

// The calls of one row over one container kind: the input (its values set
// by the row), a second container for outputs, and a call.
template <class Row, class C>
struct one_range_calls {
    typedef Row row_type;
    C in, out;
    explicit one_range_calls(std::size_t n) : in(n), out(n) {
        std::size_t i = 0;
        for (auto& x : in) {
            x = Row::value(i++);
        }
    }
    // An edit row's restore of the whole input (untimed).
    void prepare() { Row::prepare(in.begin(), in.end()); }
    template <class Path>
    void call(std::size_t n, Path p) {
        Row::run(in.begin(), in.end(), n, out.begin(), p);
    }
    // The call over [k, k + piece) for every k, a multiple of piece < n
    // (piece divides n).
    template <class Path>
    void call_pieces(std::size_t n, std::size_t piece, Path p) {
        for (std::size_t k = 0; k != n; k += piece) {
            const auto f = std::next(in.begin(), std::ptrdiff_t(k));
            Row::run(f, std::next(f, std::ptrdiff_t(piece)), piece,
                     std::next(out.begin(), std::ptrdiff_t(k)), p);
        }
    }
};

// Two-range rows: the source holds 0, 1, 2, ... and the destination the
// same values (the comparisons run to the end).
template <class Row, class C>
struct two_range_calls {
    typedef Row row_type;
    C in, out;
    explicit two_range_calls(std::size_t n) : in(n), out(n) {
        std::size_t i = 0;
        for (auto& x : in) {
            x = int(i++);
        }
        std::copy(in.begin(), in.end(), out.begin());
    }
    template <class Path>
    void call(std::size_t n, Path p) {
        Row::run(in.begin(), in.end(), std::ptrdiff_t(n), out.begin(), out.end(), p);
    }
    template <class Path>
    void call_pieces(std::size_t n, std::size_t piece, Path p) {
        const std::ptrdiff_t m = std::ptrdiff_t(piece);
        for (std::size_t k = 0; k != n; k += piece) {
            const auto f = std::next(in.begin(), std::ptrdiff_t(k));
            const auto o = std::next(out.begin(), std::ptrdiff_t(k));
            Row::run(f, std::next(f, m), m, o, std::next(o, m), p);
        }
    }
};

// The erase helpers' rows: a whole container, refilled (untimed) and
// erased.
template <class Row, class C>
struct container_calls {
    typedef Row row_type;
    C in;
    std::size_t size;
    explicit container_calls(std::size_t n) : in(n), size(n) {
        std::size_t i = 0;
        for (auto& x : in) {
            x = Row::value(i++);
        }
    }
    void prepare() { Row::prepare(in, size); }
    template <class Path>
    void call(std::size_t n, Path p) {
        Row::run(in, n, p);
    }
};

// Seconds per call of f(), over at least 2 ms.
template <class F>
__attribute__((noinline)) double time_calls(F f) {
    f();
    long calls = 0;
    const clock_type::time_point t0 = clock_type::now();
    double elapsed = 0;
    do {
        f();
        ++calls;
        elapsed = std::chrono::duration<double>(clock_type::now() - t0).count();
    } while (elapsed < 2e-3 || calls < 2);
    return elapsed / double(calls);
}

// Seconds per call of f(), each after an untimed prepare(): every call timed
// on its own (the clock read just around it; its 20-50 ns against 0.2-1 ms a
// call at N = 1M) and summed over at least 2 ms of calls.
template <class P, class F>
__attribute__((noinline)) double time_prepared_calls(P prepare, F f) {
    prepare();
    f();
    long calls = 0;
    double timed = 0;
    do {
        prepare();
        const clock_type::time_point t0 = clock_type::now();
        f();
        timed += std::chrono::duration<double>(clock_type::now() - t0).count();
        ++calls;
    } while (timed < 2e-3 || calls < 2);
    return timed / double(calls);
}

// Seconds per call of the whole range; a row with a prepare step has its
// input restored before each call, out of the time.
template <class Calls, class Path>
double time_calls(Calls& c, std::size_t n, Path p) {
    if constexpr (row_has_prepare<typename Calls::row_type>::value) {
        return time_prepared_calls([&c] { c.prepare(); }, [&c, n, p] { c.call(n, p); });
    } else {
        return time_calls([&c, n, p] { c.call(n, p); });
    }
}

// Seconds per pass of the call over every piece of the range (as
// call_pieces); a row with a prepare step has the whole input restored
// before each pass, out of the time.
template <class Calls, class Path>
double time_pieces(Calls& c, std::size_t n, std::size_t piece, Path p) {
    if constexpr (row_has_prepare<typename Calls::row_type>::value) {
        return time_prepared_calls([&c] { c.prepare(); },
                                   [&c, n, piece, p] { c.call_pieces(n, piece, p); });
    } else {
        return time_calls([&c, n, piece, p] { c.call_pieces(n, piece, p); });
    }
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A visitor for for_each_row(): hands every one-range and two-range row to
// table.measure<Row, Calls>() with the calls of its kind, and every
// container row to table.measure_container<Row>(). The lookup rows (binary
// searches) are left out: the report times them per lookup.
template <class Table>
struct rows_by_kind {
    Table& table;
    template <class Row>
    void operator()(row<Row>, one_range_tag) {
        table.template measure<Row, one_range_calls>();
    }
    template <class Row>
    void operator()(row<Row>, two_ranges_tag) {
        table.template measure<Row, two_range_calls>();
    }
    template <class Row>
    void operator()(row<Row>, lookup_tag) {}
    template <class Row>
    void operator()(row<Row>, container_tag) {
        table.template measure_container<Row>();
    }
};

} // namespace bench_rows

#endif // TESSEL_BENCH_PAIRED_TIMING_HPP
