"""Buttons, tabs, panels, bars and the other interface pieces."""

import math

import food
import lettering
from svglib import Svg, round_rect_path, shade, star_points, tf

INK = "#4a2612"
ORANGE = "#f28c28"
CREAM = "#fff6e4"
BAND = "#bb3128"


def button(w, h, base, r=None):
    """A chunky rounded button: face, darker lip below, glossy band on top."""
    s = Svg(w, h)
    r = r if r is not None else h * 0.32
    lip = max(6, h * 0.08)
    s.path(round_rect_path(3, 3, w - 6, h - 6, r), fill=shade(base, -0.38), stroke=INK, stroke_width=4)
    s.path(round_rect_path(3, 3, w - 6, h - 6 - lip, r),
           fill=s.lin([(0, shade(base, 0.25)), (1, base)]), stroke=INK, stroke_width=4)
    s.path(round_rect_path(16, 11, w - 32, (h - lip) * 0.34, r * 0.6), fill="#ffffff", opacity=0.35)
    return s


def round_button():
    s = Svg(140, 140)
    s.circle(70, 74, 64, fill=shade(ORANGE, -0.4), stroke=INK, stroke_width=4)
    s.circle(70, 68, 64, fill=s.lin([(0, "#ffd27a"), (1, ORANGE)]), stroke=INK, stroke_width=4)
    s.circle(70, 68, 52, fill=CREAM, stroke=shade(ORANGE, -0.2), stroke_width=3)
    s.ellipse(56, 40, 22, 10, fill="#ffffff", opacity=0.7)
    return s


def tab(on):
    s = Svg(260, 110)
    face = s.lin([(0, "#ffd27a"), (1, ORANGE)]) if on else s.lin([(0, "#b98a66"), (1, "#8d6446")])
    d = "M4,108 L4,28 Q4,6 26,6 L234,6 Q256,6 256,28 L256,108 Z"
    s.path(d, fill=face, stroke=INK, stroke_width=4, stroke_linejoin="round")
    s.path("M18,40 L18,30 Q18,18 30,18 L230,18 Q242,18 242,30 L242,40 Z", fill="#ffffff", opacity=0.3 if on else 0.12)
    if on:
        s.rect(6, 100, 248, 10, fill=CREAM)
    return s


def tab_cover():
    s = Svg(260, 110)
    s.path("M4,108 L4,28 Q4,6 26,6 L234,6 Q256,6 256,28 L256,108 Z", fill="#1e1410", opacity=0.5)
    return s


def panel(w, h, header):
    """Popup panel: cream body with a double border and a red header band."""
    s = Svg(w, h)
    r = 48
    s.path(round_rect_path(6, 14, w - 12, h - 20, r), fill="#000000", opacity=0.2)
    s.path(round_rect_path(6, 6, w - 12, h - 16, r), fill="#f7a23b", stroke=INK, stroke_width=6)
    s.path(round_rect_path(24, 24, w - 48, h - 52, r - 16), fill=CREAM, stroke=shade("#f7a23b", -0.35),
           stroke_width=4)
    # header band hangs across the top with ribbon ends, a red deep enough for the white title
    hb = header
    s.path(round_rect_path(24, 24, w - 48, hb, r - 16), fill=BAND)
    s.rect(24, 24 + hb - 30, w - 48, 30, fill=BAND)
    s.rect(24, 24 + hb - 10, w - 48, 10, fill="#961a13")
    s.path(round_rect_path(40, 34, w - 80, hb * 0.3, 20), fill="#ffffff", opacity=0.14)
    s.line(24, 24 + hb, w - 24, 24 + hb, stroke=INK, stroke_width=4)
    # dotted stitching round the body
    with s.g(fill=shade("#f7a23b", -0.1)):
        n = int((w - 120) / 40)
        for i in range(n + 1):
            s.circle(60 + i * (w - 120) / n, h - 40, 4)
    return s


