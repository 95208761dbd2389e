// SPDX-License-Identifier: MIT
// The split walk: [first, last) cut into runs of whole segments, for tasks
// that each run an algorithm's sequential entry point over one run.
//
// A run holds about `chunk` elements; a boundary falls at the start of a
// segment (the partial first and last segments stay with their neighbours),
// so two tasks never write into one block. The split is found
//   - over a random-access iterator, by arithmetic: the position every chunk
//     elements on, moved back to the start of its segment; no segment is
//     visited;
//   - otherwise by one pass: over the segments of a segmented iterator
//     (their lengths, not their elements), over the elements of a flat one.
// A pass does not know the length in advance: it starts at the grain and,
// when the runs outgrow their fixed store, merges them pairwise and doubles
// the chunk. Nothing is allocated: the runs live in the caller's frame.
//
// For two-range algorithms split_follow() finds the positions of a second
// range (or an output) at the same element offsets, by the counted walk.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_SPLIT_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_WALKS_SEGMENTED_SPLIT_HPP

#include <container/detail_algo/iterator_base.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/counted.hpp>

#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// Up to N values of T in place, constructed as they are added: the runs'
// positions and results without a default constructor or a heap.
template <class T, std::size_t N>
class fixed_store {
public:
    fixed_store() : n_(0) {}
    fixed_store(const fixed_store&) = delete;
    fixed_store& operator=(const fixed_store&) = delete;
    ~fixed_store() { clear(); }

    void push_back(T v) { ::new (static_cast<void*>(slot(n_++))) T(std::move(v)); }
    // Constructs slot i (every slot below n is constructed, in any order).
    void emplace_at(std::size_t i, T v) { ::new (static_cast<void*>(slot(i))) T(std::move(v)); }
    void set_size(std::size_t n) { n_ = n; }
    void clear() {
        for (std::size_t i = 0; i != n_; ++i) {
            (*this)[i].~T();
        }
        n_ = 0;
    }
    std::size_t size() const { return n_; }
    T& operator[](std::size_t i) { return *launder(reinterpret_cast<T*>(slot(i))); }
    const T& operator[](std::size_t i) const {
        return *launder(reinterpret_cast<const T*>(slot(i)));
    }
    T& back() { return (*this)[n_ - 1]; }
    const T& back() const { return (*this)[n_ - 1]; }

private:
    template <class U>
    static U* launder(U* p) {
#if __cplusplus >= 201703L
        return std::launder(p);
#else
        return p;
#endif
    }
    unsigned char* slot(std::size_t i) {
        return bytes_ + i * sizeof(T);
    }
    const unsigned char* slot(std::size_t i) const {
        return bytes_ + i * sizeof(T);
    }
    alignas(T) unsigned char bytes_[N * sizeof(T)];
    std::size_t n_;
};

// A boundary of the split: a position and its offset from first.
template <class It>
struct split_point {
    It at;
    typename std::iterator_traits<It>::difference_type offset;
};

// The runs of a range: run k is [at(k), at(k + 1)), starting offset(k)
// elements after first; runs() >= 1, and no run is empty unless the whole
// range is.
template <class It, std::size_t MaxRuns>
class range_split {
public:
    typedef typename std::iterator_traits<It>::difference_type difference_type;
    static const std::size_t max_runs = MaxRuns;

    std::size_t runs() const { return points_.size() - 1; }
    const It& at(std::size_t k) const { return points_[k].at; }
    difference_type offset(std::size_t k) const { return points_[k].offset; }
    difference_type size() const { return points_[runs()].offset; }

    void start(const It& first) {
        points_.clear();
        points_.push_back(split_point<It>{first, 0});
    }
    difference_type since_last(difference_type offset) const {
        return offset - points_.back().offset;
    }
    // A boundary at offset; when the store is full, every other boundary is
    // dropped first and the caller's chunk doubles.
    void cut(const It& at, difference_type offset, difference_type& chunk) {
        if (points_.size() == MaxRuns) {
            std::size_t kept = 1;
            for (std::size_t i = 2; i < points_.size(); i += 2, ++kept) {
                points_[kept] = std::move(points_[i]);
            }
            for (std::size_t i = kept; i < points_.size(); ++i) {
                points_[i].~split_point<It>();
            }
            points_.set_size(kept);
            chunk *= 2;
            if (since_last(offset) < chunk) {
                return;
            }
        }
        points_.push_back(split_point<It>{at, offset});
    }
    // The range's end; a boundary left at the end itself is dropped.
    void finish(const It& last, difference_type offset) {
        if (points_.size() > 1 && points_.back().offset == offset) {
            points_.back().at = last;
            return;
        }
        points_.push_back(split_point<It>{last, offset});
    }

private:
    fixed_store<split_point<It>, MaxRuns + 1> points_;
};

// The number of elements of [a, b): by subtraction, by the pieces of a
// segmented iterator, or by counting.
template <class L>
inline typename std::iterator_traits<L>::difference_type range_length(const L& a, const L& b);

template <class L, class Seg>
inline typename std::iterator_traits<L>::difference_type range_length(const L& a, const L& b, Seg,
                                                                      std::true_type) {
    return b - a;
}

