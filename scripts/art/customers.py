"""Customers walking to the right, four frames each, and their hair layers.

Every customer picture shares one 120x220 canvas. The head never moves between
frames (centre HEAD, radius HEAD_R), so the separate hair pictures, drawn on the
same canvas, sit on every frame of every style without any offset.
"""

import math

from svglib import Svg, shade, smooth_closed, smooth_open

W, H = 120, 220
HEAD = (62, 44)
HEAD_R = 24
OUTLINE = "#3b2418"
HIP = (60, 140)
SHOULDER = (61, 86)
THIGH, SHIN = 35, 34
UPPER, FORE = 27, 25

SKIN = {
    "light": "#ffd9bf", "pale": "#fbe3d2", "medium": "#f1bd8f", "tan": "#d99a68",
    "brown": "#a86b45", "dark": "#7b4a2e",
}

# Foot and hand targets of the four frames: (near, far). The near side faces the viewer.
FEET = [((83, 206), (37, 202)), ((62, 206), (54, 190)), ((37, 202), (83, 206)), ((54, 190), (62, 206))]
HANDS = [((43, 128), (81, 124)), ((58, 134), (64, 133)), ((81, 124), (43, 128)), ((64, 133), (58, 134))]

MALE = [
    dict(skin="light", shirt="#e2453a", sleeve="short", pants="#3f5f9e", shoes="#f4f4f4", sole="#b0b0b0"),
    dict(skin="medium", shirt="#3f9d5a", sleeve="long", hood=True, pants="#6c6f78", shoes="#2b2b30"),
    dict(skin="tan", shirt="#2e3b63", sleeve="long", pants="#2e3b63", shoes="#4a2c1a", tie="#d23b3b",
         collar="#ffffff"),
    dict(skin="dark", shirt="#f2c335", sleeve="short", stripes="#ffffff", pants="#5f7a3a", shorts=True,
         shoes="#e2453a", sole="#ffffff"),
    dict(skin="pale", shirt="#7d4bb3", sleeve="long", zip="#e9e0f5", pants="#2b2b30", shoes="#6b6b6b"),
    dict(skin="brown", shirt="#7fa9d6", sleeve="long", pocket=True, pants="#c9ad7f", shoes="#6a3d1f"),
    dict(skin="light", shirt="#3a78c2", sleeve="long", vest="#8c8c8c", pants="#6a4a33", shoes="#2b2b30"),
]

FEMALE = [
    dict(skin="light", shirt="#f07fa8", sleeve="short", skirt="#f07fa8", skirt_len=42, legs="skin",
         shoes="#d23b3b"),
    dict(skin="medium", shirt="#ffffff", sleeve="short", skirt="#3a5aa8", skirt_len=34, pleats=True,
         legs="skin", socks="#ffffff", shoes="#3b2418", bow="#d23b3b"),
    dict(skin="tan", shirt="#f4c542", sleeve="short", pants="#4a6fb0", shoes="#ffffff", sole="#b0b0b0"),
    dict(skin="dark", shirt="#1f9e8f", sleeve="long", skirt="#1f9e8f", skirt_len=60, legs="skin",
         shoes="#f2c335"),
    dict(skin="pale", shirt="#c8343a", sleeve="long", skirt="#c8343a", skirt_len=38, coat=True, legs="#2b2b30",
         shoes="#2b2b30"),
    dict(skin="brown", shirt="#b48ad8", sleeve="long", skirt="#3b3b46", skirt_len=30, legs="#4b3b5e",
         shoes="#3b2418"),
]


