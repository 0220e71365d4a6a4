#!/usr/bin/env python3
"""Runs brastel-tables as a user would: writes standard images, dumps them, exports, edits
and imports their move tables as a spreadsheet would, compares images, and checks the exit
codes of the failure cases."""

import csv
import hashlib
import io
import json
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The tool, after the program that runs it when it was built for another system (Wine).
TOOL = sys.argv[1:]
# Limits set on the tool's own process and its memory measured: only when it runs natively.
NATIVE = len(TOOL) == 1
# AddressSanitizer reserves terabytes of address space, so no limit on it can be set.
SANITIZED = NATIVE and b"libasan" in Path(TOOL[0]).read_bytes()

MiB = 1 << 20


def run(*args, limits=()):
    def set_limits():
        # A file past its limit fails to grow (EFBIG) instead of ending the process.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        for which, value in limits:
            resource.setrlimit(which, (value, resource.getrlimit(which)[1]))
    return subprocess.run([*TOOL, *args], capture_output=True, text=True, encoding="utf-8",
                          preexec_fn=set_limits if limits else None)


def peak_memory(*args):
    """The exit status and the largest resident memory of one run, in bytes."""
    with tempfile.TemporaryFile() as errors:
        child = subprocess.Popen([*TOOL, *args], stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, usage.ru_maxrss * 1024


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
    check(tables["tablesChecked"] is True, "the tables of the standard image pass the check")
    check(list(tables)[:4] == ["code", "version", "supported", "tablesChecked"], "dump keys")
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

    ruby12 = str(Path(folder) / "ruby12.gba")
    check(run("test-image", ruby12, "AXVE", "2").returncode == 0, "test-image AXVE 2")
    tables = json.loads(run("dump", ruby12).stdout)
    check(tables["caption"] == "Brastel - AXVE 1.2", "Ruby 1.2 caption")
    check(tables["offsets"][0] == 0x1F8345 and tables["tablesChecked"], "Ruby 1.2 row")

    unknown = str(Path(folder) / "unknown.gba")
    check(run("test-image", unknown, "BPRE", "2").returncode == 0, "test-image BPRE 2")
    result = run("dump", unknown)
    check(result.returncode == 2 and "supported" in result.stderr, "unsupported image")
    check(json.loads(result.stdout)["tablesChecked"] is False, "no tables checked when unsupported")

    # Ruby 1.0 under the version byte of 1.1: its tables are not at 1.1's offsets, nor do the
    # words of 1.1's code point at them. It is read and shown, with a word, and nothing is
    # written into it.
    relabelled = str(Path(folder) / "relabelled.gba")
    run("test-image", relabelled, "AXVE", "0")
    with open(relabelled, "r+b") as image:
        image.seek(0xBC)
        image.write(b"\x01")
    not_there = ("Move names: the words of the game's code that hold its address disagree "
                 "(0x081F8320, 0x00000000). Description pointers: the game's code points at "
                 "0x00000000, outside the file. Contest data: the game's code points at 0x00000000, "
                 "outside the file. Contest effects: the game's code points at 0x00000000, outside "
                 "the file. Contest-effect descriptions: the game's code points at 0x00000000, "
                 "outside the file. Brastel shows the image read-only.")
    result = run("dump", relabelled)
    check(result.returncode == 0 and result.stderr == "brastel-tables: %s: %s\n" % (relabelled, not_there),
          "dump of tables that fail the check")
    check(json.loads(result.stdout)["tablesChecked"] is False, "dump says the check failed")
    result = run("export", relabelled)
    check(result.returncode == 0 and len(result.stdout.splitlines()) == 355,
          "export of tables that fail the check")
    check(result.stderr == "brastel-tables: %s: %s\n" % (relabelled, not_there),
          "export says the check failed")
    relabelled_table = str(Path(folder) / "relabelled.csv")
    check(run("export", relabelled, "-o", relabelled_table).returncode == 0, "export to a file")
    relabelled_bytes = Path(relabelled).read_bytes()
    result = run("import", relabelled, relabelled_table)
    check(result.returncode == 2 and not_there in result.stderr,
          "import refuses tables that fail the check")
    check(Path(relabelled).read_bytes() == relabelled_bytes, "a refused image is left as it was")

    check(run("dump", str(Path(folder) / "missing.gba")).returncode == 1, "missing file")
    check(run("dump", folder).returncode == 1, "a directory")
    def digest(path):
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()

    # Export: the JSON is the dump object; the CSV has one row per move after its header.
    exported = run("export", emerald, "--format", "json")
    check(exported.returncode == 0, "export json exit code")
    check(exported.stdout == run("dump", emerald).stdout, "export json is the dump")
    table_path = str(Path(folder) / "moves.csv")
    check(run("export", emerald, "-o", table_path).returncode == 0, "export csv to a file")
    table_text = Path(table_path).read_bytes().decode("utf-8")
    check(table_text == run("export", emerald).stdout.replace("\n", "\r\n"),
          "export csv to standard output")
    rows = list(csv.reader(io.StringIO(table_text, newline="")))
    header = rows[0]
    check(header[:16] == ["move", "name", "effect", "power", "type", "accuracy", "pp",
                          "effectAccuracy", "target", "priority", "flags", "descOffset", "room",
                          "description", "contestEffect", "contestType"], "CSV header")
    check(len(rows) == 355 and rows[34][header.index("name")] == "MOVE34", "CSV rows")
    check(rows[34][0] == "34", "a move is named by its number in the games")
    check(rows[1][header.index("descOffset")] == "0x700000", "descOffset in hexadecimal")

    # A table written when descOffset was decimal still imports, changing nothing.
    decimal_path = str(Path(folder) / "decimal.csv")
    Path(decimal_path).write_text("move,descOffset\n1,7340032\n2,0x700006\n3,0X70000c\n")
    result = run("import", emerald, decimal_path)
    check(result.returncode == 0 and "moves changed: 0" in result.stdout,
          "descOffset in decimal or hexadecimal: %r" % (result.stdout + result.stderr))

    # Other spreadsheets' separators: the same cells, and each table imports as it was.
    for separator, char in [(";", ";"), ("tab", "\t")]:
        result = run("export", emerald, "--separator", separator)
        check(result.returncode == 0, "export --separator %s" % separator)
        other = list(csv.reader(io.StringIO(result.stdout), delimiter=char))
        check(other == list(csv.reader(io.StringIO(table_text, newline=""))),
              "export --separator %s holds the cells of the comma table" % separator)
        other_path = str(Path(folder) / ("other-%s.csv" % separator))
        Path(other_path).write_text(result.stdout, encoding="utf-8")
        result = run("import", emerald, other_path)
        check(result.returncode == 0 and "moves changed: 0" in result.stdout,
              "a table separated by %s imports unchanged" % separator)

    # Export never replaces the image it reads, by whatever name or link it is given.
    before = digest(emerald)
    hard_link = str(Path(folder) / "hard.gba")
    os.link(emerald, hard_link)
    soft_link = str(Path(folder) / "soft.csv")
    os.symlink(emerald, soft_link)
    for target in [emerald, str(Path(folder) / "." / "emerald.gba"), hard_link, soft_link]:
        result = run("export", emerald, "-o", target)
        check(result.returncode == 1, "export onto the image as %s: exit code" % target)
        check(result.stderr == "brastel-tables: %s: That is the image being read; choose another"
              " file.\n" % target, "export onto the image as %s: message" % target)
    check(digest(emerald) == before, "export onto the image leaves it as it was")
    os.remove(hard_link)
    os.remove(soft_link)

    # An export the file system stops halfway, as a full disk would, leaves the table that was
    # there whole and nothing beside it.
    if NATIVE:
        table_bytes = Path(table_path).read_bytes()
        names = sorted(os.listdir(folder))
        result = run("export", emerald, "--format", "json", "-o", table_path,
                     limits=[(resource.RLIMIT_FSIZE, 16384)])
        check(result.returncode == 1 and "cannot write" in result.stderr, "export to a full disk")
        check(Path(table_path).read_bytes() == table_bytes, "a full disk leaves the old table")
        check(sorted(os.listdir(folder)) == names, "a full disk leaves no file beside it")

    # Import of the table as exported changes nothing and opens no write.
    result = run("import", emerald, table_path)
    check(result.returncode == 0 and "moves changed: 0" in result.stdout, "import unchanged")
    check(digest(emerald) == before, "import unchanged leaves the bytes")

    # A spreadsheet's habits: a byte-order mark, every cell quoted, CRLF; one cell changed.
    original = str(Path(folder) / "original.gba")
    Path(original).write_bytes(Path(emerald).read_bytes())
    rows[34][header.index("power")] = "40"
    edited_path = str(Path(folder) / "edited.csv")
    with open(edited_path, "w", newline="", encoding="utf-8-sig") as out:
        csv.writer(out, quoting=csv.QUOTE_ALL, lineterminator="\r\n").writerows(rows)
    result = run("import", emerald, edited_path, "--dry-run")
    check(result.returncode == 0, "dry run exit code")
    check(result.stdout.splitlines()[0] == "move 34 MOVE34: Power 0 \u2192 40",
          "dry run shows the change")
    check("bytes to change: 1" in result.stdout, "dry run counts the bytes that change")
    check(digest(emerald) == before, "dry run writes nothing")
    result = run("import", emerald, edited_path)
    check(result.returncode == 0, "import exit code")
    check(result.stdout == "moves changed: 1\ncontest effects changed: 0\nbytes changed: 1\n",
          "import summary")
    check(json.loads(run("dump", emerald).stdout)["moves"][33]["power"] == 40, "dump shows it")

    # diff: only the summary for an image and itself; the changed field otherwise.
    result = run("diff", emerald, emerald)
    check(result.returncode == 0 and result.stdout == "0 moves and 0 contest effects differ.\n",
          "diff of an image with itself")
    result = run("diff", original, emerald)
    check(result.returncode == 1 and result.stdout ==
          "move 34 MOVE34: Power 0 \u2192 40\n1 move and 0 contest effects differ.\n", "diff text")
    result = run("diff", original, emerald, "--language", "fr")
    check(result.stdout.endswith("\n1 capacit\u00e9 et 0 effet de concours diff\u00e8rent.\n"),
          "diff in French counts in the singular: %r" % result.stdout)
    result = run("diff", original, emerald, "--format", "json")
    check(result.returncode == 1, "diff json exit code")
    check(json.loads(result.stdout)["moves"] == [
        {"move": 34, "index": 33, "name": "MOVE34", "changes": {"power": {"old": 0, "new": 40}}}],
        "diff json")
    firered0 = str(Path(folder) / "firered0.gba")
    firered1 = str(Path(folder) / "firered1.gba")
    run("test-image", firered0, "BPRE", "0")
    run("test-image", firered1, "BPRE", "1")
    check(run("diff", firered0, firered1).returncode == 0, "diff of two revisions of one game")
    check(run("diff", emerald, firered0).returncode == 2, "diff of two games")

    # Two revisions of one game keep the same descriptions at other places: without offsets
    # (markdown's default) they compare by what the moves show.
    relocated = str(Path(folder) / "relocated.gba")
    Path(relocated).write_bytes(Path(original).read_bytes())
    with open(relocated, "r+b") as image:
        image.seek(0xE40000)
        image.write(b"\xff" * 0x100)
    place_path = str(Path(folder) / "place.csv")
    Path(place_path).write_text("move,descOffset,description\n1,0xE40010,DESC1\n")
    check(run("import", relocated, place_path).returncode == 0, "a description moved elsewhere")
    result = run("diff", original, relocated)
    check(result.returncode == 1 and "Description offset 700000 \u2192 E40010" in result.stdout,
          "diff shows a moved description: %r" % result.stdout)
    for options, status in [(["--no-offsets"], 0), (["--format", "markdown"], 0),
                            (["--format", "json", "--no-offsets"], 0),
                            (["--format", "markdown", "--offsets"], 1)]:
        result = run("diff", original, relocated, *options)
        check(result.returncode == status, "diff %r: exit status %d" % (options, result.returncode))
    result = run("diff", original, relocated, "--no-offsets")
    check(result.stdout == "0 moves and 0 contest effects differ.\n", "--no-offsets: %r" % result.stdout)
    check(run("diff", emerald, str(Path(folder) / "missing.gba")).returncode == 2, "diff missing")
    check(run("diff", emerald, unknown).returncode == 2, "diff unsupported")

    # A refused table writes nothing and says where and why.
    rows[34][header.index("power")] = "300"
    with open(edited_path, "w", newline="", encoding="utf-8") as out:
        csv.writer(out).writerows(rows)
    after = digest(emerald)
    result = run("import", emerald, edited_path)
    check(result.returncode == 3, "refused import exit code")
    check("Row 35 (move 34 MOVE34), column power: 300 is outside 0 to 255." in result.stderr,
          "refusal message")
    check(digest(emerald) == after, "a refused import writes nothing")
    check(run("import", emerald, str(Path(folder) / "missing.csv")).returncode == 1,
          "missing table")

    # Hostile tables are refused with a sentence, never a crash, and write nothing.
    hostile_path = str(Path(folder) / "hostile.json")
    for text, sentence in [
            ('{"caption": 1e999}', "The file, column caption: '1e999' is too large a number to read."),
            ('{"moves": [{"index": 33, "power": 81, "power": 82}]}',
             "Move 34 MOVE34, column power: the key appears twice in one object."),
            ('{"moves": [{"move": 33, "power": 81, "power": 82}]}',
             "Move 33 MOVE33, column power: the key appears twice in one object."),
            ('{"moves": [{"index": 33, "power": 81}], "moves": [{"index": 33, "power": 82}]}',
             "The file, column moves: the key appears twice in one object."),
            ('{"moves": [{"index": 33, "power": 18446744073709551697}]}',
             "Move 34 MOVE34, column power: 18446744073709551697 is outside 0 to 255.")]:
        Path(hostile_path).write_text(text, encoding="utf-8")
        result = run("import", emerald, hostile_path)
        check(result.returncode == 3, "hostile table %s: exit code" % text)
        check(sentence in result.stderr, "hostile table %s: message" % text)
    large_path = str(Path(folder) / "large.csv")
    with open(large_path, "wb") as large:
        large.write(b"index,power\r\n33,40\r\n")
        large.truncate(16 * MiB + 1)
    result = run("import", emerald, large_path)
    check(result.returncode == 3, "a table over 16 MiB: exit code")
    check("The file: it is larger than 16 MiB, far more than any move table." in result.stderr,
          "a table over 16 MiB: message")
    check(digest(emerald) == after, "hostile tables write nothing")

    # A table of 16 MiB costs a small multiple of its size in memory, however many rows,
    # cells or entries it packs in: blank rows are skipped as they are read, and rows past the
    # 354 moves are refused.
    if NATIVE:
        header = b"index,power\r\n33,40\r\n"
        padded = {
            "empty lines": header + b"\n" * (16 * MiB - len(header)),
            "commas": header + b"," * (16 * MiB - len(header)),
            "rows of a comma": header + b",\n" * ((16 * MiB - len(header)) // 2),
            "rows of an index": b"index\n" + b"0\n" * ((16 * MiB - 6) // 2),
            "entries of an index": b'{"moves": [' + b'{"index": 0}, ' * (16 * MiB // 14) + b"]}",
        }
        small_path = str(Path(folder) / "small.csv")
        Path(small_path).write_bytes(header)
        status, baseline = peak_memory("import", emerald, small_path, "--dry-run")
        check(status == 0, "a small table to measure memory by")
        for what, text in padded.items():
            Path(large_path).write_bytes(text)
            status, peak = peak_memory("import", emerald, large_path, "--dry-run")
            check(status in (0, 3), "a table of %s: exit code %d" % (what, status))
            check(peak < baseline + 4 * len(text),
                  "a table of %s took %d MiB" % (what, (peak - baseline) // MiB))

    # Running out of memory is an internal error with its own status, not an abort: the
    # address space is held to just what a small import needs, so that reading a large table
    # cannot have its memory.
    if NATIVE and not SANITIZED:
        Path(large_path).write_bytes(b"index,power\r\n33,40\r\n" + b"\n" * (15 * MiB))
        def small_import_fits(limit):
            return run("import", emerald, small_path, "--dry-run",
                       limits=[(resource.RLIMIT_AS, limit)]).returncode == 0
        low, high = 0, 4096 * MiB
        check(small_import_fits(high), "a small import within 4 GiB of address space")
        while high - low > MiB:
            middle = (low + high) // 2
            low, high = (low, middle) if small_import_fits(middle) else (middle, high)
        result = run("import", emerald, large_path, "--dry-run",
                     limits=[(resource.RLIMIT_AS, high + 4 * MiB)])
        check(result.returncode == 70, "out of memory: exit code %d" % result.returncode)
        check(result.stderr == "brastel-tables: out of memory\n", "out of memory: message")
    check(run("import", str(Path(folder) / "missing.gba"), table_path).returncode == 1,
          "missing image")
    check(run("import", unknown, table_path).returncode == 2, "import into an unsupported image")
    check(run("export", unknown).returncode == 2, "export of an unsupported image")
    check(run("export", emerald, "-o", str(Path(folder) / "no" / "such.csv")).returncode == 1,
          "export to a folder that does not exist")
    check(run("--help").returncode == 0, "help")
    version = run("--version")
    check(version.returncode == 0 and re.fullmatch(r"brastel-tables \d+\.\d+\S*\n", version.stdout),
          "version")

    # A description offset where no description may go: the header (0xA0, a hexadecimal
    # offset typed as decimal), or zeros of the game, which need --allow-overwrite.
    after = digest(emerald)
    for offset, rule in [("160", "inside the cartridge header"), ("8388608", "not free space")]:
        Path(place_path).write_text("index,descOffset,description\n5,%s,HELLO\n" % offset)
        result = run("import", emerald, place_path)
        check(result.returncode == 3 and "column descOffset" in result.stderr
              and rule in result.stderr, "descOffset %s refused: %r" % (offset, result.stderr))
        check(digest(emerald) == after, "a refused place writes nothing")
    # A backup's name that is a link to the image: nothing is written, and the link stays.
    if hasattr(os, "symlink") and NATIVE:
        os.symlink(emerald, emerald + ".bak")
        result = run("import", emerald, place_path, "--allow-overwrite", "--backup")
        check(result.returncode == 1 and result.stderr ==
              "brastel-tables: cannot make the backup: %s.bak is not a regular file; nothing "
              "was written\n" % emerald, "a link at the backup's name: %r" % result.stderr)
        check(digest(emerald) == after and os.path.islink(emerald + ".bak"),
              "a link at the backup's name is left alone")
        os.unlink(emerald + ".bak")
    # A table of another revision, whose descriptions lie elsewhere: the column is refused as
    # a whole, --allow-overwrite or not, and nothing points the user toward that option.
    shifted = [row[:] for row in rows]
    offset_column = rows[0].index("descOffset")
    for row in shifted[1:]:
        row[offset_column] = hex(int(row[offset_column], 16) + 3)
    shifted_path = str(Path(folder) / "shifted.csv")
    with open(shifted_path, "w", newline="", encoding="utf-8") as out:
        csv.writer(out).writerows(shifted)
    for options in [[], ["--allow-overwrite"]]:
        result = run("import", emerald, shifted_path, *options)
        check(result.returncode == 3 and result.stderr ==
              "brastel-tables: %s: The descOffset column seems to come from another image (354 "
              "moves point where this image has no description): leave the column out to import "
              "the rest. Nothing was written.\n" % shifted_path,
              "another image's offsets %r: %r" % (options, result.stderr))
        check(digest(emerald) == after, "another image's offsets write nothing")
    result = run("import", emerald, place_path, "--allow-overwrite", "--backup")
    check(result.returncode == 0 and "bytes changed: 8" in result.stdout,
          "--allow-overwrite: %r" % result.stdout)
    check(digest(emerald + ".bak") == after, "--backup copies the image before writing")
    check(digest(emerald + ".orig.bak") == after, "the first backup is kept as the original")

    # test-image never replaces a file, and leaves nothing beside the one it refused.
    names = sorted(os.listdir(folder))
    imported = digest(emerald)
    result = run("test-image", emerald, "BPEE", "0")
    check(result.returncode == 1 and result.stderr ==
          "brastel-tables: %s exists; give the path of a new file\n" % emerald,
          "test-image over a file: %r" % result.stderr)
    check(digest(emerald) == imported, "test-image over a file leaves it as it was")
    check(sorted(os.listdir(folder)) == names, "test-image over a file leaves no file")

    # --find-free-space: a description too long for its room goes to the next free place, each
    # one named, all in one write; without it the table is refused.
    spacious = str(Path(folder) / "spacious.gba")
    run("test-image", spacious, "BPEE", "0")
    with open(spacious, "r+b") as image:
        image.seek(0xE40000)
        image.write(b"\xff" * 0x4000)
    longer_path = str(Path(folder) / "longer.csv")
    Path(longer_path).write_text("move,description\n2,A MUCH LONGER TEXT\n5,ANOTHER ONE\n")
    spacious_bytes = Path(spacious).read_bytes()
    result = run("import", spacious, longer_path)
    check(result.returncode == 3 and "its room holds 5" in result.stderr, "too long, unasked")
    moved = ["move 2 MOVE2: the description, too long for its room of 5, is moved to free space "
             "at E40010.",
             "move 5 MOVE5: the description, too long for its room of 5, is moved to free space "
             "at E41014."]
    result = run("import", spacious, longer_path, "--find-free-space", "--dry-run")
    check(result.returncode == 0 and result.stdout.splitlines()[:2] == moved,
          "--find-free-space --dry-run: %r" % result.stdout)
    check(Path(spacious).read_bytes() == spacious_bytes, "a dry run moves nothing")
    result = run("import", spacious, longer_path, "--find-free-space")
    check(result.returncode == 0 and result.stdout.splitlines()[:2] == moved
          and "moves changed: 2" in result.stdout, "--find-free-space: %r" % result.stdout)
    moves = json.loads(run("dump", spacious).stdout)["moves"]
    check((moves[1]["descOffset"], moves[1]["description"]) == (0xE40010, "A MUCH LONGER TEXT")
          and (moves[4]["descOffset"], moves[4]["description"]) == (0xE41014, "ANOTHER ONE"),
          "--find-free-space moves the descriptions")

    # Slips on the command line are named as such.
    for words, said in [
            (["imprt", emerald, table_path], "Unknown command imprt; did you mean import?"),
            (["exprot", emerald], "Unknown command exprot; did you mean export?"),
            (["frobnicate", emerald], "Unknown command frobnicate; the commands are dump, export,"
                                      " import, diff, check and test-image"),
            (["import", table_path, emerald],
             "The image comes first: brastel-tables import IMAGE TABLE")]:
        result = run(*words)
        check(result.returncode == 64 and result.stderr.startswith("brastel-tables: " + said),
              "%r: %r" % (words, result.stderr))
    help_text = run("export", "--help").stdout
    check("--separator comma|semicolon|tab" in help_text and "{,,;" not in help_text,
          "--help names the separators: %r" % help_text)
    for name, char in [("comma", ","), ("semicolon", ";"), (";", ";"), (",", ",")]:
        result = run("export", emerald, "--separator", name)
        check(result.returncode == 0 and result.stdout.startswith("move%sname" % char),
              "--separator %s" % name)

    for bad in [[], ["dump"], ["frobnicate", emerald], ["test-image", emerald, "BPEE", "256"],
                ["export", emerald, "--format", "xml"], ["import", emerald],
                ["diff", emerald, "--format", "xml", emerald],
                ["diff", emerald, emerald, "--separator", ";"],
                ["diff", emerald, emerald, "--language", "de"],
                ["diff", emerald, emerald, "--offsets", "--no-offsets"],
                ["export", emerald, "--format", "json", "--separator", ";"],
                ["export", emerald, "--separator", "|"],
                ["export", emerald, "--separator", "\t"]]:
        result = run(*bad)
        check(result.returncode == 64, "usage %r" % bad)
        check(len(result.stderr.strip().splitlines()) == 1, "one-line message for %r" % bad)

    # A journal beside the image, as a write killed part-way leaves it (here made by hand, in
    # the layout the program writes): any command's opening puts the old bytes back first.
    def fnv1a(data):
        value = 0xcbf29ce484222325
        for byte in data:
            value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
        return value

    crafted = str(Path(folder) / "crafted.gba")
    Path(crafted).write_bytes(Path(original).read_bytes())
    image = bytearray(Path(crafted).read_bytes())
    old, new = bytes(image[0x800000:0x800004]), bytes(b ^ 0x5A for b in image[0x800000:0x800004])
    body = (b"BRASTEL JOURNAL\n" + (1).to_bytes(4, "little") + len(image).to_bytes(8, "little")
            + bytes(image[:0xC0]) + (1).to_bytes(4, "little") + (0x800000).to_bytes(4, "little")
            + (4).to_bytes(4, "little") + old + new)
    image[0x800000:0x800004] = new
    Path(crafted).write_bytes(image)
    Path(crafted + ".brastel-journal").write_bytes(body + fnv1a(body).to_bytes(8, "little"))
    result = run("dump", crafted)
    check(result.returncode == 0 and result.stderr ==
          "brastel-tables: The last write to crafted.gba did not finish (the program stopped while"
          " it was writing). Brastel put back the bytes it had changed: the image is as it was"
          " before that write.\n", "a journal is put back: %r" % result.stderr)
    check(Path(crafted).read_bytes() == Path(original).read_bytes(), "the old bytes are back")
    check(not os.path.exists(crafted + ".brastel-journal"), "the journal is gone")

    # An import of every name killed at any moment leaves, once the image is opened again,
    # either the image as it was or the whole import: never a part of it.
    if NATIVE:
        names_path = str(Path(folder) / "names.csv")
        renamed = list(csv.reader(io.StringIO(run("export", original).stdout, newline="")))
        for number, row in enumerate(renamed[1:], start=1):
            row[renamed[0].index("name")] = "K%d" % number
        with open(names_path, "w", newline="", encoding="utf-8") as out:
            csv.writer(out).writerows(renamed)
        killed = str(Path(folder) / "killed.gba")
        Path(killed).write_bytes(Path(original).read_bytes())
        check(run("import", killed, names_path).returncode == 0, "the whole import")
        whole = digest(killed)
        untouched = digest(original)
        for delay in [k * 0.004 for k in range(16)]:
            Path(killed).write_bytes(Path(original).read_bytes())
            child = subprocess.Popen([*TOOL, "import", killed, names_path],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            child.send_signal(signal.SIGKILL)
            child.wait()
            check(run("dump", killed).returncode == 0, "dump after a kill at %.3f s" % delay)
            check(digest(killed) in (untouched, whole), "a kill at %.3f s" % delay)
            check(not os.path.exists(killed + ".brastel-journal"), "no journal after the dump")

print("brastel-tables: all checks passed")
