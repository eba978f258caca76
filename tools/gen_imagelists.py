#!/usr/bin/env python3
"""Generates the compiled-in image lists of the drawing library from their sources in tools/images/.
For each source tools/images/<List>.txt it writes draw/<List>.h (the list's static face, with a
getter per image) and draw/<List>Data.cpp (the names table and the zlib blocks of image records).

Usage: python3 tools/gen_imagelists.py [-o DIR] [SOURCE...]   (default: every source, into draw/)

A source is a list of images, each a short drawing: its size and spots, then commands drawn in order,
each over what is there. One line each; '#' starts a comment; coordinates are pixels from the top
left, fractions allowed: pixel (x, y) covers x..x+1, y..y+1, so whole numbers give hard edges.

  list NAME               the list's name, also its C++ struct
  about TEXT              what the list is for (the header's opening comment)
  blocks N N ...          the images of each compressed block, in order
  mask                    every pixel comes out opaque or transparent (alpha 0 or 255): the skins
                          recolour these images by their stored bytes, which partial alpha would spoil
  color NAME PAINT        a name for a paint
  key C PAINT             grid character C stands for PAINT (within an image: for that image only)
  macro NAME P1 P2 ...    the lines up to 'end' are drawn by 'use NAME A1 A2 ...', each $P replaced
  end                     by its argument
  image NAME WxH [hot X,Y] [spot X,Y]
                          a new transparent image with its hot spot and second spot (default 0,0)

Paints: RRGGBB or RRGGBBAA, a colour name, 'none', or a gradient over the shape's box from one
colour to another: v:C1:C2 top to bottom, h:C1:C2 left to right, r:C1:C2 from a light point up and
left of the centre outwards.

Commands:
  rect X Y W H PAINT              filled rectangle
  frame X Y W H T PAINT           border of thickness T inside the rectangle
  round X Y W H R PAINT           filled rectangle with corners of radius R
  rframe X Y W H R T PAINT        border of thickness T of that rounded rectangle
  oval X Y W H PAINT              filled ellipse in the rectangle
  oframe X Y W H T PAINT          ring of thickness T inside that ellipse
  line X1 Y1 X2 Y2 W PAINT        stroke of width W with round ends
  lines W PAINT X,Y X,Y ...       connected strokes
  poly PAINT X,Y X,Y ...          filled polygon
  arc CX CY R W A1 A2 PAINT       stroke along the circle from angle A1 to A2 (degrees, clockwise
                                  from three o'clock)
  wedge CX CY R A1 A2 PAINT       slice of the disc from angle A1 to A2; its straight sides are hard,
                                  so that slices meet without a seam
  px X Y PAINT                    one pixel
  checker X Y W H PAINT PAINT     alternating pixels, the first paint at (X, Y)
  copy NAME [OP...]               the pixels of an image drawn before, replacing what is there;
                                  OP: flipx, flipy, rot90, rot270 (clockwise)
  map FROM TO                     every pixel of colour FROM (RRGGBB[AA]) becomes TO
  use MACRO ARGS...
  grid X Y                        pixel rows from (X, Y), one per following line '|ROW': each
                                  character is a key, '.' and ' ' leave the pixel as it is

Edges are antialiased by coverage (half a pixel either side of the shape's outline). The generated
files say that they come from here; the output is checked in, so the build does not run this script.
"""
import argparse
import math
import os
import re
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCES = os.path.join(HERE, "images")


class SourceError(Exception):
    pass


# Paints: a function of the pixel centre and the shape's box, giving straight (r, g, b, a) in 0..1.

def parse_hex(text):
    if not re.fullmatch(r"[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", text):
        return None
    v = [int(text[i:i + 2], 16) / 255.0 for i in range(0, len(text), 2)]
    return tuple(v) if len(v) == 4 else (v[0], v[1], v[2], 1.0)


def mix(c1, c2, t):
    t = min(max(t, 0.0), 1.0)
    a = c1[3] + (c2[3] - c1[3]) * t
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    # Mixed premultiplied, so that a fade to transparent keeps its colour.
    return tuple((c1[k] * c1[3] + (c2[k] * c2[3] - c1[k] * c1[3]) * t) / a for k in range(3)) + (a,)


