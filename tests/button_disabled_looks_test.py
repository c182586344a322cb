#!/usr/bin/env python3
"""tools/button_disabled_looks.py on a copy of a sample pop-up whose main button has lost its
disabled look: the button gets the opaque taupe tint back and nothing else in the file changes; a
plain button (dark labels) and a main button that has a look of its own are left alone; --check
names the button and exits 1; a second look finds nothing.

    button_disabled_looks_test.py <source folder>
"""
import json
import os
import subprocess
import sys
import tempfile

source = sys.argv[1]
tool = os.path.join(source, "tools", "button_disabled_looks.py")
template = os.path.join(source, "data", "Assets", "ui", "UIBuyItemConfirm.json")
failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def button(tree, name):
    panel = next(c for c in tree["children"] if c["name"] == "Panel")
    node = next(c for c in panel["children"] if c["name"] == name)
    return next(c for c in node["components"] if c["type"] == "Button")


with tempfile.TemporaryDirectory() as d:
    with open(template, encoding="utf-8") as f:
        tree = json.load(f)
    want = json.loads(json.dumps(tree))
    button(tree, "Button").pop("fields", None)  # the main button, as a branch before the rule made it
    button(want, "Button")["fields"] = {"disabledColor": "#D9D0C6"}
    planted_text = json.dumps(tree, indent=1, ensure_ascii=False) + "\n"
    target = os.path.join(d, "UIBuyItemConfirm.json")
    with open(target, "w", encoding="utf-8") as f:
        f.write(planted_text)
    # A main button with a look of its own keeps it.
    own = json.loads(json.dumps(want))
    button(own, "Button")["fields"] = {"disabledColor": "#B9AFA4"}
    own_text = json.dumps(own, indent=1, ensure_ascii=False) + "\n"
    with open(os.path.join(d, "Own.json"), "w", encoding="utf-8") as f:
        f.write(own_text)

    check = subprocess.run([sys.executable, tool, "--check", d], capture_output=True, text=True)
    expect(check.returncode == 1, "--check exits %d with a button to give its look" % check.returncode)
    expect("UIBuyItemConfirm.json: UIBuyItemConfirm/Panel/Button\n" in check.stdout, "--check names the button:\n" + check.stdout)
    expect("ButtonMinus" not in check.stdout, "--check names a plain button:\n" + check.stdout)
    with open(target, encoding="utf-8") as f:
        expect(f.read() == planted_text, "--check changed the file")

    run = subprocess.run([sys.executable, tool, d], capture_output=True, text=True)
    expect(run.returncode == 0, "the run exits %d: %s" % (run.returncode, run.stderr))
    expect("changed 1 file\n" in run.stdout, "the run says: " + run.stdout)
    with open(target, encoding="utf-8") as f:
        got = json.load(f)
    expect(got == want, "the file differs from the one expected beyond the button's look")
    with open(os.path.join(d, "Own.json"), encoding="utf-8") as f:
        expect(f.read() == own_text, "a button's own look is replaced")

    again = subprocess.run([sys.executable, tool, "--check", d], capture_output=True, text=True)
    expect(again.returncode == 0 and "would change 0 files" in again.stdout, "a second look finds: " + again.stdout)

for f in failures:
    print("FAIL: " + f)
if failures:
    sys.exit(1)
print("button_disabled_looks.py gives the one button without a look its look and changes nothing else")
