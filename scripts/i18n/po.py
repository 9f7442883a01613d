#!/usr/bin/python3
"""The game's texts as gettext catalogues, for translation platforms and the desktop files:

  po.py export CONTENT_DIR PO_DIR   writes PO_DIR/fryshop.pot (the English texts) and
                                    PO_DIR/<code>.po for every language of the content
  po.py import CONTENT_DIR PO_DIR   reads PO_DIR/<code>.po back into content/i18n/<code>/
  po.py desktop CONTENT_DIR PO_DIR  writes PO_DIR/<code>.po and LINGUAS with the texts of the
                                    desktop entry and the metainfo (the terms "package..."),
                                    keyed by their English text, for msgfmt --desktop / --xml
  po.py check CONTENT_DIR           exports and imports again into a copy: fails unless every
                                    table comes back byte for byte the same

Each term is one message: its key the context (msgctxt), its English text the msgid, its
translation the msgstr, its file (#:) and its translators' note (#., from
content/i18n/notes.json when there is one) as comments. A term with plural forms is a message
with msgid_plural and one msgstr[n] per category of the language's rule, in the order of
src/engine/PluralRules.h, with the matching Plural-Forms header. An empty msgstr leaves the
term out of the language (the game then shows it in English).
"""
import json
import pathlib
import shutil
import sys
import tempfile

import texts

# Categories (in msgstr[n] order) and gettext's Plural-Forms of each rule.
RULES = {
    "none": (["other"], "nplurals=1; plural=0;"),
    "one": (["one", "other"], "nplurals=2; plural=(n != 1);"),
    "one-0-1": (["one", "other"], "nplurals=2; plural=(n > 1);"),
    "east-slavic": (["one", "few", "many"], "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : "
                    "n%10>=2 && n%10<=4 && (n%100<12 || n%100>14) ? 1 : 2);"),
    "polish": (["one", "few", "many"], "nplurals=3; plural=(n==1 ? 0 : "
               "n%10>=2 && n%10<=4 && (n%100<12 || n%100>14) ? 1 : 2);"),
    "czech": (["one", "few", "other"], "nplurals=3; plural=(n==1 ? 0 : n>=2 && n<=4 ? 1 : 2);"),
}
PACKAGE_PREFIX = "package"


