// SPDX-License-Identifier: MIT
// The range-shape harness: lays the same n values out in one or two levels
// of segments, split in different places, with and without empty segments,
// always followed by one filler element that the algorithm under test must
// not touch, and runs a check object over every shape that fits n.
//
// A shape spec has one letter per level: "s" keeps the level in one part,
// "m" splits it in two, "e" splits it in two and adds an empty segment (or
// empty inner container) before, between and after the parts.
#ifndef TESSEL_TEST_SHAPE_HARNESS_HPP
#define TESSEL_TEST_SHAPE_HARNESS_HPP

#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/vector.hpp>

#include <cstddef>
#include <iterator>
#include <utility>

namespace test_detail {

inline const char* const* shape_specs(std::size_t level, std::size_t& count) {
    static const char* const d1[] = {"m", "s"};
    static const char* const d2[] = {"mm", "ms", "sm", "ss"};
    if (level == 1) {
        count = 2;
        return d1;
    }
    count = 4;
    return d2;
}

inline const char* const* shape_specs_empty(std::size_t level, std::size_t& count) {
    static const char* const d1[] = {"e"};
    static const char* const d2[] = {"ee", "em", "es", "me", "se"};
    if (level == 1) {
        count = 1;
        return d1;
    }
    count = 5;
    return d2;
}

// Size of the first part when a level of r >= 1 values is split.
inline std::size_t shape_half(std::size_t r) {
    return r <= 2 ? 1 : r / 2;
}

// Every "m" or "e" needs at least one value left to split.
inline bool shape_fits(const char* spec, std::size_t n) {
    std::size_t r = n;
    for (; *spec != '\0'; ++spec) {
        if (*spec == 'm' || *spec == 'e') {
            if (r == 0) {
                return false;
            }
            r -= shape_half(r);
        }
    }
    return true;
}

template <class T, class Category>
void make_range(seg_vector<T, Category>& c, const char* spec, const int* data, std::size_t n,
                int filler) {
    tessel::container::vector<int> v;
    v.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        v.push_back(data[i]);
    }
    v.push_back(filler);
    const int* p = v.data();
    const int* end = p + n + 1;
    if (spec[0] == 's') {
        c.add_segment_from_ints(p, end);
        return;
    }
    const bool empties = spec[0] == 'e';
    const int* mid = p + shape_half(n);
    if (empties) {
        c.add_segment_from_ints(p, p);
    }
    c.add_segment_from_ints(p, mid);
    if (empties) {
        c.add_segment_from_ints(p, p);
    }
    c.add_segment_from_ints(mid, end);
    if (empties) {
        c.add_segment_from_ints(p, p);
    }
}

template <class T, class Category>
void make_range(seg2_vector<T, Category>& c, const char* spec, const int* data, std::size_t n,
                int filler) {
    typedef seg_vector<T, Category> inner_type;
    if (spec[0] == 's') {
        inner_type inner;
        make_range(inner, spec + 1, data, n, filler);
        c.add_segment(std::move(inner));
        return;
    }
    const bool empties = spec[0] == 'e';
    const std::size_t h = shape_half(n);
    if (empties) {
        c.add_segment(inner_type());
    }
    {
        // The first part is always one flat segment, whatever the inner letter.
        inner_type inner;
        inner.add_segment_from_ints(data, data + h);
        c.add_segment(std::move(inner));
    }
    if (empties) {
        c.add_segment(inner_type());
    }
    {
        inner_type inner;
        make_range(inner, spec + 1, data + h, n - h, filler);
        c.add_segment(std::move(inner));
    }
    if (empties) {
        c.add_segment(inner_type());
    }
}

template <class Cont, class Check>
void run_shape(const char* spec, const int* data, std::size_t n, int filler, const Check& check) {
    Cont c;
    make_range(c, spec, data, n, filler);
    check(c, n, spec);
}

template <class T, class Category, class Check>
void with_shape(std::size_t level, const char* spec, const int* data, std::size_t n, int filler,
                Check check) {
    if (level == 1) {
        run_shape<seg_vector<T, Category>>(spec, data, n, filler, check);
    } else {
        run_shape<seg2_vector<T, Category>>(spec, data, n, filler, check);
    }
}

// Family 0 uses shape_specs, family 1 shape_specs_empty; within a family the
// level-1 shapes run before the level-2 ones, in table order.
template <class T, class Category, class Check>
void for_each_shape_fam_cat(std::size_t families, const int* data, std::size_t n, int filler,
                            Check check) {
    for (std::size_t f = 0; f < families; ++f) {
        for (std::size_t level = 1; level <= 2; ++level) {
            std::size_t count = 0;
            const char* const* specs =
                f == 0 ? shape_specs(level, count) : shape_specs_empty(level, count);
            for (std::size_t i = 0; i < count; ++i) {
                if (shape_fits(specs[i], n)) {
                    with_shape<T, Category>(level, specs[i], data, n, filler, check);
                }
            }
        }
    }
}

// The range sizes every shape matrix runs over, in this order.
inline const std::size_t* shape_matrix_sizes(std::size_t& count) {
    static const std::size_t sizes[] = {0, 1, 2, 5, 12};
    count = sizeof(sizes) / sizeof(sizes[0]);
    return sizes;
}

// The plain shape matrix: check over every shape of every matrix size.
template <class Check>
void for_each_matrix_shape(const int* data, int filler, Check check) {
    std::size_t count = 0;
    const std::size_t* sizes = shape_matrix_sizes(count);
    for (std::size_t k = 0; k < count; ++k) {
        for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, sizes[k], filler,
                                                                     check);
    }
}

template <class Cont>
typename Cont::iterator iter_at(Cont& c, std::size_t i) {
    typename Cont::iterator it = c.begin();
    for (; i != 0; --i) {
        ++it;
    }
    return it;
}

template <class It>
tessel::container::vector<int> flatten_ints(It first, It last) {
    tessel::container::vector<int> out;
    for (; first != last; ++first) {
        out.push_back(*first);
    }
    return out;
}

template <class Cont>
tessel::container::vector<int> flatten_n_ints(Cont& c, std::size_t n) {
    return flatten_ints(c.begin(), iter_at(c, n));
}

template <class Cont>
bool filler_intact(Cont& c, std::size_t n, int filler) {
    return *iter_at(c, n) == filler;
}

} // namespace test_detail

#endif
