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

    def outlined_text(self, x, y, text, color, outline, scale=1):
        """The text over a one-pixel rim of the outline colour."""
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    self.text(x + dx, y + dy, text, outline, scale)
        self.text(x, y, text, color, scale)

    def octagon(self, x, y, size, cut, color):
        """A square of the size with its corners cut off by `cut` pixels."""
        for dy in range(size):
            inset = max(0, cut - dy, cut - (size - 1 - dy))
            self.fill(x + inset, y + dy, size - 2 * inset, 1, color)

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


def held_thing(canvas, x, y, blade, foes):
    """What a figure holds in its right hand: a blade (a friend's sword, a
    foe's axe) or a staff with an orb."""
    if not blade:
        canvas.fill(x + 38, y + 6, 2, 40, (120, 90, 60))
        canvas.fill(x + 36, y + 2, 6, 6, (120, 200, 250))
    elif foes:
        canvas.fill(x + 38, y + 8, 2, 30, (120, 90, 60))               # axe: haft
        canvas.fill(x + 40, y + 8, 6, 9, (190, 190, 200))              # and blade
    else:
        canvas.fill(x + 38, y + 10, 3, 20, (205, 210, 220))            # sword: blade
        canvas.fill(x + 35, y + 30, 9, 2, (220, 180, 60))              # guard
        canvas.fill(x + 38, y + 32, 3, 5, (120, 80, 50))               # grip


def character_sheet(sheet, colour_mask):
    """20 characters a sheet, one 48-pixel row each, 20 frames a row; the
    colour sheet (colour_mask) holds the parts a class's colour turns. The
    sheets of odd number (pictures 20 to 39, 60 to 79, ...) hold foes: a
    horned dark helmet over red eyes and a dark cloak over the body, so a
    foe's class picture shows as one in battle and on the status screen;
    the others hold plain people. Odd rows hold a blade, even rows a staff,
    and neighbouring pictures differ in colour, so two pictures of a side
    are told apart by shape and colour. The figures carry no number: the
    battle shows the left side's picture mirrored, where a number would
    read backwards."""
    canvas = Canvas(960, 960, KEY)
    foes = sheet % 2 == 1
    for r in range(20):
        number = sheet * 20 + r
        # A step of 7 in 20 sets neighbours far apart on the wheel, and the
        # foes' half a turn from the friends' of the same row.
        base = hue(number * 7 + 10 * foes, 20)
        for f in range(20):
            x, y = f * 48, r * 48
            bob = (f % 4 == 1) - (f % 4 == 3)
            if colour_mask:
                # The body in its own colour, which the class's colour
                # shift turns.
                canvas.fill(x + 12, y + 20 + bob, 24, 18, base)
                continue
            if foes:
                canvas.fill(x + 9, y + 18 + bob, 30, 22, (40, 36, 44))        # cloak
            held_thing(canvas, x, y + bob, r % 2 == 1, foes)
            canvas.fill(x + 16, y + 6 + bob, 16, 14, (240, 200, 160))   # head
            canvas.fill(x + 12, y + 20 + bob, 24, 18, base)             # body
            canvas.fill(x + 14, y + 38, 8, 8, darker(base))             # legs
            canvas.fill(x + 26, y + 38, 8, 8, darker(base))
            eyes = (20, 20, 20)
            if foes:
                helmet = (60, 58, 70)
                canvas.fill(x + 14, y + 3 + bob, 20, 8, helmet)
                canvas.fill(x + 11, y + 0 + bob, 3, 6, helmet)          # horns
                canvas.fill(x + 34, y + 0 + bob, 3, 6, helmet)
                canvas.fill(x + 19, y + 14 + bob, 10, 2, helmet)        # a frown
                eyes = (230, 30, 30)
            canvas.fill(x + 19, y + 11 + bob, 2, 2, eyes)               # eyes
            canvas.fill(x + 27, y + 11 + bob, 2, 2, eyes)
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
# The marks drawn over the ground: a pale line beside a near-black one, so
# one of the two stands out on every ground, the chips' white numbers too.
# The pale tints stay below the white of the menus' arrow as well.
MARK_DARK = (16, 16, 16)
MOVE_MARKS = ((170, 210, 255), (200, 228, 255))    # two frames, blinking
ATTACK_MARKS = ((255, 175, 205), (255, 205, 225))
CURSOR_MARK = (250, 220, 80)
CHOSEN_MARK = (170, 170, 170)
TARGET_MARK = (255, 120, 120)
# Damage digits in battle, drawn over the land's chips: each style's colour
# inside a near-black rim.
DIGIT_RIM = (16, 16, 16)
DIGIT_STYLES = (("miss", (200, 200, 200)), ("hit", (255, 150, 90)), ("critical", (255, 225, 60)),
                ("recovery", (110, 250, 130)))