def quote(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def unquote(text: str) -> str:
    out, i, body = [], 0, text.strip()[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def languages(content: pathlib.Path) -> dict[str, dict]:
    out = {}
    for folder in sorted(p for p in (content / "i18n").iterdir() if p.is_dir()):
        described = folder / texts.DESCRIPTION
        if described.exists():
            out[folder.name] = json.loads(described.read_text(encoding="utf-8"))
    return out


def tables(folder: pathlib.Path) -> dict[str, dict]:
    """area file name -> term -> value"""
    return {area.name: texts.read(area) for area in texts.areas(folder)} if folder.exists() else {}


def header(code: str, rule: str) -> str:
    lines = ["Project-Id-Version: FryShop", f"Language: {code}", "MIME-Version: 1.0",
             "Content-Type: text/plain; charset=UTF-8", "Content-Transfer-Encoding: 8bit",
             f"Plural-Forms: {RULES[rule][1]}"]
    return 'msgid ""\nmsgstr ""\n' + "".join(quote(line + "\n") + "\n" for line in lines)


def message(area: str, term: str, english, translated, rule: str, note: str | None, template: bool) -> str:
    out = []
    if note:
        out += [f"#. {line}" for line in note.split("\n")]
    out.append(f"#: {area}")
    out.append(f"msgctxt {quote(term)}")
    if isinstance(english, dict):
        out.append(f"msgid {quote(english.get('one', english['other']))}")
        out.append(f"msgid_plural {quote(english['other'])}")
        for n, category in enumerate(RULES[rule][0]):
            text = ""
            if not template and translated is not None:
                text = translated.get(category, "") if isinstance(translated, dict) else translated
            out.append(f"msgstr[{n}] {quote(text)}")
    else:
        out.append(f"msgid {quote(english)}")
        text = ""
        if not template and translated is not None:
            text = translated if isinstance(translated, str) else translated.get("other", "")
        out.append(f"msgstr {quote(text)}")
    return "\n".join(out) + "\n"


def catalogue(content: pathlib.Path, code: str | None) -> str:
    described = languages(content)
    notes_file = content / "i18n" / "notes.json"
    notes = json.loads(notes_file.read_text(encoding="utf-8")) if notes_file.exists() else {}
    english = tables(content / "i18n" / texts.SOURCE)
    rule = described[code]["plural"] if code else "one"
    own = tables(content / "i18n" / code) if code else {}
    parts = [header(code or "", rule)]
    for area, terms in english.items():
        mine = own.get(area, {})
        for term, value in terms.items():
            note = notes.get(term, {}).get("note") if isinstance(notes.get(term), dict) else notes.get(term)
            parts.append(message(area, term, value, mine.get(term), rule, note, code is None))
    return "\n".join(parts)


def parse(text: str) -> list[dict]:
    """The messages of a catalogue: context, id, plural id, texts, references."""
    messages, current, field = [], {}, None

    def flush():
        if current.get("msgid") is not None or current.get("msgctxt") is not None:
            messages.append(dict(current))
        current.clear()

    for raw in text.split("\n"):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            if field is not None and field != "comment":
                flush()
                field = "comment"
            if line.startswith("#:"):
                current.setdefault("refs", []).extend(line[2:].split())
            continue
        if line.startswith('"'):
            if isinstance(field, tuple):
                current["msgstr"][field[1]] += unquote(line)
            elif field:
                current[field] += unquote(line)
            continue
        key, _, rest = line.partition(" ")
        if key == "msgctxt" or (key == "msgid" and field not in ("msgctxt",)):
            if field not in (None, "comment", "msgctxt"):
                flush()
        if key.startswith("msgstr["):
            n = int(key[7:-1])
            current.setdefault("msgstr", {})[n] = unquote(rest)
            field = ("msgstr", n)
        elif key == "msgstr":
            current["msgstr"] = {0: unquote(rest)}
            field = ("msgstr", 0)
        else:
            current[key] = unquote(rest)
            field = key
    flush()
    return messages


def import_language(content: pathlib.Path, po: pathlib.Path, code: str) -> None:
    described = languages(content)
    rule = described[code]["plural"]
    categories = RULES[rule][0]
    english = tables(content / "i18n" / texts.SOURCE)
    target = content / "i18n" / code
    by_term = {}
    for m in parse(po.read_text(encoding="utf-8")):
        if m.get("msgctxt") is None:
            continue  # the header
        by_term[m["msgctxt"]] = m
    for area, terms in english.items():
        values = {}
        for term, value in terms.items():
            m = by_term.get(term)
            if m is None:
                continue
            strings = [m.get("msgstr", {}).get(n, "") for n in range(len(categories) if "msgid_plural" in m else 1)]
            if not any(strings):
                continue
            if "msgid_plural" in m and len(categories) > 1:
                values[term] = {"count": value["count"], **dict(zip(categories, strings))}
            else:
                values[term] = strings[-1] if "msgid_plural" in m else strings[0]
        own = target / area
        texts.write(own, values, own if own.exists() else content / "i18n" / texts.SOURCE / area)


def export(content: pathlib.Path, out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    (out / "fryshop.pot").write_text(catalogue(content, None), encoding="utf-8")
    for code in languages(content):
        (out / f"{code}.po").write_text(catalogue(content, code), encoding="utf-8")


def desktop(content: pathlib.Path, out: pathlib.Path) -> None:
    """Catalogues without contexts, for msgfmt --desktop and --xml."""
    out.mkdir(parents=True, exist_ok=True)
    english = {t: v for area in tables(content / "i18n" / texts.SOURCE).values() for t, v in area.items()
               if t.startswith(PACKAGE_PREFIX)}
    codes = []
    for code, info in languages(content).items():
        if code == texts.SOURCE or info.get("pseudo"):
            continue
        own = {t: v for area in tables(content / "i18n" / code).values() for t, v in area.items()}
        parts = [header(code, info["plural"])]
        for term, text in english.items():
            if isinstance(own.get(term), str):
                parts.append(f"#. {term}\nmsgid {quote(text)}\nmsgstr {quote(own[term])}\n")
        (out / f"{code}.po").write_text("\n".join(parts), encoding="utf-8")
        codes.append(code)
    (out / "LINGUAS").write_text("\n".join(codes) + "\n", encoding="utf-8")


def check(content: pathlib.Path) -> int:
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / "content"
        shutil.copytree(content / "i18n", copy / "i18n")
        po = pathlib.Path(scratch) / "po"
        export(copy, po)
        for code in languages(copy):
            import_language(copy, po / f"{code}.po", code)
        wrong = []
        for original in sorted((content / "i18n").rglob("*.json")):
            back = copy / original.relative_to(content)
            if not back.exists() or back.read_bytes() != original.read_bytes():
                wrong.append(str(original.relative_to(content)))
        for w in wrong:
            print(f"{w} does not come back the same from its catalogue")
        return 1 if wrong else 0


def main() -> int:
    if len(sys.argv) < 3 or sys.argv[1] not in ("export", "import", "desktop", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    command, content = sys.argv[1], pathlib.Path(sys.argv[2])
    if command == "check":
        return check(content)
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    po = pathlib.Path(sys.argv[3])
    if command == "export":
        export(content, po)
    elif command == "desktop":
        desktop(content, po)
    else:
        for file in sorted(po.glob("*.po")):
            if file.stem in languages(content):
                import_language(content, file, file.stem)
    return 0


if __name__ == "__main__":
    sys.exit(main())
