#!/usr/bin/env python3
"""Cost figures of a build folder, so that a change can say what it added.

    scripts/build-cost.sh [BUILD_DIR] [--depth N] [--top N]

BUILD_DIR defaults to $VIVUR_BUILD_DIR or build. From BUILD_DIR/.ninja_log it
sums the job times of the build (compile, link and the generators: moc, rcc)
by top folder and by kind of target: library, test, benchmark, program;
from BUILD_DIR/Testing/Temporary/LastTest.log (the last ctest run) the tests'
times, summed, with the slowest ones.

Job times are summed CPU-side work as ninja saw it, not the wall time: on N
cores the build's wall time is at least the sum over N. A job with several
outputs is counted once. When the log holds several builds, each output's
latest job counts (what ninja itself keeps), so the figures of a fresh build
folder are those of a whole build.
"""

import argparse
import os
import re
import signal
import sys
from collections import defaultdict

PROGRAMS = {"vivur", "vivur-server"}


def read_jobs(path, build_dir):
    """(output, seconds) of each job; the latest record of an output wins."""
    latest = {}
    with open(path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            sys.exit(f"build-cost: {path} is not a ninja log")
        for line in log:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 5:
                continue
            start, end, _mtime, output, cmdhash = parts
            if output.startswith(build_dir + "/"):
                output = output[len(build_dir) + 1:]
            latest[output] = (int(start), int(end), cmdhash)
    # The outputs of one job share its start, end and command hash.
    jobs = {}
    for output, (start, end, cmdhash) in latest.items():
        key = (start, end, cmdhash)
        if key not in jobs or len(output) < len(jobs[key]):
            jobs[key] = output
    return [(output, (end - start) / 1000.0) for (start, end, _), output in jobs.items()]


TARGET_DIR = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")
AUTOGEN = re.compile(r"(?:^|/)([^/]+)_autogen(?:/|$)")


def target_of(output):
    """The CMake target a job belongs to, and whether it is a compile, a link or a generator."""
    m = TARGET_DIR.search(output)
    if m:
        kind = "compile" if output.endswith((".o", ".gch", ".pch")) else "generate"
        return m.group(1).removesuffix("_autogen"), kind
    m = AUTOGEN.search(output)
    if m:
        return m.group(1), "generate"
    base = os.path.basename(output)
    if base.endswith(".a") and base.startswith("lib"):
        return base[3:-2], "link"
    if base.endswith(".so") and base.startswith("lib"):
        return base[3:-3], "link"
    if "." not in base and "/" in output:
        return base, "link"
    return None, "generate"


def kind_of(target):
    if target is None:
        return "other"
    if "_bench_" in target:
        return "benchmark"
    if target.endswith("_tests") or target == "vivur_testmain":
        return "test"
    if target in PROGRAMS:
        return "program"
    if target.startswith("vivur_"):
        return "library"
    return "other"


def folder_of(output, depth):
    parts = output.split("/")
    cut = []
    for p in parts[:-1]:
        if p == "CMakeFiles" or p.endswith("_autogen"):
            break
        cut.append(p)
    return "/".join(cut[:depth]) or "(top)"


def read_tests(path):
    """(name, seconds) of each test in a ctest LastTest.log."""
    tests = []
    name = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            m = re.match(r"^\d+/\d+ Testing: (\S+)", line)
            if m:
                name = m.group(1)
                continue
            m = re.match(r'^(?:"[^"]*" end time|Test time =\s*([0-9.]+) sec)', line)
            if m and m.group(1) and name:
                tests.append((name, float(m.group(1))))
                name = None
    return tests


def hms(seconds):
    s = int(round(seconds))
    return f"{s // 3600}:{s // 60 % 60:02d}:{s % 60:02d}"


def table(title, rows, total):
    print(f"\n{title}")
    width = max([len(r[0]) for r in rows] + [5])
    for label, secs, count in rows:
        share = 100.0 * secs / total if total else 0.0
        print(f"  {label:<{width}}  {secs:10.1f} s  {share:5.1f}%  {count:5d} jobs")


def main():
    ap = argparse.ArgumentParser(description="Cost figures of a build folder (job and test times).")
    ap.add_argument("build_dir", nargs="?", default=os.environ.get("VIVUR_BUILD_DIR", "build"))
    ap.add_argument("--depth", type=int, default=1, help="folder levels to group by (default 1)")
    ap.add_argument("--top", type=int, default=10, help="slowest jobs and tests listed (default 10)")
    args = ap.parse_args()

    build_dir = os.path.realpath(args.build_dir)
    ninja_log = os.path.join(build_dir, ".ninja_log")
    if not os.path.isfile(ninja_log):
        sys.exit(f"build-cost: {ninja_log} not found: build with Ninja first")
    jobs = read_jobs(ninja_log, build_dir)
    total = sum(s for _, s in jobs)

    by_kind = defaultdict(lambda: [0.0, 0])
    by_step = defaultdict(lambda: [0.0, 0])
    by_folder = defaultdict(lambda: [0.0, 0])
    programs = defaultdict(set)
    for output, secs in jobs:
        target, step = target_of(output)
        kind = kind_of(target)
        for acc, key in ((by_kind, kind), (by_step, f"{kind} {step}"), (by_folder, folder_of(output, args.depth))):
            acc[key][0] += secs
            acc[key][1] += 1
        if step == "link" and kind in ("test", "benchmark", "program"):
            programs[kind].add(target)

    def rows(acc):
        return [(k, v[0], v[1]) for k, v in sorted(acc.items(), key=lambda kv: -kv[1][0])]

    print(f"build folder {build_dir}")
    print(f"build jobs: {len(jobs)}, their times summed: {total:.1f} s ({hms(total)})")
    print("programs linked: " + ", ".join(f"{k} {len(v)}" for k, v in sorted(programs.items())))
    table("by kind", rows(by_kind), total)
    table("by kind and step", rows(by_step), total)
    table(f"by folder (depth {args.depth})", rows(by_folder), total)
    print(f"\nslowest jobs")
    for output, secs in sorted(jobs, key=lambda j: -j[1])[: args.top]:
        print(f"  {secs:8.1f} s  {output}")

    test_log = os.path.join(build_dir, "Testing", "Temporary", "LastTest.log")
    tests = read_tests(test_log) if os.path.isfile(test_log) else []
    if tests:
        ttotal = sum(s for _, s in tests)
        print(f"\ntests of the last ctest run: {len(tests)}, their times summed: {ttotal:.1f} s ({hms(ttotal)})")
        for name, secs in sorted(tests, key=lambda t: -t[1])[: args.top]:
            print(f"  {secs:8.1f} s  {name}")
    else:
        print("\ntests: no ctest run recorded in this build folder")


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    main()