def _ik(root, target, l1, l2, forward):
    """Joint of a two-bone limb from root to target; forward=True bends the joint towards +x."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 0.01)
    a = math.atan2(dy, dx)
    b = math.acos(max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))))
    cands = [(root[0] + l1 * math.cos(a + sgn * b), root[1] + l1 * math.sin(a + sgn * b)) for sgn in (-1, 1)]
    joint = max(cands) if forward else min(cands)
    end = (joint[0] + l2 * math.cos(math.atan2(target[1] - joint[1], target[0] - joint[0])),
           joint[1] + l2 * math.sin(math.atan2(target[1] - joint[1], target[0] - joint[0])))
    return joint, end


def _limb(s, points, colour, width):
    s.polyline(points, fill="none", stroke=OUTLINE, stroke_width=width + 4, stroke_linecap="round",
               stroke_linejoin="round")
    s.polyline(points, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def _shoe(s, ankle, colour, sole, tilt):
    x, y = ankle
    c, si = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def p(u, v):
        return (x + u * c - v * si, y + u * si + v * c)

    s.path(smooth_closed([p(-7, -4), p(4, -6), p(15, -1), p(16, 5), p(-7, 6)], 0.8), fill=colour, stroke=OUTLINE,
           stroke_width=2.5, stroke_linejoin="round")
    s.polyline([p(-7, 5), p(16, 5)], fill="none", stroke=sole, stroke_width=3, stroke_linecap="round")


def _leg(s, o, foot, far, skin):
    knee, ankle = _ik(HIP, foot, THIGH, SHIN, True)
    dim = -0.18 if far else 0.0
    pants = o.get("pants")
    legs = o.get("legs")
    leg_col = skin if legs == "skin" else legs
    if pants and not o.get("shorts"):
        _limb(s, [HIP, knee, ankle], shade(pants, dim), 14)
    elif pants:  # shorts: cloth to the knee, skin below
        _limb(s, [knee, ankle], shade(skin, dim), 11)
        _limb(s, [HIP, knee], shade(pants, dim), 15)
    else:
        _limb(s, [HIP, knee, ankle], shade(leg_col, dim), 11)
    if o.get("socks"):
        sx = (ankle[0] * 0.6 + knee[0] * 0.4, ankle[1] * 0.6 + knee[1] * 0.4)
        _limb(s, [sx, ankle], shade(o["socks"], dim), 11)
    tilt = 18 if ankle[1] < 200 and ankle[0] < 60 else (8 if ankle[1] < 200 else 0)
    _shoe(s, ankle, shade(o["shoes"], dim), shade(o.get("sole", shade(o["shoes"], -0.35)), dim), tilt)


def _arm(s, o, hand, far, skin):
    elbow, wrist = _ik(SHOULDER, hand, UPPER, FORE, False)
    dim = -0.18 if far else 0.0
    sleeve = shade(o["shirt"], dim)
    if o.get("coat") or o.get("sleeve") == "long":
        _limb(s, [SHOULDER, elbow, wrist], sleeve, 12)
    else:
        _limb(s, [elbow, wrist], shade(skin, dim), 10)
        mid = ((SHOULDER[0] + elbow[0]) / 2 + (elbow[0] - SHOULDER[0]) * 0.2,
               (SHOULDER[1] + elbow[1]) / 2 + (elbow[1] - SHOULDER[1]) * 0.2)
        _limb(s, [SHOULDER, mid], sleeve, 14)
    s.circle(wrist[0], wrist[1], 6, fill=shade(skin, dim), stroke=OUTLINE, stroke_width=2.5)


def _torso(s, o, female):
    shirt = o["shirt"]
    if female:
        pts = [(47, 80), (60, 74), (75, 80), (78, 96), (74, 116), (76, 140), (46, 142), (47, 116), (45, 96)]
    else:
        pts = [(45, 80), (60, 73), (77, 80), (80, 100), (78, 124), (77, 144), (45, 144), (44, 120), (43, 98)]
    s.path(smooth_closed(pts, 0.9), fill=shirt, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    if o.get("stripes"):
        with s.g(stroke=o["stripes"], stroke_width=4):
            for y in (94, 106, 118, 130):
                s.line(46, y, 78, y)
    if o.get("vest"):
        s.path(smooth_closed([(48, 88), (62, 84), (76, 90), (78, 112), (76, 142), (48, 142), (46, 112)], 0.9),
               fill=o["vest"], stroke=OUTLINE, stroke_width=2.5)
        with s.g(fill="#5a5a5a"):
            for y in (100, 114, 128):
                s.circle(72, y, 2)
    if o.get("tie"):
        s.polygon([(70, 80), (79, 80), (75, 86)], fill=o["collar"], stroke=OUTLINE, stroke_width=1.5)
        s.polygon([(74, 86), (78, 88), (80, 118), (76, 124), (73, 116)], fill=o["tie"], stroke=OUTLINE,
                  stroke_width=1.5)
    if o.get("zip"):
        s.line(77, 84, 78, 140, stroke=o["zip"], stroke_width=2.5)
    if o.get("pocket"):
        s.path("M62,100 L74,100 L74,112 L62,112Z", fill=shade(shirt, -0.15), stroke=OUTLINE, stroke_width=1.5)
        s.line(68, 84, 70, 142, stroke=shade(shirt, -0.25), stroke_width=1.5)
    if o.get("hood"):
        s.path(smooth_closed([(40, 78), (50, 70), (58, 76), (52, 92), (40, 94)], 0.9), fill=shade(shirt, -0.12),
               stroke=OUTLINE, stroke_width=2.5)
    if o.get("bow"):
        s.polygon([(72, 80), (84, 76), (84, 88)], fill=o["bow"], stroke=OUTLINE, stroke_width=1.5)
        s.polygon([(76, 82), (66, 78), (66, 88)], fill=o["bow"], stroke=OUTLINE, stroke_width=1.5)
    if not female:
        # belt line where the shirt meets the trousers
        s.line(45, 140, 77, 140, stroke=shade(o.get("pants", shirt), -0.3), stroke_width=4)


def _skirt(s, o, frame):
    top, ln = 126, o["skirt_len"]
    sway = (3, 0, -3, 0)[frame]
    flare = 10 + ln * 0.25
    pts = [(46, top), (76, top), (78 + flare * 0.7 + sway, top + ln), (42 - flare * 0.7 + sway, top + ln)]
    col = o["skirt"]
    s.path("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
           % (pts[0] + pts[1] + (80 + flare * 0.3, top + ln * 0.5) + pts[2] + (60 + sway, top + ln + 6) + pts[3]
              + (42 - flare * 0.3, top + ln * 0.5) + pts[0]), fill=col, stroke=OUTLINE, stroke_width=3,
           stroke_linejoin="round")
    if o.get("pleats"):
        with s.g(stroke=shade(col, -0.3), stroke_width=1.5):
            for k in range(1, 5):
                x0 = 46 + k * 6
                s.line(x0, top + 4, pts[3][0] + (pts[2][0] - pts[3][0]) * k / 5, top + ln)
    if o.get("coat"):
        s.line(76, 84, pts[2][0] - 4, top + ln - 2, stroke=shade(col, -0.3), stroke_width=2)
        with s.g(fill="#f2c335", stroke=OUTLINE, stroke_width=1):
            for y in (100, 116, 132):
                s.circle(74, y, 2.4)
        s.line(46, 124, 78, 124, stroke=shade(col, -0.35), stroke_width=4)


def _head(s, skin, female):
    x, y = HEAD
    s.rect(55, 62, 13, 16, fill=shade(skin, -0.08), stroke=OUTLINE, stroke_width=2.5)
    s.circle(x, y, HEAD_R, fill=skin, stroke=OUTLINE, stroke_width=3)
    # nose, ear, eye, brow, mouth, cheek: all on the right, the way the figure walks
    s.path("M84,41 Q92,47 84,52", fill=skin, stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round")
    s.ellipse(52, 47, 5, 7, fill=skin, stroke=OUTLINE, stroke_width=2.5)
    s.path("M51,44 Q54,47 51,51", fill="none", stroke=shade(skin, -0.3), stroke_width=1.5)
    s.ellipse(74, 42, 3.2, 4.2, fill=OUTLINE)
    s.circle(75, 40.5, 1.2, fill="#ffffff")
    if female:
        s.path("M70,37.5 L68,35.5 M72,36.5 L71,34 M75,36.5 L75.5,34", fill="none", stroke=OUTLINE, stroke_width=1.5,
               stroke_linecap="round")
        s.path("M76,57 Q80,59 83,56", fill="none", stroke="#c8343a", stroke_width=2.5, stroke_linecap="round")
    else:
        s.path("M69,34 Q74,31 79,34", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round")
        s.path("M75,57 Q80,60 84,56", fill="none", stroke=OUTLINE, stroke_width=2.2, stroke_linecap="round")
    s.circle(73, 51, 4.5, fill="#ff8a80", opacity=0.45)


def figure(o, frame, female, prefix="g"):
    skin = SKIN[o["skin"]]
    s = Svg(W, H, prefix)
    s.ellipse(60, 212, 30, 5, fill="#000000", opacity=0.18)
    (near_foot, far_foot), (near_hand, far_hand) = FEET[frame], HANDS[frame]
    _arm(s, o, far_hand, True, skin)
    _leg(s, o, far_foot, True, skin)
    _leg(s, o, near_foot, False, skin)
    if o.get("skirt") and not o.get("coat"):
        _torso(s, o, female)
        _skirt(s, o, frame)
    elif o.get("coat"):
        _skirt(s, o, frame)
        _torso(s, o, female)
        _skirt_belt(s, o)
    else:
        _torso(s, o, female)
    _head(s, skin, female)
    _arm(s, o, near_hand, False, skin)
    return s


def _skirt_belt(s, o):
    s.line(47, 124, 77, 124, stroke=shade(o["skirt"], -0.35), stroke_width=4)
    with s.g(fill="#f2c335", stroke=OUTLINE, stroke_width=1):
        for y in (100, 112, 138, 150):
            s.circle(74, y, 2.4)


# ------------------------------------------------------------------- hair
# Light grey on white: the game multiplies the picture by a random colour.
HAIR = "#f4f4f4"
HAIR_DARK = "#c4c4c4"
HAIR_LINE = "#7a7a7a"


def tinted(svg, colour):
    """The hair picture as the game shows it: multiplied by a colour (for pictures that include hair)."""
    tint = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    for grey in (HAIR, HAIR_DARK, HAIR_LINE):
        g = int(grey[1:3], 16)
        new = "#%02x%02x%02x" % tuple(int(g * k) for k in tint)
        svg.stack[0] = [e.replace(grey, new) for e in svg.stack[0]]
    return svg


def _hair(s, d, lines=()):
    s.path(d, fill=HAIR, stroke=HAIR_LINE, stroke_width=2.5, stroke_linejoin="round")
    for ln in lines:
        s.path(smooth_open(ln), fill="none", stroke=HAIR_DARK, stroke_width=2, stroke_linecap="round")


def _cap(extra_top=0.0, back_low=58, fringe=None):
    """Hair cap over the skull: back of the head to the forehead, hairline above the ear."""
    cx, cy = HEAD
    outer = []
    for i in range(15):
        a = math.radians(150 + i * (345 - 150) / 14)
        r = HEAD_R + 3 + extra_top * max(0.0, -math.sin(a))
        outer.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    outer[0] = (cx - 23, back_low)
    inner = fringe or [(84, 33), (76, 30), (66, 31), (58, 35), (56, 41), (57, 48), (52, 53), (45, 56)]
    return outer, inner


def _cap_path(outer, inner, tension=1.0):
    return smooth_closed(outer + inner, tension)


def front_hair(k, prefix="g"):
    s = Svg(W, H, prefix)
    if k == 0:  # short crop
        o, i = _cap()
        _hair(s, _cap_path(o, i), [[(50, 26), (62, 22), (74, 24)], [(44, 36), (50, 30)]])
    elif k == 1:  # spiky
        o, i = _cap()
        _hair(s, _cap_path(o, i))
        spikes = []
        for j in range(6):
            a = math.radians(190 + j * 28)
            b = math.radians(204 + j * 28)
            base = (HEAD[0] + 24 * math.cos(a), HEAD[1] + 24 * math.sin(a))
            tip = (HEAD[0] + 40 * math.cos(b), HEAD[1] + 40 * math.sin(b))
            nxt = (HEAD[0] + 24 * math.cos(a + math.radians(28)), HEAD[1] + 24 * math.sin(a + math.radians(28)))
            spikes.append([base, tip, nxt])
        for sp in spikes:
            s.polygon(sp, fill=HAIR, stroke=HAIR_LINE, stroke_width=2.5, stroke_linejoin="round")
        s.path(_cap_path(*_cap()), fill=HAIR)
        s.path(smooth_open([(48, 30), (60, 24), (72, 26)]), fill="none", stroke=HAIR_DARK, stroke_width=2)
    elif k == 2:  # bowl cut
        o, _ = _cap(3)
        inner = [(88, 38), (80, 38), (70, 38), (60, 38), (56, 40), (55, 52), (46, 55), (39, 55)]
        _hair(s, _cap_path(o[1:], inner, 0.7), [[(64, 24), (66, 36)], [(74, 26), (76, 36)], [(54, 26), (54, 36)]])
    elif k == 3:  # bangs over the forehead
        o, _ = _cap(2)
        inner = [(86, 34), (83, 40), (79, 35), (76, 41), (72, 35), (66, 38), (59, 36), (56, 44), (53, 52), (45, 56)]
        _hair(s, _cap_path(o, inner, 0.6), [[(60, 22), (70, 30), (76, 38)], [(50, 28), (58, 34)]])
    elif k == 4:  # quiff
        o, i = _cap()
        _hair(s, _cap_path(o, i))
        s.path(smooth_closed([(56, 26), (64, 12), (80, 8), (94, 14), (88, 22), (82, 32), (70, 28)], 0.9), fill=HAIR,
               stroke=HAIR_LINE, stroke_width=2.5)
        s.path(smooth_open([(66, 20), (78, 13), (90, 15)]), fill="none", stroke=HAIR_DARK, stroke_width=2)
    elif k == 5:  # curly
        cx, cy = HEAD
        pts = []
        for j in range(22):
            a = math.radians(135 + j * (360 - 135 + 5) / 21)
            r = HEAD_R + (11 if j % 2 == 0 else 6)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        inner = [(84, 32), (74, 32), (62, 34), (56, 42), (55, 50), (46, 58)]
        _hair(s, smooth_closed(pts + inner, 0.8))
        for j in range(7):
            a = math.radians(200 + j * 22)
            x, y = cx + 20 * math.cos(a), cy + 20 * math.sin(a)
            s.path("M%.1f,%.1f a4,4 0 1 1 6,3" % (x, y), fill="none", stroke=HAIR_DARK, stroke_width=2)
    elif k == 6:  # mohawk
        o, i = _cap(-1)
        s.path(_cap_path(o, i), fill=HAIR_DARK, opacity=0.35)
        crest = [(42, 36), (38, 22), (46, 14), (50, 4), (58, 12), (64, 0), (70, 10), (78, 2), (80, 14), (88, 12),
                 (84, 24), (74, 21), (62, 20), (50, 26)]
        s.polygon(crest, fill=HAIR, stroke=HAIR_LINE, stroke_width=2.5, stroke_linejoin="round")
    elif k == 7:  # side part, combed over
        o, _ = _cap(2)
        inner = [(86, 36), (80, 32), (72, 32), (64, 34), (58, 38), (56, 46), (51, 54), (44, 58)]
        _hair(s, _cap_path(o, inner, 0.9), [[(56, 20), (70, 22), (84, 30)], [(50, 24), (66, 26), (80, 34)],
                                            [(46, 30), (56, 30)]])
        s.path(smooth_open([(54, 18), (48, 26)]), fill="none", stroke=HAIR_LINE, stroke_width=2)
    return s


def back_hair(k):
    """Long hair behind the head and back; it is drawn under the body."""
    s = Svg(W, H)
    cx, cy = HEAD
    top = [(cx + (HEAD_R + 4) * math.cos(math.radians(a)), cy + (HEAD_R + 4) * math.sin(math.radians(a)))
           for a in range(200, 346, 24)]
    if k == 0:  # shoulder length, straight
        body = [(80, 50), (76, 70), (66, 86), (50, 92), (34, 90), (32, 60)]
    elif k == 1:  # long to the waist
        body = [(80, 50), (74, 72), (56, 84), (54, 130), (40, 134), (28, 124), (30, 60)]
    elif k == 2:  # bob
        body = [(84, 52), (82, 66), (70, 72), (48, 74), (34, 68), (34, 50)]
    elif k == 3:  # long waves
        body = [(80, 50), (72, 74), (58, 86), (62, 100), (52, 112), (58, 124), (42, 130), (32, 118), (24, 100),
                (30, 80), (30, 58)]
    elif k == 4:  # very long, to the hips
        body = [(80, 50), (74, 72), (56, 80), (54, 150), (44, 156), (30, 150), (28, 60)]
    else:  # full curls
        body = []
        for j in range(12):
            a = math.radians(-10 + j * 16)
            r = 36 if j % 2 == 0 else 30
            body.append((cx - 8 + r * math.cos(a) * 0.9, cy + 22 + r * math.sin(a) * 1.2))
        body.reverse()
        body = [p for p in body if p[0] < 82]
    _hair(s, smooth_closed(top + body, 0.8))
    # strands, kept inside the shape: short styles get short strands
    reach = max(p[1] for p in body) - 12
    with s.g(fill="none", stroke=HAIR_DARK, stroke_width=2, stroke_linecap="round"):
        for dx in (-12, -2):
            s.path(smooth_open([(cx + dx - 2, cy - 12), (cx + dx - 10, cy + 10), (cx + dx - 12, min(reach, cy + 60))]))
    return s


def tail_hair(k):
    s = Svg(W, H)
    tie = dict(fill=HAIR_DARK, stroke=HAIR_LINE, stroke_width=2)
    if k == 0:  # high ponytail
        _hair(s, smooth_closed([(42, 24), (30, 28), (20, 46), (16, 72), (22, 90), (28, 70), (34, 48), (46, 34)], 0.9),
              [[(36, 34), (26, 52), (22, 72)]])
        s.ellipse(41, 28, 5, 7, **tie)
    elif k == 1:  # low ponytail
        _hair(s, smooth_closed([(40, 52), (30, 60), (26, 84), (28, 110), (34, 118), (38, 96), (38, 72), (46, 58)], 0.9),
              [[(34, 66), (31, 88), (33, 108)]])
        s.ellipse(39, 57, 5, 6.5, **tie)
    elif k == 2:  # bun
        s.circle(40, 22, 13, fill=HAIR, stroke=HAIR_LINE, stroke_width=2.5)
        s.path(smooth_open([(32, 18), (40, 13), (48, 18)]), fill="none", stroke=HAIR_DARK, stroke_width=2)
        s.path(smooth_open([(31, 26), (40, 31), (48, 26)]), fill="none", stroke=HAIR_DARK, stroke_width=2)
        s.ellipse(45, 31, 6, 3.5, **tie)
    elif k == 3:  # braid
        prev = None
        for j in range(7):
            x, y = 40 - j * 1.3, 60 + j * 11
            s.ellipse(x, y, 8 - j * 0.4, 7, fill=HAIR, stroke=HAIR_LINE, stroke_width=2,
                      transform="rotate(%d %.1f %.1f)" % (25 if j % 2 else -25, x, y))
            prev = (x, y)
        s.ellipse(prev[0], prev[1] + 8, 4, 3, **tie)
        s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (prev[0] - 4, prev[1] + 10, prev[0], prev[1] + 24, prev[0] + 4,
                                                       prev[1] + 10), fill=HAIR, stroke=HAIR_LINE, stroke_width=2)
    elif k == 4:  # curly pigtail
        _hair(s, smooth_closed([(40, 46), (28, 52), (22, 66), (28, 80), (38, 80), (40, 70), (32, 68), (34, 58),
                                (46, 54)], 0.9), [[(30, 60), (26, 70)]])
        s.ellipse(41, 50, 5, 6, **tie)
    else:  # double bun
        for x, y, r in ((44, 17, 10), (33, 30, 10)):
            s.circle(x, y, r, fill=HAIR, stroke=HAIR_LINE, stroke_width=2.5)
            s.path(smooth_open([(x - 6, y - 2), (x, y - 6), (x + 6, y - 2)]), fill="none", stroke=HAIR_DARK,
                   stroke_width=2)
    return s


def build(out):
    for st, o in enumerate(MALE):
        for f in range(4):
            out("Customers/Male/%d/%d" % (st, f), figure(o, f, False))
    for st, o in enumerate(FEMALE):
        for f in range(4):
            out("Customers/Female/%d/%d" % (st, f), figure(o, f, True))
    for k in range(8):
        out("Customers/Man/Hair/Fronthair/frontHair01/%d" % k, front_hair(k))
    for k in range(6):
        out("Customers/Man/Hair/Backhair/backhair01/%d" % k, back_hair(k))
    for k in range(6):
        out("Customers/Man/Hair/Tail/tail01/%d" % k, tail_hair(k))
