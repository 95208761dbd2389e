# SPDX-License-Identifier: MIT
"""Runs report_noise.py on a hand-made benchmark JSON and checks its marks.

Each case is a row (algorithm, N) with its flat self-ratio; the expected
marks follow from the rule (noisy outside 0.95-1.05, the bounds included in
the clean range), applied here to the cases. Every row also carries a
library cell with a ratio far from 1, which must not mark it, and a mean
aggregate whose flat ratio is noisy, which must be ignored."""
import json
import os
import subprocess
import sys
import tempfile

# (algorithm, N, flat self-ratio)
CASES = [
    ("fill", 4096, 1.00),
    ("fill", 65536, 1.08),
    ("copy_if", 4096, 0.93),
    ("find_end", 4096, 0.95),
    ("find_end", 65536, 1.05),
]


def is_noisy(ratio):
    return not 0.95 <= ratio <= 1.05


def cell(alg, variant, n, ratio, aggregate):
    name = f"{alg}/{variant}/{n}"
    return {"name": f"{name}_{aggregate}", "run_name": name, "run_type": "aggregate",
            "aggregate_name": aggregate, "real_time": 100.0, "time_unit": "ns", "ratio": ratio}


def main():
    script = sys.argv[1]
    benchmarks = []
    for alg, n, ratio in CASES:
        benchmarks.append(cell(alg, "flat", n, 1.5, "mean"))
        benchmarks.append(cell(alg, "flat", n, ratio, "median"))
        benchmarks.append(cell(alg, "deque256", n, 3.0, "median"))
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "results.json")
        with open(path, "w") as f:
            json.dump({"benchmarks": benchmarks}, f)
        run = subprocess.run([sys.executable, script, path], capture_output=True, text=True)
    lines = run.stdout.splitlines()
    failures = []
    if run.returncode != 0:
        failures.append(f"exit status {run.returncode}: {run.stderr}")

    marked = {}
    for line in lines:
        if line.startswith("noisy: "):
            alg, n = line[len("noisy: "):].split(":")[0].split(" N=")
            marked[(alg, int(n))] = line
    for alg, n, ratio in CASES:
        line = marked.get((alg, n))
        if is_noisy(ratio) and line is None:
            failures.append(f"{alg} N={n}, flat {ratio}: not marked")
        elif not is_noisy(ratio) and line is not None:
            failures.append(f"{alg} N={n}, flat {ratio}: marked: {line}")
        elif line is not None and "deque256" not in line:
            failures.append(f"{alg} N={n}: the marked row omits its other cells: {line}")
    expected = sum(is_noisy(r) for _, _, r in CASES)
    summary = f"{expected} of {len(CASES)} rows"
    if not lines or summary not in lines[-1]:
        failures.append(f"last line should say '{summary}'")

    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        print("output was:\n" + run.stdout)
        return 1
    print(f"report_noise: {expected} of {len(CASES)} rows marked, as the rule says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
