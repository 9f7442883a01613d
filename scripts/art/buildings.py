"""The shop building at its five levels, from a street stall to a grand restaurant.

Each picture is 900x900 with the ground at the bottom edge. The fryer window of
each level is where the frying progress bars go; its centre is written to
Buildings/markers.json in pixels from the picture's centre, y pointing up.
The lights of each level (lamps, bulbs, lit windows) are written to
Buildings/lights.json the same way, with the radius of their glow at night.
"""

import math

import food
from svglib import Rng, Svg, round_rect_path, shade, smooth_open, tf

INK = "#3b2418"
LIGHT = [(0, "#fff4cf"), (0.6, "#ffd77a"), (1, "#ffb54d")]

# The lights of the level being drawn: (x, y, glow radius) in picture pixels.
_lights = []


def light(x, y, r):
    _lights.append((x, y, r))


def emblem(s, x, y, r, ring="#e2453a", face="#fff4dc"):
    """Round shop emblem with a drumstick, used on signs instead of letters."""
    s.circle(x, y, r, fill=ring, stroke=INK, stroke_width=max(3, r * 0.08))
    s.circle(x, y, r * 0.78, fill=face, stroke=shade(ring, -0.3), stroke_width=max(2, r * 0.04))
    food.drumstick(s, x - r * 0.32, y + r * 0.12, r * 0.3, -35, "classic", seed=int(r), sw=max(2, r * 0.05))


def stripes_awning(s, x, y, w, h, c1, c2, n=None, scallop=True):
    n = n or max(4, int(w / 60))
    sw = w / n
    s.polygon([(x - 14, y + h), (x + w + 14, y + h), (x + w, y), (x, y)], fill=c1, stroke=INK, stroke_width=4,
              stroke_linejoin="round")
    for i in range(n):
        if i % 2:
            x0, x1 = x + i * sw, x + (i + 1) * sw
            s.polygon([(x0, y), (x1, y), (x + (x1 - x) * (w + 28) / w - 14, y + h), (x + (x0 - x) * (w + 28) / w - 14, y + h)],
                      fill=c2)
    if scallop:
        step = (w + 28) / n
        for i in range(n):
            xa = x - 14 + i * step
            col = c1 if i % 2 == 0 else c2
            s.path("M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z" % (xa, y + h - 1, step / 2, step / 2.6, xa + step, y + h - 1),
                   fill=col, stroke=INK, stroke_width=3)
    s.line(x, y, x + w, y, stroke=INK, stroke_width=4)


def window(s, x, y, w, h, lit=True, frame="#6b3f22", cross=True, curtain=None):
    s.rect(x - 8, y - 8, w + 16, h + 16, rx=6, fill=frame, stroke=INK, stroke_width=4)
    paint = s.lin(LIGHT) if lit else s.lin([(0, "#6d88b5"), (1, "#3e557f")])
    s.rect(x, y, w, h, fill=paint, stroke=INK, stroke_width=3)
    if lit:
        light(x + w / 2, y + h / 2, max(w, h) * 0.75)
    if curtain:
        s.path("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x, y, x + w * 0.3, y, x + w * 0.1, y + h * 0.5, x,
                                                                 y + h * 0.75), fill=curtain, opacity=0.9)
        s.path("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x + w, y, x + w * 0.7, y, x + w * 0.9, y + h * 0.5,
                                                                 x + w, y + h * 0.75), fill=curtain, opacity=0.9)
    if cross:
        s.line(x + w / 2, y, x + w / 2, y + h, stroke=frame, stroke_width=6)
        s.line(x, y + h / 2, x + w, y + h / 2, stroke=frame, stroke_width=6)
    s.polygon([(x + 6, y + h * 0.9), (x + w * 0.35, y + 6), (x + w * 0.5, y + 6), (x + 6, y + h * 0.9 + 20)],
              fill="#ffffff", opacity=0.25)
    s.rect(x - 12, y + h + 6, w + 24, 10, rx=3, fill=shade(frame, 0.15), stroke=INK, stroke_width=3)


