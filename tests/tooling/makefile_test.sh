#!/bin/sh
# Usage: makefile_test.sh SOURCE_DIR SCRATCH
# Runs the top-level Makefile's clean and run-reset targets in a scratch copy
# of the project's Makefile and data: clean removes the build folders and
# keeps the run folder, where the user's saved data live; run-reset puts the
# shipped data files back.
set -u
source=$1
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/data" "$scratch/build" "$scratch/build-sanitize" "$scratch/run" || exit 1
cp "$source/Makefile" "$scratch/" && cp "$source"/data/*.Dat "$scratch/data/" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "saved fans" > "$scratch/run/Fan_VER.Dat"
make -s -C "$scratch" clean >/dev/null 2>&1 || fail "make clean failed"
[ ! -e "$scratch/build" ] && [ ! -e "$scratch/build-sanitize" ] || fail "make clean left a build folder"
[ "$(cat "$scratch/run/Fan_VER.Dat" 2>/dev/null)" = "saved fans" ] || fail "make clean touched run/"

make -s -C "$scratch" run-reset >/dev/null 2>&1 || fail "make run-reset failed"
for f in Fan_VER.Dat Bin_Temp.Dat OthrTemp.Dat; do
  cmp -s "$scratch/data/$f" "$scratch/run/$f" || fail "run-reset did not restore $f"
done
[ $failures -eq 0 ] && echo "ok: Makefile clean and run-reset"
exit $failures
