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
import re
import sys

import template_files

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


def change(text):
    try:
        tree = json.loads(text)
    except ValueError:
        return text, []
    if not isinstance(tree, dict) or "name" not in tree:
        return text, []
    found = []
    add_looks(tree, tree["name"], found)
    # The file's own indentation, so that only the added lines differ.
    indent = re.search(r'\n( +)"', text)
    new = json.dumps(tree, indent=len(indent.group(1)) if indent else 1, ensure_ascii=False)
    return new + ("\n" if text.endswith("\n") else ""), found


def main(argv):
    return template_files.run(argv, "button_disabled_looks", change)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
