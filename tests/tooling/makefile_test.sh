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
# Configuring: once for a new build folder, again only when CMAKE_FLAGS is
# given and differs from the flags of the last configuration. A cmake
# stand-in records its calls and makes the cache.
mkdir -p "$scratch/bin"
cat > "$scratch/bin/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >> "$scratch/cmake.log"
mkdir -p "$scratch/b" && touch "$scratch/b/CMakeCache.txt"
STUB
chmod 755 "$scratch/bin/cmake"
configure() { PATH="$scratch/bin:$PATH" make -s -C "$scratch" configure BUILD=b "$@" >/dev/null 2>&1; }
calls() { wc -l < "$scratch/cmake.log" 2>/dev/null | tr -d ' ' || echo 0; }
configure;                          [ "$(calls)" = 1 ] || fail "a new build folder was not configured"
configure;                          [ "$(calls)" = 1 ] || fail "configured again without new flags"
configure CMAKE_FLAGS=-DX=ON;       [ "$(calls)" = 2 ] || fail "new CMAKE_FLAGS did not configure again"
configure CMAKE_FLAGS=-DX=ON;       [ "$(calls)" = 2 ] || fail "the same CMAKE_FLAGS configured again"
configure CMAKE_FLAGS=-DX=OFF;      [ "$(calls)" = 3 ] || fail "changed CMAKE_FLAGS did not configure again"
tail -1 "$scratch/cmake.log" | grep -q -- '-DX=OFF' || fail "the new flags were not passed: $(tail -1 "$scratch/cmake.log")"

[ $failures -eq 0 ] && echo "ok: Makefile clean, run-reset and configure"
exit $failures
