#!/usr/bin/env python3
"""Runs brastel as a user runs it from a terminal with no display: --help and --version print
and exit 0, a wrong command line prints the usage on standard error and exits 2, and only a
command line that asks for the window needs a display."""

import os
import subprocess
import sys

PROGRAM = sys.argv[1]
VERSION = sys.argv[2]
NO_DISPLAY = {k: v for k, v in os.environ.items()
              if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, encoding="utf-8",
                          env=NO_DISPLAY, timeout=60)


def check(condition, what):
    if not condition:
        print("FAIL:", what)
        sys.exit(1)


for flag in ("--version", "-v", "-V"):
    done = run(flag)
    check(done.returncode == 0, flag + " exit status")
    check(done.stdout == "brastel %s\n" % VERSION, flag + " output: " + repr(done.stdout))
    check(done.stderr == "", flag + " writes nothing on standard error")

for flag in ("--help", "-h"):
    done = run(flag)
    check(done.returncode == 0, flag + " exit status")
    check(done.stdout.startswith("Usage: brastel [OPTIONS] [FILE]\n"), flag + " output")
    check("--version" in done.stdout, flag + " names --version")
    check(done.stderr == "", flag + " writes nothing on standard error")

usage = run("--help").stdout
for args, problem in ((["--bogus"], "brastel: unknown option '--bogus'\n"),
                      (["a.gba", "b.gba"], "brastel: one FILE at most, found 'a.gba' and 'b.gba'\n")):
    done = run(*args)
    check(done.returncode == 2, " ".join(args) + " exit status")
    check(done.stdout == "", " ".join(args) + " writes nothing on standard output")
    check(done.stderr == problem + usage, " ".join(args) + " standard error: " + repr(done.stderr))

# The window itself needs a display, and says so instead of crashing.
done = run("rom.gba")
check(done.returncode == 1, "no display exit status")
check("no display" in done.stderr, "no display message")

print("PASS")
