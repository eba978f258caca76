# What the test command reports: the ctest run, which keeps every test's output, and the closing line
# counted from the test programs' reports. Sourced by scripts/test.sh (and by its check), not run.

# The most output of one test that ctest keeps: a test program's whole output, however many tests it
# ran. ctest's own default keeps the first 300 KB of a failed test, which for a program ended while
# its later tests ran would drop the lines that count them and name the one that hung.
JOV_TEST_OUTPUT_BYTES=$((64 << 20))

# Runs ctest in the current folder with the arguments given after the reports folder, showing the
# output of each test that fails and writing every test's verdict and output to $1/ctest.junit.
jov_ctest() {
    local reports=$1
    shift
    ctest --output-on-failure --output-junit "$reports/ctest.junit" \
        --test-output-size-passed "$JOV_TEST_OUTPUT_BYTES" --test-output-size-failed "$JOV_TEST_OUTPUT_BYTES" "$@"
}

# Each test of ctest's report in $1 on a line of tab-separated fields: its name, ctest's verdict, how
# many gtest tests its output shows started, passed, failed and skipped, and the test that started
# last without a verdict (empty when none). The output is XML-escaped in the report; "\r" ends of
# lines are dropped.
jov_test_outputs() {
    awk '
        function unescape(s) {
            gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
            gsub(/&amp;/, "\\&", s)
            return s
        }
        /<testcase name="/ {
            name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
            verdict = $0; sub(/.* status="/, "", verdict); sub(/".*/, "", verdict)
            runs = passed = failed = skipped = 0; running = ""; output = 0
        }
        /<\/testcase>/ {
            printf "%s\t%s\t%d\t%d\t%d\t%d\t%s\n", unescape(name), verdict, runs, passed, failed, skipped, unescape(running)
        }
        {
            line = $0
            if (sub(/.*<system-out>/, "", line))
                output = 1
            if (!output)
                next
            last = sub(/<\/system-out>.*/, "", line)
            sub(/\r$/, "", line)
            if (line ~ /^\[ RUN      \] /) { runs++; running = substr(line, 14) }
            else if (line ~ /^\[       OK \] .* \([0-9]+ ms\)$/) { passed++; running = "" }
            else if (line ~ /^\[  FAILED  \] .* \([0-9]+ ms\)$/) { failed++; running = "" }
            else if (line ~ /^\[  SKIPPED \] .* \([0-9]+ ms\)$/) { skipped++; running = "" }
            if (last)
                output = 0
        }
    ' "$1"
}

# Prints one closing line over all tests, counted from the test programs' reports in $1. A test of
# ctest without a report of its own is counted from its output: a test program ended before it wrote
# one (by its run's limit, by ctest at its limit, by a crash) counts the tests it ran, and the one it
# was in counts as failed and is named; a program that failed after its last test counts once more
# as failed. A test whose output shows no gtest test (the layer check, a script) counts as one test
# with ctest's verdict.
jov_closing_line() {
    local reports=$1 f head t fl e d s passed=0 failed=0 skipped=0
    local name verdict runs ok bad skip running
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
        while IFS=$'\t' read -r name verdict runs ok bad skip running; do
            [ -f "$reports/$name.xml" ] && continue
            if [ "$runs" = 0 ]; then
                case $verdict in
                    run) passed=$((passed + 1)) ;;
                    disabled) skipped=$((skipped + 1)) ;;
                    *) failed=$((failed + 1)) ;;
                esac
                continue
            fi
            passed=$((passed + ok))
            failed=$((failed + bad))
            skipped=$((skipped + skip))
            if [ -n "$running" ]; then
                failed=$((failed + 1))
                echo "test: $name ended without its report while $running ran; counted from its output"
            elif [ "$verdict" != run ]; then
                failed=$((failed + 1))
                echo "test: $name failed after its last test, without its report; counted from its output and once as failed"
            fi
        done < <(jov_test_outputs "$reports/ctest.junit")
    fi
    echo "tests: $passed passed, $failed failed, $skipped skipped"
}
