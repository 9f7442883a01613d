#!/usr/bin/python3
"""The installed desktop entry's and metainfo's translations are the game's catalogues': the
build (cmake/FryInstall.cmake) makes them with msgfmt --desktop and --xml from the catalogues
that scripts/i18n/po.py writes of the terms "package...". Checked here: the files in packaging/
carry English only, and English as the English catalogue has it (the msgids the translations
hang on); the files the build made carry every offered language's texts, and no pseudo-language's;
and a translator's new language, catalogued the build's way, comes out in both files.

Usage: desktop_texts_test.py SOURCE_DIR GENERATED_DIR APP_ID
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

DESKTOP_KEYS = {"GenericName": "packageGenericName", "Comment": "packageComment", "Keywords": "packageKeywords"}


def terms(folder: pathlib.Path) -> dict:
    out = {}
    for area in sorted(folder.glob("*.json")):
        if area.name != "language.json":
            out.update(json.loads(area.read_text(encoding="utf-8")))
    return out


def expected_lines(code: str, texts: dict) -> tuple[list[str], str]:
    """The desktop entry's lines and the metainfo's summary of a language."""
    suffix = "" if code == "en" else f"[{code}]"
    lang = "" if code == "en" else f' xml:lang="{code}"'
    return ([f"{key}{suffix}={texts[term]}" for key, term in DESKTOP_KEYS.items() if term in texts],
            f"<summary{lang}>{texts['packageSummary']}</summary>" if "packageSummary" in texts else "")


def problems_of(made_desktop: str, made_metainfo: str, languages: dict, where: str) -> list[str]:
    problems = []
    lines = made_desktop.splitlines()
    for code, (texts, pseudo) in languages.items():
        desktop, summary = expected_lines(code, texts)
        if pseudo:
            problems += [f"{where}: the pseudo-language's {line!r} is offered" for line in desktop if line in lines]
            continue
        problems += [f"{where}: the desktop entry lacks {line!r}" for line in desktop if line not in lines]
        if summary and summary not in made_metainfo:
            problems.append(f"{where}: the metainfo lacks {summary!r}")
    return problems


def languages_of(i18n: pathlib.Path) -> dict:
    out = {}
    for folder in sorted(p for p in i18n.iterdir() if (p / "language.json").exists()):
        info = json.loads((folder / "language.json").read_text(encoding="utf-8"))
        out[folder.name] = (terms(folder), bool(info.get("pseudo")))
    return out


def made_the_builds_way(source: pathlib.Path, content: pathlib.Path, scratch: pathlib.Path, app_id: str):
    po = scratch / "po"
    subprocess.run([sys.executable, "-B", str(source / "scripts/i18n/po.py"), "desktop", str(content), str(po)],
                   check=True)
    made = []
    for template, mode in [("fryshop.desktop.in", "--desktop"), ("fryshop.metainfo.xml.in", "--xml")]:
        english = scratch / template.replace("fryshop", app_id).removesuffix(".in")
        english.write_text((source / "packaging" / template).read_text(encoding="utf-8"), encoding="utf-8")
        out = scratch / ("made-" + english.name)
        subprocess.run(["msgfmt", mode, f"--template={english}", "-d", str(po), "-o", str(out)], check=True)
        made.append(out.read_text(encoding="utf-8"))
    return made


def main() -> int:
    source, generated, app_id = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    problems = []
    english = terms(source / "content/i18n/en")
    desktop_in = (source / "packaging/fryshop.desktop.in").read_text(encoding="utf-8")
    metainfo_in = (source / "packaging/fryshop.metainfo.xml.in").read_text(encoding="utf-8")
    problems += [f"packaging/fryshop.desktop.in carries a translation: {line!r}"
                 for line in desktop_in.splitlines() if re.match(r"^\w+\[[\w@.-]+\]=", line)]
    problems += [f"packaging/fryshop.metainfo.xml.in carries a translation: {line.strip()!r}"
                 for line in metainfo_in.splitlines() if "xml:lang=" in line]
    desktop, summary = expected_lines("en", english)
    problems += [f"packaging/fryshop.desktop.in lacks the English catalogue's {line!r}"
                 for line in desktop if line not in desktop_in.splitlines()]
    if summary not in metainfo_in:
        problems.append(f"packaging/fryshop.metainfo.xml.in lacks the English catalogue's {summary!r}")

    shipped = languages_of(source / "content/i18n")
    if not any(code != "en" and not pseudo for code, (_, pseudo) in shipped.items()):
        problems.append("no language but English to check")
    made_desktop = (generated / f"{app_id}.desktop").read_text(encoding="utf-8")
    made_metainfo = (generated / f"{app_id}.metainfo.xml").read_text(encoding="utf-8")
    problems += problems_of(made_desktop, made_metainfo, shipped, "the build's files")

    # A translator's copy of English, its desktop texts translated.
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        content = scratch / "content"
        shutil.copytree(source / "content/i18n", content / "i18n")
        german = content / "i18n/de"
        shutil.copytree(content / "i18n/en", german)
        (german / "language.json").write_text(json.dumps(
            {"name": "Deutsch", "englishName": "German", "locales": ["de"], "plural": "one", "font": "NanumGothic"}),
            encoding="utf-8")
        texts = json.loads((german / "desktop.json").read_text(encoding="utf-8"))
        texts.update({"packageGenericName": "Hähnchenladen-Spiel",
                      "packageComment": "Führe einen Brathähnchenladen: braten, verkaufen, wachsen",
                      "packageKeywords": "Hähnchen;Laden;Wirtschaft;",
                      "packageSummary": "Führe einen Brathähnchenladen an einer Abendstraße"})
        (german / "desktop.json").write_text(json.dumps(texts, ensure_ascii=False, indent=2), encoding="utf-8")
        made = made_the_builds_way(source, content, scratch, app_id)
        problems += problems_of(*made, languages_of(content / "i18n"), "a new language")

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
