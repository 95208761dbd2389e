// SPDX-License-Identifier: MIT
// Differential checking of the segmented algorithms against the
// standard algorithms.
//
// A case is a container layout (a flat vector, one or two levels of segments
// with empty segments and empty inner containers anywhere, or a block deque),
// a sub-range [first, last) of it and the arguments of every algorithm. Each
// algorithm runs on the container and, as the reference, the standard
// algorithm runs on a std::vector holding the same values. The two must agree
// on the values afterwards (inside and outside the range), on the returned
// position (as an index; a position that is not in normal form matches no
// index) and on the log of every function-object call (which elements, in
// which order, or which generated numbers).
//
// The randomized test (differential_test.cpp) draws cases from a seed, the
// fuzz target (fuzz/algorithms_fuzz.cpp) decodes them from its input; both go
// through the same chooser, draw_case() and check().
#ifndef TESSEL_TESTS_DIFFERENTIAL_HPP
#define TESSEL_TESTS_DIFFERENTIAL_HPP

#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"

#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace differential {

namespace tc = tessel::container;

// ---------------------------------------------------------------- choices

// Every decision of a case: from a seed (splitmix64), or from fuzz input
// bytes, two per decision. An exhausted input answers 0, the smallest
// choice, so every input decodes to a valid case.
class chooser {
public:
    explicit chooser(std::uint64_t seed) : state_(seed), data_(nullptr), left_(0) {}
    chooser(const std::uint8_t* data, std::size_t size) : state_(0), data_(data), left_(size) {}

    // A value in [0, n).
    std::size_t below(std::size_t n) { return n <= 1 ? 0 : static_cast<std::size_t>(next() % n); }
    bool one_in(std::size_t n) { return below(n) == 0; }

private:
    std::uint64_t next() {
        if (data_ == nullptr) {
            std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        }
        std::uint64_t v = 0;
        for (int b = 0; b != 2 && left_ != 0; ++b, --left_, ++data_) {
            v = v << 8 | *data_;
        }
        return v;
    }

    std::uint64_t state_;
    const std::uint8_t* data_;
    std::size_t left_;
};

// ---------------------------------------------------------------- layouts

// The std::deque kinds are walked through the standard library adapter; the
// joined kinds are joined() views of a vector of vectors and, two levels, of
// a vector of std::deques.
enum kind_t {
    k_flat,
    k_seg,
    k_seg2,
    k_deque8,
    k_deque16,
    k_deque256,
    k_std_deque,
    k_joined,
    k_joined_deques,
    kind_count
};

inline const char* kind_name(kind_t k) {
    static const char* const names[] = {"vector",
                                        "seg_vector",
                                        "seg2_vector",
                                        "deque<8>",
                                        "deque<16>",
                                        "deque<256>",
                                        "std::deque",
                                        "joined(vector<vector>)",
                                        "joined(vector<std::deque>)"};
    return names[k];
}

// Elements per block of std::deque<int> in the standard library at hand.
#if defined(_LIBCPP_VERSION)
const std::size_t std_deque_block = 1024;
#else
const std::size_t std_deque_block = 512 / sizeof(int);
#endif

inline std::size_t block_of(kind_t k) {
    return k == k_deque8      ? 8
           : k == k_deque16   ? 16
           : k == k_deque256  ? 256
           : k == k_std_deque ? std_deque_block
                              : 0;
}

// Kinds whose layout keeps its segments (parts[0]) or its inner containers
// (parts, each a list of segments) apart; the others are one run of values.
inline bool one_level(kind_t k) {
    return k == k_seg || k == k_joined;
}
inline bool two_level(kind_t k) {
    return k == k_seg2 || k == k_joined_deques;
}

typedef std::vector<int> segment;
typedef std::vector<segment> segments;

// parts: the inner containers of a seg2_vector, each a list of segments; the
// other kinds have exactly one part, and the flat kinds (vector, deque) one
// segment in it.
struct layout {
    kind_t kind;
    std::vector<segments> parts;
    // std::deque: the first `front` values are pushed at the front (last one
    // first), the rest at the back, after `shift` elements were pushed at
    // the back and popped from the front, so the first element lies anywhere
    // in its block. The inner std::deques of k_joined_deques push a third of
    // their values at the front.
    std::size_t front = 0;
    std::size_t shift = 0;

    std::vector<int> values() const {
        std::vector<int> v;
        for (const segments& p : parts) {
            for (const segment& s : p) {
                v.insert(v.end(), s.begin(), s.end());
            }
        }
        return v;
    }
    std::size_t size() const { return values().size(); }

    // Flat indices at which a segment (or inner container) begins or ends.
    std::vector<std::size_t> boundaries() const {
        std::vector<std::size_t> b(1, 0);
        std::size_t at = 0;
        for (const segments& p : parts) {
            for (const segment& s : p) {
                at += s.size();
                b.push_back(at);
            }
        }
        const std::size_t block = block_of(kind);
        if (block != 0) {
            // A deque's index k lies at offset (k + start) % block.
            const std::size_t start =
                kind == k_std_deque ? (block - front % block + shift) % block : 0;
            for (std::size_t k = (block - start) % block; k < at; k += block) {
                b.push_back(k);
            }
        }
        return b;
    }
};

inline std::string list(const std::vector<int>& v) {
    std::ostringstream os;
    os << '{';
    for (std::size_t k = 0; k != v.size(); ++k) {
        os << (k ? "," : "") << v[k];
    }
    os << '}';
    return os.str();
}

inline std::string describe(const layout& l) {
    std::ostringstream os;
    os << kind_name(l.kind) << ' ';
    if (l.kind == k_std_deque) {
        os << "(" << l.front << " pushed at the front, start shifted by " << l.shift << ") ";
    }
    if (!one_level(l.kind) && !two_level(l.kind)) {
        os << list(l.values());
        return os.str();
    }
    if (two_level(l.kind)) {
        os << '{';
    }
    for (std::size_t p = 0; p != l.parts.size(); ++p) {
        os << (p ? "," : "") << '{';
        for (std::size_t s = 0; s != l.parts[p].size(); ++s) {
            os << (s ? "," : "") << list(l.parts[p][s]);
        }
        os << '}';
    }
    if (two_level(l.kind)) {
        os << '}';
    }
    return os.str();
}

// Removes the element at flat index x.
inline void erase_element(layout& l, std::size_t x) {
    for (segments& p : l.parts) {
        for (segment& s : p) {
            if (x < s.size()) {
                s.erase(s.begin() + static_cast<std::ptrdiff_t>(x));
                return;
            }
            x -= s.size();
        }
    }
}

// Gives the element at flat index x a new value.
inline void set_element(layout& l, std::size_t x, int v) {
    for (segments& p : l.parts) {
        for (segment& s : p) {
            if (x < s.size()) {
                s[x] = v;
                return;
            }
            x -= s.size();
        }
    }
}

// ---------------------------------------------------------------- cases

struct case_params {
    layout src;
    std::size_t first, last; // the range, as flat indices
    long count;              // fill_n, generate_n: elements from first
    int value;               // fill, fill_n; the new value of replace, replace_if
    int old_value;           // replace
    int bound;               // x < bound: copy_if, replace_if; x == bound: find_last_if
    std::vector<int> pattern;
    layout dst[kind_count]; // copy_if destinations, one per kind
    std::size_t dst_start[kind_count];
    bool const_end; // an iterator end given as a const_iterator
    // The algorithms over two ranges: a second range of every kind, from
    // two_start, two_len elements long for the forms given both ends; it
    // holds the values of the first range (one perhaps changed) and markers
    // around them.
    layout two[kind_count];
    std::size_t two_start[kind_count];
    std::size_t two_len[kind_count];
    int sentinel = 0;            // 1: the first range ends in a sentinel
    std::size_t form = 0;        // picks the overload, with the variant
    std::size_t ov_dst = 0;      // copy, move into the source itself: the destination
    std::size_t ov_dst_last = 0; // copy_backward, move_backward: the destination's end
};

inline std::size_t draw_segment_size(chooser& ch) {
    switch (ch.below(4)) {
    case 0:
        return 0;
    case 1:
        return 1 + ch.below(3);
    case 2:
        return 1 + ch.below(10);
    default:
        return ch.below(41);
    }
}

// Larger layouts on request (the parallel test's, for ranges split into
// hundreds of runs): then a layout draws a factor, up to 32, for its number
// of segments (one level) or inner containers (two levels), or for a flat
// layout's length. Off, no factor is drawn: the cases of a seed stay as
// they are.
inline bool& large_layouts() {
    static bool on = false;
    return on;
}

inline std::size_t draw_scale(chooser& ch) {
    return large_layouts() && ch.one_in(2) ? 1 + ch.below(32) : 1;
}

inline segments draw_segments(chooser& ch, std::size_t scale = 1) {
    segments ss(ch.below(12 * scale + 1));
    for (segment& s : ss) {
        s.resize(draw_segment_size(ch));
    }
    return ss;
}

// The shape of a layout of kind k, all values 0.
inline layout draw_shape(chooser& ch, kind_t k) {
    layout l;
    l.kind = k;
    const std::size_t scale = draw_scale(ch);
    if (one_level(k)) {
        l.parts.push_back(draw_segments(ch, scale));
    } else if (two_level(k)) {
        l.parts.resize(ch.below(12 * scale + 1));
        for (segments& p : l.parts) {
            p = draw_segments(ch);
        }
    } else {
        const std::size_t block = block_of(k);
        const std::size_t most =
            scale * (k == k_flat ? 60 : std::max<std::size_t>(3 * block, 100) + 1);
        l.parts.assign(1, segments(1, segment(ch.below(most + 1))));
        if (k == k_std_deque) {
            l.front = ch.below(l.parts[0][0].size() + 1);
            l.shift = ch.below(block);
        }
    }
    return l;
}

// Sets the values in flat order.
inline void assign_values(layout& l, const std::vector<int>& v) {
    std::size_t at = 0;
    for (segments& p : l.parts) {
        for (segment& s : p) {
            for (int& x : s) {
                x = v[at++];
            }
        }
    }
}

// A position near a segment or block boundary.
inline std::size_t near_boundary(chooser& ch, const layout& l, std::size_t n) {
    const std::vector<std::size_t> b = l.boundaries();
    std::size_t x = b[ch.below(b.size())];
    switch (ch.below(3)) {
    case 1:
        x = x == 0 ? 0 : x - 1;
        break;
    case 2:
        x = x == n ? n : x + 1;
        break;
    }
    return x;
}

