#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the library adds to a user's compile: a translation unit with the
umbrella header, the std::deque adapter and one segmented_find_if, against
the same program with <algorithm>, <deque> and std::find_if. Each is
compiled (-O2 -c) several times; the best CPU time (user + system) of each
counts, and the ratio of the two is printed.

    compile_cost.py CXX INCLUDE_DIR [--std=c++17] [--runs=5]"""
import os
import resource
import subprocess
import sys
import tempfile

LIBRARY = """#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <deque>

bool any_large(std::deque<int>& d) {
    return tessel::container::segmented_find_if(d.begin(), d.end(),
                                                [](int x) { return x > 3; }) != d.end();
}
"""
STANDARD = """#include <algorithm>
#include <deque>

bool any_large(std::deque<int>& d) {
    return std::find_if(d.begin(), d.end(), [](int x) { return x > 3; }) != d.end();
}
"""


def cpu_seconds(cmd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(cmd, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    opts = dict(a[2:].split("=", 1) for a in argv[1:] if a.startswith("--") and "=" in a)
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    cxx, include = args
    runs = int(opts.get("runs", "5"))
    std = opts.get("std", "c++17")
    with tempfile.TemporaryDirectory(prefix="tessel_compile_cost_") as tmp:
        cmds = {}
        for name, text in (("standard", STANDARD), ("library", LIBRARY)):
            src = os.path.join(tmp, name + ".cpp")
            with open(src, "w") as f:
                f.write(text)
            cmds[name] = [cxx, f"-std={std}", "-O2", "-c", src, "-I", include, "-o",
                          os.path.join(tmp, name + ".o")]
        # The two alternate, so that a slower spell of the machine falls on
        # both alike.
        best = {name: float("inf") for name in cmds}
        for _ in range(runs):
            for name, cmd in cmds.items():
                best[name] = min(best[name], cpu_seconds(cmd))
    ratio = best["library"] / best["standard"]
    print(f"compile cost ({os.path.basename(cxx)} -std={std} -O2 -c, best CPU time of {runs}): "
          f"<algorithm> + <deque> + std::find_if {best['standard']:.3f} s; umbrella header + "
          f"std::deque adapter + segmented_find_if {best['library']:.3f} s; "
          f"library / standard {ratio:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
