#!/bin/sh
# Usage: check_man_page.sh PAGE
# Formats the manual page PAGE with all of groff's warnings on and fails on any
# warning, and checks that the sections a reader looks for are there. Skips
# (status 77) where groff is not installed (Debian package groff-base).
set -u
page=$1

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

text=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null)
missing=0
for section in NAME SYNOPSIS DESCRIPTION KEYS FILES "EXIT STATUS"; do
  if ! printf '%s\n' "$text" | grep -qx "$section"; then
    echo "section missing: $section"
    missing=1
  fi
done
exit $missing