inline void draw_range(chooser& ch, case_params& p, std::size_t n) {
    switch (ch.below(5)) {
    case 0:
        p.first = ch.below(n + 1);
        p.last = ch.below(n + 1);
        break;
    case 1:
        p.first = ch.below(n + 1);
        p.last = std::min(n, p.first + ch.below(5));
        break;
    case 2:
        p.first = 0;
        p.last = n;
        break;
    case 3:
        p.first = ch.below(n + 1);
        p.last = n;
        break;
    default:
        p.first = near_boundary(ch, p.src, n);
        p.last = near_boundary(ch, p.src, n);
        break;
    }
    if (p.last < p.first) {
        std::swap(p.first, p.last);
    }
}

// Gives destination d room for `need` elements from `start` (and `spare`
// more when it has to grow). Its elements hold distinct negative markers, so
// that every misplaced or missing write shows.
inline void make_room(layout& d, std::size_t start, std::size_t need, std::size_t spare) {
    std::size_t n = d.size();
    if (n - start < need) {
        const std::size_t more = need - (n - start) + spare;
        if (two_level(d.kind)) {
            d.parts.push_back(segments(1, segment(more)));
        } else {
            d.parts.back().push_back(segment(more));
        }
        n += more;
    }
    if (!one_level(d.kind) && !two_level(d.kind)) {
        d.parts.assign(1, segments(1, segment(n))); // one run of values
        d.front = std::min(d.front, n);
    }
    std::vector<int> markers(n);
    for (std::size_t x = 0; x != n; ++x) {
        markers[x] = -1 - static_cast<int>(x);
    }
    assign_values(d, markers);
}

inline void draw_destination(chooser& ch, case_params& p, kind_t k, std::size_t need) {
    p.dst[k] = draw_shape(ch, k);
    p.dst_start[k] = ch.below(p.dst[k].size() + 1);
    make_room(p.dst[k], p.dst_start[k], need, ch.below(3));
}

// The number of elements of the range that copy_if's predicate passes.
inline std::size_t passing(const std::vector<int>& v, const case_params& p) {
    std::size_t need = 0;
    for (std::size_t x = p.first; x != p.last; ++x) {
        need += v[x] < p.bound ? 1u : 0u;
    }
    return need;
}

// The second ranges, the overload and the destinations inside the source
// of the algorithms over two ranges.
inline void draw_second_ranges(chooser& ch, case_params& p, const std::vector<int>& v,
                               int alphabet) {
    const std::size_t n = v.size();
    const std::size_t len = p.last - p.first;
    const std::size_t need = std::max(len, p.count > 0 ? static_cast<std::size_t>(p.count) : 0);
    for (int k = 0; k != kind_count; ++k) {
        layout& d = p.two[k];
        d = draw_shape(ch, static_cast<kind_t>(k));
        p.two_start[k] = ch.below(d.size() + 1);
        make_room(d, p.two_start[k], need, ch.below(4));
        std::vector<int> w = d.values();
        std::copy(v.begin() + static_cast<std::ptrdiff_t>(p.first),
                  v.begin() + static_cast<std::ptrdiff_t>(p.last),
                  w.begin() + static_cast<std::ptrdiff_t>(p.two_start[k]));
        if (len != 0 && ch.one_in(2)) {
            w[p.two_start[k] + ch.below(len)] =
                static_cast<int>(ch.below(static_cast<std::size_t>(alphabet)));
        }
        assign_values(d, w);
        const std::size_t room = w.size() - p.two_start[k];
        p.two_len[k] = ch.one_in(2) ? len : ch.below(room + 1);
    }
    p.sentinel = ch.one_in(4) ? 1 : 0;
    // copy, move: a destination that starts before the source (overlapping
    // it when close) or at or after its end.
    p.ov_dst =
        ch.one_in(2) ? p.first - ch.below(std::min(p.first, len) + 1) : ch.below(p.first + 1);
    if (p.last + len <= n && ch.one_in(4)) {
        p.ov_dst = p.last + ch.below(n - len - p.last + 1);
    }
    // The backward forms: a destination that ends after the source's end or
    // at or before its start.
    p.ov_dst_last = p.last + ch.below(std::min(n - p.last, len) + 1);
    if (len <= p.first && ch.one_in(4)) {
        p.ov_dst_last = len + ch.below(p.first - len + 1);
    }
}

inline case_params draw_case(chooser& ch, kind_t kind) {
    case_params p;
    p.src = draw_shape(ch, kind);
    const std::size_t n = p.src.size();
    // A small alphabet, so that equal runs and pattern matches happen;
    // sometimes sorted, with or without one descent.
    const int alphabet = 1 + static_cast<int>(ch.below(4));
    std::vector<int> v(n);
    for (int& x : v) {
        x = static_cast<int>(ch.below(static_cast<std::size_t>(alphabet)));
    }
    if (ch.one_in(4)) {
        std::sort(v.begin(), v.end());
        if (n > 1 && ch.one_in(2)) {
            const std::size_t x = ch.below(n - 1);
            std::swap(v[x], v[x + 1]);
        }
    }
    assign_values(p.src, v);
    draw_range(ch, p, n);
    p.const_end = ch.one_in(2);

    p.count = static_cast<long>(p.last - p.first);
    switch (ch.below(6)) {
    case 0:
        p.count = -1 - static_cast<long>(ch.below(3));
        break;
    case 1:
        p.count = static_cast<long>(ch.below(n - p.first + 1));
        break;
    }
    p.value = ch.one_in(2) ? 7 : static_cast<int>(ch.below(static_cast<std::size_t>(alphabet)));
    p.old_value = static_cast<int>(ch.below(static_cast<std::size_t>(alphabet)));
    p.bound = static_cast<int>(ch.below(static_cast<std::size_t>(alphabet) + 1));

    const std::size_t len = ch.below(7);
    if (ch.one_in(2) && p.last - p.first >= len) {
        const std::size_t at = p.first + ch.below(p.last - p.first - len + 1);
        p.pattern.assign(v.begin() + static_cast<std::ptrdiff_t>(at),
                         v.begin() + static_cast<std::ptrdiff_t>(at + len));
    } else {
        p.pattern.resize(len);
        for (int& x : p.pattern) {
            x = static_cast<int>(ch.below(static_cast<std::size_t>(alphabet)));
        }
    }

    const std::size_t need = passing(v, p);
    for (int k = 0; k != kind_count; ++k) {
        draw_destination(ch, p, static_cast<kind_t>(k), need);
    }
    draw_second_ranges(ch, p, v, alphabet);
    return p;
}

inline case_params draw_case(chooser& ch) {
    return draw_case(ch, static_cast<kind_t>(ch.below(kind_count)));
}

inline std::string describe(const case_params& p) {
    std::ostringstream os;
    os << describe(p.src) << " range [" << p.first << ", " << p.last << ")"
       << (p.const_end ? " (const_iterator end)" : "");
    return os.str();
}

// ---------------------------------------------------------------- containers

typedef tc::vector<int> flat_container;
typedef test_detail::seg_vector<int> seg_container;
typedef test_detail::seg2_vector<int> seg2_container;

template <std::size_t Block>
struct deque_of {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, Block, void, false>> type;
};

template <class C>
struct tag {
    typedef C type;
};

inline std::unique_ptr<std::vector<int>> build(const layout& l, tag<std::vector<int>>) {
    return std::unique_ptr<std::vector<int>>(new std::vector<int>(l.values()));
}

inline std::unique_ptr<flat_container> build(const layout& l, tag<flat_container>) {
    const std::vector<int> v = l.values();
    std::unique_ptr<flat_container> c(new flat_container);
    c->assign(v.data(), v.data() + v.size());
    return c;
}

inline void add_segments(seg_container& c, const segments& ss) {
    for (const segment& s : ss) {
        c.add_segment_range(s.data(), s.data() + s.size());
    }
}

inline std::unique_ptr<seg_container> build(const layout& l, tag<seg_container>) {
    std::unique_ptr<seg_container> c(new seg_container);
    add_segments(*c, l.parts[0]);
    return c;
}

inline std::unique_ptr<seg2_container> build(const layout& l, tag<seg2_container>) {
    std::unique_ptr<seg2_container> c(new seg2_container);
    for (const segments& p : l.parts) {
        seg_container inner;
        add_segments(inner, p);
        c->add_segment(std::move(inner));
    }
    return c;
}

template <class Opt>
std::unique_ptr<tc::deque_impl<int, void, false, Opt>>
build(const layout& l, tag<tc::deque_impl<int, void, false, Opt>>) {
    const std::vector<int> v = l.values();
    std::unique_ptr<tc::deque_impl<int, void, false, Opt>> c(
        new tc::deque_impl<int, void, false, Opt>(v.size()));
    std::copy(v.begin(), v.end(), c->begin());
    return c;
}

typedef std::deque<int> std_deque_container;

inline void fill_std_deque(std::deque<int>& d, const std::vector<int>& v, std::size_t front,
                           std::size_t shift) {
    for (std::size_t k = 0; k != shift; ++k) {
        d.push_back(-1);
        d.push_back(-1);
        d.pop_front();
        d.pop_back();
    }
    for (std::size_t k = front; k != 0; --k) {
        d.push_front(v[k - 1]);
    }
    for (std::size_t k = front; k != v.size(); ++k) {
        d.push_back(v[k]);
    }
}

inline std::unique_ptr<std_deque_container> build(const layout& l, tag<std_deque_container>) {
    std::unique_ptr<std_deque_container> c(new std_deque_container);
    fill_std_deque(*c, l.values(), l.front, l.shift);
    return c;
}

// A joined() view together with the outer range it looks at.
template <class Outer>
struct joined_owner {
    Outer outer;
    typedef decltype(tc::joined(std::declval<Outer&>())) view;
    typedef decltype(std::declval<view&>().begin()) iterator;
    iterator begin() { return tc::joined(outer).begin(); }
    iterator end() { return tc::joined(outer).end(); }
};

typedef joined_owner<std::vector<std::vector<int>>> joined_container;
typedef joined_owner<std::vector<std::deque<int>>> joined_deques_container;

inline std::unique_ptr<joined_container> build(const layout& l, tag<joined_container>) {
    std::unique_ptr<joined_container> c(new joined_container);
    c->outer = l.parts[0];
    return c;
}

