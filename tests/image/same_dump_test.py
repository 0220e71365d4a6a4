#!/usr/bin/env python3
"""Runs two builds of brastel-tables side by side (this system's and one for another system,
behind the program that runs it there): for the standard image of every supported game and
revision, and of one unsupported image, both write the same image and print the same dump,
byte for byte, with the same exit status. The other build writes and reads its images under
a name that is not ASCII.

    same_dump_test.py REFERENCE_TOOL -- OTHER_TOOL_COMMAND...
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src" / "image" / "SupportedGames.cpp"


def games():
    """(code, version, exit status of dump) of every row of the supported games table: both revisions of a game
    that any revision matches, and revisions that no row names."""
    rows = re.findall(r'\{"([A-Z0-9]{4})",\s*(kAnyVersion|\d+),', SOURCE.read_text())
    if not rows:
        sys.exit("FAIL: no supported games found in %s" % SOURCE)
    for code, version in rows:
        for v in ([0, 1] if version == "kAnyVersion" else [int(version)]):
            yield code, v, 0
    yield "BPRE", 2, 2
    yield "AXVE", 3, 2


def run(command, *args):
    return subprocess.run([*command, *args], capture_output=True)


def outcome(result):
    return result.returncode, result.stdout, result.stderr


def said(result):
    return result.stderr.decode(errors="replace").strip() or "nothing"


def main():
    split = sys.argv.index("--")
    reference, other = sys.argv[1:split], sys.argv[split + 1:]
    failures = 0
    count = 0
    with tempfile.TemporaryDirectory(prefix="brastel-same-dump-") as folder:
        mine = str(Path(folder) / "image.gba")
        theirs = str(Path(folder) / "Pok\u00e9mon \u00c9meraude.gba")
        for code, version, status in games():
            count += 1
            what = "%s %d" % (code, version)
            # test-image writes only new files.
            for image in (mine, theirs):
                Path(image).unlink(missing_ok=True)
            written = [run(reference, "test-image", mine, code, str(version)),
                       run(other, "test-image", theirs, code, str(version))]
            if any(w.returncode != 0 for w in written):
                print("FAIL %s: test-image exit %s" % (what, [w.returncode for w in written]))
                failures += 1
                continue
            if not Path(theirs).is_file():
                print("FAIL %s: no image under the name given to the other tool" % what)
                failures += 1
                continue
            if Path(mine).read_bytes() != Path(theirs).read_bytes():
                print("FAIL %s: the two test images differ" % what)
                failures += 1
            a, b = run(reference, "dump", mine), run(other, "dump", theirs)
            if outcome(a) != outcome(b) and b.returncode != 0 and not b.stdout:
                # Once, in CI, the Windows tool under Wine ended with status 1 and no output on
                # an image it had just written, and 880 runs on a loaded machine did not do it
                # again. Such a failure is shown and the unchanged file dumped once more: a
                # fault of the tool itself fails the second time too.
                print("NOTE %s: the other tool's dump ended with exit %d and no output (it said: "
                      "%s); dumping again" % (what, b.returncode, said(b)))
                b = run(other, "dump", theirs)
            if outcome(a) != outcome(b):
                print("FAIL %s: dumps differ (exit %d and %d, %d and %d bytes; reference said: %s; "
                      "other said: %s)" % (what, a.returncode, b.returncode, len(a.stdout),
                                          len(b.stdout), said(a), said(b)))
                failures += 1
            elif a.returncode != status or b'"moves"' not in a.stdout:
                print("FAIL %s: exit %d instead of %d" % (what, a.returncode, status))
                failures += 1
    if failures:
        print("same dump: %d of %d images differ" % (failures, count))
        return 1
    print("same dump: %d images, the same bytes from both tools" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
