#!/usr/bin/env bash
# Builds every library, program and test for both targets (i686 is built and linked only: these
# machines cannot run 32-bit code) and runs every test under 64-bit Wine, with a private Xvfb display.
# Extra arguments go to ctest (for example -R CoreTests).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
# What a killed run of this checkout left running would keep its prefix's Wine server, which this
# run waits for: it ends first. Then every process of this run carries its mark.
jov_end_killed_runs
jov_mark_test_run
"$here/setup.sh"
source "$here/xvfb.sh"

"$here/build.sh" i686
"$here/build.sh" x86_64
"$here/build-subproject.sh" i686
"$here/build-subproject.sh" x86_64

reports="$JOV_BUILD/x86_64/reports"
rm -rf "$reports"
mkdir -p "$reports"
jov_start_xvfb
trap jov_stop_xvfb EXIT
status=0
(cd "$JOV_BUILD/x86_64" && ctest --output-on-failure --output-junit "$reports/ctest.junit" "$@") || status=$?
# Test children that panic on purpose leave bug logs next to the executable.
rm -f "$JOV_BUILD"/x86_64/tests/*.buglog "$JOV_BUILD"/x86_64/tests/*.buglog.old

# One closing line over all tests, counted from the test executables' reports; a test of ctest
# without a report of its own (the layer check, or an executable that died before writing one)
# counts as one test with ctest's verdict.
passed=0
failed=0
skipped=0
for f in "$reports"/*.xml; do
    [ -f "$f" ] || continue
    head=$(grep -m1 '<testsuites' "$f")
    t=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$head")
    fl=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$head")
    e=$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$head")
    d=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$head")
    s=$(grep -c 'result="skipped"' "$f" || true)
    passed=$((passed + t - fl - e - d - s))
    failed=$((failed + fl + e))
    skipped=$((skipped + s))
done
if [ -f "$reports/ctest.junit" ]; then
    while read -r name verdict; do
        [ -f "$reports/$name.xml" ] && continue
        case $verdict in
            run) passed=$((passed + 1)) ;;
            disabled) skipped=$((skipped + 1)) ;;
            *) failed=$((failed + 1)) ;;
        esac
    done < <(sed -n 's/.*<testcase name="\([^"]*\)".* status="\([a-z]*\)".*/\1 \2/p' "$reports/ctest.junit")
fi
echo "tests: $passed passed, $failed failed, $skipped skipped"
exit $status
