"""Shapes as exact outlines: parsed from SVG, moved, turned round, flattened, written back.

An outline is a list of subpaths; a subpath is (start, segments, closed) in absolute
coordinates, each segment one of ("L", p), ("C", c1, c2, p), ("Q", c, p) and
("A", rx, ry, phi, large, sweep, p).
"""

import math
import re

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


# ------------------------------------------------------------------ transforms

def mul(m, n):
    """The affine map m after n; maps are (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f."""
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(NUMBER, args)]
        if name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            n = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                n = mul(mul((1, 0, 0, 1, v[1], v[2]), n), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix" and len(v) == 6:
            n = tuple(v)
        else:
            raise ValueError("transform %s(%s) is not read" % (name, args))
        m = mul(m, n)
    return m


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def scale_of(m):
    """How much the map scales lengths (exactly, for maps without shear)."""
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


# ------------------------------------------------------------------ reading

def parse_path(d):
    """Path data as an outline."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + NUMBER, d)
    subs = []
    segs = None
    start = pos = (0.0, 0.0)
    last = None  # the previous segment, for the mirrored control point of S and T
    cmd = None
    i = 0

    def take(n):
        nonlocal i
        vals = tokens[i:i + n]
        if len(vals) < n or any(t.isalpha() for t in vals):
            raise ValueError("path data ends inside a command: %s" % d[:60])
        i += n
        return [float(t) for t in vals]

    def close_open(closed):
        nonlocal segs
        if segs:
            subs.append((start, segs, closed))
        segs = None

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
        elif cmd is None:
            raise ValueError("path data does not start with a command: %s" % d[:60])
        c, rel = cmd.upper(), cmd.islower()
        ox, oy = pos if rel else (0.0, 0.0)
        if c == "Z":
            close_open(True)
            pos, last, cmd = start, None, None
            continue
        if c == "M":
            x, y = take(2)
            close_open(False)
            start = pos = (ox + x, oy + y)
            segs, last = [], None
            cmd = "l" if rel else "L"
            continue
        if segs is None:
            start, segs = pos, []
        if c == "L":
            x, y = take(2)
            seg = ("L", (ox + x, oy + y))
        elif c == "H":
            (x,) = take(1)
            seg = ("L", (ox + x if rel else x, pos[1]))
        elif c == "V":
            (y,) = take(1)
            seg = ("L", (pos[0], oy + y if rel else y))
        elif c == "C":
            x1, y1, x2, y2, x, y = take(6)
            seg = ("C", (ox + x1, oy + y1), (ox + x2, oy + y2), (ox + x, oy + y))
        elif c == "S":
            x2, y2, x, y = take(4)
            c1 = _mirror(pos, last[2] if last and last[0] == "C" else None)
            seg = ("C", c1, (ox + x2, oy + y2), (ox + x, oy + y))
        elif c == "Q":
            x1, y1, x, y = take(4)
            seg = ("Q", (ox + x1, oy + y1), (ox + x, oy + y))
        elif c == "T":
            x, y = take(2)
            seg = ("Q", _mirror(pos, last[1] if last and last[0] == "Q" else None), (ox + x, oy + y))
        elif c == "A":
            rx, ry, phi, large, sweep, x, y = take(7)
            seg = ("A", abs(rx), abs(ry), phi, int(large), int(sweep), (ox + x, oy + y))
        else:
            raise ValueError("path command %s is not read" % cmd)
        segs.append(seg)
        last, pos = seg, seg[-1]
    close_open(False)
    return subs


def _mirror(pos, ctrl):
    return pos if ctrl is None else (2 * pos[0] - ctrl[0], 2 * pos[1] - ctrl[1])


def _num(attrs, name):
    v = attrs.get(name)
    return 0.0 if v is None else float(re.match(NUMBER, v.strip()).group(0))


def _ellipse(cx, cy, rx, ry):
    """An ellipse as two arcs, clockwise on the screen (y down)."""
    return [((cx - rx, cy), [("A", rx, ry, 0, 0, 1, (cx + rx, cy)), ("A", rx, ry, 0, 0, 1, (cx - rx, cy))], True)]


def of_element(tag, attrs):
    """The outline of one shape element (tag without namespace, attributes as a dict)."""
    if tag == "path":
        return parse_path(attrs.get("d", ""))
    if tag in ("circle", "ellipse"):
        rx = _num(attrs, "r" if tag == "circle" else "rx")
        ry = _num(attrs, "r" if tag == "circle" else "ry")
        return _ellipse(_num(attrs, "cx"), _num(attrs, "cy"), rx, ry) if rx > 0 and ry > 0 else []
    if tag == "rect":
        x, y, w, h = (_num(attrs, k) for k in ("x", "y", "width", "height"))
        if w <= 0 or h <= 0:
            return []
        rx = attrs.get("rx", attrs.get("ry"))
        ry = attrs.get("ry", rx)
        rx, ry = min(float(rx or 0), w / 2), min(float(ry or 0), h / 2)
        if rx <= 0 or ry <= 0:
            return [((x, y), [("L", (x + w, y)), ("L", (x + w, y + h)), ("L", (x, y + h))], True)]
        a = ("A", rx, ry, 0, 0, 1)
        return [((x + rx, y), [("L", (x + w - rx, y)), a + ((x + w, y + ry),), ("L", (x + w, y + h - ry)),
                               a + ((x + w - rx, y + h),), ("L", (x + rx, y + h)), a + ((x, y + h - ry),),
                               ("L", (x, y + ry)), a + ((x + rx, y),)], True)]
    if tag == "line":
        return [((_num(attrs, "x1"), _num(attrs, "y1")), [("L", (_num(attrs, "x2"), _num(attrs, "y2")))], False)]
    if tag in ("polyline", "polygon"):
        v = [float(x) for x in re.findall(NUMBER, attrs.get("points", ""))]
        p = list(zip(v[0::2], v[1::2]))
        return [(p[0], [("L", q) for q in p[1:]], tag == "polygon")] if len(p) > 1 else []
    raise ValueError("<%s> has no outline" % tag)


# ------------------------------------------------------------------ changing

def transformed(outline, m):
    """The outline moved by an affine map; arcs only under maps that keep them elliptical arcs."""
    if m == IDENTITY:
        return outline
    similar = abs(m[0] - m[3]) < 1e-9 and abs(m[1] + m[2]) < 1e-9
    flips = m[0] * m[3] - m[1] * m[2] < 0
    out = []
    for start, segs, closed in outline:
        new = []
        for seg in segs:
            if seg[0] == "A":
                _, rx, ry, phi, large, sweep, p = seg
                if similar:
                    k = scale_of(m)
                    seg = ("A", rx * k, ry * k, phi + math.degrees(math.atan2(m[1], m[0])), large, sweep, apply(m, p))
                elif m[1] == 0 and m[2] == 0 and phi % 180 == 0:
                    seg = ("A", rx * abs(m[0]), ry * abs(m[3]), phi, large, sweep ^ int(flips), apply(m, p))
                else:
                    raise ValueError("an arc cannot be moved by a sheared or turned and stretched map")
            else:
                seg = (seg[0],) + tuple(apply(m, p) for p in seg[1:])
            new.append(seg)
        out.append((apply(m, start), new, closed))
    return out


def reversed_outline(outline):
    """The same shapes, each subpath run the other way round."""
    out = []
    for start, segs, closed in outline:
        points = [start] + [s[-1] for s in segs]
        new = []
        for i in range(len(segs) - 1, -1, -1):
            seg, to = segs[i], points[i]
            if seg[0] == "L":
                new.append(("L", to))
            elif seg[0] == "C":
                new.append(("C", seg[2], seg[1], to))
            elif seg[0] == "Q":
                new.append(("Q", seg[1], to))
            else:
                new.append(seg[:5] + (1 - seg[5], to))
        out.append((points[-1], new, closed))
    return out


# ------------------------------------------------------------------ flattening

def _arc_centre(p0, rx, ry, phi_deg, large, sweep, p1):
    """The centre form of SVG's endpoint arc: (cx, cy, rx, ry, phi, start angle, sweep angle)."""
    phi = math.radians(phi_deg)
    c, s = math.cos(phi), math.sin(phi)
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    lam = (x1 / rx) ** 2 + (y1 / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = c * cxp - s * cyp + (p0[0] + p1[0]) / 2
    cy = s * cxp + c * cyp + (p0[1] + p1[1]) / 2
    a0 = math.atan2((y1 - cyp) / ry, (x1 - cxp) / rx)
    a1 = math.atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx)
    d = a1 - a0
    if sweep and d < 0:
        d += 2 * math.pi
    elif not sweep and d > 0:
        d -= 2 * math.pi
    return cx, cy, rx, ry, phi, a0, d


def _bezier(p, steps):
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        q = list(p)
        while len(q) > 1:
            q = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(q, q[1:])]
        out.append(q[0])
    return out


