#!/usr/bin/env python3
"""Checks that the game reads JSON only through its guard (src/engine/JsonGuard).

Usage: check-json-reads.py <source folder>

Every JSON text the game reads comes from outside it (a save, the settings, a recording, a
plan, a language file, a request to the services server) and goes through JsonGuard::Parse,
which bounds its size, its values and its depth and reads wide objects in linear time. This
check finds the calls in the C++ files under src/ that would read JSON another way: the JSON
library's parse, sax_parse, accept and binary readers (through any name of its types, such as
an alias `Json::parse`), its _json literals and its parser classes. Prints one line per call
and exits 1 when there is any.
"""

import os
import re
import sys

GUARD = os.path.join("src", "engine", "JsonGuard.cpp")
READS = re.compile(
    r"::\s*(parse|sax_parse|accept|from_cbor|from_msgpack|from_ubjson|from_bjdata|from_bson)\s*\("
    r"|\"\s*_json(_pointer)?\b|\b(json_sax_dom_parser|json_sax_dom_callback_parser)\b|detail\s*::\s*parser\b"
)
COMMENT = re.compile(r"//.*$")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = sys.argv[1]
    faults = []
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if relative == GUARD:
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if READS.search(COMMENT.sub("", line)):
                        faults.append(f"{relative}:{number}: reads JSON past the guard "
                                      f"(use JsonGuard::Parse): {line.strip()}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
