// SPDX-License-Identifier: MIT
// The reporter of the test programs: CHECK and CHECK_EQ print one line per
// failure on the standard error stream and count it; report_errors() prints
// the summary and yields the exit status (the failure count, at most 255).
// A program that ran checks but never called report_errors() aborts at exit,
// so a forgotten summary cannot pass for success.
#ifndef TESSEL_TEST_REPORTER_HPP
#define TESSEL_TEST_REPORTER_HPP

#include <cstdlib>
#include <iostream>

namespace tessel {
namespace detail {

struct test_result {
    bool reported;
    int errors;

    test_result() : reported(false), errors(0) {}

    ~test_result() {
        if (!reported) {
            std::cerr << "main() should return report_errors()" << std::endl;
            std::abort();
        }
    }
};

inline test_result& test_results() {
    static test_result instance;
    return instance;
}

inline bool test_impl(const char* expr, const char* file, int line, const char* function, bool v) {
    test_result& r = test_results();
    if (v) {
        return true;
    }
    std::cerr << file << "(" << line << "): test '" << expr << "' failed in function '" << function
              << "'" << std::endl;
    ++r.errors;
    return false;
}

struct lw_test_eq {
    template <class L, class R>
    bool operator()(const L& t, const R& u) const {
        return t == u;
    }
    static const char* op() { return "=="; }
};

template <class Cmp, class L, class R>
inline bool test_with_impl(Cmp cmp, const char* expr_a, const char* expr_b, const char* file,
                           int line, const char* function, const L& t, const R& u) {
    test_result& r = test_results();
    if (cmp(t, u)) {
        return true;
    }
    std::cerr << file << "(" << line << "): test '" << expr_a << " " << Cmp::op() << " " << expr_b
              << "' ('" << t << "' " << Cmp::op() << " '" << u << "') failed in function '"
              << function << "'" << std::endl;
    ++r.errors;
    return false;
}

} // namespace detail

inline int report_errors() {
    detail::test_result& r = detail::test_results();
    r.reported = true;
    const int n = r.errors;
    if (n == 0) {
        std::cerr << "No errors detected." << std::endl;
    } else {
        std::cerr << n << " error" << (n == 1 ? "" : "s") << " detected." << std::endl;
    }
    return n < 255 ? n : 255;
}

} // namespace tessel

#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CURRENT_FUNCTION __PRETTY_FUNCTION__
#else
#define TESSEL_CURRENT_FUNCTION __func__
#endif

#define CHECK(expr)                                                                                \
    ::tessel::detail::test_impl(#expr, __FILE__, __LINE__, TESSEL_CURRENT_FUNCTION,                \
                                (expr) ? true : false)

#define CHECK_EQ(a, b)                                                                             \
    ::tessel::detail::test_with_impl(::tessel::detail::lw_test_eq(), #a, #b, __FILE__, __LINE__,   \
                                     TESSEL_CURRENT_FUNCTION, a, b)

#endif
