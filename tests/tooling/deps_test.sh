#!/bin/sh
# Usage: deps_test.sh DEPS_SCRIPT SCRATCH
# Runs tools/deps.sh against small package lists, with stand-ins for apt-get
# and sudo first on PATH that record how they were called, so that no system
# package is ever installed or removed.
set -u
deps=$1
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/bin" "$scratch/nosudo" || exit 1
chmod 755 "$scratch/bin" "$scratch/nosudo"
# The ordinary user of the tests below records its calls here too.
chmod 777 "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# apt-get and sudo stand-ins: each appends its arguments to calls.log.
for tool in apt-get sudo; do
  cat > "$scratch/bin/$tool" <<STUB
#!/bin/sh
echo "$tool \$*" >> "$scratch/calls.log"
[ "$tool" = sudo ] && exec "\$@"
[ -n "\${APT_FAILS:-}" ] && exit 100
exit 0
STUB
  chmod 755 "$scratch/bin/$tool"
done
cp "$scratch/bin/apt-get" "$scratch/nosudo/apt-get"

present=$(dpkg-query -W -f='${Package}\n' dpkg coreutils 2>/dev/null | head -2 | tr '\n' ' ')
set -- $present
[ $# -eq 2 ] || { echo "dpkg-query does not list dpkg and coreutils: skipped"; exit 77; }
printf '%s build the first\n%s test the second\n' "$1" "$2" > "$scratch/present.txt"
printf '%s build the first\nbarnvent-no-such-package build the missing tool\n' "$1" \
  > "$scratch/missing.txt"
chmod 644 "$scratch"/*.txt

run() {  # run LIST PATH [env...] -- deps arguments; output in out.log, status in $status
  list=$1; path=$2; shift 2
  rm -f "$scratch/calls.log"
  env BARNVENT_PACKAGE_LIST="$list" PATH="$path" "$@" > "$scratch/out.log" 2>&1
  status=$?
}
path=$scratch/bin:/usr/bin:/bin

# Everything present: nothing is said, nothing is run.
run "$scratch/present.txt" "$path" sh "$deps" build test
[ $status -eq 0 ] || fail "all present: status $status"
[ ! -s "$scratch/out.log" ] || fail "all present: said: $(cat "$scratch/out.log")"
[ ! -e "$scratch/calls.log" ] || fail "all present: ran: $(cat "$scratch/calls.log")"

# Only the groups asked for are looked at.
run "$scratch/missing.txt" "$path" sh "$deps" test
[ $status -eq 0 ] && [ ! -e "$scratch/calls.log" ] || fail "a group not asked for was installed"

if [ "$(id -u)" -eq 0 ]; then
  # As root: update first, then exactly the missing package.
  run "$scratch/missing.txt" "$path" sh "$deps" build
  [ $status -eq 0 ] || fail "root install: status $status"
  expected="apt-get update -qq
apt-get install -y -qq barnvent-no-such-package"
  [ "$(cat "$scratch/calls.log" 2>/dev/null)" = "$expected" ] \
    || fail "root install ran: $(cat "$scratch/calls.log" 2>/dev/null)"

  # An install that fails names the package and what needs it.
  run "$scratch/missing.txt" "$path" APT_FAILS=1 sh "$deps" build
  [ $status -ne 0 ] || fail "a failed install ended with status 0"
  grep -q 'barnvent-no-such-package.*the missing tool' "$scratch/out.log" \
    || fail "a failed install does not name the package: $(cat "$scratch/out.log")"

  if command -v setpriv >/dev/null 2>&1; then
    nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
    # An ordinary user without sudo: the command to run, and a failure.
    rm -f "$scratch/calls.log"
    $nobody env BARNVENT_PACKAGE_LIST="$scratch/missing.txt" PATH="$scratch/nosudo:/usr/bin:/bin" \
      sh "$deps" build > "$scratch/out.log" 2>&1
    status=$?
    [ $status -ne 0 ] || fail "ordinary user without sudo: status 0"
    grep -q 'apt-get install -y barnvent-no-such-package' "$scratch/out.log" \
      || fail "ordinary user without sudo: no command shown: $(cat "$scratch/out.log")"
    [ ! -e "$scratch/calls.log" ] || fail "ordinary user without sudo ran: $(cat "$scratch/calls.log")"

    # An ordinary user with sudo: said first, then run through sudo.
    $nobody env BARNVENT_PACKAGE_LIST="$scratch/missing.txt" PATH="$path" \
      sh "$deps" build > "$scratch/out.log" 2>&1
    status=$?
    [ $status -eq 0 ] || fail "ordinary user with sudo: status $status"
    grep -q 'with sudo' "$scratch/out.log" || fail "sudo use not said: $(cat "$scratch/out.log")"
    grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq barnvent-no-such-package$' \
      "$scratch/calls.log" || fail "not installed through sudo: $(cat "$scratch/calls.log" 2>/dev/null)"
  fi
fi
[ $failures -eq 0 ] && echo "ok: deps.sh"
exit $failures
