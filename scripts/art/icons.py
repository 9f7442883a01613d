"""96x96 icons: currencies, stock, buffs and the shop's menu buttons."""

import math

import food
from svglib import Rng, Svg, round_rect_path, shade, smooth_closed, star_points, tf

INK = "#4a2612"
SW = 3.5


def coin(s, x, y, r, face="#f7c531"):
    s.circle(x, y + r * 0.12, r, fill=shade(face, -0.3), stroke=INK, stroke_width=SW)
    s.circle(x, y, r, fill=face, stroke=INK, stroke_width=SW)
    s.circle(x, y, r * 0.7, fill="none", stroke=shade(face, -0.2), stroke_width=SW * 0.8)
    s.polygon(star_points(x, y, r * 0.42, r * 0.18, 5), fill=shade(face, 0.45))
    s.ellipse(x - r * 0.35, y - r * 0.45, r * 0.28, r * 0.14, fill="#ffffff", opacity=0.7)


def gem(s, x, y, r, col="#3fb6f0"):
    top, mid, bot = y - r * 0.75, y - r * 0.25, y + r
    s.polygon([(x - r, mid), (x - r * 0.55, top), (x + r * 0.55, top), (x + r, mid), (x, bot)], fill=col, stroke=INK,
              stroke_width=SW, stroke_linejoin="round")
    s.polygon([(x - r * 0.55, top), (x - r * 0.2, mid), (x + r * 0.2, mid), (x + r * 0.55, top)], fill=shade(col, 0.45))
    s.polygon([(x - r, mid), (x - r * 0.2, mid), (x, bot)], fill=shade(col, 0.2))
    s.polygon([(x + r, mid), (x + r * 0.2, mid), (x, bot)], fill=shade(col, -0.2))
    s.line(x - r, mid, x + r, mid, stroke=INK, stroke_width=2)
    s.polygon(star_points(x - r * 0.35, top + r * 0.2, r * 0.2, r * 0.06, 4), fill="#ffffff")


def heart(s, x, y, r, col="#ef4b5f"):
    d = ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
         % (x, y + r * 0.9, x - r * 1.6, y - r * 0.1, x - r * 0.7, y - r * 1.3, x, y - r * 0.45,
            x + r * 0.7, y - r * 1.3, x + r * 1.6, y - r * 0.1, x, y + r * 0.9))
    s.path(d, fill=col, stroke=INK, stroke_width=SW, stroke_linejoin="round")
    s.ellipse(x - r * 0.5, y - r * 0.5, r * 0.22, r * 0.14, fill="#ffffff", opacity=0.75,
              transform="rotate(-35 %.1f %.1f)" % (x - r * 0.5, y - r * 0.5))


def raw_drumstick(s, x, y, R, rot):
    with s.g(tf(x, y, rot)):
        food.bone_end(s, 2.05 * R, -0.02 * R, R, SW * 0.8)
        pts = food.teardrop_points(R, Rng(3), 18, 0.03)
        s.path(smooth_closed(pts), fill="#f7a9a0", stroke=INK, stroke_width=SW * 0.8)
        s.path(smooth_closed([(px * 0.8 - R * 0.05, py * 0.75 - R * 0.1) for px, py in pts]), fill="#fbc6bd")
        s.ellipse(-R * 0.3, -R * 0.35, R * 0.35, R * 0.14, fill="#ffffff", opacity=0.6)
        with s.g(fill="#f4e6df"):
            s.ellipse(R * 0.1, R * 0.25, R * 0.3, R * 0.12)


def badge(s, col):
    """Round badge behind the buff icons, each buff in its own colour."""
    s.circle(48, 50, 43, fill=shade(col, -0.35), stroke=INK, stroke_width=SW)
    s.circle(48, 47, 43, fill=col, stroke=INK, stroke_width=SW)
    s.circle(48, 47, 35, fill=shade(col, 0.3))


def up_arrow(s, x, y, k=1.0):
    pts = [(x, y - 16 * k), (x + 13 * k, y - 2 * k), (x + 6 * k, y - 2 * k), (x + 6 * k, y + 14 * k),
           (x - 6 * k, y + 14 * k), (x - 6 * k, y - 2 * k), (x - 13 * k, y - 2 * k)]
    s.polygon(pts, fill="#5fd35a", stroke=INK, stroke_width=3, stroke_linejoin="round")


