// SPDX-License-Identifier: MIT
// sentinel_wrapper: an end marker of a type other than the iterator's, so
// that tests can drive the algorithms down their sentinel (flat) path.
#ifndef TESSEL_TEST_SENTINEL_WRAPPER_HPP
#define TESSEL_TEST_SENTINEL_WRAPPER_HPP

namespace test_detail {

template <class It>
struct sentinel_wrapper {
    It base;
};

template <class It>
inline sentinel_wrapper<It> make_sentinel(It it) {
    sentinel_wrapper<It> s = {it};
    return s;
}

template <class It>
inline bool operator==(const It& it, const sentinel_wrapper<It>& s) {
    return it == s.base;
}
template <class It>
inline bool operator==(const sentinel_wrapper<It>& s, const It& it) {
    return it == s.base;
}
template <class It>
inline bool operator!=(const It& it, const sentinel_wrapper<It>& s) {
    return !(it == s.base);
}
template <class It>
inline bool operator!=(const sentinel_wrapper<It>& s, const It& it) {
    return !(it == s.base);
}

} // namespace test_detail

#endif
