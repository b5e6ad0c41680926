#!/usr/bin/env python3
"""Writes tests/desktop/scripts/bedtime_to_home.txt: bedtime played from the
map to its overlay by taps that follow the three blue bugs, then home.

The creatures' paths are drawn once when the scene is built, so with the
default seed and the same road into the scene they fly the same way on every
run. This plays that road headless without taps, dumping the scene every
0.25 s, and picks for each dump at most one blue bug whose centre lies on
screen, clear of every firefly, of the other bugs and of the overlay's
buttons; a tapped bug counts as hidden until its loop brings it back on the
right. Run it again when something before bedtime changes what the game
draws from its random source (the main screen, the map, the build order).

    python3 tools/bedtime_taps.py build/desktop/velmorin build/assets
"""
import json
import os
import subprocess
import sys
import tempfile

ROAD = """wait 5                      # past the main screen's input lock
tap 655 300                 # play
wait 6.5                    # the map slides in and settles
drag 1000 700 1000 100 1    # scroll up to the top of the village
wait 0.5
tap 372 717                 # the bedtime house
wait 3
"""
SLOTS = 360          # dumps, 0.25 s apart
SLOT_FRAMES = 15
TAPS = 23            # 19 fill the bar; the rest land on the overlay

HEADER = """# Bedtime from the map to its overlay, then home to the map. Design units;
# the scene's layer is squeezed to 0.8 horizontally about x 512, so the
# overlay's home button (440, 288) is at 454 here.
#
# Written by tools/bedtime_taps.py. The taps follow the three blue bugs: with
# the default seed and this road into the scene, every creature's path is
# drawn once at the build, so each tap lands on a blue bug's centre at that
# frame, where no firefly and no other bug lies (taken from dumps of the same
# road without taps, one every 0.25 s). A tapped bug stays hidden until its
# loop brings it back on the right, and the next tap on it waits for that.
# Nineteen bugs fill the bar to 95 %; the four taps after them land on the
# overlay, clear of its buttons.
"""
TAIL = """wait 2                      # the overlay's buttons have grown
shot overlay
dump overlay
tap 454 288                 # home
wait 2.5
dump map
"""


def creatures(dump):
    bugs, flies = [], []

    def walk(node):
        if node.get("type") == "SkeletonAnimation":
            if node.get("file") == "Blue Bug.json":
                bugs.append(node["bbox"])
            elif node.get("file") == "Fire Fly Changed.json":
                flies.append(node["bbox"])
        for child in node.get("children", []):
            walk(child)

    walk(dump["root"])
    return bugs, flies


def inside(box, p, margin=0):
    return (box[0] - margin <= p[0] <= box[0] + box[2] + margin and
            box[1] - margin <= p[1] <= box[1] + box[3] + margin)


def tappable(p):
    if not (80 <= p[0] <= 940 and 60 <= p[1] <= 680):  # clear of the bar and the menu
        return False
    return not (330 <= p[0] <= 690 and 200 <= p[1] <= 390)  # the overlay's buttons


def pick(slots):
    hidden = [0, 0, 0]
    taps = {}
    for k, (frame, bugs, flies) in enumerate(slots):
        if len(taps) >= TAPS:
            break
        for b in range(3):
            if frame < hidden[b]:
                continue
            box = bugs[b]
            p = (round(box[0] + box[2] / 2), round(box[1] + box[3] / 2))
            if not tappable(p) or any(inside(f, p, 8) for f in flies):
                continue
            if any(inside(bugs[o], p, 8) for o in range(3) if o != b):
                continue
            back = k + 1
            while back < len(slots) and slots[back][1][b][0] - slots[back - 1][1][b][0] <= 400:
                back += 1
            hidden[b] = (slots[back][0] if back < len(slots) else 1 << 40) + 10
            taps[k] = p
            break
    return taps


def script(taps):
    lines, frames = [], 0

    def flush():
        nonlocal frames
        if frames:
            lines.append(("wait %.4f" % (frames / 60)).rstrip("0").rstrip("."))
        frames = 0

    for k in range(max(taps) + 6):
        if k in taps:
            flush()
            lines.append("tap %d %d" % taps[k])
            frames += SLOT_FRAMES - 2
        else:
            frames += SLOT_FRAMES
    flush()
    return HEADER + ROAD + "shot bedtime\n# the blue bugs\n" + "\n".join(lines) + "\n" + TAIL


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    velmorin, assets = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        probe = ROAD + "".join("dump d%04d\nwait 0.25\n" % k for k in range(SLOTS))
        with open(os.path.join(tmp, "probe.txt"), "w") as f:
            f.write(probe)
        subprocess.run([velmorin, "--headless", "--quiet", "--language", "en", "--assets", assets,
                        "--data", os.path.join(tmp, "data"), "--shots", os.path.join(tmp, "shots"),
                        "--script", os.path.join(tmp, "probe.txt")], check=True)
        slots = []
        for k in range(SLOTS):
            with open(os.path.join(tmp, "shots", "d%04d.json" % k)) as f:
                d = json.load(f)
            slots.append((d["f"],) + creatures(d))
    taps = pick(slots)
    if len(taps) < TAPS:
        sys.exit("only %d taps found" % len(taps))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop", "scripts",
                       "bedtime_to_home.txt")
    with open(out, "w") as f:
        f.write(script(taps))
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
