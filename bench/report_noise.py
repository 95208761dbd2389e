# SPDX-License-Identifier: MIT
"""Marks the rows of the benchmark report whose ratios are not to be trusted.

The flat run is also timed against itself (its "ratio" counter): on a quiet
machine that self-ratio is 1. A row (algorithm x N) whose flat self-ratio
lies outside 0.95-1.05 was measured while the machine's speed moved, so its
other ratios are suspect too. Each such row is printed with its ratios,
followed by one line with how many rows were marked out of how many.
Repetition aggregates other than the median are ignored."""
import json
import statistics
import sys
from collections import OrderedDict

LOW, HIGH = 0.95, 1.05


def rows(benchmarks):
    """{(algorithm, N): {variant: ratio}} in the order of the results; several
    repetitions of one cell (no aggregates) count by their median. A row timed
    against the standard algorithm as well (its "vs_std" counter) adds that
    ratio as the variant "<variant>:std"."""
    cells = OrderedDict()
    for b in benchmarks:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if "ratio" not in b:
            continue
        alg, variant, n = b.get("run_name", b["name"]).split("/")[:3]
        row = cells.setdefault((alg, int(n)), OrderedDict())
        row.setdefault(variant, []).append(b["ratio"])
        if "vs_std" in b:
            row.setdefault(variant + ":std", []).append(b["vs_std"])
    return OrderedDict((key, OrderedDict((v, statistics.median(r)) for v, r in row.items()))
                       for key, row in cells.items())


def main():
    if len(sys.argv) != 2:
        print("usage: report_noise.py results.json", file=sys.stderr)
        return 2
    with open(sys.argv[1]) as f:
        table = rows(json.load(f)["benchmarks"])
    checked = marked = 0
    for (alg, n), ratios in table.items():
        if "flat" not in ratios:
            continue
        checked += 1
        if LOW <= ratios["flat"] <= HIGH:
            continue
        marked += 1
        cells = "  ".join(f"{v} {r:.2f}" for v, r in ratios.items())
        print(f"noisy: {alg} N={n}: {cells}")
    print(f"noise check: {marked} of {checked} rows marked noisy (flat self-ratio outside "
          f"{LOW:.2f}-{HIGH:.2f}); do not trust the ratios of a marked row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
