#!/usr/bin/env python3
"""Makes an animated PNG of one glide of the formula tutorial's curve.

The window runs headless under klangvirke-script; every 100 ms (one step of
the glide) the tutorial's graph is read back from the headless raster with
`dump pixels`, and the frames are written as an APNG.

    glide_animation.py KLANGVIRKE_SCRIPT OUT.png
"""
import json
import struct
import subprocess
import sys
import zlib

LEFT, TOP, WIDTH, HEIGHT = 30, 28, 640, 210  # the graph's frame and a margin
FRAMES = 12


def script():
    lines = ["click BtVisFormler", "wait 200", "click RbSJa", "wait 6000", "click RbSIJa"]
    for _ in range(FRAMES):
        lines.append(f"dump pixels {LEFT} {TOP} {WIDTH} {HEIGHT}")
        lines.append("wait 100")
    return "\n".join(lines) + "\n"


def frames(tool):
    out = subprocess.run([tool, "-"], input=script(), capture_output=True, text=True, check=True)
    for line in out.stdout.splitlines():
        dump = json.loads(line)
        if "rows" in dump:
            yield [bytes.fromhex("".join(c[1:] for c in row.split(" "))) for row in dump["rows"]]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def apng(images):
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    out = [b"\x89PNG\r\n\x1a\n", chunk(b"IHDR", header),
           chunk(b"acTL", struct.pack(">II", len(images), 0))]
    sequence = 0
    for n, rows in enumerate(images):
        control = struct.pack(">IIIIIHHBB", sequence, WIDTH, HEIGHT, 0, 0, 1, 10, 0, 0)
        out.append(chunk(b"fcTL", control))
        sequence += 1
        data = zlib.compress(b"".join(b"\x00" + row for row in rows), 9)
        if n == 0:
            out.append(chunk(b"IDAT", data))
        else:
            out.append(chunk(b"fdAT", struct.pack(">I", sequence) + data))
            sequence += 1
    out.append(chunk(b"IEND", b""))
    return b"".join(out)


def main():
    tool, target = sys.argv[1], sys.argv[2]
    images = list(frames(tool))
    if len(images) != FRAMES:
        sys.exit(f"expected {FRAMES} frames, got {len(images)}")
    with open(target, "wb") as file:
        file.write(apng(images))


if __name__ == "__main__":
    main()