inline std::unique_ptr<joined_deques_container> build(const layout& l,
                                                      tag<joined_deques_container>) {
    std::unique_ptr<joined_deques_container> c(new joined_deques_container);
    for (const segments& p : l.parts) {
        std::vector<int> v;
        for (const segment& x : p) {
            v.insert(v.end(), x.begin(), x.end());
        }
        c->outer.push_back(std::deque<int>());
        fill_std_deque(c->outer.back(), v, v.size() / 3, 0);
    }
    return c;
}

// The end element of the test containers is a real element; it must keep
// its value 0 whatever an algorithm does.
template <class C>
bool end_element_intact(C&) {
    return true;
}
inline bool end_element_intact(seg_container& c) {
    return *c.end() == 0;
}
inline bool end_element_intact(seg2_container& c) {
    return *c.end() == 0;
}

// Two positions are the same when == says so; for the deque, whose == looks
// at the element pointer only, the map slot must agree as well.
template <class It>
bool same_position(const It& a, const It& b) {
    return a == b;
}
template <class P, bool K, unsigned int BB, unsigned int BS, class S>
bool same_position(const tc::deque_iterator<P, K, BB, BS, S>& a,
                   const tc::deque_iterator<P, K, BB, BS, S>& b) {
    return a == b && a.get_node() == b.get_node();
}

// Maps element addresses to flat indices; -1 for an address outside the
// container (a copy of an element, say).
class element_index {
public:
    void add(const int* p, long index) { table_.push_back(std::make_pair(p, index)); }
    void seal() { std::sort(table_.begin(), table_.end()); }
    long operator()(const int* p) const {
        const std::vector<std::pair<const int*, long>>::const_iterator it = std::lower_bound(
            table_.begin(), table_.end(), std::make_pair(p, std::numeric_limits<long>::min()));
        return it != table_.end() && it->first == p ? it->second : -1;
    }

private:
    std::vector<std::pair<const int*, long>> table_;
};

// A container built from a layout, with its positions 0 .. n (n: the end)
// reached by ++ from begin().
template <class C>
class subject {
public:
    typedef typename C::iterator iterator;

    explicit subject(const layout& l) : c_(build(l, tag<C>())) {
        const std::size_t n = l.size();
        iterator it = c_->begin();
        pos_.reserve(n + 1);
        for (std::size_t k = 0; k != n; ++k, ++it) {
            pos_.push_back(it);
            where_.add(&*it, static_cast<long>(k));
        }
        pos_.push_back(it);
        where_.seal();
    }

    C& container() { return *c_; }
    iterator at(std::size_t k) const { return pos_[k]; }
    std::size_t size() const { return pos_.size() - 1; }
    const element_index& where() const { return where_; }

    // -1 when the position is none of the container's normal-form positions.
    long index_of(const iterator& it) const {
        for (std::size_t k = 0; k != pos_.size(); ++k) {
            if (same_position(pos_[k], it)) {
                return static_cast<long>(k);
            }
        }
        return -1;
    }

    std::vector<int> values() const {
        std::vector<int> v;
        for (std::size_t k = 0; k + 1 < pos_.size(); ++k) {
            v.push_back(*pos_[k]);
        }
        return v;
    }

private:
    std::unique_ptr<C> c_;
    std::vector<iterator> pos_;
    element_index where_;
};

// Calls f(tag<C>()) with the container type C of kind k.
template <class R, class F>
R on_kind(kind_t k, F f) {
    switch (k) {
    case k_flat:
        return f(tag<flat_container>());
    case k_seg:
        return f(tag<seg_container>());
    case k_seg2:
        return f(tag<seg2_container>());
    case k_deque8:
        return f(tag<deque_of<8>::type>());
    case k_deque16:
        return f(tag<deque_of<16>::type>());
    case k_deque256:
        return f(tag<deque_of<256>::type>());
    case k_std_deque:
        return f(tag<std_deque_container>());
    case k_joined:
        return f(tag<joined_container>());
    default:
        return f(tag<joined_deques_container>());
    }
}

// ---------------------------------------------------------------- outcomes

const long no_position = -2;

struct outcome {
    std::vector<int> values;     // the source container afterwards
    std::vector<int> dst_values; // copy_if: the destination afterwards
    long position = no_position; // the returned position, as an index
    long result = 0;             // a returned value: bool, function-object state
    std::vector<long> calls;     // function-object calls, in order
    bool end_intact = true;      // the container's end element kept its value
    // Where the standard bounds the number of calls but not their order: the
    // calls beyond that bound (the calls themselves are not compared).
    long calls_over_bound = 0;
};

template <class T>
std::string mismatch(const char* what, const std::vector<T>& e, const std::vector<T>& a) {
    std::ostringstream os;
    const std::size_t n = std::min(e.size(), a.size());
    std::size_t k = 0;
    while (k != n && e[k] == a[k]) {
        ++k;
    }
    if (k == n && e.size() == a.size()) {
        return std::string();
    }
    os << what << " differ at " << k << ": expected ";
    if (k < e.size()) {
        os << e[k];
    } else {
        os << "none";
    }
    os << ", got ";
    if (k < a.size()) {
        os << a[k];
    } else {
        os << "none";
    }
    os << " (" << e.size() << " expected, " << a.size() << " got)";
    return os.str();
}

// The first difference, or an empty string.
inline std::string first_difference(const outcome& e, const outcome& a) {
    std::ostringstream os;
    if (e.position != a.position) {
        os << "returned position: expected " << e.position << ", got " << a.position
           << (a.position == -1 ? " (not in normal form, or outside the container)" : "");
        return os.str();
    }
    if (e.result != a.result) {
        os << "result: expected " << e.result << ", got " << a.result;
        return os.str();
    }
    if (e.calls_over_bound != a.calls_over_bound) {
        os << "function-object calls: " << a.calls_over_bound << " beyond the standard's bound";
        return os.str();
    }
    std::string d = mismatch("function-object calls", e.calls, a.calls);
    if (d.empty()) {
        d = mismatch("values", e.values, a.values);
    }
    if (d.empty()) {
        d = mismatch("destination values", e.dst_values, a.dst_values);
    }
    if (d.empty() && !a.end_intact) {
        d = "the container's end element was overwritten";
    }
    return d;
}

// ---------------------------------------------------------------- function objects

// Logs the index of every element it is called with.
struct call_log {
    const element_index* where;
    std::vector<long>* calls;
    void element(const int& x) const { calls->push_back((*where)(&x)); }
};

// for_each: logs, changes the element through its reference and counts in
// state held by value, which the algorithm must hand back.
struct visitor {
    call_log log;
    long count;
    void operator()(int& x) {
        log.element(x);
        x = x * 3 + 1;
        ++count;
    }
};

// x < bound, or x == bound.
struct predicate {
    call_log log;
    int bound;
    bool equal;
    bool operator()(const int& x) const {
        log.element(x);
        return equal ? x == bound : x < bound;
    }
};

struct comparator {
    call_log log;
    bool operator()(const int& a, const int& b) const {
        log.element(a);
        log.element(b);
        return a < b;
    }
};

// Parity of a and b alike: a relation other than ==, so that a search that
// compared with == in its place shows.
struct same_parity {
    call_log log;
    bool operator()(const int& a, const int& b) const {
        log.element(a);
        log.element(b);
        return (a - b) % 2 == 0;
    }
};

// A left fold whose result depends on the order of the elements.
struct fold_op {
    call_log log;
    long operator()(long acc, const int& x) const {
        log.element(x);
        return (acc * 31 + x) % 1000003;
    }
};

// Associative and commutative, and not +: for reduce, whose order is free.
struct xor_op {
    long operator()(long a, long b) const { return a ^ b; }
};

struct square_plus_one {
    long operator()(const int& x) const { return static_cast<long>(x) * x + 1; }
};

// Counts in state held by value: a walk that copied it per segment would
// restart the sequence.
struct generator {
    std::vector<long>* calls;
    int next;
    int operator()() {
        calls->push_back(next);
        return next++;
    }
};

// ---------------------------------------------------------------- algorithms

// The const_iterator of the same container, for the kinds that have one;
// void for the others.
template <class It>
struct const_iterator_of {
    typedef void type;
};
template <class P, unsigned int BB, unsigned int BS, class S>
struct const_iterator_of<tc::deque_iterator<P, false, BB, BS, S>> {
    typedef tc::deque_iterator<P, true, BB, BS, S> type;
};
template <>
struct const_iterator_of<std::deque<int>::iterator> {
    typedef std::deque<int>::const_iterator type;
};

template <class It, class F>
void call_with_const_end(It first, It last, F& f, void*) {
    f(first, last);
}
template <class It, class F, class C>
void call_with_const_end(It first, It last, F& f, C*) {
    f(first, C(last));
}

// The kinds of end: variant bit 0 picks the iterator or a sentinel; a case
// drawn with const_end gives an iterator end as the container's
// const_iterator, where it has one.
template <class It, class F>
void with_end(int sentinel, bool const_end, It first, It last, F f) {
    if (sentinel != 0) {
        f(first, test_detail::make_sentinel(last));
    } else if (const_end) {
        call_with_const_end(first, last, f, static_cast<typename const_iterator_of<It>::type*>(0));
    } else {
        f(first, last);
    }
}

// The standard algorithms take one end type: the reference brings the end
// to first's type (every branch of every call is compiled, only the plain
// one runs for the reference).
template <class It>
It unwrap(It, It last) {
    return last;
}
template <class It>
It unwrap(It, test_detail::sentinel_wrapper<It> s) {
    return s.base;
}
template <class It, class C>
It unwrap(It first, C last) {
    It p = first;
    std::advance(p, std::distance(C(first), last));
    return p;
}

inline const char* end_name(int v) {
    return v % 2 != 0 ? "sentinel end" : "iterator end";
}

template <class Sub>
call_log log_of(Sub& s, outcome& o) {
    call_log l = {&s.where(), &o.calls};
    return l;
}

// Defaults: two variants, the iterator end and the sentinel end, and no
// arguments worth printing.
struct two_ends {
    static int variants() { return 2; }
    static std::string variant(int v) { return end_name(v); }
    static std::string arguments(int, const case_params&) { return std::string(); }
};

// Each algorithm: its variants (end kind, count type, comparator, ...) and
// one run() that serves both the container (Sub = subject<C>, Std = false)
// and the reference (Sub = subject<std::vector<int>>, Std = true), so that
// the two sides differ only in the algorithm called.

struct algo_for_each : two_ends {
    static const char* name() { return "segmented_for_each"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const visitor f0 = {log_of(s, o), 0};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.result = (Std ? std::for_each(first, unwrap(first, last), f0)
                            : tc::segmented_for_each(first, last, f0))
                           .count;
        });
    }
};

