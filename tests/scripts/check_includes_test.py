#!/usr/bin/env python3
"""The include check refuses what breaks the layers: a library that declares one above it (a
state -> scenes edge) and libraries that declare one another in a cycle; and a fuzz target
that does not declare exactly what its file includes; on a small tree of its own."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")

# Folder, header and rank of each library of the small tree (no rank: a program library).
LIBRARIES = {
    "fry_engine": ("src/engine", "Engine.h", 0),
    "fry_state": ("src/state", "State.h", 1),
    "fry_scenes": ("src/scenes", "Scenes.h", 2),
    "fry_alpha": ("src/app/alpha", "Alpha.h", None),
    "fry_beta": ("src/app/beta", "Beta.h", None),
}


def check(declared):
    """Runs the check on the tree where each library declares (and includes) `declared`."""
    with tempfile.TemporaryDirectory() as root:
        lines = []
        for name, (folder, header, rank) in LIBRARIES.items():
            path = os.path.join(root, folder)
            os.makedirs(path)
            # A name marked "bare:" is included by its header's name alone (as an include folder
            # would find it) and not declared.
            libs = [lib for lib in declared.get(name, []) if not lib.startswith("bare:")]
            with open(os.path.join(path, header), "w", encoding="utf-8") as f:
                for lib in declared.get(name, []):
                    lib_folder, lib_header, _ = LIBRARIES[lib.removeprefix("bare:")]
                    if lib.startswith("bare:"):
                        f.write(f'#include "{lib_header}"\n')
                    else:
                        f.write(f'#include "{os.path.relpath(os.path.join(lib_folder, lib_header), "src")}"\n')
            rank_text = "" if rank is None else str(rank)
            lines.append(f"{name}\tSTATIC_LIBRARY\t{path}\t\t{';'.join(libs)}\t{rank_text}\n")
        # A fuzz target whose file includes the state.
        fuzz = os.path.join(root, "fuzz")
        os.makedirs(fuzz)
        probe = os.path.join(fuzz, "probe.cpp")
        with open(probe, "w", encoding="utf-8") as f:
            f.write('#include "state/State.h"\n')
        lines.append(f"fuzz_probe\tEXECUTABLE\t{fuzz}\t{probe}\t{';'.join(declared.get('fuzz_probe', ['fry_state']))}\t\n")
        graph = os.path.join(root, "graph.tsv")
        with open(graph, "w", encoding="utf-8") as f:
            f.writelines(lines)
        done = subprocess.run([sys.executable, CHECK, graph, root], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class LayersTest(unittest.TestCase):
    def test_the_layers(self):
        cases = [
            # Each declaring only what lies below it.
            ({"fry_state": ["fry_engine"], "fry_scenes": ["fry_state"], "fry_alpha": ["fry_scenes", "fry_beta"]},
             0, ""),
            # The state declaring the scenes above it.
            ({"fry_state": ["fry_engine", "fry_scenes"]},
             1, "fry_state (rank 1) declares fry_scenes (rank 2), which lies above it"),
            # A module declaring a program's library.
            ({"fry_engine": ["fry_alpha"]},
             1, "fry_engine (rank 0) declares fry_alpha (a program library), which lies above it"),
            # A fuzz target declares what its file includes, no less and no more.
            ({"fuzz_probe": []}, 1, "fuzz_probe includes fry_state without declaring it"),
            ({"fuzz_probe": ["fry_state", "fry_scenes"]}, 1,
             "fuzz_probe declares fry_scenes, which none of its files includes"),
            # A header found only through an include folder still belongs to its library.
            ({"fry_alpha": ["bare:fry_state"]}, 1, "fry_alpha includes fry_state without declaring it"),
            # Two program libraries declaring each other.
            ({"fry_alpha": ["fry_beta"], "fry_beta": ["fry_alpha"]},
             1, "a cycle of declared libraries: fry_alpha -> fry_beta -> fry_alpha"),
        ]
        for declared, code, says in cases:
            with self.subTest(declared=declared):
                got, output = check(declared)
                self.assertEqual(got, code, output)
                self.assertIn(says, output)


if __name__ == "__main__":
    unittest.main()
