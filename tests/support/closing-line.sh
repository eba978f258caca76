#!/usr/bin/env bash
# The closing line of the test command, counted through ctest as the command runs it, from tests that
# stand for the kinds it meets: a test program that wrote its report; one that its run's limit ended
# while a test ran, with no report, after more output than ctest keeps of a failed test by default
# (its tests count, and the one it was in counts as failed and is named); one that failed after its
# last test without a report; and a script, which counts as one test. Each ends by itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/test-report.sh"

work=$(mktemp -d /tmp/jov-closing-line-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/reports"

# A report as gtest writes it: three tests, one failed and one skipped.
cat >"$work/reported.sh" <<EOF
echo '[ RUN      ] Reported.One'
cat >"$work/reports/Reported.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="3" failures="1" disabled="0" errors="0" time="0.1" timestamp="2026-01-01T00:00:00" name="AllTests">
  <testsuite name="Reported" tests="3" failures="1" disabled="0" skipped="1" errors="0" time="0.1">
    <testcase name="One" status="run" result="completed" time="0" classname="Reported" />
    <testcase name="Two" status="run" result="completed" time="0" classname="Reported"><failure message="x" type=""/></testcase>
    <testcase name="Three" status="run" result="skipped" time="0" classname="Reported" />
  </testsuite>
</testsuites>
XML
EOF

# 3000 tests passed, one failed and one skipped, then a test that hangs until the watchdog of the run's
# limit ends the program (RunLimit.h).
cat >"$work/ended.sh" <<'EOF'
for i in $(seq 3000); do
    echo "[ RUN      ] Ended.ATestWithANameAsLongAsTheProjectsOwnAre$i"
    echo "[       OK ] Ended.ATestWithANameAsLongAsTheProjectsOwnAre$i (0 ms)"
done
printf '[ RUN      ] Ended.Fails\n[  FAILED  ] Ended.Fails (3 ms)\n'
printf '[ RUN      ] Ended.Skipped\n[  SKIPPED ] Ended.Skipped (0 ms)\n'
echo '[ RUN      ] Ended.Hangs<&>'
echo 'the test Ended.Hangs<&> still ran 30000 ms before the test run'"'"'s limit of 900000 ms, at which ctest ends the program'
exit 4
EOF

printf '[ RUN      ] Crashed.One\n[       OK ] Crashed.One (1 ms)\n' >"$work/crashed.out"
printf 'cat "%s"\nexit 3\n' "$work/crashed.out" >"$work/crashed.sh"

cat >"$work/CTestTestfile.cmake" <<EOF
add_test(Reported bash "$work/reported.sh")
add_test(Ended bash "$work/ended.sh")
add_test(Crashed bash "$work/crashed.sh")
add_test(Script true)
EOF

(cd "$work" && jov_ctest "$work/reports" >"$work/ctest.log" 2>&1) || true
said=$(jov_closing_line "$work/reports")
echo "$said"
expected="test: Ended ended without its report while Ended.Hangs<&> ran; counted from its output
test: Crashed failed after its last test, without its report; counted from its output and once as failed
tests: 3003 passed, 4 failed, 2 skipped"
if [ "$said" != "$expected" ]; then
    echo "FAILED: expected:" >&2
    echo "$expected" >&2
    exit 1
fi
echo "the closing line counts what each program ran and names the test that hung"
