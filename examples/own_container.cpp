// SPDX-License-Identifier: MIT
// A block container of your own opts in with one traits specialisation.
//
// ring_blocks keeps its elements in fixed arrays of 4 listed in a table; its
// iterator is a (block, element) pair. Telling the library how to split a
// position into those two parts, and how to put one together again, is all
// the algorithms need to walk it block by block.
#include <container/segmented_algorithms.hpp>

#include <cstddef>
#include <cstdio>
#include <iterator>

struct ring_blocks {
    static const int block = 4;
    int storage[3][block];
    int* table[4]; // the blocks in order, then the end block
    ring_blocks() : storage(), table{storage[0], storage[1], storage[2], nullptr} {}
};

struct block_iterator {
    typedef std::forward_iterator_tag iterator_category;
    typedef int value_type;
    typedef std::ptrdiff_t difference_type;
    typedef int* pointer;
    typedef int& reference;
    int** block; // the table slot of the block
    int* cur;    // never a block's end: the next block's first element instead
    int& operator*() const { return *cur; }
    block_iterator& operator++() {
        if (++cur == *block + ring_blocks::block) {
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
    typedef int** segment_iterator; // steps from block to block
    typedef int* local_iterator;    // a position inside one block
    static segment_iterator segment(const block_iterator& it) { return it.block; }
    static local_iterator local(const block_iterator& it) { return it.cur; }
    static local_iterator begin(segment_iterator s) { return *s; }
    static local_iterator end(segment_iterator s) { return *s + ring_blocks::block; }
    // A block's end is the next block's first element (the end block's, for
    // the last one): positions handed back are never at a block's end.
    static block_iterator compose(segment_iterator s, local_iterator p) {
        if (p == end(s)) {
            ++s;
            p = *s;
        }
        const block_iterator it = {s, p};
        return it;
    }
};
} // namespace container
} // namespace tessel

int main() {
    static_assert(tessel::container::is_segmented_iterator<block_iterator>::value,
                  "block_iterator takes the block path");
    ring_blocks r;
    const block_iterator first = {r.table, r.storage[0]};
    const block_iterator last = {r.table + 2, r.storage[2] + 2}; // 10 elements

    int next = 1;
    tessel::container::segmented_generate(first, last, [&next] { return next++; });
    long total = 0;
    tessel::container::segmented_for_each(first, last, [&total](int x) { total += x; });
    const block_iterator last_even =
        tessel::container::segmented_find_last_if(first, last, [](int x) { return x % 2 == 0; });

    std::printf("sum of 1..10 over three blocks: %ld, last even value %d\n", total, *last_even);
    return total == 55 && *last_even == 10 && r.storage[2][2] == 0 ? 0 : 1;
}
