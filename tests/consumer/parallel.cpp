// SPDX-License-Identifier: MIT
// Built against an installed copy through find_package(tessel COMPONENTS
// parallel): the execution-policy overloads on a std::deque.
#include <container/adapters/std_deque.hpp>
#include <container/execution.hpp>

#include <cstdio>
#include <deque>
#include <execution>

int main() {
    std::deque<int> d(100000, 3);
    const long n = tessel::container::segmented_count(std::execution::par, d.begin(), d.end(), 3);
    std::printf("parallel count %ld (oneTBB: %d)\n", n, TESSEL_CONTAINER_HAS_TBB);
    return n == 100000 ? 0 : 1;
}
