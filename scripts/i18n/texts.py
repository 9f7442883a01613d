"""The game's language tables (content/i18n/<code>/<area>.json) as the translation scripts
read and write them: one term a line, `  "term": value,` with the value as JSON writes it
(non-ASCII letters as they are), the blank lines between groups kept. A table is written
over the layout of another (the language's own file, else English's), so that a table read
and written again without a change is the same file, byte for byte.
"""
import json
import pathlib
import re

DESCRIPTION = "language.json"
SOURCE = "en"
LINE = re.compile(r'^  ("(?:[^"\\]|\\.)*"): (.*?)(,?)$')


def areas(folder: pathlib.Path) -> list[pathlib.Path]:
    return sorted(p for p in folder.glob("*.json") if p.name != DESCRIPTION)


def read(file: pathlib.Path) -> dict:
    return json.loads(file.read_text(encoding="utf-8"))


def value_text(value) -> str:
    return json.dumps(value, ensure_ascii=False)


def write(file: pathlib.Path, values: dict, layout: pathlib.Path) -> None:
    """Writes `values` (term -> text or plural forms) in the order and with the blank lines
    of `layout`; terms the layout lacks follow at the end."""
    lines = layout.read_text(encoding="utf-8").split("\n")
    out, written = [], set()
    for line in lines:
        m = LINE.match(line)
        if not m:
            out.append(line)
            continue
        term = json.loads(m.group(1))
        if term in values:
            out.append(f"  {m.group(1)}: {value_text(values[term])}{m.group(3)}")
            written.add(term)
    rest = [t for t in values if t not in written]
    if rest:
        # The last term's line gets its comma; the new terms go before the closing brace.
        close = max(i for i, l in enumerate(out) if l.strip() == "}")
        last = max((i for i in range(close) if LINE.match(out[i])), default=None)
        if last is not None and not out[last].endswith(","):
            out[last] += ","
        extra = [f"  {value_text(t)}: {value_text(values[t])}," for t in rest]
        extra[-1] = extra[-1][:-1]
        out[close:close] = extra
    # Terms of the layout that this language does not have leave no dangling comma.
    for i in range(len(out) - 1, -1, -1):
        if LINE.match(out[i]):
            out[i] = out[i].rstrip(",")
            break
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(out), encoding="utf-8")
