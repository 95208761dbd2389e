// SPDX-License-Identifier: MIT
// seg2_vector: a two-level segmented test container, a vector of seg_vector.
// Its iterator's local iterator is itself segmented, which makes every
// algorithm recurse one level. An end container (never empty) sits behind
// the contents so that end() is a real element position.
#ifndef TESSEL_TEST_SEG2_VECTOR_HPP
#define TESSEL_TEST_SEG2_VECTOR_HPP

#include "seg_vector.hpp"

#include <container/detail_algo/segmented_iterator.hpp>
#include <container/vector.hpp>

#include <cstddef>
#include <iterator>
#include <utility>

namespace test_detail {

// A position is an inner container plus a position within it. Category is only a label for
// algorithms to read: the operators are the same whatever it is.
template <class T, class Category = std::bidirectional_iterator_tag>
class seg2_vector_iterator {
public:
    typedef Category iterator_category;
    typedef T value_type;
    typedef std::ptrdiff_t difference_type;
    typedef T* pointer;
    typedef T& reference;
    typedef seg_vector<T, Category> inner_container;
    typedef seg_vector_iterator<T, Category> inner_iterator;

    // Points into the segs of a seg2_vector and owns nothing. Adding a container shifts at least
    // the end container, so take iterators after the building is done.
    inner_container* outer;
    inner_iterator inner; // never outer->end()

    seg2_vector_iterator() : outer(0), inner() {}
    seg2_vector_iterator(inner_container* o, inner_iterator i) : outer(o), inner(i) {}

    reference operator*() const { return *inner; }
    pointer operator->() const { return inner.cur; }

    seg2_vector_iterator& operator++() {
        // This crosses segments within the inner container and goes no further than that
        // container's own end element, which can be read but is not part of the contents.
        ++inner;
        if (inner == outer->end()) {
            // The end container is never empty, so this stops there.
            do {
                ++outer;
                inner = outer->begin();
            } while (inner == outer->end());
        }
        return *this;
    }
    seg2_vector_iterator operator++(int) {
        seg2_vector_iterator old(*this);
        ++*this;
        return old;
    }
    // Stepping back from the first value of a container goes to the end of the one before, and the
    // loop repeats while that one is empty. In [{1, 2}], [], [{3}], going back from 3 passes the
    // empty container and --inner then lands on 2. Nothing stops the search in front, so begin()
    // must not be decremented.
    seg2_vector_iterator& operator--() {
        while (inner == outer->begin()) {
            --outer;
            inner = outer->end();
        }
        --inner;
        return *this;
    }
    seg2_vector_iterator operator--(int) {
        seg2_vector_iterator old(*this);
        --*this;
        return old;
    }

    friend bool operator==(const seg2_vector_iterator& a, const seg2_vector_iterator& b) {
        return a.outer == b.outer && a.inner == b.inner;
    }
    friend bool operator!=(const seg2_vector_iterator& a, const seg2_vector_iterator& b) {
        return !(a == b);
    }
};

template <class T, class Category = std::bidirectional_iterator_tag>
class seg2_vector {
public:
    typedef seg2_vector_iterator<T, Category> iterator;
    typedef seg_vector<T, Category> inner_container;

    // The inner containers in order, the end container last.
    tessel::container::vector<inner_container> segs;

    // A seg_vector without added segments has begin() == end() and counts as empty here. The one
    // element added makes the end container non-empty, which is what ends the searches in
    // operator++, begin() and compose().
    seg2_vector() {
        static const T dummy = T();
        inner_container e;
        e.add_segment(1, dummy);
        segs.push_back(std::move(e));
    }

    // Inserting before the last place keeps the end container last. An empty s is accepted, since
    // the iterators skip it.
    void add_segment(inner_container&& s) { segs.insert(segs.end() - 1, std::move(s)); }

    template <class It>
    void add_flat_segment_range(It first, It last) {
        inner_container s;
        s.add_segment_range(first, last);
        add_segment(std::move(s));
    }

    // If no container holds a value, the search stops at the end container and the result equals
    // end().
    iterator begin() {
        inner_container* o = segs.data();
        while (o->begin() == o->end()) {
            ++o;
        }
        return iterator(o, o->begin());
    }

    iterator end() {
        inner_container* o = segs.data() + (segs.size() - 1);
        return iterator(o, o->begin());
    }

    std::size_t total_size() const {
        std::size_t n = 0;
        // The bound i + 1 leaves out the end container, whose element is not content, and each
        // inner total_size() leaves out its own end segment.
        for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
            n += segs[i].total_size();
        }
        return n;
    }
};

} // namespace test_detail

namespace tessel {
namespace container {

template <class T, class Category>
struct segmented_iterator_traits<test_detail::seg2_vector_iterator<T, Category>> {
    typedef test_detail::seg2_vector_iterator<T, Category> iterator;
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef test_detail::seg_vector<T, Category>* segment_iterator;
    typedef test_detail::seg_vector_iterator<T, Category> local_iterator;

    static segment_iterator segment(const iterator& it) { return it.outer; }
    static local_iterator local(const iterator& it) { return it.inner; }
    static local_iterator begin(segment_iterator s) { return s->begin(); }
    static local_iterator end(segment_iterator s) { return s->end(); }
    // An algorithm may finish a container with p at its end, where the iterator must not rest, so
    // that case moves on to the next non-empty container as operator++ does. In [{1, 2}], [],
    // [{3}], the end of the first container becomes the position of 3, and the end of the third
    // becomes end(). The end of the end container must not be passed, as no container follows it.
    static iterator compose(segment_iterator s, local_iterator p) {
        if (p == s->end()) {
            do {
                ++s;
            } while (s->begin() == s->end());
            return iterator(s, s->begin());
        }
        return iterator(s, p);
    }
};

} // namespace container
} // namespace tessel

#endif