def top_bar():
    """Dark wood bar with a striped awning edge at the bottom."""
    s = Svg(1080, 230)
    s.rect(0, 0, 1080, 180, fill=s.lin([(0, "#5a3321"), (1, "#3f2418")]))
    with s.g(stroke="#6e4330", stroke_width=3, opacity=0.6):
        for y in (40, 92, 140):
            s.line(0, y, 1080, y)
    s.rect(0, 172, 1080, 14, fill="#2a170f")
    n = 12
    step = 1080 / n
    for i in range(n):
        x = i * step
        col = "#e2453a" if i % 2 == 0 else "#fff6e4"
        s.path("M%.1f,184 L%.1f,184 L%.1f,204 A%.1f,%.1f 0 0 1 %.1f,204 Z" % (x, x + step, x + step, step / 2, 22, x),
               fill=col, stroke=INK, stroke_width=3)
    return s


def slot():
    s = Svg(880, 210)
    s.path(round_rect_path(6, 12, 868, 192, 34), fill="#000000", opacity=0.15)
    s.path(round_rect_path(6, 6, 868, 190, 34), fill="#fffaf0", stroke="#c98a4f", stroke_width=5)
    s.path(round_rect_path(20, 18, 170, 166, 26), fill="#f7e4c4", stroke="#e0bb8a", stroke_width=3)
    s.path(round_rect_path(30, 14, 820, 24, 12), fill="#ffffff", opacity=0.6)
    return s


def input_field():
    s = Svg(700, 110)
    s.path(round_rect_path(4, 4, 692, 102, 26), fill="#ffffff", stroke="#a08a7a", stroke_width=4)
    s.path(round_rect_path(12, 10, 676, 16, 8), fill="#e9e2dc")
    return s


def receipt(prefix="g"):
    """A paper receipt with a torn zigzag bottom."""
    w, h = 800, 1200
    s = Svg(w, h, prefix)
    teeth = 20
    tw = (w - 20) / teeth

    def outline(dx, dy):
        pts = [(10 + dx, 10 + dy), (w - 10 + dx, 10 + dy)]
        for i in range(teeth, -1, -1):
            pts.append((10 + i * tw + dx, h - 40 + dy))
            if i:
                pts.append((10 + (i - 0.5) * tw + dx, h - 12 + dy))
        return pts

    s.polygon(outline(6, 10), fill="#000000", opacity=0.18)
    s.polygon(outline(0, 0), fill=s.lin([(0, "#ffffff"), (1, "#f6f1e6")]), stroke="#b9ab95", stroke_width=3,
              stroke_linejoin="round")
    s.rect(10, 10, w - 20, 16, fill="#e2453a")
    with s.g(fill="#e4dccb"):
        for i in range(30):
            s.circle(40 + i * 24.2, 44, 3)
    return s


def bar(w, h, fill, prefix="g"):
    s = Svg(w, h, prefix)
    r = h / 2
    if fill:
        s.path(round_rect_path(2, 2, w - 4, h - 4, r - 2),
               fill=s.lin([(0, "#ffd84a"), (0.55, "#f7a23b"), (1, "#e2453a")], 0, 0, 1, 0), stroke=INK,
               stroke_width=3)
        s.path(round_rect_path(10, 7, w - 20, (h - 4) * 0.3, r * 0.4), fill="#ffffff", opacity=0.45)
    else:
        s.path(round_rect_path(2, 2, w - 4, h - 4, r - 2), fill="#3a2418", stroke=INK, stroke_width=3)
        s.path(round_rect_path(6, h * 0.55, w - 12, h * 0.3, r * 0.3), fill="#5a3a28")
    return s


def slider(w, h, fill):
    s = Svg(w, h)
    r = h / 2
    if fill:
        s.path(round_rect_path(2, 2, w - 4, h - 4, r - 2), fill=s.lin([(0, "#ffd27a"), (1, ORANGE)]), stroke=INK,
               stroke_width=3)
        s.path(round_rect_path(10, 6, w - 20, h * 0.25, r * 0.3), fill="#ffffff", opacity=0.5)
    else:
        s.path(round_rect_path(2, 2, w - 4, h - 4, r - 2), fill="#d9c8b4", stroke=INK, stroke_width=3)
        s.path(round_rect_path(8, 6, w - 16, h * 0.3, r * 0.3), fill="#bfa98f")
    return s


def slider_handle():
    s = Svg(70, 70)
    s.circle(35, 38, 30, fill=shade(ORANGE, -0.4), stroke=INK, stroke_width=3)
    s.circle(35, 34, 30, fill=s.lin([(0, "#ffffff"), (1, "#f1e2cc")]), stroke=INK, stroke_width=3)
    s.circle(35, 34, 14, fill=ORANGE, stroke=INK, stroke_width=2)
    s.ellipse(28, 22, 10, 5, fill="#ffffff", opacity=0.8)
    return s


