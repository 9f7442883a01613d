#!/usr/bin/env python3
"""Writes every picture of the game into content/art/ as SVG.

Run from anywhere: python3 scripts/art/generate.py
The output is the same on every run, so the generated files are committed.
Pictures that the generator no longer makes are removed.
With --check nothing is written: it says whether content/art is what the generator makes.
"""

import json
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import buildings  # noqa: E402
import chickens  # noqa: E402
import customers  # noqa: E402
import icons  # noqa: E402
import readme  # noqa: E402
import scenery  # noqa: E402
import seams  # noqa: E402
import station  # noqa: E402
import tutorial  # noqa: E402
import ui  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
MAX_BYTES = 40000  # "40 KB", read strictly
NS = "{http://www.w3.org/2000/svg}"
# What SDL2_image's nanosvg draws; anything else would silently vanish in the game.
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"style", "class", "href", "{http://www.w3.org/1999/xlink}href", "filter", "mask", "clip-path"}


def check_svg(path, text):
    """Problems of one generated picture, as texts."""
    problems = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["%s is not well-formed: %s" % (path, e)]
    w, h = root.get("width", ""), root.get("height", "")
    box = root.get("viewBox", "").split()
    if not (w.endswith("px") and h.endswith("px")) or box != ["0", "0", w[:-2], h[:-2]]:
        problems.append("%s: width/height in px must match the viewBox" % path)
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append("%s: <%s> is not drawn by nanosvg" % (path, tag))
        for a in el.attrib:
            if a in FORBIDDEN_ATTRS:
                problems.append("%s: attribute %s is not supported" % (path, a))
    problems.extend(seams.problems(path, root))
    size = len(text.encode("utf-8"))
    if size >= MAX_BYTES:
        problems.append("%s is %d bytes (limit %d)" % (path, size, MAX_BYTES))
    return problems


def main(argv):
    check = argv == ["--check"]
    if argv and not check:
        raise SystemExit("usage: generate.py [--check]")
    written = set()
    problems = []

    def put(path, text):
        full = os.path.join(ART, path)
        written.add(os.path.normpath(full))
        if check:
            try:
                with open(full, encoding="utf-8", newline="") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                problems.append("%s is not what the generator makes" % path)
            return
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)

    def out(path, svg):
        text = svg.to_string()
        problems.extend(check_svg(path, text))
        put(path + ".svg", text)

    def write_json(path, data):
        put(path, json.dumps(data, indent=2, sort_keys=True) + "\n")

    chickens.build(out)
    customers.build(out)
    markers = buildings.build(out, write_json)
    scenery.build(out)
    ui.build(out)
    icons.build(out)
    station.build(out)
    tutorial.build(out)
    put("README.md", readme.text(markers))

    for root, _dirs, files in os.walk(ART):
        for name in files:
            full = os.path.normpath(os.path.join(root, name))
            if name.endswith((".svg", ".json")) and full not in written:
                if check:
                    problems.append("%s is not made by the generator" % os.path.relpath(full, ART))
                else:
                    os.remove(full)
    print("%s %d files in %s" % ("checked" if check else "wrote", len(written), ART))
    if problems:
        if check:
            problems.append("(run python3 scripts/art/generate.py and commit what it writes)")
        raise SystemExit("\n".join(problems))


if __name__ == "__main__":
    main(sys.argv[1:])
