"""Small SVG writer for the game's pictures.

Only what SDL2_image's built-in nanosvg draws is produced: shapes, paths,
solid and gradient paints, groups with transforms and opacities, all as
presentation attributes. Numbers are rounded so that files stay small and
the output is byte-for-byte the same on every run.
"""

import math
import re
import xml.etree.ElementTree as ET

import outline


def num(v, prec=1):
    """Shortest text for a coordinate, rounded to 0.1 (or whole pixels with prec=0)."""
    if prec == 0:
        return str(int(round(float(v))))
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r).rstrip("0")


def pts(points, prec=1):
    return " ".join(num(x, prec) + "," + num(y, prec) for x, y in points)


# ---------------------------------------------------------------- colours

def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def shade(c, t):
    """t < 0 darkens towards black, t > 0 lightens towards white."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


# ------------------------------------------------------------------ random

class Rng:
    """Deterministic generator (xorshift32) so pictures never change by accident."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uni(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


# ------------------------------------------------------------------ paths

def smooth_closed(points, tension=1.0, prec=1):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    d = ["M" + num(points[0][0], prec) + "," + num(points[0][1], prec)]
    for i in range(n):
        p0, p1 = points[(i - 1) % n], points[i]
        p2, p3 = points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append("C" + pts([c1, c2, p2], prec))
    return "".join(d) + "Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = ["M" + num(points[0][0]) + "," + num(points[0][1])]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append("C" + pts([c1, c2, p2]))
    return "".join(d)


def round_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%sH%sA%s,%s 0 0 1 %s,%sV%sA%s,%s 0 0 1 %s,%sH%sA%s,%s 0 0 1 %s,%sV%sA%s,%s 0 0 1 %s,%sZ"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r,
                                     x + w - r, y + h, x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def circle_path(cx, cy, r):
    return "M%s,%sA%s,%s 0 0 1 %s,%sA%s,%s 0 0 1 %s,%sZ" % tuple(
        num(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def offset_points(points, d):
    """A closed ring of points moved d outwards (inwards for d < 0) along each point's normal."""
    turn = 1 if outline.signed_area(points) > 0 else -1
    out = []
    for i, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[i - 1], points[(i + 1) % len(points)]
        tx, ty = x1 - x0, y1 - y0
        length = math.hypot(tx, ty) or 1
        # clockwise on the screen (y down), the outside lies to the left of the way round
        out.append((x + turn * ty / length * d, y - turn * tx / length * d))
    return out


def blob_points(cx, cy, rx, ry, n, bump, rng, rot=0.0):
    """Points round an ellipse with a crumbly, uneven edge."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uni(-bump, bump)
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        c, s = math.cos(rot), math.sin(rot)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_points(cx, cy, r_out, r_in, n, rot=-math.pi / 2):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# --------------------------------------------------------------- document

class Svg:
    """One picture. Shapes are appended to the innermost open group."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.stack = [[]]
        self.gid = 0
        self.prefix = prefix  # pictures embedded in others need their own gradient ids
        self.coarse = False  # whole-pixel geometry, for big busy pictures

    # paints -------------------------------------------------------------
    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            extra = '' if op == 1 else ' stop-opacity="%s"' % num_op(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num_op(off), col, extra))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; coordinates are fractions of the shape's box unless user=True."""
        self.gid += 1
        gid = "%s_%d" % (self.prefix, self.gid)
        f = num if user else pct
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), units, self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        self.gid += 1
        gid = "%s_%d" % (self.prefix, self.gid)
        f = num if user else pct
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        foc = ''
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), foc, units, self._stops(stops)))
        return "url(#%s)" % gid

    # elements -----------------------------------------------------------
    def el(self, tag, **attrs):
        parts = ["<" + tag]
        for k, v in attrs.items():
            if v is None:
                continue
            name = k.rstrip("_").replace("_", "-")
            if isinstance(v, float) or isinstance(v, int):
                v = num_op(v) if name in ("opacity", "fill-opacity", "stroke-opacity") else num(v)
            parts.append(' %s="%s"' % (name, v))
        parts.append("/>")
        self.stack[-1].append("".join(parts))

    def rect(self, x, y, w, h, rx=None, **a):
        self.el("rect", x=x, y=y, width=w, height=h, rx=rx, **a)

    def circle(self, cx, cy, r, **a):
        self.el("circle", cx=cx, cy=cy, r=r, **a)

    def ellipse(self, cx, cy, rx, ry, **a):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)

    def line(self, x1, y1, x2, y2, **a):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)

    def path(self, d, **a):
        self.el("path", d=d, **a)

    def polygon(self, points, **a):
        self.el("polygon", points=pts(points), **a)

    def polyline(self, points, **a):
        self.el("polyline", points=pts(points), **a)

    # groups -------------------------------------------------------------
    def g(self, transform=None, opacity=None, **attrs):
        """Group; extra attributes (fill, stroke...) are inherited by the shapes inside."""
        return _Group(self, transform, opacity, attrs)

    def faded(self, opacity, **paint):
        """Shapes drawn at one opacity as one path, so that where they overlap they are not
        faded twice: nanosvg fades each shape of a faded group by itself, a browser the whole.
        The shapes inside take the paint given here and carry none of their own."""
        return _Faded(self, opacity, paint)

    def faded_outlined(self, inner, outer, fill, stroke, opacity):
        """A filled shape and its outline at one opacity, given as the outline's inner and outer
        edges (path data): the fill stops at the inner edge and the outline is a ring between
        the two, so that nothing is faded twice (nanosvg fades a fill and a stroke apart)."""
        inner = _clockwise(outline.parse_path(inner))
        ring = _clockwise(outline.parse_path(outer)) + outline.reversed_outline(inner)
        self.path(outline.to_path_data(inner, num), fill=fill, opacity=opacity)
        self.path(outline.to_path_data(ring, num), fill=stroke, opacity=opacity)

    def faded_circle(self, cx, cy, r, fill, stroke, stroke_width, opacity):
        """A circle with a fill and a stroke at one opacity, as faded_outlined draws it."""
        self.faded_outlined(circle_path(cx, cy, r - stroke_width / 2), circle_path(cx, cy, r + stroke_width / 2),
                            fill, stroke, opacity)

    def embed(self, other, transform=None):
        """Draw another picture (built with its own prefix) inside this one."""
        assert other.prefix != self.prefix and len(other.stack) == 1
        self.defs.extend(other.defs)
        with self.g(transform):
            self.stack[-1].extend(other.stack[0])

    def to_string(self):
        assert len(self.stack) == 1, "unclosed group"
        if self.coarse:
            body = [_coarse(e) for e in self.stack[0]]
            self.stack[0] = body
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.stack[0]) + "\n</svg>\n"


