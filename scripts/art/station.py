"""The frying station (basket, oil, bubbles) and the chef at each class."""

import math

from svglib import Rng, Svg, round_rect_path, shade, smooth_closed, star_points

INK = "#3b2418"
STEEL = "#b9c1cb"

# The oil picture lies under the basket picture, centred here (basket pixels from the top left);
# the basket's rim has a hole there through which the oil shows.
OIL_CENTRE = (210, 118)


def basket(prefix="g"):
    s = Svg(420, 300, prefix)
    # body of the fryer below the rim
    s.ellipse(210, 292, 190, 8, fill="#000000", opacity=0.2)
    s.path("M30,180 L390,180 L374,286 L46,286 Z", fill=s.lin([(0, "#d5dbe2"), (1, "#8d97a4")]), stroke=INK,
           stroke_width=5, stroke_linejoin="round")
    with s.g(stroke="#a3acb8", stroke_width=3):
        for x in (110, 210, 310):
            s.line(x, 196, x - (x - 210) * 0.08, 272)
    s.rect(150, 210, 120, 40, rx=10, fill="#3d3f46", stroke=INK, stroke_width=3)
    for i, col in enumerate(("#ff6a4f", "#ffd84a", "#5fd35a")):
        s.circle(172 + i * 38, 230, 9, fill=col, stroke=INK, stroke_width=2)
    s.circle(80, 232, 18, fill="#3d3f46", stroke=INK, stroke_width=3)
    s.line(80, 232, 90, 220, stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    s.circle(340, 232, 18, fill="#3d3f46", stroke=INK, stroke_width=3)
    s.line(340, 232, 330, 220, stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    # submerged part of the wire basket, seen through the oil
    with s.faded(fill="none", stroke="#4a4f58", stroke_width=3, opacity=0.35):
        for x in range(90, 340, 26):
            s.line(x, 84, x + 4, 154)
        for y in (100, 122, 144):
            s.line(80, y, 340, y)
    # the rim, with a hole for the oil (even-odd fill)
    outer = round_rect_path(14, 48, 392, 140, 30)
    hole = round_rect_path(38, 70, 344, 96, 20)
    s.path(outer + hole, fill=s.lin([(0, "#f1f4f7"), (0.5, STEEL), (1, "#8d97a4")]), fill_rule="evenodd", stroke=INK,
           stroke_width=5)
    s.path(hole, fill="none", stroke="#6b7482", stroke_width=4)
    s.path(round_rect_path(26, 54, 368, 10, 5), fill="#ffffff", opacity=0.6)
    # the basket's rim and handle above the oil
    s.path(round_rect_path(72, 78, 276, 80, 14), fill="none", stroke="#5b616b", stroke_width=7)
    s.path(round_rect_path(72, 78, 276, 80, 14), fill="none", stroke="#d5dbe2", stroke_width=3)
    s.path("M330,84 L372,30", fill="none", stroke="#5b616b", stroke_width=10, stroke_linecap="round")
    s.path("M330,84 L372,30", fill="none", stroke="#d5dbe2", stroke_width=4, stroke_linecap="round")
    s.path("M364,40 L394,14", fill="none", stroke=INK, stroke_width=22, stroke_linecap="round")
    s.path("M364,40 L394,14", fill="none", stroke="#e2453a", stroke_width=15, stroke_linecap="round")
    s.path("M366,33 L388,14", fill="none", stroke="#ff8a75", stroke_width=4, stroke_linecap="round")
    return s


def oil(prefix="g"):
    """Oil surface in light greys; the game tints it with the oil grade's colour."""
    s = Svg(360, 110, prefix)
    rng = Rng(11)
    s.path(round_rect_path(2, 2, 356, 106, 26), fill=s.lin([(0, "#ffffff"), (0.5, "#e6e6e6"), (1, "#c9c9c9")]))
    with s.faded(fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8):
        for x, y, w in ((80, 40, 50), (230, 70, 60), (300, 34, 36), (150, 82, 40)):
            s.ellipse(x, y, w, w * 0.22)
    s.path(round_rect_path(20, 10, 200, 12, 6), fill="#ffffff", opacity=0.9)
    for _ in range(9):
        x, y, r = rng.uni(30, 330), rng.uni(30, 92), rng.uni(3, 8)
        s.circle(x, y, r, fill="#f7f7f7", stroke="#a8a8a8", stroke_width=1.5)
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill="#ffffff")
    return s


def bubble(prefix="g"):
    """Bubbling, spitting oil under the finger, light grey to be tinted."""
    s = Svg(220, 220, prefix)
    rng = Rng(12)
    s.circle(110, 110, 100, fill=s.rad([(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
    for i in range(10):  # droplets flying out
        a = 2 * math.pi * i / 10 + 0.2
        r0, r1 = 54, 84 + (i % 3) * 8
        s.line(110 + r0 * math.cos(a), 110 + r0 * math.sin(a), 110 + r1 * math.cos(a), 110 + r1 * math.sin(a),
               stroke="#e9e9e9", stroke_width=5, stroke_linecap="round")
        s.circle(110 + (r1 + 10) * math.cos(a), 110 + (r1 + 10) * math.sin(a), 5, fill="#ffffff", stroke="#b0b0b0",
                 stroke_width=1.5)
    spots = [(110, 110, 30), (72, 94, 20), (148, 90, 22), (84, 140, 18), (140, 142, 20), (110, 70, 14),
             (60, 124, 11), (162, 122, 12), (112, 154, 12)]
    for x, y, r in spots:
        r *= rng.uni(0.9, 1.1)
        s.faded_circle(x, y, r, "#f2f2f2", "#a8a8a8", 2.5, 0.95)
        s.path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f" % (x - r * 0.6, y - r * 0.1, r * 0.6, r * 0.6, x - r * 0.05,
                                                          y - r * 0.6), fill="none", stroke="#ffffff",
               stroke_width=max(2, r * 0.2), stroke_linecap="round")
    return s


# ------------------------------------------------------------------- chef

CLASS_COLOURS = ["#a98a6d", "#c9814a", "#b9c1cb", "#f2c335", "#2fb3a0", "#8a5ad1", "#d63c54", "#ffcf3a"]


def _toque(s, x, base, height, band=None, colour="#ffffff"):
    """Chef's hat: a band and a puffed top, taller for higher classes."""
    top = base - height
    puffs = [(x - 58, base - 20), (x - 70, top + height * 0.45), (x - 46, top + 10), (x - 14, top - 6),
             (x + 20, top - 4), (x + 50, top + 12), (x + 70, top + height * 0.45), (x + 58, base - 20)]
    s.path(smooth_closed(puffs, 0.9), fill=colour, stroke=INK, stroke_width=5, stroke_linejoin="round")
    s.rect(x - 58, base - 34, 116, 38, rx=6, fill=colour, stroke=INK, stroke_width=5)
    pleat = shade(colour, -0.15)
    for k in (-30, 0, 30):
        s.line(x + k, base - 30, x + k * 1.1, top + height * 0.35, stroke=pleat, stroke_width=3)
    if band:
        s.rect(x - 58, base - 26, 116, 16, fill=band, stroke=INK, stroke_width=3)


def chef_figure(s, cls, x=200, y=0):
    """Chef of class 0 (apprentice) to 7 (legend); the picture is 400x400 around (x, y)."""
    skin = "#ffd9bf"
    cx, hy = x, y + 215  # head centre
    jacket = "#ffffff" if cls < 5 else ("#2b2b33" if cls < 7 else "#fff4d6")
    trim = ["#ffffff", "#e2453a", "#e2453a", "#2f7fd1", "#f2c335", "#f2c335", "#f2c335", "#e2a21a"][cls]
    # body
    s.path("M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (cx - 130, y + 400, cx - 120, y + 282, cx - 40, y + 266,
                                                          cx + 40, y + 266, cx + 120, y + 282, cx + 130, y + 400),
           fill=jacket, stroke=INK, stroke_width=5, stroke_linejoin="round")
    if cls == 7:  # a legend's cape
        s.path("M%d,%d L%d,%d L%d,%d Z" % (cx - 130, y + 400, cx - 96, y + 284, cx - 70, y + 400), fill="#c8343a",
               stroke=INK, stroke_width=4)
        s.path("M%d,%d L%d,%d L%d,%d Z" % (cx + 130, y + 400, cx + 96, y + 284, cx + 70, y + 400), fill="#c8343a",
               stroke=INK, stroke_width=4)
    if cls == 0:  # apprentice: plain shirt and apron
        s.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 60, y + 300, cx + 60, y + 300, cx + 70, y + 400, cx - 70, y + 400),
               fill="#f28c28", stroke=INK, stroke_width=4)
        s.rect(cx - 20, y + 330, 40, 26, rx=4, fill=shade("#f28c28", -0.15), stroke=INK, stroke_width=3)
    else:  # double-breasted jacket with two rows of buttons
        s.path("M%d,%d L%d,%d L%d,%d" % (cx - 30, y + 272, cx + 34, y + 330, cx + 34, y + 400), fill="none",
               stroke=shade(jacket, -0.25), stroke_width=4)
        with s.g(fill=trim if cls >= 4 else "#d8d2cc", stroke=INK, stroke_width=2):
            for k in range(3):
                s.circle(cx - 18, y + 318 + k * 28, 6)
                s.circle(cx + 52, y + 318 + k * 28, 6)
        if cls >= 5:
            s.path("M%d,%d Q%d,%d %d,%d" % (cx - 130, y + 400, cx - 120, y + 282, cx - 40, y + 266), fill="none",
                   stroke=trim, stroke_width=6)
            s.path("M%d,%d Q%d,%d %d,%d" % (cx + 130, y + 400, cx + 120, y + 282, cx + 40, y + 266), fill="none",
                   stroke=trim, stroke_width=6)
    # neckerchief
    if cls >= 1:
        s.polygon([(cx - 34, y + 268), (cx + 34, y + 268), (cx, y + 306)], fill=trim if cls != 2 else "#e2453a",
                  stroke=INK, stroke_width=4, stroke_linejoin="round")
    # medals from class 6
    if cls >= 6:
        for k, col in enumerate(("#e2453a", "#2f7fd1")):
            mx = cx - 80 + k * 30
            s.polygon([(mx - 8, y + 300), (mx + 8, y + 300), (mx + 4, y + 320), (mx - 4, y + 320)], fill=col, stroke=INK,
                      stroke_width=2)
            s.circle(mx, y + 328, 10, fill="#f2c335", stroke=INK, stroke_width=2.5)
            s.polygon(star_points(mx, y + 328, 6, 2.5, 5), fill="#fff3b0")
    if cls >= 4 and cls < 6:
        s.polygon(star_points(cx - 70, y + 318, 14, 6, 5), fill="#f2c335", stroke=INK, stroke_width=2.5)
    # head
    s.rect(cx - 18, hy + 40, 36, 22, fill=shade(skin, -0.1), stroke=INK, stroke_width=4)
    s.circle(cx, hy, 56, fill=skin, stroke=INK, stroke_width=5)
    for side in (-1, 1):
        s.ellipse(cx + side * 56, hy + 6, 10, 14, fill=skin, stroke=INK, stroke_width=4)
        s.ellipse(cx + side * 20, hy - 2, 6, 8, fill=INK)
        s.circle(cx + side * 20 + 2, hy - 5, 2.2, fill="#ffffff")
        s.circle(cx + side * 34, hy + 16, 9, fill="#ff8a80", opacity=0.45)
    if cls >= 3:  # a moustache worthy of the class
        curl = 8 + cls * 2
        s.path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z"
               % (cx, hy + 20, cx - 16, hy + 10, cx - 26 - curl, hy + 18, cx - 20, hy + 30, cx, hy + 26, cx + 20, hy + 30,
                  cx + 26 + curl, hy + 18, cx + 16, hy + 10, cx, hy + 20), fill="#5a3825", stroke=INK, stroke_width=3)
        s.path("M%d,%d Q%d,%d %d,%d" % (cx - 14, hy + 34, cx, hy + 42, cx + 14, hy + 34), fill="none", stroke=INK,
               stroke_width=4, stroke_linecap="round")
    else:
        s.path("M%d,%d Q%d,%d %d,%d" % (cx - 18, hy + 22, cx, hy + 36, cx + 18, hy + 22), fill="none", stroke=INK,
               stroke_width=4, stroke_linecap="round")
    s.path("M%d,%d Q%d,%d %d,%d" % (cx - 4, hy + 4, cx + 4, hy + 12, cx - 2, hy + 14), fill="none",
           stroke=shade(skin, -0.35), stroke_width=3, stroke_linecap="round")
    # hat
    base = hy - 40
    if cls == 0:
        s.path("M%d,%d Q%d,%d %d,%d L%d,%d Z" % (cx - 58, base + 14, cx, base - 70, cx + 58, base + 14, cx - 58,
                                                 base + 14), fill="#e2453a", stroke=INK, stroke_width=5)
        s.rect(cx - 60, base + 2, 120, 16, rx=6, fill="#b8231a", stroke=INK, stroke_width=4)
        with s.g(fill="#ffffff"):
            for k in (-30, 0, 30):
                s.circle(cx + k, base - 22 + abs(k) * 0.5, 5)
    else:
        heights = [0, 60, 80, 100, 115, 130, 145, 150]
        band = [None, None, "#e2453a", "#2f7fd1", "#2f7fd1", "#f2c335", "#f2c335", "#e2453a"][cls]
        _toque(s, cx, base + 8, heights[cls], band, "#ffe27a" if cls == 7 else "#ffffff")
        if cls >= 4:
            s.polygon(star_points(cx, base - 4, 12, 5, 5), fill="#f2c335" if cls < 7 else "#ffffff", stroke=INK,
                      stroke_width=2.5)
        if cls == 7:
            crown_y = base + 8 - heights[7] - 20
            s.polygon([(cx - 34, crown_y + 26), (cx - 34, crown_y), (cx - 17, crown_y + 14), (cx, crown_y - 8),
                       (cx + 17, crown_y + 14), (cx + 34, crown_y), (cx + 34, crown_y + 26)], fill="#f2c335", stroke=INK,
                      stroke_width=3, stroke_linejoin="round")


