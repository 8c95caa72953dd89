#!/bin/sh
# Runs a test program on a private X server. Listing the tests needs no display; with no
# xvfb-run to be had the tests are skipped (77).
for arg in "$@"; do
  case "$arg" in --gtest_list_tests) exec "$@" ;; esac
done
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped" >&2; exit 77; }
# Tests run side by side: start each one's search for a free display somewhere else, and
# let a failed connection fail instead of SDL quietly falling back to another driver.
# The server must not reset between two windows of one test program (-noreset).
export SDL_VIDEODRIVER=x11
# Under AddressSanitizer: a leak inside a system library (tests/sanitizers/lsan.supp) is
# told by its whole stack, which the fast unwinder cuts at the first library without frame
# pointers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
exec xvfb-run -a -n $((100 + $$ % 30000)) -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
