// SPDX-License-Identifier: MIT
// copy_if_pred_audit: counts how often segmented_copy_if applies its
// predicate, against the one application per source element it must make,
// for flat, deque, seg_vector and seg2_vector destinations and for a flat and
// a deque source. It checks nothing: every report line shows the counts, and
// extra is 0 on every line when the algorithm is right.
#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/deque.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <cstdio>
#include <utility>

using tessel::container::deque_impl;
using tessel::container::deque_opt;
using tessel::container::segmented_copy_if;
using tessel::container::segmented_iterator_traits;
using tessel::container::vector;
using test_detail::seg2_vector;
using test_detail::seg_vector;

namespace {

// Counts its applications through a pointer, so every copy the algorithm
// makes adds to the caller's counter. every: 1 all pass, 2 even values pass,
// 0 none pass (and no division is made).
struct counting_pred {
    long* counter;
    int every;
    bool operator()(int x) const {
        // The increment compiles in a const member because only the pointer is const here, not the
        // long it points at; the callers rely on this, since they declare their predicates const.
        ++*counter;
        return every != 0 && x % every == 0;
    }
};

// Maps a block parameter to a deque of int, so that the runners can take N as a template argument
// and print the same N in the block column.
template <std::size_t N>
struct block_deque {
    typedef deque_impl<int, void, false, deque_opt<0, N, void, false>> type;
};

// One report line; block 0 stands for a flat destination ("-").
void report(const char* label, unsigned block, unsigned n, int every, long applied) {
    // The mandated count is simply the source length. Both operands are signed, so too few
    // applications would show as a negative extra rather than wrap round.
    const long mandated = static_cast<long>(n);
    const long extra = applied - mandated;
    // n must not be 0, or the percentage has no meaning; the callers pass 64, 4096 or 100000. With
    // n=64 and 72 applications, extra is 8 and the percentage 12.500.
    const double pct = static_cast<double>(extra) * 100.0 / static_cast<double>(n);
    // Two calls are needed because the block column is a string in one and an unsigned in the
    // other. Both use width 5, so the columns still line up; keep the two formats in step when
    // changing either.
    if (block == 0) {
        std::printf("%-28s block=%-5s n=%-7u every=%-2d  pred_applied=%-8ld mandated=%-8ld "
                    "extra=%-6ld (%.3f%%)\n",
                    label, "-", n, every, applied, mandated, extra, pct);
    } else {
        std::printf("%-28s block=%-5u n=%-7u every=%-2d  pred_applied=%-8ld mandated=%-8ld "
                    "extra=%-6ld (%.3f%%)\n",
                    label, block, n, every, applied, mandated, extra, pct);
    }
}

// Baseline run with a plain vector as destination. Only the count is of interest, so the returned
// iterator and the copied values are ignored.
template <class It>
void run_flat(const char* label, It first, It last, unsigned n, int every) {
    // Sized for the case where every element passes, because writing through dst.begin() cannot
    // grow the vector.
    vector<int> dst(n, 0);
    long count = 0;
    // The predicate holds the address of the local count, so count has to outlive the algorithm
    // call and is read only after it returns.
    const counting_pred pred = {&count, every};
    segmented_copy_if(first, last, dst.begin(), pred);
    report(label, 0, n, every, count);
}

// N comes first so that callers can spell it out, as in run_deque<8>, and leave It to be deduced
// from the source iterators.
template <std::size_t N, class It>
void run_deque(const char* label, It first, It last, unsigned n, int every) {
    typename block_deque<N>::type dst(n);
    long count = 0;
    const counting_pred pred = {&count, every};
    segmented_copy_if(first, last, dst.begin(), pred);
    report(label, N, n, every, count);
}

// The deque iterator used as an ordinary output iterator: the count any
// element-by-element loop gives, for comparison with the line above it.
template <std::size_t N, class It>
void run_deque_nsg(const char* label, It first, It last, unsigned n, int every) {
    // Same destination type and size as in run_deque, so that the two lines differ only in how the
    // copy is driven.
    typename block_deque<N>::type dst(n);
    long count = 0;
    const counting_pred pred = {&count, every};
    typename block_deque<N>::type::iterator out = dst.begin();
    for (; first != last; ++first) {
        // One application per pass of the loop, whether or not the element is copied, so the count
        // ends at exactly the source length.
        if (pred(*first)) {
            *out = *first;
            // The output moves on only after a copy, which keeps the passing elements contiguous
            // in the destination.
            ++out;
        }
    }
    report(label, N, n, every, count);
}

void run_seg1(const char* label, const int* first, const int* last, unsigned n, unsigned seg_size,
              int every) {
    const vector<int> zeros(seg_size, 0);
    seg_vector<int> dst;
    // Rounds up, so a last partly used segment still gets storage: n=4096 with seg_size=64 gives
    // 64 segments, while n=100 would give 2 segments with 128 slots.
    for (unsigned i = 0; i < (n + seg_size - 1) / seg_size; ++i) {
        dst.add_segment_range(zeros.begin(), zeros.end());
    }
    long count = 0;
    const counting_pred pred = {&count, every};
    segmented_copy_if(first, last, dst.begin(), pred);
    report(label, seg_size, n, every, count);
}

void run_seg2(const char* label, const int* first, const int* last, unsigned n, unsigned seg_size,
              unsigned segs_per_inner, int every) {
    const vector<int> zeros(seg_size, 0);
    seg2_vector<int> dst;
    // The rounded-up count plus one spare segment, so the output position after n copies still
    // lies inside the container. For n=4096 and seg_size=64 this is 65 segments.
    const unsigned segs = (n + seg_size - 1) / seg_size + 1;
    // The outer loop has no step of its own: done advances in the inner loop, so segs_per_inner
    // must be at least 1 or this never ends. With 65 segments and 4 per inner, 16 inner containers
    // are full and a 17th holds one.
    for (unsigned done = 0; done < segs;) {
        seg_vector<int> inner;
        for (unsigned i = 0; i < segs_per_inner && done < segs; ++i, ++done) {
            inner.add_segment_range(zeros.begin(), zeros.end());
        }
        // Each pass builds a new inner, so the moved-from object is never used again.
        dst.add_segment(std::move(inner));
    }
    long count = 0;
    const counting_pred pred = {&count, every};
    segmented_copy_if(first, last, dst.begin(), pred);
    report(label, seg_size, n, every, count);
}

// Each value equals its index, so with an even n exactly half of the elements pass when every is
// 2.
vector<int> iota_vector(unsigned n) {
    vector<int> v(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        v[i] = static_cast<int>(i);
    }
    return v;
}

void block_check() {
    typedef block_deque<8>::type deque8;
    typedef segmented_iterator_traits<deque8::iterator> tr;
    deque8 d(64);
    const deque8::iterator b = d.begin();
    // Distance from the first element to the end of its segment, which is how many elements can be
    // visited before the first segment change.
    const int first_holds = static_cast<int>(tr::end(tr::segment(b)) - tr::local(b));
    // The 1 makes the span inclusive, so the segment that d.end() refers to is counted even if no
    // element lies in it.
    const unsigned spanned = static_cast<unsigned>(tr::segment(d.end()) - tr::segment(b) + 1);
    std::printf("deque block_size<8>, 64 elems: first segment holds %d elements, %u segments "
                "spanned\n",
                first_holds, spanned);
}

void reported_case() {
    vector<int> src = iota_vector(64);
    std::puts("--- reported case: 64 source elements, every element copied ---");
    run_flat("copy_if flat dst", src.begin(), src.end(), 64, 1);
    run_deque<8>("copy_if deque dst", src.begin(), src.end(), 64, 1);
    run_deque_nsg<8>("copy_if deque dst (nsg)", src.begin(), src.end(), 64, 1);
}

// All lines of one table share the source and the predicate setting, so differences between them
// come from the destination alone. N doubles from 8 to 512, which shows whether any extra depends
// on the block size.
void flat_source_deque_destination(vector<int>& src, int every, const char* what) {
    const unsigned n = static_cast<unsigned>(src.size());
    std::printf("--- 2S: flat vector source, deque destination, every=%d (%s) ---\n", every, what);
    run_flat("  flat dst  (control)", src.begin(), src.end(), n, every);
    run_deque<8>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<16>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<32>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<64>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<128>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<256>("  deque dst", src.begin(), src.end(), n, every);
    run_deque<512>("  deque dst", src.begin(), src.end(), n, every);
}

// With no match the output position never moves, so any extra here cannot come from filling a
// destination block. The mandated count is still n, since a rejected element needs its test too.
void none_pass(vector<int>& src) {
    const unsigned n = static_cast<unsigned>(src.size());
    std::puts("--- 2S miss: flat vector source, deque destination, every=0 (none pass) ---");
    run_flat("  flat dst  (control)", src.begin(), src.end(), n, 0);
    run_deque<8>("  deque dst", src.begin(), src.end(), n, 0);
    run_deque<128>("  deque dst", src.begin(), src.end(), n, 0);
}

void deque_source() {
    const unsigned n = 100000;
    block_deque<128>::type src(n);
    int v = 0;
    // Fills the source with 0 to 99999 in order, so every=2 passes 50000 elements.
    for (block_deque<128>::type::iterator it = src.begin(); it != src.end(); ++it) {
        *it = v++;
    }
    std::puts("--- 1+2S: deque source (block 128), deque destination ---");
    // Here only the source is segmented, which separates its share of any extra from that of the
    // deque destination below.
    run_flat("  flat dst  (1S control)", src.begin(), src.end(), n, 1);
    run_deque<128>("  deque dst", src.begin(), src.end(), n, 1);
    run_deque<128>("  deque dst", src.begin(), src.end(), n, 2);
}

void nested_destinations() {
    const unsigned n = 4096;
    vector<int> src = iota_vector(n);
    // Raw pointers, because run_seg1 and run_seg2 are not templated on the source iterator and
    // take const int*.
    const int* first = src.data();
    const int* last = src.data() + src.size();
    std::printf("--- recursively segmented destinations, flat source, n=%u ---\n", n);
    run_flat("  flat dst  (control)", src.begin(), src.end(), n, 1);
    for (int every = 1; every <= 2; ++every) {
        run_seg1("  seg_vector dst  (d1)", first, last, n, 64, every);
        run_seg2("  seg2_vector dst (d2)", first, last, n, 64, 4, every);
    }
}

} // namespace

int main() {
    block_check();
    std::putchar('\n');

    reported_case();
    std::putchar('\n');

    {
        // One source serves all three tables, and the scope frees it before the deque source is
        // built.
        vector<int> src = iota_vector(100000);
        flat_source_deque_destination(src, 1, "all pass");
        std::putchar('\n');
        flat_source_deque_destination(src, 2, "half pass");
        std::putchar('\n');
        none_pass(src);
        std::putchar('\n');
    }

    deque_source();
    std::putchar('\n');

    nested_destinations();
    std::putchar('\n');
    return 0;
}