def flame(s, x, y, k=1.0):
    d = smooth_closed([(x, y - 30 * k), (x + 14 * k, y - 8 * k), (x + 18 * k, y + 10 * k), (x, y + 22 * k),
                       (x - 18 * k, y + 10 * k), (x - 12 * k, y - 6 * k), (x - 4 * k, y - 2 * k)], 0.9)
    s.path(d, fill="#ff7a2a", stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.path(smooth_closed([(x, y - 8 * k), (x + 8 * k, y + 6 * k), (x, y + 16 * k), (x - 8 * k, y + 8 * k)], 0.9),
           fill="#ffd84a")


def person(s, x, y, k, shirt="#2f7fd1", skin="#ffd9bf", hat=False):
    s.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x - 24 * k, y + 30 * k, x, y - 8 * k, x + 24 * k, y + 30 * k),
           fill=shirt, stroke=INK, stroke_width=SW)
    s.circle(x, y - 8 * k, 15 * k, fill=skin, stroke=INK, stroke_width=SW)
    s.circle(x - 5 * k, y - 9 * k, 2 * k, fill=INK)
    s.circle(x + 5 * k, y - 9 * k, 2 * k, fill=INK)
    s.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (x - 5 * k, y - 2 * k, x, y + 2 * k, x + 5 * k, y - 2 * k), fill="none",
           stroke=INK, stroke_width=2, stroke_linecap="round")
    if hat:
        chef_hat(s, x, y - 24 * k, k * 0.7)


def chef_hat(s, x, y, k):
    s.rect(x - 16 * k, y, 32 * k, 14 * k, fill="#ffffff", stroke=INK, stroke_width=SW)
    s.path(smooth_closed([(x - 16 * k, y + 2 * k), (x - 26 * k, y - 12 * k), (x - 14 * k, y - 26 * k), (x, y - 30 * k),
                          (x + 14 * k, y - 26 * k), (x + 26 * k, y - 12 * k), (x + 16 * k, y + 2 * k)], 0.9),
           fill="#ffffff", stroke=INK, stroke_width=SW, stroke_linejoin="round")
    s.line(x - 8 * k, y - 4 * k, x - 8 * k, y + 12 * k, stroke="#d8d2cc", stroke_width=2.5)
    s.line(x + 8 * k, y - 4 * k, x + 8 * k, y + 12 * k, stroke="#d8d2cc", stroke_width=2.5)


def gear(s, x, y, r, col="#9aa6b4"):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        rr = r if (i // 2) % 2 == 0 else r * 0.78
        pts.append((x + rr * math.cos(a + math.pi / 32), y + rr * math.sin(a + math.pi / 32)))
    s.polygon(pts, fill=col, stroke=INK, stroke_width=SW, stroke_linejoin="round")
    s.circle(x, y, r * 0.55, fill=shade(col, 0.3), stroke=INK, stroke_width=SW)
    s.circle(x, y, r * 0.22, fill="#ffffff", stroke=INK, stroke_width=SW)


def shop_front(s, x, y, k):
    s.rect(x - 30 * k, y - 10 * k, 60 * k, 42 * k, fill="#fff1d0", stroke=INK, stroke_width=SW)
    s.rect(x - 8 * k, y + 8 * k, 16 * k, 24 * k, fill="#8b4f2a", stroke=INK, stroke_width=2.5)
    s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 38 * k, y - 10 * k, x + 38 * k, y - 10 * k,
                                                              x + 30 * k, y - 30 * k, x - 30 * k, y - 30 * k),
           fill="#e2453a", stroke=INK, stroke_width=SW, stroke_linejoin="round")
    for i in range(4):
        xa = x - 38 * k + i * 19 * k
        s.path("M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z" % (xa, y - 10 * k, 9.5 * k, 7 * k, xa + 19 * k, y - 10 * k),
               fill="#ffffff" if i % 2 else "#e2453a", stroke=INK, stroke_width=2.5)


