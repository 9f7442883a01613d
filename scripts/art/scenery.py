"""Sky layers, the distant town, the street and the title background."""

import buildings
import customers
import food
from svglib import Rng, Svg, star_points

W, H = 1080, 1920
HORIZON = 1290  # where the distant town meets the ground, hidden behind the street

# Per layer: sky gradient stops, cloud colour, town colour, window light opacity, stars.
SKIES = [
    dict(stops=[(0, "#6fb3e8"), (0.45, "#a9d3ef"), (0.72, "#ffe2b0"), (1, "#ffb36b")], cloud="#ffffff",
         cloud_op=0.85, town="#8fa7c7", town2="#b3c3da", lights=0.0, stars=0),
    dict(stops=[(0, "#6a78c8"), (0.35, "#c98bc0"), (0.65, "#ff9e88"), (1, "#ff8a3d")], cloud="#ffc2b0",
         cloud_op=0.85, town="#6c5a8a", town2="#937aa8", lights=0.35, stars=0),
    dict(stops=[(0, "#231d55"), (0.4, "#4b2f7a"), (0.75, "#8e4b8f"), (1, "#d66e7e")], cloud="#a170a8",
         cloud_op=0.6, town="#35285a", town2="#4d3a72", lights=0.75, stars=40),
    dict(stops=[(0, "#060b22"), (0.5, "#101b45"), (1, "#23336b")], cloud="#2d3a6e", cloud_op=0.5,
         town="#141a36", town2="#1e2850", lights=1.0, stars=160),
]


def cloud(s, x, y, w, colour, op):
    with s.faded(fill=colour, opacity=op):
        s.ellipse(x, y, w * 0.5, w * 0.16)
        s.circle(x - w * 0.2, y - w * 0.08, w * 0.16)
        s.circle(x + w * 0.05, y - w * 0.14, w * 0.2)
        s.circle(x + w * 0.26, y - w * 0.05, w * 0.13)


def town(s, colour, colour2, lights, seed, density=0.32):
    """Two rows of distant buildings; the same shapes on every sky layer so they crossfade cleanly."""
    for row, (col, base_h, seed_off) in enumerate(((colour2, 260, 0), (colour, 170, 50))):
        rng = Rng(seed + seed_off)
        lit = Rng(seed + seed_off + 7)  # separate, so the shapes match whether windows are lit or not
        x = -20
        while x < W + 20:
            w = rng.uni(70, 150)
            h = base_h + rng.uni(-60, 160) * (1.2 if row == 0 else 1)
            top = HORIZON - h
            s.rect(x, top, w + 1, h + 10, fill=col)
            kind = rng.next()
            if kind < 0.2:
                s.polygon([(x, top), (x + w / 2, top - 40), (x + w, top)], fill=col)
            elif kind < 0.35:
                s.rect(x + w * 0.4, top - 50, 6, 50, fill=col)
            if lights > 0:
                with s.g(fill="#ffd77a", opacity=lights * (0.55 if row == 0 else 0.9)):
                    for wy in range(int(top + 22), int(HORIZON - 20), 34):
                        for wx in range(int(x + 12), int(x + w - 16), 26):
                            if lit.next() < density:
                                s.rect(wx, wy, 11, 15)
            x += w + rng.uni(-8, 16)


