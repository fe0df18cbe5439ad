#!/usr/bin/env python3
"""Takes a picture of an X display as a person sees it (the root window, through xwd) and writes
it as PNG; with --pixels also as a binary PPM (P6) that the Windows tests read back.

    tools/screenshot.py [--display :N] [--pixels OUT.ppm] OUT.png

Each file appears whole (written beside, then renamed); the PPM is written last, so a caller
that waits for it finds the PNG ready too. When the picture cannot be taken, the reason goes to
standard error and, with --pixels, to OUT.ppm.failed (a Windows caller under Wine has no exit
status to read)."""

import argparse
import os
import struct
import subprocess
import sys
import zlib

XWD_HEADER = struct.Struct(">25I")
Z_PIXMAP = 2


class CaptureError(Exception):
    pass


def take_xwd(display):
    try:
        result = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                                capture_output=True, timeout=30, check=False)
    except FileNotFoundError:
        raise CaptureError("xwd is missing (package x11-apps; tools/setup.sh installs it)")
    except subprocess.TimeoutExpired:
        raise CaptureError("xwd did not answer within 30 s")
    if result.returncode != 0:
        raise CaptureError("xwd failed: " + result.stderr.decode(errors="replace").strip())
    return result.stdout


def shift_of(mask):
    """The byte (0 = lowest) that a colour mask of 8 bits selects, or None."""
    for byte in range(4):
        if mask == 0xFF << (8 * byte):
            return byte
    return None


def rgb_from_xwd(data):
    """(width, height, RGB bytes, top row first) of a true-colour ZPixmap dump."""
    if len(data) < XWD_HEADER.size:
        raise CaptureError("the xwd dump is shorter than its header")
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, colours, *_rest) = XWD_HEADER.unpack_from(data)
    if pixmap_format != Z_PIXMAP or bits_per_pixel not in (24, 32):
        raise CaptureError("unsupported xwd layout: format %d, %d bits per pixel"
                           % (pixmap_format, bits_per_pixel))
    step = bits_per_pixel // 8
    shifts = [shift_of(mask) for mask in (red_mask, green_mask, blue_mask)]
    if None in shifts or max(shifts) >= step:
        raise CaptureError("unsupported colour masks %06x %06x %06x"
                           % (red_mask, green_mask, blue_mask))
    if byte_order == 1:  # most significant byte first
        shifts = [step - 1 - shift for shift in shifts]
    start = header_size + colours * 12
    if width <= 0 or height <= 0 or len(data) < start + bytes_per_line * height:
        raise CaptureError("the xwd dump is shorter than its %d x %d image" % (width, height))
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        out = y * width * 3
        for channel, shift in enumerate(shifts):
            rgb[out + channel:out + width * 3:3] = row[shift::step]
    return width, height, bytes(rgb)


def png_bytes(width, height, rgb):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    stride = width * 3
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def write_whole(path, content):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    partial = path + ".partial"
    with open(partial, "wb") as out:
        out.write(content)
    os.replace(partial, path)


def main():
    parser = argparse.ArgumentParser(description="Picture of an X display's root window.")
    parser.add_argument("png", help="the PNG to write")
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ""))
    parser.add_argument("--pixels", help="also write the picture as a binary PPM here")
    args = parser.parse_args()
    if args.pixels:
        for stale in (args.pixels, args.pixels + ".failed"):
            if os.path.exists(stale):
                os.remove(stale)
    try:
        if not args.display:
            raise CaptureError("no display: set DISPLAY or pass --display")
        width, height, rgb = rgb_from_xwd(take_xwd(args.display))
        write_whole(args.png, png_bytes(width, height, rgb))
        if args.pixels:
            write_whole(args.pixels, b"P6\n%d %d\n255\n" % (width, height) + rgb)
    except (CaptureError, OSError) as error:
        print("screenshot: %s" % error, file=sys.stderr)
        if args.pixels:
            write_whole(args.pixels + ".failed", str(error).encode())
        return 1
    print("screenshot: %d x %d from %s written to %s" % (width, height, args.display, args.png))
    return 0


if __name__ == "__main__":
    sys.exit(main())
