#!/usr/bin/env python3
"""Gives every button on a coloured face (the main and second buttons, the chosen tab, the shop's and
the draw's buttons) that has none the disabled look of docs/templates.md: an opaque taupe tint, under
which its white label still reads, in place of the engine's translucent default that fades the face
to the page under it.

    tools/button_disabled_looks.py [folder]          adds it to the templates under folder (data/Assets/ui)
    tools/button_disabled_looks.py --check [folder]  lists the buttons it would change; exit 1 if any

Run it after templates from another branch are merged; the test TemplateRules names each such button.
"""
import json
import os
import re
import sys

# The faces whose labels are lighter than they are: button-main, button-second, tab-on, and the
# shop's and the draw's buttons.
FACES = {19406, 19408, 19720, 19307, 19309}
LOOK = "#D9D0C6"  # taupe


def component(node, kind):
    for c in node.get("components") or []:
        if c.get("type") == kind:
            return c
    return None


def add_looks(node, path, found):
    image, button = component(node, "Image"), component(node, "Button")
    if image and button:
        fields = image.get("fields") or {}
        if fields.get("sprite") in FACES and fields.get("color", "#FFFFFF") == "#FFFFFF":
            own = button.setdefault("fields", {})
            if "disabledColor" not in own:
                own["disabledColor"] = LOOK
                found.append(path)
    for child in node.get("children") or []:
        add_looks(child, path + "/" + child.get("name", "?"), found)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = args[0] if args else os.path.join(root, "data", "Assets", "ui")
    if not os.path.isdir(folder):
        print("button_disabled_looks: no folder %s" % folder, file=sys.stderr)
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
                tree = json.loads(text)
            except ValueError:
                continue
            if not isinstance(tree, dict) or "name" not in tree:
                continue
            found = []
            add_looks(tree, tree["name"], found)
            if not found:
                continue
            changed += 1
            for where in found:
                print("%s: %s" % (os.path.relpath(path, folder), where))
            if not check:
                # The file's own indentation, so that only the added lines differ.
                indent = re.search(r'\n( +)"', text)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(json.dumps(tree, indent=len(indent.group(1)) if indent else 1, ensure_ascii=False) +
                            ("\n" if text.endswith("\n") else ""))
    verb = "would change" if check else "changed"
    print("button_disabled_looks: %s %d file%s" % (verb, changed, "" if changed == 1 else "s"))
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
