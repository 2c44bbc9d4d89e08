#!/usr/bin/env bash
# Test of scripts/check-packages.sh: fake build folders whose CMakeCache.txt
# holds one entry, judged against the real package list or a changed copy.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../check-packages.sh"
list="$here/../packages.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A file of a listed package that no other listed package depends on.
victim=libsqlite3-dev
victim_file="$(dpkg -L "$victim" | grep -m1 '/libsqlite3\.so$')"
[ -n "$victim_file" ] || { echo "FAIL: $victim ships no libsqlite3.so"; exit 1; }

grep -vx "$victim" "$list" >"$work/without.txt"
# The same package moved to the test part of the list.
{ grep -vx "$victim" "$list"; echo "$victim"; } >"$work/in-tests.txt"
grep -q '^\[tests\]' "$work/in-tests.txt" || { echo "FAIL: the list has no [tests] part"; exit 1; }
{ cat "$list"; echo vivur-no-such-package; } >"$work/not-installed.txt"
mkdir "$work/unowned" && : >"$work/unowned/libhand.so"

# One build folder for all cases: they share its cache of dpkg look-ups.
build="$work/build"
mkdir "$build"
failures=0
# case | cache entry | list | expected exit | text the report must hold
while IFS='|' read -r name entry listfile want text; do
  [ -n "$name" ] || continue
  printf '%s\n' "$entry" >"$build/CMakeCache.txt"
  out="$("$check" --packages "$listfile" "$build" 2>&1)"; rc=$?
  if [ "$rc" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $name: exit $rc (wanted $want), report:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
done <<CASES
a file of an unlisted package is reported with the line to add|FAKE_LIBRARY:FILEPATH=$victim_file|$work/without.txt|1|add this line to $work/without.txt:  $victim
the same file passes when its package is listed|FAKE_LIBRARY:FILEPATH=$victim_file|$list|0|
a file no package ships is reported|FAKE_LIBRARY:FILEPATH=$work/unowned/libhand.so|$list|1|comes from no Debian package
a link update-alternatives made passes|FAKE_COMPILER:FILEPATH=/usr/bin/c++|$list|0|
the program's build may not use a test package|FAKE_LIBRARY:FILEPATH=$victim_file|$work/in-tests.txt|1|only the [tests] part
the test framework may|GTEST_FAKE_LIBRARY:FILEPATH=$victim_file|$work/in-tests.txt|0|
a listed package that is not installed is reported|FAKE_COMPILER:FILEPATH=/usr/bin/c++|$work/not-installed.txt|1|lists vivur-no-such-package, which is not installed
CASES
exit $((failures > 0))
