#!/usr/bin/env python3
"""Runs brastel-tables check as a user would: on images with a game-like width table written
where the game keeps its font, and on one without; and the warnings of import."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = sys.argv[1:]

# Where Emerald keeps its fonts' widths, and where FireRed 1.0 keeps its normal font's.
EMERALD_NORMAL, EMERALD_NARROW = 0x6542E4, 0x643EE4
FIRERED_NORMAL, FIRERED_SMALL = 0x207300, 0x1EEF00
EMERALD_NAMES, FIRERED_NAMES = 0x319789, 0x2470A1
W, A, NEWLINE = 0xD1, 0xBB, 0xFE


def run(*args):
    return subprocess.run([*TOOL, *args], capture_output=True, text=True, encoding="utf-8")


def check(condition, what):
    if not condition:
        print("FAIL:", what)
        sys.exit(1)


def image(path, code, fonts, names=()):
    """A standard image with width tables (offset -> {glyph: width}, 6 elsewhere) and names."""
    check(run("test-image", str(path), code, "0").returncode == 0, "test-image " + code)
    data = bytearray(path.read_bytes())
    for offset, widths in fonts.items():
        for glyph in range(512):
            data[offset + glyph] = widths.get(glyph, 6)
    for offset, name in names:
        data[offset:offset + len(name) + 1] = bytes(name) + b"\xff"
    path.write_bytes(bytes(data))


with tempfile.TemporaryDirectory(prefix="brastel-check-") as folder:
    root = Path(folder)

    # The standard image holds no font: check says why and exits 2.
    bare = root / "bare.gba"
    check(run("test-image", str(bare), "BPEE", "0").returncode == 0, "test-image")
    result = run("check", str(bare))
    check(result.returncode == 2, "no font: exit 2, got %d" % result.returncode)
    check("all zero" in result.stderr, "no font: says why: " + result.stderr)

    # Emerald: W is 8 wide in the normal font and 5 in the narrow one. Move 1's name of 12 W
    # is 96 pixels on the summary (72) and 60 in the battle menu (64).
    emerald = root / "emerald.gba"
    image(emerald, "BPEE", {EMERALD_NORMAL: {W: 8}, EMERALD_NARROW: {W: 5}},
          [(EMERALD_NAMES, [W] * 12)])
    result = run("check", str(emerald))
    check(result.returncode == 1, "a name too wide: exit 1, got %d" % result.returncode)
    check(result.stdout == "move 1 WWWWWWWWWWWW, name: Line 1 is 96 pixels wide; the summary "
          "shows 72.\n", "check text: " + result.stdout)
    listed = json.loads(run("check", str(emerald), "--format", "json").stdout)
    check(listed == [{"text": "name", "index": 0, "name": "WWWWWWWWWWWW", "screen": "summary",
                      "problem": "tooWide", "line": 1, "width": 96, "limit": 72}],
          "check json: %r" % listed)

    # FireRed: the same name in 6-pixel letters is 72 of the summary's 77 and fits.
    firered = root / "firered.gba"
    image(firered, "BPRE", {FIRERED_NORMAL: {}, FIRERED_SMALL: {W: 5}},
          [(FIRERED_NAMES, [W] * 12)])
    result = run("check", str(firered))
    check(result.returncode == 0 and result.stdout == "", "FireRed fits: " + result.stdout)

    # import warns of what it would write, and writes it all the same.
    table = root / "table.csv"
    table.write_text('move,name,description\n3,WWWWWWWWWWW,"A#B#C"\n', encoding="utf-8")
    warnings = ["brastel-tables: warning: move 3 WWWWWWWWWWW, name: Line 1 is 88 pixels wide; "
                "the summary shows 72.",
                "brastel-tables: warning: move 3 WWWWWWWWWWW, description: The text has 3 "
                "lines; the summary shows 2.",
                "brastel-tables: warning: move 3 WWWWWWWWWWW, description: The text has 3 "
                "lines; the move relearner shows 2."]
    for dry in (["--dry-run"], []):
        result = run("import", str(emerald), str(table), *dry)
        check(result.returncode == 0, "import %r: exit %d" % (dry, result.returncode))
        check(result.stderr.splitlines() == warnings, "import %r warns: %s" % (dry, result.stderr))
    check(run("check", str(emerald)).stdout.count("\n") == 4, "the import was written")

print("check tool: all passed")
