#!/usr/bin/python3
"""The fonts the languages name for the browser (scripts/subset-font.py --languages, as the
browser build runs it): over a content folder of languages of its own, each font a language
names other than the game's is cut to the game's characters it has, once however many
languages name it, and listed for the page; a font that is not a Noto face (a licence that
reserves its names) is refused with the language that names it; what an earlier build left
in the folder goes.

Usage: language_fonts_test.py SOURCE_DIR
"""
import json
import pathlib
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont


def language(content: pathlib.Path, code: str, font: str | None, texts: dict) -> None:
    folder = content / "i18n" / code
    folder.mkdir(parents=True)
    described = {"name": code, "englishName": code, "locales": [code], "plural": "one"}
    if font:
        described["font"] = font
    (folder / "language.json").write_text(json.dumps(described), encoding="utf-8")
    (folder / "ui.json").write_text(json.dumps(texts, ensure_ascii=False), encoding="utf-8")


def cut(source: pathlib.Path, content: pathlib.Path, out: pathlib.Path) -> subprocess.CompletedProcess:
    return subprocess.run(["/usr/bin/python3", str(source / "scripts/subset-font.py"), "--languages",
                           str(source / "content/fonts/NanumGothic.ttf"), str(content), str(source / "src"),
                           str(out)], capture_output=True, text=True)


def main() -> int:
    source = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        content = scratch / "content"
        (content / "fonts").mkdir(parents=True)
        (content / "csvSheet").mkdir()
        for font in ("NanumGothic.ttf", "NotoSans-Regular.ttf"):
            (content / "fonts" / font).symlink_to(source / "content/fonts" / font)
        language(content, "en", None, {"hello": "Hello"})
        language(content, "ko", "NanumGothic", {"hello": "안녕"})
        language(content, "xx", "NotoSans-Regular", {"hello": "Ẍöşţ Ωμέγα Ђ"})
        language(content, "xy", "NotoSans-Regular", {"hello": "Ẍ"})
        out = scratch / "fonts"
        out.mkdir()
        (out / "font-NotoSansOld-Regular.woff2").write_bytes(b"left by an earlier build")

        done = cut(source, content, out)
        if done.returncode != 0:
            problems.append(f"the cut failed: {done.stderr}")
        else:
            files = sorted(p.name for p in out.iterdir())
            if files != ["font-NotoSans-Regular.woff2", "fonts.txt"]:
                problems.append(f"the folder holds {files}")
            if (out / "fonts.txt").read_text(encoding="utf-8") != "NotoSans-Regular\n":
                problems.append(f"the list is {(out / 'fonts.txt').read_text(encoding='utf-8')!r}")
            cmap = TTFont(str(out / "font-NotoSans-Regular.woff2")).getBestCmap()
            for letter in "Ẍöşţ Ωμέγα ЂHello0":
                if ord(letter) not in cmap:
                    problems.append(f"the cut lacks {letter!r}")
            if ord("안") in cmap:
                problems.append("the cut holds letters Noto Sans lacks")

        language(content, "zz", "NanumMyeongjo", {"hello": "Hi"})
        refused = cut(source, content, out)
        if refused.returncode == 0 or "i18n/zz/language.json" not in refused.stderr or "not a Noto face" not in refused.stderr:
            problems.append(f"a font that is no Noto face was cut: {refused.returncode} {refused.stderr!r}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
