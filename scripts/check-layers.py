#!/usr/bin/env python3
"""Checks that the core's folders include only their own layer and the layers below it.

The order of the layers is the MAREVAST_LAYERS list of src/CMakeLists.txt, lowest first. Every
#include "folder/File.h" in src/<layer>/ must name a folder of the same layer or of a lower one;
an include of a higher layer, or of a folder that is no layer, is reported with its file and line,
and the check fails. Since the order is a list, passing also means the folders include each other
in no cycle.

Usage: scripts/check-layers.py [SOURCE_DIR]   (the top of the clone; default: this script's parent)
"""
import pathlib
import re
import sys


def layer_order(src):
    text = (src / "CMakeLists.txt").read_text()
    match = re.search(r"set\(MAREVAST_LAYERS\s+([^)]*)\)", text)
    if not match:
        sys.exit("check-layers: no MAREVAST_LAYERS list in src/CMakeLists.txt")
    return match.group(1).split()


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    src = top / "src"
    order = layer_order(src)
    rank = {name: i for i, name in enumerate(order)}
    include = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]+"')
    problems = []
    edges = set()
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in rank:
            continue  # the Qt program (ui, app) stands above the core and is not checked here
        for path in sorted(folder.glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text().splitlines(), 1):
                found = include.match(line)
                if not found:
                    continue
                target = found.group(1)
                where = f"{path.relative_to(top)}:{number}"
                if target not in rank:
                    problems.append(f"{where}: includes {target}/, which is no layer of the core")
                elif rank[target] > rank[folder.name]:
                    problems.append(f"{where}: {folder.name} includes {target}, a higher layer")
                elif target != folder.name:
                    edges.add((folder.name, target))
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} upward include(s); layers, lowest first: {' '.join(order)}")
        return 1
    present = [name for name in order if (src / name).is_dir()]
    print("layers, lowest first: " + " < ".join(present))
    for name in reversed(present):
        below = sorted({t for f, t in edges if f == name}, key=rank.get)
        print(f"  {name}: includes {', '.join(below) if below else 'nothing else'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
