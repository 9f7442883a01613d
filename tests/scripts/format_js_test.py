#!/usr/bin/env python3
"""The JavaScript format check names each file that prettier would change, and only those,
leaves the service worker's template alone, and passes once `--write` has formatted the tree;
on a small tree of its own."""

import os
import shutil
import subprocess
import tempfile
import unittest

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(TOP, "scripts", "format-js.sh")

TIDY = "const price = {gold: 1, crystal: 2};\nexport default price;\n"
# Double quotes, spaces inside the braces, no semicolon: three things prettier mends.
UNTIDY = 'const price = { gold: 1, crystal: 2 }\nexport default price\n'
# Not JavaScript until the build fills in its places: the check must not read it.
TEMPLATE = "const build = {{build-id}};\n"

TREE = {
    "src/platform/web/page-tidy.js": TIDY,
    "src/platform/web/page-untidy.js": UNTIDY,
    "src/app/fryshop-web/service-worker.js": TEMPLATE,
    "tests/web/untidy.mjs": UNTIDY,
    "bench/web/tidy.mjs": TIDY,
    "scripts/untidy.mjs": UNTIDY,
}


def run(mode, root):
    done = subprocess.run([SCRIPT, mode, root], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr


class FormatJsTest(unittest.TestCase):
    def test_names_the_untidy_files_then_passes_after_write(self):
        with tempfile.TemporaryDirectory() as root:
            # The repository's own settings and list of files left alone.
            for name in (".prettierrc.json", ".prettierignore"):
                shutil.copy(os.path.join(TOP, name), root)
            for name, text in TREE.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(text)
            code, out = run("--check", root)
            self.assertNotEqual(code, 0, out)
            named = {name for name in TREE if name in out}
            self.assertEqual(named, {name for name, text in TREE.items() if text == UNTIDY}, out)

            code, out = run("--write", root)
            self.assertEqual(code, 0, out)
            code, out = run("--check", root)
            self.assertEqual(code, 0, out)
            with open(os.path.join(root, "tests/web/untidy.mjs"), encoding="utf-8") as f:
                self.assertEqual(f.read(), TIDY)
            with open(os.path.join(root, "src/app/fryshop-web/service-worker.js"), encoding="utf-8") as f:
                self.assertEqual(f.read(), TEMPLATE)

    def test_refuses_an_unknown_mode(self):
        with tempfile.TemporaryDirectory() as root:
            code, out = run("--fix", root)
            self.assertEqual(code, 2, out)
            self.assertIn("unknown mode '--fix'", out)


if __name__ == "__main__":
    unittest.main()