struct algo_fill : two_ends {
    static const char* name() { return "segmented_fill"; }
    static std::string arguments(int, const case_params& p) {
        return "value " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome&) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            Std ? std::fill(first, unwrap(first, last), p.value)
                : tc::segmented_fill(first, last, p.value);
        });
    }
};

struct algo_generate : two_ends {
    static const char* name() { return "segmented_generate"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const generator g = {&o.calls, 100};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            Std ? std::generate(first, unwrap(first, last), g)
                : tc::segmented_generate(first, last, g);
        });
    }
};

// The counted algorithms run with several count types; a count that does
// not fit the type is cut to its range, a negative one to 0 for unsigned
// types.
template <class Size>
Size count_as(long n) {
    if (n < 0) {
        return std::numeric_limits<Size>::is_signed ? static_cast<Size>(n) : Size(0);
    }
    const unsigned long most = static_cast<unsigned long>(std::numeric_limits<Size>::max());
    return static_cast<Size>(std::min(static_cast<unsigned long>(n), most));
}

inline const char* count_name(int v) {
    static const char* const names[] = {"int count", "size_t count", "short count",
                                        "unsigned char count"};
    return names[v];
}

template <class F>
void with_count(int v, long n, F f) {
    switch (v) {
    case 0:
        f(count_as<int>(n));
        break;
    case 1:
        f(count_as<std::size_t>(n));
        break;
    case 2:
        f(count_as<short>(n));
        break;
    default:
        f(count_as<unsigned char>(n));
        break;
    }
}

struct algo_fill_n {
    static const char* name() { return "segmented_fill_n"; }
    static int variants() { return 4; }
    static std::string variant(int v) { return count_name(v); }
    static std::string arguments(int, const case_params& p) {
        return "count " + std::to_string(p.count) + ", value " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        with_count(v, p.count, [&](auto n) {
            o.position = s.index_of(Std ? std::fill_n(s.at(p.first), n, p.value)
                                        : tc::segmented_fill_n(s.at(p.first), n, p.value));
        });
    }
};

struct algo_generate_n {
    static const char* name() { return "segmented_generate_n"; }
    static int variants() { return 4; }
    static std::string variant(int v) { return count_name(v); }
    static std::string arguments(int, const case_params& p) {
        return "count " + std::to_string(p.count);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const generator g = {&o.calls, 100};
        with_count(v, p.count, [&](auto n) {
            o.position = s.index_of(Std ? std::generate_n(s.at(p.first), n, g)
                                        : tc::segmented_generate_n(s.at(p.first), n, g));
        });
    }
};

struct algo_replace : two_ends {
    static const char* name() { return "segmented_replace"; }
    static std::string arguments(int, const case_params& p) {
        return "old " + std::to_string(p.old_value) + ", new " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome&) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            Std ? std::replace(first, unwrap(first, last), p.old_value, p.value)
                : tc::segmented_replace(first, last, p.old_value, p.value);
        });
    }
};

struct algo_replace_if : two_ends {
    static const char* name() { return "segmented_replace_if"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound) + ", new " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            Std ? std::replace_if(first, unwrap(first, last), pred, p.value)
                : tc::segmented_replace_if(first, last, pred, p.value);
        });
    }
};

// Variant bit 1: the default order or a logging comparator.
struct sorted_variants : two_ends {
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", comparator" : ", default order");
    }
};

struct algo_is_sorted : sorted_variants {
    static const char* name() { return "segmented_is_sorted"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const comparator comp = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (v / 2 != 0) {
                o.result = Std ? std::is_sorted(first, unwrap(first, last), comp)
                               : tc::segmented_is_sorted(first, last, comp);
            } else {
                o.result = Std ? std::is_sorted(first, unwrap(first, last))
                               : tc::segmented_is_sorted(first, last);
            }
        });
    }
};

struct algo_is_sorted_until : sorted_variants {
    static const char* name() { return "segmented_is_sorted_until"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const comparator comp = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (v / 2 != 0) {
                o.position = s.index_of(Std ? std::is_sorted_until(first, unwrap(first, last), comp)
                                            : tc::segmented_is_sorted_until(first, last, comp));
            } else {
                o.position = s.index_of(Std ? std::is_sorted_until(first, unwrap(first, last))
                                            : tc::segmented_is_sorted_until(first, last));
            }
        });
    }
};

// The pattern end: a pointer (variant bit 1 clear) or a sentinel.
struct algo_find_end {
    static const char* name() { return "segmented_find_end"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", pattern sentinel" : ", pattern pointer");
    }
    static std::string arguments(int, const case_params& p) { return "pattern " + list(p.pattern); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const int* const pf = p.pattern.data();
        const int* const pl = pf + p.pattern.size();
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (Std) {
                o.position = s.index_of(std::find_end(first, unwrap(first, last), pf, pl));
            } else if (v / 2 != 0) {
                o.position = s.index_of(
                    tc::segmented_find_end(first, last, pf, test_detail::make_sentinel(pl)));
            } else {
                o.position = s.index_of(tc::segmented_find_end(first, last, pf, pl));
            }
        });
    }
};

// The reference is the standard forward search over reversed iterators: the
// same elements tested in the same (backward) order.
struct algo_find_last_if {
    static const char* name() { return "segmented_find_last_if"; }
    static int variants() { return 1; }
    static std::string variant(int) { return "iterator end"; }
    static std::string arguments(int, const case_params& p) {
        return "x == " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, true};
        typedef typename Sub::iterator It;
        const It first = s.at(p.first);
        const It last = s.at(p.last);
        if (Std) {
            const std::reverse_iterator<It> hit = std::find_if(
                std::reverse_iterator<It>(last), std::reverse_iterator<It>(first), pred);
            It pos = hit.base();
            o.position = s.index_of(hit.base() == first ? last : --pos);
        } else {
            with_end(0, p.const_end, first, last, [&](It f, auto l) {
                o.position = s.index_of(tc::segmented_find_last_if(f, l, pred));
            });
        }
    }
};

// copy_if into a destination of every kind; variant = 2 * kind + end.
struct algo_copy_if {
    static const char* name() { return "segmented_copy_if"; }
    static int variants() { return 2 * kind_count; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + ", into " + kind_name(static_cast<kind_t>(v / 2));
    }
    static std::string arguments(int v, const case_params& p) {
        const kind_t k = static_cast<kind_t>(v / 2);
        return "x < " + std::to_string(p.bound) + ", destination " + describe(p.dst[k]) + " from " +
               std::to_string(p.dst_start[k]);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        on_kind<void>(static_cast<kind_t>(v / 2),
                      [&](auto t) { into<Std, typename decltype(t)::type>(v, s, p, o); });
    }
    template <bool Std, class D, class Sub>
    static void into(int v, Sub& s, const case_params& p, outcome& o) {
        const kind_t k = static_cast<kind_t>(v / 2);
        subject<typename std::conditional<Std, std::vector<int>, D>::type> d(p.dst[k]);
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto out = d.at(p.dst_start[k]);
            o.position = d.index_of(Std ? std::copy_if(first, unwrap(first, last), out, pred)
                                        : tc::segmented_copy_if(first, last, out, pred));
        });
        o.dst_values = d.values();
        o.end_intact = o.end_intact && end_element_intact(d.container());
    }
};

// Variant bit 1 of the searches and counts below: the value form (or the
// default relation) or the predicate form.

struct algo_count : two_ends {
    static const char* name() { return "segmented_count"; }
    static std::string arguments(int, const case_params& p) {
        return "value " + std::to_string(p.old_value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.result = Std ? std::count(first, unwrap(first, last), p.old_value)
                           : tc::segmented_count(first, last, p.old_value);
        });
    }
};

struct algo_count_if : two_ends {
    static const char* name() { return "segmented_count_if"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.result = Std ? std::count_if(first, unwrap(first, last), pred)
                           : tc::segmented_count_if(first, last, pred);
        });
    }
};

// find: the value; find_if: x == bound; find_if_not: x < bound.
struct algo_find : two_ends {
    static const char* name() { return "segmented_find"; }
    static std::string arguments(int, const case_params& p) {
        return "value " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::find(first, unwrap(first, last), p.value)
                                        : tc::segmented_find(first, last, p.value));
        });
    }
};

struct algo_find_if : two_ends {
    static const char* name() { return "segmented_find_if"; }
    static std::string arguments(int, const case_params& p) {
        return "x == " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, true};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::find_if(first, unwrap(first, last), pred)
                                        : tc::segmented_find_if(first, last, pred));
        });
    }
};

struct algo_find_if_not : two_ends {
    static const char* name() { return "segmented_find_if_not"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::find_if_not(first, unwrap(first, last), pred)
                                        : tc::segmented_find_if_not(first, last, pred));
        });
    }
};

// The reference searches reversed iterators: the same elements tested in
// the same (backward) order. A sentinel end leaves only a forward pass, whose
// order the standard does not fix: there only the position is compared.
// Variant bit 1: find_last (the value) or find_last_if_not (x < bound).
struct algo_find_last {
    static const char* name() { return "segmented_find_last(_if_not)"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", find_last_if_not" : ", find_last");
    }
    static std::string arguments(int v, const case_params& p) {
        return v / 2 != 0 ? "x < " + std::to_string(p.bound) : "value " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        typedef typename Sub::iterator It;
        const It first = s.at(p.first);
        const It last = s.at(p.last);
        if (Std) {
            const std::reverse_iterator<It> rf(last), rl(first);
            const std::reverse_iterator<It> hit =
                v / 2 != 0 ? std::find_if_not(rf, rl, pred) : std::find(rf, rl, p.value);
            It pos = hit.base();
            o.position = s.index_of(hit == rl ? last : --pos);
        } else {
            with_end(v % 2, p.const_end, first, last, [&](It f, auto l) {
                o.position = s.index_of(v / 2 != 0 ? tc::segmented_find_last_if_not(f, l, pred)
                                                   : tc::segmented_find_last(f, l, p.value));
            });
        }
        if (v % 2 != 0) {
            o.calls.clear();
        }
    }
};