def fryer_window(s, x, y, w, h, frame="#6b3f22", seed=0):
    """The kitchen window: fryers, oil and steam in warm light."""
    rng = Rng(seed)
    s.rect(x - 12, y - 12, w + 24, h + 24, rx=8, fill=frame, stroke=INK, stroke_width=5)
    s.rect(x, y, w, h, fill=s.lin(LIGHT), stroke=INK, stroke_width=3)
    light(x + w / 2, y + h / 2, max(w, h) * 0.7)
    # tiled back wall
    with s.faded(fill="none", stroke="#f0b763", stroke_width=2, opacity=0.7):
        for yy in range(int(y + 30), int(y + h * 0.62), 28):
            s.line(x, yy, x + w, yy)
        for xx in range(int(x + 30), int(x + w), 40):
            s.line(xx, y + 30, xx, y + h * 0.62)
    # hood and lamp
    s.polygon([(x + w * 0.18, y), (x + w * 0.82, y), (x + w * 0.72, y + h * 0.2), (x + w * 0.28, y + h * 0.2)],
              fill="#c9ced6", stroke=INK, stroke_width=3)
    s.rect(x + w * 0.26, y + h * 0.2, w * 0.48, h * 0.04, fill="#9aa2ad", stroke=INK, stroke_width=2)
    # hanging ladles
    for k in range(3):
        lx = x + w * 0.08 + k * 16
        s.line(lx, y + 10, lx, y + h * 0.32, stroke="#8d96a2", stroke_width=4)
        s.ellipse(lx, y + h * 0.34, 7, 5, fill="#8d96a2", stroke=INK, stroke_width=2)
    # fryer vats
    n = 2 if w < 380 else 3
    vw = (w - 40) / n
    top = y + h * 0.66
    for k in range(n):
        vx = x + 20 + k * vw
        s.rect(vx + 6, top, vw - 12, h - (top - y), fill="#b6bec8", stroke=INK, stroke_width=3)
        s.rect(vx + 6, top, vw - 12, 12, fill="#e9edf2", stroke=INK, stroke_width=3)
        s.ellipse(vx + vw / 2, top + 3, vw / 2 - 14, 7, fill="#f2b53a", stroke=INK, stroke_width=2)
        with s.g(fill="#fff1b0"):
            for _ in range(3):
                s.circle(vx + vw / 2 + rng.uni(-vw / 3, vw / 3), top + rng.uni(0, 5), rng.uni(2, 4))
        # basket handle sticking out
        s.line(vx + vw * 0.6, top, vx + vw * 0.85, top - h * 0.16, stroke="#5b4636", stroke_width=6,
               stroke_linecap="round")
        # steam
        for j in range(2):
            sx = vx + vw * (0.35 + 0.3 * j)
            s.path(smooth_open([(sx, top - 6), (sx - 10, top - 26), (sx + 6, top - 46), (sx - 4, top - 66)]), fill="none",
                   stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.55)
    # counter ledge
    s.rect(x - 20, y + h + 6, w + 40, 16, rx=4, fill=shade(frame, 0.2), stroke=INK, stroke_width=4)
    s.polygon([(x + 8, y + h * 0.6), (x + w * 0.25, y + 8), (x + w * 0.36, y + 8), (x + 8, y + h * 0.82)],
              fill="#ffffff", opacity=0.2)
    return (x + w / 2, y + h / 2)


def door(s, x, y, w, h, colour="#8b4f2a", glass=True):
    s.rect(x - 8, y - 8, w + 16, h + 8, fill=shade(colour, -0.25), stroke=INK, stroke_width=4)
    s.rect(x, y, w, h, fill=colour, stroke=INK, stroke_width=3)
    if glass:
        s.rect(x + w * 0.15, y + h * 0.1, w * 0.7, h * 0.45, rx=4, fill=s.lin(LIGHT), stroke=INK, stroke_width=3)
    s.rect(x + w * 0.15, y + h * 0.62, w * 0.7, h * 0.28, rx=4, fill="none", stroke=shade(colour, -0.3),
           stroke_width=3)
    s.circle(x + w * 0.82, y + h * 0.58, 6, fill="#f2c335", stroke=INK, stroke_width=2)


