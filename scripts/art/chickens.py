"""The 56 recipe pictures: fried chicken on a plate, more luxurious with every recipe."""

import math

import food
from food import OUT, sparkle
from svglib import Rng, Svg, round_rect_path, shade, tf

# Sauces for the dipping cups.
KETCHUP, MAYO, BLUECHEESE, SALSA = "#d8301f", "#fbf6e8", "#e6eef2", "#c8341f"

# (shape, glaze, toppings, sides, what the picture shows) for each recipe, matching its name in the
# game's texts; the plate follows from the number (7 recipes per plate, plainest first).
RECIPES = [
    ("drum", "classic", [], [], "classic golden drumsticks"),
    ("whole", "crispy", [], [], "an old-school whole fried chicken"),
    ("drum", "yangnyeom", ["sesame"], [], "drumsticks in red sweet-spicy sauce with sesame"),
    ("wing", "soy", ["sesame"], [], "soy-garlic glazed wings"),
    ("bites", "crispy", ["onionpile"], [], "crispy bites under a heap of scallions"),
    ("tenders", "crispy", ["garlicchips"], [], "crispy tenders topped with fried garlic"),
    ("half", "classic+yangnyeom", [], [("radish",)], "half plain, half red-sauced, with pickled radish"),

    ("bites", "classic", [], [("cup", KETCHUP)], "boneless bites with a ketchup dip"),
    ("wing", "honey", ["almonds"], [], "honey-butter wings with almond flakes"),
    ("drum", "cheese", [], [], "drumsticks dusted with cheese powder"),
    ("tenders", "crispy", ["greenchili"], [], "extra-crunchy tenders with green chili rings"),
    ("wing", "fire", ["chili"], [("milk",)], "fiery red wings with a glass of milk"),
    ("bites", "yangnyeom", ["ricecakes", "sesame"], [], "red-sauced bites tossed with rice cakes"),
    ("drum", "cream", ["onionflakes", "parsley"], [], "cream-sauced drumsticks with crispy onion flakes"),

    ("wing", "yuzu", [], [("lemon",)], "yuzu-soy glazed wings with a citrus wedge"),
    ("bites", "kkanpunggi", ["chili", "sesame"], [], "glossy sweet-sour-spicy bites with chili"),
    ("drum", "curry", ["parsley"], [], "curry-crusted drumsticks"),
    ("bites", "wasabi", ["mayo"], [], "wasabi-green bites with a mayo drizzle"),
    ("wing", "parmesan", ["garlicchips"], [], "garlic-parmesan wings"),
    ("skewers", "bbq", ["sesame"], [], "smoky charcoal barbecue skewers"),
    ("wing", "buffalo", [], [("celery",), ("cup", BLUECHEESE)], "buffalo wings with celery and a blue cheese dip"),

    ("bites", "karaage", [], [("lemon",), ("cup", MAYO)], "karaage bites with lemon and mayo"),
    ("tenders", "nanban", ["tartar"], [], "sweet-sour tenders under tartar sauce"),
    ("drum", "nashville", ["pickles"], [], "deep red hot drumsticks with pickles"),
    ("wing", "taco", [], [("lime",), ("cup", SALSA)], "taco-spiced wings with lime and salsa"),
    ("skewers", "tandoori", ["onion"], [("lemon",)], "tandoori skewers"),
    ("bites", "cheese", ["jalapeno", "creamcheese"], [], "cheesy bites with jalapeno and cream cheese"),
    ("whole", "pepper", [], [], "a whole chicken in coarse black pepper"),

    ("tenders", "lemonherb", ["parsley"], [("lemon",)], "lemon-herb tenders"),
    ("bites", "tomato", ["mozzarella", "parsley"], [], "tomato-sauced bites under melted mozzarella"),
    ("whole", "honey", ["ginseng"], [], "a honey-glazed whole chicken with a ginseng root"),
    ("wing", "black", ["garlicchips"], [], "black garlic glazed wings"),
    ("drum", "silkie", ["sesame"], [("radish",)], "dark silkie drumsticks"),
    ("popcorn", "aged", [], [("cup", MAYO)], "deep golden aged chicken pieces in a cup"),
    ("skewers", "teriyaki", ["peanuts"], [], "royal soy skewers with pine nuts"),

    ("drum", "truffle", ["parsley"], [], "drumsticks with truffle flakes"),
    ("bites", "cream", ["caviar"], [], "cream-sauced bites crowned with caviar"),
    ("wing", "honey", [], [("lobster",)], "lobster-butter wings with a lobster claw"),
    ("tenders", "honey", ["bubbles"], [], "champagne-honey tenders with bubbles"),
    ("whole", "yangnyeom", ["goldflakes"], [("lettuce",)], "a red-sauced whole chicken with gold leaf"),
    ("wing", "phoenix", ["flames"], [], "blazing orange phoenix wings"),
    ("skewers", "lava", ["flames"], [], "molten lava skewers"),

    ("drum", "frost", ["snowflakes"], [], "icy blue drumsticks with snowflakes"),
    ("wing", "thunder", ["bolts"], [], "bright yellow wings with lightning bolts"),
    ("bites", "rainbow", [], [], "bites in seven colourful sauces"),
    ("tenders", "cloud", ["puffs"], [], "fluffy white cloud tenders"),
    ("whole", "moon", ["stars"], [], "a pale moonlight-honey whole chicken with stars"),
    ("skewers", "gold", ["goldflakes"], [], "dazzling golden skewers"),
    ("popcorn", "milkyway", ["stars"], [], "starry purple pieces in a cup"),

    ("skewers", "neon", ["stars"], [], "glowing neon skewers from the future"),
    ("wing", "dragon", ["flames"], [], "crimson dragon-heart wings"),
    ("drum", "gold", ["goldflakes"], [], "the emperor's golden drumsticks"),
    ("half", "gold+yangnyeom", ["goldflakes"], [("radish",)], "a feast of golden and red-sauced pieces"),
    ("tenders", "teriyaki", ["goldflakes"], [("lemon",)], "secret-recipe tenders with gold flakes"),
    ("bites", "milkyway", ["goldflakes", "stars"], [], "cosmic bites with stars and gold"),
    ("whole", "gold", ["goldflakes", "crown"], [("lettuce",)], "the ultimate golden chicken with a crown"),
]

