#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game off a screenshot (binary PPM) of the whole screen.

  screen.py panels SHOT   the two blue panel interiors as "NAME LEFT TOP WIDTH HEIGHT"
  screen.py cells SHOT [LEFT TOP WIDTH HEIGHT]
                          the playfield, one line per row: '.' empty, '#' a
                          block; faster where the interior is given
  screen.py frames SHOT LEFT TOP WIDTH HEIGHT
                          checks that every block of the playfield is one
                          cell size with a one-pixel black frame; prints
                          how many there are
"""
import sys

BLUE = (0, 0, 255)
BLOCKS = {(255, 0, 255), (255, 255, 0), (0, 255, 0)}
COLUMNS, ROWS = 12, 19


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


class Screen:
    def __init__(self, path):
        self.width, self.height, self.data = read_ppm(path)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])


def runs(flags):
    """Ranges [start, end) where flags are true."""
    found, start = [], None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            found.append((start, i))
            start = None
    return found


def panels(screen):
    """Interiors of the blue panels, left to right: a panel's blue reaches
    every edge of its interior, whatever cells it shows."""
    blue_columns = [False] * screen.width
    for y in range(0, screen.height, 2):
        for x in range(screen.width):
            if screen.pixel(x, y) == BLUE:
                blue_columns[x] = True
    found = []
    for left, right in runs(blue_columns):
        if right - left < 20:
            continue
        rows = [any(screen.pixel(x, y) == BLUE for x in range(left, right))
                for y in range(screen.height)]
        top, bottom = max(runs(rows), key=lambda r: r[1] - r[0])
        found.append((left, top, right - left, bottom - top))
    return found


def cells(screen, interior=None):
    left, top, width, height = interior or max(panels(screen), key=lambda p: p[2] * p[3])
    cell_width, cell_height = width // COLUMNS, height // ROWS
    lines = []
    for row in range(ROWS):
        line = ""
        for column in range(COLUMNS):
            x = left + column * cell_width + cell_width // 2
            y = top + row * cell_height + cell_height // 2
            line += "#" if screen.pixel(x, y) in BLOCKS else "."
        lines.append(line)
    return lines


def frames(screen, interior):
    left, top, width, height = interior
    cell_width, cell_height = width // COLUMNS, height // ROWS
    count = 0
    for row in range(ROWS):
        for column in range(COLUMNS):
            x1, y1 = left + column * cell_width, top + row * cell_height
            x2, y2 = x1 + cell_width - 1, y1 + cell_height - 1
            inside = screen.pixel(x1 + cell_width // 2, y1 + cell_height // 2)
            if inside not in BLOCKS:
                continue
            count += 1
            for x, y in ((x1, y1), (x2, y2), (x1, y2), (x2, y1)):
                if screen.pixel(x, y) != (0, 0, 0):
                    sys.exit(f"cell {column + 1},{row + 1}: no frame at {x},{y}")
            for x, y in ((x1 + 1, y1 + 1), (x2 - 1, y2 - 1)):
                if screen.pixel(x, y) != inside:
                    sys.exit(f"cell {column + 1},{row + 1}: a frame wider than a pixel at {x},{y}")
    return count


def main():
    what, path = sys.argv[1], sys.argv[2]
    screen = Screen(path)
    if what == "panels":
        found = panels(screen)
        if len(found) != 2:
            sys.exit(f"{len(found)} blue panels on the screen, not 2")
        for name, (left, top, width, height) in zip(("next", "play"), found):
            print(name, left, top, width, height)
    elif what == "cells":
        interior = tuple(int(v) for v in sys.argv[3:7]) or None
        print("\n".join(cells(screen, interior)))
    elif what == "frames":
        print(frames(screen, tuple(int(v) for v in sys.argv[3:7])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
