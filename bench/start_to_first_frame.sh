#!/usr/bin/env bash
# Start to first frame of the game's window: starts the game RUNS times (10) on a private
# Xvfb server, each time from launch until its first frame is on the screen, and prints
# every run's milliseconds and their median. Usage: bench/start_to_first_frame.sh [EXE]
set -euo pipefail
exe=${1:-build/app/forjaria}
runs=${RUNS:-10}
[ -x "$exe" ] || { echo "no game at $exe (build first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (package xvfb)" >&2; exit 1; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
work=$(mktemp -d "${TMPDIR:-/tmp}/forjaria-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'frames 1\nquit\n' >"$work/script.drv"

cat >"$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
exe=$1 runs=$2 work=$3
# One run first, so that every measured run finds the files in the page cache.
"$exe" --store "$work/warm.sqlite" --log "$work/warm.log" --script "$work/script.drv" >/dev/null 2>&1 || true
for i in $(seq "$runs"); do
  rm -f "$work/s.sqlite"*
  start=$(date +%s%6N)
  "$exe" --verbose --store "$work/s.sqlite" --log "$work/run.log" --script "$work/script.drv" >/dev/null 2>"$work/err"
  shown=$(sed -n 's/.*first frame shown at \([0-9]*\) us.*/\1/p' "$work/err" | head -n1)
  [ -n "$shown" ] || { echo "run $i: no frame was shown" >&2; cat "$work/err" >&2; exit 1; }
  renderer=$(sed -n 's/.*renderer \([a-z0-9]*\).*/\1/p' "$work/err" | head -n1)
  echo "$(( (shown - start) / 1000 )) $renderer"
done
INNER
chmod +x "$work/measure.sh"

results=$(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$work/measure.sh" "$exe" "$runs" "$work")
echo "$results" | awk '{ printf "run %2d: %4d ms (renderer %s)\n", NR, $1, $2 }'
echo "$results" | awk '{ print $1 }' | sort -n | awk '{ a[NR] = $1 } END {
  m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
  printf "start to first frame, median of %d: %d ms (goal: 150 ms)\n", NR, m }'
