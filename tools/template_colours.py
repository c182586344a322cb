#!/usr/bin/env python3
"""Spells every colour of the view templates one way, and folds near-duplicates and colours the
palette has moved into their palette colour (docs/templates.md).

    tools/template_colours.py [folder]       rewrites the templates under folder (data/Assets/ui)
    tools/template_colours.py --check [folder]  lists what it would change; exit 1 if anything

A colour is the value of a field whose name ends in "color" (any case): "#RRGGBB" when opaque,
"#RRGGBBAA" otherwise, upper case; a list [r, g, b] or [r, g, b, a] of 0..1 becomes its 8-bit
spelling. Only those values change: the rest of each file keeps its bytes. Run it again after
templates from another branch are merged.
"""
import json
import re
import sys

import template_files

# Colours a channel or a few apart from a palette colour, and the palette colour they become (no
# more than 4 of 255 on any channel: the pictures do not change visibly).
FOLDS = {
    "#FFFAF0": "#FFF8EE",
    "#F1E0C9": "#F1E1CC",
    "#8A6A52": "#8A6A55",
    "#D9B99B": "#D8BC9B",
    "#F2EBE0": "#F6EBDD",
    "#F6EADB": "#F6EBDD",
    "#CDA27A": "#C9A27E",
    "#F2C24F": "#F2C14E",
    "#F4ECF8": "#F2EDF7",
}

# Palette colours that moved to a deeper tone, so that their labels read on them (white on the
# buttons, the card views' green gains on their panels): a template from a branch made before the
# move is respelled into the palette as it is now.
MOVED = {
    "#E07B54": "#D36A44",  # coral, the main button's face
    "#8DB580": "#6F9663",  # sage, the second button's face
    "#668F5A": "#547A4A",  # second-rim, its lower edge
    "#E88759": "#D96B3E",  # tangerine, the shop's buttons
    "#4C9E5C": "#3F8A4E",  # jade, the card views' gains
}

# A colour field and its value: a quoted "#..." or a list of numbers (over several lines).
FIELD = re.compile(r'("[A-Za-z_]*[Cc]olor"\s*:\s*)("#[0-9A-Fa-f]*"|\[[-0-9.eE,\s]*\])')


def spell(value):
    """The normal spelling of a colour value, or None when it is no colour."""
    if isinstance(value, str):
        if not re.fullmatch(r"#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})", value):
            return None
        channels = [int(value[i:i + 2], 16) for i in range(1, len(value), 2)]
    elif isinstance(value, list) and len(value) in (3, 4) and all(
            isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
        channels = [min(255, max(0, round(v * 255))) for v in value]
    else:
        return None
    if len(channels) == 3:
        channels.append(255)
    rgb = "#%02X%02X%02X" % tuple(channels[:3])
    rgb = FOLDS.get(rgb, rgb)
    rgb = MOVED.get(rgb, rgb)
    return rgb if channels[3] == 255 else rgb + "%02X" % channels[3]


def respelled(tree):
    """The parsed tree with every colour field's value in its normal spelling."""
    if isinstance(tree, dict):
        out = {}
        for key, value in tree.items():
            new = spell(value) if key.lower().endswith("color") else None
            out[key] = new if new is not None else respelled(value)
        return out
    if isinstance(tree, list):
        return [respelled(v) for v in tree]
    return tree


def normalize(text):
    """The file's text with its colours respelled, and the list of (old, new) changes."""
    changes = []

    def one(match):
        old = match.group(2)
        new = spell(json.loads(old))
        if new is None:
            return match.group(0)
        quoted = '"' + new + '"'
        if quoted != old:
            changes.append((" ".join(old.split()), new))
        return match.group(1) + quoted

    return FIELD.sub(one, text), changes


def change(text):
    new, changes = normalize(text)
    if not changes:
        return text, []
    # Only colours may differ: the rest of the tree is the same.
    try:
        same = json.loads(new) == respelled(json.loads(text))
    except ValueError as e:
        raise template_files.LeftAlone(str(e))
    if not same:
        raise template_files.LeftAlone("more than its colours would change")
    return new, ["%s -> %s" % (old, value) for old, value in changes]


def main(argv):
    return template_files.run(argv, "template_colours", change)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
