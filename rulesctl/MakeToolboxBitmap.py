#!/usr/bin/env python3
"""Writes the rules control's 16 x 15 toolbox bitmap (a playing card with a red heart) as a
24-bit BMP; run by the build. Usage: MakeToolboxBitmap.py OUTPUT.bmp"""
import struct
import sys

WIDTH, HEIGHT = 16, 15
GREY, WHITE, BLACK, RED = (192, 192, 192), (255, 255, 255), (0, 0, 0), (200, 0, 0)
HEART = [".#.#.", "#####", "#####", ".###.", "..#.."]


def pixel(x, y):
    """Colour at (x, y), y counted from the top."""
    if not (3 <= x <= 12 and 1 <= y <= 13):
        return GREY
    if x in (3, 12) or y in (1, 13):
        return BLACK
    hx, hy = x - 5, y - 5
    if 0 <= hx < 5 and 0 <= hy < 5 and HEART[hy][hx] == "#":
        return RED
    return WHITE


def main():
    row_bytes = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(HEIGHT)):  # bottom row first
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        pixels += row + bytes(row_bytes - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    with open(sys.argv[1], "wb") as out:
        out.write(file_header + header + pixels)


if __name__ == "__main__":
    main()
