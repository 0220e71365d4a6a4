#!/usr/bin/env bash
# Checks a Debian package of Brastel: its computed
# Depends name the libraries the programs link and are all met on this machine (so that
# `apt install ./PACKAGE` would work here), it holds only files under /usr with stripped
# programs, and, unpacked into a temporary root, its files and programs pass
# check_installed_files.sh; lintian finds nothing to warn about, and the manual pages format
# under man and document every option and subcommand of the programs' --help. Run as root on
# a machine without Brastel installed, it then installs the package with apt, runs the programs
# and reads the pages as a user would, and removes it again.
#   check_package.sh PACKAGE.deb
set -euo pipefail

deb=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(dpkg-deb -f "$deb" Package)" = brastel ] || fail "$deb is not the brastel package"
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  [[ ", $depends," =~ ,\ "$library"[\ ,] ]] || fail "Depends lacks $library: $depends"
done

# Each dependency, "name (op version)" or alternatives "a | b", must be installed here.
installed_satisfies() {
  local name=$1 op=$2 wanted=$3 state
  state=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null) || return 1
  [ "${state%% *}" = installed ] || return 1
  [ -z "$op" ] || dpkg --compare-versions "${state#* }" "$op" "$wanted"
}
IFS=',' read -ra dependencies <<<"$depends"
for dependency in "${dependencies[@]}"; do
  met=false
  IFS='|' read -ra alternatives <<<"$dependency"
  for alternative in "${alternatives[@]}"; do
    if [[ $alternative =~ ^\ *([^ (]+)\ *(\(([<>=]+)\ *([^)]+)\))?\ *$ ]]; then
      if installed_satisfies "${BASH_REMATCH[1]}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}"; then
        met=true
        break
      fi
    else
      fail "cannot read the dependency '$alternative'"
    fi
  done
  $met || fail "the dependency '$dependency' is not met on this machine"
done

if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -qv '^\./$'; then
  fail "$deb holds files outside /usr"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for program in brastel brastel-tables; do
  file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
bash "$(dirname "$0")/check_installed_files.sh" "$root/usr" "$version"

# What a distribution checks first: lintian with no error and no warning (an accepted tag is
# overridden in the package, with the reason beside it).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" ||
  fail "lintian reports errors or warnings for $deb"

# The manual pages read without a message from man, and follow the installed programs' --help.
for program in brastel brastel-tables; do
  page=$root/usr/share/man/man1/$program.1.gz
  messages=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
  [ -z "$messages" ] || fail "man -l $page: $messages"
  plain=$(mktemp)
  zcat "$page" >"$plain"
  QT_QPA_PLATFORM=offscreen python3 "$(dirname "$0")/check_man_page.py" "$plain" \
    "$root/usr/bin/$program" || fail "$page does not follow $program --help"
  rm -f "$plain"
done
# Installed for real, as a user would: apt resolves the Depends, the programs run from /usr/bin
# and the pages read from /usr/share/man; removal takes everything away again. Only as root,
# and only where no Brastel is installed already, so that this machine is left as it was.
if [ "$(id -u)" = 0 ] &&
  [ "$(dpkg-query -W -f='${db:Status-Status}' brastel 2>/dev/null || true)" != installed ]; then
  trap 'apt-get remove -y -qq brastel >/dev/null 2>&1 || true; rm -rf "$root"' EXIT
  apt-get install -y -qq "$(realpath "$deb")" >/dev/null || fail "apt cannot install $deb"
  brastel -v | grep -qx "brastel $version" || fail "brastel -v does not print $version"
  QT_QPA_PLATFORM=offscreen brastel --help >/dev/null || fail "brastel --help failed"
  brastel-tables --help >/dev/null || fail "brastel-tables --help failed"
  for program in brastel brastel-tables; do
    messages=$(MANWIDTH=80 man -l "/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null) ||
      fail "man -l on the installed $program.1.gz failed"
    [ -z "$messages" ] || fail "man -l on the installed $program.1.gz: $messages"
  done
  apt-get remove -y -qq brastel >/dev/null || fail "apt cannot remove brastel"
  [ ! -e /usr/bin/brastel ] && [ ! -e /usr/share/doc/brastel ] || fail "removal left files behind"
  trap 'rm -rf "$root"' EXIT
else
  echo "package $deb: not installed into the system (not root, or Brastel is installed already)"
fi
echo "package $deb: passed"
