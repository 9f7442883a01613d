"""Tutorial page illustrations, 800x800, built from the game's own pictures."""

import math

import buildings
import chickens
import customers
import food
import icons
import scenery
import station
import ui
from svglib import Rng, Svg, round_rect_path, star_points

INK = "#3b2418"
BACKS = [("#bfe3ff", "#fff1d6"), ("#ffe6c4", "#fff6e8"), ("#ffd9b3", "#fff1de"), ("#c9ecd2", "#f3fff4"),
         ("#ffd1dc", "#fff2f5"), ("#2b2f66", "#6a5aa8"), ("#d6e9ff", "#f5faff"), ("#ffe7b8", "#fff8e6"),
         ("#ffe38a", "#fff7d6"), ("#cfe0ff", "#fff0dc"), ("#e3d6ff", "#fbf7ff")]


def card(s, page):
    top, bot = BACKS[page]
    s.path(round_rect_path(8, 8, 784, 784, 64), fill=s.lin([(0, top), (1, bot)]), stroke=INK, stroke_width=8)
    s.path(round_rect_path(28, 28, 744, 744, 48), fill="none", stroke="#ffffff", stroke_width=5, opacity=0.7)


def ground(s, y, colour="#d9b48a"):
    s.path("M30,%d Q400,%d 770,%d L770,740 Q770,770 740,770 L60,770 Q30,770 30,740 Z" % (y, y - 30, y),
           fill=colour, stroke=INK, stroke_width=5)


def arrow(s, x0, y0, x1, y1, col="#f28c28"):
    a = math.atan2(y1 - y0, x1 - x0)
    c, si = math.cos(a), math.sin(a)
    L = math.hypot(x1 - x0, y1 - y0)

    def p(u, v):
        return (x0 + u * c - v * si, y0 + u * si + v * c)

    s.polygon([p(0, -16), p(L - 44, -16), p(L - 44, -36), p(L, 0), p(L - 44, 36), p(L - 44, 16), p(0, 16)], fill=col,
              stroke=INK, stroke_width=5, stroke_linejoin="round")


def hand(s, x, y, k=1.0):
    """A pointing hand whose fingertip is at (x, y)."""
    skin, sw = "#ffd9bf", 5
    s.path("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z" % (
        x - 16 * k, y + 10 * k, x - 16 * k, y + 90 * k, x, y + 104 * k, x + 16 * k, y + 90 * k, x + 16 * k, y + 10 * k),
        fill=skin, stroke=INK, stroke_width=sw)
    s.circle(x, y + 10 * k, 16 * k, fill=skin, stroke=INK, stroke_width=sw)
    s.path(round_rect_path(x - 20 * k, y + 80 * k, 92 * k, 90 * k, 30 * k), fill=skin, stroke=INK, stroke_width=sw)
    for j in range(3):
        s.path(round_rect_path(x + (14 + j * 18) * k, y + 66 * k, 22 * k, 40 * k, 11 * k), fill=skin, stroke=INK,
               stroke_width=sw * 0.8)
    s.rect(x - 30 * k, y + 166 * k, 112 * k, 50 * k, rx=10 * k, fill="#2f7fd1", stroke=INK, stroke_width=sw)
    s.ellipse(x - 4 * k, y + 4 * k, 6 * k, 4 * k, fill="#ffffff", opacity=0.7)


def sparkle(s, x, y, r, col="#ffffff"):
    food.sparkle(s, x, y, r, col)


def figure(s, o, female, frame, x, y, k, hair, tint, tag):
    fig = customers.figure(o, frame, female, tag + "f")
    s.embed(fig, "translate(%d %d) scale(%s)" % (x, y, k))
    s.embed(customers.tinted(customers.front_hair(hair, tag + "h"), tint), "translate(%d %d) scale(%s)" % (x, y, k))


def bar(s, x, y, w, frac, tag):
    s.embed(ui.bar(400, 44, False, tag + "a"), "translate(%d %d) scale(%s)" % (x, y, w / 400))
    s.embed(ui.bar(400, 44, True, tag + "b"), "translate(%d %d) scale(%s %s)" % (x, y, w * frac / 400, w / 400))


