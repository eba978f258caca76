#!/usr/bin/env bash
# Builds every library, program and test for both targets (i686 is built and linked only: these
# machines cannot run 32-bit code) and runs every test under 64-bit Wine, with a private Xvfb display.
# Extra arguments go to ctest (for example -R CoreTests).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
source "$here/test-report.sh"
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
(cd "$JOV_BUILD/x86_64" && jov_ctest "$reports" "$@") || status=$?
# Test children that panic on purpose leave bug logs next to the executable.
rm -f "$JOV_BUILD"/x86_64/tests/*.buglog "$JOV_BUILD"/x86_64/tests/*.buglog.old
jov_closing_line "$reports"
exit $status
