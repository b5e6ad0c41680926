#!/usr/bin/env python3
"""How much faster than real time the headless host plays the six activities.

Plays the end-to-end scripts of tests/desktop/scripts (bath and tooth
brushing, dress-up, make-up, food, night garden, bedtime), each in its own
headless run of the desktop host with the Java VM, and prints for each the
game time its script covers, the best wall time of a few runs, and their
ratio; the last line sums them all. It first builds what it plays with
(the targets velmorin and placeholder_assets of BUILD_DIR, which must be
configured: see README.md, Performance), and each run starts from an empty
data folder, so every run plays the same game.

    python3 tools/play_speed.py [BUILD_DIR [RUNS]]     # default build-rel, 3
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "tests", "desktop", "scripts")
ACTIVITIES = [
    ("bath and tooth brushing", ["bath_chain.txt", "brushing.txt"]),
    ("dress-up", ["dressup_album.txt"]),
    ("make-up", ["makeup_album.txt"]),
    ("food", ["food_sequence.txt"]),
    ("night garden", ["night_garden_to_bedtime.txt"]),
    ("bedtime", ["bedtime_to_home.txt"]),
]
ONE_FRAME = {"down", "move", "up", "down2", "up2", "cancel", "back", "key", "accel"}


def frames(text):
    """Frames a script runs, as the host counts them (docs/trace.md)."""
    n = 0
    for line in text.splitlines():
        words = line.split("#")[0].split()
        if not words:
            continue
        op = words[0]
        if op == "wait":
            n += round(float(words[1]) * 60)
        elif op == "tap":
            n += 2
        elif op == "drag":
            n += round(float(words[5]) * 60) + 2
        elif op in ONE_FRAME:
            n += 1
    return n


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-rel")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    host = os.path.join(build, "desktop", "velmorin")
    if not os.path.isfile(os.path.join(build, "CMakeCache.txt")):
        sys.exit("play_speed: %s is not configured; first: cmake -S . -B %s -G Ninja -DCMAKE_BUILD_TYPE=Release"
                 % (build, build))
    subprocess.run(["cmake", "--build", build, "--target", "velmorin", "placeholder_assets"], check=True,
                   stdout=subprocess.DEVNULL)
    total_game = total_wall = 0.0
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "play.txt")
        for name, files in ACTIVITIES:
            text = "".join(open(os.path.join(SCRIPTS, f)).read() for f in files)
            with open(script, "w") as f:
                f.write(text)
            game = frames(text) / 60.0
            best = float("inf")
            for _ in range(runs):
                data = os.path.join(tmp, "data")
                shutil.rmtree(data, ignore_errors=True)
                start = time.perf_counter()
                subprocess.run([host, "--headless", "--script", script, "--trace", os.path.join(tmp, "t.jsonl"),
                                "--shots", tmp, "--data", data, "--language", "en", "--quiet"],
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                best = min(best, time.perf_counter() - start)
            total_game += game
            total_wall += best
            print("%-24s %7.1f s of play in %6.3f s: x%.0f" % (name, game, best, game / best))
    print("%-24s %7.1f s of play in %6.3f s: x%.0f" % ("all six", total_game, total_wall, total_game / total_wall))


if __name__ == "__main__":
    main()
