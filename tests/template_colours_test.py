#!/usr/bin/env python3
"""tools/template_colours.py on a copy of a sample template with colours planted in every spelling
it respells: each becomes the one spelling (and a near-duplicate or a moved colour its palette
colour), nothing else in the file changes, a second run changes nothing, and --check names what it
would change.

    template_colours_test.py <source folder>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

source = sys.argv[1]
tool = os.path.join(source, "tools", "template_colours.py")
template = os.path.join(source, "data", "Assets", "ui", "UIBuyItemConfirm.json")
failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def node(tree, path):
    for name in path:
        tree = next(c for c in tree["children"] if c["name"] == name)
    return tree


def fields(tree, path, kind):
    return next(c for c in node(tree, path)["components"] if c["type"] == kind)["fields"]


# (where, the planted value, what it must become)
PLANTS = [
    ((["Panel", "CommonText"], "Text"), [0.29, 0.204, 0.149, 1], "#4A3426"),
    ((["Panel", "ClassText"], "Text"), "#fff8ee", "#FFF8EE"),
    ((["Panel", "Buy_Count_Text"], "Text"), "#4A3426FF", "#4A3426"),
    ((["Panel", "CostText"], "Text"), "#8A6A52", "#8A6A55"),
    ((["image_mask"], "Image"), [0, 0, 0, 0], "#00000000"),
    ((["Panel"], "Image"), [1, 1, 1, 0.5], "#FFFFFF80"),
    ((["Panel", "ButtonMinus"], "Image"), "#f1e0c980", "#F1E1CC80"),
    # Palette colours that moved to a deeper tone: the old value becomes the new one, at its alpha.
    ((["Panel", "Button"], "Image"), "#E07B54", "#D36A44"),
    ((["Panel", "ButtonPlus"], "Image"), "#8db58080", "#6F966380"),
]

with tempfile.TemporaryDirectory() as d:
    ui = os.path.join(d, "ui")
    os.makedirs(ui)
    with open(template, encoding="utf-8") as f:
        tree = json.load(f)
    want = json.loads(json.dumps(tree))
    for (path, kind), planted, result in PLANTS:
        fields(tree, path, kind)["color"] = planted
        fields(want, path, kind)["color"] = result
    # A file laid out as the templates are (one space a level), and the same file as it must come out.
    planted_text = json.dumps(tree, indent=1, ensure_ascii=False) + "\n"
    want_text = json.dumps(want, indent=1, ensure_ascii=False) + "\n"
    target = os.path.join(ui, "UIBuyItemConfirm.json")
    with open(target, "w", encoding="utf-8") as f:
        f.write(planted_text)
    # A texture's fill in a sub-folder, and a file without colours, left as it is.
    os.makedirs(os.path.join(ui, "spine"))
    with open(os.path.join(ui, "spine", "Hair.json"), "w", encoding="utf-8") as f:
        f.write('{"name": "Hair", "width": 8, "height": 8, "color": "#8a5a3cff", "filterMode": "Point"}')
    shutil.copy(os.path.join(source, "data", "Assets", "ui", "common", "panel.json"), os.path.join(ui, "panel.json"))

    check = subprocess.run([sys.executable, tool, "--check", ui], capture_output=True, text=True)
    expect(check.returncode == 1, "--check exits %d with changes to make" % check.returncode)
    expect("UIBuyItemConfirm.json: [ 0.29, 0.204, 0.149, 1 ] -> #4A3426" in check.stdout,
           "--check names the change of the numbers:\n" + check.stdout)
    with open(target, encoding="utf-8") as f:
        expect(f.read() == planted_text, "--check changed the file")

    run = subprocess.run([sys.executable, tool, ui], capture_output=True, text=True)
    expect(run.returncode == 0, "the run exits %d: %s" % (run.returncode, run.stderr))
    expect("changed 2 files" in run.stdout, "the run says: " + run.stdout)
    with open(target, encoding="utf-8") as f:
        got = f.read()
    expect(got == want_text, "the respelled file differs from the one expected:\n" + got)
    with open(os.path.join(ui, "spine", "Hair.json"), encoding="utf-8") as f:
        expect(json.load(f)["color"] == "#8A5A3C", "the texture's fill is respelled")
    with open(os.path.join(ui, "panel.json"), encoding="utf-8") as f, \
            open(os.path.join(source, "data", "Assets", "ui", "common", "panel.json"), encoding="utf-8") as g:
        expect(f.read() == g.read(), "a file without colours is left alone")

    again = subprocess.run([sys.executable, tool, "--check", ui], capture_output=True, text=True)
    expect(again.returncode == 0 and "would change 0 files" in again.stdout, "a second look finds: " + again.stdout)

for f in failures:
    print("FAIL: " + f)
if failures:
    sys.exit(1)
print("template_colours.py respells every planted colour and nothing else")