def speech_bubble():
    s = Svg(260, 110)
    d = ("M30,6 L230,6 Q254,6 254,30 L254,64 Q254,86 230,86 L66,86 L34,106 L40,86 L30,86 "
         "Q6,86 6,64 L6,30 Q6,6 30,6 Z")
    s.path(d, fill="#ffffff", stroke="#6b5a50", stroke_width=3, stroke_linejoin="round")
    return s


def glow():
    s = Svg(800, 800)
    s.circle(400, 400, 400, fill=s.rad([(0, "#ffffff", 1), (0.3, "#ffffff", 0.6), (0.65, "#ffffff", 0.18),
                                        (1, "#ffffff", 0)]))
    return s


WOOD = [(0, "#6a3d27"), (1, "#3f2418")]


def label_tag(w, h):
    """The wooden tag under a menu button that carries its name."""
    s = Svg(w, h)
    r = (h - 4) / 2
    s.path(round_rect_path(2, 3, w - 4, h - 4, r), fill="#000000", opacity=0.25)
    s.path(round_rect_path(2, 1, w - 4, h - 4, r), fill=s.lin(WOOD), stroke="#2a170f", stroke_width=3)
    s.path(round_rect_path(r * 0.8, 4, w - r * 1.6, (h - 4) * 0.28, r * 0.3), fill="#ffffff", opacity=0.16)
    return s


def clock_panel(w, h):
    """The board behind the date and the time: dark wood in a frame, with two brass pins."""
    s = Svg(w, h)
    r = 20
    s.path(round_rect_path(3, 5, w - 6, h - 7, r), fill="#000000", opacity=0.25)
    s.path(round_rect_path(3, 2, w - 6, h - 7, r), fill=s.lin(WOOD), stroke="#2a170f", stroke_width=4)
    s.path(round_rect_path(10, 8, w - 20, h - 19, r - 7), fill="none", stroke="#8a5a3a", stroke_width=2)
    s.path(round_rect_path(22, 9, w - 44, (h - 19) * 0.3, 8), fill="#ffffff", opacity=0.12)
    for x in (20, w - 20):
        s.circle(x, (h - 5) / 2, 5, fill="#e0b04a", stroke="#2a170f", stroke_width=2)
    return s


def badge(w, h):
    """The little plate that counts a buff's days."""
    s = Svg(w, h)
    r = (h - 6) / 2
    s.path(round_rect_path(3, 3, w - 6, h - 6, r), fill=s.lin(WOOD), stroke="#fff6e4", stroke_width=3)
    return s


def touch_banner(w, h):
    """The ribbon under the title's shop that asks for a touch: red with golden trim and
    folded ends, as the logo's."""
    s = Svg(w, h)
    fold = 70
    mid = h / 2
    for side in (-1, 1):
        x_in = w / 2 + side * (w / 2 - fold - 20)
        x_out = w / 2 + side * (w / 2 - 4)
        s.polygon([(x_in, 18), (x_out, 18), (x_out - side * 34, mid + 9), (x_out, h - 4), (x_in, h - 4)],
                  fill="#b8231a", stroke=INK, stroke_width=5, stroke_linejoin="round")
        s.polygon([(x_in, h - 4), (x_in + side * 26, h - 18), (x_in, h - 18)], fill="#7a140e", stroke=INK,
                  stroke_width=4, stroke_linejoin="round")
    # a red deep enough for the white words on it
    s.path(round_rect_path(fold, 4, w - 2 * fold, h - 22, 14), fill=s.lin([(0, "#cc3b2b"), (1, "#a82416")]),
           stroke=INK, stroke_width=5)
    with s.g(fill="none", stroke="#ffd27a", stroke_width=4):
        s.line(fold + 16, 14, w - fold - 16, 14)
        s.line(fold + 16, h - 32, w - fold - 16, h - 32)
    s.path(round_rect_path(fold + 20, 17, w - 2 * fold - 40, (h - 22) * 0.22, 8), fill="#ffffff", opacity=0.12)
    return s


