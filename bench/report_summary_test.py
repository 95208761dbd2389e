# SPDX-License-Identifier: MIT
"""Runs report_summary.py on hand-made results of two builds and a libc++
peer file, and checks each figure against the rule it states: the worst
ratio to flat is the highest over the block containers and sizes, the peer
ratios (standard over library on the same deque) the lowest, the flat-path
cost (library over standard on std::vector) the highest, both taken from
the direct pairing ("vs_std") where a row has one; mean aggregates
are ignored; a missing build is left out with a note. The mixed section
gives each call's std/lib from the paired run's median aggregate (not its
mean) and the whole sequence's from the two sequences' CPU times."""
import json
import os
import subprocess
import sys
import tempfile


def cell(alg, variant, n, ratio, aggregate="median"):
    """A result; `ratio` is the ratio to flat, or (ratio, vs_std) for a row
    also paired with the standard algorithm."""
    name = f"{alg}/{variant}/{n}"
    result = {"name": f"{name}_{aggregate}", "run_name": name, "run_type": "aggregate",
              "aggregate_name": aggregate, "real_time": 100.0, "time_unit": "ns"}
    result["ratio"], vs_std = ratio if isinstance(ratio, tuple) else (ratio, None)
    if vs_std is not None:
        result["vs_std"] = vs_std
    return result


# (algorithm, N, {variant: ratio}) of the first build; the worst cell of each
# figure sits at different sizes, and a mean aggregate lies beyond them all.
BUILD_A = [
    ("fill", 4096, {"flat": 1.0, "deque128": 1.05, "segvec1024": 1.02, "std_deque": 2.0,
                    "lib_std_deque": 1.0, "std_flat": 1.0, "lib_flat": 1.01}),
    ("fill", 65536, {"flat": 1.0, "deque128": 1.20, "segvec1024": 1.1, "std_deque": 1.5,
                     "lib_std_deque": 1.0, "std_flat": 1.0, "lib_flat": 1.04}),
    ("copy", 4096, {"pair_flat": 1.0, "pair_deque1024": 1.3, "pair_std_deque": 3.0,
                    "pair_lib_std_deque": 1.5, "pair_std_vector": 0.5, "pair_lib_vector": 0.5}),
    # The quotients of the ratios to flat say 0.90 (flat path) and 2.00 (the
    # peer); the direct pairings, 1.02 and 1 / 0.8.
    ("copy", 65536, {"pair_flat": 1.0, "pair_std_vector": 0.5, "pair_lib_vector": (0.45, 1.02),
                     "pair_std_deque": 2.0, "pair_lib_std_deque": (1.0, 0.8)}),
]
EXPECTED_A = {"fill": ("1.20x", "1.50x", "1.04x"), "copy": ("1.30x", "1.25x", "1.02x")}
# The mixed program's results: the median aggregates hold the figures, the
# means lie beyond them.
MIXED = [
    {"name": "mixed/lib_median", "run_name": "mixed/lib", "run_type": "aggregate",
     "aggregate_name": "median", "cpu_time": 20.0},
    {"name": "mixed/std_median", "run_name": "mixed/std", "run_type": "aggregate",
     "aggregate_name": "median", "cpu_time": 30.0},
    {"name": "mixed/std_mean", "run_name": "mixed/std", "run_type": "aggregate",
     "aggregate_name": "mean", "cpu_time": 90.0},
    {"name": "mixed/paired_mean", "run_name": "mixed/paired", "run_type": "aggregate",
     "aggregate_name": "mean", "std/lib:find": 9.0, "std/lib:equal": 9.0},
    {"name": "mixed/paired_median", "run_name": "mixed/paired", "run_type": "aggregate",
     "aggregate_name": "median", "std/lib:find": 2.5, "std/lib:equal": 0.875},
]
EXPECTED_MIXED = {"find": "2.50x", "equal": "0.88x", "(whole": "1.50x"}
LIBCXX = "fill\t4096\t0.05\t8.0\t1.0\nfill\t65536\t0.05\t6.0\t1.5\n"  # lowest: 6.0 / 1.5


def main():
    script = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        a = os.path.join(tmp, "a.json")
        benchmarks = []
        for alg, n, ratios in BUILD_A:
            for v, r in ratios.items():
                benchmarks.append(cell(alg, v, n, r))
                benchmarks.append(cell(alg, v, n, (9.0, 9.0), "mean"))
        with open(a, "w") as f:
            json.dump({"benchmarks": benchmarks}, f)
        peer = os.path.join(tmp, "peer.tsv")
        with open(peer, "w") as f:
            f.write(LIBCXX)
        mixed = os.path.join(tmp, "mixed.json")
        with open(mixed, "w") as f:
            json.dump({"benchmarks": MIXED}, f)
        run = subprocess.run([sys.executable, script, f"A={a}",
                              f"B={os.path.join(tmp, 'missing.json')}", f"--libcxx={peer}",
                              f"--mixed=GNU-O3={mixed}"],
                             capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"exit status {run.returncode}: {run.stderr}")
    main_part, _, mixed_part = run.stdout.partition("==== mixed")
    rows = {line.split()[0]: line.split()[1:] for line in main_part.splitlines() if line.strip()}
    mixed_rows = {line.split()[0]: line.split()[1:]
                  for line in mixed_part.splitlines() if line.strip()}
    for alg, expected in EXPECTED_A.items():
        got = tuple(rows.get(alg, [])[:3])
        if got != expected:
            failures.append(f"{alg}: worst/flat, peer, flat cost {got}, expected {expected}")
    if rows.get("fill", [None] * 4)[3:4] != ["4.00x"]:
        failures.append(f"fill: libc++ std/lib {rows.get('fill')}, expected 4.00x")
    if rows.get("copy", [None] * 4)[3:4] != ["-"]:
        failures.append(f"copy: no libc++ row, so '-': {rows.get('copy')}")
    if not mixed_part:
        failures.append("no mixed section")
    for alg, expected in EXPECTED_MIXED.items():
        got = mixed_rows.get(alg, [])[-1:]
        if got != [expected]:
            failures.append(f"mixed {alg}: {got}, expected {expected}")
    if "B: no results" not in run.stdout:
        failures.append("the missing build B is not noted")
    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        print("output was:\n" + run.stdout)
        return 1
    print("report_summary: every figure as its rule says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
