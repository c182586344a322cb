#!/usr/bin/env python3
"""Lists the file-local names that two files of one target both define.

Targets compile in unity batches (cmake/Layers.cmake): files are concatenated a batch at a time,
so two files of a target that each define a helper of the same name in an anonymous namespace,
or a static one, collide as soon as a batch holds both. Batches shift as files come and go, so
every such pair is a fault waiting; this lists them all. Names in different named namespaces do
not meet, nor two aliases for the same type, nor gtest's PrintTo overloads. A file's name also
meets what a header declares that the target's other files include and the file itself does not.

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

# Files a target takes from another folder (tests/CMakeLists.txt: target_sources).
EXTRA = {
    "tests/ui/framework/ViewFixture.cpp": ["tests/net", "tests/script", "tests/features"],
    "tests/net/NetFixture.cpp": ["tests/features"],
    "tests/net/sdk/SdkFixture.cpp": ["tests/features"],
    "tests/ui/layers/LayersFixture.cpp": ["tests/features"],
    "tests/config/assets/AssetFixture.cpp": ["tests/ui"],
}
# The protocol's vector tables and its walk over every type are an object library of their own.
VECTOR_WALK = {"tests/protocol/RecordFiller.cpp", "tests/protocol/RecordOpsTable.cpp"}

def target_of(path):
    if path == "tests/protocol/vectors/RecordVectorTests.cpp":
        return "tests/protocol"
    if path.startswith("tests/protocol/vectors/") or path in VECTOR_WALK \
            or re.fullmatch(r"tests/protocol/PropertyCases\d\.cpp", path):
        return "qvn_protocol_vectors"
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

def targets_of(path):
    first = target_of(path)
    return ([first] if first else []) + EXTRA.get(path, [])

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)

def strip(text):
    return TOKEN.sub(lambda m: "\n" * m.group(0).count("\n") if m.group(0).startswith("/") else '""', text)

DECL = re.compile(r'(?:^|[;{}])\s*(?:template\s*<[^;{}]*>\s*)?(?P<body>[^;{}]*?)(?P<end>[;{=(])', re.S)
# "struct Outer::Inner {" defines a member of Outer, not a name of the file: no "::" after the name.
KEYWORDED = re.compile(r'\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::(?!:)[^{;]*)?$')
USING = re.compile(r'^\s*using\s+(\w+)\s*$')
LAST_ID = re.compile(r'(\w+)\s*(?:\[[^\]]*\]\s*)*$')
SKIP = {"return", "if", "while", "for", "switch", "operator", "namespace", "extern", "typedef",
        "static_assert", "using", "case", "default", "public", "private", "protected"}
# gtest finds its printers by this name; overloads for different types do not collide.
SHARED = {"PrintTo"}

def local_names(text, header=False):
    """The names a file defines for itself, each with the named namespaces around it.

    File-local are: what stands at the top level of an anonymous namespace, static names, and at
    any namespace scope of a source file the const and constexpr variables (internal linkage), the
    types, aliases and the enumerators of plain enums (no other file sees them, yet a batch does).
    Anonymous namespaces do not count in the path: their names meet those of the namespace around
    them ("reference is ambiguous"). With header=True every name a header declares at namespace
    scope counts: all of them reach the files after it in a batch."""
    names = Names()
    # Stack of (kind, name): kind "anon", "ns", "enum" or "other".
    stack = []
    i = 0
    n = len(text)
    stmt_start = 0
    while i < n:
        c = text[i]
        if c == "{":
            head = text[stmt_start:i]
            in_ns_scope = all(k in ("anon", "ns") for k, _ in stack)
            m_ns = re.search(r'\bnamespace\s*([\w:]*)\s*$', head)
            kind, label = "other", ""
            if m_ns and in_ns_scope:
                kind = "anon" if m_ns.group(1) == "" else "ns"
                label = m_ns.group(1)
            elif in_ns_scope:
                record(head, scope(stack), header or any(k == "anon" for k, _ in stack), names)
                if re.search(r'\benum\b(?!\s+(?:class|struct)\b)[^=]*$', clean(head)) \
                        and not re.search(r'\(', clean(head)):
                    kind = "enum"
            stack.append((kind, label))
            stmt_start = i + 1
        elif c == "}":
            if stack:
                kind, _ = stack.pop()
                if kind == "enum" and all(k in ("anon", "ns") for k, _ in stack):
                    enumerators(text[stmt_start:i], scope(stack), names)
            stmt_start = i + 1
        elif c == ";":
            if all(k in ("anon", "ns") for k, _ in stack):
                record(text[stmt_start:i], scope(stack), header or any(k == "anon" for k, _ in stack), names,
                       statement=not header)
            stmt_start = i + 1
        elif c == "," and stack and stack[-1][0] == "enum":
            enumerators(text[stmt_start:i], scope(stack[:-1]), names)
            stmt_start = i + 1
        i += 1
    return names

class Names(set):
    """The file's names; aliases also keep the type they stand for."""
    def __init__(self):
        super().__init__()
        self.aliases = {}

def scope(stack):
    return "::".join(label for kind, label in stack if kind == "ns")