DIGIT_MARKS = [("%s digits" % style, (color, DIGIT_RIM)) for style, color in DIGIT_STYLES]
# The HP bar over a unit is one row of pixels, the fill over the frame: the
# fill alone must stand out on the land, so neither is a green of the grass.
HP_FILL = (120, 245, 255)
HP_LOW_FILL = (240, 70, 60)


def map_chara_sheet():
    """Map units in 32 x 32 cells: column = enemy flag + 2 x (picture / 20),
    row = picture mod 20. Both sides of a picture share its colour and
    number; their shape and fill differ, so the sides are told apart on the
    map: a friend is a square of the colour in a pale blue border with a
    flag on top, a foe a near-black octagon ringed in the colour, with two
    horns."""
    canvas = Canvas(512, 640, KEY)
    for r in range(20):
        for c in range(16):
            n = (c // 2) * 20 + r
            x, y = c * 32, r * 32
            color = hue(n, 24, 0.8)
            if c % 2 == 1:
                canvas.octagon(x + 3, y + 4, 26, 7, FOE_MARK)
                canvas.octagon(x + 5, y + 6, 22, 6, color)
                canvas.octagon(x + 7, y + 8, 18, 5, FOE_MARK)
                for step in range(4):
                    canvas.fill(x + 5 + step // 2, y + step, 3, 1, FOE_MARK)
                    canvas.fill(x + 24 - step // 2, y + step, 3, 1, FOE_MARK)
            else:
                canvas.fill(x + 4, y + 4, 24, 24, color)
                canvas.frame(x + 4, y + 4, 24, 24, FRIEND_MARK, 2)
                canvas.fill(x + 12, y + 1, 8, 3, FRIEND_MARK)
            canvas.centred_text(x, y, 32, 32, str(n), LABEL, 2)
    return canvas


def ground_colours(ground, labels):
    colours = {bytes(ground.pixels[i:i + 3]) for i in range(0, len(ground.pixels), 3)}
    return colours if labels else colours - {bytes(LABEL)}


def check_clear_of(colours, name, parts):
    """Fails when on some ground colour no colour of the mark stands out."""
    for ground in colours:
        if max(math.dist(ground, part) for part in parts) < MARK_CLEARANCE:
            raise SystemExit("make-assets.py: no colour of the %s %s stands out on the ground colour %s"
                             % (name, " ".join(str(p) for p in parts), tuple(ground)))


def check_marks_clear_of(ground):
    """Fails when a mark drawn over the ground chips comes near a colour they
    show. The side marks leave out the chips' numbers, which a unit's body
    covers; the marks over the ground and the battle's damage digits, drawn
    over the land's chips, stand out on the numbers too."""
    for name, mark in (("friend mark", FRIEND_MARK), ("foe mark", FOE_MARK)):
        check_clear_of(ground_colours(ground, False), name, (mark,))
    everything = ground_colours(ground, True)
    marks = [("move mark", (tint, MARK_DARK)) for tint in MOVE_MARKS]
    marks += [("attack mark", (tint, MARK_DARK)) for tint in ATTACK_MARKS]
    marks += [("cursor", (CURSOR_MARK, MARK_DARK)), ("chosen cell mark", (CHOSEN_MARK, MARK_DARK)),
              ("target cursor", (TARGET_MARK, MARK_DARK))]
    marks += DIGIT_MARKS
    for name, parts in marks:
        check_clear_of(everything, name, parts)


def check_hp_bar_clear_of(sheet):
    """Fails when the HP bar's fill comes near a colour of the land drawn on
    the stage chips."""
    colours = set()
    for i in range(len(STAGE_TERRAIN)):
        n = STAGE_TERRAIN_FIRST + i
        for y in range((n // 8) * 32, (n // 8) * 32 + 32):
            row = (y * sheet.width + (n % 8) * 32) * 3
            colours |= {bytes(sheet.pixels[j:j + 3]) for j in range(row, row + 32 * 3, 3)}
    for name, fill in (("HP bar", HP_FILL), ("low HP bar", HP_LOW_FILL)):
        check_clear_of(colours, name, (fill,))


def check_digits_clear_of(back):
    """Fails when a battle background shows a colour next to which no
    colour of a damage digit stands out."""
    for name, parts in DIGIT_MARKS:
        check_clear_of(ground_colours(back, True), name, parts)


def glint(canvas, cx, cy, size, color):
    """A four-pointed glint around (cx, cy) inside a dark line."""
    for grow, colour in ((1, MARK_DARK), (0, color)):
        canvas.fill(cx - 1 - grow, cy - size - grow, 3 + 2 * grow, 2 * (size + grow) + 1, colour)
        canvas.fill(cx - size - grow, cy - 1 - grow, 2 * (size + grow) + 1, 3 + 2 * grow, colour)
        canvas.fill(cx - 3 - grow, cy - 3 - grow, 7 + 2 * grow, 7 + 2 * grow, colour)


def event_sheet():
    """Event graphics: columns 64 wide (two 32-pixel frames), rows 32 high,
    graphic n in the column pair n / 32 and row n mod 32. Graphic 0 is no
    picture, as the editor shows it: its cells stay transparent, so events
    that only keep the stage's books show nothing. Graphic 1 is a glint
    that blinks, for a place the player is meant to search; the others
    carry their numbers."""
    canvas = cell_sheet(1024, 1024, 32, 32, True, lambda c, r: (c // 2) * 32 + r)
    canvas.fill(0, 0, 64, 64, KEY)
    for frame, size in ((0, 10), (1, 6)):
        glint(canvas, frame * 32 + 16, 32 + 16, size, (255, 235, 130))
    return canvas


def terrain_cell(canvas, x, y, kind):
    """A world chip drawn as the land it stands for."""
    grass, dark_grass = (80, 150, 70), (55, 115, 50)
    water, foam = (50, 100, 200), (130, 180, 245)
    base = {"water": water, "bridge": water, "road": (200, 170, 115), "sand": (225, 205, 140),
            "rock": (135, 128, 120)}.get(kind, grass)
    canvas.fill(x, y, 32, 32, base)
    if kind in ("grass", "mountain", "forest", "village"):
        for tx, ty in ((5, 6), (20, 4), (12, 15), (26, 19), (4, 25), (17, 27)):
            canvas.fill(x + tx, y + ty, 1, 3, dark_grass)
            canvas.fill(x + tx + 2, y + ty, 1, 3, dark_grass)
    if kind == "road":
        for tx, ty in ((6, 7), (22, 10), (13, 21), (25, 26), (4, 17)):
            canvas.fill(x + tx, y + ty, 2, 2, (160, 130, 85))
    if kind in ("water", "bridge"):
        for tx, ty in ((3, 6), (17, 12), (6, 20), (20, 26)):
            canvas.fill(x + tx, y + ty, 8, 1, foam)
            canvas.fill(x + tx + 2, y + ty - 1, 4, 1, foam)
    if kind == "bridge":
        canvas.fill(x, y + 8, 32, 16, (160, 115, 65))
        for tx in range(3, 32, 5):
            canvas.fill(x + tx, y + 8, 1, 16, (110, 75, 40))
        canvas.fill(x, y + 7, 32, 2, (90, 60, 30))
        canvas.fill(x, y + 23, 32, 2, (90, 60, 30))
    if kind == "mountain":
        for row in range(22):
            half = row * 14 // 21
            canvas.fill(x + 16 - half, y + 5 + row, 2 * half + 1, 1, (125, 105, 85) if row > 6 else (240, 240, 245))
    if kind == "forest":
        for tx, ty in ((4, 4), (17, 2), (10, 16), (22, 17)):
            for row in range(10):
                half = row * 5 // 9
                canvas.fill(x + tx + 5 - half, y + ty + row, 2 * half + 1, 1, (45, 110, 55))
            canvas.fill(x + tx + 4, y + ty + 10, 3, 3, (100, 70, 40))
    if kind == "rock":
        # Courses of stone blocks over the whole cell: grey everywhere, so
        # a wall of it reads as one and no grass shows between.
        crack, light = (95, 90, 85), (170, 165, 158)
        for ty, joints in ((0, (12, 26)), (11, (5, 19)), (22, (12, 26))):
            canvas.fill(x, y + ty, 32, 1, crack)
            canvas.fill(x, y + ty + 1, 32, 1, light)
            for tx in joints:
                canvas.fill(x + tx, y + ty + 1, 1, 10 if ty < 22 else 9, crack)
    if kind == "village":
        for tx, ty in ((3, 5), (17, 15)):
            canvas.fill(x + tx, y + ty + 6, 12, 8, (225, 205, 165))
            for row in range(6):
                canvas.fill(x + tx + 5 - row, y + ty + row, 2 + 2 * row, 1, (185, 60, 50))
            canvas.fill(x + tx + 5, y + ty + 10, 3, 4, (90, 60, 40))


# The world chips drawn as land, in this order from chip 0; the others
# carry their numbers.
WORLD_TERRAIN = ("grass", "road", "water", "mountain", "forest", "bridge", "village", "sand")


# The stage chips drawn as land, from chip 248 (the last row of the sheet)
# on, for the sample game's lands; the other chips keep their numbers, by
# which an author tells them apart.
STAGE_TERRAIN_FIRST = 248
STAGE_TERRAIN = ("grass", "forest", "rock")


def map_chip_sheet():
    canvas = cell_sheet(256, 1024, 32, 32, False, lambda c, r: r * 8 + c)
    for i, kind in enumerate(STAGE_TERRAIN):
        n = STAGE_TERRAIN_FIRST + i
        terrain_cell(canvas, (n % 8) * 32, (n // 8) * 32, kind)
    return canvas


def world_chip_sheet():
    canvas = cell_sheet(256, 256, 32, 32, False, lambda c, r: r * 8 + c)
    for n, kind in enumerate(WORLD_TERRAIN):
        terrain_cell(canvas, (n % 8) * 32, (n // 8) * 32, kind)
    return canvas


def world_event_sheet():
    """World events: row = graphic, column 0 open, column 1 cleared. Graphic
    0 is a fort, its flag red while the stage is open and blue once it is
    cleared; the others carry their numbers."""
    canvas = cell_sheet(64, 1024, 32, 32, True, lambda c, r: r, light=0.9)
    canvas.fill(0, 0, 64, 32, KEY)
    for column, flag in ((0, (220, 40, 40)), (1, (60, 110, 230))):
        x = column * 32
        stone, shade = (165, 160, 170), (95, 90, 105)
        canvas.fill(x + 4, 14, 24, 16, stone)
        for bx in range(4, 28, 6):
            canvas.fill(x + bx, 11, 4, 3, stone)
        canvas.frame(x + 4, 14, 24, 16, shade)
        canvas.fill(x + 13, 21, 6, 9, (50, 40, 40))
        canvas.fill(x + 15, 2, 1, 9, shade)
        canvas.fill(x + 16, 2, 8, 5, flag)
    return canvas


# The symbols drawn as icons, which the sample game's skill categories name;
# the others carry their numbers, and symbol 0 is no symbol: a new
# project's category names it, and the battle draws no mark for 0.
SYMBOL_SWORD, SYMBOL_SPARK, SYMBOL_POTION = 2, 3, 4


def outlined_points(canvas, x, y, points, color):
    """Pixels of the colour, each inside a dark rim."""
    for px, py in points:
        canvas.fill(x + px - 1, y + py - 1, 3, 3, MARK_DARK)
    for px, py in points:
        canvas.fill(x + px, y + py, 1, 1, color)


def symbol_sheet():
    canvas = cell_sheet(512, 256, 16, 16, True, lambda c, r: r * 32 + c)
    canvas.fill(0, 0, 16 * (SYMBOL_POTION + 1), 16, KEY)
    # A sword from the lower left to the upper right.
    x = SYMBOL_SWORD * 16
    outlined_points(canvas, x, 0, [(5 + i, 10 - i) for i in range(9)] + [(6 + i, 10 - i) for i in range(8)],
                    (215, 220, 230))
    outlined_points(canvas, x, 0, [(2, 8), (3, 9), (4, 10), (5, 11), (6, 12)], (220, 180, 60))
    outlined_points(canvas, x, 0, [(3, 12), (2, 13)], (130, 85, 50))
    # A spark of magic.
    glint(canvas, SYMBOL_SPARK * 16 + 8, 8, 6, (170, 150, 255))
    # A potion: a corked flask.
    x = SYMBOL_POTION * 16
    canvas.fill(x + 5, 1, 6, 4, MARK_DARK)
    canvas.fill(x + 2, 5, 12, 10, MARK_DARK)
    canvas.fill(x + 6, 2, 4, 2, (150, 100, 60))
    canvas.fill(x + 6, 4, 4, 2, (150, 200, 240))
    canvas.fill(x + 3, 6, 10, 8, (70, 170, 90))
    canvas.fill(x + 4, 7, 2, 3, (170, 235, 180))
    return canvas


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


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gradient(canvas, y0, y1, top, bottom):
    """Rows y0 to y1 (not included) shading from the top colour to the bottom one."""
    for y in range(y0, y1):
        canvas.fill(0, y, canvas.width, 1, blend(top, bottom, (y - y0) / float(max(1, y1 - y0 - 1))))


def ridge(canvas, base, height, waves, color, seed):
    """Land from a wavy line down to the bottom: hills or mountains."""
    for x in range(canvas.width):
        top = base - height * sum(math.sin(x / float(w) + seed * (i + 1)) for i, w in enumerate(waves)) / len(waves)
        canvas.fill(x, int(top), 1, canvas.height - int(top), color)


def scatter(count, width, height, seed):
    """Points the same on every run (a small linear congruential walk)."""
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % width
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield x, state % height


# Backgrounds of their own for the sample game: a sky over a meadow for its
# battles, and a quiet night for the preparation menu, the stage's edge and
# the world map's. No colour of either is near the white of the menus'
# arrow, which the play tests look for, nor is anything written on them.
def field_back():
    """A deep blue at the top of the sky, under the white words a battle
    writes there (the arena's "V" hint), paling to the horizon."""
    canvas = Canvas(640, 480)
    gradient(canvas, 0, 240, (28, 56, 120), (185, 210, 232))
    for cx, cy, w in ((110, 60, 90), (420, 95, 120), (560, 40, 70)):
        for i in range(3):
            canvas.fill(cx + i * w // 4 - w // 3, cy - 6 * (i % 2), w // 2, 14, (228, 234, 238))
    ridge(canvas, 215, 18, (70, 41), (120, 150, 160), 1)
    ridge(canvas, 240, 10, (53, 29), (95, 140, 110), 2)
    gradient(canvas, 250, 480, (110, 170, 85), (70, 130, 60))
    for x, y in scatter(900, 640, 230, 7):
        canvas.fill(x, 250 + y, 1, 2 + y // 60, (60, 115, 50))
    return canvas


def night_back():
    canvas = Canvas(640, 480)
    gradient(canvas, 0, 480, (14, 18, 42), (40, 36, 72))
    for x, y in scatter(90, 640, 330, 11):
        canvas.fill(x, y, 1, 1, (105, 110, 150))
    ridge(canvas, 430, 22, (90, 47), (22, 26, 44), 3)
    return canvas


def title_back():
    """The title: a fort on a hill at dusk under mountains, no word on it
    (the window's caption carries the game's name)."""
    canvas = Canvas(640, 480)
    gradient(canvas, 0, 300, (60, 80, 150), (225, 165, 120))
    for dy in range(-22, 23):
        half = int(math.sqrt(22 * 22 - dy * dy))
        canvas.fill(492 - half, 172 + dy, 2 * half + 1, 1, (235, 205, 140))      # the sun
    ridge(canvas, 250, 45, (60, 37), (95, 85, 120), 4)
    ridge(canvas, 300, 25, (110, 43), (70, 95, 80), 5)
    for x in range(20, 340):
        top = 262 + int(70 * ((x - 180) / 160.0) ** 2)
        canvas.fill(x, top, 1, 480 - top, (70, 95, 80))                           # the fort's hill
    gradient(canvas, 330, 480, (75, 120, 65), (45, 85, 40))
    stone, shade = (150, 145, 160), (95, 90, 105)
    canvas.fill(120, 190, 120, 80, stone)
    canvas.fill(100, 160, 36, 110, stone)
    canvas.fill(224, 160, 36, 110, stone)
    for x in range(100, 260, 12):
        canvas.fill(x, 180 if 136 <= x < 224 else 150, 7, 10, stone)
    canvas.fill(162, 225, 36, 45, (50, 40, 45))
    canvas.frame(120, 190, 120, 80, shade)
    canvas.fill(117, 110, 2, 50, shade)
    canvas.fill(119, 110, 24, 14, (200, 50, 50))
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
    # Marks over the ground, each a tinted frame inside a near-black line.
    for (x, y), color in (((0, 32), CURSOR_MARK),         # map and grid cursor (0, 32)
                          ((32, 32), CHOSEN_MARK),        # cell already chosen (32, 32)
                          ((0, 96), TARGET_MARK)):        # target cursor (0, 96)
        canvas.frame(x, y, 32, 32, MARK_DARK)
        canvas.frame(x + 1, y + 1, 30, 30, color, 2)
    # Move and attack marks, two frames each (y 64), drawn over the units:
    # a border and a lattice of dots, so that the unit shows between them.
    for i, color in enumerate(MOVE_MARKS + ATTACK_MARKS):
        canvas.frame(32 * i + 1, 65, 30, 30, MARK_DARK)
        canvas.frame(32 * i + 2, 66, 28, 28, color, 2)
        for dy in range(4, 29, 4):
            for dx in range(4, 29, 4):
                canvas.fill(32 * i + dx, 64 + dy, 1, 1, color)
    canvas.fill(64, 16, 16, 16, gold)                      # leader mark (64, 16)
    canvas.text(68, 21, "L", (120, 60, 0))
    canvas.fill(82, 18, 12, 12, (120, 200, 250))           # class flag mark (80, 16)
    canvas.fill(64, 96, 30, 1, (20, 20, 20))               # HP bar: frame row, fill row, low fill row
    canvas.fill(64, 97, 30, 1, HP_FILL)
    canvas.fill(64, 98, 30, 1, HP_LOW_FILL)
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
    0-9 per style (hit, critical, recovery), each inside a dark rim."""
    canvas = Canvas(160, 128, KEY)
    canvas.outlined_text(2, 10, "MISS", DIGIT_STYLES[0][1], DIGIT_RIM, 3)
    for style, (_, color) in enumerate(DIGIT_STYLES[1:], 1):
        for d in range(10):
            canvas.outlined_text(d * 16 + 3, style * 32 + 8, str(d), color, DIGIT_RIM, 3)
    return canvas


def pictures():
    out = {}
    # Map chips: 8 columns of 32 x 32 cells, chips 0 to 255.
    out["image/MapChip.png"] = map_chip_sheet()
    out["image/MapChara.png"] = map_chara_sheet()
    check_marks_clear_of(out["image/MapChip.png"])
    check_hp_bar_clear_of(out["image/MapChip.png"])
    for k in range(8):
        out["image/Character%d.png" % (k + 1)] = character_sheet(k, False)
        out["image/Character%d_color.png" % (k + 1)] = character_sheet(k, True)
    out["image/Event.png"] = event_sheet()
    out["image/WorldBack.png"] = screen("WORLD", (40, 90, 60))
    out["image/WorldMapChip.png"] = world_chip_sheet()
    out["image/WorldEvent.png"] = world_event_sheet()
    out["image/Symbol.png"] = symbol_sheet()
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
    out["image/Title.png"] = title_back()
    out["image/GameMode.png"] = strip_sheet(192, 4, 32, (90, 120, 200), ["NEW", "LOAD", "OPTION", "EXIT"])
    out["image/Time.png"] = time_gauge()
    out["image/Number.png"] = number_sheet()
    out["image/Number_b.png"] = digit_sheet(160, 32, (120, 200, 250))
    out["image/Word.png"] = strip_sheet(320, 2, 128, (200, 60, 60), ["CLEAR", "OVER"])
    out["image/back/Back_Grass.png"] = screen("GRASS", (60, 130, 50))
    out["image/back/Back_Field.png"] = field_back()
    out["image/back/Back_Night.png"] = night_back()
    # The battle's damage digits stand over its backgrounds as well.
    check_digits_clear_of(out["image/back/Back_Field.png"])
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
