// SPDX-License-Identifier: MIT
// Built against an installed copy of the library: a user's own block
// container opts in with one traits specialisation and is then walked block
// by block by the library's algorithms, and so is a std::deque through the
// installed adapter.
#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <cstdio>
#include <deque>
#include <iterator>

// Two fixed blocks of four ints; the iterator knows its block and position.
struct blocks {
    int data[3][4]; // the third block is the end block
};

struct block_iterator {
    typedef std::forward_iterator_tag iterator_category;
    typedef int value_type;
    typedef std::ptrdiff_t difference_type;
    typedef int* pointer;
    typedef int& reference;
    int (*block)[4];
    int* cur;
    int& operator*() const { return *cur; }
    block_iterator& operator++() {
        if (++cur == *block + 4) {
            ++block;
            cur = *block;
        }
        return *this;
    }
    bool operator==(const block_iterator& o) const { return cur == o.cur; }
    bool operator!=(const block_iterator& o) const { return cur != o.cur; }
};

namespace tessel {
namespace container {
template <>
struct segmented_iterator_traits<block_iterator> {
    typedef segmented_iterator_tag is_segmented_iterator;
    typedef int (*segment_iterator)[4];
    typedef int* local_iterator;
    static segment_iterator segment(const block_iterator& it) { return it.block; }
    static local_iterator local(const block_iterator& it) { return it.cur; }
    static local_iterator begin(segment_iterator s) { return *s; }
    static local_iterator end(segment_iterator s) { return *s + 4; }
    static block_iterator compose(segment_iterator s, local_iterator p) {
        block_iterator it = {s, p};
        if (p == end(s)) {
            it.block = s + 1;
            it.cur = *(s + 1);
        }
        return it;
    }
};
} // namespace container
} // namespace tessel

struct set_to {
    int value;
    void operator()(int& x) const { x = value; }
};

struct sum {
    long total;
    void operator()(int x) { total += x; }
};

int main() {
    blocks b = {};
    block_iterator first = {b.data, b.data[0]};
    block_iterator last = {b.data + 2, b.data[2]};
    set_to five = {5};
    tessel::container::segmented_for_each(first, last, five);
    sum s = {0};
    s = tessel::container::segmented_for_each(first, last, s);
    tessel::container::vector<int> v(3, 7);
    sum t = {0};
    t = tessel::container::segmented_for_each(v.begin(), v.end(), t);
    std::deque<int> d(3000, 2);
    sum u = {0};
    u = tessel::container::segmented_for_each(d.begin(), d.end(), u);
    std::printf("%ld %ld %ld (std::deque segmented: %d)\n", s.total, t.total, u.total,
                TESSEL_CONTAINER_STD_DEQUE_SEGMENTED);
    return s.total == 40 && t.total == 21 && u.total == 6000 ? 0 : 1;
}
