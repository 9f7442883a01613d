#!/usr/bin/python3
"""The desktop entry's and the metainfo's translations come from the game's catalogues: with
their translated lines taken out, msgfmt --desktop and --xml over the catalogues that
scripts/i18n/po.py writes (the terms "package...") give back every translated line the files
carry.

Usage: desktop_texts_test.py SOURCE_DIR
"""
import pathlib
import re
import subprocess
import sys
import tempfile


def main() -> int:
    source = pathlib.Path(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        po = scratch / "po"
        subprocess.run([sys.executable, "-B", str(source / "scripts/i18n/po.py"), "desktop", str(source / "content"),
                        str(po)], check=True)
        desktop = (source / "packaging/fryshop.desktop.in").read_text(encoding="utf-8")
        translated = [line for line in desktop.splitlines() if re.match(r"^\w+\[[\w@-]+\]=", line)]
        template = scratch / "fryshop.desktop.in"
        template.write_text("\n".join(line for line in desktop.splitlines() if line not in translated) + "\n", encoding="utf-8")
        made = scratch / "fryshop.desktop"
        subprocess.run(["msgfmt", "--desktop", f"--template={template}", "-d", str(po), "-o", str(made)], check=True)
        lines = made.read_text(encoding="utf-8").splitlines()
        problems += [f"the desktop entry's {line!r} is not in the catalogues" for line in translated if line not in lines]

        metainfo = (source / "packaging/fryshop.metainfo.xml.in").read_text(encoding="utf-8")
        summaries = re.findall(r"^\s*<summary xml:lang=.*$", metainfo, re.M)
        template = scratch / "fryshop.metainfo.xml"
        template.write_text("\n".join(line for line in metainfo.splitlines() if line not in summaries) + "\n", encoding="utf-8")
        made = scratch / "made.metainfo.xml"
        subprocess.run(["msgfmt", "--xml", f"--template={template}", "-d", str(po), "-o", str(made)], check=True)
        text = made.read_text(encoding="utf-8")
        problems += [f"the metainfo's {s.strip()!r} is not in the catalogues" for s in summaries if s.strip() not in text]
        if not translated or not summaries:
            problems.append("the desktop files carry no translation to check")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