def bricks(s, x, y, w, h, colour, rows=18):
    rh = h / rows
    with s.faded(fill="none", stroke=shade(colour, -0.18), stroke_width=2, opacity=0.6):
        for r in range(1, rows):
            s.line(x, y + r * rh, x + w, y + r * rh)
        for r in range(rows):
            off = 0 if r % 2 else 30
            for xx in range(int(x + off + 30), int(x + w), 60):
                s.line(xx, y + r * rh, xx, y + (r + 1) * rh)


def string_lights(s, x0, x1, y, sag, n, rng, colours=("#ffd84a", "#ff7a59", "#7ad0ff", "#a6e36b")):
    pts = [(x0 + (x1 - x0) * i / 20, y + sag * math.sin(math.pi * i / 20)) for i in range(21)]
    s.path(smooth_open(pts), fill="none", stroke=INK, stroke_width=2.5)
    for i in range(n):
        t = (i + 0.5) / n
        bx = x0 + (x1 - x0) * t
        by = y + sag * math.sin(math.pi * t) + 7
        c = colours[i % len(colours)]
        light(bx, by, 26)
        s.circle(bx, by, 14, fill=c, opacity=0.25)
        s.circle(bx, by, 6, fill=c, stroke=INK, stroke_width=1.5)


def planter(s, x, y, w, rng):
    s.path(round_rect_path(x, y, w, 34, 6), fill="#b55d3a", stroke=INK, stroke_width=3)
    for i in range(int(w / 14)):
        px = x + 8 + i * 14
        s.ellipse(px, y - 4 - rng.uni(0, 10), 10, 14, fill="#4ea64a" if i % 2 else "#3b8a3c", stroke="#1f5a1c",
                  stroke_width=2)
    for i in range(int(w / 40)):
        s.circle(x + 18 + i * 40, y - 14, 5, fill="#ff6f8e" if i % 2 else "#ffd84a", stroke=INK, stroke_width=1.5)


def lamp(s, x, y, h):
    light(x, y - h - 13, 90)
    s.rect(x - 5, y - h, 10, h, fill="#3d3f46", stroke=INK, stroke_width=2)
    s.circle(x, y - h - 10, 34, fill="#ffe7a0", opacity=0.35)
    s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 16, y - h, x + 16, y - h, x + 10, y - h - 26, x - 10,
                                                              y - h - 26), fill="#ffe7a0", stroke=INK, stroke_width=3)
    s.rect(x - 14, y - h - 32, 28, 8, rx=2, fill="#3d3f46", stroke=INK, stroke_width=2)


# ---------------------------------------------------------------- levels

