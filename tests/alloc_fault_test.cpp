// SPDX-License-Identifier: MIT
// Allocation failures while building every container of the library, and
// the promise that no algorithm allocates.
//
// Each operation runs again and again on a fresh container, with the first,
// second, third ... allocation failing, until it succeeds. After every
// failure the container must be in the promised state (unchanged, or valid
// and empty), must take a new element, and once destroyed must leave no
// allocation behind (the sanitizer build's leak check sees the rest).
#include "alloc_probe.hpp"
#include "seg2_vector.hpp"
#include "seg_vector.hpp"
#include "sentinel_wrapper.hpp"

#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace tc = tessel::container;
using test_detail::seg2_vector;
using test_detail::seg_vector;

typedef tc::vector<int> ints;

// ---- snapshots: everything a failed operation must leave as it was ----

// An element's value alone.
std::string contents(int x) {
    return std::to_string(x);
}
std::string contents(const ints& v) {
    std::string s = "{";
    for (std::size_t i = 0; i != v.size(); ++i) {
        s += (i ? "," : "") + std::to_string(v[i]);
    }
    return s + "}";
}

// A container's value and its storage: a strong guarantee keeps both.
std::string snapshot(int x) {
    return std::to_string(x);
}

std::string snapshot(const seg_vector<int>& c);

template <class T>
std::string snapshot(const tc::vector<T>& v) {
    std::ostringstream os;
    os << "[size " << v.size() << ", capacity " << v.capacity() << ", at "
       << static_cast<const void*>(v.data()) << ":";
    for (std::size_t i = 0; i != v.size(); ++i) {
        os << ' ' << snapshot(v[i]);
    }
    os << ']';
    return os.str();
}

template <class T>
std::size_t element_count(const tc::vector<T>& v) {
    return v.size();
}
template <class C>
std::size_t element_count(const C& c) {
    return c.total_size();
}

std::string snapshot(const seg_vector<int>& c) {
    return snapshot(c.segs);
}

std::string snapshot(const seg2_vector<int>& c) {
    return snapshot(c.segs);
}

// ---- the values the element types are built from ----

template <class T>
T make_value(int i);
template <>
int make_value<int>(int i) {
    return i;
}
template <>
ints make_value<ints>(int i) {
    return ints(3, i); // copying it allocates too
}

// ---- the driver ----

enum promise {
    unchanged,   // strong guarantee: every field and element as before
    valid_empty, // emptied, but usable
    valid,       // usable; the contents are not promised
};

template <class C>
struct fault_case {
    std::string what;
    std::function<std::unique_ptr<C>()> make; // the container before the operation
    std::function<void(C&)> op;
    promise after_failure;
    std::function<void(C&)> reuse; // adds something and checks it is there
};

template <class C>
void inject_faults(const fault_case<C>& fc) {
    for (long k = 1;; ++k) {
        const long baseline = alloc_probe::live();
        bool threw = false;
        {
            std::unique_ptr<C> c = fc.make();
            const std::string before = snapshot(*c);
            threw = alloc_probe::throws_at(k, [&] { fc.op(*c); });
            if (!threw && k == 1) {
                ADD_FAILURE() << fc.what << ": the operation allocated nothing";
            }
            if (threw) {
                const std::string at = ", allocation " + std::to_string(k) + " failing";
                if (fc.after_failure == unchanged) {
                    EXPECT_EQ(snapshot(*c), before) << fc.what << at;
                } else if (fc.after_failure == valid_empty) {
                    EXPECT_EQ(element_count(*c), 0u) << fc.what << at;
                }
                fc.reuse(*c);
            }
        }
        // Measured with no test-framework object alive (as long as nothing
        // failed: a failure record stays allocated).
        const long leaked = alloc_probe::live() - baseline;
        EXPECT_EQ(leaked, 0) << fc.what << ", allocation " << k
                             << (threw ? " failing" : " (success)");
        if (!threw) {
            break;
        }
    }
}

