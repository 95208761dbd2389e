// SPDX-License-Identifier: MIT
// The paths beside the contiguous shortcuts, against the standard
// algorithms: copies and moves of elements that are not trivially copyable
// over overlapping ranges (the element-by-element loops, in the direction
// that keeps the overlap safe); equal and mismatch over doubles, where bytes
// are no guide (NaN never equals itself, -0.0 equals 0.0); random-access
// iterators that are not contiguous (reverse iterators, std::deque's own
// iterators without the adapter, a strided iterator of our own), which
// must never reach memmove or memcmp; and the in-place binary transform
// whose output is its second source. Each runs flat and over segmented
// layouts (the library's deque, a joined vector of vectors).
#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;

// A sequence of n values of T of one of three layouts: flat, blocks of 4 in
// the library's deque, or a joined vector of vectors of 0, 3, 1, 5 ...
// elements. contents() reads it back flat.
enum layout_t { l_flat, l_deque, l_joined };
const layout_t layouts[] = {l_flat, l_deque, l_joined};
const char* layout_name(layout_t l) {
    return l == l_flat ? "vector" : l == l_deque ? "deque<4>" : "joined";
}

template <class T>
struct holder {
    typedef tc::deque_impl<T, void, false, tc::deque_opt<0, 4, void, false>> deque4;
    std::vector<T> flat;
    deque4 dq;
    std::vector<std::vector<T>> nested;
    layout_t layout;

    holder(layout_t l, const std::vector<T>& values) : flat(), dq(values.size()), layout(l) {
        flat = values;
        std::copy(values.begin(), values.end(), dq.begin());
        const std::size_t sizes[] = {0, 3, 1, 5, 2};
        for (std::size_t k = 0, i = 0; i < values.size(); ++k) {
            const std::size_t m = std::min(sizes[k % 5], values.size() - i);
            nested.push_back(std::vector<T>(values.begin() + static_cast<std::ptrdiff_t>(i),
                                            values.begin() + static_cast<std::ptrdiff_t>(i + m)));
            i += m;
        }
        nested.push_back(std::vector<T>());
    }

    // f(begin, end) with the layout's iterators.
    template <class F>
    void with(F f) {
        if (layout == l_flat) {
            f(flat.begin(), flat.end());
        } else if (layout == l_deque) {
            f(dq.begin(), dq.end());
        } else {
            const auto view = tc::joined(nested);
            f(view.begin(), view.end());
        }
    }

    std::vector<T> contents() {
        std::vector<T> out;
        with([&out](auto b, auto e) { out.assign(b, e); });
        return out;
    }
};

std::vector<std::string> words(std::size_t n) {
    std::vector<std::string> w;
    for (std::size_t i = 0; i != n; ++i) {
        // Longer than any small-string buffer for some, so a bitwise copy
        // would share or lose heap buffers.
        w.push_back(std::string(i % 3 == 0 ? 40 : 2, static_cast<char>('a' + i % 26)) +
                    std::to_string(i));
    }
    return w;
}

// ------------------------------------------------ overlapping, non-trivial

struct shift_case {
    std::size_t n, from, to, shift;
};

// To the front by copy and move: [from, to) onto [from - shift, to - shift)
// (the destination starts before the source). To the back by copy_backward
// and move_backward: [from, to - shift) onto [from + shift, to) (the
// destination ends after the source's end).
const shift_case shifts[] = {
    {12, 3, 12, 1}, {12, 3, 11, 3}, {16, 5, 16, 4}, {16, 2, 9, 2}, {9, 1, 9, 1}, {13, 4, 13, 4},
};

