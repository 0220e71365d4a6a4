#!/usr/bin/env bash
# Installs a build tree with `cmake --install` into a temporary prefix and checks it.
#   check_install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail

cmake=$1
build=$2
version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/check_installed_files.sh" "$prefix" "$version"