def sparkle():
    """A four-pointed golden star with a white heart: the sparks of a reward."""
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=s.rad([(0, "#fff6c8", 0.9), (0.45, "#ffd75a", 0.35), (1, "#ffd75a", 0)]))
    s.path("M32,2 L38,26 L62,32 L38,38 L32,62 L26,38 L2,32 L26,26 Z", fill="#ffd24a", stroke="#fff3b0",
           stroke_width=2, stroke_linejoin="round")
    s.circle(32, 32, 7, fill="#ffffff")
    return s


def stamp(w, h):
    """The red stamp on a receipt that names the kind of settlement: a double border of
    stamp ink, worn here and there, over a faint wash."""
    s = Svg(w, h)
    red = "#c92d24"
    s.path(round_rect_path(5, 5, w - 10, h - 10, 16), fill=red, opacity=0.06)
    s.path(round_rect_path(5, 5, w - 10, h - 10, 16), fill="none", stroke=red, stroke_width=6, opacity=0.9)
    s.path(round_rect_path(14, 14, w - 28, h - 28, 9), fill="none", stroke=red, stroke_width=2.5, opacity=0.9)
    # where the ink did not take
    with s.g(fill="#fbf8f2"):
        for x, y, ww, hh in ((w * 0.18, 3, 22, 5), (w * 0.63, h - 8, 30, 5), (w - 9, h * 0.4, 5, 12),
                             (w * 0.41, 12, 14, 4), (6, h * 0.62, 5, 10)):
            s.rect(x, y, ww, hh, rx=2)
    return s


def building_backdrop(w, h, ground):
    """The view behind a building in its popup: a window on an evening sky over a strip of
    pavement, so the sky above a low building is part of the picture."""
    s = Svg(w, h)
    r = 36
    s.path(round_rect_path(4, 4, w - 8, h - 8, r), fill=s.lin([(0, "#bfe0f5"), (0.7, "#fdf0d8"), (1, "#ffe2b8")]),
           stroke="#c98a4f", stroke_width=5)
    with s.faded(fill="#ffffff", opacity=0.7):
        for x, y, k in ((w * 0.2, h * 0.2, 1.0), (w * 0.78, h * 0.32, 0.75)):
            s.ellipse(x, y, 60 * k, 18 * k)
            s.circle(x - 18 * k, y - 10 * k, 22 * k)
            s.circle(x + 14 * k, y - 14 * k, 26 * k)
    s.path("M%d,%d L%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z"
           % (6, h - ground, w - 6, h - ground, w - 6, h - 6 - r, w - 6, h - 6, w - 6 - r, h - 6, 6 + r, h - 6, 6,
              h - 6, 6, h - 6 - r), fill="#e9c99a")
    s.line(6, h - ground, w - 6, h - ground, stroke="#c98a4f", stroke_width=3)
    return s


