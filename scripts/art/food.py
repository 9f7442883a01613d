"""Fried chicken pieces and the things served with them."""

import math

from svglib import Rng, blob_points, offset_points, shade, smooth_closed, smooth_open, tf

OUT = "#4a2612"  # outline brown shared by every food picture
BONE = "#f6ead0"

# Glazes: crust colour, sauce colour (None = bare crust), sauce opacity, extras.
GLAZES = {
    "classic": dict(crust="#e9a23b"),
    "crispy": dict(crust="#dd8f2c", crumbs=True),
    "yangnyeom": dict(crust="#c8542a", sauce="#c42d1c", op=0.92, gloss=0.6),
    "soy": dict(crust="#a8642a", sauce="#7a3f17", op=0.9, gloss=0.55),
    "honey": dict(crust="#e9a23b", sauce="#f5b82e", op=0.75, gloss=0.75),
    "cheese": dict(crust="#e9a23b", powder="#fff8e6"),
    "fire": dict(crust="#b8331b", sauce="#9e1b0e", op=0.92, gloss=0.5, flakes="#3a0d06"),
    "curry": dict(crust="#d89a26", sauce="#e2b021", op=0.85, gloss=0.45, flakes="#9a5a12"),
    "wasabi": dict(crust="#e0a440", sauce="#a7c548", op=0.75, gloss=0.5),
    "black": dict(crust="#4e3b33", sauce="#2e2420", op=0.9, gloss=0.6, powder="#e8e2d8", fine=True),
    "rose": dict(crust="#e39a56", sauce="#ee8f7a", op=0.85, gloss=0.55),
    "teriyaki": dict(crust="#9a4d1c", sauce="#6c2a0c", op=0.85, gloss=0.7),
    "mustard": dict(crust="#e3a33a", sauce="#e8c53a", op=0.8, gloss=0.55),
    "garlic": dict(crust="#e6b050", sauce="#f3dfa6", op=0.7, gloss=0.5, flakes="#fff3cc"),
    "gold": dict(crust="#e0a526", sauce="gold", op=1, gloss=0.9),
    "cream": dict(crust="#e9a23b", sauce="#fff1d6", op=0.85, gloss=0.5),
    "yuzu": dict(crust="#e9a23b", sauce="#f7c948", op=0.7, gloss=0.7, flakes="#fff08a"),
    "kkanpunggi": dict(crust="#b8541f", sauce="#a8341a", op=0.85, gloss=0.7, flakes="#3a0d06"),
    "parmesan": dict(crust="#e6b050", powder="#fff6d0"),
    "bbq": dict(crust="#7a3a18", sauce="#5a240e", op=0.9, gloss=0.6),
    "buffalo": dict(crust="#d86a2a", sauce="#e2541e", op=0.9, gloss=0.55),
    "karaage": dict(crust="#c9782a", crumbs=True),
    "nanban": dict(crust="#d88a2a", sauce="#c8782a", op=0.8, gloss=0.6),
    "nashville": dict(crust="#b8331b", sauce="#a51f0c", op=0.92, gloss=0.45, flakes="#3a0d06"),
    "taco": dict(crust="#d88a2a", flakes="#8a2a0c"),
    "tandoori": dict(crust="#d9602a", sauce="#d9502a", op=0.85, gloss=0.4),
    "pepper": dict(crust="#e0a040", flakes="#2a1a12"),
    "lemonherb": dict(crust="#e9b04a", sauce="#f3e08a", op=0.5, gloss=0.5, flakes="#3f9b35"),
    "tomato": dict(crust="#d8541f", sauce="#d8341f", op=0.9, gloss=0.55),
    "silkie": dict(crust="#5a4450", crumbs=True),
    "aged": dict(crust="#c9782a", gloss=0.55),
    "frost": dict(crust="#9fd2f0", sauce="#cdeeff", op=0.85, gloss=0.8, powder="#ffffff"),
    "thunder": dict(crust="#e9b020", sauce="#ffd84a", op=0.85, gloss=0.8),
    "cloud": dict(crust="#f3e3c0", sauce="#ffffff", op=0.8, gloss=0.3, powder="#ffffff"),
    "moon": dict(crust="#e9c060", sauce="#f7e7b0", op=0.8, gloss=0.8),
    "milkyway": dict(crust="#4a3a7e", sauce="#3a2a6e", op=0.9, gloss=0.6, powder="#ffffff", fine=True),
    "neon": dict(crust="#2f9fb0", sauce="#3fd6e0", op=0.85, gloss=0.8, flakes="#e070ff"),
    "dragon": dict(crust="#a8182a", sauce="#8e1020", op=0.92, gloss=0.7, flakes="#ffb020"),
    "lava": dict(crust="#d8401a", sauce="#ff4a1a", op=0.9, gloss=0.6, flakes="#3a0d06"),
    "phoenix": dict(crust="#f07a1a", sauce="#ff8a1a", op=0.85, gloss=0.8, flakes="#ffe27a"),
    "truffle": dict(crust="#e9a23b", flakes="#1a1410"),
}