def clean(head):
    head = re.sub(r'#[^\n]*', '', head).strip()
    return re.sub(r'^template\s*<.*?>\s*', '', head, flags=re.S)

def enumerators(part, where, names):
    m = re.fullmatch(r'\s*([A-Za-z_]\w*)\s*(?:=.*)?', clean(part), re.S)  # not a piece of "= F(1, 2)"
    if m:
        names.add((where, m.group(1)))

def record(head, where, anon, names, statement=False):
    aliases = names.aliases
    head = clean(head)
    if not head:
        return
    is_static = re.match(r'^(?:inline\s+|constexpr\s+|const\s+)*static\b', head) is not None
    decl = head.split("=")[0]
    if head.startswith("using namespace") or head.startswith("namespace") or head.startswith("extern"):
        return
    if head.startswith("using") and "=" not in head:
        return  # a using-declaration names what is declared elsewhere
    m = USING.match(decl) if head.startswith("using") else None
    if m:
        # An alias may be declared again for the same type: only its text tells them apart.
        aliases[(where, m.group(1))] = " ".join(head.split("=", 1)[1].split())
        names.add((where, m.group(1)))
        return
    if head.startswith("typedef"):
        m = LAST_ID.search(head)
        if m:
            names.add((where, m.group(1)))
        return
    k = KEYWORDED.search(decl.split("(")[0] if not statement else decl)
    if k and "(" not in decl:
        if statement and re.search(r'\}\s*\w', head):
            return
        if statement and re.fullmatch(r'(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+\w+(?:\s*:\s*[\w:]+)?',
                                      head):
            return  # a forward declaration defines nothing
        names.add((where, k.group(1)))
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
    if head[:m.start()].rstrip().endswith("::"):
        return  # the out-of-line definition of a member (const std::string Foo::NAME = ...)
    if re.fullmatch(r"[A-Z0-9_]+", name) and cut == head.find("(") and not head[:m.start()].strip():
        return  # a macro's use (TEST_F and the like): nothing stands before it
    if statement and cut == head.find("("):
        return  # a declaration without a body
    is_function = cut == head.find("(")
    # Outside an anonymous namespace a name is the file's own if static, or a const variable.
    internal = is_static or (not is_function and re.search(r'\b(?:const|constexpr)\b', head[:cut])
                             and not re.search(r'\b(?:inline|extern)\b', head[:cut]))
    if not (anon or internal):
        return
    if name in SHARED:
        return
    names.add((where, name))

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

def includes(root, rel, cache):
    """The project headers a file includes, directly or through other headers."""
    if rel in cache:
        return cache[rel]
    cache[rel] = found = set()
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
        text = fh.read()
    for inc in INCLUDE.findall(text):
        for base in ("src", "tests", os.path.dirname(rel)):
            path = os.path.normpath(os.path.join(base, inc))
            if os.path.isfile(os.path.join(root, path)):
                found.add(path)
                found |= includes(root, path, cache)
                break
    return found

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    by_target = defaultdict(lambda: defaultdict(list))
    header_pairs = []
    alias_of = defaultdict(set)
    for top in ("src", "tests"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if not f.endswith(".cpp"):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, f), root)
                targets = targets_of(rel)
                if not targets:
                    continue
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
                    text = strip(fh.read())
                names = local_names(text)
                for key in names:
                    for target in targets:
                        by_target[target][key].append(rel)
                        alias_of[(target, key)].add(names.aliases.get(key, rel))
    # A header that one file of a target includes reaches the files after it in a batch: a
    # file's own name must not meet a name the header declares unless the file sees both anyway.
    cache = {}
    header_names = {}
    files_of = defaultdict(set)
    for target, keys in by_target.items():
        for files in keys.values():
            files_of[target].update(files)
    for target in sorted(files_of):
        reached = set()
        for rel in files_of[target]:
            reached |= includes(root, rel, cache)
        declared = defaultdict(set)
        for header in reached:
            if header not in header_names:
                with open(os.path.join(root, header), encoding="utf-8", errors="replace") as fh:
                    header_names[header] = local_names(strip(fh.read()), header=True)
            for key in header_names[header]:
                declared[key].add(header)
        for key, files in by_target[target].items():
            for rel in files:
                unseen = sorted(h for h in declared.get(key, ()) if h not in includes(root, rel, cache))
                if unseen:
                    header_pairs.append((target, key, rel, unseen[0]))
    found = 0
    for target, (where, name), rel, header in sorted(header_pairs):
        found += 1
        shown = name if where in ("", "client") else f"{where}::{name}"
        print(f"{target}: {shown}: {rel} (and {header}, which the target's other files include)")
    for target in sorted(by_target):
        for (where, name), files in sorted(by_target[target].items(), key=lambda kv: (kv[0][1], kv[0][0])):
            if len(files) > 1 and len(alias_of[(target, (where, name))]) > 1:
                found += 1
                shown = name if where in ("", "client") else f"{where}::{name}"
                print(f"{target}: {shown}: {' '.join(sorted(files))}")
    if found:
        print(f"{found} local names meet another file's or header's in a target: give each file's "
              "helper a name of its own (docs/build.md, Unity builds)", file=sys.stderr)
    return 1 if found else 0

if __name__ == "__main__":
    sys.exit(main())
