#!/usr/bin/env python3
"""Renders the benchmark JSON as two PNG charts (ratio to flat per algorithm
and variant; ns per element against deque block size). Without matplotlib it
says so and leaves the printed table as the report."""
import json
import sys
from collections import defaultdict


def main():
    if len(sys.argv) != 3:
        print("usage: plot_report.py results.json output-prefix", file=sys.stderr)
        return 2
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("matplotlib not available (Debian: python3-matplotlib): table only")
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
    variants = ["deque128", "deque256", "deque1024", "segvec64", "segvec1024", "seg2",
                "naive_deque256", "naive_segvec1024", "std_deque"]
    fig, axes = plt.subplots(len(sizes), 1, figsize=(14, 5 * len(sizes)), squeeze=False)
    for ax, n in zip(axes[:, 0], sizes):
        width = 0.8 / len(variants)
        for i, v in enumerate(variants):
            ratios = [ratio.get((a, v, n), ns.get((a, v, n), float("nan")) / ns[(a, "flat", n)])
                      for a in algs]
            ax.bar([x + i * width for x in range(len(algs))], ratios, width, label=v)
        ax.axhline(1.0, color="black", linewidth=0.8)
        ax.axhline(1.1, color="black", linewidth=0.8, linestyle="--")
        ax.set_yscale("log")
        ax.set_xticks([x + 0.4 for x in range(len(algs))])
        ax.set_xticklabels(algs, rotation=30)
        ax.set_ylabel("time / flat time")
        ax.set_title(f"N = {n}")
        ax.legend(fontsize="small", ncol=5, loc="upper left")
    fig.tight_layout()
    fig.savefig(sys.argv[2] + "_ratios.png")

    sweep = defaultdict(dict)
    for (alg, variant, n), v in ns.items():
        if variant.startswith("sweep"):
            sweep[alg][int(variant[5:])] = v
    if sweep:
        fig, ax = plt.subplots(figsize=(8, 5))
        for alg, points in sorted(sweep.items()):
            xs = sorted(points)
            ax.plot(xs, [points[x] for x in xs], marker="o", label=alg)
        ax.set_xscale("log", base=2)
        ax.set_xlabel("deque block size (elements)")
        ax.set_ylabel("ns per element")
        ax.legend()
        fig.tight_layout()
        fig.savefig(sys.argv[2] + "_block_sweep.png")
    print(f"charts written: {sys.argv[2]}_ratios.png, {sys.argv[2]}_block_sweep.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
