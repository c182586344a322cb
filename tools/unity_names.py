#!/usr/bin/env python3
"""Lists the file-local names that two files of one target both define.

Targets compile in unity batches (cmake/Layers.cmake): files are concatenated a batch at a time,
so two files of a target that each define a helper of the same name in an anonymous namespace,
or a static one, collide as soon as a batch holds both. Batches shift as files come and go, so
every such pair is a fault waiting; this lists them all.

usage: tools/unity_names.py [repo root]   (exit status 1 when a pair exists)
"""
import os
import re
import sys
from collections import defaultdict

# Folders that build into one target: the longest matching prefix wins.
TARGETS = {
    "src/engine": "qvn_engine", "src/core": "qvn_core", "src/platform": "qvn_platform",
    "src/protocol": "qvn_protocol", "src/config/tables": "qvn_config_tables", "src/config": "qvn_config",
    "src/ui": "qvn_ui", "src/net": "qvn_net", "src/script": "qvn_script", "src/features": "qvn_features",
    "src/game": "qvn_game",
}

def target_of(path):
    if path.startswith("tests/protocol/vectors/"):
        return None  # an object library compiled file by file
    if path.startswith("tests/"):
        parts = path.split("/")
        if parts[1] == "config" and len(parts) > 2 and parts[2] == "tables":
            return "tests/config/tables"
        return "tests/" + parts[1]
    best = None
    for prefix, name in TARGETS.items():
        if path.startswith(prefix + "/") and (best is None or len(prefix) > len(best[0])):
            best = (prefix, name)
    return best[1] if best else None

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)

def strip(text):
    return TOKEN.sub(lambda m: "\n" * m.group(0).count("\n") if m.group(0).startswith("/") else '""', text)

DECL = re.compile(r'(?:^|[;{}])\s*(?:template\s*<[^;{}]*>\s*)?(?P<body>[^;{}]*?)(?P<end>[;{=(])', re.S)
KEYWORDED = re.compile(r'\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?::[^{;]*)?$')
USING = re.compile(r'^\s*using\s+(\w+)\s*$')
LAST_ID = re.compile(r'(\w+)\s*(?:\[[^\]]*\]\s*)*$')
SKIP = {"return", "if", "while", "for", "switch", "operator", "namespace", "extern", "typedef",
        "static_assert", "using", "case", "default", "public", "private", "protected"}

def local_names(text):
    """Names defined at the top level of anonymous namespaces, and static names at namespace scope."""
    names = set()
    depth = 0
    # Stack of (kind, depth at which its body starts): kind "anon", "ns" or "other".
    stack = []
    i = 0
    n = len(text)
    stmt_start = 0
    while i < n:
        c = text[i]
        if c == "{":
            head = text[stmt_start:i]
            in_ns_scope = all(k != "other" for k, _ in stack)
            m_ns = re.search(r'\bnamespace\s*([\w:]*)\s*$', head)
            kind = "other"
            if m_ns and in_ns_scope:
                kind = "anon" if m_ns.group(1) == "" else "ns"
            elif in_ns_scope:
                record(head, any(k == "anon" for k, _ in stack), names)
            stack.append((kind, depth))
            depth += 1
            stmt_start = i + 1
        elif c == "}":
            depth -= 1
            if stack:
                stack.pop()
            stmt_start = i + 1
        elif c == ";":
            if all(k != "other" for k, _ in stack):
                record(text[stmt_start:i], any(k == "anon" for k, _ in stack), names, statement=True)
            stmt_start = i + 1
        i += 1
    return names

def record(head, anon, names, statement=False):
    head = re.sub(r'#[^\n]*', '', head).strip()
    if not head:
        return
    head = re.sub(r'^template\s*<.*?>\s*', '', head, flags=re.S)
    is_static = re.match(r'^(?:inline\s+|constexpr\s+|const\s+)*static\b', head) is not None
    if not (anon or is_static):
        return
    if head.startswith("using namespace") or head.startswith("namespace"):
        return
    if head.startswith("using") and "=" not in head:
        return  # a using-declaration names what is declared elsewhere
    m = USING.match(head.split("=")[0]) if head.startswith("using") else None
    if m:
        names.add(m.group(1))
        return
    k = KEYWORDED.search(head.split("=")[0].split("(")[0] if not statement else head.split("=")[0])
    if k and "(" not in head.split("=")[0]:
        if statement and re.search(r'\}\s*\w', head):
            return
        # A forward declaration of a struct is not a definition; a variable of struct type is.
        names.add(k.group(1))
        return
    # Function or variable: the identifier before the first '(' (function) or '=' / '{' (variable).
    cut = len(head)
    for ch in "(=":
        p = head.find(ch)
        if p >= 0:
            cut = min(cut, p)
    m = LAST_ID.search(head[:cut])
    if not m:
        return
    name = m.group(1)
    if name in SKIP or name.isdigit():
        return
    if re.fullmatch(r"[A-Z0-9_]+", name) and cut == head.find("("):
        return  # a macro's use (TEST_F and the like)
    if statement and "(" in head[:len(head)] and cut == head.find("("):
        return  # a declaration without a body
    names.add(name)

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    by_target = defaultdict(lambda: defaultdict(list))
    for top in ("src", "tests"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if not f.endswith(".cpp"):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, f), root)
                target = target_of(rel)
                if not target:
                    continue
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
                    text = strip(fh.read())
                for name in local_names(text):
                    by_target[target][name].append(rel)
    found = 0
    for target in sorted(by_target):
        for name, files in sorted(by_target[target].items()):
            if len(files) > 1:
                found += 1
                print(f"{target}: {name}: {' '.join(sorted(files))}")
    return 1 if found else 0

if __name__ == "__main__":
    sys.exit(main())
