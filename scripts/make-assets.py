#!/usr/bin/env python3
"""Writes the placeholder pictures, sounds and songs that a project needs.

    scripts/make-assets.py OUT_FOLDER
    scripts/make-assets.py --icon OUT.ico

Creates OUT_FOLDER/image, e_image, wave and bgm. Every picture is a sheet of
coloured cells of the size the programs cut it into, each cell marked with
its number, so a wrong cell or a wrong sheet shows at a glance. Everything is
made from nothing but this script: the output is the same byte for byte on
every run.
"""

import math
import os
import struct
import sys
import zlib

# 3 x 5 glyphs, one string of 15 bits per character, read row by row.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001010010", "8": "111101111101111",
    "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111",
    "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "R": "110101110101101", "S": "011100010001110",
    "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "X": "101101010101101", "Y": "101101010010010",
    "+": "000010111010000", "-": "000000111000000", " ": "000000000000000",
}

# The transparent colour of a new project (its key colour is black).
KEY = (0, 0, 0)
# The colour of the numbers on the cells of a sheet.
LABEL = (250, 250, 250)


def hue(index, count, light=1.0):
    """A colour from a wheel of `count` steps, never black."""
    h = (index % count) / float(count)
    i = int(h * 6)
    f = h * 6 - i
    v = int(200 * light) + 40
    p = 60
    q = int(v - (v - p) * f)
    t = int(p + (v - p) * f)
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]


def darker(color, k=0.55):
    return tuple(max(1, int(c * k)) for c in color)


