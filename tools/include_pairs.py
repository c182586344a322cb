#!/usr/bin/env python3
"""Lists the pairs of folders under a root that include each other both ways.

    tools/include_pairs.py [root [depth]]     (default: src/features 2)

A folder is the path below the root cut to `depth` parts; a file directly in the root is ".".
Only `#include "..."` lines that name a header under src/ count. Exits 1 when a pair exists.
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder(root, path, depth):
    parts = os.path.relpath(path, root).split(os.sep)[:-1]
    return "/".join(parts[:depth]) if parts else "."


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "src/features"
    depth = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    files = collections.defaultdict(set)  # (from folder, to folder) -> files
    for directory, _, names in os.walk(root):
        for name in names:
            if not name.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(directory, name)
            source = folder(root, path, depth)
            with open(path, encoding="utf-8", errors="replace") as text:
                for line in text:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = os.path.join("src", m.group(1))
                    if os.path.relpath(target, root).startswith(".."):
                        continue
                    to = folder(root, target, depth)
                    if to != source:
                        files[(source, to)].add(path)
    pairs = sorted({tuple(sorted(k)) for k in files if (k[1], k[0]) in files})
    for a, b in pairs:
        print(f"{a} <-> {b}: {len(files[(a, b)])} and {len(files[(b, a)])} files")
        for path in sorted(files[(a, b)]):
            print(f"    {a} -> {b}: {path}")
        for path in sorted(files[(b, a)]):
            print(f"    {b} -> {a}: {path}")
    print(f"{len(pairs)} pairs of folders under {root} include each other both ways")
    return 1 if pairs else 0


if __name__ == "__main__":
    sys.exit(main())
