#!/usr/bin/env python3
"""Prints the benchmark table of a build: the headline figures (one line each, with its
unit) measured from the benchmark results and from runs of the game and the simulator,
then every benchmark of the project. Arguments: the build's bin folder and the folder of
the benchmark programs' JSON results."""
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def load_results(folder):
    results = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path, encoding="utf-8") as f:
            for b in json.load(f).get("benchmarks", []):
                if b.get("run_type", "iteration") == "iteration":
                    results[b["name"]] = b
    return results


def find(results, prefix):
    for name, b in results.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    return None


TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def ms(b):
    return b["real_time"] * TO_MS[b["time_unit"]]


def run(cmd, cpu=None):
    """Wall seconds and peak resident memory (MiB) of one child process; `cpu`, a list, gets
    the processor seconds of the child and of every process it waited for."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # wait4 gives the resources of this child alone.
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    err = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit("failed: " + " ".join(cmd) + "\n" + err)
    if cpu is not None:
        cpu.append(usage.ru_utime + usage.ru_stime)
    return seconds, usage.ru_maxrss / 1024.0


def main():
    bin_dir, results_dir = sys.argv[1], sys.argv[2]
    results = load_results(results_dir)
    rows = []

    def add(label, value, unit, fmt="{:.1f}"):
        rows.append((label, "n/a" if value is None else fmt.format(value), unit))

    year = find(results, "BM_GreedyYear")
    add("simulator: a 365-day greedy run on one core (goal 2 s)", year and ms(year) / 1000.0, "s", "{:.2f}")
    add("simulated days per second over that year", year and year.get("days/s"), "days/s")
    rules = find(results, "BM_YearAgainstTheRules")
    add("the same year's processor time against the rules alone (bench/RulesModel.h; goal 3)",
        rules and rules.get("x_rules"), "x", "{:.2f}")
    add("  the year: simulator", rules and rules.get("sim_cpu_s"), "s", "{:.3f}")
    add("  the year: the rules alone", rules and rules.get("rules_cpu_s"), "s", "{:.3f}")
    for crowd in (10, 50, 200):
        b = find(results, "BM_StreetCrowd/%d" % crowd)
        add("a shop frame with %d figures on the street, per figure (flat is the goal)" % crowd,
            b and b.get("ns/figure/frame"), "ns", "{:.1f}")
    late = find(results, "BM_ShopDay/9442/1")
    add("a late-game shop day with everything shown (51 employees, 9,442 like points)", late and ms(late), "ms")
    for counter, label in (("joined figures/day", "top bar changes joined into a figure shown"),
                           ("pieces not shown/day", "fried pieces not shown flying"),
                           ("remarks not shown/day", "remarks not shown in the bubbles' lane")):
        add("  that day: " + label, late and late.get(counter), "", "{:.0f}")
    for like in (100, 2000):
        b = find(results, "BM_ShopFrameOffscreen/%d" % like)
        add("shop frame offscreen 540x960, %d like points, p50" % like, b and b.get("p50_ms"), "ms", "{:.2f}")
        add("shop frame offscreen 540x960, %d like points, p99" % like, b and b.get("p99_ms"), "ms", "{:.2f}")

    game = os.path.join(bin_dir, "fryshop")
    sim = os.path.join(bin_dir, "fryshop-sim")
    with tempfile.TemporaryDirectory() as tmp:
        starts = []
        for i in range(5):
            data = os.path.join(tmp, "cold%d" % i)
            seconds, _ = run([game, "--offscreen", "--frames", "1", "--lang", "en", "--data-dir", data])
            starts.append(seconds * 1000.0)
        add("cold start: process start to the title's first frame and exit (median of 5)",
            statistics.median(starts), "ms")

    pbkdf2 = find(results, "BM_Pbkdf2KeyDerivation")
    save = find(results, "BM_SaveData")
    load = find(results, "BM_LoadData")
    add("PBKDF2-HMAC-SHA1 alone (1000 rounds, the floor of a save or a load)", pbkdf2 and ms(pbkdf2) * 1000, "us")
    add("save of a full record (seal and durable write)", save and ms(save) * 1000, "us")
    add("load of a full record", load and ms(load) * 1000, "us")
    if pbkdf2 and save and load:
        add("save against PBKDF2 alone", ms(save) / ms(pbkdf2), "x", "{:.2f}")
        add("load against PBKDF2 alone", ms(load) / ms(pbkdf2), "x", "{:.2f}")
    for kind in ("Encrypt", "Decrypt"):
        b = find(results, "BM_Rijndael256Cbc%s/1048576" % kind)
        add("Rijndael-256 CBC %s throughput, 1 MiB" % kind.lower(),
            b and b.get("bytes_per_second", 0) / 1e6, "MB/s")

    sqlite = find(results, "BM_SqliteOneServer")
    add("game services on SQLite, one server: slot writes (goal 2,000/s)", sqlite and sqlite.get("writes/s"),
        "writes/s", "{:.0f}")
    add("  their p99 (goal 50 ms)", sqlite and sqlite.get("p99_ms"), "ms")
    variants = (("", "all on the machine's processors"),
                ("/pinned", "each part on processors of its own"),
                ("/pinned_db_in_memory", "each part on processors of its own, database files in memory"))
    for variant, how in variants:
        one = find(results, "BM_PostgresOneServer%s/iterations:1" % variant)
        two = find(results, "BM_PostgresTwoServers%s/iterations:1" % variant)
        add("game services on PostgreSQL, two servers against one, %s (goal 1.5)" % how,
            one and two and two["writes/s"] / one["writes/s"], "x", "{:.2f}")
        add("  slot writes, one server", one and one.get("writes/s"), "writes/s", "{:.0f}")
        add("  slot writes, two servers", two and two.get("writes/s"), "writes/s", "{:.0f}")
        if two and two.get("label"):
            rows.append(("  " + two["label"], "", ""))

    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "touch.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("at 20 click TouchButton\n")
        _, peak = run([game, "--offscreen", "--frames", "600", "--lang", "en", "--script", script,
                       "--data-dir", os.path.join(tmp, "game")])
        add("peak memory of the game (offscreen, title then 9 s of the shop)", peak, "MiB")
        _, peak = run([sim, "--days", "365", "--strategy", "greedy", "--quiet"])
        add("peak memory of the simulator (365 days, greedy; goal 20 MiB)", peak, "MiB")
        jobs = os.cpu_count() or 1
        cpu = []
        seconds, _ = run([sim, "sweep", "--seeds", "1-1000", "--strategy", "greedy", "--days", "120",
                          "--jobs", str(jobs), "--out", os.path.join(tmp, "sweep"), "--quiet"], cpu)
        add("sweep: 1,000 greedy runs of 120 days on %d cores (goal 2 min on 15)" % jobs, seconds, "s")
        add("  its processor time, summed over every run and the merge", cpu[0], "s")

    width = max(len(r[0]) for r in rows)
    print("%-*s  %12s  %s" % (width, "figure", "value", "unit"))
    print("-" * (width + 24))
    for label, value, unit in rows:
        print("%-*s  %12s  %s" % (width, label, value, unit))

    print()
    names = list(results)
    width = max([len(n) for n in names] + [9])
    print("%-*s  %14s  %14s  %-4s  %s" % (width, "benchmark", "real", "cpu", "unit", "counters"))
    print("-" * (width + 44))
    skip = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
            "error_occurred", "error_message", "aggregate_name", "aggregate_unit"}
    for n in names:
        b = results[n]
        counters = []
        for key, value in b.items():
            if key in skip or not isinstance(value, (int, float)):
                continue
            if key == "bytes_per_second":
                counters.append("%.1f MB/s" % (value / 1e6))
            elif key == "items_per_second":
                counters.append("%.1f items/s" % value)
            else:
                counters.append("%s=%.4g" % (key, value))
        if b.get("label"):
            counters.append(b["label"])
        print("%-*s  %14.1f  %14.1f  %-4s  %s" % (width, n, b["real_time"], b["cpu_time"], b["time_unit"],
                                                  " ".join(counters)))


if __name__ == "__main__":
    main()
