#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the report's charts with gnuplot from the benchmark JSON (and the
libc++ peer rows where there are some), at the largest N of the run:

  <out>_speedup.png           the standard algorithm's time over the library's
                              on the same container, one bar per algorithm,
                              sorted; a panel per standard library (libstdc++
                              and libc++ std::deque) and one for joined()
                              against std::views::join
  <out>_cost_one_range.png    time over the flat vector's, per algorithm and
  <out>_cost_two_ranges.png   layout, a heatmap with the value in each cell
  <out>_cost_search.png

  <out>_parallel.png          from parallel_bench's JSON (--parallel): the
                              speed-up of par over the library's sequential
                              form, over std::X(par) on the same std::deque
                              and over std::X(par) on a std::vector, per
                              algorithm at the most threads; and the speed-up
                              against the number of threads

    plot_report.py results.json --out=PREFIX [--build=TEXT] [--libcxx=rows.tsv]
                   [--libcxx-build=TEXT] [--parallel=parallel.json]

gnuplot comes from Debian's gnuplot-nox; where it is missing the script
installs it when it can (as root, with apt-get) or says in one line what to
install, and the text report stands alone."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report_noise  # noqa: E402  (the one reader of the results)

# Heatmap columns: (variant, label) per table; a column no row has is left out.
ONE_RANGE = [("deque128", "deque 128"), ("deque256", "deque 256"), ("deque1024", "deque 1024"),
             ("segvec64", "seg_vector 64"), ("segvec1024", "seg_vector 1024"),
             ("seg2", "seg2 16x64"), ("lib_std_deque", "std::deque"),
             ("lib_joined", "joined()")]
TWO_RANGES = [("pair_deque128", "deque 128"), ("pair_deque1024", "deque 1024"),
              ("pair_segvec1024", "seg_vector 1024"), ("pair_flat_deque1024", "flat > deque"),
              ("pair_deque1024_flat", "deque > flat"), ("pair_lib_std_deque", "std::deque")]
SEARCH = [("deque128", "deque 128"), ("deque256", "deque 256"), ("deque1024", "deque 1024"),
          ("segvec1024", "seg_vector 1024"), ("seg2", "seg2 16x64"),
          ("lib_std_deque", "std::deque"), ("lib_joined", "joined()")]