// Variant bit 1: all_of, any_of or none_of, by bits 1 and 2.
struct algo_all_any_none {
    static const char* name() { return "segmented_all_of/any_of/none_of"; }
    static int variants() { return 6; }
    static std::string variant(int v) {
        static const char* const names[] = {", all_of", ", any_of", ", none_of"};
        return std::string(end_name(v)) + names[v / 2];
    }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto end = unwrap(first, last);
            switch (v / 2) {
            case 0:
                o.result =
                    Std ? std::all_of(first, end, pred) : tc::segmented_all_of(first, last, pred);
                break;
            case 1:
                o.result =
                    Std ? std::any_of(first, end, pred) : tc::segmented_any_of(first, last, pred);
                break;
            default:
                o.result =
                    Std ? std::none_of(first, end, pred) : tc::segmented_none_of(first, last, pred);
                break;
            }
        });
    }
};

// The reference visits the first max(count, 0) elements with for_each.
struct algo_for_each_n {
    static const char* name() { return "segmented_for_each_n"; }
    static int variants() { return 4; }
    static std::string variant(int v) { return count_name(v); }
    static std::string arguments(int, const case_params& p) {
        return "count " + std::to_string(p.count);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const visitor f = {log_of(s, o), 0};
        with_count(v, p.count, [&](auto n) {
            const auto first = s.at(p.first);
            if (Std) {
                const auto m = n > 0 ? static_cast<std::ptrdiff_t>(n) : 0;
                const auto end = std::next(first, m);
                std::for_each(first, end, f);
                o.position = s.index_of(end);
            } else {
                o.position = s.index_of(tc::segmented_for_each_n(first, n, f));
            }
        });
    }
};

// Variant bit 1: init 5 and +, or init 1 and an operation whose result
// depends on the order (and the calls are compared too).
struct algo_accumulate {
    static const char* name() { return "segmented_accumulate"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", init and operation" : ", init");
    }
    static std::string arguments(int, const case_params&) { return std::string(); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const fold_op op = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (v / 2 != 0) {
                o.result = Std ? std::accumulate(first, unwrap(first, last), 1L, op)
                               : tc::segmented_accumulate(first, last, 1L, op);
            } else {
                o.result = Std ? std::accumulate(first, unwrap(first, last), 5L)
                               : tc::segmented_accumulate(first, last, 5L);
            }
        });
    }
};

// Only the sum is compared: reduce may group and order as it likes. The
// reference is the left fold. Variant bits 1-2: no init, init 1000, or
// init 1000 and xor; then transform_reduce, init 5, +, x * x + 1.
struct algo_reduce {
    static const char* name() { return "segmented_reduce/transform_reduce"; }
    static int variants() { return 8; }
    static std::string variant(int v) {
        static const char* const names[] = {", reduce", ", reduce with init",
                                            ", reduce with init and xor",
                                            ", transform_reduce, + and x * x + 1"};
        return std::string(end_name(v)) + names[v / 2];
    }
    static std::string arguments(int, const case_params&) { return std::string(); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const xor_op x;
        const square_plus_one sq;
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto end = unwrap(first, last);
            switch (v / 2) {
            case 0:
                o.result = Std ? std::accumulate(first, end, 0) : tc::segmented_reduce(first, last);
                break;
            case 1:
                o.result = Std ? std::accumulate(first, end, 1000L)
                               : tc::segmented_reduce(first, last, 1000L);
                break;
            case 2:
                o.result = Std ? std::accumulate(first, end, 1000L, x)
                               : tc::segmented_reduce(first, last, 1000L, x);
                break;
            default:
                o.result =
                    Std ? std::accumulate(first, end, 5L, [&](long a, int e) { return a + sq(e); })
                        : tc::segmented_transform_reduce(first, last, 5L,
                                                         tc::segmented_default_plus(), sq);
                break;
            }
        });
    }
};

// Variant bit 1: min_element or max_element; bit 2: a logging comparator.
struct algo_min_max_element {
    static const char* name() { return "segmented_min_element/max_element"; }
    static int variants() { return 8; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 % 2 != 0 ? ", max_element" : ", min_element") +
               (v / 4 != 0 ? ", comparator" : ", default order");
    }
    static std::string arguments(int, const case_params&) { return std::string(); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const comparator comp = {log_of(s, o)};
        const bool max = v / 2 % 2 != 0;
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto end = unwrap(first, last);
            if (v / 4 != 0) {
                o.position = s.index_of(Std ? (max ? std::max_element(first, end, comp)
                                                   : std::min_element(first, end, comp))
                                            : (max ? tc::segmented_max_element(first, last, comp)
                                                   : tc::segmented_min_element(first, last, comp)));
            } else {
                o.position = s.index_of(
                    Std ? (max ? std::max_element(first, end) : std::min_element(first, end))
                        : (max ? tc::segmented_max_element(first, last)
                               : tc::segmented_min_element(first, last)));
            }
        });
    }
};

// position: the first smallest, result: the last largest. The standard
// bounds the comparisons (at most 3/2 (N - 1)) but not their order, so the
// comparator's calls are counted against the bound.
struct algo_minmax_element : sorted_variants {
    static const char* name() { return "segmented_minmax_element"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const comparator comp = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto end = unwrap(first, last);
            const auto r = v / 2 != 0 ? (Std ? std::minmax_element(first, end, comp)
                                             : tc::segmented_minmax_element(first, last, comp))
                                      : (Std ? std::minmax_element(first, end)
                                             : tc::segmented_minmax_element(first, last));
            o.position = s.index_of(r.first);
            o.result = s.index_of(r.second);
        });
        const long n = static_cast<long>(p.last - p.first);
        const long bound = n > 1 ? 3 * (n - 1) / 2 : 0;
        if (!Std) {
            o.calls_over_bound = std::max(0L, static_cast<long>(o.calls.size() / 2) - bound);
        }
        o.calls.clear();
    }
};

// Variant bit 1: == or a logging predicate, same parity.
struct algo_adjacent_find : two_ends {
    static const char* name() { return "segmented_adjacent_find"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", same parity" : ", ==");
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto end = unwrap(first, last);
            if (v / 2 != 0) {
                o.position = s.index_of(Std ? std::adjacent_find(first, end, pred)
                                            : tc::segmented_adjacent_find(first, last, pred));
            } else {
                o.position = s.index_of(Std ? std::adjacent_find(first, end)
                                            : tc::segmented_adjacent_find(first, last));
            }
        });
    }
};

// find_end with a predicate (same parity): the standard bounds the calls,
// at most M (N - M + 1) for a pattern of M in a range of N, not their order.
// (The bound is held to the library alone: the standard library at hand
// calls the predicate also where the pattern is longer than the range.)
struct algo_find_end_pred : two_ends {
    static const char* name() { return "segmented_find_end (predicate)"; }
    static std::string arguments(int, const case_params& p) { return "pattern " + list(p.pattern); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        const int* const pf = p.pattern.data();
        const int* const pl = pf + p.pattern.size();
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::find_end(first, unwrap(first, last), pf, pl, pred)
                                        : tc::segmented_find_end(first, last, pf, pl, pred));
        });
        const long n = static_cast<long>(p.last - p.first);
        const long m = static_cast<long>(p.pattern.size());
        const long bound = m != 0 && n >= m ? m * (n - m + 1) : 0;
        if (!Std) {
            o.calls_over_bound = std::max(0L, static_cast<long>(o.calls.size() / 2) - bound);
        }
        o.calls.clear();
    }
};

// ---------------------------------------------------------------- binary searches

// The searches need sorted values: each run sorts the container's values
// first, on both sides alike, and searches for p.bound (one of the values,
// or above them all).
template <class Sub>
void sort_values(Sub& s) {
    std::vector<int> v = s.values();
    std::sort(v.begin(), v.end());
    for (std::size_t k = 0; k != v.size(); ++k) {
        *s.at(k) = v[k];
    }
}

// Levels of segments a search crosses: none for a flat range or a sentinel
// end (the standard's loop), one or two for the segmented kinds.
inline long search_levels(kind_t k, int v) {
    return v % 2 != 0 || k == k_flat ? 0 : two_level(k) ? 2 : 1;
}

// Logs each comparator call as the indices of its two arguments (-1 for
// the key, which is no element).
struct call_pair_log {
    const element_index* where;
    std::vector<std::pair<long, long>>* calls;
    bool operator()(const int& a, const int& b) const {
        calls->push_back(std::make_pair((*where)(&a), (*where)(&b)));
        return a < b;
    }
};

inline long floor_log2(std::size_t n) {
    long l = 0;
    for (; n > 1; n /= 2) {
        ++l;
    }
    return l;
}

// The standard fixes only the number of comparisons of a binary search
// (log2(n) + O(1)), not which elements are compared, so the calls are
// judged rather than compared: every call must set the key against an
// element of the range, in the argument order of the standard's call
// (`key_side`: 0 element first, 1 key first, 2 either), and a search of n
// elements may make at most (levels + 1) * (floor(log2(n)) + 2) calls
// (`searches` times that and `extra` more: equal_range searches twice and
// may probe once more, binary_search compares once more). That is O(log n) and holds for the
// hierarchical search over these layouts (at most 13 segments a level)
// whatever the segments' sizes; binary_search_test holds layouts with
// even segments to the standard's log2(n) + O(1).
// The verdict, an empty list on both sides when all is well: the count and
// the bound when over it, then each stray call as its two indices.
inline std::vector<long> judge_calls(const std::vector<std::pair<long, long>>& calls,
                                     const case_params& p, long levels, long searches, long extra,
                                     int key_side) {
    std::vector<long> verdict;
    const long bound = searches * (levels + 1) * (floor_log2(p.last - p.first) + 2) + extra;
    if (static_cast<long>(calls.size()) > bound) {
        verdict.push_back(static_cast<long>(calls.size()));
        verdict.push_back(bound);
    }
    const long first = static_cast<long>(p.first);
    const long last = static_cast<long>(p.last);
    for (const std::pair<long, long>& c : calls) {
        const bool element_first = c.second == -1 && c.first >= first && c.first < last;
        const bool key_first = c.first == -1 && c.second >= first && c.second < last;
        if (!(key_side == 0   ? element_first
              : key_side == 1 ? key_first
                              : element_first || key_first)) {
            verdict.push_back(c.first);
            verdict.push_back(c.second);
        }
    }
    return verdict;
}

// Variant bit 0: iterator or sentinel end; bit 1: operator< or a comparator
// (whose calls are judged).
struct search_variants : sorted_variants {
    static std::string arguments(int, const case_params& p) {
        return "key " + std::to_string(p.bound);
    }
};

// One search: `call` runs the library's or the standard's form.
template <bool Std, class Sub, class Call>
void run_search(int v, Sub& s, const case_params& p, outcome& o, long searches, long extra,
                int key_side, Call call) {
    sort_values(s);
    std::vector<std::pair<long, long>> calls;
    const call_pair_log comp = {&s.where(), &calls};
    with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last),
             [&](auto first, auto last) { call(first, last, comp, v / 2 != 0); });
    o.calls = judge_calls(calls, p, search_levels(p.src.kind, v), searches, extra, key_side);
}

