#!/usr/bin/env python3
"""Writes resources/BrowseIcon.ico, the picture of the dictionary dialogs' browse buttons:
a folder with a magnifying glass over its corner, 16 x 16 pixels, 32 bits with alpha.

Usage: browse_icon.py [output path]
"""
import struct
import sys
from pathlib import Path

PICTURE = [
    "................",
    "................",
    ".oooo...........",
    "oYYYYo..........",
    "oYYYYYoooooooo..",
    "oyyyyyyyyyyyyyo.",
    "oYYYYYYYYYYYYYo.",
    "oYYYYYYYYkkkYYo.",
    "oYYYYYYYkbbbkYo.",
    "oYYYYYYkbwbbbko.",
    "oYYYYYYkbbbbbko.",
    "oYYYYYYkbbbbbko.",
    "oooooooookbbbk..",
    ".........kkkkhh.",
    "..............hh",
    "...............h",
]
COLOURS = {
    "o": (150, 104, 18),   # folder outline
    "Y": (240, 196, 84),   # folder
    "y": (255, 226, 150),  # the folder's upper edge, lit
    "k": (56, 56, 64),     # glass rim
    "b": (170, 214, 240),  # lens
    "w": (255, 255, 255),  # the lens's highlight
    "h": (72, 52, 40),     # handle
}
SIZE = 16


def icon_bytes():
    assert len(PICTURE) == SIZE and all(len(row) == SIZE for row in PICTURE)
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(PICTURE):  # bottom-up, as bitmaps are stored
        bits = 0
        for x, ch in enumerate(row):
            if ch == ".":
                pixels += bytes((0, 0, 0, 0))
                bits |= 1 << (31 - x)
            else:
                r, g, b = COLOURS[ch]
                pixels += bytes((b, g, r, 255))
        mask += struct.pack(">I", bits)  # rows padded to 32 bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources" / "BrowseIcon.ico"
    out.write_bytes(icon_bytes())


if __name__ == "__main__":
    main()
