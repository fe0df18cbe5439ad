#!/usr/bin/env python3
"""Writes the table control's 16 x 15 toolbox bitmap (a green table with a card on it) as a
24-bit BMP; run by the build. Usage: MakeToolboxBitmap.py OUTPUT.bmp"""
import struct
import sys

WIDTH, HEIGHT = 16, 15
GREY, GREEN, WHITE, BLACK, RED = (192, 192, 192), (0, 120, 40), (255, 255, 255), (0, 0, 0), (200, 0, 0)


def pixel(x, y):
    """Colour at (x, y), y counted from the top: a table top with a card in its middle."""
    if not (1 <= x <= 14 and 2 <= y <= 12):
        return GREY
    if 5 <= x <= 10 and 4 <= y <= 10:
        if x in (5, 10) or y in (4, 10):
            return BLACK
        return RED if (x, y) in ((7, 6), (8, 6), (7, 7), (8, 7), (7, 8), (8, 8)) else WHITE
    return GREEN


def main():
    row_bytes = (WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(HEIGHT)):  # bottom row first
        row = b"".join(bytes(reversed(pixel(x, y))) for x in range(WIDTH))
        rows.append(row + bytes(row_bytes - len(row)))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(sys.argv[1], "wb") as out:
        out.write(head + info + pixels)


if __name__ == "__main__":
    main()