def q(text):
    """A gnuplot string literal of text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def load(path):
    """{(algorithm, N): {variant: ratio}} and the largest N."""
    with open(path) as f:
        table = report_noise.rows(json.load(f)["benchmarks"])
    return table, max((n for _, n in table), default=0)


def kind(ratios):
    if any(v.startswith("pair_") for v in ratios):
        return "two"
    return "search" if "std_vector" in ratios else "one"


def speedup(ratios, std, lib):
    """The standard algorithm's time over the library's on one container: the
    direct pairing where the row has it, else the quotient of the ratios."""
    if lib + ":std" in ratios:
        return 1 / ratios[lib + ":std"]
    if std in ratios and lib in ratios and ratios[lib] > 0:
        return ratios[std] / ratios[lib]
    return None


def libcxx_speedups(path, n):
    """{algorithm: libc++'s time over the library's} at N from the peer rows."""
    out = {}
    with open(path) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 5 and int(parts[1]) == n and float(parts[4]) > 0:
                out[parts[0]] = float(parts[3]) / float(parts[4])
    return out


def bars_panel(data_path, title, values):
    """gnuplot lines of one horizontal bar panel, bars sorted, values written."""
    rows = sorted(values.items(), key=lambda kv: kv[1])
    with open(data_path, "w") as f:
        for i, (alg, v) in enumerate(rows):
            f.write(f"{i} {v:.4f} {alg}\n")
    top = max(v for _, v in rows)
    low = min(v for _, v in rows)
    return [
        f"set title {q(title)}",
        f"set yrange [-1:{len(rows)}]",
        f"set xrange [{min(low / 1.2, 0.5):.3f}:{max(top * 1.6, 2.0):.2f}]",
        "set logscale x 2",
        "set xlabel 'standard / library (log; right of the line: the library is faster)'",
        "unset ytics",
        "set ytics scale 0 font ',9'",
        "set grid xtics",
        "set arrow 1 from 1,graph 0 to 1,graph 1 nohead lw 1.5 lc 'black' front",
        # A bar from 1 to the value: to the right, the library is faster.
        f"plot '{data_path}' using 2:1:($2 < 1 ? $2 : 1):($2 > 1 ? $2 : 1):($1 - 0.35):"
        "($1 + 0.35):($2 < 1 ? 0xd73027 : 0x4292c6):ytic(3) with boxxyerror notitle "
        "fs solid 0.8 noborder lc rgb variable, "
        f"'' using (($2 > 1 ? $2 : 1) * 1.06):1:(sprintf('%.2f', $2)) with labels left font ',8' notitle",
        "unset arrow 1",
        "unset logscale x",
    ]


def heatmap(data_path, title, table, n, columns):
    """gnuplot lines of one heatmap: rows the algorithms of the table, columns
    the layouts any of them has; the value written in each cell."""
    algs = sorted({a for (a, m) in table if m == n})
    cols = [(v, label) for v, label in columns if any(v in table[(a, n)] for a in algs)]
    with open(data_path, "w") as f:
        for y, alg in enumerate(reversed(algs)):
            # Every cell of the grid, an unmeasured one as NaN (left blank):
            # an image with cells missing is drawn askew.
            for x, (v, _) in enumerate(cols):
                r = table[(alg, n)].get(v)
                f.write(f"{x} {y} {r:.4f}\n" if r is not None else f"{x} {y} NaN\n")
    xtics = ", ".join(f"{q(label)} {x}" for x, (_, label) in enumerate(cols))
    ytics = ", ".join(f"{q(alg)} {y}" for y, alg in enumerate(reversed(algs)))
    height = max(300, 22 * len(algs) + 160)
    return height, [
        f"set title {q(title)}",
        f"set xrange [-0.5:{len(cols) - 0.5}]",
        f"set yrange [-0.5:{len(algs) - 0.5}]",
        f"set xtics ({xtics}) rotate by 30 right scale 0",
        f"set ytics ({ytics}) scale 0 font ',9'",
        "set cbrange [0.8:2]",
        "set cblabel 'time / flat time (capped at 2)'",
        "set palette defined (0.8 '#1a9850', 1.0 '#ffffff', 1.3 '#fdae61', 2 '#d73027')",
        f"plot '{data_path}' using 1:2:($3 > 2 ? 2 : $3) with image notitle, "
        f"'' using 1:2:(strcol(3) eq 'NaN' ? '' : sprintf('%.2f', $3)) with labels font ',8' notitle",
    ]


# parallel_bench's columns: the library with par over std::deque, and what
# it is set against.
PAR_LIB = "lib_par_std_deque"
PAR_AGAINST = (("lib_seq_std_deque", "library, sequential"),
               ("std_par_std_deque", "std::X(par) on the std::deque"),
               ("std_par_vector", "std::X(par) on a std::vector"))


def parallel_times(path):
    """{(row, column): {threads: ms}} from parallel_bench's JSON: the median
    where it was repeated, else the single run."""
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times, medians = {}, {}
    for r in runs:
        # row/column/threads:T, then perhaps /real_time and an aggregate's name
        parts = r["name"].split("/")
        at = next((i for i, p in enumerate(parts) if p.startswith("threads:")), 0)
        if at < 2:
            continue
        threads = int(parts[at].split(":")[1].split("_")[0])
        key = ("/".join(parts[:at - 1]), parts[at - 1])
        if r.get("run_type") == "aggregate":
            if r.get("aggregate_name") == "median":
                medians.setdefault(key, {})[threads] = r["real_time"]
        else:
            times.setdefault(key, {}).setdefault(threads, r["real_time"])
    times.update(medians)
    return times


def parallel_chart(path, tmp, build):
    """gnuplot lines of the parallel chart, or None when the JSON has no row
    with the library's par column."""
    times = parallel_times(path)
    rows = sorted({row for row, col in times if col == PAR_LIB})
    if not rows:
        return None
    most = max(max(times[(r, PAR_LIB)]) for r in rows)
    bars = os.path.join(tmp, "parallel_bars.dat")
    # Below the grain the rows say what par costs against seq; std::X(par)
    # spawns its tasks there all the same, and its bars would set the scale.
    def shown(row, col):
        return col == PAR_AGAINST[0][0] or not row.startswith("below_grain/")

    with open(bars, "w") as f:
        for row in rows:
            lib = times[(row, PAR_LIB)].get(most)
            cells = [times.get((row, col), {}).get(most) if shown(row, col) else None
                     for col, _ in PAR_AGAINST]
            f.write(q(row) + " " + " ".join(
                f"{c / lib:.4f}" if c and lib else "NaN" for c in cells) + "\n")
    ratios = [times.get((row, col), {}).get(most, 0) / times[(row, PAR_LIB)][most]
              for row in rows for col, _ in PAR_AGAINST
              if times[(row, PAR_LIB)].get(most) and shown(row, col)]
    top = max(ratios + [1.0]) * 1.5  # room for the key above the bars
    threads = sorted(times[(rows[0], PAR_LIB)])
    # The rows below the grain run on the calling thread whatever the thread
    # count (their bars show par against seq there): no curve of their own.
    scaled = [row for row in rows if not row.startswith("below_grain/")]
    lines = os.path.join(tmp, "parallel_threads.dat")
    with open(lines, "w") as f:
        for i, row in enumerate(scaled):
            one = times[(row, PAR_LIB)].get(1)
            for t in threads:
                at = times[(row, PAR_LIB)].get(t)
                if one and at:
                    f.write(f"{t} {one / at:.4f}\n")
            f.write("\n\n")  # one gnuplot data block a row
    series = ", ".join(
        f"'' using {k + 2}:xtic(1) title {q('over ' + label)}" if k else
        f"'{bars}' using {k + 2}:xtic(1) title {q('over ' + label)}"
        for k, (_, label) in enumerate(PAR_AGAINST))
    curves = ", ".join(f"'{lines}' index {i} using 1:2 with linespoints title {q(row)}"
                       for i, row in enumerate(scaled))
    return [
        f"set multiplot layout 1,2 title "
        f"{q(f'The library with par over std::deque<T> ({build})')}",
        f"set title {q(f'Speed-up of par at {most} threads (above 1: the library is faster)')}",
        "set style data histogram",
        "set style histogram clustered gap 1",
        "set style fill solid 0.8 noborder",
        "set xtics rotate by 35 right font ',9'",
        "set lmargin 14",  # room for the first rotated label
        "set ylabel 'time of the other / time of the library with par'",
        f"set yrange [0:{top:.2f}]",
        "set grid ytics",
        "set key top left font ',9'",
        "set arrow 1 from graph 0, first 1 to graph 1, first 1 nohead lw 1.5 lc 'black' front",
        "plot " + series,
        "unset arrow 1",
        "set style data linespoints",
        "unset lmargin",
        f"set title {q('Speed-up against the number of threads (time at 1 / time at t)')}",
        f"set xtics ({', '.join(str(t) for t in threads)}) norotate",
        f"set xrange [{threads[0] - 0.2}:{threads[-1] + 0.2}]",
        "set xlabel 'threads (tbb::global_control)'",
        "set ylabel 'speed-up'",
        f"set yrange [0:{threads[-1] + 0.5}]",
        "set key top left font ',8'",
        f"plot {curves}, x with lines dt 2 lc 'gray' title 'ideal'",
        "unset multiplot",
    ]


