#!/usr/bin/python3
"""Makes the browser's copy of the game's font: Nanum Gothic cut down to the characters
the game can show, as WOFF2. Those are the characters of every text the game ships (its
language tables and content tables, and the texts its code writes itself, such as the
arrows between a level and the next), printable ASCII, and what a player can type into the
shop's name: every Hangul syllable and the jamo an input method shows while composing.

Usage: subset-font.py FONT.ttf CONTENT_DIR SOURCE_DIR OUT.woff2
Debian's fontTools (python3-fonttools, with python3-brotli for WOFF2) runs it; it is
started with /usr/bin/python3 so that another python3 on the PATH does not hide them.
"""
import codecs
import pathlib
import re
import sys
import warnings

from fontTools import subset


# A C++ string literal, escapes included.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def written_by_code(sources: pathlib.Path) -> set[int]:
    chars = set()
    for file in sorted(sources.rglob("*")):
        if file.suffix not in (".cpp", ".h"):
            continue
        for literal in LITERAL.findall(file.read_text(encoding="utf-8")):
            try:
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", DeprecationWarning)  # a regex's "\\s"
                    text = codecs.escape_decode(literal.encode("utf-8"))[0].decode("utf-8")
            except (ValueError, UnicodeDecodeError):
                continue  # not a text (bytes of a cipher's test vector, say)
            chars |= {ord(c) for c in text}
    return chars


def characters(content: pathlib.Path, sources: pathlib.Path) -> set[int]:
    chars = set(range(0x20, 0x7F))
    chars |= set(range(0xAC00, 0xD7A4))  # Hangul syllables
    chars |= set(range(0x3131, 0x318F))  # Hangul compatibility jamo (composing)
    chars |= set(range(0x1100, 0x1200))  # Hangul jamo
    chars |= {0xA0, 0xB7, 0x2026, 0x2018, 0x2019, 0x201C, 0x201D, 0x20A9, 0xFFFD}
    for folder in ("i18n", "csvSheet"):
        for file in sorted((content / folder).rglob("*")):
            if file.is_file():
                chars |= {ord(c) for c in file.read_text(encoding="utf-8")}
    chars |= written_by_code(sources)
    return {c for c in chars if c >= 0x20 and c != 0xFEFF}


def main() -> int:
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    font, content, sources, out = (pathlib.Path(a) for a in sys.argv[1:5])
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the licence and copyright names stay with the font
    options.notdef_outline = True
    options.hinting = False  # the browser rasterises at any size without the hints
    subsetter = subset.Subsetter(options)
    ttf = subset.load_font(str(font), options)
    subsetter.populate(unicodes=characters(content, sources))
    subsetter.subset(ttf)
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(ttf, str(out), options)
    print(f"subset-font: {out} ({out.stat().st_size} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