def icon(s, name, x, y, size, tag):
    s.embed(icons.icon(name, tag), "translate(%d %d) scale(%s)" % (x - size / 2, y - size / 2, size / 96))


def page(n):
    s = Svg(800, 800)
    s.coarse = True
    card(s, n)
    if n == 0:  # welcome to the shop
        ground(s, 640)
        b = Svg(900, 900, "b")
        buildings.level1(b, Rng(1))
        s.embed(b, "translate(130 95) scale(0.6)")
        figure(s, customers.FEMALE[0], True, 0, 90, 470, 1.2, 3, "#5a3825", "p")
        figure(s, customers.MALE[2], False, 2, 570, 470, 1.2, 0, "#2a2420", "q")
        icon(s, "like", 400, 100, 110, "i")
        for x, y in ((120, 120), (680, 150), (640, 70)):
            sparkle(s, x, y, 24)
    elif n == 1:  # buying raw chicken for the day
        icon(s, "gold", 170, 330, 220, "i")
        arrow(s, 290, 340, 450, 340)
        s.path("M470,300 L730,300 L710,560 L490,560 Z", fill="#c98a4f", stroke=INK, stroke_width=6,
               stroke_linejoin="round")
        for k in range(5):
            icon(s, "raw_chicken", 520 + (k % 3) * 80, 270 - (k // 3) * 50, 120, "r%d" % k)
        s.path("M462,300 L738,300 L738,330 L462,330 Z", fill="#a86d38", stroke=INK, stroke_width=5)
        with s.g(stroke="#a86d38", stroke_width=5):
            for y in (400, 470):
                s.line(486, y, 716, y)
        ground(s, 620, "#e9c9a0")
    elif n == 2:  # hold the basket to fry
        fryer(s, 137, 333, 1.25)
        s.embed(station.bubble("u"), "translate(300 360) scale(0.9)")
        hand(s, 400, 420, 1.1)
        bar(s, 200, 150, 400, 0.6, "p")
        for k, (x, y) in enumerate(((210, 250), (560, 230), (620, 320))):
            food.drumstick(s, x, y, 26, -40 + k * 20, "classic", seed=k, sw=3)
    elif n == 3:  # customers buy at the counter
        ground(s, 600)
        s.embed(scenery.counter("c"), "translate(420 370) scale(1.3)")
        figure(s, customers.MALE[0], False, 1, 180, 300, 1.9, 7, "#c0782a", "p")
        s.path("M120,120 L380,120 Q410,120 410,150 L410,200 Q410,228 380,228 L200,228 L160,262 L168,228 L120,228 "
               "Q90,228 90,200 L90,150 Q90,120 120,120 Z", fill="#ffffff", stroke="#6b5a50", stroke_width=5)
        icon(s, "fried_chicken", 190, 174, 90, "i")
        icon(s, "like", 320, 174, 80, "j")
        icon(s, "gold", 600, 220, 120, "k")
        arrow(s, 560, 280, 520, 350, "#5fd35a")
    elif n == 4:  # like points bring more customers
        s.circle(400, 330, 200, fill=s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
        icon(s, "like", 400, 330, 300, "h")
        for k, (x, y) in enumerate(((170, 200), (640, 220), (620, 470))):
            s.polygon([(x, y - 40), (x + 32, y - 4), (x + 14, y - 4), (x + 14, y + 36), (x - 14, y + 36), (x - 14, y - 4),
                       (x - 32, y - 4)], fill="#5fd35a", stroke=INK, stroke_width=5, stroke_linejoin="round")
        for k in range(5):
            figure(s, (customers.MALE + customers.FEMALE)[k * 2], k * 2 >= 7, k % 4, 60 + k * 135, 540, 0.95,
                   (k * 3) % 8, ("#5a3825", "#2a2420", "#c0782a", "#8a8a8a", "#b0452a")[k], "p%d" % k)
    elif n == 5:  # the end of the day: the receipt
        s.path("M640,110 A60,60 0 1 0 640,230 A48,60 0 1 1 640,110 Z", fill="#fff6d6")
        for x, y in ((120, 120), (220, 80), (700, 300), (110, 320)):
            s.polygon(star_points(x, y, 16, 6, 4), fill="#fffbe0")
        s.embed(ui.receipt("r"), "translate(250 150) scale(0.38)")
        with s.g(fill="#d9d1c2"):
            for k in range(8):
                s.rect(290, 210 + k * 46, 140 if k % 2 else 200, 16, rx=8)
                s.rect(480, 210 + k * 46, 70, 16, rx=8)
        s.rect(290, 590, 260, 6, fill="#b9ab95")
        icon(s, "gold", 620, 620, 150, "m")
    elif n == 6:  # research new recipes
        icon(s, "research", 210, 330, 260, "f")
        arrow(s, 330, 340, 430, 340)
        s.circle(590, 340, 190, fill=s.rad([(0, "#fff3b0", 0.9), (1, "#fff3b0", 0)]))
        s.embed(chickens.picture(12, "c"), "translate(420 170) scale(0.85)")
        for x, y, r in ((560, 150, 26), (720, 260, 20), (470, 520, 18)):
            sparkle(s, x, y, r, "#ffd84a")
        icon(s, "gold", 620, 620, 110, "m")
    elif n == 7:  # employees fry by themselves
        fryer(s, 190, 389, 1.0)
        for k, x in enumerate((150, 650)):
            icon(s, "employee", x, 400, 220, "e%d" % k)
        bar(s, 200, 170, 400, 0.8, "p")
        bar(s, 200, 240, 400, 0.35, "q")
        for k, (x, y) in enumerate(((280, 330), (480, 310))):
            food.drumstick(s, x, y, 24, -40 + k * 30, "classic", seed=k + 5, sw=3)
    elif n == 8:  # the chef
        c = Svg(400, 400, "c")
        station.chef_figure(c, 3)
        s.circle(400, 420, 260, fill=s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
        s.embed(c, "translate(150 220) scale(1.25)")
        for k in range(3):
            x = 270 + k * 130
            s.polygon(star_points(x, 130 - (20 if k == 1 else 0), 46, 20, 5), fill="#f2c335", stroke=INK,
                      stroke_width=5, stroke_linejoin="round")
    elif n == 9:  # building upgrades
        ground(s, 660)
        a = Svg(900, 900, "a")
        buildings.level0(a, Rng(2))
        s.embed(a, "translate(-40 277) scale(0.42)")
        b = Svg(900, 900, "b")
        buildings.level2(b, Rng(3))
        s.embed(b, "translate(292 160) scale(0.55)")
        arrow(s, 110, 330, 300, 250)
        for x, y, r in ((330, 130, 22), (740, 170, 18), (560, 90, 14)):
            sparkle(s, x, y, r)
    elif n == 10:  # quests and rewards
        icon(s, "quest", 270, 380, 380, "q")
        s.path(round_rect_path(520, 430, 200, 150, 14), fill="#e2453a", stroke=INK, stroke_width=6)
        s.rect(500, 390, 240, 56, rx=10, fill="#ff6a4f", stroke=INK, stroke_width=6)
        s.rect(602, 390, 36, 190, fill="#f2c335", stroke=INK, stroke_width=5)
        s.path("M620,390 Q570,330 560,370 Q556,392 620,390 Q670,330 680,370 Q684,392 620,390 Z", fill="#f2c335",
               stroke=INK, stroke_width=5)
        icon(s, "crystal", 660, 220, 130, "c")
        for x, y, r in ((560, 160, 20), (740, 320, 16)):
            sparkle(s, x, y, r, "#ffd84a")
    return s


def fryer(s, x, y, k):
    """The basket with golden oil under it, top left corner at (x, y)."""
    ox, oy = station.OIL_CENTRE
    at = "translate(%s %s) scale(%s)" % (x + (ox - 180) * k, y + (oy - 55) * k, k)
    s.embed(station.oil("o"), at)
    s.embed(_tint_oil(), at)
    s.embed(station.basket("b"), "translate(%s %s) scale(%s)" % (x, y, k))


def _tint_oil():
    """A golden wash over the grey oil picture, as the game's tint would give it."""
    s = Svg(360, 110, "t")
    s.path(round_rect_path(2, 2, 356, 106, 26), fill="#f2b53a", opacity=0.7)
    return s


def build(out):
    for n in range(11):
        out("Tutorial/%d" % n, page(n))