def level0(s, rng):
    """A small street stall: a cart with a fryer under an orange tarp."""
    s.ellipse(450, 890, 300, 14, fill="#000000", opacity=0.18)
    # striped canopy on poles
    for px in (215, 685):
        s.rect(px - 6, 440, 12, 430, fill="#7a7f88", stroke=INK, stroke_width=3)
    s.polygon([(200, 420), (450, 370), (700, 420)], fill="#c94f1f", stroke=INK, stroke_width=5, stroke_linejoin="round")
    stripes_awning(s, 200, 420, 500, 60, "#e86a2b", "#fff4dc", n=8)
    # bulb hanging from the canopy
    s.line(450, 480, 450, 505, stroke=INK, stroke_width=2.5)
    light(450, 515, 80)
    s.circle(450, 515, 40, fill="#fff1b0", opacity=0.35)
    s.circle(450, 515, 11, fill="#fff1b0", stroke=INK, stroke_width=2.5)
    # cart body
    s.path(round_rect_path(230, 690, 440, 150, 12), fill="#d63c2f", stroke=INK, stroke_width=5)
    s.rect(230, 690, 440, 26, fill="#f2c335", stroke=INK, stroke_width=4)
    emblem(s, 450, 775, 48)
    for x in (290, 610):
        s.rect(x - 40, 742, 80, 70, rx=8, fill="#ffffff", opacity=0.18)
    # the fryer on the cart, behind a glass front
    light(450, 625, 210)
    s.rect(250, 560, 400, 130, fill=s.lin(LIGHT), stroke=INK, stroke_width=4)
    s.rect(270, 610, 160, 80, fill="#b6bec8", stroke=INK, stroke_width=3)
    s.ellipse(350, 612, 70, 8, fill="#f2b53a", stroke=INK, stroke_width=2)
    s.rect(470, 630, 150, 60, fill="#f7ecd2", stroke=INK, stroke_width=3)  # tray of chicken
    for k in range(4):
        food.drumstick(s, 495 + k * 32, 650, 13, -70, "classic", seed=k, sw=2)
    s.line(390, 610, 420, 575, stroke="#5b4636", stroke_width=6, stroke_linecap="round")
    for j in range(2):
        sx = 320 + j * 50
        s.path(smooth_open([(sx, 600), (sx - 8, 585), (sx + 6, 570)]), fill="none", stroke="#ffffff", stroke_width=5,
               stroke_linecap="round", opacity=0.6)
    s.rect(240, 550, 420, 14, rx=4, fill="#9aa2ad", stroke=INK, stroke_width=3)
    # wheels and a stool
    for x in (300, 600):
        s.circle(x, 850, 38, fill="#3d3f46", stroke=INK, stroke_width=4)
        s.circle(x, 850, 14, fill="#9aa2ad", stroke=INK, stroke_width=3)
    s.rect(720, 800, 70, 14, rx=4, fill="#2f7fd1", stroke=INK, stroke_width=3)
    for x in (728, 772):
        s.line(x, 814, x - 6 if x < 750 else x + 6, 885, stroke="#2f7fd1", stroke_width=7)
    return (450, 625)


def level1(s, rng):
    """A small one-room shop with an awning."""
    s.ellipse(450, 892, 330, 12, fill="#000000", opacity=0.18)
    wall = "#f3d6a4"
    s.rect(170, 470, 560, 430, fill=wall, stroke=INK, stroke_width=5)
    s.rect(170, 840, 560, 60, fill="#a9623a", stroke=INK, stroke_width=4)
    s.rect(150, 430, 600, 50, rx=6, fill="#8b4f2a", stroke=INK, stroke_width=5)
    # sign board
    s.rect(300, 350, 300, 90, rx=14, fill="#e2453a", stroke=INK, stroke_width=5)
    s.rect(314, 364, 272, 62, rx=10, fill="none", stroke="#ffd27a", stroke_width=4)
    emblem(s, 450, 395, 40)
    for px in (340, 560):
        s.line(px, 440, px, 470, stroke=INK, stroke_width=5)
    stripes_awning(s, 190, 500, 520, 70, "#e2453a", "#fff4dc")
    door(s, 215, 620, 120, 220)
    m = fryer_window(s, 380, 610, 310, 200, seed=1)
    planter(s, 385, 852, 130, rng)
    lamp(s, 130, 900, 300)
    return m


def level2(s, rng):
    """A two-storey shop with a sign and flower boxes."""
    s.ellipse(450, 892, 380, 12, fill="#000000", opacity=0.18)
    wall = "#9fc7c0"
    s.rect(110, 300, 680, 600, fill=wall, stroke=INK, stroke_width=5)
    s.rect(110, 560, 680, 340, fill="#f2e2c4", stroke=INK, stroke_width=5)
    s.rect(110, 850, 680, 50, fill="#8f5b3a", stroke=INK, stroke_width=4)
    # roof cornice
    s.rect(90, 270, 720, 44, rx=6, fill="#5c7e99", stroke=INK, stroke_width=5)
    for x in range(120, 790, 40):
        s.rect(x, 314, 20, 14, fill="#5c7e99", stroke=INK, stroke_width=2)
    # upper windows with flower boxes
    for x in (170, 600):
        window(s, x, 360, 130, 130, lit=True, curtain="#e2453a")
        planter(s, x - 10, 506, 150, rng)
    # sign board between the floors
    s.rect(330, 370, 240, 150, rx=18, fill="#2f7fd1", stroke=INK, stroke_width=5)
    emblem(s, 450, 445, 56, ring="#f2c335")
    s.rect(110, 540, 680, 24, fill="#5c7e99", stroke=INK, stroke_width=4)
    stripes_awning(s, 140, 590, 620, 70, "#2f7fd1", "#ffffff")
    door(s, 160, 680, 130, 170, colour="#2f6d8f")
    m = fryer_window(s, 340, 690, 400, 150, frame="#2f6d8f", seed=2)
    string_lights(s, 110, 790, 566, 26, 12, rng)
    lamp(s, 70, 900, 330)
    return m


