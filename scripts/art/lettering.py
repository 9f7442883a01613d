"""Lettering drawn as outlines: the shapes of a TrueType font's letters as SVG paths.

The title's word mark is drawn art rather than text, so it can have a thick outline, a
shadow and a gradient like the rest of the pictures. Its letters are taken from the game's
own font (Nanum Gothic Bold, under the SIL Open Font License, in content/fonts): only the
outlines of the few letters of the game's name, as shapes in a picture.
"""

import struct


class Font:
    """The outlines of a TrueType font (quadratic 'glyf' outlines, Unicode 'cmap' 4)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _sum, off, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", self.data[hhea + 4:hhea + 8])
        self.metrics = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()

    def _u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        for i in range(self._u16(base + 2)):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if platform == 3 and encoding == 1 and self._u16(sub) == 4:
                return self._read_format4(sub)
        raise ValueError("the font has no Unicode BMP character map")

    def _read_format4(self, sub):
        segs = self._u16(sub + 6) // 2
        ends = sub + 14
        starts = ends + 2 * segs + 2
        deltas = starts + 2 * segs
        ranges = deltas + 2 * segs
        table = {}
        for s in range(segs):
            end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
            delta, rng = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
            for c in range(start, end + 1):
                if c == 0xFFFF:
                    continue
                if rng == 0:
                    g = (c + delta) & 0xFFFF
                else:
                    g = self._u16(ranges + 2 * s + rng + 2 * (c - start))
                    g = (g + delta) & 0xFFFF if g else 0
                table[c] = g
        return table

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        g = min(glyph, self.metrics - 1)
        return self._u16(hmtx + 4 * g)

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            a, b = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * glyph:loca + 2 * glyph + 4]))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph):
        """The glyph's closed contours, each a list of (x, y, on_curve) in font units, y up."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        n = struct.unpack(">h", self.data[at:at + 2])[0]
        if n < 0:
            return self._composite(at)
        ends = [self._u16(at + 10 + 2 * i) for i in range(n)]
        points = ends[-1] + 1 if ends else 0
        p = at + 10 + 2 * n
        p += 2 + self._u16(p)  # instructions
        flags = []
        while len(flags) < points:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * self.data[p])
                p += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):  # x then y
            value, values = 0, []
            for f in flags[:points]:
                if f & short:
                    d = self.data[p]
                    p += 1
                    value += d if f & same else -d
                elif not f & same:
                    value += struct.unpack(">h", self.data[p:p + 2])[0]
                    p += 2
                values.append(value)
            coords.append(values)
        out, first = [], 0
        for end in ends:
            out.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(first, end + 1)])
            first = end + 1
        return out

    def _composite(self, at):
        p = at + 10
        out = []
        while True:
            flags, glyph = struct.unpack(">HH", self.data[p:p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", self.data[p:p + 4])
                p += 4
            else:
                dx, dy = struct.unpack(">bb", self.data[p:p + 2])
                p += 2
            if flags & 8:
                p += 2
            elif flags & 0x40:
                p += 4
            elif flags & 0x80:
                p += 8
            for c in self.contours(glyph):
                out.append([(x + dx, y + dy, on) for x, y, on in c])
            if not flags & 0x20:
                return out


def contour_path(points, x0, y0, scale):
    """One closed quadratic contour as SVG path commands, placed at (x0, y0) baseline, y down."""
    def at(pt):
        return (x0 + pt[0] * scale, y0 - pt[1] * scale)

    # Start on a point that lies on the curve (or midway between two that do not).
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:
        a, b = points[0], points[1]
        first = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)
        seq = points[1:] + points[:1]
    else:
        first = points[start]
        seq = points[start + 1:] + points[:start]
    seq = seq + [first]
    x, y = at(first)
    cmds = ["M%.1f,%.1f" % (x, y)]
    pending = None
    for p in seq:
        if p[2]:
            if pending is None:
                cmds.append("L%.1f,%.1f" % at(p))
            else:
                cmds.append("Q%.1f,%.1f %.1f,%.1f" % (at(pending) + at(p)))
                pending = None
        else:
            if pending is not None:
                mid = ((pending[0] + p[0]) / 2, (pending[1] + p[1]) / 2)
                cmds.append("Q%.1f,%.1f %.1f,%.1f" % (at(pending) + at(mid)))
            pending = p
    if pending is not None:
        cmds.append("Q%.1f,%.1f %.1f,%.1f" % (at(pending) + at(first)))
    cmds.append("Z")
    return "".join(cmds)


def word_path(font, text, height):
    """The word's outline as one SVG path, its letters' height `height` pixels from the top
    of the ascent to the baseline; returns (path, width, baseline y)."""
    scale = height / font.ascent
    x = 0.0
    parts = []
    for ch in text:
        glyph = font.cmap.get(ord(ch), 0)
        for c in font.contours(glyph):
            if len(c) >= 2:
                parts.append(contour_path(c, x, height, scale))
        x += font.advance(glyph) * scale
    return "".join(parts), x, height