struct algo_lower_bound : search_variants {
    static const char* name() { return "segmented_lower_bound"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const int key = p.bound;
        run_search<Std>(v, s, p, o, 1, 0, 0, [&](auto first, auto last, auto comp, bool with) {
            const auto end = unwrap(first, last);
            o.position = s.index_of(Std ? (with ? std::lower_bound(first, end, key, comp)
                                                : std::lower_bound(first, end, key))
                                        : (with ? tc::segmented_lower_bound(first, last, key, comp)
                                                : tc::segmented_lower_bound(first, last, key)));
        });
    }
};

struct algo_upper_bound : search_variants {
    static const char* name() { return "segmented_upper_bound"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const int key = p.bound;
        run_search<Std>(v, s, p, o, 1, 0, 1, [&](auto first, auto last, auto comp, bool with) {
            const auto end = unwrap(first, last);
            o.position = s.index_of(Std ? (with ? std::upper_bound(first, end, key, comp)
                                                : std::upper_bound(first, end, key))
                                        : (with ? tc::segmented_upper_bound(first, last, key, comp)
                                                : tc::segmented_upper_bound(first, last, key)));
        });
    }
};

// Both ends of the answer, the second as the result.
struct algo_equal_range : search_variants {
    static const char* name() { return "segmented_equal_range"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const int key = p.bound;
        run_search<Std>(v, s, p, o, 2, 1, 2, [&](auto first, auto last, auto comp, bool with) {
            const auto end = unwrap(first, last);
            typedef decltype(first) It;
            const std::pair<It, It> r =
                Std ? (with ? std::equal_range(first, end, key, comp)
                            : std::equal_range(first, end, key))
                    : (with ? tc::segmented_equal_range(first, last, key, comp)
                            : tc::segmented_equal_range(first, last, key));
            o.position = s.index_of(r.first);
            o.result = s.index_of(r.second);
        });
    }
};

// lower_bound's calls and one more, with the key first.
struct algo_binary_search : search_variants {
    static const char* name() { return "segmented_binary_search"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const int key = p.bound;
        run_search<Std>(v, s, p, o, 1, 1, 2, [&](auto first, auto last, auto comp, bool with) {
            const auto end = unwrap(first, last);
            o.result = Std ? (with ? std::binary_search(first, end, key, comp)
                                   : std::binary_search(first, end, key))
                           : (with ? tc::segmented_binary_search(first, last, key, comp)
                                   : tc::segmented_binary_search(first, last, key));
        });
    }
};

// The partition point of x < bound over sorted values; the predicate's
// calls are judged as a comparator's with the element first.
struct algo_partition_point : two_ends {
    static const char* name() { return "segmented_partition_point"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        sort_values(s);
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::partition_point(first, unwrap(first, last), pred)
                                        : tc::segmented_partition_point(first, last, pred));
        });
        std::vector<std::pair<long, long>> calls;
        for (long x : o.calls) {
            calls.push_back(std::make_pair(x, -1L));
        }
        o.calls = judge_calls(calls, p, search_levels(p.src.kind, v), 1, 0, 0);
    }
};

// A scan: its calls are compared as they are, in the order of the standard
// library's loop (the first failing element, then the elements after it
// up to the first passing one); the standard leaves that order open, both
// standard libraries the project builds with follow it. Variant bit 1: the
// values as drawn (sorted one time in four) or sorted (always partitioned).
struct algo_is_partitioned : two_ends {
    static const char* name() { return "segmented_is_partitioned"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", sorted" : ", as drawn");
    }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        if (v / 2 != 0) {
            sort_values(s);
        }
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.result = Std ? std::is_partitioned(first, unwrap(first, last), pred)
                           : tc::segmented_is_partitioned(first, last, pred);
        });
    }
};

// ---------------------------------------------------------------- two ranges

// Logs every argument of a function object over two ranges: its index in
// the first container, its index in the second (-1 where it is none of its
// elements: an accumulator, a copy) and its value.
struct pair_log {
    const element_index* first;
    const element_index* second;
    std::vector<long>* calls;
    void arg(const int& x) const {
        calls->push_back((*first)(&x));
        calls->push_back((*second)(&x));
        calls->push_back(x);
    }
};

// transform: x * 2 + 1.
struct unary_fn {
    pair_log log;
    int operator()(const int& x) const {
        log.arg(x);
        return x * 2 + 1;
    }
};

// Neither associative nor commutative, so that any change in the order or
// the bracketing of the calls shows in the values: transform, the folds.
struct binary_fn {
    pair_log log;
    int operator()(const int& x, const int& y) const {
        log.arg(x);
        log.arg(y);
        return (x * 3 + y) % 1000;
    }
};

// equal, mismatch (x == y), lexicographical_compare (x < y).
struct pair_pred {
    pair_log log;
    bool less;
    bool operator()(const int& x, const int& y) const {
        log.arg(x);
        log.arg(y);
        return less ? x < y : x == y;
    }
};

// The kind of a container type.
template <class C>
struct kind_of;
template <>
struct kind_of<flat_container> : std::integral_constant<int, k_flat> {};
template <>
struct kind_of<seg_container> : std::integral_constant<int, k_seg> {};
template <>
struct kind_of<seg2_container> : std::integral_constant<int, k_seg2> {};
template <>
struct kind_of<deque_of<8>::type> : std::integral_constant<int, k_deque8> {};
template <>
struct kind_of<deque_of<16>::type> : std::integral_constant<int, k_deque16> {};
template <>
struct kind_of<deque_of<256>::type> : std::integral_constant<int, k_deque256> {};
template <>
struct kind_of<std_deque_container> : std::integral_constant<int, k_std_deque> {};
template <>
struct kind_of<joined_container> : std::integral_constant<int, k_joined> {};
template <>
struct kind_of<joined_deques_container> : std::integral_constant<int, k_joined_deques> {};

inline bool random_access_kind(int k) {
    return k == k_flat || k == k_deque8 || k == k_deque16 || k == k_deque256 || k == k_std_deque;
}

// The standard algorithm for the reference, the library's for the container.
#define DIFF_CALL(standard, library)                                                               \
    [&] {                                                                                          \
        if constexpr (Std) {                                                                       \
            return standard;                                                                       \
        } else {                                                                                   \
            return library;                                                                        \
        }                                                                                          \
    }()

// The algorithms over two ranges: variant v is the kind of the second range
// (a destination or a second source) built from p.two[v]; the copy and move
// forms have one more variant, the source container itself, overlapping.
// The first range ends in a sentinel where the case says so. Each variant
// runs one overload (F, fixed by v), so that every overload meets several
// kinds of second range and every kind of first range while each pairing
// is compiled once. A::go gets the first range, the second container, the
// index its output or second range starts at (the destination's end for the
// backward forms), the second range's length and, in the log, both
// containers.
// The kinds of second range an algorithm meets: one of two groups, each
// with every family (flat, one and two levels, the library's deque,
// std::deque), the algorithms alternating between them; so every kind meets
// every kind of first range in several algorithms, and the test compiles
// in reasonable time.
constexpr kind_t second_kinds[2][5] = {{k_flat, k_joined, k_seg2, k_deque256, k_std_deque},
                                       {k_flat, k_seg, k_joined_deques, k_deque8, k_std_deque}};

template <class A>
struct paired_algo {
    static const int group = 0;
    static const bool backward = false;
    static constexpr std::size_t forms = 1;
    static std::string form_name(std::size_t) { return "the one overload"; }
    static const int kinds = 5;
    static int variants() { return kinds; }
    static kind_t kind(int v) { return second_kinds[A::group][v]; }
    static std::size_t form(int v) { return static_cast<std::size_t>(kind(v)) % A::forms; }
    static std::string variant(int v) {
        return v == kinds ? std::string("into the source itself")
                          : std::string("second range ") + kind_name(kind(v)) + ", " +
                                A::form_name(form(v));
    }
    static std::string arguments(int v, const case_params& p) {
        std::string a = end_name(p.sentinel);
        if (v < kinds) {
            const kind_t k = kind(v);
            a += ", second " + describe(p.two[k]) + " from " + std::to_string(p.two_start[k]) +
                 ", length " + std::to_string(p.two_len[k]);
        }
        return a;
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        on_kind<void>(kind(v),
                      [&](auto t) { into<Std, typename decltype(t)::type>(kind(v), s, p, o); });
    }
    template <bool Std, class D, class Sub>
    static void into(int v, Sub& s, const case_params& p, outcome& o) {
        subject<typename std::conditional<Std, std::vector<int>, D>::type> d(p.two[v]);
        const pair_log log = {&s.where(), &d.where(), &o.calls};
        const std::size_t at = p.two_start[v] + (A::backward ? p.last - p.first : 0);
        const bool both_ra = random_access_kind(p.src.kind) && random_access_kind(v);
        with_end(p.sentinel, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            A::template go<Std, kind_of<D>::value % A::forms>(first, last, d, at, p.two_len[v],
                                                              both_ra, log, p, o);
        });
        o.dst_values = d.values();
        o.end_intact = o.end_intact && end_element_intact(d.container());
    }
};

// The copy and move forms, with the extra variant inside the source.
template <class A>
struct transfer_algo : paired_algo<A> {
    static int variants() { return paired_algo<A>::kinds + 1; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        if (v < paired_algo<A>::kinds) {
            paired_algo<A>::template run<Std>(v, s, p, o);
            return;
        }
        // A destination that a shrunk case no longer allows falls back to
        // the front (forward) or the end (backward), which always do.
        const std::size_t len = p.last - p.first;
        const std::size_t n = s.size();
        std::size_t d = A::backward ? p.ov_dst_last : p.ov_dst;
        const bool allowed = A::backward ? d <= n && d >= len && (d <= p.first || d >= p.last)
                                         : d + len <= n && (d <= p.first || d >= p.last);
        if (!allowed) {
            d = A::backward ? n : 0;
        }
        const pair_log log = {&s.where(), &s.where(), &o.calls};
        with_end(p.sentinel, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            A::template go<Std, 0>(first, last, s, d, len, false, log, p, o);
        });
    }
};

