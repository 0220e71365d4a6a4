#!/usr/bin/env bash
# Checks a Brastel installed under PREFIX (a temporary prefix, or the usr/ of an unpacked
# package): every file lands where desktops and man look for it, the desktop entry and the
# metainfo pass their validators and name the same application id, and the installed programs
# run and say so the way the README promises.
#   check_installed_files.sh PREFIX VERSION
set -euo pipefail

prefix=$1
version=$2
id=io.github.brastel_editor.Brastel

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
for program in brastel brastel-tables; do
  [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] ||
    fail "$prefix/bin/$program is not installed as a program"
  page=$prefix/share/man/man1/$program.1.gz
  [ -f "$page" ] || fail "no manual page $page"
  zcat "$page" | grep -q "^\.TH .*\"Brastel $version\"" ||
    fail "$page does not name version $version"
done
for file in "$desktop" "$metainfo" "$icon"; do
  [ -f "$file" ] || fail "$file is not installed"
done

# desktop-file-validate exits 0 after a warning: any message fails.
messages=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $messages"
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
appstreamcli validate --no-net --strict "$metainfo" >/dev/null ||
  fail "appstreamcli validate --no-net --strict $metainfo"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not show the icon $id"
grep -qx "MimeType=application/x-gba-rom;" "$desktop" || fail "the desktop entry lacks .gba images"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<svg" "$icon" || fail "$icon is not an SVG image"

# Debian's policy: the licence in machine-readable form, the changelog gzipped without a
# timestamp and naming this version first, and the README beside them.
doc=$prefix/share/doc/brastel
head -n1 "$doc/copyright" 2>/dev/null |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$doc/copyright is missing or not in the machine-readable format"
grep -qx 'License: Expat' "$doc/copyright" || fail "$doc/copyright does not give the licence"
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "$doc/changelog.gz is missing or not gzip"
[ "$(od -An -tu4 -j4 -N4 "$doc/changelog.gz" | tr -d ' ')" = 0 ] ||
  fail "$doc/changelog.gz keeps a timestamp"
zcat "$doc/changelog.gz" | head -n1 | grep -q "^brastel ($version) " ||
  fail "$doc/changelog.gz does not start with version $version"
[ -f "$doc/README.md" ] || fail "$doc/README.md is not installed"

# A package's own checks and a user's terminal may have no display: --version needs none, and
# without one the editor says how to start it and fails.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
printed=$("${nodisplay[@]}" "$prefix/bin/brastel" --version) || fail "brastel --version failed"
[ "$printed" = "brastel $version" ] ||
  fail "brastel --version printed '$printed', not 'brastel $version'"
printed=$("${nodisplay[@]}" "$prefix/bin/brastel" -v) || fail "brastel -v failed"
[ "$printed" = "brastel $version" ] || fail "brastel -v printed '$printed'"
"${nodisplay[@]}" "$prefix/bin/brastel" --help | grep -q '^Usage: brastel \[OPTIONS\] \[FILE\]' ||
  fail "brastel --help does not show its usage"
"$prefix/bin/brastel-tables" --help >/dev/null || fail "brastel-tables --help failed"
if message=$("${nodisplay[@]}" "$prefix/bin/brastel" 2>&1); then
  fail "brastel without a display exited 0"
fi
[[ $message == *"xvfb-run -a brastel"* ]] || fail "brastel without a display said: $message"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$prefix/bin/brastel-tables" test-image "$work/emerald.gba" BPEE 0 ||
  fail "brastel-tables test-image failed"
"$prefix/bin/brastel-tables" dump "$work/emerald.gba" >"$work/emerald.json" ||
  fail "brastel-tables dump failed"
grep -q '"caption": "Brastel - BPEE 1.0"' "$work/emerald.json" || fail "dump: no Emerald caption"
grep -q '"name": "MOVE354"' "$work/emerald.json" || fail "dump: no move 354"

echo "installed files under $prefix: passed"
