#!/bin/sh
# Usage: deps.sh GROUP...
# Installs the Debian packages of the given groups of tools/debian-packages.txt
# that are missing, and nothing else. With everything present it only asks
# dpkg-query once and changes nothing. As root it runs apt-get itself; as an
# ordinary user it uses sudo when there is one (and says so first), and
# otherwise prints the command to run and fails.
#
# BARNVENT_PACKAGE_LIST names another list (the tests use it).
set -u
here=$(dirname "$0")
list=${BARNVENT_PACKAGE_LIST:-$here/debian-packages.txt}

if [ $# -eq 0 ]; then
  echo "usage: deps.sh GROUP... (groups: build test check bench fuzz)" >&2
  exit 64
fi
if [ ! -r "$list" ]; then
  echo "deps: cannot read the package list $list" >&2
  exit 66
fi

# The wanted packages, as "package<TAB>group<TAB>purpose" lines.
wanted=$(awk -v groups=" $* " '
  /^[ \t]*(#|$)/ { next }
  index(groups, " " $2 " ") {
    purpose = $0
    sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]*/, "", purpose)
    print $1 "\t" $2 "\t" purpose
  }' "$list")
[ -n "$wanted" ] || exit 0
names=$(printf '%s\n' "$wanted" | cut -f1)

# One dpkg-query for all of them; a package dpkg has never heard of is
# reported on standard error and simply missing from the output.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' $names 2>/dev/null \
            | awk '$2 == "installed" { print $1 }')
missing=
for name in $names; do
  printf '%s\n' "$installed" | grep -qx -- "$name" || missing="$missing $name"
done
missing=${missing# }

if [ -n "$missing" ]; then
  describe() {
    for name in $missing; do
      printf '%s\n' "$wanted" | awk -F'\t' -v n="$name" '$1 == n { printf "  %-20s %s (%s)\n", $1, $3, $2 }'
    done
  }
  command="apt-get install -y $missing"
  if [ "$(id -u)" -eq 0 ]; then
    run=
  elif command -v sudo >/dev/null 2>&1; then
    echo "deps: installing the missing Debian packages with sudo:"
    describe
    run=sudo
  else
    echo "deps: these Debian packages are missing, and installing them needs root:" >&2
    describe >&2
    echo "deps: run this as root, then try again:" >&2
    echo "  $command" >&2
    exit 1
  fi
  [ -n "$run" ] || { echo "deps: installing the missing Debian packages:"; describe; }
  export DEBIAN_FRONTEND=noninteractive
  if ! $run env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null ||
     ! $run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null; then
    echo "deps: could not install these Debian packages (no network, or no rights?):" >&2
    describe >&2
    echo "deps: install them by hand: $command" >&2
    exit 1
  fi
fi

# The number test reads a decimal-comma locale; generate it when the test
# group is wanted and the system lacks it (needs root; without rights the
# test skips itself, so this only warns).
case " $* " in
  *" test "*)
    if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\{0,1\}8'; then
      if [ "$(id -u)" -eq 0 ]; then gen=; elif command -v sudo >/dev/null 2>&1; then gen=sudo; else gen=none; fi
      if [ "$gen" = none ]; then
        echo "deps: the de_DE.UTF-8 locale is missing; the locale test will be skipped" >&2
      else
        echo "deps: generating the de_DE.UTF-8 locale for the number test"
        $gen sh -c "sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen &&
                    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen;
                    locale-gen >/dev/null" || echo "deps: could not generate de_DE.UTF-8" >&2
      fi
    fi
    ;;
esac
exit 0