def sky(layer):
    cfg = SKIES[layer]
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin(cfg["stops"], 0, 0, 0, HORIZON, user=True))
    rng = Rng(77 + layer)
    if cfg["stars"]:
        top = 1 if layer == 3 else 0.45
        with s.g(fill="#ffffff"):
            for i in range(cfg["stars"]):
                x, y = rng.uni(0, W), rng.uni(0, HORIZON * top * 0.8)
                s.circle(x, y, rng.uni(1.2, 3.4), opacity=round(rng.uni(0.4, 1.0), 2))
        for i in range(8 if layer == 3 else 3):
            x, y = rng.uni(40, W - 40), rng.uni(60, 700)
            s.polygon(star_points(x, y, rng.uni(10, 16), 3, 4), fill="#fffbe0", opacity=0.9)
    if layer == 0:
        s.circle(300, 760, 220, fill=s.rad([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]))
        s.circle(300, 760, 80, fill="#fff3b0")
    elif layer == 1:
        s.circle(560, 930, 560, fill=s.rad([(0, "#ffe08a", 0.85), (0.5, "#ff9a5a", 0.4), (1, "#ff9a5a", 0)]))
        s.circle(560, 930, 140, fill="#ffc15a")
        with s.g(fill="#ffe7a0", opacity=0.6):
            for k in range(4):
                s.rect(400, 900 + k * 26, 320, 9, rx=4)
    elif layer == 2:
        s.ellipse(540, 1290, 700, 260, fill=s.rad([(0, "#ff9a9a", 0.55), (1, "#ff9a9a", 0)]))
        s.path("M880,250 A60,60 0 1 0 880,370 A48,60 0 1 1 880,250 Z", fill="#f4e9ff", opacity=0.55)
    else:
        s.circle(820, 330, 200, fill=s.rad([(0, "#dfe8ff", 0.45), (1, "#dfe8ff", 0)]))
        s.path("M820,250 A80,80 0 1 0 820,410 A64,80 0 1 1 820,250 Z", fill="#fff6d6")
        with s.g(fill="#e9dfb8"):
            s.circle(770, 340, 9)
            s.circle(790, 385, 6)
            s.circle(765, 300, 5)
    for x, y, w in ((170, 420, 300), (760, 620, 360), (420, 900, 260), (930, 980, 220), (120, 1060, 240)):
        cloud(s, x, y, w, cfg["cloud"], cfg["cloud_op"])
    town(s, cfg["town"], cfg["town2"], cfg["lights"], 9)
    s.rect(0, HORIZON, W, H - HORIZON, fill=cfg["town"])
    return s


# ------------------------------------------------------------------ street

def street(prefix="g"):
    """Pavement and road; customers walk on the grey band 120..330 px above the bottom."""
    w, h = 1080, 760
    s = Svg(w, h, prefix)
    band_top, band_bot = h - 330, h - 120
    # the shop's forecourt: warm stone slabs
    s.rect(0, 0, w, band_top, fill="#c9a27a")
    s.rect(0, 0, w, 26, fill="#8d6a4c")
    s.rect(0, 26, w, 6, fill="#6e523b")
    with s.g(stroke="#a9845f", stroke_width=3):
        for y in (120, 250, 380):
            s.line(0, y, w, y)
        for r, y0 in enumerate((32, 120, 250, 380)):
            y1 = (120, 250, 380, band_top)[r]
            off = 0 if r % 2 else 90
            for x in range(off, w + 180, 180):
                s.line(x, y0, x - 12 * (r + 1), y1)
    # warm light spilling out of the shop
    s.ellipse(540, 40, 520, 240, fill=s.rad([(0, "#ffe3a0", 0.5), (1, "#ffe3a0", 0)]))
    # the walking band: grey pavement tiles
    s.rect(0, band_top, w, band_bot - band_top, fill="#b9b7c0")
    s.rect(0, band_top, w, 8, fill="#8c8a96")
    with s.g(stroke="#9b99a6", stroke_width=3):
        for y in range(band_top + 70, band_bot, 70):
            s.line(0, y, w, y)
        for r, y0 in enumerate(range(band_top + 8, band_bot, 70)):
            off = 0 if r % 2 else 60
            for x in range(off, w + 120, 120):
                s.line(x, y0, x, min(y0 + 62, band_bot))
    # kerb and road
    s.rect(0, band_bot, w, 22, fill="#dedce4")
    s.rect(0, band_bot + 22, w, 14, fill="#7d7b86")
    s.rect(0, band_bot + 36, w, h - band_bot - 36, fill="#45434f")
    with s.g(fill="#f2d25a"):
        for x in range(30, w, 180):
            s.rect(x, h - 36, 100, 12, rx=4)
    with s.g(fill="#000000", opacity=0.12):
        for x in (150, 540, 930):
            s.ellipse(x, band_bot + 60, 60, 8)
    return s


# Where the tray on the counter holds its pieces (centres, in the counter's pixels), left to
# right; the game shows as many as the shop has fried, up to all of them.
TRAY_PIECES = ((52, 51), (74, 49), (96, 51), (118, 49), (140, 51))
PIECE_SIZE = 40


