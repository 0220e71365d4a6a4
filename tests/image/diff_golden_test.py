#!/usr/bin/env python3
"""Compares the outputs of `brastel-tables diff` with the files kept beside this script: two
standard images, one of them changed in every kind of field a move or contest effect has.
BRASTEL_UPDATE_GOLDEN=1 writes the files instead, to be read over before they are kept."""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = sys.argv[1:]
GOLDEN = Path(__file__).resolve().parent / "diff"
UPDATE = os.environ.get("BRASTEL_UPDATE_GOLDEN") == "1"

# Free space (0xFF) where move 5's description is repointed.
FREE = 0xE40000

# Every kind of field: texts, numbers, names from the lists, each flag box and a bit no box
# shows, the signed priority, a repoint, the contest numbers, and a contest effect's appeal,
# jam and (below, by its bytes) description, with the moves that use each effect.
TABLE = {
    "moves": [
        {"move": 1, "name": "POUND", "power": 40, "accuracy": 100, "pp": 35},
        {"move": 5, "descOffset": FREE + 0x10, "description": "Punches; \"hard\"."},
        {"move": 6, "description": "SIX!!"},
        {"move": 10, "contestEffect": 5, "contestType": 2},
        {"move": 33, "name": "TACKLE", "effect": 4, "power": 35, "type": 10, "effectAccuracy": 30,
         "target": 8, "flags": 0x13},
        {"move": 98, "priority": 1, "flags": 0xE1},
        {"move": 200, "priority": -3, "target": 0x20, "flags": 0x2C},
    ],
    # Effect 0 is used by every move but move 10: its line names the first few and counts them.
    "contestEffects": [{"index": 0, "jam": 2}, {"index": 5, "appeal": 3, "jam": 1}],
}


def run(*args):
    return subprocess.run([*TOOL, *args], capture_output=True, encoding="utf-8")


def fail(what):
    print("FAIL:", what)
    sys.exit(1)


with tempfile.TemporaryDirectory(prefix="brastel-diff-") as folder:
    a = str(Path(folder) / "a.gba")
    b = str(Path(folder) / "b.gba")
    for image in (a, b):
        if run("test-image", image, "BPEE", "0").returncode != 0:
            fail("test-image")
        with open(image, "r+b") as f:
            f.seek(FREE)
            f.write(b"\xff" * 0x100)
    table = Path(folder) / "table.json"
    table.write_text(json.dumps(TABLE), encoding="utf-8")
    result = run("import", b, str(table))
    if result.returncode != 0:
        fail("import: " + result.stderr)
    # EFFECT7 becomes EFFECT9: the digit is the 7th byte of the 8th packed text.
    contest_descriptions = json.loads(run("dump", b).stdout)["offsets"][4]
    with open(b, "r+b") as f:
        f.seek(contest_descriptions + 7 * 8 + 6)
        f.write(bytes([0xA1 + 9]))

    outputs = {
        "text.txt": ["--format", "text"],
        "text-fr.txt": ["--language", "fr"],
        "csv.csv": ["--format", "csv"],
        "csv-semicolon-fr.csv": ["--format", "csv", "--separator", ";", "--language", "fr"],
        "markdown.md": ["--format", "markdown"],
        "markdown-fr.md": ["--format", "markdown", "--language", "fr"],
        "markdown-offsets.md": ["--format", "markdown", "--offsets"],
        "text-no-offsets.txt": ["--no-offsets"],
        "json.json": ["--format", "json"],
    }
    failed = []
    for name, options in outputs.items():
        result = run("diff", a, b, *options)
        if result.returncode != 1:
            fail("%s: exit status %d: %s" % (name, result.returncode, result.stderr))
        golden = GOLDEN / name
        if UPDATE:
            golden.write_bytes(result.stdout.encode("utf-8"))
        elif golden.read_bytes().decode("utf-8") != result.stdout:
            failed.append(name)
            print("---- %s differs; the output was:\n%s" % (name, result.stdout))
    if failed:
        fail("outputs differ from their files: " + ", ".join(failed))

print("brastel-tables diff: all outputs as kept")
