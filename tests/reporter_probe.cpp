// SPDX-License-Identifier: MIT
// A program that fails on purpose, one way per mode, so that the reporter's
// exact output and exit status can be checked from outside.
#include "test_reporter.hpp"

#include <cstring>

static void probe_one() {
    int sum = 14;
    CHECK_EQ(sum, 15); // probe: equality failure
}

static void probe_bool() {
    bool ready = false;
    CHECK(ready); // probe: boolean failure
}

static void probe_unsigned() {
    unsigned long size = 3;
    CHECK_EQ(size, 4u); // probe: unsigned failure
}

static void probe_many() {
    for (int i = 0; i < 300; ++i) {
        CHECK(i < 0);
    }
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "pass") == 0) {
        CHECK(argc == 2);
        CHECK_EQ(1, 1);
    } else if (std::strcmp(mode, "one") == 0) {
        probe_one();
    } else if (std::strcmp(mode, "bool") == 0) {
        probe_bool();
    } else if (std::strcmp(mode, "unsigned") == 0) {
        probe_unsigned();
    } else if (std::strcmp(mode, "many") == 0) {
        probe_many();
    } else if (std::strcmp(mode, "forget") == 0) {
        CHECK(true);
        return 0; // report_errors() forgotten: the reporter must abort at exit
    }
    return tessel::report_errors();
}
