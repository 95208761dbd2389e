// SPDX-License-Identifier: MIT
// A block container's iterator whose traits specialisation lacks one piece,
// chosen by the macro MISSING_<piece>. Compiling it must fail with the
// library's message that names the missing piece (compile_fail.cmake).
// case: MISSING_segment_iterator: lacks the typedef segment_iterator
// case: MISSING_local_iterator: lacks the typedef local_iterator
// case: MISSING_segment: lacks static segment_iterator segment\(It\)
// case: MISSING_local: lacks static local_iterator local\(It\)
// case: MISSING_begin: lacks static local_iterator begin\(segment_iterator\)
// case: MISSING_end: lacks static local_iterator end\(segment_iterator\)
// case: MISSING_compose: lacks static It compose\(segment_iterator, local_iterator\)
#include <container/segmented_algorithms.hpp>

#include <iterator>

struct block_iterator {
    typedef std::forward_iterator_tag iterator_category;
    typedef int value_type;
    typedef long difference_type;
    typedef int* pointer;
    typedef int& reference;
    int** block;
    int* cur;
    int& operator*() const { return *cur; }
    block_iterator& operator++() {
        ++cur;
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
#ifndef MISSING_segment_iterator
    typedef int** segment_iterator;
#endif
#ifndef MISSING_local_iterator
    typedef int* local_iterator;
#endif
#if !defined(MISSING_segment_iterator) && !defined(MISSING_local_iterator)
#ifndef MISSING_segment
    static segment_iterator segment(const block_iterator& it) {
        return it.block;
    }
#endif
#ifndef MISSING_local
    static local_iterator local(const block_iterator& it) {
        return it.cur;
    }
#endif
#ifndef MISSING_begin
    static local_iterator begin(segment_iterator s) {
        return *s;
    }
#endif
#ifndef MISSING_end
    static local_iterator end(segment_iterator s) {
        return *s + 4;
    }
#endif
#ifndef MISSING_compose
    static block_iterator compose(segment_iterator s, local_iterator p) {
        const block_iterator it = {s, p};
        return it;
    }
#endif
#endif
};
} // namespace container
} // namespace tessel

int main() {
    int a[4] = {1, 2, 3, 4};
    int* blocks[1] = {a};
    const block_iterator first = {blocks, a};
    const block_iterator last = {blocks, a + 4};
    tessel::container::segmented_fill(first, last, 0);
    return a[0];
}
