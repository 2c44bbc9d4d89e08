#!/usr/bin/env bash
# Test of scripts/build-cost.sh on a small build folder: a job with several
# outputs (relative and absolute) counts once, an output built twice counts
# its latest job, each target falls under its kind, and the test times of
# the last ctest run are summed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cost="$here/../build-cost.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

failures=0
check() {  # name, condition...
  local name="$1"
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}
has() { grep -qE "$1" <<<"$out"; }

out="$("$cost" "$dir" 2>&1)"
check "a folder without a ninja log is refused" [ $? -ne 0 ]
check "the refusal names the missing log" has "\.ninja_log not found"

tab=$'\t'
{
  echo "# ninja log v5"
  sed "s/|/$tab/g; s|@|$dir/|g" <<'LOG'
0|2000|1|platform/rtl/CMakeFiles/vivur_platform_rtl.dir/SysUtils.cpp.o|a1
0|1000|1|platform/rtl/vivur_platform_rtl_autogen/timestamp|b2
0|1000|1|@platform/rtl/vivur_platform_rtl_autogen/timestamp|b2
0|1000|1|@platform/rtl/vivur_platform_rtl_autogen/mocs_compilation.cpp|b2
2000|2500|1|platform/rtl/libvivur_platform_rtl.a|c3
100|30100|1|server/CMakeFiles/server_module_tests.dir/tests/module/VivURSrvDMTest.cpp.o|d4
30100|34100|1|server/server_module_tests|e5
100|5100|1|accounting/vouchers/ui/CMakeFiles/accounting_vouchers_ui_bench_ArtListBench.dir/bench/ArtListBench.cpp.o|f6
5100|8100|1|accounting/vouchers/ui/accounting_vouchers_ui_bench_ArtListBench|g7
0|9000|1|app/vivur|h8
0|500|1|platform/testkit/CMakeFiles/vivur_testmain.dir/cmake_pch.hxx.gch|i9
0|7000|1|server/CMakeFiles/server_module_tests.dir/tests/module/VivURSrvDMTest.cpp.o|k0
LOG
} > "$dir/.ninja_log"
mkdir -p "$dir/Testing/Temporary"
cat > "$dir/Testing/Temporary/LastTest.log" <<'LOG'
Start testing: Dec 29 14:40 UTC
----------------------------------------------------------
1/2 Testing: platform_rtl
1/2 Test: platform_rtl
Output:
----------------------------------------------------------
Test time =   1.50 sec
----------------------------------------------------------
Test Passed.
----------------------------------------------------------

2/2 Testing: server_module
2/2 Test: server_module
Output:
----------------------------------------------------------
Test time = 120.25 sec
----------------------------------------------------------
Test Failed.
End testing: Dec 29 14:42 UTC
LOG

out="$("$cost" "$dir" 2>&1)"
check "the script runs" [ $? -eq 0 ]
check "nine jobs: the moc step with three outputs counts once" has "build jobs: 9, their times summed: 32.0 s"
check "an output built twice counts its latest job" has "^ +7\.0 s +server/CMakeFiles/server_module_tests.dir"
check "test objects, the test kit's header and the test link are the tests'" has "^  test +11\.5 s"
check "the benchmark's compile and link are its kind" has "^  benchmark +8\.0 s"
check "vivur is a program" has "^  program +9\.0 s"
check "the library's compile, moc step and archive" has "^  library +3\.5 s"
check "links are told from compiles" has "^  test link +4\.0 s"
check "the folders are summed" has "^  server +11\.0 s"
check "one program of each kind linked" has "programs linked: benchmark 1, program 1, test 1"
check "the test times are summed" has "tests of the last ctest run: 2, their times summed: 121\.8 s"
check "the slowest test comes first" has "^ +120\.2 s  server_module"

out="$("$cost" "$dir" --depth 2 2>&1)"
check "depth 2 groups by subfolder" has "^  accounting/vouchers +8\.0 s"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