def chef(cls):
    s = Svg(400, 400)
    col = CLASS_COLOURS[cls]
    if cls >= 5:
        n = 12 + 4 * (cls - 5)
        for i in range(n):
            a, b = 2 * math.pi * i / n, 2 * math.pi * (i + 0.5) / n
            s.polygon([(200, 210), (200 + 300 * math.cos(a), 210 + 300 * math.sin(a)),
                       (200 + 300 * math.cos(b), 210 + 300 * math.sin(b))], fill=shade(col, 0.5), opacity=0.55)
    s.circle(200, 230, 168, fill=shade(col, -0.2), stroke=INK, stroke_width=5)
    s.circle(200, 230, 150, fill=s.rad([(0, shade(col, 0.55)), (1, col)]))
    # stars round the badge: one per class
    for k in range(cls):
        a = math.pi * (1.1 + 0.8 * (k + 0.5) / max(cls, 1))
        s.polygon(star_points(200 + 160 * math.cos(a), 230 + 160 * math.sin(a), 15, 6, 5), fill="#fff3b0", stroke=INK,
                  stroke_width=2.5)
    chef_figure(s, cls)
    if cls == 7:
        for x, y, r in ((70, 90, 20), (330, 110, 16), (320, 300, 14), (80, 300, 12)):
            s.path("M%d,%dQ%d,%d %d,%dQ%d,%d %d,%dQ%d,%d %d,%dQ%d,%d %d,%dZ"
                   % (x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r), fill="#ffffff")
    return s


def build(out):
    out("Basket/basket", basket())
    out("Basket/oil", oil())
    out("Basket/bubble", bubble())
    for c in range(8):
        out("Chef/%d" % c, chef(c))