template <class Do, class Std>
void check_shift(const char* what, bool to_front, Do run, Std reference) {
    for (layout_t l : layouts) {
        for (const shift_case& c : shifts) {
            const std::vector<std::string> w = words(c.n);
            std::vector<std::string> expect = w;
            const std::ptrdiff_t f = static_cast<std::ptrdiff_t>(c.from);
            const std::ptrdiff_t t = static_cast<std::ptrdiff_t>(c.to);
            const std::ptrdiff_t s = static_cast<std::ptrdiff_t>(c.shift);
            if (to_front) {
                reference(expect.begin() + f, expect.begin() + t, expect.begin() + (f - s));
            } else {
                reference(expect.begin() + f, expect.begin() + (t - s), expect.begin() + t);
            }
            holder<std::string> h(l, w);
            std::ptrdiff_t returned = -1;
            h.with([&](auto b, auto) {
                auto first = b, last = b, out = b;
                if (to_front) {
                    std::advance(first, f);
                    std::advance(last, t);
                    std::advance(out, f - s);
                } else {
                    std::advance(first, f);
                    std::advance(last, t - s);
                    std::advance(out, t);
                }
                returned = std::distance(b, run(first, last, out));
            });
            const std::ptrdiff_t expect_pos = to_front ? t - s : f + s;
            const std::string name = std::string(what) + " over " + layout_name(l) + " n " +
                                     std::to_string(c.n) + " [" + std::to_string(c.from) + ", " +
                                     std::to_string(c.to) + ") shift " + std::to_string(c.shift);
            const std::vector<std::string> got = h.contents();
            if (std::string(what).find("move") == std::string::npos) {
                EXPECT_EQ(got, expect) << name;
            } else {
                // Moved-from strings hold unspecified values: only the
                // destination is compared.
                const std::ptrdiff_t d0 = to_front ? f - s : f + s;
                for (std::ptrdiff_t k = d0; k != d0 + (t - f - (to_front ? 0 : s)); ++k) {
                    EXPECT_EQ(got[static_cast<std::size_t>(k)],
                              w[static_cast<std::size_t>(k + (to_front ? s : -s))])
                        << name << " at " << k;
                }
            }
            EXPECT_EQ(returned, expect_pos) << name << " returned position";
        }
    }
}

TEST(ElementWiseCopies, OverlappingStringsShiftedToTheFront) {
    check_shift(
        "copy", true, [](auto f, auto l, auto o) { return tc::segmented_copy(f, l, o); },
        [](auto f, auto l, auto o) { std::copy(f, l, o); });
    check_shift(
        "move", true, [](auto f, auto l, auto o) { return tc::segmented_move(f, l, o); },
        [](auto f, auto l, auto o) { std::move(f, l, o); });
}

TEST(ElementWiseCopies, OverlappingStringsShiftedToTheBack) {
    check_shift(
        "copy_backward", false,
        [](auto f, auto l, auto o) { return tc::segmented_copy_backward(f, l, o); },
        [](auto f, auto l, auto o) { std::copy_backward(f, l, o); });
    check_shift(
        "move_backward", false,
        [](auto f, auto l, auto o) { return tc::segmented_move_backward(f, l, o); },
        [](auto f, auto l, auto o) { std::move_backward(f, l, o); });
}

// ------------------------------------------------ trivially copyable, backward

// A backward piece of 16 bytes to 1 KiB whose runs do not overlap is moved by
// the library's own loop (64 and 16 bytes a step from the back, the first 16
// bytes stored last); others by memmove. Every length up to 1100 bytes, over
// elements of 1, 3 and 8 bytes, the output ending just past the source (the
// runs apart by one element: memmove), right after it, and a few elements
// later; the bytes around the output must stay as they were.
struct three_bytes {
    unsigned char b[3];
    bool operator==(const three_bytes& o) const {
        return b[0] == o.b[0] && b[1] == o.b[1] && b[2] == o.b[2];
    }
};

template <class T>
T nth_value(std::size_t i) {
    T t;
    unsigned char* p = reinterpret_cast<unsigned char*>(&t);
    for (std::size_t k = 0; k != sizeof(T); ++k) {
        p[k] = static_cast<unsigned char>(i * 7 + k * 3 + 1);
    }
    return t;
}