def find_gnuplot():
    found = shutil.which("gnuplot")
    if found or not hasattr(os, "geteuid") or os.geteuid() != 0 or not shutil.which("apt-get"):
        return found
    print("gnuplot missing: installing Debian's gnuplot-nox", flush=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    for cmd in (["apt-get", "update", "-qq"],
                ["apt-get", "install", "-y", "-qq", "--no-install-recommends", "gnuplot-nox"]):
        if subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode != 0:
            return None
    return shutil.which("gnuplot")


def main(argv):
    opts = {"build": "", "libcxx": None, "libcxx-build": "libc++", "out": None,
            "parallel": None}
    paths = []
    for arg in argv[1:]:
        if arg.startswith("--") and "=" in arg:
            key, value = arg[2:].split("=", 1)
            if key not in opts:
                print(__doc__, file=sys.stderr)
                return 2
            opts[key] = value
        else:
            paths.append(arg)
    if len(paths) != 1 or not opts["out"]:
        print(__doc__, file=sys.stderr)
        return 2
    if not os.path.exists(paths[0]):
        print(f"no charts: no results at {paths[0]}")
        return 0
    gnuplot = find_gnuplot()
    if not gnuplot:
        print("no charts: gnuplot not found; install Debian's gnuplot-nox "
              "(apt-get install gnuplot-nox), the text report stands alone")
        return 0
    table, n = load(paths[0])
    build = opts["build"].strip()
    tmp = tempfile.mkdtemp(prefix="tessel_plot_")
    written = []

    # The speed-ups, a panel a standard library.
    panels = []
    for title, pairs in (
            (f"libstdc++ std::deque ({build})", (("std_deque", "lib_std_deque"),
                                                 ("pair_std_deque", "pair_lib_std_deque"))),
            (f"joined() against std::views::join ({build})", (("std_join", "lib_joined"),))):
        values = {}
        for (alg, m), ratios in table.items():
            for std, lib in pairs:
                s = speedup(ratios, std, lib) if m == n else None
                if s is not None:
                    values[alg] = s
        if values:
            panels.append((title, values))
    if opts["libcxx"] and os.path.exists(opts["libcxx"]):
        values = libcxx_speedups(opts["libcxx"], n)
        if values:
            panels.append((f"libc++ std::deque ({opts['libcxx-build']})", values))
    if panels:
        rows = max(len(v) for _, v in panels)
        out = opts["out"] + "_speedup.png"
        script = [f"set terminal pngcairo noenhanced size {600 * len(panels)},{16 * rows + 200} "
                  "font ',10'",
                  f"set output '{out}'",
                  f"set multiplot layout 1,{len(panels)} title " +
                  q(f"Speed-up over the standard algorithm on the same container, N = {n}")]
        for i, (title, values) in enumerate(panels):
            script += bars_panel(os.path.join(tmp, f"speedup{i}.dat"), title, values)
        script += ["unset multiplot"]
        if run(gnuplot, script, tmp):
            written.append(out)

    for suffix, what, columns in (("one_range", "one range", ONE_RANGE),
                                  ("two_ranges", "two ranges", TWO_RANGES),
                                  ("search", "binary searches", SEARCH)):
        sub = {key: r for key, r in table.items() if kind(r) == {"one_range": "one",
               "two_ranges": "two", "search": "search"}[suffix]}
        if not any(m == n for _, m in sub):
            continue
        out = opts["out"] + f"_cost_{suffix}.png"
        height, lines = heatmap(os.path.join(tmp, f"cost_{suffix}.dat"),
                                f"The library's time over the flat vector's, {what} "
                                f"({build}, N = {n})", sub, n, columns)
        script = [f"set terminal pngcairo noenhanced size 1000,{height} font ',10'",
                  f"set output '{out}'"] + lines
        if run(gnuplot, script, tmp):
            written.append(out)
    if opts["parallel"] and os.path.exists(opts["parallel"]):
        lines = parallel_chart(opts["parallel"], tmp, build)
        if lines:
            out = opts["out"] + "_parallel.png"
            script = [f"set terminal pngcairo noenhanced size 1400,600 font ',10'",
                      f"set output '{out}'"] + lines
            if run(gnuplot, script, tmp):
                written.append(out)
    shutil.rmtree(tmp, ignore_errors=True)
    print("charts written: " + (", ".join(written) if written else "none"))
    return 0


def run(gnuplot, lines, tmp):
    script = os.path.join(tmp, "chart.gp")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    done = subprocess.run([gnuplot, script], capture_output=True, text=True)
    if done.returncode != 0:
        print("gnuplot failed: " + done.stderr.strip().splitlines()[-1] if done.stderr else "")
        return False
    return True


if __name__ == "__main__":
    sys.exit(main(sys.argv))