def focus_corner(right, bottom):
    """One corner of the mark on the control the keyboard reached: a chunky bracket, ink
    around warm yellow like the buttons' faces, its bend at the picture's outer corner."""
    n = 48

    def at(x, y):
        return "%s,%s" % (n - x if right else x, n - y if bottom else y)

    d = "M%s L%s Q%s %s L%s" % (at(8, 42), at(8, 20), at(8, 8), at(20, 8), at(42, 8))
    s = Svg(n, n)
    s.path(d, fill="none", stroke=INK, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, fill="none", stroke="#ffd27a", stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
    return s


def mark():
    s = Svg(48, 48)
    s.circle(24, 24, 21, fill="#e8302a", stroke="#ffffff", stroke_width=4)
    s.ellipse(18, 16, 7, 4, fill="#ffffff", opacity=0.6)
    return s


def chicken_piece():
    s = Svg(100, 100)
    food.drumstick(s, 36, 56, 24, -40, "classic", seed=7, sw=3)
    return s


# The bold cut of the game's font, as Debian's fonts-nanum installs it (the game itself never
# reads it, so it is not part of the content).
FONT = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"
# The game's name on the title's ribbon, by language.
TITLES = {"ko": "프라이샵", "en": "FryShop"}


def word_on_arc(s, word, cx, y_ends, y_mid, half, height):
    """The word in bold drawn letters along the ribbon's arch: a dark shadow, a thick ink
    outline and a cream-to-gold face, each letter turned with the curve."""
    font = lettering.Font(FONT)
    _path, width, _base = lettering.word_path(font, word, height)
    # Letters no wider than the ribbon between its folds.
    size = height * min(1.0, 2 * half * 0.82 / width)
    scale = size / font.ascent
    glyphs, x = [], 0.0
    for ch in word:
        g = font.cmap.get(ord(ch), 0)
        adv = font.advance(g) * scale
        glyphs.append((g, x, adv))
        x += adv
    total = x
    placed = []
    for g, gx, adv in glyphs:
        # Along the quadratic arch from (cx - half, y_ends) over (cx, 2 * y_mid - y_ends).
        px = cx - total / 2 + gx + adv / 2
        t = (px - (cx - half)) / (2 * half)
        ctrl = 2 * y_mid - y_ends
        py = (1 - t) ** 2 * y_ends + 2 * t * (1 - t) * ctrl + t * t * y_ends
        slope = (2 * (1 - t) * (ctrl - y_ends) + 2 * t * (y_ends - ctrl)) / (2 * half)
        angle = math.degrees(math.atan(slope))
        d = "".join(lettering.contour_path(c, -adv / 2, size * 0.36, scale) for c in font.contours(g) if len(c) >= 2)
        placed.append((px, py, angle, d))
    for px, py, angle, d in placed:
        with s.g(tf(px + 3, py + 5, angle)):
            s.path(d, fill="#7a140e", stroke="#7a140e", stroke_width=12, stroke_linejoin="round")
    for px, py, angle, d in placed:
        with s.g(tf(px, py, angle)):
            s.path(d, fill=INK, stroke=INK, stroke_width=11, stroke_linejoin="round")
    for px, py, angle, d in placed:
        with s.g(tf(px, py, angle)):
            s.path(d, fill=s.lin([(0, "#ffffff"), (0.55, "#fff3cf"), (1, "#ffd45a")]))


def logo(word=None):
    """Title emblem: a round badge with a big golden drumstick over a ribbon banner, the game's
    name drawn along the ribbon (without a word: the emblem alone)."""
    s = Svg(900, 420)
    cx, cy = 450, 175
    # sun-burst behind the badge
    for i in range(20):
        a, b = 2 * math.pi * i / 20, 2 * math.pi * (i + 0.5) / 20
        s.polygon([(cx, cy), (cx + 250 * math.cos(a), cy + 172 * math.sin(a)),
                   (cx + 250 * math.cos(b), cy + 172 * math.sin(b))], fill="#ffc94a" if i % 2 else "#ffe27a",
                  stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.circle(cx, cy, 168, fill="#e2453a", stroke=INK, stroke_width=8)
    s.circle(cx, cy, 140, fill="#fff1d0", stroke="#b8231a", stroke_width=5)
    with s.g(fill="#f2c335", stroke=INK, stroke_width=2):
        for i in range(24):
            a = 2 * math.pi * i / 24
            s.circle(cx + 154 * math.cos(a), cy + 154 * math.sin(a), 5)
    food.drumstick(s, cx - 62, cy + 22, 70, -38, "honey", seed=3, sw=6)
    for x, y, r in ((cx + 95, cy - 95, 22), (cx - 110, cy - 70, 14), (cx + 120, cy + 40, 12)):
        s.polygon(star_points(x, y, r, r * 0.35, 4), fill="#ffffff", stroke=INK, stroke_width=2)
    # ribbon banner across the bottom of the badge
    y0 = 290
    for side in (-1, 1):
        ex = cx + side * 400
        s.polygon([(cx + side * 300, y0 + 18), (ex, y0 + 18), (ex - side * 40, y0 + 58), (ex, y0 + 98),
                   (cx + side * 300, y0 + 98)], fill="#b8231a", stroke=INK, stroke_width=6, stroke_linejoin="round")
        s.polygon([(cx + side * 300, y0 + 98), (cx + side * 330, y0 + 78), (cx + side * 300, y0 + 78)],
                  fill="#7a140e", stroke=INK, stroke_width=4, stroke_linejoin="round")
    s.path("M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (cx - 330, y0, cx, y0 - 40, cx + 330, y0, cx + 330, y0 + 80,
                                                          cx, y0 + 40, cx - 330, y0 + 80),
           fill=s.lin([(0, "#ff6a4f"), (1, "#e2453a")]), stroke=INK, stroke_width=6, stroke_linejoin="round")
    s.path("M%d,%d Q%d,%d %d,%d" % (cx - 300, y0 + 14, cx, y0 - 24, cx + 300, y0 + 14), fill="none", stroke="#ffd27a",
           stroke_width=5)
    s.path("M%d,%d Q%d,%d %d,%d" % (cx - 300, y0 + 66, cx, y0 + 28, cx + 300, y0 + 66), fill="none", stroke="#ffd27a",
           stroke_width=5)
    if word:
        # The ribbon's middle runs from y0 + 40 at its ends to y0 + 20 at the top of its arch.
        word_on_arc(s, word, cx, y0 + 40, y0 + 20, 330, 86)
    return s


def app_icon():
    """The game's icon for the desktop and the window: a golden drumstick on a red badge with a
    sun-burst, on a rounded square. Bold shapes and outlines, so it still reads at 16 px."""
    n = 512
    s = Svg(n, n)
    c = n / 2
    s.path(round_rect_path(8, 8, n - 16, n - 16, 104), fill=s.lin([(0, "#ff7a4a"), (1, "#d8321f")]), stroke=INK,
           stroke_width=12)
    for i in range(16):
        a, b = 2 * math.pi * (i - 0.25) / 16, 2 * math.pi * (i + 0.25) / 16
        s.polygon([(c, c), (c + 232 * math.cos(a), c + 232 * math.sin(a)), (c + 232 * math.cos(b), c + 232 * math.sin(b))],
                  fill="#ffc94a", opacity=0.9)
    s.circle(c, c, 176, fill="#fff1d0", stroke=INK, stroke_width=12)
    s.circle(c, c, 150, fill="none", stroke="#e2453a", stroke_width=10)
    food.drumstick(s, c - 40, c + 36, 88, -40, "honey", seed=3, sw=10)
    s.polygon(star_points(c - 92, c - 88, 32, 10, 4), fill="#ffffff", stroke=INK, stroke_width=5)
    # a soft gloss along the top edge of the square
    s.path(round_rect_path(40, 26, n - 80, 70, 35), fill="#ffffff", opacity=0.18)
    return s


def build(out):
    out("App/icon", app_icon())
    out("UI/button_enabled", button(400, 140, ORANGE))
    out("UI/button_disabled", button(400, 140, "#a9a4a0"))
    out("UI/button_small_enabled", button(240, 100, ORANGE))
    out("UI/button_small_disabled", button(240, 100, "#a9a4a0"))
    out("UI/button_round", round_button())
    out("UI/tab_on", tab(True))
    out("UI/tab_off", tab(False))
    out("UI/tab_cover", tab_cover())
    out("UI/panel", panel(960, 1400, 150))
    out("UI/panel_small", panel(900, 640, 120))
    out("UI/top_bar", top_bar())
    out("UI/slot", slot())
    out("UI/input_field", input_field())
    out("UI/receipt", receipt())
    out("UI/label_tag", label_tag(164, 46))
    out("UI/clock_panel", clock_panel(400, 70))
    out("UI/badge", badge(72, 44))
    out("UI/touch_banner", touch_banner(760, 110))
    out("UI/stamp", stamp(520, 96))
    out("UI/building_backdrop", building_backdrop(620, 468, 40))
    out("UI/bar_back", bar(400, 44, False))
    out("UI/bar_fill", bar(400, 44, True))
    out("UI/slider_back", slider(700, 40, False))
    out("UI/slider_fill", slider(700, 40, True))
    out("UI/slider_handle", slider_handle())
    out("UI/speech_bubble", speech_bubble())
    out("UI/glow", glow())
    out("UI/sparkle", sparkle())
    out("UI/mark", mark())
    for name, right, bottom in (("top_left", False, False), ("top_right", True, False),
                                ("bottom_left", False, True), ("bottom_right", True, True)):
        out("UI/focus_" + name, focus_corner(right, bottom))
    out("World/chicken_piece", chicken_piece())
    for language, word in TITLES.items():
        out("Title/logo_" + language, logo(word))
    # For a language without a logo of its own: the game draws its name on the ribbon.
    out("Title/logo_emblem", logo())
