#!/bin/sh
# Usage: deb_package_test.sh CPACK CPACK_CONFIG SCRATCH VERSION
# Builds the .deb with CPACK from CPACK_CONFIG into SCRATCH/out, checks its
# control fields, unpacks it with dpkg -x into SCRATCH/root and checks that
# everything is installed where a user looks for it, that the program run
# from there reports VERSION, and that lintian finds nothing to warn about.
set -u
cpack=$1
config=$2
scratch=$3
version=$4

fail() {
  echo "FAIL: $*"
  exit 1
}

for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "$tool not found (Debian packages dpkg and dpkg-dev): skipped"
    exit 77
  fi
done

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root" || fail "cannot make $scratch"
"$cpack" -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack did not build the package"; }

set -- "$scratch"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one .deb in $scratch/out, found: $*"
deb=$1
case $(basename "$deb") in
  barnvent_"$version"_*.deb) ;;
  *) fail "package file $(basename "$deb") is not named barnvent_${version}_ARCH.deb" ;;
esac

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = barnvent ] || fail "Package is '$(field Package)', not barnvent"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
[ -n "$(field Description)" ] || fail "no Description field"
field Depends | grep -q 'libncursesw[0-9]' \
  || fail "Depends '$(field Depends)' does not name the ncurses wide-character library"

dpkg -x "$deb" "$scratch/root" || fail "dpkg -x failed"
usr=$scratch/root/usr
for f in bin/barnvent share/man/man1/barnvent.1.gz share/doc/barnvent/README.md \
         share/doc/barnvent/copyright share/doc/barnvent/changelog.gz \
         share/barnvent/Fan_VER.Dat share/barnvent/Bin_Temp.Dat share/barnvent/OthrTemp.Dat \
         share/barnvent/Stations.tsv; do
  [ -f "$usr/$f" ] || fail "the package has no /usr/$f"
done
[ -x "$usr/bin/barnvent" ] || fail "/usr/bin/barnvent is not executable"

# From an empty folder and with no terminal: --version needs neither.
mkdir -p "$scratch/work"
output=$(cd "$scratch/work" && "$usr/bin/barnvent" --version </dev/null 2>&1)
status=$?
[ $status -eq 0 ] || fail "barnvent --version ended with status $status: $output"
printf '%s\n' "$output" | grep -q "$(printf '%s' "$version" | sed 's/\./\\./g')" \
  || fail "barnvent --version printed '$output', without the version $version"

# The hardening of a release build: position-independent, relocations read-only
# and bound at start, stack protection.
if command -v readelf >/dev/null 2>&1; then
  readelf -h "$usr/bin/barnvent" | grep -q 'Type:.*DYN' || fail "the program is not position-independent"
  readelf -d "$usr/bin/barnvent" | grep -q 'BIND_NOW' || fail "the program is not linked with -z now"
  readelf -lW "$usr/bin/barnvent" | grep -q 'GNU_RELRO' || fail "the program is not linked with -z relro"
  readelf -sW --dyn-syms "$usr/bin/barnvent" | grep -q '__stack_chk_fail' \
    || fail "the program is built without stack protection"
fi

# Debian's own checks: not one error or warning (information tags are fine).
if command -v lintian >/dev/null 2>&1; then
  lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1
  if grep -E '^[EW]: ' "$scratch/lintian.log"; then
    fail "lintian reports errors or warnings (above)"
  fi
else
  fail "lintian not found (Debian package lintian; make deps-test installs it)"
fi
echo "ok: $(basename "$deb") installs, passes lintian and reports: $output"
