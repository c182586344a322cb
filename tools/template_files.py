"""The walk over the view templates that the template tools share: every .json file under a folder
(data/Assets/ui by default), the tool's change of its text, a line for each thing it changes, and
--check to list those lines, write nothing and exit 1 if there are any."""
import os
import sys


class LeftAlone(Exception):
    """A file the tool must not change; the message says why, and the run stops with exit 2."""


def run(argv, tool, change):
    """change(text) gives (new text, the lines that say what changed); no lines: nothing to do."""
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = args[0] if args else os.path.join(root, "data", "Assets", "ui")
    if not os.path.isdir(folder):
        print("%s: no folder %s" % (tool, folder), file=sys.stderr)
        return 2
    changed = 0
    for top, _, names in os.walk(folder):
        for name in sorted(names):
            if not name.endswith(".json"):
                continue
            path = os.path.join(top, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            try:
                new, lines = change(text)
            except LeftAlone as e:
                print("%s: %s: %s; left alone" % (tool, path, e), file=sys.stderr)
                return 2
            if not lines:
                continue
            changed += 1
            rel = os.path.relpath(path, folder)
            for line in lines:
                print("%s: %s" % (rel, line))
            if not check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
    verb = "would change" if check else "changed"
    print("%s: %s %d file%s" % (tool, verb, changed, "" if changed == 1 else "s"))
    return 1 if check and changed else 0
