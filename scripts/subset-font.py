#!/usr/bin/python3
"""Makes the browser's copy of the game's font: Nanum Gothic cut down to the characters
the game can show, as WOFF2. Those are the characters of every text the game ships (its
language tables and content tables, and the texts its code writes itself, such as the
arrows between a level and the next), printable ASCII, and what a player can type into the
shop's name: every Hangul syllable and the jamo an input method shows while composing.

A cut font is a Modified Version under the SIL Open Font License, which may not carry the
original's Reserved Font Names: the copy is named FryShop Gothic in every name-table entry
that names the font, its copyright entry says what it was made from, and the licence written
beside it (LICENCE_OUT, the licence of the original with a note above it) says the same.
The glyphs, their metrics and the layout tables are the original's.

Usage: subset-font.py FONT.ttf CONTENT_DIR SOURCE_DIR OUT.woff2 LICENCE_IN LICENCE_OUT
       subset-font.py --fallback MAIN.ttf FONT.ttf CONTENT_DIR SOURCE_DIR OUT.woff2
       subset-font.py --languages MAIN.ttf CONTENT_DIR SOURCE_DIR OUT_DIR
The second form cuts the fallback font (Noto Sans, which reserves no name and keeps its own)
down to the characters of the game's texts that MAIN.ttf lacks: the browser draws those from
it, as the desktop does. The third cuts the font each language names in its description
(content/fonts/<font>.ttf, a Noto face that reserves no name) other than MAIN.ttf down to the
game's characters, as OUT_DIR/font-<font>.woff2, and lists them in OUT_DIR/fonts.txt (one
font a line); the browser leads that language's texts with it, as the desktop does. Other
files in OUT_DIR are removed.
Debian's fontTools (python3-fonttools, with python3-brotli for WOFF2) runs it; it is
started with /usr/bin/python3 so that another python3 on the PATH does not hide them.
"""
import codecs
import json
import pathlib
import re
import sys
import warnings

from fontTools import subset
from fontTools.ttLib import TTFont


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


FAMILY = "FryShop Gothic"
POSTSCRIPT = "FryShopGothic"
ORIGIN = ("FryShop Gothic is a modified version of Nanum Gothic, cut down to the characters of "
          "the game FryShop and renamed, as the SIL Open Font License asks of a modified version.")

# The name-table entries that name the font (OpenType's name IDs): family, unique id, full
# name, PostScript name, the CID findfont name, typographic family, the Macintosh full name,
# the WWS family and the variations' PostScript prefix.
NAMING_IDS = (1, 3, 4, 6, 16, 18, 20, 21, 25)
COPYRIGHT, DESCRIPTION = 0, 10


def rename(ttf) -> None:
    table = ttf["name"]
    for record in table.names:
        if record.nameID not in NAMING_IDS:
            continue
        old = record.toUnicode()
        if record.nameID == 3:
            new = old.split(";")[0] + ";FRYS;" + POSTSCRIPT  # the original's version first
        elif record.nameID == 6:
            new = POSTSCRIPT
        elif record.nameID == 20:
            new = POSTSCRIPT + old[old.index("-"):] if "-" in old else POSTSCRIPT
        else:
            new = FAMILY
        record.string = new
    # The copyright stays as it was, with a line on where this copy comes from.
    for record in table.names:
        if record.nameID == COPYRIGHT:
            record.string = record.toUnicode() + "\n" + ORIGIN
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in table.names}:
        if table.getName(COPYRIGHT, platform, encoding, language) is not None:
            table.setName(ORIGIN, DESCRIPTION, platform, encoding, language)


def write_licence(original: pathlib.Path, out: pathlib.Path) -> None:
    note = (f"{ORIGIN}\nIts file here is {POSTSCRIPT}.woff2. The original's copyright notice and its "
            "licence, which the modified version keeps, follow.\n\n")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(note + original.read_text(encoding="utf-8"), encoding="utf-8")


def cut(font: pathlib.Path, unicodes: set[int], out: pathlib.Path, renamed: bool = False) -> None:
    """Writes the font's `unicodes` to `out` as WOFF2, under the name of a modified version
    when `renamed`."""
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the licence and copyright names stay with the font
    options.notdef_outline = True
    options.hinting = False  # the browser rasterises at any size without the hints
    subsetter = subset.Subsetter(options)
    ttf = subset.load_font(str(font), options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(ttf)
    if renamed:
        rename(ttf)
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(ttf, str(out), options)
    print(f"subset-font: {out} ({out.stat().st_size} bytes)")


def fallback(args: list[str]) -> int:
    main_font, font, content, sources, out = (pathlib.Path(a) for a in args)
    covered = set(TTFont(str(main_font)).getBestCmap())
    wanted = {c for c in characters(content, sources) if c not in covered}
    # A space at least, so that the font is one even when the texts need nothing from it.
    cut(font, wanted | {0x20}, out)
    return 0


def languages(args: list[str]) -> int:
    main_font, content, sources, out = (pathlib.Path(a) for a in args)
    fonts = set()
    for described in sorted((content / "i18n").glob("*/language.json")):
        font = json.loads(described.read_text(encoding="utf-8")).get("font") or main_font.stem
        if font == main_font.stem:
            continue
        # A cut is a modified font: only a face whose licence reserves no name may be cut
        # and keep its name, as Noto's do.
        if not font.startswith("Noto"):
            print(f"subset-font: {described}: the font {font} is not a Noto face", file=sys.stderr)
            return 1
        if not (content / "fonts" / f"{font}.ttf").is_file():
            print(f"subset-font: {described}: no font {font}.ttf in {content / 'fonts'}", file=sys.stderr)
            return 1
        fonts.add(font)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        old.unlink()
    wanted = characters(content, sources)
    for font in sorted(fonts):
        cut(content / "fonts" / f"{font}.ttf", wanted, out / f"font-{font}.woff2")
    (out / "fonts.txt").write_text("".join(f"{font}\n" for font in sorted(fonts)), encoding="utf-8")
    return 0


def main() -> int:
    if len(sys.argv) == 7 and sys.argv[1] == "--fallback":
        return fallback(sys.argv[2:])
    if len(sys.argv) == 6 and sys.argv[1] == "--languages":
        return languages(sys.argv[2:])
    if len(sys.argv) != 7:
        print(__doc__, file=sys.stderr)
        return 2
    font, content, sources, out, licence_in, licence_out = (pathlib.Path(a) for a in sys.argv[1:7])
    cut(font, characters(content, sources), out, renamed=True)
    write_licence(licence_in, licence_out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