class Canvas:
    def __init__(self, width, height, color=KEY):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(color) * (width * height))

    def fill(self, x, y, w, h, color):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x0 >= x1 or y0 >= y1:
            return
        run = bytes(color) * (x1 - x0)
        for row in range(y0, y1):
            start = (row * self.width + x0) * 3
            self.pixels[start:start + len(run)] = run

    def frame(self, x, y, w, h, color, thickness=1):
        self.fill(x, y, w, thickness, color)
        self.fill(x, y + h - thickness, w, thickness, color)
        self.fill(x, y, thickness, h, color)
        self.fill(x + w - thickness, y, thickness, h, color)

    def text(self, x, y, text, color, scale=1):
        for ch in text:
            bits = GLYPHS.get(ch.upper(), GLYPHS[" "])
            for i, bit in enumerate(bits):
                if bit == "1":
                    self.fill(x + (i % 3) * scale, y + (i // 3) * scale, scale, scale, color)
            x += 4 * scale

    def text_width(self, text, scale):
        return len(text) * 4 * scale - scale

    def centred_text(self, x, y, w, h, text, color, scale):
        tw = self.text_width(text, scale)
        self.text(x + (w - tw) // 2, y + (h - 5 * scale) // 2, text, color, scale)

    def rows_rgb(self):
        stride = self.width * 3
        for y in range(self.height):
            yield self.pixels[y * stride:(y + 1) * stride]


def png_bytes(canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in canvas.rows_rgb():
        raw.append(0)
        raw += row
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp_bytes(canvas):
    stride = (canvas.width * 3 + 3) & ~3
    pad = b"\0" * (stride - canvas.width * 3)
    rows = list(canvas.rows_rgb())
    body = bytearray()
    for row in reversed(rows):
        bgr = bytearray(row)
        bgr[0::3], bgr[2::3] = row[2::3], row[0::3]
        body += bgr + pad
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    return head + info + bytes(body)


# ---------------------------------------------------------------- pictures

def cell_sheet(width, height, cell_w, cell_h, masked, label, per_row=None, light=1.0):
    """Cells numbered row by row (or by column with per_row=None and tall sheets)."""
    canvas = Canvas(width, height, KEY if masked else (24, 24, 32))
    cols, rows = width // cell_w, height // cell_h
    scale = max(1, min(cell_w, cell_h) // 16)
    for r in range(rows):
        for c in range(cols):
            n = label(c, r)
            color = hue(n, 24, light)
            x, y = c * cell_w, r * cell_h
            if masked:
                # A figure inside a transparent margin.
                m = max(1, cell_w // 8)
                canvas.fill(x + m, y + m, cell_w - 2 * m, cell_h - 2 * m, color)
                canvas.frame(x + m, y + m, cell_w - 2 * m, cell_h - 2 * m, darker(color))
            else:
                canvas.fill(x, y, cell_w, cell_h, color)
                canvas.frame(x, y, cell_w, cell_h, darker(color))
            if cell_h >= 12:
                canvas.centred_text(x, y, cell_w, cell_h, str(n), LABEL, scale)
    return canvas


def character_sheet(sheet, colour_mask):
    # 20 characters a sheet, one 48-pixel row each, 20 frames a row.
    canvas = Canvas(960, 960, KEY)
    for r in range(20):
        number = sheet * 20 + r
        base = hue(number, 20)
        for f in range(20):
            x, y = f * 48, r * 48
            if colour_mask:
                canvas.fill(x + 14, y + 18, 20, 22, (250, 250, 250))
                continue
            bob = (f % 4 == 1) - (f % 4 == 3)
            canvas.fill(x + 16, y + 6 + bob, 16, 14, (240, 200, 160))   # head
            canvas.fill(x + 12, y + 20 + bob, 24, 18, base)             # body
            canvas.fill(x + 14, y + 38, 8, 8, darker(base))             # legs
            canvas.fill(x + 26, y + 38, 8, 8, darker(base))
            canvas.fill(x + 19, y + 11 + bob, 2, 2, (20, 20, 20))      # eyes
            canvas.fill(x + 27, y + 11 + bob, 2, 2, (20, 20, 20))
            if f == 0:
                canvas.text(x + 14, y + 23, str(number % 100).rjust(2), (250, 250, 250), 2)
    return canvas


# The sides' marks on the map units. The map chips take every hue of the
# wheel, each with one channel low, so a saturated mark would vanish on some
# ground: a friend's mark is pale blue, bright on every channel, a foe's near
# black (black itself is the transparent colour). The pale blue stays below
# the white of the menus' arrow, which the play tests look for on the map.
FRIEND_MARK = (200, 230, 255)
FOE_MARK = (16, 16, 16)
# How far, as a distance in RGB, a mark stays from every ground colour.
MARK_CLEARANCE = 100


def map_chara_sheet():
    """Map units in 32 x 32 cells: column = enemy flag + 2 x (picture / 20),
    row = picture mod 20. Both sides of a picture share its colour and
    number; a friend wears a pale blue border with a flag on top, a foe a black
    border with two horns, so the sides are told apart on the map."""
    canvas = Canvas(512, 640, KEY)
    for r in range(20):
        for c in range(16):
            n = (c // 2) * 20 + r
            foe = c % 2 == 1
            x, y = c * 32, r * 32
            side = FOE_MARK if foe else FRIEND_MARK
            canvas.fill(x + 4, y + 4, 24, 24, hue(n, 24, 0.8))
            canvas.frame(x + 4, y + 4, 24, 24, side, 2)
            if foe:
                canvas.fill(x + 4, y + 1, 5, 3, side)
                canvas.fill(x + 23, y + 1, 5, 3, side)
            else:
                canvas.fill(x + 12, y + 1, 8, 3, side)
            canvas.centred_text(x, y, 32, 32, str(n), LABEL, 2)
    return canvas


def check_marks_clear_of(ground):
    """Fails when a side's mark comes near a colour the ground chips show.
    The chips' numbers are left out: a unit's body covers them."""
    colours = {bytes(ground.pixels[i:i + 3]) for i in range(0, len(ground.pixels), 3)} - {bytes(LABEL)}
    for name, mark in (("friend", FRIEND_MARK), ("foe", FOE_MARK)):
        near = min(colours, key=lambda c: math.dist(c, mark))
        if math.dist(near, mark) < MARK_CLEARANCE:
            raise SystemExit("make-assets.py: the %s mark %s is too near the ground colour %s"
                             % (name, mark, tuple(near)))


def effect_sheet(sheet):
    # 16 effects a sheet, one 64-pixel row each, 16 frames a row.
    canvas = Canvas(1024, 1024, KEY)
    for r in range(16):
        color = hue(sheet * 16 + r, 16)
        for f in range(16):
            x, y = f * 64, r * 64
            size = 8 + (f * 48) // 15
            canvas.fill(x + 32 - size // 2, y + 32 - size // 2, size, size, color)
            canvas.frame(x + 32 - size // 2, y + 32 - size // 2, size, size, (250, 250, 250))
    return canvas


def screen(title, color, width=640, height=480):
    canvas = Canvas(width, height, color)
    for i in range(0, width, 32):
        canvas.fill(i, 0, 1, height, darker(color, 0.8))
    for i in range(0, height, 32):
        canvas.fill(0, i, width, 1, darker(color, 0.8))
    canvas.centred_text(0, 0, width, height, title, (250, 250, 250), 6)
    return canvas


def strip_sheet(width, strips, strip_h, color, labels):
    canvas = Canvas(width, strips * strip_h, KEY)
    for i in range(strips):
        canvas.fill(4, i * strip_h + 2, width - 8, strip_h - 4, darker(color))
        canvas.centred_text(0, i * strip_h, width, strip_h, labels[i], (250, 250, 250), max(1, strip_h // 10))
    return canvas


def digit_sheet(width, height, color):
    canvas = Canvas(width, height, KEY)
    cell = width // 10
    for d in range(10):
        canvas.centred_text(d * cell, 0, cell, height, str(d), color, max(1, height // 8))
    return canvas


def accessory():
    """Cursors and marks on a transparent sheet, at the cells the scenes cut."""
    canvas = Canvas(256, 288, KEY)
    white, grey, gold = (250, 250, 250), (160, 160, 160), (250, 220, 80)
    canvas.fill(66, 3, 10, 10, white)                      # menu arrow (64, 0)
    canvas.fill(82, 3, 10, 10, grey)                       # arrow of the menu waiting below (80, 0)
    canvas.frame(0, 32, 32, 32, gold, 2)                   # map and grid cursor (0, 32)
    canvas.frame(32, 32, 32, 32, grey, 2)                  # cell already chosen (32, 32)
    # Move and attack marks, two frames each (y 64), drawn over the units:
    # a border and a lattice of dots, so that the unit shows between them.
    for i, color in enumerate([(80, 140, 250), (110, 170, 250), (250, 90, 80), (250, 130, 110)]):
        canvas.frame(32 * i + 2, 66, 28, 28, color, 2)
        for dy in range(4, 29, 4):
            for dx in range(4, 29, 4):
                canvas.fill(32 * i + dx, 64 + dy, 1, 1, color)
    canvas.frame(0, 96, 32, 32, (250, 80, 80), 3)          # target cursor (0, 96)
    canvas.fill(64, 16, 16, 16, gold)                      # leader mark (64, 16)
    canvas.text(68, 21, "L", (120, 60, 0))
    canvas.fill(82, 18, 12, 12, (120, 200, 250))           # class flag mark (80, 16)
    canvas.fill(64, 96, 30, 1, (20, 20, 20))               # HP bar: frame row, fill row, low fill row
    canvas.fill(64, 97, 30, 1, (80, 230, 90))
    canvas.fill(64, 98, 30, 1, (240, 70, 60))
    canvas.fill(66, 114, 12, 12, (230, 230, 230))          # equip mark (64, 112)
    canvas.text(69, 117, "E", (40, 40, 160))
    for i, color in enumerate([(90, 90, 120), (120, 160, 250), (120, 90, 90), (250, 140, 120)]):
        canvas.fill(32 * i + 6, 198, 20, 20, color)        # arena win pips (y 192)
    for i in range(10):                                    # title and list cursor (0, 0)
        canvas.fill(10, 6 + i, i + 1, 1, white)
        canvas.fill(10, 25 - i, i + 1, 1, white)
    # The party on the world map: facing down, up, left, right, two steps each.
    eyes = {"down": [(9, 16), (19, 16)], "up": [], "left": [(7, 12)], "right": [(21, 12)]}
    for (fx, fy), facing in [((0, 128), "down"), ((64, 128), "up"), ((64, 160), "left"), ((0, 160), "right")]:
        for step in (0, 1):
            x, y = fx + 32 * step, fy
            canvas.fill(x + 8, y + 4 + step, 16, 24, (240, 200, 90))
            canvas.fill(x + 10, y + 6 + step, 12, 6, (90, 60, 40))
            for ex, ey in eyes[facing]:
                canvas.fill(x + ex, y + ey - 4 + step, 4, 4, (30, 30, 60))
    canvas.fill(4, 228, 56, 56, (70, 110, 220))            # arena side markers (y 224)
    canvas.fill(68, 228, 56, 56, (220, 80, 70))
    canvas.text(24, 248, "A", white, 4)
    canvas.text(88, 248, "B", white, 4)
    return canvas


def time_gauge():
    """The battle's time bar (500 x 32) and its 4-pixel marks from x 512."""
    canvas = Canvas(560, 32, (0, 0, 0))
    canvas.fill(0, 8, 500, 16, (60, 60, 90))
    canvas.frame(0, 8, 500, 16, (200, 200, 230))
    for x, color in ((512, (250, 250, 250)), (516, (250, 200, 60)), (528, (120, 170, 250)),
                     (536, (60, 90, 150)), (544, (250, 120, 110)), (552, (150, 60, 60))):
        canvas.fill(x, 0, 4, 32, color)
    return canvas


def number_sheet():
    """Damage digits in 16 x 32 cells: the miss mark in row 0, then a row of
    0-9 per style (hit, critical, recovery)."""
    canvas = Canvas(160, 128, KEY)
    canvas.text(1, 10, "MISS", (200, 200, 200), 3)
    for style, color in ((1, (250, 250, 250)), (2, (250, 200, 60)), (3, (100, 250, 120))):
        for d in range(10):
            canvas.centred_text(d * 16, style * 32, 16, 32, str(d), color, 3)
    return canvas


def pictures():
    out = {}
    # Map chips: 8 columns of 32 x 32 cells, chips 0 to 255.
    out["image/MapChip.png"] = cell_sheet(256, 1024, 32, 32, False, lambda c, r: r * 8 + c)
    out["image/MapChara.png"] = map_chara_sheet()
    check_marks_clear_of(out["image/MapChip.png"])
    for k in range(8):
        out["image/Character%d.png" % (k + 1)] = character_sheet(k, False)
        out["image/Character%d_color.png" % (k + 1)] = character_sheet(k, True)
    # Event graphics: columns 64 wide (two 32-pixel frames), rows 32 high.
    out["image/Event.png"] = cell_sheet(1024, 1024, 32, 32, True, lambda c, r: (c // 2) * 32 + r)
    out["image/WorldBack.png"] = screen("WORLD", (40, 90, 60))
    out["image/WorldMapChip.png"] = cell_sheet(256, 256, 32, 32, False, lambda c, r: r * 8 + c)
    # World events: row = graphic, column 0 open, column 1 cleared.
    out["image/WorldEvent.png"] = cell_sheet(64, 1024, 32, 32, True, lambda c, r: r, light=0.9)
    out["image/Symbol.png"] = cell_sheet(512, 256, 16, 16, True, lambda c, r: r * 32 + c)
    for k in range(8):
        out["image/Effect%d.png" % (k + 1)] = effect_sheet(k)
    out["image/Accessory.png"] = accessory()
    # The game's own pictures.
    out["image/Palette.bmp"] = cell_sheet(16, 16, 1, 1, False, lambda c, r: r * 16 + c)
    out["image/Debug.png"] = screen("DEBUG", (60, 60, 60), 256, 64)
    out["image/Back_WorldMap.png"] = screen("WORLD MAP", (30, 60, 110))
    out["image/Back_WorldMapMenu.png"] = screen("MENU", (70, 50, 100))
    out["image/Back_StageMap.png"] = screen("STAGE", (40, 80, 40))
    out["image/Back_Battle.png"] = screen("BATTLE", (110, 50, 40))
    out["image/Loading.png"] = screen("LOADING", (20, 20, 40))
    out["image/Window.png"] = screen("", (40, 60, 140))
    out["image/Title.png"] = screen("TITLE", (90, 30, 60))
    out["image/GameMode.png"] = strip_sheet(192, 4, 32, (90, 120, 200), ["NEW", "LOAD", "OPTION", "EXIT"])
    out["image/Time.png"] = time_gauge()
    out["image/Number.png"] = number_sheet()
    out["image/Number_b.png"] = digit_sheet(160, 32, (120, 200, 250))
    out["image/Word.png"] = strip_sheet(320, 2, 128, (200, 60, 60), ["CLEAR", "OVER"])
    out["image/back/Back_Grass.png"] = screen("GRASS", (60, 130, 50))
    # Toolbar buttons of the editor, 16 x 15 each.
    for name, labels in (("ToolBar_Palette", "MEV"), ("ToolBar_TestPlay", "T"),
                         ("ToolBar_Pen", "PLRF"), ("ToolBar_WorldPalette", "ME")):
        canvas = Canvas(16 * len(labels), 15, (192, 192, 192))
        for i, ch in enumerate(labels):
            canvas.frame(i * 16 + 1, 1, 14, 13, (128, 128, 128))
            canvas.text(i * 16 + 5, 5, ch, (0, 0, 128))
        out["e_image/%s.bmp" % name] = canvas
    return out


# ---------------------------------------------------------------- sounds

RATE = 22050


def wav_bytes(notes):
    """notes: (frequency in Hz or 0 for rest, seconds) played one after another."""
    samples = bytearray()
    for freq, seconds in notes:
        count = int(RATE * seconds)
        for i in range(count):
            # A short fade at both ends keeps the tone from clicking.
            env = min(1.0, i / 200.0, (count - i) / 400.0)
            value = 0.0
            if freq:
                value = 0.35 * env * math.sin(2 * math.pi * freq * i / RATE)
            samples += struct.pack("<h", int(value * 32767))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", len(body)) + body


SOUNDS = {
    # The editor's and the game's interface sounds.
    "wave/決定.wav": [(880, 0.06), (1320, 0.08)],
    "wave/キャンセル.wav": [(660, 0.06), (440, 0.08)],
    "wave/エラー.wav": [(220, 0.08), (0, 0.03), (220, 0.12)],
    "wave/コピー.wav": [(1000, 0.04), (0, 0.02), (1200, 0.04)],
    "wave/free.wav": [(523, 0.1), (659, 0.1), (784, 0.15)],
}


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def midi_bytes(tempo_bpm, program, melody, bass):
    """A format 0 song: one melody over a bass, each a list of (note, beats)."""
    ticks = 96
    events = []  # (tick, order, bytes)

    def add_line(channel, line, velocity):
        tick = 0
        for note, beats in line:
            length = int(beats * ticks)
            if note:
                events.append((tick, 1, bytes([0x90 | channel, note, velocity])))
                events.append((tick + length - 4, 0, bytes([0x80 | channel, note, 0])))
            tick += length
        return tick

    end = max(add_line(0, melody, 96), add_line(1, bass, 72))
    track = bytearray()
    track += b"\x00\xFF\x51\x03" + (60000000 // tempo_bpm).to_bytes(3, "big")
    track += bytes([0x00, 0xC0, program, 0x00, 0xC1, 33])
    last = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        track += varlen(tick - last) + data
        last = tick
    track += varlen(end - last) + b"\xFF\x2F\x00"
    head = b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks)
    return head + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def scale_line(root, steps, beats=0.5):
    major = [0, 2, 4, 5, 7, 9, 11, 12, 14, 16]
    return [(root + major[s] if s is not None else 0, beats) for s in steps]


SONGS = {
    "bgm/Free.mid": (110, 0, scale_line(60, [0, 2, 4, 7, 4, 2, 0, None]), scale_line(48, [0, 4], 2)),
    "bgm/Title.mid": (96, 48, scale_line(64, [0, 4, 7, 9, 7, 4, 2, 0, 1, 2, 4, 2, 0, None, 0, None]),
                      scale_line(40, [0, 5, 3, 4], 2)),
    "bgm/WorldMap.mid": (120, 73, scale_line(67, [0, 2, 4, 2, 0, 4, 7, 4, 5, 4, 2, 1, 0, None, 0, None]),
                         scale_line(43, [0, 3, 4, 0], 2)),
    "bgm/Stage.mid": (132, 24, scale_line(57, [0, 0, 2, 4, 2, 0, 5, 4, 2, 2, 4, 5, 4, 2, 0, None]),
                      scale_line(45, [0, 3, 4, 4], 2)),
    "bgm/Battle.mid": (168, 30, scale_line(62, [0, 0, 3, 0, 4, 3, 2, 0, 0, 0, 3, 0, 5, 4, 3, 2]),
                       scale_line(38, [0, 0, 3, 4], 2)),
    "bgm/Option.mid": (90, 11, scale_line(72, [4, 2, 0, 2, 4, 4, 4, None]), scale_line(48, [0, 4], 2)),
}


def icon_bytes():
    """The game program's 32 x 32 icon: a sword on a shield, 32-bit colour."""
    size = 32
    canvas = Canvas(size, size, (0, 0, 0))
    canvas.fill(6, 4, 20, 18, (40, 80, 170))
    canvas.fill(9, 22, 14, 4, (40, 80, 170))
    canvas.fill(12, 26, 8, 3, (40, 80, 170))
    canvas.frame(6, 4, 20, 18, (230, 200, 90), 2)
    canvas.fill(15, 6, 2, 18, (235, 235, 240))
    canvas.fill(11, 20, 10, 2, (230, 200, 90))
    shape = [[False] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            shape[y][x] = canvas.pixels[(y * size + x) * 3:(y * size + x) * 3 + 3] != b"\0\0\0"
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b = canvas.pixels[(y * size + x) * 3:(y * size + x) * 3 + 3]
            pixels += bytes([b, g, r, 255 if shape[y][x] else 0])
    mask = bytearray()
    for y in reversed(range(size)):
        row = 0
        for x in range(size):
            if not shape[y][x]:
                row |= 1 << (31 - x)
        mask += struct.pack(">I", row)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + bytes(pixels) + bytes(mask)
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22) + image


def write(root, relative, data):
    path = os.path.join(root, *relative.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return  # unchanged: keep the time stamp for the build
    except OSError:
        pass
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--icon":
        folder, name = os.path.split(os.path.abspath(sys.argv[2]))
        write(folder, name, icon_bytes())
        return 0
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make-assets.py OUT_FOLDER | --icon OUT.ico\n")
        return 2
    root = sys.argv[1]
    for relative, canvas in pictures().items():
        write(root, relative, bmp_bytes(canvas) if relative.endswith(".bmp") else png_bytes(canvas))
    for relative, notes in SOUNDS.items():
        write(root, relative, wav_bytes(notes))
    for relative, (tempo, program, melody, bass) in SONGS.items():
        write(root, relative, midi_bytes(tempo, program, melody, bass))
    return 0


if __name__ == "__main__":
    sys.exit(main())
