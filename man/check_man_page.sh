#!/bin/sh
# Usage: check_man_page.sh PAGE VERSION
# Formats the manual page PAGE with all of groff's warnings on and fails on any
# warning, checks that the sections a reader looks for are there in the order
# of man-pages(7), and that the title line gives a date and VERSION. Skips
# (status 77) where groff is not installed (Debian package groff-base).
set -u
page=$1
version=$2

if ! command -v groff >/dev/null 2>&1; then
  echo "groff not found (Debian package groff-base): skipped"
  exit 77
fi

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$warnings" ]; then
  printf 'groff reports on %s (status %d):\n%s\n' "$page" "$status" "$warnings"
  exit 1
fi

missing=0
expected='NAME
SYNOPSIS
DESCRIPTION
OPTIONS
COMMANDS
EXIT STATUS
ENVIRONMENT
FILES
NOTES
BUGS
EXAMPLES
AUTHORS
COPYRIGHT
SEE ALSO'
sections=$(sed -n 's/^\.SH  *"\{0,1\}\([^"]*\)"\{0,1\} *$/\1/p' "$page")
if [ "$sections" != "$expected" ]; then
  printf 'sections, in this order:\n%s\nexpected:\n%s\n' "$sections" "$expected"
  missing=1
fi
if ! grep -Eq '^\.TH BARNVENT 1 [0-9]{4}-[0-9]{2}-[0-9]{2} "barnvent '"$version"'"' "$page"; then
  echo "the .TH line does not give a date and version $version: $(grep '^\.TH' "$page")"
  missing=1
fi
exit $missing
