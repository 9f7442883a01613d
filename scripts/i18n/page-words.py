#!/usr/bin/python3
"""Writes page-words.js: the words of the browser's page around the game (its loading screen,
its buttons, its errors: the terms "page..." of each language's tables, pageLoading becoming
the page's word "loading") in every language of the content, English standing in for a word a
language lacks, and the locale tags of the languages offered to players, so that the page
speaks every language of the content and picks it from the browser's languages as the game
does.

Usage: page-words.py CONTENT_DIR OUT.js
"""
import json
import pathlib
import sys

import texts

PREFIX = "page"


def words_of(folder: pathlib.Path) -> dict[str, str]:
    out = {}
    for area in texts.areas(folder):
        for term, text in texts.read(area).items():
            if term.startswith(PREFIX) and len(term) > len(PREFIX) and isinstance(text, str):
                rest = term[len(PREFIX):]
                out[rest[0].lower() + rest[1:]] = text
    return out


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    i18n = content / "i18n"
    english = words_of(i18n / texts.SOURCE)
    languages, words = [], {}
    for folder in sorted(p for p in i18n.iterdir() if p.is_dir() and (p / texts.DESCRIPTION).exists()):
        info = json.loads((folder / texts.DESCRIPTION).read_text(encoding="utf-8"))
        if not info.get("pseudo", False):
            languages.append({"code": folder.name,
                              "locales": [t.lower().replace("_", "-") for t in info["locales"]]})
        words[folder.name] = {**english, **words_of(folder)}
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("// Made by scripts/i18n/page-words.py from content/i18n: the words of the page around the\n"
                   "// game in each language of the content, and the locale tags of those offered to players.\n"
                   "'use strict';\n"
                   f"window.FryLanguages = {json.dumps(languages, ensure_ascii=False)};\n"
                   f"window.FryWords = {json.dumps(words, ensure_ascii=False, indent=1)};\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