// Constructions: nothing exists before, so nothing but the leak to check.
void inject_construction_faults(const std::string& what, const std::function<void()>& build) {
    const long baseline = alloc_probe::live();
    long k = 1;
    for (; alloc_probe::throws_at(k, build); ++k) {
        EXPECT_EQ(alloc_probe::live(), baseline) << what << ", allocation " << k << " failing";
    }
    EXPECT_GT(k, 1) << what << ": the construction allocated nothing";
    EXPECT_EQ(alloc_probe::live(), baseline) << what << " after success";
}

// ---- vector ----

template <class T>
std::unique_ptr<tc::vector<T>> vector_of(std::size_t n, std::size_t capacity) {
    std::unique_ptr<tc::vector<T>> v(new tc::vector<T>);
    v->reserve(capacity);
    for (std::size_t i = 0; i != n; ++i) {
        v->push_back(make_value<T>(static_cast<int>(i) + 1));
    }
    return v;
}

template <class T>
void vector_faults() {
    typedef tc::vector<T> V;
    const std::vector<T> ten(10, make_value<T>(5));
    const std::function<void(V&)> reuse = [](V& v) {
        v.push_back(make_value<T>(99));
        EXPECT_EQ(contents(v.back()), contents(make_value<T>(99)));
    };
    // A full vector (4 of 4) and one with room to spare (4 of 8).
    const std::function<std::unique_ptr<V>()> full = [] { return vector_of<T>(4, 4); };
    const std::function<std::unique_ptr<V>()> roomy = [] { return vector_of<T>(4, 8); };
    std::vector<fault_case<V>> cases = {
        {"growth", full, [](V& v) { v.push_back(make_value<T>(7)); }, unchanged, reuse},
        {"insertion in the middle", full, [](V& v) { v.insert(v.cbegin() + 2, make_value<T>(7)); },
         unchanged, reuse},
        {"insertion of an own element", full, [](V& v) { v.insert(v.cbegin(), v[3]); }, unchanged,
         reuse},
        {"reserve", full, [](V& v) { v.reserve(20); }, unchanged, reuse},
        {"assign beyond the capacity", full,
         [&ten](V& v) { v.assign(ten.data(), ten.data() + ten.size()); }, valid_empty, reuse},
        {"copy construction", full, [](V& v) { V copy(v); }, unchanged, reuse},
        {"copy assignment", roomy,
         [](V& v) {
             const std::unique_ptr<V> src = vector_of<T>(12, 12);
             v = *src;
         },
         valid, reuse},
    };
    // Where an element copy allocates, so do the operations that find room.
    if (!std::is_same<T, int>::value) {
        cases.push_back({"append with room", roomy, [](V& v) { v.push_back(make_value<T>(7)); },
                         unchanged, reuse});
        cases.push_back({"insertion in the middle with room", roomy,
                         [](V& v) { v.insert(v.cbegin() + 2, make_value<T>(7)); }, unchanged,
                         reuse});
        cases.push_back({"assign within the capacity", roomy,
                         [&ten](V& v) { v.assign(ten.data(), ten.data() + 6); }, valid, reuse});
    }
    for (const fault_case<V>& c : cases) {
        inject_faults(c);
    }
    inject_construction_faults("construction with n values", [] { V made(6, make_value<T>(2)); });
}

TEST(AllocFault, VectorOfInt) {
    vector_faults<int>();
}

TEST(AllocFault, VectorOfVectors) {
    vector_faults<ints>();
}

// ---- seg_vector and seg2_vector ----

// Elements reached by ++ from begin() to end().
template <class C>
std::size_t walked(C& c) {
    std::size_t n = 0;
    for (typename C::iterator it = c.begin(); it != c.end(); ++it) {
        ++n;
    }
    return n;
}

// {1, 2}, {}, {3}, then `more` segments of one element each (so that the
// vector of segments is sometimes full, sometimes not).
std::unique_ptr<seg_vector<int>> seg_of(int more) {
    std::unique_ptr<seg_vector<int>> c(new seg_vector<int>);
    const int a[] = {1, 2, 3};
    c->add_segment_from_ints(a, a + 2);
    c->add_segment(0, 0);
    c->add_segment_from_ints(a + 2, a + 3);
    for (int i = 0; i != more; ++i) {
        c->add_segment(1, 10 + i);
    }
    return c;
}

