#!/bin/sh
# Usage: readme_packages_test.sh SOURCE_DIR
# The README's table of Debian packages must be the package list itself:
# the same packages, in the same order, with the same groups.
set -u
source=$1
list=$(awk '/^[ \t]*(#|$)/ { next } { print $1, $2 }' "$source/tools/debian-packages.txt")
table=$(sed -n 's/^| \([a-z0-9][a-z0-9.+-]*\) | \([a-z]*\) | .* |$/\1 \2/p' "$source/README.md" | grep -vx "package group")
if [ "$list" != "$table" ]; then
  printf 'README lists:\n%s\n\ntools/debian-packages.txt lists:\n%s\n' "$table" "$list"
  exit 1
fi
echo "ok: the README lists the $(printf '%s\n' "$list" | wc -l) packages of the list"
