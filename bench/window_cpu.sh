#!/usr/bin/env bash
# The window's share of one processor core over a fixed period, under Xvfb: the game with
# SLOTS deposit slots (1,000 by default), first idle (started, nothing mining), then with
# every deposit mining. Prints "idle X%" and "mining Y%" (processor time of the game's
# process over wall time, from /proc/PID/stat) with the processor ticks counted: a tick is
# 1/CLK_TCK s, so an idle share needs a long period to be read (0.03% a tick over 30 s).
# FORJARIA_GAME_CPU=N pins the game to core N (run the script under taskset to put Xvfb on
# another, so the two do not share one).
#   bench/window_cpu.sh [FORJARIA] [SLOTS] [SECONDS]
set -euo pipefail
game=$(realpath "${1:-build/app/forjaria}")
slots=${2:-1000}
seconds=${3:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/forjaria-cpu.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A saved game of SLOTS deposits, started once headless so the window opens on it.
python3 - "$work" "$slots" <<'EOF'
import json, sys
work, n = sys.argv[1], int(sys.argv[2])
record = lambda i: json.dumps({"uniqueCode": "d%d" % i, "oreKey": "M0", "nome": "Copper", "quantidade": 1 << 50,
                               "dificuldade": 1.0, "modificadorXP": 1.0, "instanciado": False, "ops": 0, "gps": 0,
                               "eps": 0, "autosell": True}, separators=(",", ":"))
prefs = {"actionStats": json.dumps({"jsonList": [record(i) for i in range(n)]}, separators=(",", ":")),
         "jsonStats": json.dumps({"quantidadeDeActionSlots": n, "lastUpdate": "20"}, separators=(",", ":"))}
json.dump(prefs, open(work + "/prefs.json", "w"))
open(work + "/setup.drv", "w").write("prefs-import %s/prefs.json\nclick StartButton\nframes 30\nquit\n" % work)
EOF
"$game" --headless --store "$work/store.sqlite" --script "$work/setup.drv" >/dev/null

# Presses at a point of the screen through the X test extension (the window fills the
# 540 x 960 screen, so screen pixels are the game's logical pixels).
cat >"$work/click.py" <<'EOF'
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
xtst.XTestFakeMotionEvent(d, 0, int(sys.argv[1]), int(sys.argv[2]), 0)
x11.XFlush(d)
time.sleep(0.1)
for down in (1, 0):
    xtst.XTestFakeButtonEvent(d, 1, down, 0)
    x11.XFlush(d)
    time.sleep(0.1)
x11.XCloseDisplay(d)
EOF

cat >"$work/run.sh" <<'EOF'
set -eu
game=$1 work=$2 seconds=$3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() {  # processor share of pid $1 over $seconds, in percent
  local t0 t1 w0 w1
  t0=$(ticks "$1"); w0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ticks "$1"); w1=$(date +%s.%N)
  awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v w0="$w0" -v w1="$w1" \
    'BEGIN { printf "%.2f%% (%d ticks in %.0f s)", 100 * t / hz / (w1 - w0), t, w1 - w0 }'
}
pin=()
if [ -n "${FORJARIA_GAME_CPU:-}" ]; then pin=(taskset -c "$FORJARIA_GAME_CPU"); fi
"${pin[@]}" "$game" --store "$work/store.sqlite" --log "$work/game.log" & pid=$!
sleep 4
python3 "$work/click.py" 270 600  # the start
sleep 3
echo "idle $(share $pid)"
python3 "$work/click.py" 428 346  # every deposit mining
sleep 3
echo "mining $(share $pid)"
kill -INT $pid
wait $pid || true
EOF
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 540x960x24" bash "$work/run.sh" "$game" "$work" "$seconds"
