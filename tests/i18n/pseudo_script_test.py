#!/usr/bin/python3
"""scripts/i18n/pseudo.py takes only --check and a content folder: an option it does not know,
a second folder or a folder without the English texts is refused (help asked for is shown),
and nothing is written where it was run.

Usage: pseudo_script_test.py SOURCE_DIR
"""
import pathlib
import subprocess
import sys
import tempfile

CASES = [
    # (arguments, exit status, what it says)
    (["--help"], 0, "Usage: pseudo.py"),
    (["-h"], 0, "Usage: pseudo.py"),
    (["--chek"], 2, "Usage: pseudo.py"),
    (["--check", "--help"], 2, "Usage: pseudo.py"),
    (["content", "other"], 2, "Usage: pseudo.py"),
    (["content"], 2, "holds no English texts"),
    (["--check", "content"], 2, "holds no English texts"),
]


def main() -> int:
    script = pathlib.Path(sys.argv[1]).resolve() / "scripts/i18n/pseudo.py"
    problems = []
    for arguments, status, says in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            run = subprocess.run([sys.executable, "-B", str(script), *arguments], cwd=scratch,
                                 capture_output=True, text=True)
            left = sorted(str(p.relative_to(scratch)) for p in pathlib.Path(scratch).rglob("*"))
            if run.returncode != status or says not in run.stdout + run.stderr or left:
                problems.append(f"{arguments}: exit {run.returncode} (want {status}), said {run.stdout + run.stderr!r}, "
                                f"left {left}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