template <class T>
void check_backward_lengths(const char* type) {
    const std::size_t most = 1100 / sizeof(T);
    std::vector<T> start(3 * most + 16);
    for (std::size_t i = 0; i != start.size(); ++i) {
        start[i] = nth_value<T>(i);
    }
    for (std::size_t n = 0; n <= most; ++n) {
        const std::size_t gaps[] = {1, n, n + 5};
        for (std::size_t gap : gaps) {
            std::vector<T> expect = start, got = start;
            const std::ptrdiff_t f = 2, l = f + static_cast<std::ptrdiff_t>(n);
            const std::ptrdiff_t e = l + static_cast<std::ptrdiff_t>(gap);
            std::copy_backward(expect.begin() + f, expect.begin() + l, expect.begin() + e);
            const auto r =
                tc::segmented_copy_backward(got.begin() + f, got.begin() + l, got.begin() + e);
            ASSERT_TRUE(got == expect) << type << " n " << n << " gap " << gap;
            ASSERT_EQ(r - got.begin(), e - static_cast<std::ptrdiff_t>(n)) << type << " n " << n;
        }
    }
}

TEST(BackwardPieces, EveryLengthUpToTheSwitchToMemmove) {
    check_backward_lengths<unsigned char>("bytes");
    check_backward_lengths<three_bytes>("3-byte structs");
    check_backward_lengths<unsigned long long>("8-byte integers");
}

// shift_right over the library's deque of 256-int blocks: the pieces of a
// block fall where the shift puts them (85 of 256: two a block, 171 and 85
// ints; 256: whole blocks; 1: the runs overlap).
TEST(BackwardPieces, ShiftRightOverBlocksOf256) {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 256, void, false>> deque256;
    const std::size_t n = 3000;
    for (std::ptrdiff_t shift : {1, 5, 85, 255, 256, 300, 1000, 2999}) {
        std::vector<int> expect(n);
        for (std::size_t i = 0; i != n; ++i) {
            expect[i] = static_cast<int>(i);
        }
        deque256 d(n);
        std::copy(expect.begin(), expect.end(), d.begin());
        std::copy_backward(expect.begin(), expect.end() - shift, expect.end());
        const auto r = tc::segmented_shift_right(d.begin(), d.end(), shift);
        EXPECT_EQ(r - d.begin(), shift);
        EXPECT_TRUE(std::equal(expect.begin() + shift, expect.end(), d.begin() + shift))
            << "shift " << shift;
    }
}

// ------------------------------------------------ floating point

const double nan = std::numeric_limits<double>::quiet_NaN();

struct double_case {
    const char* name;
    std::vector<double> a, b;
};

