// SPDX-License-Identifier: MIT
// seg_vector: a one-level segmented test container, a vector of segments
// whose layout the tests control exactly (empty segments anywhere, segments
// of one element). One extra end segment holding a single element sits
// behind the contents: end() is a real element position, and every forward
// search for the next non-empty segment stops there without a bounds test.
#ifndef TESSEL_TEST_SEG_VECTOR_HPP
#define TESSEL_TEST_SEG_VECTOR_HPP

#include <container/detail_algo/segmented_iterator.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <iterator>
#include <utility>

namespace test_detail {

template <class T, class Category = std::bidirectional_iterator_tag>
class seg_vector;

// Never rests at a segment's end nor in an empty segment.
template <class T, class Category = std::bidirectional_iterator_tag>
class seg_vector_iterator {
public:
    typedef Category iterator_category;
    typedef T value_type;
    typedef std::ptrdiff_t difference_type;
    typedef T* pointer;
    typedef T& reference;
    typedef tessel::container::vector<T> segment_type;

    segment_type* seg;
    T* cur;

    seg_vector_iterator() : seg(0), cur(0) {}
    seg_vector_iterator(segment_type* s, T* c) : seg(s), cur(c) {}

    reference operator*() const { return *cur; }
    pointer operator->() const { return cur; }

    seg_vector_iterator& operator++() {
        if (cur + 1 == seg->data() + seg->size()) {
            do {
                ++seg;
            } while (seg->size() == 0);
            cur = seg->data();
        } else {
            ++cur;
        }
        return *this;
    }
    seg_vector_iterator operator++(int) {
        seg_vector_iterator old(*this);
        ++*this;
        return old;
    }
    seg_vector_iterator& operator--() {
        if (cur == seg->data()) {
            do {
                --seg;
            } while (seg->size() == 0);
            cur = seg->data() + seg->size();
        }
        --cur;
        return *this;
    }
    seg_vector_iterator operator--(int) {
        seg_vector_iterator old(*this);
        --*this;
        return old;
    }

    friend bool operator==(const seg_vector_iterator& a, const seg_vector_iterator& b) {
        return a.seg == b.seg && a.cur == b.cur;
    }
    friend bool operator!=(const seg_vector_iterator& a, const seg_vector_iterator& b) {
        return !(a == b);
    }
};

template <class T, class Category>
class seg_vector {
public:
    typedef seg_vector_iterator<T, Category> iterator;
    typedef tessel::container::vector<T> segment_type;

    // The segments in order, the end segment last.
    tessel::container::vector<segment_type> segs;

    seg_vector() { segs.push_back(segment_type(1, T())); }

    void add_segment(std::size_t n, const T& value) { insert_segment(segment_type(n, value)); }

    template <class It>
    void add_segment_range(It first, It last) {
        segment_type s;
        s.assign(first, last);
        insert_segment(std::move(s));
    }

    void add_segment_from_ints(const int* first, const int* last) {
        segment_type s;
        s.reserve(static_cast<std::size_t>(last - first));
        for (; first != last; ++first) {
            s.push_back(*first);
        }
        insert_segment(std::move(s));
    }

    iterator begin() {
        segment_type* s = segs.data();
        while (s->size() == 0) {
            ++s;
        }
        return iterator(s, s->data());
    }

    iterator end() {
        segment_type* s = segs.data() + (segs.size() - 1);
        return iterator(s, s->data());
    }

    std::size_t total_size() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
            n += segs[i].size();
        }
        return n;
    }

private:
    // A segment built here but not inserted is released by its destructor
    // if the insertion throws; the container is then unchanged.
    void insert_segment(segment_type&& s) { segs.insert(segs.end() - 1, std::move(s)); }
};

} // namespace test_detail

namespace tessel {
namespace container {

template <class T, class Category>
struct segmented_iterator_traits<test_detail::seg_vector_iterator<T, Category>> {
    typedef test_detail::seg_vector_iterator<T, Category> iterator;
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef tessel::container::vector<T>* segment_iterator;
    typedef vec_iterator<T*, false> local_iterator;

    static segment_iterator segment(const iterator& it) { return it.seg; }
    static local_iterator local(const iterator& it) { return local_iterator(it.cur); }
    static local_iterator begin(segment_iterator s) { return local_iterator(s->data()); }
    static local_iterator end(segment_iterator s) { return local_iterator(s->data() + s->size()); }
    static iterator compose(segment_iterator s, local_iterator p) {
        if (p == end(s)) {
            do {
                ++s;
            } while (s->size() == 0);
            return iterator(s, s->data());
        }
        return iterator(s, p.get_ptr());
    }
};

} // namespace container
} // namespace tessel

#endif
