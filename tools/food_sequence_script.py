#!/usr/bin/env python3
"""Writes tests/desktop/scripts/food_sequence.txt: the food sequence played
from the level map through its 27 steps and next into the night garden.

The cutting steps are swept to and fro for SWEEP_SECONDS each (default 60),
well over the 20 to 30 s twenty cuts take at the default seed; sweeps left
over once a step has handed over begin away from anything the next step
takes. The burger drags each ingredient onto the bun. Each milkshake step
taps the placeholder's target; when a real milkshake kind replaces the
placeholder, change placeholder() to play that kind.

    python3 tools/food_sequence_script.py [SWEEP_SECONDS] > tests/desktop/scripts/food_sequence.txt
"""
import sys

SWEEP_SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 60
def wx(x): return round((x - 512) * 0.8 + 512, 1)
L = []
a = L.append
a("# The whole food sequence from the level map to its completion step and")
a("# next into the night garden. Design units; the food steps squeeze their")
a("# layer to 0.8 horizontally about x 512, so a step point (x, y) is tapped")
a("# at (512 + (x - 512) * 0.8, y).")
a("#")
a("# Cutting steps: sweeps to and fro across the flight of the pieces, 0.4 s")
a("# each, for longer than twenty cuts take; the sweeps left over when the")
a("# step has handed over begin away from anything the next step takes.")
a("# Milkshake steps (placeholders): one tap on the marker at (511, 442).")
a("# Written by tools/food_sequence_script.py.")
a("wait 5")
a("tap 655 300                 # play")
a("wait 6.5                    # the map slides in")
a("tap 565 703                 # the food house")
a("wait 3")
ys = [480, 380, 280, 430, 330]
def cutting(step):
    a("# step %d: cutting" % step)
    n = int(SWEEP_SECONDS / 0.4)
    for i in range(n):
        y = ys[i % len(ys)]
        if i % 2 == 0: a("drag 150 %d 874 %d 0.4" % (y, y))
        else: a("drag 874 %d 150 %d 0.4" % (y, y))
def placeholder(step):
    a("tap %s 442                 # step %d" % (wx(511), step))
    a("wait 3.2")
burger = {1: (173, 170), 2: (876, 154), 3: (880, 278), 4: (317, 315), 5: (710, 335), 6: (502, 369)}
cutting(1)
a("# step 2: burger, each ingredient onto the bun")
for i in range(1, 7):
    x, y = burger[i]
    a("drag %s %d 512 180 0.5" % (wx(x), y))
    a("wait 0.4")
a("wait 6.5")
for s in range(3, 9): placeholder(s)
cutting(9)
for s in range(10, 16): placeholder(s)
cutting(16)
for s in range(17, 22): placeholder(s)
cutting(22)
for s in range(23, 27): placeholder(s)
a("# step 27: its buttons have grown by 1.5 s")
a("wait 0.5")
a("dump completion")
a("tap %s 92                  # next" % wx(655))
a("wait 2.5")
a("dump night")
print("\n".join(L))