// Same bytes but unequal (NaN), different bytes but equal (signed zeros),
// and plain differences, at the front, inside and at the back of blocks.
const double_case double_cases[] = {
    {"NaN alone", {nan}, {nan}},
    {"NaN mid-range", {1, 2, 3, 4, 5, nan, 7, 8, 9}, {1, 2, 3, 4, 5, nan, 7, 8, 9}},
    {"signed zeros", {0.0, -0.0, 1, 2, 3, 4, 5, -0.0}, {-0.0, 0.0, 1, 2, 3, 4, 5, 0.0}},
    {"zeros then NaN", {-0.0, 1, 2, 3, 4, 5, 6, nan}, {0.0, 1, 2, 3, 4, 5, 6, nan}},
    {"equal", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"last differs", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
};

TEST(FloatingPoint, EqualAndMismatchCompareValuesNotBytes) {
    for (const double_case& c : double_cases) {
        const std::ptrdiff_t expect =
            std::mismatch(c.a.begin(), c.a.end(), c.b.begin()).first - c.a.begin();
        const bool expect_equal = std::equal(c.a.begin(), c.a.end(), c.b.begin());
        for (layout_t la : layouts) {
            for (layout_t lb : layouts) {
                holder<double> ha(la, c.a);
                holder<double> hb(lb, c.b);
                const std::string name =
                    std::string(c.name) + ", " + layout_name(la) + " with " + layout_name(lb);
                ha.with([&](auto f1, auto l1) {
                    hb.with([&](auto f2, auto l2) {
                        EXPECT_EQ(std::distance(f1, tc::segmented_mismatch(f1, l1, f2).first),
                                  expect)
                            << name << " mismatch";
                        EXPECT_EQ(std::distance(f1, tc::segmented_mismatch(f1, l1, f2, l2).first),
                                  expect)
                            << name << " mismatch, both ends";
                        EXPECT_EQ(tc::segmented_equal(f1, l1, f2), expect_equal)
                            << name << " equal";
                        EXPECT_EQ(tc::segmented_equal(f1, l1, f2, l2), expect_equal)
                            << name << " equal, both ends";
                    });
                });
            }
        }
    }
}

// ------------------------------------------------ not contiguous

// Every other element of a vector: random access, not contiguous.
template <class T>
class strided {
public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef T value_type;
    typedef std::ptrdiff_t difference_type;
    typedef T* pointer;
    typedef T& reference;

    explicit strided(T* p) : p_(p) {}
    T& operator*() const { return *p_; }
    T& operator[](difference_type n) const { return p_[2 * n]; }
    strided& operator++() {
        p_ += 2;
        return *this;
    }
    strided operator++(int) {
        strided o = *this;
        p_ += 2;
        return o;
    }
    strided& operator--() {
        p_ -= 2;
        return *this;
    }
    strided operator--(int) {
        strided o = *this;
        p_ -= 2;
        return o;
    }
    strided& operator+=(difference_type n) {
        p_ += 2 * n;
        return *this;
    }
    strided& operator-=(difference_type n) {
        p_ -= 2 * n;
        return *this;
    }
    friend strided operator+(strided a, difference_type n) { return a += n; }
    friend strided operator+(difference_type n, strided a) { return a += n; }
    friend strided operator-(strided a, difference_type n) { return a -= n; }
    friend difference_type operator-(strided a, strided b) { return (a.p_ - b.p_) / 2; }
    friend bool operator==(strided a, strided b) { return a.p_ == b.p_; }
    friend bool operator!=(strided a, strided b) { return a.p_ != b.p_; }
    friend bool operator<(strided a, strided b) { return a.p_ < b.p_; }
    friend bool operator>(strided a, strided b) { return a.p_ > b.p_; }
    friend bool operator<=(strided a, strided b) { return a.p_ <= b.p_; }
    friend bool operator>=(strided a, strided b) { return a.p_ >= b.p_; }

private:
    T* p_;
};

std::vector<int> iota_ints(std::size_t n, int from) {
    std::vector<int> v(n);
    for (int& x : v) {
        x = from++;
    }
    return v;
}

// Sources and destinations that are random access but not contiguous:
// the results must be the standard algorithm's.
template <class MakeSrc, class MakeDst>
void check_not_contiguous(const std::string& name, MakeSrc src_of, MakeDst dst_of) {
    const std::vector<int> values = iota_ints(20, 1);
    {
        std::vector<int> s1 = values, d1(40, 0), s2 = values, d2(40, 0);
        std::copy(src_of(s1, 0), src_of(s1, 10), dst_of(d1, 0));
        tc::segmented_copy(src_of(s2, 0), src_of(s2, 10), dst_of(d2, 0));
        EXPECT_EQ(d2, d1) << name << " copy";
        std::move(src_of(s1, 0), src_of(s1, 10), dst_of(d1, 3));
        tc::segmented_move(src_of(s2, 0), src_of(s2, 10), dst_of(d2, 3));
        EXPECT_EQ(d2, d1) << name << " move";
        std::copy_backward(src_of(s1, 0), src_of(s1, 10), dst_of(d1, 12));
        tc::segmented_copy_backward(src_of(s2, 0), src_of(s2, 10), dst_of(d2, 12));
        EXPECT_EQ(d2, d1) << name << " copy_backward";
        std::copy_n(src_of(s1, 1), 8, dst_of(d1, 2));
        tc::segmented_copy_n(src_of(s2, 1), 8, dst_of(d2, 2));
        EXPECT_EQ(d2, d1) << name << " copy_n";
    }
    // equal and mismatch: a second range that matches the first one
    // element for element only through the iterators, not as bytes.
    for (std::size_t differ = 0; differ != 11; ++differ) {
        std::vector<int> a = values, b(40, 0);
        std::copy(src_of(a, 0), src_of(a, 10), dst_of(b, 0));
        if (differ != 10) {
            *dst_of(b, static_cast<std::ptrdiff_t>(differ)) += 100;
        }
        const std::string what = name + " differing at " + std::to_string(differ);
        EXPECT_EQ(tc::segmented_equal(src_of(a, 0), src_of(a, 10), dst_of(b, 0)), differ == 10)
            << what;
        EXPECT_EQ(
            std::distance(src_of(a, 0),
                          tc::segmented_mismatch(src_of(a, 0), src_of(a, 10), dst_of(b, 0)).first),
            static_cast<std::ptrdiff_t>(differ))
            << what;
    }
}

TEST(NotContiguous, ReverseAndStridedIteratorsTakeTheLoop) {
    const auto plain = [](std::vector<int>& v, std::ptrdiff_t i) { return v.begin() + i; };
    const auto reversed = [](std::vector<int>& v, std::ptrdiff_t i) { return v.rbegin() + i; };
    const auto reversed_ptr = [](std::vector<int>& v, std::ptrdiff_t i) {
        return std::reverse_iterator<int*>(v.data() + v.size()) + i;
    };
    const auto stride = [](std::vector<int>& v, std::ptrdiff_t i) {
        return strided<int>(v.data()) + i;
    };
    check_not_contiguous("reverse into vector", reversed, plain);
    check_not_contiguous("vector into reverse", plain, reversed);
    check_not_contiguous("reverse pointers both sides", reversed_ptr, reversed_ptr);
    check_not_contiguous("strided into vector", stride, plain);
    check_not_contiguous("vector into strided", plain, stride);
}

// std::deque's iterators, where the adapter is not included: random access,
// walked as one flat range.
TEST(NotContiguous, StdDequeIteratorsWithoutTheAdapter) {
    std::deque<int> src;
    for (int i = 0; i != 300; ++i) {
        src.push_front(i); // blocks not aligned to the front
    }
    std::deque<int> d1(320, -1), d2(320, -1);
    std::copy(src.begin() + 5, src.end(), d1.begin() + 7);
    tc::segmented_copy(src.begin() + 5, src.end(), d2.begin() + 7);
    EXPECT_EQ(d2, d1) << "copy";
    std::copy_backward(src.begin(), src.end() - 9, d1.end() - 1);
    tc::segmented_copy_backward(src.begin(), src.end() - 9, d2.end() - 1);
    EXPECT_EQ(d2, d1) << "copy_backward";
    std::deque<int> same(src.begin(), src.end());
    same[200] = -5;
    EXPECT_EQ(tc::segmented_mismatch(src.begin(), src.end(), same.begin()).first - src.begin(),
              200);
    EXPECT_FALSE(tc::segmented_equal(src.begin(), src.end(), same.begin()));
    EXPECT_TRUE(tc::segmented_equal(src.begin(), src.begin() + 200, same.begin()));
}

// ------------------------------------------------ finding a number

// Ranges of up to 160 numbers (several 64-byte trips of every width), from
// four alignments of a vector and across the pieces of a joined vector of
// vectors: find, find_first_of (sets of 1 to 4 numbers), search and search_n
// by == against the standard algorithms, with the first match at every
// position (or none) and a second one after it, next to it every seventh
// time.
template <class T, class Value>
void check_finds(Value value_of) {
    const T wanted = value_of(0);
    for (std::size_t n = 0; n <= 160; ++n) {
        for (std::size_t m = 0; m <= n; ++m) {
            std::vector<T> v(n + 3);
            for (std::size_t i = 0; i != v.size(); ++i) {
                v[i] = value_of(1 + i % 50);
            }
            if (m < n) {
                v[m + 3] = wanted;
            }
            const std::size_t again = m + 1 + m % 7;
            if (again < n) {
                v[again + 3] = wanted;
            }
            const T pattern[2] = {wanted, m + 1 < n ? v[m + 4] : wanted};
            const T set[4] = {value_of(51), value_of(52), value_of(53), wanted};
            const T* const set_first = set + (n + m) % 4; // 1 to 4 numbers
            const std::string name = std::to_string(n) + " elements of " +
                                     std::to_string(sizeof(T)) + " bytes, match at " +
                                     std::to_string(m);
            for (std::ptrdiff_t from = 0; from <= 3; ++from) {
                const auto f = v.cbegin() + from, l = f + static_cast<std::ptrdiff_t>(n);
                ASSERT_EQ(std::find(f, l, wanted) - f, tc::segmented_find(f, l, wanted) - f)
                    << name << ", vector from " << from;
                ASSERT_EQ(std::search(f, l, pattern, pattern + 2) - f,
                          tc::segmented_search(f, l, pattern, pattern + 2) - f)
                    << name << ", vector from " << from;
                ASSERT_EQ(std::find_first_of(f, l, set_first, set + 4) - f,
                          tc::segmented_find_first_of(f, l, set_first, set + 4) - f)
                    << name << ", vector from " << from;
                ASSERT_EQ(std::search_n(f, l, 2, wanted) - f,
                          tc::segmented_search_n(f, l, 2, wanted) - f)
                    << name << ", vector from " << from;
            }
            std::vector<std::vector<T>> pieces;
            const std::size_t sizes[] = {37, 0, 70, 5, 130};
            for (std::size_t k = 0, i = 3; i < v.size(); ++k) {
                const std::size_t c = std::min(sizes[k % 5], v.size() - i);
                pieces.push_back(std::vector<T>(v.begin() + static_cast<std::ptrdiff_t>(i),
                                                v.begin() + static_cast<std::ptrdiff_t>(i + c)));
                i += c;
            }
            const auto view = tc::joined(pieces);
            const std::vector<T> flat(v.begin() + 3, v.end());
            const auto distance = [&view](decltype(view.begin()) it) {
                return std::distance(view.begin(), it);
            };
            ASSERT_EQ(std::find(flat.begin(), flat.end(), wanted) - flat.begin(),
                      distance(tc::segmented_find(view.begin(), view.end(), wanted)))
                << name << ", joined";
            ASSERT_EQ(
                std::find_first_of(flat.begin(), flat.end(), set_first, set + 4) - flat.begin(),
                distance(tc::segmented_find_first_of(view.begin(), view.end(), set_first, set + 4)))
                << name << ", joined";
            ASSERT_EQ(
                std::search(flat.begin(), flat.end(), pattern, pattern + 2) - flat.begin(),
                distance(tc::segmented_search(view.begin(), view.end(), pattern, pattern + 2)))
                << name << ", joined";
            ASSERT_EQ(std::search_n(flat.begin(), flat.end(), 2, wanted) - flat.begin(),
                      distance(tc::segmented_search_n(view.begin(), view.end(), 2, wanted)))
                << name << ", joined";
        }
    }
}

TEST(FindNumbers, EveryMatchPositionOfShortRanges) {
    check_finds<unsigned char>([](std::size_t i) { return static_cast<unsigned char>(i); });
    check_finds<short>([](std::size_t i) { return static_cast<short>(static_cast<int>(i) - 20); });
    check_finds<int>([](std::size_t i) { return static_cast<int>(i) * 1000; });
    check_finds<long long>([](std::size_t i) { return static_cast<long long>(i) << 40; });
    static int pool[54];
    check_finds<const int*>([](std::size_t i) { return static_cast<const int*>(&pool[i]); });
}

// Integers looked for with a value of another integer type: x == value
// compares both converted to their common type, so a value that does not
// fit the elements' type matches nothing, even where it wraps to one of
// them.
template <class E, class T>
void check_other_type(const char* name, E decoy, E match, T value) {
    std::vector<E> v(200, E(1));
    v[70] = decoy;
    v[150] = match;
    const std::vector<std::vector<E>> pieces = {std::vector<E>(v.begin(), v.begin() + 90),
                                                std::vector<E>(v.begin() + 90, v.end())};
    const auto view = tc::joined(pieces);
    const auto want = std::find(v.begin(), v.end(), value) - v.begin();
    EXPECT_EQ(want, tc::segmented_find(v.begin(), v.end(), value) - v.begin()) << name;
    EXPECT_EQ(want, std::distance(view.begin(), tc::segmented_find(view, value)))
        << name << ", joined";
    EXPECT_EQ(std::search_n(v.begin(), v.end(), 1, value) - v.begin(),
              tc::segmented_search_n(v.begin(), v.end(), 1, value) - v.begin())
        << name;
}

TEST(FindNumbers, ValuesOfAnotherIntegerType) {
    check_other_type<unsigned char, int>("300 among bytes, 44 there", 44, 45, 300);
    check_other_type<unsigned char, int>("-1 among bytes, 255 there", 255, 2, -1);
    check_other_type<unsigned char, int>("255 among bytes", 3, 255, 255);
    check_other_type<short, int>("65535 among shorts, -1 there", -1, 2, 65535);
    check_other_type<long long, int>("5 among long longs", 4, 5, 5);
    check_other_type<int, long long>("2^32 + 5 among ints, 5 there", 5, 6, (1LL << 32) + 5);
    check_other_type<char, bool>("true among chars", 2, 1, true);
}

// ------------------------------------------------ transform into its second source

TEST(InPlaceTransform, OutputIsTheSecondSourceOrAnother) {
    const std::vector<int> a = iota_ints(23, 1), b = iota_ints(23, 100);
    const auto op = [](int x, int y) { return x * 3 - y; };
    for (layout_t la : layouts) {
        for (layout_t lb : layouts) {
            std::vector<int> expect = b;
            std::transform(a.begin(), a.end(), expect.begin(), expect.begin(), op);
            holder<int> ha(la, a);
            holder<int> hb(lb, b);
            ha.with([&](auto f1, auto l1) {
                hb.with([&](auto f2, auto l2) {
                    const auto out = tc::segmented_transform(f1, l1, f2, f2, op);
                    EXPECT_TRUE(out == l2) << layout_name(la) << " with " << layout_name(lb);
                });
            });
            EXPECT_EQ(hb.contents(), expect) << layout_name(la) << " with " << layout_name(lb);
            EXPECT_EQ(ha.contents(), a) << layout_name(la) << " with " << layout_name(lb);
            // An output of the second source's own type elsewhere is no update
            // in place: the second source stays as it was.
            holder<int> hs(lb, b), ho(lb, std::vector<int>(23, -1));
            ha.with([&](auto f1, auto l1) {
                hs.with([&](auto f2, auto) {
                    ho.with([&](auto o, auto lo) {
                        EXPECT_TRUE(tc::segmented_transform(f1, l1, f2, o, op) == lo);
                    });
                });
            });
            EXPECT_EQ(ho.contents(), expect) << layout_name(la) << " into " << layout_name(lb);
            EXPECT_EQ(hs.contents(), b) << layout_name(la) << " into " << layout_name(lb);
        }
    }
}

// The range form stops at the shorter range; its output may be the second
// range's start (updated in place) or elsewhere.
TEST(InPlaceTransform, RangeFormUpToTheShorterRange) {
    const std::vector<int> a = iota_ints(23, 1), b = iota_ints(30, 100);
    const auto op = [](int x, int y) { return x * 3 - y; };
    std::vector<int> expect = b;
    std::transform(a.begin(), a.end(), expect.begin(), expect.begin(), op);
    holder<int> ha(l_deque, a);
    for (layout_t lb : {l_flat, l_deque}) {
        holder<int> hb(lb, b), hs(lb, b), ho(lb, std::vector<int>(30, -1));
        const auto both = [&](auto& in_place, auto& source, auto& other) {
            EXPECT_TRUE(tc::segmented_transform(ha.dq, in_place, in_place.begin(), op) ==
                        in_place.begin() + 23);
            EXPECT_TRUE(tc::segmented_transform(ha.dq, source, other.begin(), op) ==
                        other.begin() + 23);
        };
        if (lb == l_flat) {
            both(hb.flat, hs.flat, ho.flat);
        } else {
            both(hb.dq, hs.dq, ho.dq);
        }
        std::vector<int> into_other(30, -1);
        std::copy(expect.begin(), expect.begin() + 23, into_other.begin());
        EXPECT_EQ(hb.contents(), expect) << layout_name(lb);
        EXPECT_EQ(hs.contents(), b) << layout_name(lb);
        EXPECT_EQ(ho.contents(), into_other) << layout_name(lb);
    }
}

} // namespace
