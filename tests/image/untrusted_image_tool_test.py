#!/usr/bin/env python3
"""Runs brastel-tables on images it must not trust as they stand: tables a hack moved (and
changed the game's pointers to), one pointer left behind, a file cut short, a file larger than
any cartridge, a French image whose code does not point at a table, and paths that name no
file."""

import json
import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = sys.argv[1:]
NATIVE = len(TOOL) == 1

# Emerald: where its code holds the address of the battle data, and where that points.
BATTLE_WORDS = (0x1CC, 0x33CE8, 0x3A3F0)
BATTLE_DATA = 0x31C898
MOVED = 0xF00000
RECORD = 12


def run(*args):
    return subprocess.run([*TOOL, *args], capture_output=True, text=True, encoding="utf-8",
                          timeout=60)


def check(condition, what):
    if not condition:
        print("FAIL:", what)
        sys.exit(1)


def poke(path, offset, data):
    with open(path, "r+b") as image:
        image.seek(offset)
        image.write(data)


def pointer(offset):
    return struct.pack("<I", 0x08000000 + offset)


def said(path, text):
    return "brastel-tables: %s: %s\n" % (path, text)


with tempfile.TemporaryDirectory(prefix="brastel-untrusted-") as folder:
    def image(name, code="BPEE"):
        path = str(Path(folder) / name)
        check(run("test-image", path, code, "0").returncode == 0, "test-image " + name)
        return path

    # The battle data copied to 0xF00000, its first move given a power of 77 there, and every
    # word of the code changed to point at the copy: the copy is read, and said to be.
    moved = image("moved.gba")
    table = Path(moved).read_bytes()[BATTLE_DATA:BATTLE_DATA + RECORD * 355]
    poke(moved, MOVED, table)
    poke(moved, MOVED + RECORD + 1, bytes([77]))
    for word in BATTLE_WORDS:
        poke(moved, word, pointer(MOVED))
    result = run("dump", moved)
    check(result.returncode == 0 and result.stderr == "", "dump of a moved table")
    dump = json.loads(result.stdout)
    check(dump["moved"] == [{"table": "battleData", "offset": MOVED}], "dump names the moved table")
    check(dump["offsets"][1] == MOVED + RECORD, "dump gives the offset read")
    check(dump["moves"][0]["power"] == 77, "the moved table is the one read")
    check(json.loads(run("dump", image("plain.gba")).stdout)["moved"] == [], "nothing moved")

    # Import writes the moved table, and only there.
    exported = str(Path(folder) / "moved.csv")
    check(run("export", moved, "-o", exported).returncode == 0, "export of a moved table")
    rows = Path(exported).read_bytes().decode("utf-8").split("\r\n")
    header = rows[0].split(",")
    cells = rows[1].split(",")
    cells[header.index("power")] = "88"
    rows[1] = ",".join(cells)
    Path(exported).write_bytes("\r\n".join(rows).encode("utf-8"))
    before = Path(moved).read_bytes()
    check(run("import", moved, exported).returncode == 0, "import into a moved table")
    after = Path(moved).read_bytes()
    changed = [k for k in range(len(before)) if before[k] != after[k]]
    check(changed == [MOVED + RECORD + 1] and after[MOVED + RECORD + 1] == 88,
          "import writes at the moved place only: %s" % [hex(k) for k in changed])

    # One word left behind: the code disagrees with itself, and nothing is trusted.
    behind = image("behind.gba")
    poke(behind, MOVED, table)
    for word in BATTLE_WORDS[:2]:
        poke(behind, word, pointer(MOVED))
    disagree = ("Battle data: the words of the game's code that hold its address disagree "
                "(0x08F00000, 0x0831C898). Brastel shows the image read-only.")
    result = run("dump", behind)
    check(result.returncode == 0 and result.stderr == said(behind, disagree),
          "dump of a table the code disagrees on: " + result.stderr)
    result = run("export", behind)
    check(result.returncode == 0 and result.stderr == said(behind, disagree),
          "export of a table the code disagrees on")
    kept = Path(behind).read_bytes()
    result = run("import", behind, exported)
    check(result.returncode == 2 and result.stderr == said(behind, disagree),
          "import refuses an image the code disagrees on")
    check(Path(behind).read_bytes() == kept, "a refused image is left as it was")

    # Every word points past the end of the file.
    outside = image("outside.gba")
    for word in BATTLE_WORDS:
        poke(outside, word, pointer(0x1FFFFF0))
    result = run("dump", outside)
    check(result.stderr == said(outside, "Battle data: the game's code points at 0x09FFFFF0, "
                                         "outside the file. Brastel shows the image read-only."),
          "dump of a table pointed at outside the file: " + result.stderr)

    # Cut short: nothing is printed, the status says why.
    short = image("short.gba")
    os.truncate(short, 0x100000)
    for command in ("dump", "export"):
        result = run(command, short)
        check(result.returncode == 4 and result.stdout == "" and result.stderr == said(
            short, "The file ends at 0x100000, before the game's tables: it may be cut short."),
              command + " of a file cut short: %s %r" % (result.returncode, result.stderr))
    check(run("import", short, exported).returncode == 4, "import into a file cut short")

    # Over 32 MiB: no Game Boy Advance image. Sparse, so that nothing is written to the disk.
    large = str(Path(folder) / "large.gba")
    with open(large, "wb") as file:
        file.truncate(33 << 20)
    result = run("dump", large)
    check(result.returncode == 2 and result.stdout == "" and result.stderr ==
          "brastel-tables: %s is not a Game Boy Advance image: it is larger than 32 MiB.\n" % large,
          "dump of a file over 32 MiB: %r" % result.stderr)

    # French: no map of the code; a table no word points at is named, and stays writable.
    french = image("french.gba", "BPEF")
    check(run("dump", french).stderr == "", "a French image whose code points at its tables")
    poke(french, 0x200 + 4, bytes(4))
    result = run("dump", french)
    check(result.returncode == 0 and result.stderr == said(
        french, "Battle data: the game's code does not seem to point at 0x324408, where Brastel "
                "expects this table."), "dump of a French table nothing points at: " + result.stderr)

    # Paths that name no file: the window's words, at once, never waiting on a FIFO.
    nowhere = [folder, str(Path(folder) / "missing.gba")]
    if NATIVE and hasattr(os, "mkfifo"):
        fifo = str(Path(folder) / "pipe.gba")
        os.mkfifo(fifo)
        nowhere += [fifo, "/dev/zero"]
    for path in nowhere:
        result = run("dump", path)
        check(result.returncode == 1 and result.stderr ==
              "brastel-tables: %s cannot be read as an image.\n" % path, "dump of " + path)

print("brastel-tables on untrusted images: all checks passed")
