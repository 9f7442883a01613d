#!/usr/bin/python3
"""Writes the pseudo-language qps (content/i18n/qps/) from the English texts, to test the
layouts as large projects do: every letter accented (some of them letters that Nanum Gothic
lacks, which the fallback font draws), every text 35 % longer (doubled vowels, and filler that
wraps as words do where the vowels are too few), and each text in brackets, so that a text cut
short, one that does not fit or one not taken from the tables shows at once.
Parameters ({[name]}) and line breaks stay as they are.

Usage: pseudo.py [--check] [CONTENT_DIR]   (--check: fail when the files are not what it makes)
"""
import json
import math
import pathlib
import re
import sys

import texts

CODE = "qps"
ACCENTED = str.maketrans("aceinouyACEINOUY", "åçéîñöüýÅÇÉÎÑÖÜÝ")
VOWELS = set("aeiouAEIOU")
FILLER_WORD = 4
TOKEN = re.compile(r"(\{\[[^\[\]{}]*\]\}|\n)")
DESCRIPTION = {
    "name": "[Ƥšéüðö]",
    "englishName": "Pseudo",
    "locales": [CODE],
    "order": 9000,
    "plural": "one",
    "font": "NanumGothic",
    "pseudo": True,
}


def filler(length: int) -> str:
    """A few tildes stay on the last word; more come as short words of them, so that a box
    which wraps its text can break the filler as it would break a longer language's words."""
    if length <= FILLER_WORD:
        return "~" * length
    return ((" " + "~" * FILLER_WORD) * length)[:length]


def pseudo(text: str) -> str:
    parts = TOKEN.split(text)
    plain = [p for p in parts if not TOKEN.fullmatch(p)]
    letters = sum(len(p) for p in plain)
    vowels = sum(1 for p in plain for ch in p if ch in VOWELS)
    extra = math.ceil(letters * 0.35)
    # Doubled vowels spread over the text make its words longer where they stand; what they
    # cannot give comes as tildes at the end.
    doubled = min(extra, vowels)
    share, owed = (doubled / vowels if vowels else 0.0), 0.0
    out = []
    for p in parts:
        if TOKEN.fullmatch(p):
            out.append(p)
            continue
        word = []
        for ch in p:
            word.append(ch)
            if ch in VOWELS:
                owed += share
                if owed >= 1.0 - 1e-9 and doubled > 0:
                    word.append(ch)
                    owed -= 1.0
                    doubled -= 1
                    extra -= 1
        out.append("".join(word).translate(ACCENTED))
    return "[" + "".join(out) + filler(extra) + "]"


def convert(value):
    if isinstance(value, dict):
        return {k: (v if k == "count" else pseudo(v)) for k, v in value.items()}
    return pseudo(value)


def made(content: pathlib.Path) -> dict[pathlib.Path, str]:
    source = content / "i18n" / texts.SOURCE
    target = content / "i18n" / CODE
    files = {target / texts.DESCRIPTION: json.dumps(DESCRIPTION, ensure_ascii=False, indent=2) + "\n"}
    for area in texts.areas(source):
        values = {k: convert(v) for k, v in texts.read(area).items()}
        scratch = target / (area.name + ".tmp")
        texts.write(scratch, values, area)
        files[target / area.name] = scratch.read_text(encoding="utf-8")
        scratch.unlink()
    return files


def main() -> int:
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    # An option it does not know is not a content folder: taken as one, it would make a
    # folder of that name with a pseudo-language of nothing in it.
    if len(args) > 1 or any(a.startswith("-") for a in args):
        asked = args in (["-h"], ["--help"]) and not check
        print(__doc__.strip().splitlines()[-1], file=sys.stdout if asked else sys.stderr)
        return 0 if asked else 2
    content = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parents[2] / "content")
    if not (content / "i18n" / texts.SOURCE).is_dir():
        print(f"{content} holds no English texts (i18n/{texts.SOURCE}/): not a content folder", file=sys.stderr)
        return 2
    target = content / "i18n" / CODE
    target.mkdir(exist_ok=True)
    files = made(content)
    stale = [p for p in target.glob("*.json") if p not in files]
    if check:
        wrong = [str(p) for p, text in files.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
        wrong += [str(p) for p in stale]
        for w in wrong:
            print(f"{w} is not what scripts/i18n/pseudo.py makes: run it")
        return 1 if wrong else 0
    for p in stale:
        p.unlink()
    for p, text in files.items():
        p.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