def icon(name, prefix="g"):
    s = Svg(96, 96, prefix)
    if name == "gold":
        coin(s, 40, 54, 26)
        coin(s, 60, 40, 26)
    elif name == "crystal":
        gem(s, 48, 46, 36)
    elif name == "raw_chicken":
        raw_drumstick(s, 30, 56, 22, -38)
    elif name == "fried_chicken":
        food.drumstick(s, 30, 56, 22, -38, "classic", seed=5, sw=SW * 0.8)
    elif name == "like":
        heart(s, 48, 50, 30)
    elif name == "buff_frying":
        badge(s, "#f28c28")
        flame(s, 42, 50, 1.1)
        up_arrow(s, 68, 36, 0.8)
    elif name == "buff_employee":
        badge(s, "#2f7fd1")
        person(s, 42, 48, 0.9, shirt="#ffffff")
        up_arrow(s, 70, 36, 0.8)
    elif name == "buff_like":
        badge(s, "#ef4b5f")
        heart(s, 42, 50, 20, "#ffffff")
        up_arrow(s, 70, 36, 0.8)
    elif name == "buff_price":
        badge(s, "#3aa55a")
        coin(s, 42, 50, 20)
        up_arrow(s, 70, 36, 0.8)
    elif name == "quest":
        s.path(round_rect_path(18, 14, 60, 74, 8), fill="#c98a4f", stroke=INK, stroke_width=SW)
        s.rect(24, 22, 48, 60, rx=4, fill="#fffaf0", stroke=INK, stroke_width=2.5)
        s.rect(36, 8, 24, 14, rx=4, fill="#9aa6b4", stroke=INK, stroke_width=2.5)
        for i, done in enumerate((True, True, False)):
            y = 36 + i * 15
            s.rect(30, y - 5, 10, 10, rx=2, fill="#ffffff", stroke=INK, stroke_width=2)
            if done:
                s.polyline([(31, y), (35, y + 4), (42, y - 6)], fill="none", stroke="#3aa55a", stroke_width=3.5,
                           stroke_linecap="round", stroke_linejoin="round")
            s.line(46, y, 66, y, stroke="#b9ab95", stroke_width=3, stroke_linecap="round")
    elif name == "management":
        s.path(round_rect_path(14, 30, 68, 52, 8), fill="#8b4f2a", stroke=INK, stroke_width=SW)
        s.path("M36,30 L36,22 Q36,16 42,16 L54,16 Q60,16 60,22 L60,30", fill="none", stroke=INK, stroke_width=SW)
        s.rect(14, 46, 68, 8, fill="#6b3f22")
        s.rect(42, 44, 12, 14, rx=2, fill="#f2c335", stroke=INK, stroke_width=2.5)
        s.path(round_rect_path(20, 34, 56, 8, 4), fill="#ffffff", opacity=0.25)
    elif name == "shop":
        shop_front(s, 48, 54, 1.0)
    elif name == "chef":
        chef_hat(s, 48, 62, 1.3)
    elif name == "building":
        s.rect(18, 30, 40, 56, fill="#c4623f", stroke=INK, stroke_width=SW)
        s.rect(54, 46, 26, 40, fill="#9fc7c0", stroke=INK, stroke_width=SW)
        s.polygon([(14, 32), (38, 14), (62, 32)], fill="#5c7e99", stroke=INK, stroke_width=SW, stroke_linejoin="round")
        with s.g(fill="#ffd77a", stroke=INK, stroke_width=2):
            for x, y in ((26, 40), (42, 40), (26, 56), (42, 56), (60, 54), (60, 68)):
                s.rect(x, y, 10, 10)
        s.rect(30, 70, 14, 16, fill="#8b4f2a", stroke=INK, stroke_width=2)
    elif name == "settings":
        gear(s, 48, 48, 36)
    elif name == "close":
        s.circle(48, 50, 40, fill="#b8231a", stroke=INK, stroke_width=SW)
        s.circle(48, 47, 40, fill="#e8443a", stroke=INK, stroke_width=SW)
        with s.g(stroke="#ffffff", stroke_width=11, stroke_linecap="round"):
            s.line(33, 32, 63, 62)
            s.line(63, 32, 33, 62)
    elif name == "info":
        s.circle(48, 50, 40, fill="#1f5f9e", stroke=INK, stroke_width=SW)
        s.circle(48, 47, 40, fill="#2f7fd1", stroke=INK, stroke_width=SW)
        s.circle(48, 28, 7, fill="#ffffff")
        s.rect(41, 40, 14, 32, rx=5, fill="#ffffff")
    elif name == "oil":
        s.path(smooth_closed([(48, 10), (66, 40), (72, 58), (62, 80), (48, 86), (34, 80), (24, 58), (30, 40)], 0.9),
               fill="#f5b82e", stroke=INK, stroke_width=SW, stroke_linejoin="round")
        s.path(smooth_closed([(40, 44), (46, 56), (40, 72), (32, 62)], 0.9), fill="#ffffff", opacity=0.55)
    elif name == "research":
        s.path("M38,12 L58,12 L58,36 L80,78 Q84,86 74,86 L22,86 Q12,86 16,78 L38,36 Z", fill="#e9f6fb", stroke=INK,
               stroke_width=SW, stroke_linejoin="round")
        s.path("M29,58 L67,58 L78,80 Q80,83 74,83 L22,83 Q16,83 18,80 Z", fill="#8ee07a")
        s.rect(34, 8, 28, 8, rx=3, fill="#9aa6b4", stroke=INK, stroke_width=2.5)
        with s.g(fill="#ffffff", stroke=INK, stroke_width=1.5):
            s.circle(44, 70, 5)
            s.circle(56, 64, 3.5)
            s.circle(52, 76, 3)
    elif name == "employee":
        person(s, 48, 50, 1.2, shirt="#e2453a", hat=True)
    elif name == "finance":
        s.path(round_rect_path(12, 14, 72, 70, 8), fill="#fffaf0", stroke=INK, stroke_width=SW)
        for i, hgt in enumerate((18, 30, 44)):
            s.rect(22 + i * 18, 74 - hgt, 13, hgt, fill=("#f28c28", "#3aa55a", "#2f7fd1")[i], stroke=INK,
                   stroke_width=2.5)
        s.polyline([(20, 46), (40, 36), (54, 40), (76, 20)], fill="none", stroke="#e2453a", stroke_width=4,
                   stroke_linecap="round", stroke_linejoin="round")
        coin(s, 72, 72, 14)
    elif name == "exchange":
        gem(s, 30, 36, 18)
        coin(s, 66, 62, 18)
        s.path("M56,18 Q80,20 80,42", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
        s.path("M56,18 Q80,20 80,42", fill="none", stroke="#5fd35a", stroke_width=5, stroke_linecap="round")
        s.polygon([(72, 40), (88, 40), (80, 52)], fill="#5fd35a", stroke=INK, stroke_width=2.5)
        s.path("M40,78 Q16,76 16,56", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
        s.path("M40,78 Q16,76 16,56", fill="none", stroke="#5fd35a", stroke_width=5, stroke_linecap="round")
        s.polygon([(8, 58), (24, 58), (16, 46)], fill="#5fd35a", stroke=INK, stroke_width=2.5)
    elif name == "marketing":
        s.polygon([(20, 40), (58, 18), (58, 78), (20, 58)], fill="#e2453a", stroke=INK, stroke_width=SW,
                  stroke_linejoin="round")
        s.rect(10, 38, 14, 22, rx=3, fill="#9aa6b4", stroke=INK, stroke_width=SW)
        s.ellipse(58, 48, 8, 30, fill="#f7a23b", stroke=INK, stroke_width=SW)
        s.path("M22,58 L30,82 L40,82 L36,62", fill="#9aa6b4", stroke=INK, stroke_width=3, stroke_linejoin="round")
        with s.g(stroke="#f2c335", stroke_width=5, stroke_linecap="round"):
            s.line(72, 30, 84, 22)
            s.line(74, 48, 88, 48)
            s.line(72, 66, 84, 74)
    elif name == "trophy":
        gold = "#f7c531"
        for side in (-1, 1):
            s.path("M%d,26 Q%d,28 %d,40 Q%d,54 %d,56" % (48 + side * 22, 48 + side * 40, 48 + side * 36, 48 + side * 32,
                                                         48 + side * 18), fill="none", stroke=INK, stroke_width=9,
                   stroke_linecap="round")
            s.path("M%d,26 Q%d,28 %d,40 Q%d,54 %d,56" % (48 + side * 22, 48 + side * 40, 48 + side * 36, 48 + side * 32,
                                                         48 + side * 18), fill="none", stroke=gold, stroke_width=4,
                   stroke_linecap="round")
        s.path("M24,16 L72,16 L70,40 Q66,64 48,66 Q30,64 26,40 Z", fill=s.lin([(0, "#ffe27a"), (1, "#e0a526")]),
               stroke=INK, stroke_width=SW, stroke_linejoin="round")
        s.rect(42, 64, 12, 12, fill="#e0a526", stroke=INK, stroke_width=2.5)
        s.path(round_rect_path(28, 74, 40, 14, 4), fill="#8b4f2a", stroke=INK, stroke_width=SW)
        s.polygon(star_points(48, 38, 12, 5, 5), fill="#fff6d0", stroke=INK, stroke_width=2)
        s.ellipse(34, 26, 4, 8, fill="#ffffff", opacity=0.6)
    return s


NAMES = ["gold", "crystal", "raw_chicken", "fried_chicken", "like", "buff_frying", "buff_employee", "buff_like",
         "buff_price", "quest", "management", "shop", "chef", "building", "settings", "close", "info", "oil",
         "research", "employee", "finance", "exchange", "marketing", "trophy"]


def build(out):
    for n in NAMES:
        out("Icons/" + n, icon(n))