struct algo_copy : transfer_algo<algo_copy> {
    static const char* name() { return "segmented_copy"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params&, outcome& o) {
        o.position = d.index_of(DIFF_CALL(std::copy(first, unwrap(first, last), d.at(at)),
                                          tc::segmented_copy(first, last, d.at(at))));
    }
};

struct algo_move : transfer_algo<algo_move> {
    static const int group = 1;
    static const char* name() { return "segmented_move"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params&, outcome& o) {
        o.position = d.index_of(DIFF_CALL(std::move(first, unwrap(first, last), d.at(at)),
                                          tc::segmented_move(first, last, d.at(at))));
    }
};

struct algo_copy_backward : transfer_algo<algo_copy_backward> {
    static const int group = 1;
    static const bool backward = true;
    static const char* name() { return "segmented_copy_backward"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params&, outcome& o) {
        o.position = d.index_of(DIFF_CALL(std::copy_backward(first, unwrap(first, last), d.at(at)),
                                          tc::segmented_copy_backward(first, last, d.at(at))));
    }
};

struct algo_move_backward : transfer_algo<algo_move_backward> {
    static const bool backward = true;
    static const char* name() { return "segmented_move_backward"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params&, outcome& o) {
        o.position = d.index_of(DIFF_CALL(std::move_backward(first, unwrap(first, last), d.at(at)),
                                          tc::segmented_move_backward(first, last, d.at(at))));
    }
};

// The case's count from the range's first position (the end is unused).
struct algo_copy_n : paired_algo<algo_copy_n> {
    static const int group = 1;
    static const char* name() { return "segmented_copy_n"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f == 0 ? "int count" : "size_t count"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params& p, outcome& o) {
        typedef typename std::conditional<F == 0, int, std::size_t>::type Size;
        const Size n = count_as<Size>(p.count);
        // A count of zero or less copies nothing ([alg.copy]); libc++ 19's
        // copy_n over random-access iterators hands copy [first, first + n),
        // a negative length, so the reference is spelled as the standard says.
        o.position = d.index_of(DIFF_CALL(n > 0 ? std::copy_n(first, n, d.at(at)) : d.at(at),
                                          tc::segmented_copy_n(first, n, d.at(at))));
    }
};

// Unary into the second container; binary from the second container (from
// its start) written over the first range.
struct algo_transform : paired_algo<algo_transform> {
    static const char* name() { return "segmented_transform"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) {
        return f == 0 ? "unary" : "binary, written over the first range";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params&, outcome& o) {
        if constexpr (F == 0) {
            const unary_fn op = {log};
            o.position =
                d.index_of(DIFF_CALL(std::transform(first, unwrap(first, last), d.at(at), op),
                                     tc::segmented_transform(first, last, d.at(at), op)));
        } else {
            const binary_fn op = {log};
            const It r = DIFF_CALL(std::transform(first, unwrap(first, last), d.at(at), first, op),
                                   tc::segmented_transform(first, last, d.at(at), first, op));
            o.result = std::distance(first, r);
        }
    }
};

struct algo_swap_ranges : paired_algo<algo_swap_ranges> {
    static const int group = 1;
    static const char* name() { return "segmented_swap_ranges"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log&,
                   const case_params&, outcome& o) {
        o.position = d.index_of(DIFF_CALL(std::swap_ranges(first, unwrap(first, last), d.at(at)),
                                          tc::segmented_swap_ranges(first, last, d.at(at))));
    }
};

// The four overloads: second range by its start or by both ends, with ==
// or a predicate. Both ends are given as iterators (the standard's
// iterator forms).
inline std::string four_form_name(std::size_t f) {
    return std::string(f / 2 != 0 ? "both ends" : "second by its start") +
           (f % 2 != 0 ? ", predicate" : ", ==");
}

struct algo_mismatch : paired_algo<algo_mismatch> {
    static const int group = 1;
    static const char* name() { return "segmented_mismatch"; }
    static constexpr std::size_t forms = 4;
    static std::string form_name(std::size_t f) { return four_form_name(f); }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t len, bool,
                   const pair_log& log, const case_params&, outcome& o) {
        const pair_pred pred = {log, false};
        const auto f2 = d.at(at);
        const auto l2 = d.at(at + len);
        const It l = unwrap(first, last);
        const auto r = [&] {
            if constexpr (F == 0) {
                return DIFF_CALL(std::mismatch(first, l, f2),
                                 tc::segmented_mismatch(first, last, f2));
            } else if constexpr (F == 1) {
                return DIFF_CALL(std::mismatch(first, l, f2, pred),
                                 tc::segmented_mismatch(first, last, f2, pred));
            } else if constexpr (F == 2) {
                return DIFF_CALL(std::mismatch(first, l, f2, l2),
                                 tc::segmented_mismatch(first, l, f2, l2));
            } else {
                return DIFF_CALL(std::mismatch(first, l, f2, l2, pred),
                                 tc::segmented_mismatch(first, l, f2, l2, pred));
            }
        }();
        o.position = d.index_of(r.second);
        o.result = std::distance(first, r.first);
    }
};

// With both ends, the standard compares lengths first only where both
// iterators are random access; the reference is std::mismatch's walk where
// the tested ones are not.
struct algo_equal : paired_algo<algo_equal> {
    static const char* name() { return "segmented_equal"; }
    static constexpr std::size_t forms = 4;
    static std::string form_name(std::size_t f) { return four_form_name(f); }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t len, bool both_ra,
                   const pair_log& log, const case_params&, outcome& o) {
        const pair_pred pred = {log, false};
        const auto f2 = d.at(at);
        const auto l2 = d.at(at + len);
        const It l = unwrap(first, last);
        if constexpr (F == 0) {
            o.result = DIFF_CALL(std::equal(first, l, f2), tc::segmented_equal(first, last, f2));
        } else if constexpr (F == 1) {
            o.result = DIFF_CALL(std::equal(first, l, f2, pred),
                                 tc::segmented_equal(first, last, f2, pred));
        } else if constexpr (Std) {
            if (both_ra) {
                o.result =
                    F == 2 ? std::equal(first, l, f2, l2) : std::equal(first, l, f2, l2, pred);
            } else {
                const auto r = F == 2 ? std::mismatch(first, l, f2, l2)
                                      : std::mismatch(first, l, f2, l2, pred);
                o.result = r.first == l && r.second == l2;
            }
        } else if constexpr (F == 2) {
            o.result = tc::segmented_equal(first, l, f2, l2);
        } else {
            o.result = tc::segmented_equal(first, l, f2, l2, pred);
        }
    }
};

struct algo_lexicographical_compare : paired_algo<algo_lexicographical_compare> {
    static const char* name() { return "segmented_lexicographical_compare"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f != 0 ? "comparator" : "<"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t len, bool,
                   const pair_log& log, const case_params&, outcome& o) {
        const pair_pred comp = {log, true};
        const auto f2 = d.at(at);
        const auto l2 = d.at(at + len);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.result = DIFF_CALL(std::lexicographical_compare(first, l, f2, l2, comp),
                                 tc::segmented_lexicographical_compare(first, last, f2, l2, comp));
        } else {
            o.result = DIFF_CALL(std::lexicographical_compare(first, l, f2, l2),
                                 tc::segmented_lexicographical_compare(first, last, f2, l2));
        }
    }
};

// replace_copy(_if), remove_copy(_if): the case's old value and bound.
struct algo_replace_copy : paired_algo<algo_replace_copy> {
    static const int group = 1;
    static const char* name() { return "segmented_replace_copy"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) {
        return f != 0 ? "replace_copy_if, x < bound" : "replace_copy, x == old";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params& p, outcome& o) {
        const call_log one = {log.first, log.calls};
        const predicate pred = {one, p.bound, false};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.position = d.index_of(
                DIFF_CALL(std::replace_copy_if(first, l, out, pred, p.value),
                          tc::segmented_replace_copy_if(first, last, out, pred, p.value)));
        } else {
            o.position = d.index_of(
                DIFF_CALL(std::replace_copy(first, l, out, p.old_value, p.value),
                          tc::segmented_replace_copy(first, last, out, p.old_value, p.value)));
        }
    }
};

struct algo_remove_copy : paired_algo<algo_remove_copy> {
    static const char* name() { return "segmented_remove_copy"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) {
        return f != 0 ? "remove_copy_if, x < bound" : "remove_copy, x == old";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params& p, outcome& o) {
        const call_log one = {log.first, log.calls};
        const predicate pred = {one, p.bound, false};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.position =
                d.index_of(DIFF_CALL(std::remove_copy_if(first, l, out, pred),
                                     tc::segmented_remove_copy_if(first, last, out, pred)));
        } else {
            o.position =
                d.index_of(DIFF_CALL(std::remove_copy(first, l, out, p.old_value),
                                     tc::segmented_remove_copy(first, last, out, p.old_value)));
        }
    }
};

// The folds with binary_fn (or the default +, -, *), initial value p.value.
struct algo_partial_sum : paired_algo<algo_partial_sum> {
    static const int group = 1;
    static const char* name() { return "segmented_partial_sum"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f != 0 ? "operation" : "+"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params&, outcome& o) {
        const binary_fn op = {log};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.position = d.index_of(DIFF_CALL(std::partial_sum(first, l, out, op),
                                              tc::segmented_partial_sum(first, last, out, op)));
        } else {
            o.position = d.index_of(DIFF_CALL(std::partial_sum(first, l, out),
                                              tc::segmented_partial_sum(first, last, out)));
        }
    }
};

struct algo_adjacent_difference : paired_algo<algo_adjacent_difference> {
    static const char* name() { return "segmented_adjacent_difference"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f != 0 ? "operation" : "-"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params&, outcome& o) {
        const binary_fn op = {log};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.position =
                d.index_of(DIFF_CALL(std::adjacent_difference(first, l, out, op),
                                     tc::segmented_adjacent_difference(first, last, out, op)));
        } else {
            o.position = d.index_of(DIFF_CALL(std::adjacent_difference(first, l, out),
                                              tc::segmented_adjacent_difference(first, last, out)));
        }
    }
};