TEST(AllocFault, SegVector) {
    typedef seg_vector<int> S;
    const int src[] = {4, 5, 6};
    const std::function<void(S&)> reuse = [](S& c) {
        const std::size_t n = c.total_size();
        c.add_segment(2, 9);
        EXPECT_EQ(c.total_size(), n + 2);
        EXPECT_EQ(walked(c), n + 2);
    };
    for (int more = 0; more != 4; ++more) {
        const std::function<std::unique_ptr<S>()> make = [more] { return seg_of(more); };
        const std::string m = " (" + std::to_string(3 + more) + " segments)";
        const fault_case<S> cases[] = {
            {"add_segment" + m, make, [](S& c) { c.add_segment(5, 7); }, unchanged, reuse},
            {"add_segment_range" + m, make, [&src](S& c) { c.add_segment_range(src, src + 3); },
             unchanged, reuse},
            {"add_segment_from_ints" + m, make,
             [&src](S& c) { c.add_segment_from_ints(src, src + 3); }, unchanged, reuse},
            {"copy construction" + m, make, [](S& c) { S copy(c); }, unchanged, reuse},
        };
        for (const fault_case<S>& c : cases) {
            inject_faults(c);
        }
    }
    inject_construction_faults("seg_vector construction", [] { S made; });
}

// [{1, 2}, {}, {3}], [], then `more` inner containers of one segment.
std::unique_ptr<seg2_vector<int>> seg2_of(int more) {
    std::unique_ptr<seg2_vector<int>> c(new seg2_vector<int>);
    c->add_segment(std::move(*seg_of(0)));
    c->add_segment(seg_vector<int>());
    const int a[] = {20, 21};
    for (int i = 0; i != more; ++i) {
        c->add_flat_segment_range(a, a + 2);
    }
    return c;
}

TEST(AllocFault, Seg2Vector) {
    typedef seg2_vector<int> S;
    const int src[] = {4, 5, 6};
    const std::function<void(S&)> reuse = [&src](S& c) {
        const std::size_t n = c.total_size();
        c.add_flat_segment_range(src, src + 3);
        EXPECT_EQ(c.total_size(), n + 3);
        EXPECT_EQ(walked(c), n + 3);
    };
    for (int more = 0; more != 4; ++more) {
        const std::function<std::unique_ptr<S>()> make = [more] { return seg2_of(more); };
        const std::string m = " (" + std::to_string(2 + more) + " inner containers)";
        const fault_case<S> cases[] = {
            {"add_segment" + m, make, [](S& c) { c.add_segment(std::move(*seg_of(1))); }, unchanged,
             reuse},
            {"add_flat_segment_range" + m, make,
             [&src](S& c) { c.add_flat_segment_range(src, src + 3); }, unchanged, reuse},
            {"copy construction" + m, make, [](S& c) { S copy(c); }, unchanged, reuse},
        };
        for (const fault_case<S>& c : cases) {
            inject_faults(c);
        }
    }
    inject_construction_faults("seg2_vector construction", [] { S made; });
}

// ---- deque ----

template <std::size_t Block>
using int_deque = tc::deque_impl<int, void, false, tc::deque_opt<0, Block, void, false>>;

// The deque is built by its constructor alone; a failure must release the
// map and every block already allocated.
template <std::size_t Block>
void deque_faults() {
    for (std::size_t n : {std::size_t(0), Block - 1, Block, 3 * Block + 5}) {
        inject_construction_faults("deque<" + std::to_string(Block) + "> of " + std::to_string(n),
                                   [n] {
                                       int_deque<Block> d(n);
                                       EXPECT_EQ(d.size(), n);
                                   });
    }
}

TEST(AllocFault, Deque) {
    deque_faults<8>();
    deque_faults<16>();
    deque_faults<256>();
}

// ---- no algorithm allocates ----

// Allocations made while f runs (none may fail).
template <class F>
long allocations_in(F f) {
    const long armed = std::numeric_limits<long>::max();
    alloc_probe::fail_at(armed);
    f();
    const long n = armed - alloc_probe::state().countdown;
    alloc_probe::fail_at(0);
    return n;
}

