"""Finds the places where the game's rasterizer would show a seam that a browser does not.

A browser draws a group with an opacity (or a shape with an opacity and both a fill and a
stroke) as one picture first and fades the whole by the opacity. SDL2_image's nanosvg
fades each shape, and a shape's fill and its stroke, separately, so wherever two of them
overlap the overlap is painted twice and shows darker or lighter. Nor does nanosvg multiply
an opacity inside another: the inner one replaces the outer one.

So an opacity may lie only over pieces that do not overlap, and never inside another
opacity. Overlapping shapes of one faded group are drawn as one path with several subpaths
instead (see Svg.faded), which both renderers fill once.
"""

import math

import outline

NS = "{http://www.w3.org/2000/svg}"
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
NOT_DRAWN = {"defs", "linearGradient", "radialGradient", "stop"}
INHERITED = ("fill", "stroke", "stroke-width", "fill-rule", "stroke-linecap")
ROW_STEP = 0.5  # px between the rows sampled
MIN_OVERLAP = 0.5  # px² of overlap that counts: shapes that only touch do not


# ------------------------------------------------------------------ regions

class Region:
    """Where one paint of one shape covers, in picture pixels, as spans per row."""

    def __init__(self, polygons, winding):
        # polygons: closed point lists; winding: "nonzero", "evenodd" or "union" (each
        # polygon convex, the region is where any one of them covers).
        self.winding = winding
        self.edges = []
        for poly in polygons:
            edges = []
            for a, b in zip(poly, poly[1:] + poly[:1]):
                if a[1] != b[1]:
                    edges.append((a, b))
            if edges:
                ys = [p[1] for p in poly]
                self.edges.append((min(ys), max(ys), edges))
        xs = [p[0] for poly in polygons for p in poly]
        ys = [p[1] for poly in polygons for p in poly]
        self.box = (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def spans(self, y):
        if self.winding == "union":
            spans = []
            for y0, y1, edges in self.edges:
                if y0 <= y < y1:
                    xs = [_cross(a, b, y) for a, b in edges if min(a[1], b[1]) <= y < max(a[1], b[1])]
                    if xs:
                        spans.append((min(xs), max(xs)))
            return _union(spans)
        crossings = []
        for y0, y1, edges in self.edges:
            if y0 <= y < y1:
                for a, b in edges:
                    if min(a[1], b[1]) <= y < max(a[1], b[1]):
                        crossings.append((_cross(a, b, y), 1 if b[1] > a[1] else -1))
        crossings.sort()
        spans = []
        count = 0
        for x, dirn in crossings:
            inside = count % 2 != 0 if self.winding == "evenodd" else count != 0
            count += dirn
            now = count % 2 != 0 if self.winding == "evenodd" else count != 0
            if now and not inside:
                begin = x
            elif inside and not now:
                spans.append((begin, x))
        return _union(spans)


def _cross(a, b, y):
    return a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1])


def _union(spans):
    spans.sort()
    out = []
    for s in spans:
        if out and s[0] <= out[-1][1]:
            out[-1] = (out[-1][0], max(out[-1][1], s[1]))
        else:
            out.append(s)
    return out


def _disc(p, r):
    return [(p[0] + r * math.cos(a), p[1] + r * math.sin(a)) for a in (2 * math.pi * i / 16 for i in range(16))]


def stroke_region(subs, half, cap):
    """The strip a stroke of half-width `half` covers round the flattened subpaths."""
    polys = []
    for pts, closed in subs:
        ring = pts + pts[:1] if closed else pts
        for a, b in zip(ring, ring[1:]):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy)
            if length == 0:
                continue
            nx, ny = -dy / length * half, dx / length * half
            polys.append([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny),
                          (a[0] - nx, a[1] - ny)])
        joins = ring[1:-1] if not closed else pts
        polys.extend(_disc(p, half) for p in joins)
        if not closed and cap in ("round", "square"):
            polys.extend(_disc(p, half) for p in (pts[0], pts[-1]))
    return Region(polys, "union")