# The rainbow dish gives every piece its own sauce.
RAINBOW = ["yangnyeom", "honey", "wasabi", "frost", "milkyway", "rose", "curry"]


def _sauce_paint(s, glaze, R):
    g = GLAZES[glaze]
    if g.get("sauce") == "gold":
        return s.lin([(0, "#fff6b8"), (0.45, "#f2c230"), (1, "#b07a0c")], -R, -R, R, R, user=True)
    return g.get("sauce")


def teardrop_points(R, rng, n=22, bump=0.06, stretch=0.55):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        c = math.cos(a)
        k = 1 + rng.uni(-bump, bump)
        x = R * c * (1 + stretch * max(0.0, c)) * k
        y = R * math.sin(a) * (1 - 0.6 * max(0.0, c) ** 2) * k
        out.append((x, y))
    return out


def _scaled(points, k, dx=0.0, dy=0.0):
    return [(x * k + dx, y * k + dy) for x, y in points]


def _body(s, points, glaze, rng, R, sw):
    """Fill a piece outline with crust, shading, sauce, gloss and toppings."""
    if glaze == "rainbow":
        glaze = RAINBOW[int(rng.next() * len(RAINBOW)) % len(RAINBOW)]
    g = GLAZES[glaze]
    crust = g["crust"]
    paint = _sauce_paint(s, glaze, R)
    heavy = paint is not None and g["op"] >= 0.85
    s.path(smooth_closed(points, prec=0), fill=shade(crust, -0.28), stroke=OUT, stroke_width=sw, stroke_linejoin="round")
    if not heavy:
        s.path(smooth_closed(_scaled(points, 0.86, -0.06 * R, -0.1 * R), prec=0), fill=crust)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    cx, cy, w, h = (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0
    lite = R < 20  # small pieces get less texture, so big heaps stay light
    if paint:
        s.path(smooth_closed(_scaled(points, 0.88, -0.03 * R, -0.06 * R), prec=0), fill=paint, opacity=g["op"])
    # crunchy bumps of the batter
    nb = 3 if lite else (5 if R < 30 else 8)
    bumps = [(cx + rng.uni(-0.35, 0.35) * w, cy + rng.uni(-0.3, 0.3) * h) for _ in range(nb)]
    with s.faded(fill=shade(paint if paint and paint[0] == "#" else crust, 0.28), opacity=0.75):
        for bx, by in bumps:
            s.ellipse(bx, by, R * rng.uni(0.1, 0.17), R * rng.uni(0.07, 0.12))
    if not lite and not heavy:
        with s.faded(fill=shade(crust, -0.35), opacity=0.6):
            for bx, by in bumps[:3]:
                s.circle(bx + R * 0.12, by + R * 0.1, R * 0.05)
    extra = None
    if g.get("crumbs"):
        extra = (shade(crust, 0.45), 1, 3 if lite else 8, 0.05)
    elif g.get("flakes"):
        extra = (g["flakes"], 0.85, 3 if lite else 9, 0.045)
    elif g.get("powder"):
        extra = (g["powder"], 0.92, 4 if lite else (10 if R < 30 else 16), 0.06)
    if extra:
        with s.faded(fill=extra[0], opacity=extra[1]):
            for _ in range(extra[2]):
                s.circle(cx + rng.uni(-0.38, 0.36) * w, cy + rng.uni(-0.36, 0.2) * h, R * extra[3] * rng.uni(0.7, 1.3))
    # gloss highlight, strongest on sauced pieces
    gloss = g.get("gloss", 0.35)
    s.ellipse(cx - 0.18 * w, y0 + 0.28 * h, 0.2 * w, 0.09 * h, fill="#ffffff", opacity=gloss * 0.8)
    if not lite:
        s.circle(cx + 0.1 * w, y0 + 0.24 * h, R * 0.07, fill="#ffffff", opacity=gloss)


def bone_end(s, x, y, R, sw, frill=False):
    """Bone tip knob at (x, y) pointing along +x."""
    s.path("M%.1f,%.1fL%.1f,%.1fL%.1f,%.1fL%.1f,%.1fZ" % (x - 0.55 * R, y - 0.15 * R, x, y - 0.12 * R,
                                                          x, y + 0.12 * R, x - 0.55 * R, y + 0.15 * R),
           fill=BONE, stroke=OUT, stroke_width=sw, stroke_linejoin="round")
    s.circle(x + 0.08 * R, y - 0.17 * R, 0.2 * R, fill=BONE, stroke=OUT, stroke_width=sw)
    s.circle(x + 0.08 * R, y + 0.17 * R, 0.2 * R, fill=BONE, stroke=OUT, stroke_width=sw)
    s.rect(x - 0.5 * R, y - 0.09 * R, 0.62 * R, 0.18 * R, fill=BONE)
    s.ellipse(x - 0.2 * R, y - 0.05 * R, 0.22 * R, 0.035 * R, fill="#ffffff", opacity=0.8)
    if frill:
        # paper frill on the bone of festive dishes
        pts = []
        for i in range(9):
            yy = y - 0.32 * R + i * 0.08 * R
            pts.append((x - 0.1 * R if i % 2 == 0 else x + 0.05 * R, yy))
        s.path("M%.1f,%.1f" % (x - 0.4 * R, y - 0.3 * R) + "".join("L%.1f,%.1f" % p for p in pts)
               + "L%.1f,%.1fZ" % (x - 0.4 * R, y + 0.32 * R), fill="#ffffff", stroke=OUT, stroke_width=sw * 0.7)


def drumstick(s, x, y, R, rot, glaze="classic", seed=0, sw=3.0, frill=False):
    rng = Rng(seed)
    with s.g(tf(x, y, rot)):
        bone_end(s, 2.05 * R, -0.02 * R, R, sw, frill)
        _body(s, teardrop_points(R, rng), glaze, rng, R, sw)


def drumette(s, x, y, R, rot, glaze="classic", seed=0, sw=3.0):
    rng = Rng(seed)
    with s.g(tf(x, y, rot)):
        bone_end(s, 1.75 * R, 0, R * 0.8, sw)
        pts = [(px * 0.9, py * 1.05) for px, py in teardrop_points(R, rng, 20, 0.07)]
        _body(s, pts, glaze, rng, R, sw)


def wing_flat(s, x, y, R, rot, glaze="classic", seed=0, sw=3.0):
    rng = Rng(seed)
    pts = []
    n = 22
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uni(-0.06, 0.06)
        px = 1.3 * R * math.cos(a) * k
        py = 0.62 * R * math.sin(a) * (1 + 0.25 * math.cos(2 * a)) * k
        py += 0.18 * R * (px / R) ** 2 - 0.1 * R  # a gentle bend
        pts.append((px, py))
    with s.g(tf(x, y, rot)):
        # the small wing tip sticking out at one end
        s.path(smooth_closed([(1.0 * R, -0.3 * R), (1.55 * R, -0.45 * R), (1.6 * R, -0.15 * R), (1.05 * R, 0.1 * R)]),
               fill=shade(GLAZES.get(glaze, GLAZES["classic"])["crust"], -0.15), stroke=OUT, stroke_width=sw)
        _body(s, pts, glaze, rng, R, sw)


def bite(s, x, y, R, rot=0, glaze="classic", seed=0, sw=3.0):
    rng = Rng(seed)
    with s.g(tf(x, y, rot)):
        _body(s, blob_points(0, 0, R, 0.82 * R, 13, 0.12, rng), glaze, rng, R, sw)


def tender(s, x, y, R, rot=0, glaze="classic", seed=0, sw=3.0):
    rng = Rng(seed)
    pts = []
    n = 26
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uni(-0.07, 0.07)
        px = 1.8 * R * math.cos(a) * k
        py = 0.55 * R * math.sin(a) * k * (1 - 0.2 * (math.cos(a)) ** 4)
        py += 0.22 * R * (px / (1.8 * R)) ** 2
        pts.append((px, py))
    with s.g(tf(x, y, rot)):
        _body(s, pts, glaze, rng, R, sw)


def whole_chicken(s, x, y, R, glaze="classic", seed=0, sw=3.5, frill=False):
    """A whole fried chicken seen from the front, drumsticks raised with the bones up."""
    rng = Rng(seed)
    with s.g(tf(x, y)):
        # the wings peek out behind the body
        for side in (-1, 1):
            with s.g(tf(side * 1.3 * R, 0.2 * R, side * 30)):
                _body(s, blob_points(0, 0, 0.45 * R, 0.3 * R, 12, 0.08, rng), glaze, rng, R * 0.4, sw)
        body = []
        n = 26
        for i in range(n):
            a = 2 * math.pi * i / n
            k = 1 + rng.uni(-0.03, 0.03)
            body.append((1.4 * R * math.cos(a) * k * (1 + 0.1 * math.sin(a)), 0.92 * R * math.sin(a) * k))
        _body(s, body, glaze, rng, R * 1.3, sw)
        s.path(smooth_open([(0, -0.85 * R), (0.05 * R, -0.4 * R), (0, 0.05 * R)]), fill="none",
               stroke=shade(GLAZES.get(glaze, GLAZES["classic"])["crust"], -0.4), stroke_width=sw,
               stroke_linecap="round", opacity=0.45)
        # drumsticks in front at the sides, bones pointing up and out
        for side in (-1, 1):
            with s.g(tf(side * 0.78 * R, 0.38 * R, -90 + side * 28)):
                bone_end(s, 2.05 * R * 0.5, 0, R * 0.55, sw, frill)
                _body(s, teardrop_points(R * 0.5, rng, 20, 0.05, 1.0), glaze, rng, R * 0.5, sw)


# ---------------------------------------------------------------- garnish

def sesame(s, x, y, rng, spread_x, spread_y, n=26, colour="#fff6dc"):
    with s.g(fill=colour, stroke="#8a5a30", stroke_width=0.6):
        for _ in range(n):
            px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
            s.el("ellipse", rx=3.6, ry=1.9, transform="translate(%.0f %.0f) rotate(%.0f)" % (px, py, rng.uni(0, 180)))


def green_onion(s, x, y, rng, spread_x, spread_y, n=12):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        r = rng.uni(5, 8)
        light = rng.next() < 0.35
        s.ellipse(px, py, r, r * 0.8, fill="#eef7c8" if light else "#7cc242", stroke="#3e7a1d", stroke_width=1.4)
        s.ellipse(px, py, r * 0.45, r * 0.35, fill="#c9e98a" if not light else "#f8fbe5")


def green_onion_pile(s, x, y, w, rng):
    """A heap of shredded green onion on top of the dish."""
    for i in range(26):
        px = x + rng.uni(-w, w)
        py = y + rng.uni(-w * 0.3, w * 0.25)
        a = rng.uni(-50, 50)
        col = "#8fd14f" if i % 3 else "#e8f5c0"
        s.path(smooth_open([(-16, 0), (0, -4), (16, 1)]), fill="none", stroke=col, stroke_width=4.5,
               stroke_linecap="round", transform="translate(%.1f %.1f) rotate(%.0f)" % (px, py, a))


def chili(s, x, y, rng, spread_x, spread_y, n=8, red_share=0.65):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        red = rng.next() < red_share
        col = "#e0301e" if red else "#3f9a2c"
        s.ellipse(px, py, 7, 5.5, fill=col, stroke="#5e1208" if red else "#1e5212", stroke_width=1.3)
        s.ellipse(px, py, 3.6, 2.6, fill="#fce3a0")
        s.circle(px + 1.2, py - 0.5, 0.9, fill="#e8b040")


def parsley(s, x, y, rng, spread_x, spread_y, n=6):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        for k in range(3):
            a = k * 120 + rng.uni(0, 40)
            s.ellipse(0, -6, 4.5, 7, fill="#3f9b35", stroke="#1f5a1c", stroke_width=1,
                      transform="translate(%.1f %.1f) rotate(%.0f)" % (px, py, a))


def almonds(s, x, y, rng, spread_x, spread_y, n=10):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        s.ellipse(0, 0, 7, 4, fill="#f4e1b8", stroke="#a9773f", stroke_width=1.2,
                  transform="translate(%.1f %.1f) rotate(%.0f)" % (px, py, rng.uni(0, 180)))


def peanuts(s, x, y, rng, spread_x, spread_y, n=16):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        r = rng.uni(2.5, 4.5)
        s.polygon([(px - r, py), (px, py - r), (px + r, py + r * 0.4), (px - r * 0.3, py + r)], fill="#d9a866",
                  stroke="#8a5a2a", stroke_width=0.8)


def gold_flakes(s, x, y, rng, spread_x, spread_y, n=12):
    for _ in range(n):
        px, py = x + rng.uni(-spread_x, spread_x), y + rng.uni(-spread_y, spread_y)
        r = rng.uni(3, 6)
        s.polygon([(px - r, py - r * 0.3), (px + r * 0.2, py - r), (px + r, py + r * 0.1), (px - r * 0.2, py + r * 0.8)],
                  fill="#ffd84a", stroke="#b98512", stroke_width=0.7)


def drizzle(s, x, y, w, colour, rng, rows=3, sw=5):
    """Zigzag ribbons of sauce across the pile."""
    for r in range(rows):
        pts = []
        yy = y + (r - (rows - 1) / 2) * 22
        for i in range(9):
            px = x - w + i * (2 * w / 8)
            pts.append((px, yy + (12 if i % 2 else -12) + rng.uni(-3, 3)))
        s.path(smooth_open(pts), fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round",
               stroke_linejoin="round")


def sparkle(s, x, y, r, colour="#fffbe0", opacity=1.0):
    d = ("M%.1f,%.1fQ%.1f,%.1f %.1f,%.1fQ%.1f,%.1f %.1f,%.1fQ%.1f,%.1f %.1f,%.1fQ%.1f,%.1f %.1f,%.1fZ"
         % (x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r))
    s.path(d, fill=colour, opacity=opacity)


def sauce_cup(s, x, y, r, sauce, rim="#ffffff"):
    s.ellipse(x, y + r * 0.35, r * 1.05, r * 0.55, fill="#000000", opacity=0.15)
    s.path("M%.1f,%.1fL%.1f,%.1fQ%.1f,%.1f %.1f,%.1fL%.1f,%.1fZ"
           % (x - r, y - r * 0.1, x - r * 0.8, y + r * 0.45, x, y + r * 0.8, x + r * 0.8, y + r * 0.45, x + r, y - r * 0.1),
           fill=shade(rim, -0.12), stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    s.ellipse(x, y - r * 0.1, r, r * 0.42, fill=rim, stroke=OUT, stroke_width=2.5)
    s.ellipse(x, y - r * 0.06, r * 0.8, r * 0.3, fill=sauce)
    s.ellipse(x - r * 0.3, y - r * 0.14, r * 0.22, r * 0.08, fill="#ffffff", opacity=0.6)


def lemon(s, x, y, r, rot=0):
    with s.g(tf(x, y, rot)):
        s.path("M%.1f,0A%.1f,%.1f 0 0 0 %.1f,0Z" % (-r, r, r * 0.8, r), fill="#f7d53a", stroke=OUT, stroke_width=2.5)
        s.path("M%.1f,0A%.1f,%.1f 0 0 0 %.1f,0Z" % (-r * 0.8, r * 0.8, r * 0.62, r * 0.8), fill="#fff3a4")
        for k in range(1, 4):
            a = math.pi * k / 4
            s.line(0, 0, -r * 0.75 * math.cos(a), r * 0.58 * math.sin(a), stroke="#f7d53a", stroke_width=1.6)


def radish_bowl(s, x, y, r, rng):
    """Pickled radish cubes, the classic side of Korean fried chicken."""
    s.ellipse(x, y + r * 0.35, r * 1.1, r * 0.5, fill="#000000", opacity=0.15)
    s.path("M%.1f,%.1fQ%.1f,%.1f %.1f,%.1fZ" % (x - r, y, x, y + r * 1.2, x + r, y), fill="#ffffff", stroke=OUT,
           stroke_width=2.5)
    s.ellipse(x, y, r, r * 0.36, fill="#e8eef2", stroke=OUT, stroke_width=2.5)
    for i in range(7):
        cx = x + (i - 3) * r * 0.22 + rng.uni(-2, 2)
        cy = y - r * 0.12 + (i % 2) * r * 0.12
        c = r * 0.17
        s.rect(cx - c, cy - c, 2 * c, 1.6 * c, fill="#fdfbe9", stroke="#c9c27a", stroke_width=1.2,
               transform="rotate(%.0f %.1f %.1f)" % (rng.uni(-25, 25), cx, cy))


def fries(s, x, y, w, rng, cup="#d9362b"):
    for i in range(9):
        fx = x - w * 0.6 + i * w * 0.15
        a = rng.uni(-14, 14)
        s.rect(-5, -w * 0.9, 10, w * 0.9, rx=2, fill="#f7cf57", stroke="#b07a18", stroke_width=1.5,
               transform="translate(%.1f %.1f) rotate(%.0f)" % (fx, y, a))
    s.path("M%.1f,%.1fL%.1f,%.1fL%.1f,%.1fL%.1f,%.1fZ" % (x - w * 0.75, y - w * 0.35, x + w * 0.75, y - w * 0.35,
                                                          x + w * 0.6, y + w * 0.45, x - w * 0.6, y + w * 0.45),
           fill=cup, stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    s.path("M%.1f,%.1fL%.1f,%.1f" % (x - w * 0.7, y - w * 0.12, x + w * 0.7, y - w * 0.12), stroke="#ffffff",
           stroke_width=3, opacity=0.8)


def lettuce(s, x, y, w, rng):
    pts = []
    n = 18
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + (0.14 if i % 2 else -0.06) + rng.uni(-0.04, 0.04)
        pts.append((x + w * math.cos(a) * k, y + w * 0.42 * math.sin(a) * k))
    s.path(smooth_closed(pts), fill="#86c94a", stroke="#3f7d21", stroke_width=2.5)
    s.path(smooth_closed([(x + (px - x) * 0.7, y + (py - y) * 0.7 - 4) for px, py in pts]), fill="#b4e27a")
    for k in range(-2, 3):
        s.line(x, y, x + k * w * 0.3, y - w * 0.25, stroke="#e9f7c8", stroke_width=2, opacity=0.8)


def tomato(s, x, y, r):
    s.circle(x, y, r, fill="#e8382a", stroke="#7a160c", stroke_width=2)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill="#ffffff", opacity=0.45)
    s.polygon([(x, y - r), (x - r * 0.35, y - r * 1.25), (x, y - r * 1.05), (x + r * 0.35, y - r * 1.25)], fill="#3f9b35",
              stroke="#1f5a1c", stroke_width=1)


def scatter(s, x, y, rng, sx, sy, n, draw):
    for _ in range(n):
        draw(x + rng.uni(-sx, sx), y + rng.uni(-sy, sy), rng)


def rice_cake(s, x, y, rng):
    a = rng.uni(-40, 40)
    with s.g("translate(%.0f %.0f) rotate(%.0f)" % (x, y, a)):
        s.rect(-13, -7, 26, 14, rx=7, fill="#fffaf0", stroke=OUT, stroke_width=2)
        s.rect(-13, -2, 26, 8, rx=4, fill="#d8341f", opacity=0.7)


def flake(s, x, y, rng, colour="#f4c35a", edge="#a8701e"):
    r = rng.uni(3.5, 6)
    s.polygon([(x - r, y), (x - r * 0.2, y - r * 0.8), (x + r, y - r * 0.2), (x + r * 0.3, y + r * 0.7)], fill=colour,
              stroke=edge, stroke_width=0.8)


def tartar(s, x, y, rng):
    s.path(smooth_closed([(x - 14, y + 4), (x - 8, y - 8), (x + 4, y - 10), (x + 14, y), (x + 6, y + 8)], 0.9),
           fill="#fffbee", stroke="#c9c2a8", stroke_width=1.5)
    with s.g(fill="#6fae3a"):
        s.circle(x - 4, y - 2, 1.6)
        s.circle(x + 5, y + 1, 1.4)


def pickle(s, x, y, rng):
    s.ellipse(x, y, 9, 7, fill="#8fbf4a", stroke="#3e6a1d", stroke_width=1.5)
    s.ellipse(x, y, 5.5, 4, fill="#c9e08a")


def jalapeno(s, x, y, rng):
    s.ellipse(x, y, 8, 7, fill="#3f9a2c", stroke="#1e5212", stroke_width=1.5)
    s.ellipse(x, y, 5, 4.2, fill="#fff6e0")


def _faded_blob(s, points, fill, stroke, stroke_width, opacity):
    """A smooth blob through the points with a fill and an outline, at one opacity."""
    s.faded_outlined(smooth_closed(offset_points(points, -stroke_width / 2), 0.9),
                     smooth_closed(offset_points(points, stroke_width / 2), 0.9), fill, stroke, opacity)


def mozzarella(s, x, y, rng):
    _faded_blob(s, [(x - 18, y + 2), (x - 10, y - 10), (x + 6, y - 12), (x + 18, y - 2), (x + 12, y + 9),
                    (x - 6, y + 10)], "#fffbf0", "#d9cfb0", 1.5, 0.95)


def caviar(s, x, y, rng):
    with s.g(fill="#1a1420"):
        for k in range(6):
            s.circle(x + (k % 3) * 4.5 - 4.5, y + (k // 3) * 4.5 - 2, 2.6)
    s.circle(x - 5, y - 3, 1, fill="#ffffff")


def bubble_dot(s, x, y, rng):
    r = rng.uni(3, 7)
    s.faded_circle(x, y, r, "#ffffff", "#e0c070", 1.2, 0.85)


def flame(s, x, y, rng, k=1.0):
    k *= rng.uni(0.7, 1.1)
    _faded_blob(s, [(x, y - 22 * k), (x + 10 * k, y - 4 * k), (x + 8 * k, y + 8 * k), (x, y + 12 * k), (x - 8 * k, y + 8 * k),
                    (x - 10 * k, y - 4 * k)], "#ff7a2a", "#a8341a", 1.5, 0.95)
    s.path(smooth_closed([(x, y - 8 * k), (x + 5 * k, y + 3 * k), (x, y + 9 * k), (x - 5 * k, y + 3 * k)], 0.9),
           fill="#ffd84a")


def snowflake(s, x, y, rng):
    r = rng.uni(6, 10)
    with s.g(stroke="#ffffff", stroke_width=2.2, stroke_linecap="round"):
        for k in range(3):
            a = math.pi * k / 3
            s.line(x - r * math.cos(a), y - r * math.sin(a), x + r * math.cos(a), y + r * math.sin(a))


def bolt(s, x, y, rng):
    k = rng.uni(0.8, 1.1)
    s.polygon([(x + 2 * k, y - 16 * k), (x - 8 * k, y + 2 * k), (x, y + 2 * k), (x - 4 * k, y + 16 * k),
               (x + 9 * k, y - 3 * k), (x + 1 * k, y - 3 * k)], fill="#ffe84a", stroke="#a87a0c", stroke_width=1.5)


def star_dot(s, x, y, rng):
    sparkle(s, x, y, rng.uni(5, 9), "#ffffff")


def puff(s, x, y, rng):
    with s.faded(fill="#ffffff", opacity=0.9):
        s.circle(x - 6, y, 7)
        s.circle(x + 4, y - 3, 8)
        s.circle(x + 10, y + 2, 6)


def ginseng(s, x, y, r, rot=-20):
    with s.g("translate(%.0f %.0f) rotate(%d)" % (x, y, rot)):
        s.path("M-6,-30 Q6,-30 6,-10 Q10,10 22,26 M6,-4 Q14,6 18,4 M0,-2 Q-8,14 -14,24 M2,8 Q0,24 4,34",
               fill="none", stroke="#a8804a", stroke_width=r * 0.5, stroke_linecap="round")
        s.path("M-6,-30 Q6,-30 6,-10 Q10,10 22,26 M6,-4 Q14,6 18,4 M0,-2 Q-8,14 -14,24 M2,8 Q0,24 4,34",
               fill="none", stroke="#f0d7a8", stroke_width=r * 0.3, stroke_linecap="round")
        s.ellipse(-2, -34, 8, 5, fill="#4ea64a", stroke="#1f5a1c", stroke_width=1.5)


def milk(s, x, y, r):
    s.ellipse(x, y + r * 1.4, r * 0.9, r * 0.3, fill="#000000", opacity=0.15)
    s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - r * 0.8, y - r * 1.2, x + r * 0.8, y - r * 1.2,
                                                              x + r * 0.65, y + r * 1.4, x - r * 0.65, y + r * 1.4),
           fill="#e9f4fb", stroke=OUT, stroke_width=2.5, stroke_linejoin="round")
    s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - r * 0.74, y - r * 0.6, x + r * 0.74, y - r * 0.6,
                                                              x + r * 0.65, y + r * 1.32, x - r * 0.65, y + r * 1.32),
           fill="#ffffff")
    s.rect(x - r * 0.5, y - r * 1.0, r * 0.15, r * 2.1, fill="#ffffff", opacity=0.8)