struct count_calls {
    long n;
    void operator()(int&) { ++n; }
};
struct below_three {
    bool operator()(int x) const { return x < 3; }
};
struct counter_generator {
    int next;
    int operator()() { return next++; }
};

typedef std::vector<std::pair<std::string, std::function<void()>>> calls;

// Every algorithm over [first, last), whose end may be a sentinel; the
// counted ones and find_last_if take iterators only and are added once.
template <class It, class End>
void add_ranged_calls(calls& out, const std::string& ends, It first, End last, ints& room) {
    static const int pattern[] = {1, 2};
    out.push_back({"segmented_for_each" + ends,
                   [=] { tc::segmented_for_each(first, last, count_calls{0}); }});
    out.push_back({"segmented_fill" + ends, [=] { tc::segmented_fill(first, last, 2); }});
    out.push_back({"segmented_generate" + ends,
                   [=] { tc::segmented_generate(first, last, counter_generator{0}); }});
    out.push_back({"segmented_replace" + ends, [=] { tc::segmented_replace(first, last, 1, 4); }});
    out.push_back({"segmented_replace_if" + ends,
                   [=] { tc::segmented_replace_if(first, last, below_three(), 5); }});
    out.push_back({"segmented_is_sorted" + ends, [=] { tc::segmented_is_sorted(first, last); }});
    out.push_back(
        {"segmented_is_sorted_until" + ends, [=] { tc::segmented_is_sorted_until(first, last); }});
    out.push_back({"segmented_find_end" + ends,
                   [=] { tc::segmented_find_end(first, last, pattern, pattern + 2); }});
    int* const dst = room.data();
    out.push_back({"segmented_copy_if from it" + ends,
                   [=] { tc::segmented_copy_if(first, last, dst, below_three()); }});
}

template <class It>
void expect_no_allocation(const std::string& kind, It first, It last, std::size_t n) {
    ints room(n, 0); // copy_if's flat destination, and its flat source
    calls cs;
    add_ranged_calls(cs, "", first, last, room);
    add_ranged_calls(cs, " (sentinel end)", first, test_detail::make_sentinel(last), room);
    cs.push_back({"segmented_fill_n", [=] { tc::segmented_fill_n(first, n, 3); }});
    cs.push_back({"segmented_generate_n",
                  [=] { tc::segmented_generate_n(first, n, counter_generator{1}); }});
    cs.push_back({"segmented_find_last_if",
                  [=] { tc::segmented_find_last_if(first, last, below_three()); }});
    const int* const src = room.data();
    cs.push_back({"segmented_copy_if into it",
                  [=] { tc::segmented_copy_if(src, src + n, first, below_three()); }});
    for (const auto& c : cs) {
        EXPECT_EQ(allocations_in(c.second), 0) << c.first << " over " << kind;
    }
}

TEST(NoAllocation, EveryAlgorithmOverEveryContainer) {
    const int v[] = {3, 1, 2, 1, 2, 0, 4, 1, 2, 2, 1};
    const std::size_t n = sizeof(v) / sizeof(v[0]);

    ints flat;
    flat.assign(v, v + n);
    expect_no_allocation("vector", flat.begin(), flat.end(), n);

    seg_vector<int> seg;
    seg.add_segment_range(v, v + 4);
    seg.add_segment(0, 0);
    seg.add_segment_range(v + 4, v + n);
    expect_no_allocation("seg_vector", seg.begin(), seg.end(), n);

    seg2_vector<int> seg2;
    seg2.add_segment(std::move(seg));
    seg2.add_segment(seg_vector<int>());
    seg2.add_flat_segment_range(v, v + 3);
    expect_no_allocation("seg2_vector", seg2.begin(), seg2.end(), n + 3);

    int_deque<8> d8(n);
    expect_no_allocation("deque<8>", d8.begin(), d8.end(), n);
    int_deque<256> d256(n);
    expect_no_allocation("deque<256>", d256.begin(), d256.end(), n);
}

} // namespace