def overlap(r1, r2):
    """The area (px²) where two regions both cover, roughly."""
    if r1.box is None or r2.box is None:
        return 0.0
    x0, y0 = max(r1.box[0], r2.box[0]), max(r1.box[1], r2.box[1])
    x1, y1 = min(r1.box[2], r2.box[2]), min(r1.box[3], r2.box[3])
    if x0 >= x1 or y0 >= y1:
        return 0.0
    area = 0.0
    y = math.floor(y0 / ROW_STEP) * ROW_STEP + ROW_STEP / 2
    while y < y1:
        a, b = r1.spans(y), r2.spans(y)
        i = j = 0
        while i < len(a) and j < len(b):
            lo, hi = max(a[i][0], b[j][0]), min(a[i][1], b[j][1])
            if hi > lo:
                area += (hi - lo) * ROW_STEP
            if a[i][1] < b[j][1]:
                i += 1
            else:
                j += 1
        if area >= MIN_OVERLAP:
            return area
        y += ROW_STEP
    return area


# ------------------------------------------------------------------ the check

def _describe(el):
    tag = el.tag.replace(NS, "")
    attrs = " ".join('%s="%s"' % (k, v if len(v) <= 24 else v[:21] + "...") for k, v in el.attrib.items())
    return "<%s%s>" % (tag, " " + attrs if attrs else "")


def _opacity(el):
    v = el.get("opacity")
    return float(v) if v is not None and float(v) < 1 else None


class _Painted:
    """A drawn shape and the regions its fill and its stroke cover."""

    def __init__(self, el, m, attrs):
        self.el = el
        tag = el.tag.replace(NS, "")
        subs = [([outline.apply(m, p) for p in outline.flatten(sub)], sub[2]) for sub in outline.of_element(tag, el.attrib)]
        self.fill = None
        if attrs.get("fill", "#000000") != "none" and tag != "line" and subs:
            self.fill = Region([pts for pts, _ in subs], "evenodd" if attrs.get("fill-rule") == "evenodd" else "nonzero")
        self.stroke = None
        width = float(attrs.get("stroke-width", "1")) * outline.scale_of(m)
        if attrs.get("stroke", "none") != "none" and width > 0 and subs:
            self.stroke = stroke_region(subs, width / 2, attrs.get("stroke-linecap", "butt"))

    def regions(self):
        return [r for r in (self.fill, self.stroke) if r is not None]


def _painted(el, m, attrs, out):
    tag = el.tag.replace(NS, "")
    if tag in NOT_DRAWN:
        return
    m = outline.mul(m, outline.parse_transform(el.get("transform")))
    attrs = dict(attrs, **{k: el.get(k) for k in INHERITED if el.get(k) is not None})
    if tag in SHAPES:
        out.append(_Painted(el, m, attrs))
    for child in el:
        _painted(child, m, attrs, out)


def _overlapping(shapes):
    """The first two shapes (or a shape's fill and stroke) that overlap, or None."""
    for s in shapes:
        if s.fill is not None and s.stroke is not None and overlap(s.fill, s.stroke) >= MIN_OVERLAP:
            return s, s
    for i, a in enumerate(shapes):
        for b in shapes[i + 1:]:
            for ra in a.regions():
                for rb in b.regions():
                    if overlap(ra, rb) >= MIN_OVERLAP:
                        return a, b
    return None


def problems(path, root):
    """The seams nanosvg would draw in one parsed picture, as texts."""
    out = []

    def visit(el, m, attrs, faded):
        tag = el.tag.replace(NS, "")
        if tag in NOT_DRAWN:
            return
        if el.get("opacity") is not None and faded is not None:
            out.append("%s: opacity on %s inside opacity on %s: nanosvg does not multiply them"
                       % (path, _describe(el), _describe(faded)))
        op = _opacity(el)
        if op is not None:
            shapes = []
            _painted(el, m, attrs, shapes)
            pair = _overlapping(shapes)
            if pair is not None:
                a, b = pair
                if a is b:
                    what = "the fill and the stroke of %s overlap" % _describe(a.el)
                    mend = "draw the fill inside the outline and the outline as a ring: Svg.faded_outlined"
                else:
                    what = "%s and %s overlap" % (_describe(a.el), _describe(b.el))
                    mend = "draw overlapping shapes of one paint as one path: Svg.faded"
                out.append("%s: opacity %s on %s: %s, and nanosvg fades each one, so the overlap shows (%s)"
                           % (path, el.get("opacity"), _describe(el), what, mend))
        m = outline.mul(m, outline.parse_transform(el.get("transform")))
        attrs = dict(attrs, **{k: el.get(k) for k in INHERITED if el.get(k) is not None})
        for child in el:
            visit(child, m, attrs, faded if op is None else el)

    try:
        visit(root, outline.IDENTITY, {}, None)
    except ValueError as e:
        out.append("%s: %s" % (path, e))
    return out
