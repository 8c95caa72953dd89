#!/usr/bin/env python3
"""Plays a scripted minute of the game with SDL's disk audio driver and listens to the file.

The driver writes the mixed output (44.1 kHz, 16-bit, stereo) at real-time pace, so the
script is fed line by line through a pipe, and the file's length when the game answers a
line marks that moment in the sound. Checks:
  - a mining level-up is heard where it happened, and nothing loud just before it;
  - an effect at volume 0.5 is half as loud as at 1;
  - music at half volume is heard, and mute gives silence.
Game time that nothing is listened to runs faster than real time.

Usage: disk_output.py FORJARIA WORKDIR
"""

import array
import json
import math
import os
import shutil
import subprocess
import sys
import time

RATE = 44100
FRAME = 4  # bytes: two 16-bit channels


def main():
    exe, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    raw = os.path.join(work, "out.raw")
    with open(os.path.join(work, "game.json"), "w") as f:
        # Copper mines 1 exp a tick; three ticks short of the next mining level.
        json.dump({"jsonStats": json.dumps({"descoberta": 50, "miningExp": 497, "lastUpdate": "20"})}, f)
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw, SDL_VIDEODRIVER="offscreen",
               FORJARIA_LOG_STDERR="0")
    game = subprocess.Popen([exe, "--store", os.path.join(work, "prefs.sqlite"), "--seed", "11", "--script", "/dev/stdin"],
                            cwd=work, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    marks = 0

    def send(*lines):
        """Runs lines, then waits until the game has run them; returns the sound file's
        length (in frames) at that moment and the output lines."""
        nonlocal marks
        marks += 1
        mark = f"mark-{marks}"
        game.stdin.write("\n".join(lines) + f"\necho {mark}\n")
        game.stdin.flush()
        out = []
        while True:
            line = game.stdout.readline()
            if not line:
                raise SystemExit(f"the game ended early (exit {game.wait()}) after {out}")
            line = line.rstrip("\n")
            if line == mark:
                return os.path.getsize(raw) // FRAME, out
            out.append(line)

    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    try:
        send("utc 2026-03-01T12:00:00Z", "prefs-import game.json", "click StartButton", "frames 2")
        # Music off for the effects' measures: the slider dragged past its left end.
        send("click SettingsButton", "frames 1", "scroll SettingsHolder 900", "press MusicVolumeSlider", "drag -1000 0",
             "release MusicVolumeSlider", "click TabMine", "frames 2", "click ResearchBox", "frames 2",
             "click DepositAutoSell", "click MiningSwitch", "sounds")
        # The first ticks, fast; then a quiet moment of real time before the level-up.
        send("advance 1.5 10", "sounds")
        time.sleep(1.5)  # the start's clicks and the research ring out
        heard_at = None
        for _ in range(40):
            at, out = send("advance 0.1 10", "sounds")
            if any("level-mining" in line for line in out):
                heard_at = at
                break
        check(heard_at is not None, "the level-up was started within four seconds")
        time.sleep(0.8)
        send("click MiningSwitch", "frames 2")  # quiet from here: no more ticks

        # An effect at volume 1, then at 0.5 (the middle of the slider).
        send("click SettingsButton", "frames 2", "scroll SettingsHolder 900")
        time.sleep(0.3)
        send("press EffectsVolumeSlider", "drag 1000 0", "release EffectsVolumeSlider", "frames 6")
        time.sleep(0.3)
        full_at, _ = send("click SettingsButton")
        time.sleep(0.3)
        send("click EffectsVolumeSlider", "frames 6")
        time.sleep(0.3)
        half_at, _ = send("click SettingsButton")
        time.sleep(0.3)

        # Music at half, then mute.
        send("click MusicVolumeSlider")
        time.sleep(2.0)  # its fade in takes 1.5 s
        music_at, _ = send("echo music")
        mute_at, _ = send("key m", "frames 2")
        time.sleep(0.4)
        send("click SettingsButton")  # an effect, muted
        time.sleep(0.3)
        end_at, _ = send("echo end")
        # The rest of the minute, faster than real time.
        send("key m", "advance 45 10")
        game.stdin.write("quit\n")
        game.stdin.close()
        game.wait(timeout=30)
    finally:
        if game.poll() is None:
            game.kill()

    samples = array.array("h")
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    left = samples[0::2]

    def peak(a, b):
        part = left[max(0, a):max(0, b)]
        return max((abs(v) for v in part), default=0) / 32768

    def db(x):
        return 20 * math.log10(x) if x > 0 else -120.0

    ms = RATE // 1000
    print("moments (s):", {k: None if v is None else round(v / RATE, 3) for k, v in
                           (("level-up", heard_at), ("full", full_at), ("half", half_at), ("music", music_at),
                            ("mute", mute_at), ("end", end_at))})
    if heard_at is not None:
        # Buffers of 1024 frames (23 ms) are mixed ahead of the file: the onset lies within
        # a few of them of the moment the game started it.
        onset = next((i for i in range(heard_at - 150 * ms, heard_at + 300 * ms, ms)
                      if peak(i, i + ms) > 10 ** (-20 / 20)), None)
        before = peak(heard_at - 500 * ms, heard_at - 150 * ms)
        check(onset is not None and abs(onset - heard_at) <= 150 * ms,
              f"the level-up is heard at its moment (onset {None if onset is None else (onset - heard_at) / ms:.0f} ms from it)")
        check(db(before) < -30, f"quiet before it ({db(before):.1f} dBFS)")
        check(db(peak(heard_at - 50 * ms, heard_at + 800 * ms)) > -12, "and loud then")
    full = peak(full_at - 100 * ms, full_at + 250 * ms)
    half = peak(half_at - 100 * ms, half_at + 250 * ms)
    check(full > 0.1 and abs(half / full - 0.5) < 0.05,
          f"volume 0.5 halves the level (peak {db(full):.1f} dBFS at 1, {db(half):.1f} at 0.5)")
    music = peak(music_at - 500 * ms, music_at)
    check(db(music) > -40, f"music at half is heard ({db(music):.1f} dBFS)")
    muted = peak(mute_at + 150 * ms, end_at)
    check(muted == 0, f"mute gives silence (peak {db(muted):.1f} dBFS)")
    if failures:
        print(f"{len(failures)} check(s) failed; the output is in {raw}")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
