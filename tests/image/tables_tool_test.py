#!/usr/bin/env python3
"""Runs brastel-tables as a user would: writes standard images, dumps them, checks a few
values and the exit codes of the failure cases."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

# The tool, after the program that runs it when it was built for another system (Wine).
TOOL = sys.argv[1:]


def run(*args):
    return subprocess.run([*TOOL, *args], capture_output=True, text=True, encoding="utf-8")


def check(condition, what):
    if not condition:
        print("FAIL:", what)
        sys.exit(1)


with tempfile.TemporaryDirectory(prefix="brastel-tables-") as folder:
    emerald = str(Path(folder) / "emerald.gba")
    check(run("test-image", emerald, "BPEE", "0").returncode == 0, "test-image BPEE")
    check(Path(emerald).stat().st_size == 0x1000000, "image size")
    dump = run("dump", emerald)
    check(dump.returncode == 0, "dump exit code")
    tables = json.loads(dump.stdout)
    check(tables["code"] == "BPEE" and tables["supported"], "code")
    check(tables["caption"] == "Brastel - BPEE 1.0", "caption")
    check(len(tables["moves"]) == 354, "354 moves")
    last = tables["moves"][353]
    check(last["name"] == "MOVE354" and last["description"] == "DESC354", "last move")
    check(last["room"] == 7, "room of the last description")
    check(tables["moves"][0]["descOffset"] == 0x700000, "first description offset")
    check([e["description"] for e in tables["contestEffects"]]
          == ["EFFECT%d" % e for e in range(48)], "contest effects")

    leafgreen = str(Path(folder) / "leafgreen.gba")
    check(run("test-image", leafgreen, "BPGE", "0x1").returncode == 0, "test-image BPGE")
    tables = json.loads(run("dump", leafgreen).stdout)
    check(tables["caption"] == "Brastel - BPGE 1.1", "LeafGreen caption")
    check(tables["offsets"][0] == 0x2470ED, "LeafGreen revision 1 row")
    check(tables["contestEffects"] == [], "no contest effects in LeafGreen")

    unknown = str(Path(folder) / "unknown.gba")
    check(run("test-image", unknown, "BPRE", "2").returncode == 0, "test-image BPRE 2")
    result = run("dump", unknown)
    check(result.returncode == 2 and "supported" in result.stderr, "unsupported image")

    check(run("dump", str(Path(folder) / "missing.gba")).returncode == 1, "missing file")
    check(run("dump", folder).returncode == 1, "a directory")
    for bad in [[], ["dump"], ["frobnicate", emerald], ["test-image", emerald, "BPEE", "256"]]:
        result = run(*bad)
        check(result.returncode not in (0, None) and result.returncode > 0, "usage %r" % bad)
        check(len(result.stderr.strip().splitlines()) == 1, "one-line message for %r" % bad)

print("brastel-tables: all checks passed")