PLATE_NAMES = ["red paper-lined basket", "white plate", "wooden board", "teal ceramic plate",
               "marble board", "gold-rimmed china", "silver platter", "golden platter"]

CX, CY = 200, 250  # plate centre
PX, PY = 200, 222  # centre of the food pile


def describe(n):
    return "%s, on a %s" % (RECIPES[n][4], PLATE_NAMES[n // 7])


def _dots(s, draw, rng, sx, sy, y, n):
    food.scatter(s, PX, y, rng, sx, sy, n, lambda x, yy, r: draw(s, x, yy, r))


# ------------------------------------------------------------------ plates

def _shadow(s, rx, ry, dy=18):
    s.ellipse(CX, CY + dy, rx, ry, fill="#3a1e0e", opacity=0.18)


def plate_basket(s, rng):
    _shadow(s, 178, 92)
    s.ellipse(CX, CY + 10, 178, 96, fill="#b8231a", stroke=OUT, stroke_width=4)
    s.ellipse(CX, CY, 170, 88, fill="#e13a2c", stroke=OUT, stroke_width=3)
    for i in range(12):  # woven rim
        a = math.pi * 2 * i / 12
        s.ellipse(CX + 160 * math.cos(a), CY + 82 * math.sin(a), 9, 5, fill="#f26a5a", opacity=0.7)
    s.ellipse(CX, CY + 4, 150, 74, fill="#9c1c14")
    # checkered paper: a square sheet turned on its corner and flattened
    with s.g(tf(CX, CY - 8, 0, 1, 0.5)):
        with s.g("rotate(45)"):
            s.rect(-128, -128, 256, 256, fill="#ffffff", stroke="#b9b0a8", stroke_width=3)
            for i in range(8):
                for j in range(8):
                    if (i + j) % 2 == 0:
                        s.rect(-128 + i * 32, -128 + j * 32, 32, 32, fill="#e8473a")


def _round_plate(s, top, rim, well, edge=OUT, rx=178, ry=100, thick=14):
    _shadow(s, rx, ry * 0.92)
    s.ellipse(CX, CY + thick, rx, ry, fill=shade(rim, -0.25), stroke=edge, stroke_width=4)
    s.ellipse(CX, CY, rx, ry, fill=rim, stroke=edge, stroke_width=4)
    s.ellipse(CX, CY + 4, rx * 0.78, ry * 0.74, fill=well)
    s.ellipse(CX, CY, rx * 0.76, ry * 0.7, fill=top)


def plate_white(s, rng):
    _round_plate(s, "#ffffff", "#f4f7fb", "#dfe6ee")
    s.ellipse(CX, CY, 170, 94, fill="none", stroke="#3f74c4", stroke_width=5)
    s.ellipse(CX - 70, CY - 60, 50, 12, fill="#ffffff", opacity=0.8)


def plate_board(s, rng):
    s.path(round_rect_path(22, 150, 356, 190, 40), fill="#3a1e0e", opacity=0.18, transform="translate(0 14)")
    s.path(round_rect_path(22, 150, 356, 190, 40), fill="#9a5d2e", stroke=OUT, stroke_width=4,
           transform="translate(0 10)")
    s.path(round_rect_path(22, 150, 356, 190, 40), fill="#c98a4f", stroke=OUT, stroke_width=4)
    for i in range(6):
        y = 172 + i * 28 + rng.uni(-4, 4)
        s.path("M40,%.1f C120,%.1f 240,%.1f 360,%.1f" % (y, y - 8, y + 10, y - 2), fill="none", stroke="#a86d38",
               stroke_width=3, opacity=0.7)
    s.ellipse(330, 180, 12, 8, fill="#a86d38", opacity=0.8)  # handle hole
    # parchment under the food
    s.polygon([(92, 170), (318, 158), (330, 310), (80, 318)], fill="#f7ecd2", stroke="#c6ad7e", stroke_width=2.5)


def plate_ceramic(s, rng):
    _round_plate(s, "#e9f7f4", "#2aa39a", "#1d7d76")
    for i in range(18):
        a = math.pi * 2 * i / 18
        s.circle(CX + 160 * math.cos(a), CY + 90 * math.sin(a), 4, fill="#f6e7b8")


def plate_marble(s, rng):
    quad = [(18, 178), (382, 162), (392, 330), (10, 344)]
    s.polygon(quad, fill="#3a1e0e", opacity=0.18, transform="translate(0 14)")
    s.polygon(quad, fill="#9a948e", stroke=OUT, stroke_width=4, transform="translate(0 8)")
    s.polygon(quad, fill="#f1eeea", stroke=OUT, stroke_width=4)
    for i in range(6):  # veins of the stone
        x = 30 + rng.uni(0, 320)
        y = 180 + rng.uni(0, 130)
        s.path("M%.0f,%.0f q%.0f,%.0f %.0f,%.0f t%.0f,%.0f" % (x, y, rng.uni(10, 30), rng.uni(-12, 12), rng.uni(30, 60),
                                                               rng.uni(-6, 6), rng.uni(30, 50), rng.uni(-8, 8)),
               fill="none", stroke="#c9c2ba", stroke_width=2.5)
    for i in range(5):  # a few sauce dots, the chef's signature
        s.circle(50 + i * 14, 318 - i * 3, 5 - i * 0.7, fill="#7a3f17")


def plate_china(s, rng):
    _round_plate(s, "#ffffff", "#fbfbf6", "#e7e4da")
    s.ellipse(CX, CY, 174, 97, fill="none", stroke="#d9a923", stroke_width=6)
    s.ellipse(CX, CY, 158, 86, fill="none", stroke="#2f5fa8", stroke_width=2.5)
    for i in range(24):
        a = math.pi * 2 * i / 24
        s.circle(CX + 150 * math.cos(a), CY + 81 * math.sin(a), 3.2, fill="#2f5fa8")
    s.ellipse(CX, CY, 138, 74, fill="none", stroke="#d9a923", stroke_width=2)


def plate_silver(s, rng):
    _shadow(s, 190, 98)
    for side in (-1, 1):  # handles
        s.ellipse(CX + side * 182, CY + 4, 26, 16, fill="none", stroke="#7d8794", stroke_width=9)
        s.ellipse(CX + side * 182, CY + 4, 26, 16, fill="none", stroke="#dfe5ec", stroke_width=4)
    s.ellipse(CX, CY + 12, 178, 96, fill="#7d8794", stroke="#3b4350", stroke_width=4)
    s.ellipse(CX, CY, 178, 96, fill=s.lin([(0, "#ffffff"), (0.5, "#c3cad3"), (1, "#8d97a4")], 0, 0, 1, 1),
              stroke="#3b4350", stroke_width=4)
    s.ellipse(CX, CY + 2, 150, 78, fill="#b4bcc6")
    s.ellipse(CX, CY, 148, 76, fill=s.lin([(0, "#eef2f6"), (1, "#aab3be")], 0, 0, 1, 1))
    for i in range(16):
        a = math.pi * 2 * i / 16
        s.circle(CX + 164 * math.cos(a), CY + 87 * math.sin(a), 3, fill="#ffffff", opacity=0.9)


def velvet(s):
    """Red velvet cloth under the golden platter."""
    s.path("M0,215 C80,185 320,185 400,215 L400,400 L0,400Z", fill="#8e1624")
    s.path("M0,215 C80,185 320,185 400,215", fill="none", stroke="#f2c230", stroke_width=5)
    for i in range(9):
        x = 20 + i * 45
        s.path("M%d,400 L%d,245" % (x, x + 10), stroke="#6e0f1b", stroke_width=6, opacity=0.6)


def plate_golden(s, rng):
    _shadow(s, 188, 96)
    s.ellipse(CX, CY + 14, 184, 100, fill="#a8740c", stroke="#5a3a04", stroke_width=4)
    s.ellipse(CX, CY, 184, 100, fill=s.lin([(0, "#fff3a6"), (0.45, "#f2c230"), (1, "#b98512")], 0, 0, 1, 1),
              stroke="#5a3a04", stroke_width=4)
    gems = ["#e0284a", "#2a9de0", "#38c46a"]
    for i in range(12):
        a = math.pi * 2 * i / 12
        x, y = CX + 168 * math.cos(a), CY + 91 * math.sin(a)
        s.polygon([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], fill=gems[i % 3], stroke="#5a3a04",
                  stroke_width=1.5)
    # lined with red velvet so the golden food stands out
    s.ellipse(CX, CY + 2, 150, 78, fill="#c8920f")
    s.ellipse(CX, CY, 146, 74, fill=s.lin([(0, "#b0283a"), (1, "#6e0f1b")], 0, 0, 1, 1))


PLATE_FNS = [plate_basket, plate_white, plate_board, plate_ceramic, plate_marble, plate_china, plate_silver,
             plate_golden]


def backdrop(s, tier):
    """Luxury shows behind the plate: a glow from the sixth plate on, rays on the last."""
    if tier >= 5:
        col = ["#fff5d6", "#eef4ff", "#fff0a8"][tier - 5]
        s.circle(200, 200, 200, fill=s.rad([(0, col, 0.95), (0.6, col, 0.5), (1, col, 0)]))
    if tier == 7:
        for i in range(16):
            a = math.pi * 2 * i / 16
            b = a + math.pi / 22
            s.polygon([(200, 190), (200 + 260 * math.cos(a), 190 + 260 * math.sin(a)),
                       (200 + 260 * math.cos(b), 190 + 260 * math.sin(b))], fill="#ffe27a", opacity=0.45)


# ------------------------------------------------------------------ dishes

def _split(glaze):
    parts = glaze.split("+")
    return parts[0], parts[-1]


def dish_drum(s, glaze, tier, seed):
    # bones point outwards, like a plate served at the table
    angles = [195, -15, 62]
    if tier >= 3:
        angles.append(-62)
    if tier >= 6:
        angles.append(-118)
    items = []
    for i, a in enumerate(angles):
        r = math.radians(a)
        dx, dy = math.cos(r), 0.6 * math.sin(r)
        x, y = PX + 52 * dx, PY + 52 * dy + 4
        items.append((y, x, math.degrees(math.atan2(dy, dx)), i))
    for y, x, rot, i in sorted(items):
        food.drumstick(s, x, y, 40, rot, glaze, seed + i, frill=tier >= 6)


def dish_wing(s, glaze, tier, seed):
    n = 5 + tier // 3
    rng = Rng(seed)
    spots = [(-80, -20), (10, -38), (85, -12), (-45, 22), (45, 26), (-100, 30), (100, 35), (0, 5)]
    items = sorted(spots[:n], key=lambda p: p[1])
    for i, (dx, dy) in enumerate(items):
        rot = rng.uni(-40, 40)
        if i % 2 == 0:
            food.wing_flat(s, PX + dx, PY + dy, 34, rot, glaze, seed + i)
        else:
            food.drumette(s, PX + dx - 20, PY + dy, 30, rot + 180 if dx > 0 else rot, glaze, seed + i)


def dish_bites(s, glaze, tier, seed):
    rng = Rng(seed)
    rows = [(-30, [-75, -25, 25, 75]), (0, [-100, -50, 0, 50, 100]), (30, [-60, -10, 40, 90])]
    if tier >= 4:
        rows.append((-42, [-40, 10, 55]))
        rows.sort()
    i = 0
    for dy, xs in rows:
        for dx in xs:
            food.bite(s, PX + dx + rng.uni(-6, 6), PY + dy + rng.uni(-5, 5), 27, rng.uni(0, 360), glaze, seed + i)
            i += 1
    for dx, dy in ((-30, -14), (30, -10), (5, 12)):  # a second layer on top
        food.bite(s, PX + dx, PY + dy - 12, 27, rng.uni(0, 360), glaze, seed + i)
        i += 1


def dish_tenders(s, glaze, tier, seed):
    n = 4 + tier // 3
    for i in range(n):
        t = i - (n - 1) / 2
        food.tender(s, PX + t * 38, PY - 30 + i * 22, 28, -28 + t * 6, glaze, seed + i)


def dish_whole(s, glaze, tier, seed):
    food.whole_chicken(s, PX, PY + 4, 78, glaze, seed, frill=tier >= 4)


def dish_popcorn(s, glaze, tier, seed):
    rng = Rng(seed)
    # a few spilled pieces, then the paper cup
    for i, (dx, dy) in enumerate(((-120, 30), (-90, 48), (110, 40), (130, 18))):
        food.bite(s, PX + dx, PY + dy, 15, rng.uni(0, 360), glaze, seed + 40 + i, sw=2.2)
    cup_c = ["#e13a2c", "#2f7fd1", "#1f9e6e", "#7a3fb0"][tier % 4]
    # pile above the rim
    for i in range(16):
        a = rng.uni(0, math.pi)
        r = rng.uni(0, 62)
        food.bite(s, PX + math.cos(a) * r * 1.2, PY - 40 - math.sin(a) * r * 0.55, 16, rng.uni(0, 360), glaze,
                  seed + i, sw=2.2)
    top, bot = PY - 30, PY + 58
    s.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (PX - 88, top, PX + 88, top, PX + 64, bot, PX - 64, bot), fill="#ffffff",
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    for k in range(-3, 4, 2):
        s.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (PX + k * 22 - 11, top, PX + k * 22 + 11, top, PX + k * 16 + 8, bot,
                                                  PX + k * 16 - 8, bot), fill=cup_c)
    s.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (PX - 88, top, PX + 88, top, PX + 64, bot, PX - 64, bot), fill="none",
           stroke=OUT, stroke_width=4, stroke_linejoin="round")
    s.rect(PX - 92, top - 8, 184, 14, rx=5, fill="#ffffff", stroke=OUT, stroke_width=3)
    for i in range(6):
        a = rng.uni(0.2, math.pi - 0.2)
        food.bite(s, PX + math.cos(a) * 60, PY - 38 - math.sin(a) * 10, 15, rng.uni(0, 360), glaze, seed + 20 + i, sw=2.2)


