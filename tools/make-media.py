#!/usr/bin/env python3
"""Makes Miotelnik's own clip and sounds, deterministically:
  resources/media/monitor.avi  a monitor being swept clean by a little broom
                               (8-bit RLE8 AVI, the format the player reads)
  resources/media/jablko.wav   scan start: a short bright "pop"
  resources/media/gotowe.wav   scan end: a rising two-note chime
  resources/media/alert.wav    risky file: two short low beeps
Run it again only to change them; the outputs are committed."""

import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "media")

# ---------------------------------------------------------------- clip
W, H = 64, 32
FRAMES = 10
FPS = 8

PALETTE = [
    (0, 0, 0),        # 0 transparent-looking background (window colour is drawn behind)
    (192, 192, 192),  # 1 monitor case
    (128, 128, 128),  # 2 case shadow
    (24, 64, 160),    # 3 screen
    (90, 70, 40),     # 4 dust
    (150, 100, 40),   # 5 broom handle
    (230, 190, 80),   # 6 broom bristles
    (255, 255, 255),  # 7 highlight
    (64, 64, 64),     # 8 stand
]
BACKGROUND = 0


def draw_frame(n):
    px = [[BACKGROUND] * W for _ in range(H)]

    def rect(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(H, y1)):
            for x in range(max(0, x0), min(W, x1)):
                px[y][x] = c

    # Monitor: case, screen, stand.
    rect(14, 2, 50, 26, 1)
    rect(14, 25, 50, 26, 2)
    rect(17, 5, 47, 23, 3)
    rect(28, 26, 36, 29, 8)
    rect(22, 29, 42, 31, 8)
    # The broom sweeps left to right; dust stays only right of it.
    broom_x = 12 + (n * 34) // (FRAMES - 1)
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.randrange(18, 46), rng.randrange(6, 22)
        if x > broom_x + 3:
            px[y][x] = 4
    # Broom: diagonal handle and a bristle block at the bottom.
    for i in range(14):
        x, y = broom_x + 6 - i // 2, 4 + i
        if 0 <= x < W and 0 <= y < H:
            px[y][x] = 5
    rect(broom_x - 2, 17, broom_x + 5, 22, 6)
    rect(broom_x - 2, 17, broom_x + 5, 18, 7)
    return px


def rle8(rows_top_down):
    """BI_RLE8: bottom-up rows, encoded runs, end-of-line 0 0, end-of-bitmap 0 1."""
    out = bytearray()
    for row in reversed(rows_top_down):
        x = 0
        while x < W:
            run = 1
            while x + run < W and run < 255 and row[x + run] == row[x]:
                run += 1
            out += bytes((run, row[x]))
            x += run
        out += b"\x00\x00"
    out[-2:] = b"\x00\x01"
    return bytes(out)


def chunk(fourcc, data):
    pad = b"\x00" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + pad


def make_avi():
    frames = [rle8(draw_frame(n)) for n in range(FRAMES)]
    usec = 1000000 // FPS
    avih = struct.pack("<IIIIIIIIII4I", usec, 0, 0, 0x10, FRAMES, 0, 1, 0, W, H, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"RLE ", 0, 0, 0, 0, 1, FPS, 0, FRAMES, 0,
                       0xFFFFFFFF, 0, 0, 0, W, H)
    bih = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, 0, 0, 0, len(PALETTE), len(PALETTE))
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    strl = b"LIST" + struct.pack("<I", 4 + len(chunk(b"strh", strh)) + len(chunk(b"strf", bih + pal))) \
        + b"strl" + chunk(b"strh", strh) + chunk(b"strf", bih + pal)
    hdrl_body = b"hdrl" + chunk(b"avih", avih) + strl
    hdrl = b"LIST" + struct.pack("<I", len(hdrl_body)) + hdrl_body
    movi_body = b"movi"
    index = b""
    for f in frames:
        offset = len(movi_body)
        movi_body += chunk(b"00dc", f)
        index += struct.pack("<4sIII", b"00dc", 0x10, offset, len(f))
    movi = b"LIST" + struct.pack("<I", len(movi_body)) + movi_body
    body = b"AVI " + hdrl + movi + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body


# ---------------------------------------------------------------- sounds
RATE = 22050


def write_wav(name, samples):
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 20000)) for s in samples))


def tone(freq, seconds, decay=8.0, start=0.0):
    n = int(seconds * RATE)
    return [math.sin(2 * math.pi * freq * i / RATE + start) * math.exp(-decay * i / n) for i in range(n)]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "monitor.avi"), "wb") as f:
        f.write(make_avi())
    pop = [a * 0.7 + b * 0.3 for a, b in zip(tone(880, 0.12, 6), tone(1760, 0.12, 10))]
    write_wav("jablko.wav", pop)
    write_wav("gotowe.wav", tone(660, 0.18, 3) + tone(990, 0.35, 4))
    write_wav("alert.wav", tone(330, 0.12, 1) + silence(0.06) + tone(330, 0.12, 1))


if __name__ == "__main__":
    main()
