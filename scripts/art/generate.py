#!/usr/bin/env python3
"""Writes every picture of the game into content/art/ as SVG.

Run from anywhere: python3 scripts/art/generate.py
The output is the same on every run, so the generated files are committed.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import chickens  # noqa: E402
import customers  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
MAX_BYTES = 40 * 1024


def main():
    written = set()

    def out(path, svg):
        text = svg.to_string()
        if len(text.encode("utf-8")) >= MAX_BYTES:
            print("%s is too large (%d bytes)" % (path, len(text)))
        full = os.path.join(ART, path + ".svg")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written.add(os.path.normpath(full))

    chickens.build(out)
    customers.build(out)
    print("wrote %d pictures to %s" % (len(written), ART))


if __name__ == "__main__":
    main()