// inner_product and transform_reduce over two ranges. The standard leaves
// the order of transform_reduce's calls open; the library folds in order,
// so with logged operations its reference is inner_product's fold too.
template <bool TransformReduce>
struct algo_fold2 : paired_algo<algo_fold2<TransformReduce>> {
    static const int group = 1;
    static const char* name() {
        return TransformReduce ? "segmented_transform_reduce (two ranges)"
                               : "segmented_inner_product";
    }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f != 0 ? "operations" : "+ and *"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params& p, outcome& o) {
        const binary_fn op = {log};
        const auto f2 = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0 && TransformReduce) {
            // transform_reduce may group and order its operations as it
            // likes: only the sum is compared, under xor.
            const auto x = [](int a, int b) { return a ^ b; };
            const auto t = [](const int& a, const int& b) { return (a * 3 + b) % 1000; };
            o.result = DIFF_CALL(std::inner_product(first, l, f2, p.value, x, t),
                                 tc::segmented_transform_reduce(first, last, f2, p.value, x, t));
        } else if constexpr (TransformReduce) {
            o.result = DIFF_CALL(std::transform_reduce(first, l, f2, p.value),
                                 tc::segmented_transform_reduce(first, last, f2, p.value));
        } else if constexpr (F != 0) {
            o.result = DIFF_CALL(std::inner_product(first, l, f2, p.value, op, op),
                                 tc::segmented_inner_product(first, last, f2, p.value, op, op));
        } else {
            o.result = DIFF_CALL(std::inner_product(first, l, f2, p.value),
                                 tc::segmented_inner_product(first, last, f2, p.value));
        }
    }
};
typedef algo_fold2<false> algo_inner_product;
typedef algo_fold2<true> algo_transform_reduce2;

struct algo_inclusive_scan : paired_algo<algo_inclusive_scan> {
    static const char* name() { return "segmented_inclusive_scan"; }
    static constexpr std::size_t forms = 3;
    static std::string form_name(std::size_t f) {
        return f == 2 ? "operation and initial value" : f == 1 ? "operation" : "+";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params& p, outcome& o) {
        const binary_fn op = {log};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F == 2) {
            o.position =
                d.index_of(DIFF_CALL(std::inclusive_scan(first, l, out, op, p.value),
                                     tc::segmented_inclusive_scan(first, last, out, op, p.value)));
        } else if constexpr (F == 1) {
            o.position = d.index_of(DIFF_CALL(std::inclusive_scan(first, l, out, op),
                                              tc::segmented_inclusive_scan(first, last, out, op)));
        } else {
            o.position = d.index_of(DIFF_CALL(std::inclusive_scan(first, l, out),
                                              tc::segmented_inclusive_scan(first, last, out)));
        }
    }
};

struct algo_exclusive_scan : paired_algo<algo_exclusive_scan> {
    static const int group = 1;
    static const char* name() { return "segmented_exclusive_scan"; }
    static constexpr std::size_t forms = 2;
    static std::string form_name(std::size_t f) { return f != 0 ? "operation" : "+"; }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(It first, S last, D& d, std::size_t at, std::size_t, bool, const pair_log& log,
                   const case_params& p, outcome& o) {
        const binary_fn op = {log};
        const auto out = d.at(at);
        const It l = unwrap(first, last);
        if constexpr (F != 0) {
            o.position =
                d.index_of(DIFF_CALL(std::exclusive_scan(first, l, out, p.value, op),
                                     tc::segmented_exclusive_scan(first, last, out, p.value, op)));
        } else {
            o.position =
                d.index_of(DIFF_CALL(std::exclusive_scan(first, l, out, p.value),
                                     tc::segmented_exclusive_scan(first, last, out, p.value)));
        }
    }
};

#undef DIFF_CALL

// ---------------------------------------------------------------- checking

// Runs algorithm A, variant v, on the container of kind C and on the flat
// reference; returns the first difference, or an empty string.
template <class A, class C>
std::string check_on(int v, const case_params& p) {
    outcome expected;
    {
        subject<std::vector<int>> s(p.src);
        A::template run<true>(v, s, p, expected);
        expected.values = s.values();
    }
    outcome actual;
    subject<C> s(p.src);
    A::template run<false>(v, s, p, actual);
    actual.values = s.values();
    actual.end_intact = actual.end_intact && end_element_intact(s.container());
    return first_difference(expected, actual);
}

template <class A>
std::string check_algo(int v, const case_params& p) {
    return on_kind<std::string>(
        p.src.kind, [&](auto t) { return check_on<A, typename decltype(t)::type>(v, p); });
}

struct algorithm {
    const char* name;
    int variants;
    std::string (*variant)(int);
    std::string (*arguments)(int, const case_params&); // those that matter, for a failure line
    std::string (*check)(int, const case_params&);
};

template <class A>
algorithm entry() {
    const algorithm a = {A::name(), A::variants(), &A::variant, &A::arguments, &check_algo<A>};
    return a;
}

// The algorithms, compiled in four translation units (the instantiations
// of a whole list take one compiler several minutes):
// differential_one_range.cpp, differential_searches.cpp,
// differential_two_ranges.cpp and differential_two_range_scans.cpp.
std::vector<algorithm> one_range_algorithms();
std::vector<algorithm> search_algorithms();
std::vector<algorithm> two_range_algorithms();
std::vector<algorithm> two_range_scan_algorithms();

inline const std::vector<algorithm>& algorithms() {
    static const std::vector<algorithm> all = [] {
        std::vector<algorithm> list = one_range_algorithms();
        for (const std::vector<algorithm>& more :
             {search_algorithms(), two_range_algorithms(), two_range_scan_algorithms()}) {
            list.insert(list.end(), more.begin(), more.end());
        }
        return list;
    }();
    return all;
}

// Removes the source element at flat index x; the range and the count keep
// their other elements.
inline void erase_at(case_params& p, std::size_t x) {
    erase_element(p.src, x);
    if (x < p.src.front) {
        --p.src.front; // the same values stay at the front
    }
    if (x < p.first) {
        --p.first;
    } else if (p.count > 0 && x < p.first + static_cast<std::size_t>(p.count)) {
        --p.count;
    }
    if (x < p.last) {
        --p.last;
    }
}

// Makes a failing case smaller while it keeps failing: drops inner
// containers, segments and elements, simplifies values and the pattern.
inline void shrink(const algorithm& a, int v, case_params& p) {
    // A smaller source may pass more elements to copy_if: the destinations
    // grow to keep their room.
    const auto fails = [&](case_params& q) {
        const std::size_t need = passing(q.src.values(), q);
        for (int k = 0; k != kind_count; ++k) {
            make_room(q.dst[k], q.dst_start[k], need, 0);
        }
        return !a.check(v, q).empty();
    };
    bool progress = true;
    while (progress) {
        progress = false;
        // Runs of elements, halving the run length down to single ones.
        for (std::size_t len = std::max<std::size_t>(p.src.size() / 2, 1); len != 0; len /= 2) {
            for (std::size_t x = p.src.size(); x >= len;) {
                x -= len;
                case_params q = p;
                for (std::size_t r = 0; r != len; ++r) {
                    erase_at(q, x);
                }
                if (fails(q)) {
                    p = q;
                    progress = true;
                }
                x = std::min(x, p.src.size());
            }
        }
        for (std::size_t i = 0; i != p.src.parts.size(); ++i) {
            for (std::size_t j = p.src.parts[i].size(); j-- != 0;) {
                if (p.src.parts[i][j].empty() && (one_level(p.src.kind) || two_level(p.src.kind))) {
                    case_params q = p;
                    q.src.parts[i].erase(q.src.parts[i].begin() + static_cast<std::ptrdiff_t>(j));
                    if (fails(q)) {
                        p = q;
                        progress = true;
                    }
                }
            }
        }
        for (std::size_t i = p.src.parts.size(); two_level(p.src.kind) && i-- != 0;) {
            if (p.src.parts[i].empty()) {
                case_params q = p;
                q.src.parts.erase(q.src.parts.begin() + static_cast<std::ptrdiff_t>(i));
                if (fails(q)) {
                    p = q;
                    progress = true;
                }
            }
        }
        const std::vector<int> values = p.src.values();
        for (std::size_t x = 0; x != values.size(); ++x) {
            if (values[x] != 0) {
                case_params q = p;
                set_element(q.src, x, 0);
                if (fails(q)) {
                    p = q;
                    progress = true;
                }
            }
        }
        if (!p.pattern.empty()) {
            case_params q = p;
            q.pattern.pop_back();
            if (fails(q)) {
                p = q;
                progress = true;
            }
        }
    }
}

// The failure line of a failing run: the case shrunk, then its layout,
// range, arguments and first difference.
inline std::string failure_line(const algorithm& a, int v, case_params p) {
    shrink(a, v, p);
    return std::string(a.name) + " (" + a.variant(v) + ") over " + describe(p) + " [" +
           a.arguments(v, p) + "]: " + a.check(v, p);
}

// ---------------------------------------------------------------- driver

inline unsigned long long setting(int argc, char** argv, const char* flag, const char* env,
                                  unsigned long long fallback) {
    for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], flag) == 0) {
            return std::strtoull(argv[a + 1], nullptr, 0);
        }
    }
    const char* e = std::getenv(env);
    return e != nullptr && *e != '\0' ? std::strtoull(e, nullptr, 0) : fallback;
}

// The main of a differential test over `list`: --seed S, --cases N (or
// TESSEL_DIFF_SEED, TESSEL_DIFF_CASES); case k uses the seed S + k. Returns
// the exit status, 0 when no case differs.
inline int run_cases(int argc, char** argv, const std::vector<algorithm>& list,
                     const char* program) {
    for (int a = 1; a < argc; a += 2) {
        if (a + 1 == argc ||
            (std::strcmp(argv[a], "--seed") != 0 && std::strcmp(argv[a], "--cases") != 0)) {
            std::fprintf(stderr, "usage: %s [--seed S] [--cases N]\n", argv[0]);
            return 2;
        }
    }
    const unsigned long long seed = setting(argc, argv, "--seed", "TESSEL_DIFF_SEED", 20240611);
    const unsigned long long cases = setting(argc, argv, "--cases", "TESSEL_DIFF_CASES", 1000);
    const int most_reported = 10;

    int failures = 0;
    unsigned long long runs = 0;
    for (unsigned long long k = 0; k != cases && failures < most_reported; ++k) {
        chooser ch(seed + k);
        const case_params p = draw_case(ch);
        for (const algorithm& a : list) {
            for (int v = 0; v != a.variants; ++v) {
                ++runs;
                if (a.check(v, p).empty()) {
                    continue;
                }
                std::fprintf(stderr, "seed %llu: %s\n", seed + k, failure_line(a, v, p).c_str());
                ++failures;
            }
        }
    }
    std::printf("%s: %llu cases from seed %llu, %llu runs, %d differences\n", program, cases, seed,
                runs, failures);
    return failures == 0 ? 0 : 1;
}

} // namespace differential

#endif // TESSEL_TESTS_DIFFERENTIAL_HPP
