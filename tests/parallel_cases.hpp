// SPDX-License-Identifier: MIT
// What the tests of the execution-policy overloads share: the layouts, the
// policies and sizes they run under, and the outputs they write into.
//
// Built with a grain of 64 elements, so that the sizes below give one task
// (below the grain), a few and hundreds (the store's limit of 256 runs).
// Every overload runs under seq, unseq (where the standard library has it),
// par and par_unseq over each layout: the library's deque, a std::deque grown
// at both ends, joined views of uneven vectors with empty ones, a joined view
// of std::deques (two levels) and a flat vector. A second range or an output
// is laid out on its own: flat, and segmented at other offsets. The
// reference is the standard's sequential algorithm over a std::vector of
// the same values (its parallel forms are not trusted as a reference).
#ifndef TESSEL_TESTS_PARALLEL_CASES_HPP
#define TESSEL_TESTS_PARALLEL_CASES_HPP

#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/execution.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <deque>
#include <execution>
#include <functional>
#include <iterator>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace tc = tessel::container;
namespace ex = std::execution;

static_assert(TESSEL_CONTAINER_PARALLEL_GRAIN == 64, "the sizes below assume a grain of 64");

// Below the grain, a few runs, and the most runs the split keeps.
const std::size_t sizes[] = {0, 1, 50, 1000, 40000};

// Values 0..49 with repeats (ties for min/max, hits for find and count).
std::vector<int> values(std::size_t n, unsigned seed) {
    std::vector<int> v(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& e : v) {
        x = x * 1664525u + 1013904223u;
        e = static_cast<int>((x >> 8) % 50);
    }
    return v;
}

// Uneven inner lengths with empty ones: 0, 1, 37, 0, 200, 3, 64, ...
std::size_t inner_length(std::size_t i) {
    static const std::size_t lengths[] = {0, 1, 37, 0, 200, 3, 64, 0, 0, 129, 7, 500};
    return lengths[i % (sizeof(lengths) / sizeof(lengths[0]))];
}

// ------------------------------------------------------------- layouts

struct lib_deque {
    static const char* name() { return "library deque"; }
    tc::deque_impl<int> c;
    explicit lib_deque(const std::vector<int>& v) : c(v.size()) {
        std::copy(v.begin(), v.end(), c.begin());
    }
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

struct std_deque_both_ends {
    static const char* name() { return "std::deque grown at both ends"; }
    std::deque<int> c;
    explicit std_deque_both_ends(const std::vector<int>& v) {
        const std::size_t half = v.size() / 3;
        for (std::size_t i = half; i-- > 0;) {
            c.push_front(v[i]);
        }
        for (std::size_t i = half; i < v.size(); ++i) {
            c.push_back(v[i]);
        }
    }
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

template <class Inner, std::size_t Shift>
struct joined_of {
    std::vector<Inner> c;
    explicit joined_of(const std::vector<int>& v) {
        std::size_t i = 0;
        for (std::size_t k = Shift; i < v.size(); ++k) {
            const std::size_t n = std::min(inner_length(k), v.size() - i);
            c.emplace_back(v.begin() + static_cast<std::ptrdiff_t>(i),
                           v.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        }
        c.emplace_back(); // an empty one last
    }
    auto begin() { return tc::joined(c).begin(); }
    auto end() { return tc::joined(c).end(); }
};

struct joined_vectors : joined_of<std::vector<int>, 0> {
    static const char* name() { return "joined uneven vectors"; }
    using joined_of::joined_of;
};

struct joined_deques : joined_of<std::deque<int>, 5> {
    static const char* name() { return "joined std::deques (two levels)"; }
    using joined_of::joined_of;
};

struct flat_vector {
    static const char* name() { return "flat vector"; }
    std::vector<int> c;
    explicit flat_vector(const std::vector<int>& v) : c(v) {}
    auto begin() { return c.begin(); }
    auto end() { return c.end(); }
};

// Outputs and second ranges: flat, and segmented at other offsets.
struct other_joined : joined_of<std::vector<int>, 7> {
    using joined_of::joined_of;
};

template <class L>
std::vector<int> contents(L& l) {
    return std::vector<int>(l.begin(), l.end());
}

template <class L, class It>
std::ptrdiff_t index(L& l, It p) {
    return std::distance(l.begin(), p);
}

// Runs f(policy, name) under every standard policy.
template <class F>
void each_policy(F f) {
    f(ex::seq, "seq");
#if defined(__cpp_lib_execution) && __cpp_lib_execution >= 201902L
    f(ex::unseq, "unseq");
#endif
    f(ex::par, "par");
    f(ex::par_unseq, "par_unseq");
}

// Runs f(n, policy) for every size and policy, the case in the trace.
template <class L, class F>
void each_case(F f) {
    for (std::size_t n : sizes) {
        each_policy([&](const auto& policy, const char* pname) {
            SCOPED_TRACE(std::string(L::name()) + ", " + std::to_string(n) + " elements, " + pname);
            f(n, policy);
        });
    }
}

using Layouts =
    ::testing::Types<lib_deque, std_deque_both_ends, joined_vectors, joined_deques, flat_vector>;

struct layout_names {
    template <class L>
    static std::string GetName(int) {
        std::string s = L::name();
        std::replace_if(
            s.begin(), s.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return s;
    }
};

// ------------------------------------------------------------- outputs

// f(out_begin, out) for a flat output and a segmented one, each n long and
// filled with -9 (an output spot left unwritten shows).
template <class F>
void each_output(std::size_t n, F f) {
    {
        SCOPED_TRACE("flat output");
        std::vector<int> out(n + 1, -9);
        f(out);
    }
    {
        SCOPED_TRACE("segmented output");
        other_joined out(std::vector<int>(n + 1, -9));
        f(out);
    }
}

} // namespace

#endif