def celery(s, x, y, r):
    for k in range(3):
        with s.g("translate(%.0f %.0f) rotate(%d)" % (x + k * r * 0.35 - r * 0.35, y, -70 + k * 8)):
            s.rect(-r * 0.9, -r * 0.16, r * 1.8, r * 0.32, rx=r * 0.14, fill="#a6d86a", stroke="#3f7d21",
                   stroke_width=2)
            s.line(-r * 0.8, 0, r * 0.8, 0, stroke="#d9f0b0", stroke_width=1.5)


def lime(s, x, y, r, rot=0):
    with s.g("translate(%.0f %.0f) rotate(%d)" % (x, y, rot)):
        s.path("M%.1f,0A%.1f,%.1f 0 0 0 %.1f,0Z" % (-r, r, r * 0.8, r), fill="#6fbf3a", stroke=OUT, stroke_width=2.5)
        s.path("M%.1f,0A%.1f,%.1f 0 0 0 %.1f,0Z" % (-r * 0.8, r * 0.8, r * 0.62, r * 0.8), fill="#d9f0a0")


def lobster_claw(s, x, y, r, rot=-20):
    with s.g("translate(%.0f %.0f) rotate(%d)" % (x, y, rot)):
        s.path(smooth_closed([(-r, 0), (-r * 0.4, -r * 0.7), (r * 0.6, -r * 0.8), (r, -r * 0.3), (r * 0.3, -r * 0.15),
                              (r * 0.9, r * 0.2), (r * 0.4, r * 0.6), (-r * 0.5, r * 0.5)], 0.9), fill="#e0402a",
               stroke=OUT, stroke_width=2.5)
        s.ellipse(-r * 0.3, -r * 0.35, r * 0.25, r * 0.1, fill="#ffffff", opacity=0.5)
