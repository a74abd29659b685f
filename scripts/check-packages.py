#!/usr/bin/env python3
"""Checks the package graph that the build relies on.

  scripts/check-packages.py deps            every package declares what it includes
  scripts/check-packages.py engine-headers  public engine headers stay off the engine's internals

deps: a file of a package (a folder whose CMakeLists.txt calls lq_package) or
of a program (lq_program, lq_bench) may include headers of its own folder and
of the packages named in its DEPS; its tests (*_test.cpp and headers named
for tests) may also include those of its TEST_DEPS. A header of any other
package is an undeclared dependency: the build links it only by luck, and the
graph the build knows is not the one the code has. The packages' DEPS must
not form a cycle.

engine-headers: a public engine header (engine/*.h) never includes
engine/internal/; it reaches internals through a private implementation in
its .cpp file, so that the game never compiles against the engine's insides.

Prints one line per violation and exits 1 when there is any. --root points
at another source tree (the tests of this script plant violations in a copy).
"""

import argparse
import re
import sys
from pathlib import Path

DECLARATION = re.compile(r"\b(lq_package|lq_program|lq_bench)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"DEPS", "LIBS", "TEST_DEPS", "TEST_LIBS", "TEST_LABELS", "SOURCES"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}


class Unit:
    """A package or a program: its folder, its sources and what it declares."""

    def __init__(self, folder, cmake_file, kind, args):
        self.folder = folder
        self.cmake_file = cmake_file
        self.kind = kind
        self.lists = {key: [] for key in KEYWORDS}
        key = None
        for word in args:
            if word in KEYWORDS:
                key = word
            elif key is not None:
                self.lists[key].append(word)
        self.deps = set(self.lists["DEPS"])
        self.test_deps = set(self.lists["TEST_DEPS"])


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def find_units(root):
    units = []
    for cmake_file in sorted(root.rglob("CMakeLists.txt")):
        rel = cmake_file.relative_to(root)
        if rel.parts[0] == "build" or rel.parts[0].startswith("."):
            continue
        folder = rel.parent.as_posix()
        for kind, args in DECLARATION.findall(strip_comments(cmake_file.read_text())):
            words = args.split()
            if kind != "lq_package":
                words = words[1:]  # the program's name
            units.append(Unit(folder, rel.as_posix(), kind, words))
    return units


def is_test_file(path):
    name = path.name
    return name.endswith("_test.cpp") or (path.suffix == ".h" and "test" in path.stem)


def files_of(root, unit):
    folder = root / unit.folder
    if unit.kind == "lq_package":
        return sorted(p for p in folder.iterdir() if p.is_file() and p.suffix in SOURCE_SUFFIXES)
    sources = [folder / s for s in unit.lists["SOURCES"]]
    return sorted(p for p in sources if p.is_file())


def owner(include, package_folders):
    """The package whose folder holds the included header, if any."""
    folder = Path(include).parent
    while folder.as_posix() not in ("", "."):
        if folder.as_posix() in package_folders:
            return folder.as_posix()
        folder = folder.parent
    return None


def check_deps(root):
    units = find_units(root)
    package_folders = {u.folder for u in units if u.kind == "lq_package"}
    problems = []
    for unit in units:
        for path in files_of(root, unit):
            test = is_test_file(path)
            allowed = unit.deps | (unit.test_deps if test else set())
            rel = path.relative_to(root).as_posix()
            for include in INCLUDE.findall(path.read_text(errors="replace")):
                package = owner(include, package_folders)
                if package is None or package == unit.folder or package in allowed:
                    continue
                listed = "TEST_DEPS" if test else "DEPS"
                problems.append(
                    f"{rel}: includes {include}, but {package} is not in the {listed} of "
                    f"{unit.folder} ({unit.cmake_file})")
    return problems + find_cycles(units, package_folders)


def find_cycles(units, package_folders):
    graph = {u.folder: sorted(d for d in u.deps if d in package_folders)
             for u in units if u.kind == "lq_package"}
    problems, state = [], {}  # state: 1 while on the path, 2 when done

    def visit(folder, path):
        state[folder] = 1
        for dep in graph.get(folder, []):
            if state.get(dep) == 1:
                cycle = path[path.index(dep):] + [dep]
                problems.append("package cycle in DEPS: " + " -> ".join(cycle))
            elif dep not in state:
                visit(dep, path + [dep])
        state[folder] = 2

    for folder in sorted(graph):
        if folder not in state:
            visit(folder, [folder])
    return problems


def check_engine_headers(root):
    problems = []
    for header in sorted((root / "engine").glob("*.h")):
        for include in INCLUDE.findall(header.read_text(errors="replace")):
            if include.startswith("engine/internal/"):
                problems.append(
                    f"{header.relative_to(root).as_posix()}: public engine header includes {include}; "
                    "reach the engine's internals from the .cpp file (a private implementation)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rule", choices=["deps", "engine-headers"])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    check = check_deps if args.rule == "deps" else check_engine_headers
    problems = check(args.root.resolve())
    for line in problems:
        print(line)
    if problems:
        print(f"check-packages {args.rule}: {len(problems)} problem(s)")
        return 1
    print(f"check-packages {args.rule}: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