def dish_half(s, glaze, tier, seed):
    left, right = _split(glaze)
    s.line(PX, PY - 70, PX, PY + 62, stroke="#ffffff", stroke_width=5, opacity=0.7)
    for side, g in ((-1, left), (1, right)):
        ox = PX + side * 72
        food.wing_flat(s, ox + side * 8, PY - 36, 30, side * 20, g, seed + 1)
        food.drumstick(s, ox - side * 36 if side < 0 else ox - 30, PY, 34, -10 if side < 0 else 190, g, seed + 2)
        food.bite(s, ox + side * 30, PY + 40, 24, 0, g, seed + 3)
        food.bite(s, ox - side * 18, PY + 36, 22, 40, g, seed + 4)


def dish_skewers(s, glaze, tier, seed):
    n = 3 + (1 if tier >= 5 else 0)
    rng = Rng(seed)
    for k in range(n):
        y = PY - 40 + k * 34
        with s.g(tf(PX, y, -12)):
            s.line(-150, 0, 150, 0, stroke="#c79a5b", stroke_width=6, stroke_linecap="round")
            s.line(-150, 0, 150, 0, stroke=OUT, stroke_width=1.5, opacity=0.5)
            for j in range(4):
                food.bite(s, -90 + j * 60, 0, 25, rng.uni(0, 360), glaze, seed + k * 4 + j)
            if k % 2 == 0:  # a slice of spring onion between the pieces
                for j in range(3):
                    s.rect(-66 + j * 60, -12, 12, 24, rx=4, fill="#e9f5c4", stroke="#5d9a2e", stroke_width=2)


