# Sourced by scripts/test and scripts/reliability: how a run of the sanitizer
# build is judged, and the checks that the gates of both the sanitizer run
# and the fuzz run catch real faults.

# sanitizer_ctest BUILD REPORTS LOG CTEST-ARGS...: runs ctest in BUILD with
# every sanitizer report made fatal. Address and leak reports also go to files
# in REPORTS, so that one made by a program a test starts (the simulated
# device, the command line) fails the run even when the test itself passes.
# (Undefined behaviour reports cannot be sent to a file in this combined
# build; halt_on_error makes such a program exit 1.) Output goes to LOG, or
# to the terminal when LOG is "-". Fails when ctest fails or a report file
# was written; the reports are then printed.
sanitizer_ctest() {
  local build=$1 reports=$2 log=$3
  shift 3
  rm -rf "$reports"
  mkdir -p "$reports"
  local rc=0
  if [[ "$log" == - ]]; then
    sanitizer_env "$reports" ctest --test-dir "$build" "$@" || rc=1
  else
    sanitizer_env "$reports" ctest --test-dir "$build" "$@" >"$log" 2>&1 || rc=1
  fi
  if compgen -G "$reports/*" >/dev/null; then
    echo "== sanitizer reports" >&2
    cat "$reports"/* >&2
    rc=1
  fi
  return $rc
}

# sanitizer_env REPORTS COMMAND...: runs COMMAND with the sanitizer options.
sanitizer_env() {
  local reports=$1
  shift
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:log_path=$reports/asan \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$@"
}

# sanitizer_probes BUILD REPORTS: runs each deliberate fault of tests/probes
# alone through sanitizer_ctest, which must fail for every one, and for a
# sanitizer's report (not, say, a probe that was never built). Prints
# "C of N caught" and fails unless all were caught. Logs: REPORTS-PROBE.log.
sanitizer_probes() {
  local build=$1 reports=$2
  local probes total=0 caught=0 p log
  probes=$(ctest --test-dir "$build" -N -L probe | sed -nE 's/^ *Test +#[0-9]+: (probe_[a-z_]+)$/\1/p')
  for p in $probes; do
    total=$((total + 1))
    log=$reports-$p.log
    if ! sanitizer_ctest "$build" "$reports" "$log" --output-on-failure -L probe -R "^$p\$" 2>>"$log.reports" &&
      grep -qE 'Sanitizer|runtime error' "$log" "$log.reports"; then
      caught=$((caught + 1))
    else
      echo "not caught: $p (see $log)" >&2
    fi
  done
  rm -rf "$reports"
  echo "$caught of $total caught"
  ((total > 0 && caught == total))
}

# fuzz_probe: runs the fuzz target with a deliberate fault (fuzz/probes)
# through scripts/fuzz, which must report its finding and exit non-zero.
# Prints whether it was caught and what scripts/fuzz said of it.
fuzz_probe() {
  local out rc=0
  out=$(scripts/fuzz --seconds 5 fuzz_probe_crash 2>/dev/null) || rc=$?
  out=${out:-scripts/fuzz printed nothing}
  if ((rc != 0)) && [[ "$out" == *FINDING* ]]; then
    echo "caught ($out)"
    return 0
  fi
  echo "not caught (exit $rc: $out)"
  return 1
}
