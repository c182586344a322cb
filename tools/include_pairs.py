#!/usr/bin/env python3
"""Lists the pairs of folders under src/ that include each other both ways.

    tools/include_pairs.py [--depth N] [root ...]

A folder is the directory of a source file; with --depth N, the first N path parts below the
root (src/ui/widgets/tweener counts as src/ui/widgets with --depth 1 under src/ui). Only
`#include "..."` lines that name a file of the tree count. Each pair is printed with the number of
files on each side that include the other, and one example line each way. Exits 1 when a pair is
found, so it can gate a build.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp")


def tree_files(top):
    files = []
    for base, _, names in os.walk(os.path.join(top, "src")):
        for name in names:
            if name.endswith(SOURCES):
                files.append(os.path.relpath(os.path.join(base, name), top).replace(os.sep, "/"))
    return sorted(files)


def folder_of(path, root, depth):
    folder = os.path.dirname(path)
    if depth is None or not (folder == root or folder.startswith(root + "/")):
        return folder
    parts = folder[len(root):].strip("/").split("/") if folder != root else []
    return "/".join([root] + parts[:depth])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("roots", nargs="*", default=["src"], help="folders to look inside (default: src)")
    parser.add_argument("--depth", type=int, default=None, help="group folders this many levels below each root")
    parser.add_argument("--tree", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the source tree (default: this script's tree)")
    args = parser.parse_args()
    top = os.path.abspath(args.tree)
    files = tree_files(top)
    known = set(files)
    roots = [r.rstrip("/") for r in args.roots]

    def within(path):
        return any(path == r or path.startswith(r + "/") for r in roots)

    def group(path):
        for r in roots:
            if path.startswith(r + "/"):
                return folder_of(path, r, args.depth)
        return os.path.dirname(path)

    # (from folder, to folder) -> {including file: first line}
    edges = {}
    for path in files:
        if not within(path):
            continue
        with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = "src/" + m.group(1)
                if target not in known:
                    target = os.path.normpath(os.path.join(os.path.dirname(path), m.group(1))).replace(os.sep, "/")
                    if target not in known:
                        continue
                if not within(target):
                    continue
                a, b = group(path), group(target)
                if a != b:
                    edges.setdefault((a, b), {}).setdefault(path, f"{path}:{number}: {line.strip()}")

    pairs = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
    for a, b in pairs:
        ab, ba = edges[(a, b)], edges[(b, a)]
        print(f"{a} <-> {b}  ({len(ab)} and {len(ba)} files)")
        print(f"    {next(iter(ab.values()))}")
        print(f"    {next(iter(ba.values()))}")
    print(f"{len(pairs)} pair(s) of folders include each other both ways under {', '.join(roots)}")
    return 1 if pairs else 0


if __name__ == "__main__":
    sys.exit(main())
