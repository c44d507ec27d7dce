#!/usr/bin/env python3
"""Writes the stand-in's subject pictures: flat squares with a lighter band, one colour a subject.

oversized.png is one pixel wider than the app takes, for checking that the app refuses it.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

SUBJECTS = {
    "physics": (52, 101, 164),
    "chemistry": (46, 139, 87),
    "biology": (214, 120, 40),
    "maths": (128, 72, 160),
}


def png(width, height, row_of):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row_of(y) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def subject_picture(colour, size=64):
    light = tuple(min(255, c + 70) for c in colour)
    flat = bytes(colour) * size
    band = bytes(light) * size

    def row(y):
        return band if size * 3 // 8 <= y < size * 5 // 8 else flat

    return png(size, size, row)


def main():
    for name, colour in SUBJECTS.items():
        with open(os.path.join(HERE, name + ".png"), "wb") as out:
            out.write(subject_picture(colour))
    with open(os.path.join(HERE, "oversized.png"), "wb") as out:
        out.write(png(4097, 4, lambda y: bytes((200, 200, 200)) * 4097))


if __name__ == "__main__":
    main()