_GEOM = re.compile(r'\b(d|points|x|y|cx|cy|r|rx|ry|width|height|x1|y1|x2|y2)="([^"]*)"')
_DEC = re.compile(r'-?\d*\.\d+')


def _coarse(text):
    """Round the geometry attributes of some markup to whole pixels."""
    def fix(m):
        if m.group(1) == "d" and re.search("[a-df-z]", m.group(2)):
            # Relative steps (a faded group's path) stay as they are: rounded one by one they
            # would add up, and the halves of a small round shape would no longer meet.
            return m.group(0)
        return '%s="%s"' % (m.group(1), _DEC.sub(_whole, m.group(2)))
    return _GEOM.sub(fix, text)


def _whole(number):
    """A number rounded to whole pixels; one whose minus goes keeps a separator in its place."""
    text = number.group(0)
    v = str(int(round(float(text))))
    return " " + v if text.startswith("-") and not v.startswith("-") else v


def pct(v):
    """Box fraction as a percentage: nanosvg reads plain numbers in box units as pixels."""
    return num(v * 100) + "%"


def num_op(v):
    r = round(float(v), 3)
    if r == int(r):
        return str(int(r))
    return ("%.3f" % r).rstrip("0")


class _Group:
    def __init__(self, svg, transform, opacity, attrs):
        self.svg, self.transform, self.opacity, self.attrs = svg, transform, opacity, attrs

    def __enter__(self):
        self.svg.stack.append([])
        return self

    def __exit__(self, *exc):
        body = self.svg.stack.pop()
        attrs = ""
        if self.transform:
            attrs += ' transform="%s"' % self.transform
        if self.opacity is not None:
            attrs += ' opacity="%s"' % num_op(self.opacity)
        for k, v in self.attrs.items():
            if isinstance(v, (int, float)):
                v = num(v)
            attrs += ' %s="%s"' % (k.rstrip("_").replace("_", "-"), v)
        self.svg.stack[-1].append("<g%s>\n%s\n</g>" % (attrs, "\n".join(body)))
        return False


def tf(x=0, y=0, rot=0, sx=1, sy=None):
    """Transform text: translate, then rotate (degrees), then scale."""
    out = []
    if x or y:
        out.append("translate(%s %s)" % (num(x), num(y)))
    if rot:
        out.append("rotate(%s)" % num(rot))
    if sy is None:
        sy = sx
    if sx != 1 or sy != 1:
        out.append("scale(%s %s)" % (num_op(sx), num_op(sy)) if sx != sy else "scale(%s)" % num_op(sx))
    return " ".join(out) if out else None


_GEOMETRY = {"d", "points", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2"}


class _Faded:
    def __init__(self, svg, opacity, paint):
        self.svg, self.opacity, self.paint = svg, opacity, paint

    def __enter__(self):
        self.svg.stack.append([])
        return self

    def __exit__(self, *exc):
        body = self.svg.stack.pop()
        if exc[0] is not None:
            return False
        filled = self.paint.get("fill", "#000000") != "none"
        shapes = []
        for markup in body:
            shape = _outline_of(ET.fromstring(markup), outline.IDENTITY)
            # Every shape runs clockwise, so that the nonzero rule fills their union.
            shapes.extend(_clockwise(shape) if filled else shape)
        if shapes:
            self.svg.path(outline.to_path_data(shapes, num), opacity=self.opacity, **self.paint)
        return False


def _outline_of(el, m):
    """The outline of some markup made inside a faded group, moved by its transforms."""
    m = outline.mul(m, outline.parse_transform(el.get("transform")))
    own = set(el.attrib) - {"transform"} - (set() if el.tag == "g" else _GEOMETRY)
    if own:
        raise ValueError("a shape in a faded group carries its own %s" % ", ".join(sorted(own)))
    if el.tag == "g":
        return [sub for child in el for sub in _outline_of(child, m)]
    return outline.transformed(outline.of_element(el.tag, el.attrib), m)


def _clockwise(shape):
    if sum(outline.signed_area(outline.flatten(sub)) for sub in shape) < 0:
        return outline.reversed_outline(shape)
    return shape
