#!/usr/bin/python3
"""The browser's cut font and the licence beside it, as `make web` built them (skipped, 77,
without that build): no entry of the font's name table that names the font carries one of
the Reserved Font Names of the original's licence (read from that licence), its copyright
entry and the licence file say it is a modified Nanum Gothic, and every glyph it keeps is the
original's outline with the original's advance and side bearing. The check is also run on the
original font, where it must find the reserved names.

Usage: font_names_test.py CONTENT_DIR PAGE_DIR
"""
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

NAMING_IDS = (1, 3, 4, 6, 16, 18, 20, 21, 25)
HANGUL_NAME = "나눔"  # the Korean names of the family ("나눔고딕")


def reserved_names(licence: str) -> list[str]:
    match = re.search(r"with Reserved Font Names? (.*?)\n \.\n", licence, re.S)
    if not match:
        raise SystemExit("the licence names no Reserved Font Name")
    names = [n.strip() for n in re.sub(r"\s+", " ", match.group(1)).split(",")]
    return [n for n in names if n] + [HANGUL_NAME]


def squeezed(text: str) -> str:
    return re.sub(r"[\s_-]", "", text).casefold()


def naming_problems(font: TTFont, reserved: list[str]) -> list[str]:
    problems = []
    for record in font["name"].names:
        if record.nameID not in NAMING_IDS:
            continue
        value = record.toUnicode()
        for name in reserved:
            if squeezed(name) in squeezed(value):
                problems.append(f"name {record.nameID} ({record.platformID}/{record.langID:#x}) "
                                f"{value!r} carries the reserved name {name!r}")
    return problems


def glyph_problems(cut: TTFont, original: TTFont) -> list[str]:
    problems = []
    cut_glyphs, original_glyphs = cut["glyf"], original["glyf"]
    original_map = original.getBestCmap()
    for code, name in cut.getBestCmap().items():
        source = original_map.get(code)
        if source is None:
            problems.append(f"U+{code:04X} is not in the original")
            continue
        if cut["hmtx"][name] != original["hmtx"][source]:
            problems.append(f"U+{code:04X}: metrics {cut['hmtx'][name]} against {original['hmtx'][source]}")
        a, b = cut_glyphs[name], original_glyphs[source]
        if a.isComposite() or b.isComposite():
            continue  # components are renumbered by the cut; their outlines are checked on their own
        a_points = a.getCoordinates(cut_glyphs)[0] if a.numberOfContours else []
        b_points = b.getCoordinates(original_glyphs)[0] if b.numberOfContours else []
        if list(a_points) != list(b_points):
            problems.append(f"U+{code:04X}: the outline differs")
    for table in ("head", "hhea", "OS/2"):
        for field in ("unitsPerEm", "ascent", "descent", "lineGap", "sTypoAscender", "sTypoDescender",
                      "sTypoLineGap", "usWinAscent", "usWinDescent"):
            if hasattr(original[table], field) and getattr(cut[table], field) != getattr(original[table], field):
                problems.append(f"{table}.{field} differs")
    return problems


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    content, page = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    # The page's files carry the build's hash in their names (FryShopGothic.0123456789.woff2).

    def served(stem: str, suffix: str) -> pathlib.Path | None:
        found = sorted(page.glob(f"{stem}.*{suffix}"))
        return found[0] if found else None

    cut_file = served("FryShopGothic", ".woff2")
    if cut_file is None:
        print(f"skipped: no browser build in {page}")
        return 77
    original_licence = (content / "fonts" / "LICENSE-OFL.txt").read_text(encoding="utf-8")
    reserved = reserved_names(original_licence)
    original = TTFont(str(content / "fonts" / "NanumGothic.ttf"))
    cut = TTFont(str(cut_file))
    problems = []

    if not naming_problems(original, reserved):
        problems.append("the check finds no reserved name in the original font: it checks nothing")
    problems += naming_problems(cut, reserved)
    if cut["name"].getDebugName(1) != "FryShop Gothic" or cut["name"].getDebugName(6) != "FryShopGothic":
        problems.append(f"named {cut['name'].getDebugName(1)!r} / {cut['name'].getDebugName(6)!r}")
    copyright_entry = cut["name"].getDebugName(0) or ""
    if not copyright_entry.startswith(original["name"].getDebugName(0)):
        problems.append("the original's copyright entry is not kept")
    if "modified version of Nanum Gothic" not in copyright_entry:
        problems.append("the copyright entry does not say it is a modified Nanum Gothic")
    licence = (page / "LICENSE-OFL.txt").read_text(encoding="utf-8")
    if "modified version of Nanum Gothic" not in licence or original_licence not in licence:
        problems.append("the licence beside the font does not say what it is, or lacks the original's")
    problems += glyph_problems(cut, original)
    if len(cut.getBestCmap()) < 11000:
        problems.append(f"only {len(cut.getBestCmap())} characters: the cut lost the Hangul")
    for file in (page / "index.html", served("page-shell", ".js"), served("page", ".css")):
        if file is None or "Nanum" in file.read_text(encoding="utf-8"):
            problems.append(f"{file} is missing or still names Nanum")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