GRADIENTS = {
    "v": lambda x, y, b: (y - b[1]) / max(b[3], 1e-9),
    "h": lambda x, y, b: (x - b[0]) / max(b[2], 1e-9),
    "r": lambda x, y, b: math.hypot(x - (b[0] + b[2] * 0.35), y - (b[1] + b[3] * 0.3)) / (0.8 * max(b[2], b[3], 1e-9)),
}


class Paint:
    def __init__(self, c1, c2=None, kind=None):
        self.c1, self.c2, self.kind = c1, c2, kind

    def at(self, x, y, box):
        if self.kind is None:
            return self.c1
        return mix(self.c1, self.c2, GRADIENTS[self.kind](x, y, box))


# Shapes: signed distances in pixels (negative inside).

def sd_box(px, py, x, y, w, h, r=0.0):
    dx = abs(px - (x + w / 2)) - (w / 2 - r)
    dy = abs(py - (y + h / 2)) - (h / 2 - r)
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - r


def sd_ellipse(px, py, x, y, w, h):
    rx, ry = w / 2, h / 2
    dx, dy = px - (x + rx), py - (y + ry)
    if abs(rx - ry) < 1e-9:
        return math.hypot(dx, dy) - rx
    k = math.hypot(dx / rx, dy / ry)
    g = math.hypot(dx / (rx * rx), dy / (ry * ry))
    if g < 1e-9:
        return -min(rx, ry)
    return k * (k - 1) / g


def sd_segment(px, py, x1, y1, x2, y2):
    vx, vy = x2 - x1, y2 - y1
    l2 = vx * vx + vy * vy
    t = 0 if l2 == 0 else min(max(((px - x1) * vx + (py - y1) * vy) / l2, 0), 1)
    return math.hypot(px - (x1 + t * vx), py - (y1 + t * vy))


def sd_polygon(px, py, pts):
    d = min(sd_segment(px, py, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
    winding = 0
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if y1 <= py < y2 or y2 <= py < y1:
            if px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                winding += 1 if y2 > y1 else -1
    return -d if winding else d


def in_angle(dx, dy, a1, a2):
    a = math.degrees(math.atan2(dy, dx))
    while a < a1:
        a += 360
    return a <= a2


def sd_arc(px, py, cx, cy, r, a1, a2):
    if in_angle(px - cx, py - cy, a1, a2):
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(math.radians(t)), cy + r * math.sin(math.radians(t))) for t in (a1, a2)]
    return min(math.hypot(px - ex, py - ey) for ex, ey in ends)


