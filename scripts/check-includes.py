#!/usr/bin/env python3
"""Checks that what the files include follows the libraries their targets declare.

Usage: check-includes.py [--absent-skips] <build>/dependency-graph.tsv <source folder>
(--absent-skips: a graph that is not there, a build not made, exits 77, a skipped test)

The graph (written by CMake, cmake/FryDependencyGraph.cmake) lists every target with its
folder, its sources, the libraries it declares and its rank. A library's files (its sources and
the headers of its folder) may include only its own folder, the libraries it declares and the
external libraries it declares; and a library declares no library of ours, nor an external one
with headers, that none of its files includes. A program (the game, a test, a benchmark) may
include whatever the libraries it links bring, directly or through others.

The layers: a module (fry_module) has the rank of its place in the order the modules are
declared, lowest first; the programs' own libraries of src/ lie above every module, and the
libraries of the tests, benchmarks and fuzz targets above those. A library declares only
libraries below it (a module only modules of a lower rank), and no libraries of ours declare one
another in a cycle.
Prints one line per fault and exits 1 when there is any.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# External headers and the targets that provide them.
EXTERNAL = [
    (re.compile(r"^SDL_ttf\.h$"), {"SDL2_ttf::SDL2_ttf"}),
    (re.compile(r"^SDL_mixer\.h$"), {"SDL2_mixer::SDL2_mixer"}),
    (re.compile(r"^SDL_image\.h$"), {"SDL2_image::SDL2_image"}),
    (re.compile(r"^SDL(_\w+)?\.h$"), {"SDL2::SDL2"}),
    (re.compile(r"^curl/"), {"CURL::libcurl"}),
    (re.compile(r"^openssl/(ssl|tls1|dtls1)\.h$"), {"OpenSSL::SSL"}),
    (re.compile(r"^openssl/"), {"OpenSSL::Crypto", "OpenSSL::SSL"}),
    (re.compile(r"^nlohmann/"), {"nlohmann_json::nlohmann_json"}),
    (re.compile(r"^spdlog/"), {"spdlog::spdlog"}),
    (re.compile(r"^fmt/"), {"fmt::fmt"}),
    (re.compile(r"^fast_float/"), {"FastFloat::fast_float"}),
    (re.compile(r"^CLI/"), {"CLI11::CLI11"}),
    (re.compile(r"^httplib\.h$"), {"PkgConfig::HTTPLIB"}),
    (re.compile(r"^sqlite3\.h$"), {"SQLite::SQLite3"}),
    (re.compile(r"^libpq-fe\.h$"), {"PostgreSQL::PostgreSQL"}),
    (re.compile(r"^gtest/"), {"GTest::gtest_main", "GTest::gtest"}),
    (re.compile(r"^gmock/"), {"GTest::gmock", "GTest::gmock_main"}),
    (re.compile(r"^benchmark/"), {"benchmark::benchmark", "benchmark::benchmark_main"}),
]
EXTERNAL_TARGETS = set().union(*(targets for _, targets in EXTERNAL))


def read_graph(path):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            name, kind, folder, sources, libs, rank = line.rstrip("\n").split("\t")
            targets[name] = {
                "kind": kind,
                "folder": os.path.normpath(folder),
                "sources": [os.path.normpath(s) for s in sources.split(";") if s],
                "libs": [lib for lib in libs.split(";") if lib],
                "rank": int(rank) if rank else None,
            }
    return targets


def layer_faults(targets, libraries, source_dir):
    """Upward declarations and cycles among our libraries."""
    modules = [n for n in libraries if targets[n]["rank"] is not None]
    top = max((targets[n]["rank"] for n in modules), default=-1) + 1
    product = os.path.join(source_dir, "src")

    def height(name):
        t = targets[name]
        if t["rank"] is not None:
            return t["rank"]
        inside = os.path.commonpath([t["folder"], product]) == product
        return top if inside else top + 1

    def described(name):
        t = targets[name]
        if t["rank"] is not None:
            return f"{name} (rank {t['rank']})"
        return f"{name} ({'a program library' if height(name) == top else 'a test library'})"

    faults = []
    for name in sorted(libraries):
        for lib in targets[name]["libs"]:
            if lib not in libraries:
                continue
            both_modules = targets[name]["rank"] is not None and targets[lib]["rank"] is not None
            if height(lib) > height(name) or (both_modules and height(lib) >= height(name)):
                faults.append(f"{described(name)} declares {described(lib)}, which lies above it")

    # A cycle among the declarations, found by a depth-first walk.
    state = {}
    cycles = []

    def walk(name, path):
        state[name] = "open"
        for lib in targets[name]["libs"]:
            if lib not in libraries:
                continue
            if state.get(lib) == "open":
                cycle = path[path.index(lib):] + [lib]
                cycles.append("a cycle of declared libraries: " + " -> ".join(cycle))
            elif lib not in state:
                walk(lib, path + [lib])
        state[name] = "done"

    for name in sorted(libraries):
        if name not in state:
            walk(name, [name])
    return faults + cycles


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def main():
    arguments = sys.argv[1:]
    absent_skips = arguments[:1] == ["--absent-skips"]
    if absent_skips:
        arguments = arguments[1:]
    graph_path, source_dir = arguments[0], os.path.abspath(arguments[1])
    if absent_skips and not os.path.exists(graph_path):
        print(f"{graph_path} is not there (its build is not made): nothing to check")
        return 77
    targets = read_graph(graph_path)
    libraries = {n for n, t in targets.items() if t["kind"] in ("STATIC_LIBRARY", "INTERFACE_LIBRARY")}

    # The target that owns each folder: its library, else its one program.
    owner = {}
    for name, t in targets.items():
        if name in libraries or t["folder"] not in owner:
            owner[t["folder"]] = name

    # Our own files; the build folder's generated ones are not checked.
    roots = [os.path.join(source_dir, d) for d in ("src", "tests", "bench", "fuzz")]

    def inside(path):
        return any(os.path.commonpath([path, root]) == root for root in roots)

    def files_of(name):
        t = targets[name]
        files = [s for s in t["sources"] if inside(s) and os.path.isfile(s)]
        if owner.get(t["folder"]) == name:
            files += sorted(
                os.path.join(t["folder"], f) for f in os.listdir(t["folder"]) if f.endswith(".h")
            )
        return files

    def closure(name):
        seen, todo = set(), [name]
        while todo:
            for lib in targets[todo.pop()]["libs"]:
                if lib not in seen:
                    seen.add(lib)
                    if lib in targets:
                        todo.append(lib)
        return seen

    # The targets whose files an include needs: none for a file of the including file's own
    # folder, an empty set for a generated or system header, None for an external header.
    def resolve(including, text):
        here = os.path.dirname(including)
        for base in (here, os.path.join(source_dir, "src"), os.path.join(source_dir, "tests")):
            candidate = os.path.normpath(os.path.join(base, text))
            if os.path.isfile(candidate):
                folder = os.path.dirname(candidate)
                return set() if folder == here or folder not in owner else {owner[folder]}
        # A header found through a library's include folder ("GameApp.h"): the one library
        # whose folder holds it, when only one does.
        holders = {owner[folder] for folder in owner if os.path.isfile(os.path.join(folder, text))}
        return holders if len(holders) == 1 else None

    # Libraries one can include (a library of compile flags alone has no files).
    includable = {n for n in libraries if files_of(n)}

    fuzz = os.path.join(source_dir, "fuzz")
    faults = []
    for name in sorted(targets):
        t = targets[name]
        files = files_of(name)
        if not files:
            continue
        is_library = name in libraries
        # A fuzz target declares what its file includes, as a library does.
        declares = is_library or os.path.commonpath([t["folder"], fuzz]) == fuzz
        allowed = set(t["libs"]) if declares else closure(name)
        used = set()
        missing = {}  # what the target includes without declaring it -> where, first
        for path in files:
            for number, quote, text in includes_of(path):
                needed = None
                if quote == '"':
                    found = resolve(path, text)
                    if found is not None:
                        needed = found
                if needed is None:
                    for pattern, provided in EXTERNAL:
                        if pattern.search(text):
                            needed = provided
                            break
                # A file of the library's web/ subfolder includes its own library's headers.
                needed = needed - {name} if needed else needed
                if not needed:
                    continue
                used |= needed
                if not needed & allowed:
                    where = missing.setdefault(" or ".join(sorted(needed)), [])
                    where.append(f"{os.path.relpath(path, source_dir)}:{number} ({text})")
        for lib, where in sorted(missing.items()):
            more = f" and {len(where) - 1} more" if len(where) > 1 else ""
            faults.append(f"{name} includes {lib} without {'declaring' if declares else 'linking'} it: "
                          f"{where[0]}{more}")
        if declares:
            for lib in t["libs"]:
                checked = lib in includable or lib in EXTERNAL_TARGETS
                # A program's own folder's library (the fuzz targets' replay of their seeds)
                # gives it its main, not headers.
                own = lib in targets and targets[lib]["folder"] == t["folder"] and not is_library
                if checked and lib not in used and not own:
                    faults.append(f"{name} declares {lib}, which none of its files includes")
    faults += layer_faults(targets, includable, source_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} target(s) out of step with the libraries they declare", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