def counter(prefix="g", pieces=3):
    """The stall front where customers pay; `pieces` drumsticks on its tray (the game's own
    counter has none: it puts Street/counter_piece there for its stock)."""
    s = Svg(260, 220, prefix)
    ink = buildings.INK
    s.ellipse(130, 212, 120, 8, fill="#000000", opacity=0.2)
    s.rect(14, 80, 232, 130, rx=8, fill="#d63c2f", stroke=ink, stroke_width=5)
    with s.g(fill="#e9584a"):
        for x in range(30, 240, 36):
            s.rect(x, 92, 16, 108, rx=4)
    s.rect(4, 62, 252, 26, rx=6, fill="#c98a4f", stroke=ink, stroke_width=5)
    s.rect(4, 62, 252, 8, rx=4, fill="#e0a86e")
    buildings.emblem(s, 130, 146, 40)
    # a tray of chicken and a little bell on top
    s.path("M30,62 L40,40 L150,40 L160,62 Z", fill="#f7ecd2", stroke=ink, stroke_width=4, stroke_linejoin="round")
    for k in range(pieces):
        food.drumstick(s, 60 + k * 30, 50, 12, -60, "classic", seed=40 + k, sw=2)
    s.path("M190,58 A22,22 0 0 1 234,58 Z", fill="#f2c335", stroke=ink, stroke_width=4)
    s.rect(184, 56, 56, 8, rx=3, fill="#c9932c", stroke=ink, stroke_width=3)
    s.circle(212, 33, 5, fill="#f2c335", stroke=ink, stroke_width=3)
    s.ellipse(204, 46, 6, 4, fill="#ffffff", opacity=0.6)
    return s


# ------------------------------------------------------------------- title

def title_background():
    """The shop street at dusk for the title screen; the logo goes in the upper sky."""
    s = Svg(W, H)
    s.coarse = True
    s.rect(0, 0, W, H, fill=s.lin([(0, "#3b3a8f"), (0.35, "#9a5fa8"), (0.62, "#ff9a7a"), (0.78, "#ffc27a")], 0, 0, 0,
                                  1300, user=True))
    rng = Rng(5)
    with s.g(fill="#ffffff"):
        for _ in range(30):
            s.circle(rng.uni(0, W), rng.uni(0, 520), rng.uni(1.2, 3), opacity=round(rng.uni(0.3, 0.9), 2))
    s.circle(540, 1150, 480, fill=s.rad([(0, "#ffe6a0", 0.8), (1, "#ffe6a0", 0)]))
    s.circle(540, 1150, 130, fill="#ffcf7a")
    for x, y, w in ((160, 700, 280), (900, 820, 320), (520, 560, 200)):
        cloud(s, x, y, w, "#ffc2c8", 0.7)
    town(s, "#6c4f86", "#8e6aa3", 0.6, 31, 0.07)
    # ground: forecourt, pavement, road
    s.embed(street("r"), "translate(0 1160)")
    # the shop in the middle, level 2, a little smaller than in the game
    b = Svg(900, 900, "b")
    buildings.level2(b, Rng(9))
    s.embed(b, "translate(135 488) scale(0.9)")
    # street lamps glowing along the pavement
    for x in (70, 1010):
        buildings.lamp(s, x, 1420, 420)
    # customers on their way to the shop
    for i, (st, fem, x, fr) in enumerate(((0, True, 250, 0), (2, False, 720, 2))):
        o = customers.FEMALE[st] if fem else customers.MALE[st]
        fig = customers.figure(o, fr, fem, "p%d" % i)
        hair = customers.tinted(customers.front_hair((st * 3) % 8, "h%d" % i), ("#5a3825", "#2a2420", "#c0782a")[i])
        s.embed(fig, "translate(%d 1440) scale(1.15)" % x)
        s.embed(hair, "translate(%d 1440) scale(1.15)" % x)
    # warm vignette at the bottom where the start prompt is drawn
    s.rect(0, 1600, W, 320, fill=s.lin([(0, "#1a1030", 0), (1, "#1a1030", 0.55)]))
    return s


def counter_piece():
    """One drumstick lying on the counter's tray, centred."""
    s = Svg(PIECE_SIZE, PIECE_SIZE)
    food.drumstick(s, 15, 23, 10, -60, "classic", seed=40, sw=2)
    return s


def build(out):
    for layer in range(4):
        out("Sky/%d" % layer, sky(layer))
    out("Street/road", street())
    out("Street/counter", counter(pieces=0))
    out("Street/counter_piece", counter_piece())
    out("Title/background", title_background())