class Canvas:
    """Premultiplied (r, g, b, a) floats, row-major."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (w * h)

    def blend(self, x, y, color, coverage):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        r, g, b, a = color
        sa = a * min(coverage, 1.0)
        i = y * self.w + x
        dr, dg, db, da = self.px[i]
        self.px[i] = (r * sa + dr * (1 - sa), g * sa + dg * (1 - sa), b * sa + db * (1 - sa), sa + da * (1 - sa))

    def fill(self, box, sd, paint):
        x0 = max(int(math.floor(box[0])) - 1, 0)
        y0 = max(int(math.floor(box[1])) - 1, 0)
        x1 = min(int(math.ceil(box[0] + box[2])) + 1, self.w)
        y1 = min(int(math.ceil(box[1] + box[3])) + 1, self.h)
        for y in range(y0, y1):
            for x in range(x0, x1):
                cov = 0.5 - sd(x + 0.5, y + 0.5)
                if cov > 0:
                    self.blend(x, y, paint.at(x + 0.5, y + 0.5, box), cov)

    def straight(self, i):
        r, g, b, a = self.px[i]
        return (0, 0, 0, 0) if a <= 0 else (r / a, g / a, b / a, a)

    def to_bytes(self, mask):
        """The pixels as premultiplied R, G, B, A bytes."""
        out = bytearray()
        for i in range(self.w * self.h):
            r, g, b, a = self.px[i]
            if mask:
                if a < 0.5:
                    out += bytes(4)
                    continue
                r, g, b, a = r / a, g / a, b / a, 1.0
            a8 = int(round(a * 255))
            out += bytes([min(int(round(c * 255)), a8) for c in (r, g, b)] + [a8])
        return out


TRANSFORMS = {
    "flipx": (lambda w, h: (w, h), lambda x, y, w, h: (w - 1 - x, y)),
    "flipy": (lambda w, h: (w, h), lambda x, y, w, h: (x, h - 1 - y)),
    "rot90": (lambda w, h: (h, w), lambda x, y, w, h: (h - 1 - y, x)),
    "rot270": (lambda w, h: (h, w), lambda x, y, w, h: (y, w - 1 - x)),
}


class Image:
    def __init__(self, name, w, h, hot, spot):
        self.name, self.w, self.h, self.hot, self.spot = name, w, h, hot, spot
        self.canvas = Canvas(w, h)
        self.keys = {}


class ListSource:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.about = ""
        self.blocks = []
        self.mask = False
        self.colors = {}
        self.keys = {}
        self.macros = {}
        self.images = []
        self.by_name = {}
        self.parse()

    def error(self, line_no, text):
        raise SourceError("%s:%d: %s" % (os.path.relpath(self.path, ROOT), line_no, text))

    def paint(self, token, line_no):
        if token in self.colors:
            return self.colors[token]
        if token == "none":
            return Paint((0.0, 0.0, 0.0, 0.0))
        c = parse_hex(token)
        if c:
            return Paint(c)
        parts = token.split(":")
        if len(parts) == 3 and parts[0] in GRADIENTS:
            c1, c2 = (self.paint(p, line_no).c1 for p in parts[1:])
            return Paint(c1, c2, parts[0])
        self.error(line_no, "not a paint: " + token)

    def parse(self):
        lines = []
        with open(self.path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                lines.append((n, raw.rstrip("\n")))
        i = 0
        image = None
        while i < len(lines):
            n, raw = lines[i]
            i += 1
            text = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("|") else raw.strip()
            if not text:
                continue
            words = text.split()
            head = words[0]
            if head == "macro":
                body = []
                while i < len(lines) and lines[i][1].split("#", 1)[0].strip() != "end":
                    body.append(lines[i])
                    i += 1
                if i == len(lines):
                    self.error(n, "macro without end")
                i += 1
                self.macros[words[1]] = (words[2:], body)
            elif head == "image":
                image = self.new_image(words, n)
            elif image is None:
                self.directive(words, text, n)
            else:
                i = self.command(image, words, lines, i, n, 0)
        if sum(self.blocks) != len(self.images):
            self.error(len(lines), "the blocks hold %d images, the list %d" % (sum(self.blocks), len(self.images)))

    def directive(self, words, text, n):
        head = words[0]
        if head == "list":
            self.name = words[1]
        elif head == "about":
            self.about = text[len("about"):].strip()
        elif head == "blocks":
            self.blocks = [int(w) for w in words[1:]]
        elif head == "mask":
            self.mask = True
        elif head == "color":
            self.colors[words[1]] = self.paint(words[2], n)
        elif head == "key":
            self.keys[words[1]] = self.paint(words[2], n)
        else:
            self.error(n, "unknown directive " + head)

    def new_image(self, words, n):
        m = re.fullmatch(r"(\d+)x(\d+)", words[2]) if len(words) > 2 else None
        if not m:
            self.error(n, "image NAME WxH [hot X,Y] [spot X,Y]")
        spots = {"hot": (0, 0), "spot": (0, 0)}
        rest = words[3:]
        while rest:
            if len(rest) < 2 or rest[0] not in spots:
                self.error(n, "bad spot: " + " ".join(rest))
            spots[rest[0]] = tuple(int(v) for v in rest[1].split(","))
            rest = rest[2:]
        if words[1] in self.by_name:
            self.error(n, "second image named " + words[1])
        image = Image(words[1], int(m.group(1)), int(m.group(2)), spots["hot"], spots["spot"])
        self.images.append(image)
        self.by_name[image.name] = image
        return image

    def command(self, image, words, lines, i, n, depth):
        """Draws one command; returns the index of the next line (grids take the rows after them)."""
        head, args = words[0], words[1:]
        c = image.canvas
        num = lambda k: float(args[k])
        point = lambda t: tuple(float(v) for v in t.split(","))
        try:
            if head == "key":
                image.keys[args[0]] = self.paint(args[1], n)
            elif head == "rect":
                box = tuple(num(k) for k in range(4))
                c.fill(box, lambda x, y: sd_box(x, y, *box), self.paint(args[4], n))
            elif head == "frame":
                box, t = tuple(num(k) for k in range(4)), num(4)
                inner = (box[0] + t, box[1] + t, box[2] - 2 * t, box[3] - 2 * t)
                c.fill(box, lambda x, y: max(sd_box(x, y, *box), -sd_box(x, y, *inner)), self.paint(args[5], n))
            elif head == "round":
                box, r = tuple(num(k) for k in range(4)), num(4)
                c.fill(box, lambda x, y: sd_box(x, y, *box, r), self.paint(args[5], n))
            elif head == "rframe":
                box, r, t = tuple(num(k) for k in range(4)), num(4), num(5)
                inner = (box[0] + t, box[1] + t, box[2] - 2 * t, box[3] - 2 * t)
                ri = max(r - t, 0)
                c.fill(box, lambda x, y: max(sd_box(x, y, *box, r), -sd_box(x, y, *inner, ri)), self.paint(args[6], n))
            elif head == "oval":
                box = tuple(num(k) for k in range(4))
                c.fill(box, lambda x, y: sd_ellipse(x, y, *box), self.paint(args[4], n))
            elif head == "oframe":
                box, t = tuple(num(k) for k in range(4)), num(4)
                inner = (box[0] + t, box[1] + t, box[2] - 2 * t, box[3] - 2 * t)
                c.fill(box, lambda x, y: max(sd_ellipse(x, y, *box), -sd_ellipse(x, y, *inner)), self.paint(args[5], n))
            elif head == "line":
                x1, y1, x2, y2, w = (num(k) for k in range(5))
                box = (min(x1, x2) - w, min(y1, y2) - w, abs(x2 - x1) + 2 * w, abs(y2 - y1) + 2 * w)
                c.fill(box, lambda x, y: sd_segment(x, y, x1, y1, x2, y2) - w / 2, self.paint(args[5], n))
            elif head == "lines":
                w, paint, pts = num(0), self.paint(args[1], n), [point(t) for t in args[2:]]
                box = bounds(pts, w)
                segs = list(zip(pts, pts[1:]))
                c.fill(box, lambda x, y: min(sd_segment(x, y, *a, *b) for a, b in segs) - w / 2, paint)
            elif head == "poly":
                paint, pts = self.paint(args[0], n), [point(t) for t in args[1:]]
                c.fill(bounds(pts, 0), lambda x, y: sd_polygon(x, y, pts), paint)
            elif head == "arc":
                cx, cy, r, w, a1, a2 = (num(k) for k in range(6))
                box = (cx - r - w, cy - r - w, 2 * (r + w), 2 * (r + w))
                c.fill(box, lambda x, y: sd_arc(x, y, cx, cy, r, a1, a2) - w / 2, self.paint(args[6], n))
            elif head == "wedge":
                cx, cy, r, a1, a2 = (num(k) for k in range(5))
                box = (cx - r, cy - r, 2 * r, 2 * r)
                c.fill(box, lambda x, y: math.hypot(x - cx, y - cy) - r if in_angle(x - cx, y - cy, a1, a2) else 1.0,
                       self.paint(args[5], n))
            elif head == "px":
                x, y = int(num(0)), int(num(1))
                c.blend(x, y, self.paint(args[2], n).at(x + 0.5, y + 0.5, (x, y, 1, 1)), 1)
            elif head == "checker":
                x0, y0, w, h = (int(num(k)) for k in range(4))
                paints = (self.paint(args[4], n), self.paint(args[5], n))
                for y in range(y0, y0 + h):
                    for x in range(x0, x0 + w):
                        p = paints[(x - x0 + y - y0) & 1].at(x + 0.5, y + 0.5, (x0, y0, w, h))
                        c.blend(x, y, p, 1)
            elif head == "copy":
                self.copy(image, args, n)
            elif head == "map":
                self.map(image, args, n)
            elif head == "use":
                if depth > 20 or args[0] not in self.macros:
                    self.error(n, "unknown macro " + args[0])
                params, body = self.macros[args[0]]
                if len(params) != len(args) - 1:
                    self.error(n, "macro %s takes %d arguments" % (args[0], len(params)))
                order = sorted(range(len(params)), key=lambda k: -len(params[k]))
                expanded = []
                for bn, braw in body:
                    for k in order:
                        braw = braw.replace("$" + params[k], args[k + 1])
                    expanded.append((bn, braw))
                j = 0
                while j < len(expanded):
                    bn, braw = expanded[j]
                    j += 1
                    btext = braw.split("#", 1)[0].strip()
                    if btext:
                        j = self.command(image, btext.split(), expanded, j, bn, depth + 1)
            elif head == "grid":
                x0, y0 = int(num(0)), int(num(1))
                rows = []
                while i < len(lines) and lines[i][1].lstrip().startswith("|"):
                    rows.append(lines[i][1].lstrip()[1:])
                    i += 1
                box = (x0, y0, max(len(r) for r in rows), len(rows))
                for dy, row in enumerate(rows):
                    for dx, ch in enumerate(row):
                        if ch in ". ":
                            continue
                        paint = image.keys.get(ch) or self.keys.get(ch)
                        if paint is None:
                            self.error(n, "no key for '%s'" % ch)
                        x, y = x0 + dx, y0 + dy
                        c.blend(x, y, paint.at(x + 0.5, y + 0.5, box), 1)
            else:
                self.error(n, "unknown command " + head)
        except (IndexError, ValueError) as e:
            self.error(n, "%s: %s" % (head, e))
        return i

    def copy(self, image, args, n):
        src = self.by_name.get(args[0])
        if src is None or src is image:
            self.error(n, "copy of an image not drawn before: " + args[0])
        w, h, px = src.w, src.h, list(src.canvas.px)
        for op in args[1:]:
            if op not in TRANSFORMS:
                self.error(n, "unknown copy operation " + op)
            size, where = TRANSFORMS[op]
            nw, nh = size(w, h)
            out = [None] * (nw * nh)
            for y in range(h):
                for x in range(w):
                    tx, ty = where(x, y, w, h)
                    out[ty * nw + tx] = px[y * w + x]
            w, h, px = nw, nh, out
        c = image.canvas
        for y in range(min(h, c.h)):
            for x in range(min(w, c.w)):
                c.px[y * c.w + x] = px[y * w + x]

    def map(self, image, args, n):
        old = parse_hex(args[0])
        if old is None:
            self.error(n, "map FROM needs RRGGBB[AA]: " + args[0])
        new = self.paint(args[1], n)
        key = tuple(int(round(v * 255)) for v in old)
        c = image.canvas
        for y in range(c.h):
            for x in range(c.w):
                i = y * c.w + x
                if tuple(int(round(v * 255)) for v in c.straight(i)) == key:
                    r, g, b, a = new.at(x + 0.5, y + 0.5, (0, 0, c.w, c.h))
                    c.px[i] = (r * a, g * a, b * a, a)


def bounds(pts, pad):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return (min(xs) - pad, min(ys) - pad, max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad)


def record(image, mask):
    fields = (image.w, image.h) + image.hot + image.spot
    if any(not 0 <= v < 65536 for v in fields):
        raise SourceError("%s: sizes and spots are 16-bit" % image.name)
    head = bytes([0]) + b"".join(v.to_bytes(2, "little") for v in fields)
    return head + bytes(image.canvas.to_bytes(mask))


def check_skin_colors(source, data, image):
    """The skins' recolouring treats pure blue and pure red as marks; these lists must hold none."""
    for i in range(0, len(data), 4):
        r, g, b, a = data[i:i + 4]
        if (r == 0 and g == 0 and b) or (g == 0 and b == 0 and r):
            raise SourceError("%s: %s has a blue-only or red-only pixel at %d" % (source.name, image.name, i // 4))


def plural(n, word):
    return "%d %s%s" % (n, word, "" if n == 1 else "s")


def byte_rows(data, indent):
    rows = []
    for i in range(0, len(data), 16):
        rows.append(indent + " ".join("0x%02X," % b for b in data[i:i + 16]))
    return "\n".join(rows)


def generate(source, out_dir):
    blocks = []
    at = 0
    for count in source.blocks:
        raw = b""
        for image in source.images[at:at + count]:
            rec = record(image, source.mask)
            if source.mask:
                check_skin_colors(source, rec[13:], image)
            raw += rec
        packed = zlib.compress(raw, 6)
        assert packed[:2] == b"\x78\x9c"
        blocks.append((at, count, packed))
        at += count

    rel = os.path.relpath(source.path, ROOT)
    banner = "// Generated by tools/gen_imagelists.py from %s; do not edit." % rel
    getters = []
    width = max(len(im.name) for im in source.images)
    for i, im in enumerate(source.images):
        spots = "hot spot (%d, %d)" % im.hot
        if im.spot != (0, 0):
            spots += ", second spot (%d, %d)" % im.spot
        getters.append("    static Image %s()%s { return Get(%d); }%s// %d x %d, %s" % (
            im.name, " " * (width - len(im.name)), i, " " * (4 - len(str(i))), im.w, im.h, spots))
    header = "\n".join([
        banner,
        "// %s: %s" % (source.name, source.about),
        "// %s in %s of premultiplied pixel records; a getter per image." % (
            plural(len(source.images), "image"), plural(len(blocks), "zlib block")),
        "#pragma once",
        "",
        '#include "draw/ImageList.h"',
        "",
        "namespace Jov {",
        "",
        "struct %s : CompiledImageList<%s> {" % (source.name, source.name),
        "    // Built on first use, with its blocks.",
        "    static ImageList& GetList();",
        "",
    ] + getters + ["};", "", "}", ""])

    names = []
    line = "   "
    for im in source.images:
        item = ' "%s",' % im.name
        if len(line) + len(item) > 100:
            names.append(line)
            line = "   "
        line += item
    names.append(line)
    parts = [
        banner,
        "// Sections: the names, the blocks (zlib streams of the image records, in list order), the list.",
        '#include "%s.h"' % source.name,
        "",
        "namespace Jov {",
        "",
        "namespace {",
        "",
        "const char* const names[] = {",
    ] + names + ["};", ""]
    for k, (first, count, packed) in enumerate(blocks):
        parts += ["// Images %d-%d." % (first, first + count - 1) if count > 1 else "// Image %d." % first,
                  "const byte block%d[] = {" % k, byte_rows(packed, "    "), "};", ""]
    parts += [
        "}",
        "",
        "ImageList& %s::GetList()" % source.name,
        "{",
        "    static ImageList list(nullptr, names, %d);" % len(source.images),
        "    static bool built = [] {",
    ]
    parts += ["        list.AddBlock(block%d, sizeof(block%d), %d);" % (k, k, count)
              for k, (first, count, packed) in enumerate(blocks)]
    parts += [
        "        // The records hold premultiplied pixels already.",
        "        list.SetPremultiply(false);",
        "        return true;",
        "    }();",
        "    (void)built;",
        "    return list;",
        "}",
        "",
        "}",
        "",
    ]
    with open(os.path.join(out_dir, source.name + ".h"), "w", newline="\n") as f:
        f.write(header)
    with open(os.path.join(out_dir, source.name + "Data.cpp"), "w", newline="\n") as f:
        f.write("\n".join(parts))
    return [len(p) for _, _, p in blocks]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("-o", "--output", default=os.path.join(ROOT, "draw"))
    ap.add_argument("sources", nargs="*")
    opts = ap.parse_args()
    paths = opts.sources or sorted(os.path.join(SOURCES, f) for f in os.listdir(SOURCES) if f.endswith(".txt"))
    try:
        for path in paths:
            source = ListSource(path)
            sizes = generate(source, opts.output)
            print("%s: %s, blocks of %s bytes" % (source.name, plural(len(source.images), "image"),
                                                  ", ".join(map(str, sizes))))
    except SourceError as e:
        sys.exit(str(e))


if __name__ == "__main__":
    main()
