# SPDX-License-Identifier: MIT
"""Sets the report's builds side by side: one line per algorithm, for each
build (compiler and optimisation level) the worst ratio to flat over the
library's block containers, the standard algorithm over std::deque (the
libstdc++ peer) over the library over the same deque, and the library over
std::vector over the standard algorithm over it (the flat path's cost,
1.00 = none); then, from the libc++ peer program, libc++'s own algorithm
over its std::deque over the library over the same deque.

    report_summary.py LABEL=results.json [LABEL=results.json ...] [--libcxx=rows.tsv]
                      [--mixed=LABEL=mixed.json ...]

Ratios are the medians of the paired ratios each JSON holds (for the
library over std::vector and over std::deque, those timed directly beside
the standard algorithm on the same container where the JSON has them);
every figure is the worst (highest ratio to flat and flat cost, lowest peer ratio) over
the sizes. A build whose file is missing is left out with a note.

The mixed section (mixed_bench's results, one file a build) gives per
algorithm the standard algorithm's time over the library's for each call of
the sequence that runs them all from one function over one std::deque, the
median of the paired ratios (the median over repetitions where the file has
several), and the same for the whole sequence."""
import json
import os
import sys
from collections import OrderedDict

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report_noise  # noqa: E402  (the one reader of the results)

# The library's block containers a row's worst ratio is taken over.
BLOCKED = ("deque128", "deque256", "deque1024", "segvec1024",
           "pair_deque128", "pair_deque1024", "pair_segvec1024",
           "pair_flat_deque1024", "pair_deque1024_flat")
# (the standard algorithm, the library) over the same container.
PEER = (("std_deque", "lib_std_deque"), ("pair_std_deque", "pair_lib_std_deque"))
FLAT = (("lib_flat", "std_flat"), ("pair_lib_vector", "pair_std_vector"))
NOISE_LOW, NOISE_HIGH = 0.95, 1.05


def cells(path):
    """{algorithm: {N: {variant: ratio}}} from one report's JSON (medians)."""
    with open(path) as f:
        flat_rows = report_noise.rows(json.load(f)["benchmarks"])
    table = OrderedDict()
    for (alg, n), ratios in flat_rows.items():
        table.setdefault(alg, OrderedDict())[n] = ratios
    return table


def summarise(rows):
    """(worst/flat, peer, flat cost) of one algorithm's {N: {variant: ratio}}."""
    worst, peer, flat = None, None, None
    for ratios in rows.values():
        for v in BLOCKED:
            if v in ratios:
                worst = max(worst or 0.0, ratios[v])
        for std, lib in PEER:
            # The library's row timed beside the standard algorithm where it
            # was (its "vs_std", the library over the standard).
            if lib + ":std" in ratios:
                peer = min(peer or 1e9, 1 / ratios[lib + ":std"])
            elif std in ratios and lib in ratios:
                peer = min(peer or 1e9, ratios[std] / ratios[lib])
        for lib, std in FLAT:
            # The direct pairing with the standard algorithm where timed.
            if lib + ":std" in ratios:
                flat = max(flat or 0.0, ratios[lib + ":std"])
            elif lib in ratios and std in ratios:
                flat = max(flat or 0.0, ratios[lib] / ratios[std])
    return worst, peer, flat


def noisy(table):
    """Rows (algorithm x N) whose flat run strayed from itself, and all rows."""
    marked = checked = 0
    for rows in table.values():
        for ratios in rows.values():
            self_ratio = ratios.get("flat", ratios.get("pair_flat"))
            if self_ratio is None:
                continue
            checked += 1
            marked += not NOISE_LOW <= self_ratio <= NOISE_HIGH
    return marked, checked


def libcxx_rows(path):
    """{algorithm: lowest libc++ std / library ratio over the sizes}."""
    peer = OrderedDict()
    with open(path) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 5:
                continue
            alg, std, lib = parts[0], float(parts[3]), float(parts[4])
            peer[alg] = min(peer.get(alg, 1e9), std / lib)
    return peer


def text(x, width):
    return ("-" if x is None else f"{x:.2f}x").rjust(width)


MIXED_PREFIX = "std/lib:"