template <class L>
inline typename std::iterator_traits<L>::difference_type
range_length(const L& a, const L& b, non_segmented_iterator_tag, std::false_type) {
    return std::distance(a, b);
}

template <class L>
inline typename std::iterator_traits<L>::difference_type
range_length(const L& a, const L& b, segmented_iterator_tag, std::false_type) {
    typedef segmented_iterator_traits<L> tr;
    typename tr::segment_iterator s = tr::segment(a);
    const typename tr::segment_iterator sl = tr::segment(b);
    if (s == sl) {
        return range_length(tr::local(a), tr::local(b));
    }
    typename std::iterator_traits<L>::difference_type n = range_length(tr::local(a), tr::end(s));
    for (++s; s != sl; ++s) {
        n += range_length(tr::begin(s), tr::end(s));
    }
    return n + range_length(tr::begin(sl), tr::local(b));
}

template <class L>
inline typename std::iterator_traits<L>::difference_type range_length(const L& a, const L& b) {
    return range_length(a, b, typename segmentation_of<L>::type(),
                        is_random_access<typename category_of<L>::type>());
}

// Random access, flat: boundaries every chunk elements.
template <class It>
inline It segment_start(const It& p, non_segmented_iterator_tag) {
    return p;
}

// Random access, segmented: moved back to the start of p's segment.
template <class It>
inline It segment_start(const It& p, segmented_iterator_tag) {
    typedef segmented_iterator_traits<It> tr;
    const typename tr::segment_iterator s = tr::segment(p);
    return tr::compose(s, tr::begin(s));
}

template <class It, class Seg, std::size_t N>
inline void split_dispatch(It first, It last,
                           typename std::iterator_traits<It>::difference_type grain,
                           range_split<It, N>& split, Seg seg, std::true_type /*random access*/) {
    typedef typename std::iterator_traits<It>::difference_type D;
    const D n = last - first;
    const D most = static_cast<D>(N);
    D chunk = (n + most - 1) / most;
    if (chunk < grain) {
        chunk = grain;
    }
    for (D at = chunk; at < n; at += chunk) {
        const It p = first + at;
        const It s = segment_start(p, seg);
        const D back = s - first;
        // A segment longer than the chunk keeps the cut inside it.
        if (back > split.offset(split.runs())) {
            split.cut(s, back, chunk);
        } else {
            split.cut(p, at, chunk);
        }
    }
    split.finish(last, n);
}

// A segmented iterator without random access: one pass over its segments.
template <class It, std::size_t N>
inline void split_dispatch(It first, It last,
                           typename std::iterator_traits<It>::difference_type grain,
                           range_split<It, N>& split, segmented_iterator_tag, std::false_type) {
    typedef segmented_iterator_traits<It> tr;
    typedef typename std::iterator_traits<It>::difference_type D;
    typename tr::segment_iterator s = tr::segment(first);
    const typename tr::segment_iterator sl = tr::segment(last);
    if (s == sl) {
        split.finish(last, range_length(tr::local(first), tr::local(last)));
        return;
    }
    D chunk = grain;
    D offset = range_length(tr::local(first), tr::end(s));
    for (++s; s != sl; ++s) {
        if (split.since_last(offset) >= chunk) {
            split.cut(tr::compose(s, tr::begin(s)), offset, chunk);
        }
        offset += range_length(tr::begin(s), tr::end(s));
    }
    if (split.since_last(offset) >= chunk) {
        split.cut(tr::compose(sl, tr::begin(sl)), offset, chunk);
    }
    split.finish(last, offset + range_length(tr::begin(sl), tr::local(last)));
}

// A flat iterator without random access: one pass over its elements.
template <class It, std::size_t N>
inline void split_dispatch(It first, It last,
                           typename std::iterator_traits<It>::difference_type grain,
                           range_split<It, N>& split, non_segmented_iterator_tag, std::false_type) {
    typedef typename std::iterator_traits<It>::difference_type D;
    D chunk = grain;
    D offset = 0;
    while (first != last) {
        ++first;
        ++offset;
        if (split.since_last(offset) >= chunk && first != last) {
            split.cut(first, offset, chunk);
        }
    }
    split.finish(last, offset);
}

// Splits [first, last) into runs of about grain elements or more, at most
// N of them.
template <class It, std::size_t N>
inline void split_range(It first, It last, typename std::iterator_traits<It>::difference_type grain,
                        range_split<It, N>& split) {
    split.start(first);
    split_dispatch(first, last, grain < 1 ? 1 : grain, split, typename segmentation_of<It>::type(),
                   is_random_access<typename category_of<It>::type>());
}

// The positions of a second range at the split's boundaries, from first2:
// at[k] lies split.offset(k) elements after first2 (k = 0 .. runs()).
template <class It, std::size_t N, class It2>
inline void split_follow(const range_split<It, N>& split, It2 first2, fixed_store<It2, N + 1>& at) {
    at.clear();
    at.push_back(first2);
    for (std::size_t k = 1; k <= split.runs(); ++k) {
        at.push_back(detail_algo::advanced(at.back(), split.offset(k) - split.offset(k - 1)));
    }
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
