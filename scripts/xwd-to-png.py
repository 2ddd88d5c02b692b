#!/usr/bin/env python3
"""Converts a TrueColor XWD picture (as xwd writes from Xvfb) to PNG, optionally cropped.
Usage: xwd-to-png.py IN.xwd OUT.png [X Y WIDTH HEIGHT]"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bytes_per_line = fields[7], fields[12]
    masks, colours = fields[14:17], fields[19]
    # Xvfb's depth 24 says 24 bits per pixel but stores each pixel in 32.
    if bytes_per_line < width * 4:
        sys.exit("only pixels stored in 32 bits are read")
    image = data[header_size + colours * 12:]
    order = "<" if byte_order == 0 else ">"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        line = struct.unpack_from(order + "%dI" % width, image, y * bytes_per_line)
        rows.append(bytes(b for p in line for b in ((p >> shifts[0]) & 255, (p >> shifts[1]) & 255,
                                                     (p >> shifts[2]) & 255)))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


width, height, rows = read_xwd(sys.argv[1])
if len(sys.argv) == 7:
    x, y, w, h = map(int, sys.argv[3:7])
    rows = [row[x * 3:(x + w) * 3] for row in rows[y:y + h]]
    width, height = w, h
write_png(sys.argv[2], width, height, rows)