def flatten(subpath):
    """The points along one subpath, curves in short straight pieces."""
    start, segs, _closed = subpath
    pts = [start]
    for seg in segs:
        p0, kind = pts[-1], seg[0]
        if kind == "L":
            pts.append(seg[1])
        elif kind == "C":
            pts.extend(_bezier([p0, seg[1], seg[2], seg[3]], 12))
        elif kind == "Q":
            pts.extend(_bezier([p0, seg[1], seg[2]], 8))
        else:
            _, rx, ry, phi, large, sweep, p1 = seg
            if p0 == p1:
                continue
            if rx == 0 or ry == 0:
                pts.append(p1)
                continue
            cx, cy, rx, ry, phi, a0, d = _arc_centre(p0, rx, ry, phi, large, sweep, p1)
            n = max(2, int(abs(d) / (math.pi / 24)) + 1)
            c, s = math.cos(phi), math.sin(phi)
            for i in range(1, n):
                a = a0 + d * i / n
                x, y = rx * math.cos(a), ry * math.sin(a)
                pts.append((cx + x * c - y * s, cy + x * s + y * c))
            pts.append(p1)
    return pts


def signed_area(points):
    """Positive for a ring running clockwise on the screen (y down)."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


# ------------------------------------------------------------------ writing

def to_path_data(outline, num):
    """The outline as short path data: each subpath starts absolute and runs on relative, the
    steps taken between the rounded points so that rounding never adds up; a command that
    repeats is written once, and no separator stands before a minus."""
    def short(v):
        return re.sub(r"^(-?)0\.", r"\1.", num(v))

    def joined(values):
        text = short(values[0])
        for v in values[1:]:
            t = short(v) if isinstance(v, float) else str(v)
            text += t if t.startswith("-") else " " + t
        return text

    out = []
    for start, segs, closed in outline:
        at = [float(num(v)) for v in start]
        out.append("M" + joined(at))
        kind = None
        for seg in segs:
            values = []
            if seg[0] == "A":
                values = [float(seg[1]), float(seg[2]), float(seg[3]), seg[4], seg[5]]
                seg = ("A", seg[-1])
            for p in seg[1:]:
                q = [float(num(v)) for v in p]
                values += [q[0] - at[0], q[1] - at[1]]
            text = joined(values)
            out.append((seg[0].lower() if seg[0] != kind else "" if text.startswith("-") else " ") + text)
            kind = seg[0]
            at = [float(num(v)) for v in seg[-1]]
        if closed:
            out.append("z")
    return "".join(out)