DISHES = dict(drum=dish_drum, wing=dish_wing, bites=dish_bites, tenders=dish_tenders, whole=dish_whole,
              popcorn=dish_popcorn, half=dish_half, skewers=dish_skewers)


# ---------------------------------------------------------- garnish, sides

def toppings(s, names, rng, shape):
    sx, sy = (70, 30) if shape in ("whole", "popcorn") else (110, 48)
    y = PY - 30 if shape == "popcorn" else PY - 4
    for t in names:
        if t == "sesame":
            food.sesame(s, PX, y, rng, sx, sy)
        elif t == "onion":
            food.green_onion(s, PX, y, rng, sx, sy)
        elif t == "onionpile":
            food.green_onion_pile(s, PX, y - 24, sx * 0.8, rng)
        elif t == "chili":
            food.chili(s, PX, y, rng, sx, sy)
        elif t == "parsley":
            food.parsley(s, PX, y, rng, sx, sy)
        elif t == "almonds":
            food.almonds(s, PX, y, rng, sx, sy)
        elif t == "peanuts":
            food.peanuts(s, PX, y, rng, sx, sy)
        elif t == "goldflakes":
            food.gold_flakes(s, PX, y, rng, sx, sy, 16)
        elif t == "drizzle":
            food.drizzle(s, PX, y - 6, sx * 0.85, "#fff0a0", rng, rows=2 if shape == "popcorn" else 3)
        elif t == "mayo":
            food.drizzle(s, PX, y - 6, sx * 0.85, "#fffbee", rng, rows=3, sw=4)
        elif t == "creamcheese":
            food.drizzle(s, PX, y - 6, sx * 0.8, "#fff6e6", rng, rows=2, sw=6)
        elif t == "garlicchips":
            _dots(s, food.flake, rng, sx, sy, y, 14)
        elif t == "onionflakes":
            _dots(s, lambda s_, x, yy, r: food.flake(s_, x, yy, r, "#e9b45a", "#8a5a1e"), rng, sx, sy, y, 18)
        elif t == "greenchili":
            food.chili(s, PX, y, rng, sx, sy, 10, red_share=0.15)
        elif t == "ricecakes":
            _dots(s, food.rice_cake, rng, sx, sy, y, 7)
        elif t == "tartar":
            _dots(s, food.tartar, rng, sx * 0.8, sy * 0.7, y, 6)
        elif t == "pickles":
            _dots(s, food.pickle, rng, sx, sy, y, 6)
        elif t == "jalapeno":
            _dots(s, food.jalapeno, rng, sx, sy, y, 9)
        elif t == "mozzarella":
            _dots(s, food.mozzarella, rng, sx * 0.8, sy * 0.7, y, 6)
        elif t == "caviar":
            _dots(s, food.caviar, rng, sx * 0.8, sy * 0.7, y, 7)
        elif t == "bubbles":
            _dots(s, food.bubble_dot, rng, sx * 1.1, sy * 1.6, y - 20, 14)
        elif t == "flames":
            _dots(s, food.flame, rng, sx * 1.1, sy * 0.8, y - 30, 6)
        elif t == "snowflakes":
            _dots(s, food.snowflake, rng, sx * 1.1, sy * 1.4, y - 16, 10)
        elif t == "bolts":
            _dots(s, food.bolt, rng, sx * 1.1, sy * 1.4, y - 20, 6)
        elif t == "stars":
            _dots(s, food.star_dot, rng, sx * 1.1, sy * 1.5, y - 16, 9)
        elif t == "puffs":
            _dots(s, food.puff, rng, sx, sy, y - 6, 6)
        elif t == "ginseng":
            food.ginseng(s, PX + 10, PY - 40, 10)
        elif t == "crown":
            crown(s, PX, PY - 92, 1.0)