def mixed_cells(path):
    """({algorithm: std/lib}, whole sequence std/lib or None) of mixed_bench's
    JSON: the paired run's counters, the median aggregate where there is one;
    the whole sequence from the two sequences' CPU times."""
    with open(path) as f:
        results = json.load(f)["benchmarks"]

    def pick(run_name):
        runs = [r for r in results if r.get("run_name", r["name"]) == run_name]
        medians = [r for r in runs if r.get("aggregate_name") == "median"]
        if medians:
            return medians[0]
        plain = [r for r in runs if r.get("run_type", "iteration") == "iteration"]
        return plain[0] if plain else None

    paired = pick("mixed/paired")
    ratios = OrderedDict()
    for key, value in sorted((paired or {}).items()):
        if key.startswith(MIXED_PREFIX):
            ratios[key[len(MIXED_PREFIX):]] = float(value)
    lib, std = pick("mixed/lib"), pick("mixed/std")
    whole = std["cpu_time"] / lib["cpu_time"] if lib and std else None
    return ratios, whole


def print_mixed(builds):
    tables = []
    for label, path in builds:
        if os.path.exists(path):
            tables.append((label, mixed_cells(path)))
        else:
            print(f"({label}: no mixed results at {path}; left out)")
    if not tables:
        return
    print("\n==== mixed: the algorithms in turn from one function over one std::deque<int>, "
          "std/lib per call")
    print(f"{'algorithm':<24}" + "".join(f" {label:>12}" for label, _ in tables))
    algorithms = list(OrderedDict.fromkeys(a for _, (r, _w) in tables for a in r))
    for alg in algorithms:
        print(f"{alg:<24}" + "".join(f" {text(r.get(alg), 12)}" for _, (r, _w) in tables))
    print(f"{'(whole sequence)':<24}" + "".join(f" {text(w, 12)}" for _, (_r, w) in tables))
    print("(the standard algorithm's time over the library's for the same call inside the "
          "sequence, median of paired ratios; above 1 = the library is faster)")


def main(argv):
    builds, libcxx, mixed = [], None, []
    for arg in argv[1:]:
        if arg.startswith("--mixed=") and "=" in arg[len("--mixed="):]:
            mixed.append(tuple(arg[len("--mixed="):].split("=", 1)))
        elif arg.startswith("--libcxx="):
            libcxx = arg[len("--libcxx="):]
        elif "=" in arg:
            label, path = arg.split("=", 1)
            builds.append((label, path))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    tables = []
    for label, path in builds:
        if os.path.exists(path):
            tables.append((label, cells(path)))
        else:
            print(f"({label}: no results at {path}; left out)")
    peer = libcxx_rows(libcxx) if libcxx and os.path.exists(libcxx) else None
    if not tables:
        print("report summary: no results")
        print_mixed(mixed)
        return 0
    # The report's order where the libc++ rows give it (they follow the
    # report's rows), the rest by name.
    algorithms = list(OrderedDict.fromkeys(
        [a for a in (peer or {}) if any(a in t for _, t in tables)] +
        sorted(set(a for _, t in tables for a in t))))
    print("\n==== the builds side by side: worst/flat | std::deque std/lib | "
          "lib/std on std::vector" + (" ; libc++ std/lib" if peer else ""))
    head = f"{'algorithm':<24}" + "".join(f" {label:>32}" for label, _ in tables)
    if peer:
        head += f" {'libc++ std/lib':>15}"
    print(head)
    for alg in algorithms:
        line = f"{alg:<24}"
        for _, table in tables:
            w, p, fl = summarise(table.get(alg, {}))
            line += f" {text(w, 10)} {text(p, 10)} {text(fl, 10)}"
        if peer:
            line += f" {text(peer.get(alg), 15)}"
        print(line)
    for label, table in tables:
        marked, checked = noisy(table)
        print(f"{label}: {marked} of {checked} rows noisy (flat self-ratio outside "
              f"{NOISE_LOW:.2f}-{NOISE_HIGH:.2f})")
    print("(worst/flat: highest over the library's deques and seg_vector, lower is better; "
          "std/lib: the standard algorithm's time over the library's on the same std::deque, "
          "lowest over the sizes, above 1 = the library is faster; lib/std on std::vector: "
          "the library's flat path over the standard algorithm, highest over the sizes, "
          "1.00 = it costs nothing)")
    print_mixed(mixed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
