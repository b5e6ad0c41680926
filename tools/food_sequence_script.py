#!/usr/bin/env python3
"""Writes tests/desktop/scripts/food_sequence.txt: the food sequence played
from the level map through its 27 steps and next into the night garden.

The cutting steps are swept to and fro for SWEEP_SECONDS each (default 60),
well over the 20 to 30 s twenty cuts take at the default seed; sweeps left
over once a step has handed over begin away from anything the next step
takes. The burger drags each ingredient onto the bun. Each milkshake step
takes its item from where it rests to its target (the mixer: a tap on its
switch) and waits the step's hand-over time and 2.2 s more, so the next
step has opened and everything in it has slid in.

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
a("# Milkshake steps: each item taken from where it rests to its target (the")
a("# mixer: a tap on its switch), then a wait of the step's hand-over time and")
a("# 2.2 s more, so the next step has opened and everything in it has slid in.")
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
# Milkshake kinds by step: (grab, target) in step points, what, hand-over.
MILKSHAKE = {
    "milk": ((266, 300), (470, 480), "the packet over the blender's mouth", 2.45),
    "pieces": ((205, 213), (511, 372), "the piece into the cup", 1.0),
    "honey": ((148, 327), (511, 372), "the honey into the cup", 1.0),
    "lid": ((845, 204), (511, 372), "the lid onto the cup", 1.0),
    "mixer": ((523, 191), None, "the switch", 4.8),
    "glass": ((833, 300), (518, 407), "the jug over the glass", 4.0),
}
KINDS = {3: "milk", 8: "milk", 14: "milk", 21: "milk", 4: "pieces", 10: "pieces", 17: "pieces", 23: "pieces",
         15: "honey", 5: "lid", 11: "lid", 18: "lid", 24: "lid", 6: "mixer", 12: "mixer", 19: "mixer", 25: "mixer",
         7: "glass", 13: "glass", 20: "glass", 26: "glass"}
def milkshake(step):
    kind = KINDS[step]
    (gx, gy), to, what, hand_over = MILKSHAKE[kind]
    if to is None: line = "tap %s %d" % (wx(gx), gy)
    else: line = "drag %s %d %s %d 0.5" % (wx(gx), gy, wx(to[0]), to[1])
    a("%-30s# step %d: %s, %s" % (line, step, kind, what))
    a("wait %.1f" % (hand_over + 2.2))
burger = {1: (173, 170), 2: (876, 154), 3: (880, 278), 4: (317, 315), 5: (710, 335), 6: (502, 369)}
cutting(1)
a("# step 2: burger, each ingredient onto the bun")
for i in range(1, 7):
    x, y = burger[i]
    a("drag %s %d 512 180 0.5" % (wx(x), y))
    a("wait 0.4")
a("wait 6.5")
for s in range(3, 9): milkshake(s)
cutting(9)
for s in range(10, 16): milkshake(s)
cutting(16)
for s in range(17, 22): milkshake(s)
cutting(22)
for s in range(23, 27): milkshake(s)
a("# step 27: its buttons have grown by 1.5 s")
a("wait 0.5")
a("dump completion")
a("tap %s 92                  # next" % wx(655))
a("wait 2.5")
a("dump night")
print("\n".join(L))