def crown(s, x, y, k):
    w, h = 62 * k, 46 * k
    pts = [(x - w / 2, y + h / 2), (x - w / 2, y - h / 4), (x - w / 4, y + h / 8), (x, y - h / 2), (x + w / 4, y + h / 8),
           (x + w / 2, y - h / 4), (x + w / 2, y + h / 2)]
    s.polygon(pts, fill=s.lin([(0, "#fff3a6"), (1, "#e0a21a")]), stroke="#5a3a04", stroke_width=3,
              stroke_linejoin="round")
    s.rect(x - w / 2, y + h / 2 - 9 * k, w, 9 * k, fill="#e0a21a", stroke="#5a3a04", stroke_width=2.5)
    for px, col in ((x - w / 2, "#e0284a"), (x, "#2a9de0"), (x + w / 2, "#e0284a")):
        s.circle(px, y - h / 2 + (h / 4 if px != x else 0) - 2 * k, 5 * k, fill=col, stroke="#5a3a04", stroke_width=1.5)


def sides_back(s, sides, rng):
    for sd in sides:
        if sd[0] == "lettuce":
            food.lettuce(s, PX, PY + 6, 150, rng)


def sides_front(s, sides, rng, tier):
    slots = [(330, 306), (72, 306)]
    i = 0
    for sd in sides:
        kind = sd[0]
        if kind == "lettuce":
            continue
        x, y = slots[i % 2]
        i += 1
        if kind == "cup":
            food.sauce_cup(s, x, y - 6, 38, sd[1], rim="#fff2c8" if tier >= 7 else "#ffffff")
        elif kind == "radish":
            food.radish_bowl(s, x, y - 10, 40, rng)
        elif kind == "lemon":
            food.lemon(s, x, y - 14, 36, -20 if x > 200 else 20)
        elif kind == "fries":
            food.fries(s, x, y - 4, 50, rng)
        elif kind == "tomato":
            food.tomato(s, x - 10, y - 8, 14)
            food.tomato(s, x + 14, y - 2, 12)
        elif kind == "milk":
            food.milk(s, x - 12, y - 40, 28)
        elif kind == "celery":
            food.celery(s, x, y - 12, 40)
        elif kind == "lime":
            food.lime(s, x, y - 14, 34, -20 if x > 200 else 20)
        elif kind == "lobster":
            food.lobster_claw(s, x - 4, y - 14, 40, -30 if x > 200 else 30)


def picture(n, prefix="g"):
    shape, glaze, tops, sides, _name = RECIPES[n]
    tier = n // 7
    rng = Rng(1000 + n)
    s = Svg(400, 400, prefix)
    backdrop(s, tier)
    if tier == 7:
        velvet(s)
    with s.g("translate(0 -28)"):
        _dish(s, n, shape, glaze, tops, sides, tier, rng)
    return s


def _dish(s, n, shape, glaze, tops, sides, tier, rng):
    PLATE_FNS[tier](s, rng)
    sides_back(s, sides, rng)
    DISHES[shape](s, glaze, tier, 10 * n)
    toppings(s, tops, rng, shape)
    sides_front(s, sides, rng, tier)
    if tier >= 5:
        for i in range(tier - 3):
            a = 2 * math.pi * i / (tier - 3) + n
            sparkle(s, 200 + 165 * math.cos(a), 185 + 120 * math.sin(a) * 0.8, 14 + (i % 2) * 6, "#fffbe0")


def build(out):
    for n in range(len(RECIPES)):
        out("Chickens/%d" % n, picture(n))