def level3(s, rng):
    """A three-storey brick restaurant with a big emblem on the roof."""
    s.ellipse(450, 892, 420, 12, fill="#000000", opacity=0.18)
    brick = "#c4623f"
    s.rect(60, 200, 780, 700, fill=brick, stroke=INK, stroke_width=5)
    bricks(s, 60, 200, 780, 420, brick, rows=14)
    # roof sign with glow
    light(450, 105, 150)
    s.circle(450, 110, 110, fill="#fff1b0", opacity=0.3)
    for px in (390, 510):
        s.rect(px - 6, 150, 12, 60, fill="#3d3f46", stroke=INK, stroke_width=3)
    emblem(s, 450, 105, 78, ring="#f2c335")
    with s.g(fill="#fff6c4", stroke=INK, stroke_width=1.5):
        for i in range(16):
            a = 2 * math.pi * i / 16
            s.circle(450 + 92 * math.cos(a), 105 + 92 * math.sin(a), 6)
    s.rect(40, 186, 820, 32, rx=6, fill="#6b3f22", stroke=INK, stroke_width=5)
    # upper floors: windows, a balcony
    for row, y in enumerate((250, 420)):
        for x in (110, 330, 570):
            window(s, x + (20 if x == 330 else 0), y, 180 if x != 330 else 140, 110, lit=True,
                   curtain=("#1f8a5b", "#f2c335", "#e2453a")[(row + x // 100) % 3])
    s.rect(300, 540, 300, 14, fill="#3d3f46", stroke=INK, stroke_width=3)
    with s.g(stroke="#3d3f46", stroke_width=4):
        for x in range(310, 600, 22):
            s.line(x, 500, x, 540)
    s.line(300, 500, 600, 500, stroke="#3d3f46", stroke_width=6)
    # ground floor shop front
    s.rect(60, 620, 780, 280, fill="#3b3f4a", stroke=INK, stroke_width=5)
    s.rect(60, 860, 780, 40, fill="#2a2d35", stroke=INK, stroke_width=4)
    stripes_awning(s, 80, 600, 740, 70, "#1f8a5b", "#fff4dc")
    door(s, 100, 700, 150, 160, colour="#6b3f22")
    m = fryer_window(s, 300, 700, 470, 150, frame="#6b3f22", seed=3)
    string_lights(s, 60, 840, 560, 30, 14, rng)
    for x in (60, 840):
        lamp(s, x, 900, 240)
    return m


def level4(s, rng):
    """The grand chicken restaurant: golden trim, a drumstick statue and lights everywhere."""
    s.ellipse(450, 894, 440, 10, fill="#000000", opacity=0.2)
    # glow behind the statue
    light(450, 110, 170)
    s.circle(450, 120, 150, fill=s.rad([(0, "#fff3b0", 0.8), (1, "#fff3b0", 0)]))
    # wings of the building
    wall = "#f4e3c1"
    for x in (20, 640):
        s.rect(x, 300, 240, 600, fill=wall, stroke=INK, stroke_width=5)
        s.rect(x - 10, 280, 260, 30, rx=5, fill="#c9932c", stroke=INK, stroke_width=4)
        for y in (340, 470):
            window(s, x + 50, y, 140, 90, lit=True, frame="#8a2b2b", curtain="#c8343a")
    # central tower
    s.rect(240, 200, 420, 700, fill="#f9edd3", stroke=INK, stroke_width=5)
    s.polygon([(220, 210), (450, 150), (680, 210)], fill="#c8343a", stroke=INK, stroke_width=5,
              stroke_linejoin="round")
    s.rect(220, 200, 460, 24, fill="#c9932c", stroke=INK, stroke_width=4)
    # drumstick statue on a plinth
    s.rect(400, 130, 100, 30, rx=4, fill="#c9932c", stroke=INK, stroke_width=4)
    with s.g(tf(450, 80, -60)):
        food.drumstick(s, -35, 0, 42, 0, "gold", seed=4, sw=4)
    # marquee sign with bulbs
    light(450, 325, 200)
    s.rect(290, 250, 320, 150, rx=20, fill="#8a2b2b", stroke=INK, stroke_width=5)
    emblem(s, 450, 325, 58, ring="#f2c335", face="#fff4dc")
    with s.g(fill="#fff6c4", stroke=INK, stroke_width=1.5):
        for i in range(14):
            s.circle(302 + i * 22.7, 262, 5)
            s.circle(302 + i * 22.7, 388, 5)
    # big arched windows of the dining hall
    for x in (275, 475):
        light(x + 75, 490, 120)
        s.path("M%d,580 L%d,470 A75,75 0 0 1 %d,470 L%d,580 Z" % (x, x, x + 150, x + 150), fill=s.lin(LIGHT),
               stroke=INK, stroke_width=4)
        s.line(x + 75, 395, x + 75, 580, stroke="#8a2b2b", stroke_width=6)
        s.rect(x - 8, 580, 166, 12, rx=3, fill="#c9932c", stroke=INK, stroke_width=3)
    # ground floor: the open kitchen in the middle, columns at its sides, doors in the wings
    s.rect(230, 610, 440, 290, fill="#efe0c0", stroke=INK, stroke_width=5)
    stripes_awning(s, 250, 612, 400, 60, "#8a2b2b", "#f2c335", n=8)
    m = fryer_window(s, 300, 700, 300, 150, frame="#8a2b2b", seed=5)
    for x in (244, 628):
        s.rect(x, 690, 28, 210, fill="#f9f3e3", stroke=INK, stroke_width=4)
        s.rect(x - 8, 680, 44, 16, fill="#c9932c", stroke=INK, stroke_width=3)
        s.rect(x - 8, 884, 44, 16, fill="#c9932c", stroke=INK, stroke_width=3)
    door(s, 80, 690, 130, 170, colour="#8a2b2b")
    door(s, 690, 690, 130, 170, colour="#8a2b2b")
    planter(s, 40, 850, 36, rng)
    planter(s, 830, 850, 36, rng)
    for x in (20, 640):
        s.rect(x, 860, 240, 40, fill="#b8862a", stroke=INK, stroke_width=4)
    string_lights(s, 20, 240, 610, 24, 6, rng)
    string_lights(s, 660, 880, 610, 24, 6, rng)
    # flags on the wings
    for x in (60, 840):
        s.line(x, 280, x, 200, stroke=INK, stroke_width=4)
        s.polygon([(x, 200), (x + (40 if x < 450 else -40), 214), (x, 228)], fill="#c8343a", stroke=INK,
                  stroke_width=2.5)
    return m


LEVELS = [level0, level1, level2, level3, level4]


def light_glow():
    """The warm glow a light casts at night, laid over the darkened street."""
    s = Svg(200, 200)
    s.circle(100, 100, 100, fill=s.rad([(0, "#fff6d0", 0.95), (0.25, "#ffe7a0", 0.6), (0.6, "#ffc864", 0.2),
                                        (1, "#ffb54d", 0)]))
    return s


def build(out, write_json):
    markers = {}
    lights = {}
    for lv, fn in enumerate(LEVELS):
        s = Svg(900, 900)
        del _lights[:]
        mx, my = fn(s, Rng(200 + lv))
        out("Buildings/%d" % lv, s)
        markers[str(lv)] = [round(mx - 450), round(450 - my)]
        lights[str(lv)] = [[round(x - 450), round(450 - y), round(r)] for x, y, r in _lights]
    write_json("Buildings/markers.json", markers)
    write_json("Buildings/lights.json", lights)
    out("World/light_glow", light_glow())
    return markers
