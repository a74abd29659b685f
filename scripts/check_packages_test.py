#!/usr/bin/env python3
"""The package check against small source trees with planted violations."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "check-packages.py"

# Two packages and a program that declare everything they include.
CLEAN_TREE = {
    "base/CMakeLists.txt": "lq_package(LIBS fmt::fmt)\n",
    "base/error.h": "#pragma once\n",
    "base/testing/CMakeLists.txt": "lq_package(DEPS base)\n",
    "base/testing/probe.h": '#include "base/error.h"\n',
    "internal/geom/CMakeLists.txt": "# geometry\nlq_package(DEPS base TEST_DEPS base/testing)\n",
    "internal/geom/path.h": '#include "base/error.h"\n#include "internal/geom/point.h"\n',
    "internal/geom/point.h": "#pragma once\n",
    "internal/geom/path_test.cpp": '#include "base/testing/probe.h"\n#include <gtest/gtest.h>\n',
    "tools/gen/CMakeLists.txt": "lq_program(gen SOURCES main.cpp DEPS internal/geom)\n",
    "tools/gen/main.cpp": '#include "internal/geom/path.h"\n',
    "engine/CMakeLists.txt": "lq_package(DEPS base engine/internal/atlas)\n",
    "engine/image.h": '#include "base/error.h"\n',
    "engine/image.cpp": '#include "engine/image.h"\n#include "engine/internal/atlas/atlas.h"\n',
    "engine/internal/atlas/CMakeLists.txt": "lq_package(DEPS base)\n",
    "engine/internal/atlas/atlas.h": "#pragma once\n",
}


def run(tree, rule):
    with tempfile.TemporaryDirectory() as root:
        for name, text in tree.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), rule, "--root", root],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


def planted(**changes):
    tree = dict(CLEAN_TREE)
    tree.update(changes)
    return tree


class CheckPackagesTest(unittest.TestCase):
    def test_a_declared_tree_is_clean(self):
        self.assertEqual(run(CLEAN_TREE, "deps"), (0, "check-packages deps: clean\n"))
        self.assertEqual(run(CLEAN_TREE, "engine-headers"), (0, "check-packages engine-headers: clean\n"))

    def test_an_undeclared_include_names_the_file_the_header_and_the_list(self):
        status, out = run(planted(**{"internal/geom/path.cpp": '#include "engine/image.h"\n'}), "deps")
        self.assertEqual(status, 1)
        self.assertIn("internal/geom/path.cpp: includes engine/image.h, but engine is not in the DEPS of "
                      "internal/geom (internal/geom/CMakeLists.txt)", out)

    def test_test_dependencies_serve_the_tests_only(self):
        status, out = run(planted(**{"internal/geom/path.cpp": '#include "base/testing/probe.h"\n'}), "deps")
        self.assertEqual(status, 1)
        self.assertIn("internal/geom/path.cpp: includes base/testing/probe.h, but base/testing is not in "
                      "the DEPS of internal/geom", out)
        self.assertNotIn("path_test.cpp", out)

    def test_programs_declare_what_they_include(self):
        status, out = run(planted(**{"tools/gen/main.cpp": '#include "engine/image.h"\n'}), "deps")
        self.assertEqual(status, 1)
        self.assertIn("tools/gen/main.cpp: includes engine/image.h, but engine is not in the DEPS of tools/gen",
                      out)

    def test_a_cycle_of_dependencies_is_named(self):
        status, out = run(planted(**{"base/CMakeLists.txt": "lq_package(DEPS internal/geom)\n"}), "deps")
        self.assertEqual(status, 1)
        self.assertIn("package cycle in DEPS: base -> internal/geom -> base", out)

    def test_a_public_engine_header_keeps_off_the_internals(self):
        tree = planted(**{"engine/image.h": '#include "engine/internal/atlas/atlas.h"\n'})
        self.assertEqual(run(tree, "deps")[0], 0, "declared, so the graph is fine")
        status, out = run(tree, "engine-headers")
        self.assertEqual(status, 1)
        self.assertIn("engine/image.h: public engine header includes engine/internal/atlas/atlas.h", out)


if __name__ == "__main__":
    unittest.main()
