#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Renders the benchmark JSON as two PNG charts (ratio to flat per algorithm
and variant; ns per element against deque block size). Without matplotlib it
installs Debian's python3-matplotlib where it can (as root, with apt-get);
otherwise it says in one line what to install and the printed table is the
report."""
import importlib
import json
import os
import shutil
import subprocess
import sys
from collections import defaultdict

# Variants drawn, in this order, with their legend labels and colours (one
# hue per container family; on std::deque and the join views, the standard
# algorithm light and the library dark); a variant missing from the results
# is left out.
VARIANTS = [
    ("deque128", "block deque, 128 per block", "#9ecae1"),
    ("deque256", "block deque, 256 per block", "#4292c6"),
    ("deque1024", "block deque, 1024 per block", "#08519c"),
    ("segvec64", "seg_vector, 64 per segment", "#a1d99b"),
    ("segvec1024", "seg_vector, 1024 per segment", "#31a354"),
    ("seg2", "seg2_vector, 16 x 64", "#17becf"),
    ("naive_deque256", "standard algorithm, block deque 256", "#fdae6b"),
    ("naive_segvec1024", "standard algorithm, seg_vector 1024", "#e6550d"),
    ("std_deque", "std::deque, standard algorithm", "#bcbddc"),
    ("lib_std_deque", "std::deque, library", "#756bb1"),
    ("std_join", "join view, standard algorithm", "#fc9272"),
    ("lib_joined", "joined(), library", "#de2d26"),
]


def install_matplotlib():
    """apt-get installs python3-matplotlib; False when this process cannot, or
    when the package would not serve this interpreter (not Debian's own)."""
    debian_python = os.path.realpath(sys.executable).startswith("/usr/bin/")
    if not debian_python or not hasattr(os, "geteuid") or os.geteuid() != 0 \
            or not shutil.which("apt-get"):
        return False
    print("matplotlib missing: installing Debian's python3-matplotlib", flush=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    for cmd in (["apt-get", "update", "-qq"],
                ["apt-get", "install", "-y", "-qq", "python3-matplotlib"]):
        if subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode != 0:
            return False
    importlib.invalidate_caches()
    return True


def load_pyplot():
    for attempt in range(2):
        try:
            import matplotlib
            matplotlib.use("Agg")
            import matplotlib.pyplot as plt
            return plt
        except ImportError:
            if attempt or not install_matplotlib():
                break
    print(f"no charts: {sys.executable} lacks matplotlib; install Debian's python3-matplotlib "
          "(as root: apt-get install python3-matplotlib; it serves /usr/bin/python3), "
          "the table is the report")
    return None


def main():
    if len(sys.argv) != 3:
        print("usage: plot_report.py results.json output-prefix", file=sys.stderr)
        return 2
    plt = load_pyplot()
    if plt is None:
        return 0
    with open(sys.argv[1]) as f:
        data = json.load(f)
    ns = {}
    ratio = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        alg, variant, n = name.split("/")[:3]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        ns[(alg, variant, int(n))] = b["real_time"] * scale / int(n)
        if "ratio" in b:  # the median of the paired ratios to flat
            ratio[(alg, variant, int(n))] = b["ratio"]

    sizes = sorted({k[2] for k in ns if k[1] == "flat"})
    algs = sorted({k[0] for k in ns if k[1] == "flat"})
    present = {k[1] for k in ns}
    variants = [row for row in VARIANTS if row[0] in present]
    fig, axes = plt.subplots(len(sizes), 1, figsize=(16, 6 * len(sizes)), squeeze=False)
    for ax, n in zip(axes[:, 0], sizes):
        width = 0.8 / max(len(variants), 1)
        for i, (v, label, colour) in enumerate(variants):
            ratios = [ratio.get((a, v, n), ns.get((a, v, n), float("nan")) / ns[(a, "flat", n)])
                      for a in algs]
            ax.bar([x + i * width for x in range(len(algs))], ratios, width, label=label,
                   color=colour)
        ax.axhline(1.0, color="black", linewidth=0.8)
        ax.axhline(1.1, color="black", linewidth=0.8, linestyle="--")
        ax.set_yscale("log")
        ax.set_xticks([x + 0.4 - width / 2 for x in range(len(algs))])
        ax.set_xticklabels(algs, rotation=30, ha="right")
        ax.set_ylabel("time / flat time (log; dashed: 1.1)")
        ax.set_title(f"N = {n}")
        ax.grid(axis="y", which="both", alpha=0.3)
        # Beside the bars, never over them.
        ax.legend(fontsize="small", loc="upper left", bbox_to_anchor=(1.01, 1.0))
    fig.tight_layout()
    written = [sys.argv[2] + "_ratios.png"]
    fig.savefig(written[0])

    sweep = defaultdict(dict)
    sweep_sizes = set()
    for (alg, variant, n), v in ns.items():
        if variant.startswith("sweep"):
            sweep[alg][int(variant[5:])] = v
            sweep_sizes.add(n)
    if sweep:
        fig, ax = plt.subplots(figsize=(8, 5))
        ax.set_title("over block deques, N = " + ", ".join(str(n) for n in sorted(sweep_sizes)))
        for alg, points in sorted(sweep.items()):
            xs = sorted(points)
            ax.plot(xs, [points[x] for x in xs], marker="o", label=alg)
        ax.set_xscale("log", base=2)
        ax.set_xlabel("deque block size (elements)")
        ax.set_ylabel("ns per element")
        ax.set_ylim(bottom=0)
        ax.legend()
        fig.tight_layout()
        written.append(sys.argv[2] + "_block_sweep.png")
        fig.savefig(written[-1])
    print("charts written: " + ", ".join(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
