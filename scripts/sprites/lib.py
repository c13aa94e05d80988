import json
import math
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
OUT = "#5a3b28"
INK = "#3b2a22"
CREAM = "#fff4e0"
WALL = "#f6e2c4"
WALL2 = "#e9c9a0"
WOOD = "#c48a57"
WOOD_L = "#d9a673"
WOOD_D = "#8e5c38"
FLOOR = "#d7a978"
FLOOR_D = "#c0905f"
WHITE = "#ffffff"
SPOT = "#3a302c"
PINK = "#f4a9b8"
PINK_D = "#e07b90"
GREEN = "#7fb28a"
MINT = "#9fdcc4"
RED = "#e5604f"
BLUE = "#5b9bd8"
YELLOW = "#f5cf4f"
BROWN = "#8a5a3a"
BROWN_ICE = "#9b6a45"
ORANGE = "#f0a04b"
GOLD = "#f2c14e"
GOLD_D = "#c9932c"
GREY = "#b9b2aa"
GREY_D = "#7d766f"
SKY = "#bfe3f2"
BLACK = "#221c1a"
GLASS = "#d9f0f5"

MEDAL = {"blue": ("#5b9bd8", "#3b6fa6"), "brown": ("#a8713f", "#7a4e2a"), "green": ("#6fb27a", "#4a8556")}
ICE = {"pink": "#f49cb4", "blue": "#6fb0e8", "yellow": "#f7d65a", "brown": "#9b6a45", "green": "#8fcf7e"}
BALLOON = {"white": "#fbfbf7", "red": "#e8574a", "yellow": "#f6d04d", "blue": "#4f94dc", "green": "#5cb868"}

written = []  # (relpath, w, h)
NOTES = []  # (relpath, what it shows, state, where): the rows of assets/sprites/README.md


def note(rel, what, state="", where=""):
    NOTES.append((rel, what, state, where))


def write_notes(part):
    """Keeps this generator's notes and files under its own key of notes.json, beside the others'."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "notes.json")
    d = json.load(open(path)) if os.path.exists(path) else {}
    d[part] = {"notes": NOTES, "files": written}
    json.dump(d, open(path, "w"), ensure_ascii=False, indent=0)
    print(part + ":", len(written), "files")


def f(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


def col(attr, c):
    """Colour attribute; #rrggbbaa becomes a colour plus an opacity (the runtime's SVG reader wants that)."""
    if isinstance(c, str) and c.startswith("#") and len(c) == 9:
        return ' %s="%s" %s-opacity="%s"' % (attr, c[:7], attr, f(round(int(c[7:], 16) / 255.0, 2)))
    return ' %s="%s"' % (attr, c)


def st(fill, stroke, sw):
    s = col("fill", fill)
    if stroke and sw:
        s += col("stroke", stroke) + ' stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % f(sw)
    return s


def R(x, y, w, h, fill, rx=0, stroke=OUT, sw=5):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, st(fill, stroke, sw))


def C(cx, cy, r, fill, stroke=OUT, sw=5):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), st(fill, stroke, sw))


def E(cx, cy, rx, ry, fill, stroke=OUT, sw=5):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), st(fill, stroke, sw))


def P(d, fill, stroke=OUT, sw=5):
    return '<path d="%s"%s/>' % (d, st(fill, stroke, sw))


def POLY(pts, fill, stroke=OUT, sw=5):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), st(fill, stroke, sw))


def L(x1, y1, x2, y2, stroke=OUT, sw=5):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s stroke-width="%s" stroke-linecap="round"/>' % (
        f(x1), f(y1), f(x2), f(y2), col("stroke", stroke), f(sw))


def G(body, tr=None, opacity=None):
    a = ""
    if tr:
        a += ' transform="%s"' % tr
    if opacity is not None:
        a += ' opacity="%s"' % f(opacity)
    return "<g%s>%s</g>" % (a, "".join(body) if isinstance(body, list) else body)


def LG(id, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient></defs>') % (id, f(x1), f(y1), f(x2), f(y2), s)


def save(rel, w, h, body, vw=None, vh=None):
    vw = vw or w
    vh = vh or h
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(body, list):
        body = "\n".join(body)
    txt = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %s %s">\n%s\n</svg>\n'
           % (w, h, f(vw), f(vh), body))
    with open(path, "w") as fh:
        fh.write(txt)
    written.append((rel, w, h))


# ---------------------------------------------------------------- stroke letters (4 x 6 box)
GLYPHS = {
    "A": "M0 6 L2 0 L4 6 M0.8 3.9 H3.2",
    "B": "M0 3 H2.5 Q3.7 3 3.7 1.5 Q3.7 0 2.5 0 H0 V6 H2.7 Q4 6 4 4.5 Q4 3 2.7 3",
    "C": "M3.9 1.1 Q3.2 0 2 0 Q0 0 0 3 Q0 6 2 6 Q3.2 6 3.9 4.9",
    "D": "M0 0 V6 H1.6 Q4 6 4 3 Q4 0 1.6 0 Z",
    "E": "M3.8 0 H0 V6 H3.8 M0 3 H3",
    "F": "M3.8 0 H0 V6 M0 3 H3",
    "G": "M3.9 1.1 Q3.2 0 2 0 Q0 0 0 3 Q0 6 2 6 Q4 6 4 3.6 H2.3",
    "H": "M0 0 V6 M4 0 V6 M0 3 H4",
    "I": "M2 0 V6 M0.9 0 H3.1 M0.9 6 H3.1",
    "K": "M0 0 V6 M3.9 0 L0 3.7 M1.3 2.6 L4 6",
    "L": "M0 0 V6 H3.8",
    "M": "M0 6 V0 L2 3.6 L4 0 V6",
    "N": "M0 6 V0 L4 6 V0",
    "O": "M2 0 Q0 0 0 3 Q0 6 2 6 Q4 6 4 3 Q4 0 2 0 Z",
    "P": "M0 6 V0 H2.4 Q4 0 4 1.6 Q4 3.2 2.4 3.2 H0",
    "R": "M0 6 V0 H2.4 Q4 0 4 1.6 Q4 3.2 2.4 3.2 H0 M2.2 3.2 L4 6",
    "S": "M3.8 1 Q3.2 0 2 0 Q0.2 0 0.2 1.5 Q0.2 3 2 3 Q3.9 3 3.9 4.5 Q3.9 6 2 6 Q0.7 6 0.1 5",
    "T": "M0 0 H4 M2 0 V6",
    "U": "M0 0 V4 Q0 6 2 6 Q4 6 4 4 V0",
    "V": "M0 0 L2 6 L4 0",
    "W": "M0 0 L1 6 L2 2 L3 6 L4 0",
    "X": "M0 0 L4 6 M4 0 L0 6",
    "Y": "M0 0 L2 3 L4 0 M2 3 V6",
    "Z": "M0 0 H4 L0 6 H4",
    "0": "M2 0 Q0 0 0 3 Q0 6 2 6 Q4 6 4 3 Q4 0 2 0 Z",
    "1": "M0.9 1.1 L2.3 0 V6 M1 6 H3.5",
    "2": "M0.3 1.3 Q0.8 0 2 0 Q3.8 0 3.8 1.7 Q3.8 3 0 6 H4",
    "3": "M0.3 0.7 Q1 0 2 0 Q3.7 0 3.7 1.5 Q3.7 3 1.8 3 Q4 3 4 4.5 Q4 6 2 6 Q0.8 6 0.1 5.2",
    "4": "M3 6 V0 L0 4.2 H4",
    "5": "M3.8 0 H0.6 L0.3 2.8 Q1 2.3 2 2.3 Q4 2.3 4 4.1 Q4 6 2 6 Q0.8 6 0.1 5.2",
    "6": "M3.5 0.4 Q2.8 0 2 0 Q0 0 0 3.4 Q0 6 2 6 Q4 6 4 4.2 Q4 2.5 2 2.5 Q0.5 2.5 0 3.8",
    "7": "M0 0 H4 L1.5 6",
    "8": "M2 3 Q0.3 3 0.3 1.5 Q0.3 0 2 0 Q3.7 0 3.7 1.5 Q3.7 3 2 3 Q0 3 0 4.5 Q0 6 2 6 Q4 6 4 4.5 Q4 3 2 3 Z",
    "9": "M0.5 5.6 Q1.2 6 2 6 Q4 6 4 2.6 Q4 0 2 0 Q0 0 0 1.8 Q0 3.5 2 3.5 Q3.5 3.5 4 2.2",
    "?": "M0.4 1.5 Q0.4 0 2 0 Q3.8 0 3.8 1.6 Q3.8 2.8 2 3.4 V4.2 M2 5.7 V5.8",
    "!": "M2 0 V4 M2 5.7 V5.8",
}


def text_width(s, h):
    k = h / 6.0
    w = 0
    for ch in s:
        w += 3.0 if ch == " " else 5.4
    return (w - 1.4) * k


def TEXT(s, x, y, h, color=OUT, sw=None, center=True):
    """Stroke letters; (x, y) is the centre of the line when center, else its top left."""
    k = h / 6.0
    sw = sw if sw is not None else h * 0.16
    if center:
        x = x - text_width(s, h) / 2
        y = y - h / 2
    parts = []
    cx = 0.0
    for ch in s:
        if ch == " ":
            cx += 3.0
            continue
        parts.append('<path d="%s" transform="translate(%s 0)"/>' % (GLYPHS[ch], f(cx)))
        cx += 5.4
    return ('<g transform="translate(%s %s) scale(%s)" fill="none"%s stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round">%s</g>') % (f(x), f(y), f(k), col("stroke", color), f(sw / k), "".join(parts))


# ---------------------------------------------------------------- shared motifs

def cow_head(cx, cy, s=1.0, rot=0, bell=False):
    """A friendly cow face looking at the viewer, about 200*s wide, centred on (cx, cy).
    rot turns the whole face (0 = top of the head up)."""
    b = []
    # horns and ears
    b.append(P("M-52 -70 Q-66 -104 -44 -112 Q-46 -90 -30 -76 Z", "#f3e3c0", OUT, 5))
    b.append(P("M52 -70 Q66 -104 44 -112 Q46 -90 30 -76 Z", "#f3e3c0", OUT, 5))
    b.append(E(-92, -40, 36, 18, WHITE, OUT, 5))
    b.append(E(92, -40, 36, 18, WHITE, OUT, 5))
    b.append(E(-96, -40, 20, 8, PINK, None, 0))
    b.append(E(96, -40, 20, 8, PINK, None, 0))
    # head
    b.append(P("M-70 -60 Q-74 -96 0 -96 Q74 -96 70 -60 L66 20 Q60 50 0 50 Q-60 50 -66 20 Z", WHITE, OUT, 6))
    b.append(P("M16 -94 Q50 -96 66 -70 Q52 -50 30 -58 Q12 -70 16 -94 Z", SPOT, None, 0))
    b.append(P("M-66 -20 Q-50 -30 -44 -8 Q-48 10 -66 10 Z", SPOT, None, 0))
    # eyes
    b.append(E(-30, -30, 9, 12, INK, None, 0))
    b.append(E(30, -30, 9, 12, INK, None, 0))
    b.append(C(-27, -35, 3.5, WHITE, None, 0))
    b.append(C(33, -35, 3.5, WHITE, None, 0))
    b.append(E(-48, -6, 10, 6, "#f7c1cb", None, 0))
    b.append(E(48, -6, 10, 6, "#f7c1cb", None, 0))
    # muzzle
    b.append(E(0, 30, 62, 38, PINK, OUT, 6))
    b.append(E(-22, 26, 8, 11, PINK_D, None, 0))
    b.append(E(22, 26, 8, 11, PINK_D, None, 0))
    b.append(P("M-14 52 Q0 60 14 52", "none", OUT, 4))
    if bell:
        b.append(P("M-30 62 Q0 74 30 62", "none", "#c0463c", 8))
        b.append(C(0, 80, 16, GOLD, OUT, 4))
        b.append(L(0, 84, 0, 92, OUT, 4))
    tr = "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s))
    return G(b, tr)


def cow_body(cx, cy, s=1.0, wave=False, legs_alt=False):
    """A standing cow seen from the front-ish side, about 360*s wide and 380*s tall, centred on (cx, cy)."""
    b = []
    lx = [-90, -40, 40, 90]
    for i, x in enumerate(lx):
        dy = (-12 if (i % 2 == 0) == legs_alt else 0) if legs_alt is not None else 0
        b.append(R(x - 16, 60 + dy, 32, 90, WHITE, 10, OUT, 5))
        b.append(R(x - 16, 132 + dy, 32, 20, INK, 6, OUT, 4))
    b.append(P("M130 0 Q170 10 160 60", "none", OUT, 6))
    b.append(C(160, 66, 9, SPOT, None, 0))
    b.append(E(0, 20, 150, 90, WHITE, OUT, 6))
    b.append(P("M-60 -50 Q-20 -70 0 -40 Q10 0 -40 10 Q-80 0 -60 -50 Z", SPOT, None, 0))
    b.append(P("M70 10 Q110 0 120 40 Q100 80 70 60 Q50 40 70 10 Z", SPOT, None, 0))
    b.append(E(0, 90, 34, 18, PINK, OUT, 4))
    if wave:
        b.append(P("M-120 -10 Q-180 -60 -190 -140", "none", OUT, 34))
        b.append(P("M-120 -10 Q-180 -60 -190 -140", "none", WHITE, 24))
        b.append(C(-190, -150, 20, INK, OUT, 4))
    b.append(cow_head(-40, -100, 0.9, 0, bell=True))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cow_mark(cx, cy, s=1.0):
    """The little cow stamp on the poster: a round badge with a cow face."""
    return G([C(0, 0, 70, "#fff8ea", OUT, 6), C(0, 0, 58, "none", PINK_D, 4), cow_head(0, 8, 0.42)],
             "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cup(cx, cy, s, d, body=WHITE):
    """A mug seen slightly from above; d = handle direction: 0 right, 1 front, 2 left, 3 back."""
    b = []
    if d == 3:  # handle behind: its top peeks over the far rim
        b.append(P("M-22 -70 Q-24 -112 0 -112 Q24 -112 22 -70", "none", OUT, 20))
        b.append(P("M-22 -70 Q-24 -112 0 -112 Q24 -112 22 -70", "none", body, 9))
    if d == 0:
        b.append(P("M58 -30 Q110 -30 110 10 Q110 50 56 44", "none", OUT, 24))
        b.append(P("M58 -30 Q110 -30 110 10 Q110 50 56 44", "none", body, 12))
    if d == 2:
        b.append(P("M-58 -30 Q-110 -30 -110 10 Q-110 50 -56 44", "none", OUT, 24))
        b.append(P("M-58 -30 Q-110 -30 -110 10 Q-110 50 -56 44", "none", body, 12))
    b.append(P("M-70 -60 L-60 60 Q-58 80 -36 80 L36 80 Q58 80 60 60 L70 -60 Z", body, OUT, 6))
    b.append(P("M-40 -20 Q-30 -36 -14 -26 Q-10 -6 -30 -2 Q-44 -4 -40 -20 Z", SPOT, None, 0))
    b.append(P("M24 20 Q40 8 52 22 L50 48 Q34 52 24 40 Z", SPOT, None, 0))
    b.append(E(0, -60, 70, 20, "#7a4a2c", OUT, 6))
    b.append(E(0, -56, 58, 13, "#a86b40", None, 0))
    if d == 1:  # handle toward the viewer: a loop in front of the body
        b.append(P("M-24 -20 Q-30 40 0 44 Q30 40 24 -20", "none", OUT, 24))
        b.append(P("M-24 -20 Q-30 40 0 44 Q30 40 24 -20", "none", body, 12))
        b.append(E(0, 16, 12, 16, "#e8ddd0", None, 0))
    b.append(E(0, 88, 60, 8, "#00000022", None, 0))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def pudding(cx, cy, s, top):
    """A pudding on a small plate; top: 0 none, 1 cherry, 2 cream, 3 mint."""
    b = [E(0, 70, 95, 20, "#f4f7fa", OUT, 5),
         P("M-66 60 L-48 -40 Q0 -56 48 -40 L66 60 Q0 76 -66 60 Z", "#f7d27c", OUT, 6),
         P("M-48 -40 Q0 -56 48 -40 L44 -22 Q0 -6 -44 -22 Z", "#8a4e24", OUT, 5),
         P("M-40 -28 Q-36 -10 -30 -26 M-10 -20 Q-6 4 0 -18 M22 -24 Q26 -2 32 -26", "none", "#8a4e24", 6)]
    if top == 1:
        b.append(P("M0 -60 Q6 -92 26 -104", "none", "#4e8a3a", 5))
        b.append(C(0, -60, 20, "#d9303a", OUT, 5))
        b.append(C(-6, -66, 5, "#ff9aa0", None, 0))
    elif top == 2:
        b.append(P("M-34 -44 Q-40 -66 -18 -68 Q-14 -92 6 -90 Q28 -90 24 -68 Q44 -64 34 -44 Q0 -34 -34 -44 Z",
                   "#fffaf0", OUT, 5))
        b.append(P("M-14 -62 Q0 -56 12 -64", "none", "#e6dccb", 4))
    elif top == 3:
        b.append(P("M0 -50 Q-34 -70 -30 -94 Q-6 -86 0 -50 Z", "#59b86e", OUT, 4))
        b.append(P("M2 -50 Q34 -72 34 -96 Q8 -88 2 -50 Z", "#6fcf84", OUT, 4))
        b.append(L(0, -50, -18, -80, "#3d8a50", 3))
        b.append(L(2, -50, 20, -82, "#3d8a50", 3))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def balloon(cx, cy, s, color, string_len=220):
    b = [P("M0 110 Q-20 %d 6 %d Q20 %d 0 %d" % (110 + string_len * 0.3, 110 + string_len * 0.55,
                                                110 + string_len * 0.8, 110 + string_len), "none", OUT, 4),
         P("M0 100 Q-95 60 -95 -40 Q-95 -130 0 -130 Q95 -130 95 -40 Q95 60 0 100 Z", color, OUT, 6),
         POLY([(-12, 112), (12, 112), (0, 98)], color, OUT, 4),
         E(-44, -70, 16, 30, "#ffffff88", None, 0)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def medal(cx, cy, s, color, rot=0):
    """A round medal with a cow face; rot turns the face (0 up, 90 right, 180 down, 270 left)."""
    c, d = MEDAL[color]
    b = [C(0, 0, 110, d, OUT, 6), C(0, 0, 92, c, OUT, 4), C(0, 0, 80, "none", "#ffffff66", 4),
         cow_head(0, 0, 0.52, rot),
         # a notch on the rim marks the top of the face, so the direction reads at a glance
         G([POLY([(-16, -96), (16, -96), (0, -116)], GOLD, OUT, 4)], "rotate(%s)" % f(rot))]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def star(cx, cy, r, fill, stroke=OUT, sw=5):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return POLY(pts, fill, stroke, sw)


def screw(cx, cy, r=18):
    return G([C(cx, cy, r, "#c9c3bb", OUT, 4), L(cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy - r * 0.6, OUT, 4)])


def cookie(cx, cy, shape, s=1.0):
    col, dot = "#e2a95f", "#7a4a28"
    if shape == "star":
        b = [star(0, 0, 30, col, OUT, 4), C(0, 0, 4, dot, None, 0)]
    elif shape == "circle":
        b = [C(0, 0, 24, col, OUT, 4), C(-7, -5, 3.5, dot, None, 0), C(8, 4, 3.5, dot, None, 0), C(-2, 10, 3, dot, None, 0)]
    else:
        b = [R(-22, -22, 44, 44, col, 5, OUT, 4), C(-8, -8, 3.5, dot, None, 0), C(8, 8, 3.5, dot, None, 0)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cat(cx, cy, s, pose):
    """A ginger cat. pose 'sleep': curled up; 'drink': sitting, head down to a bowl on its right."""
    fur, fur_d = "#f0a85a", "#d9843a"
    b = []
    if pose == "sleep":
        b.append(P("M120 30 Q170 40 150 -10 Q140 -40 110 -30", "none", OUT, 26))
        b.append(P("M120 30 Q170 40 150 -10 Q140 -40 110 -30", "none", fur, 16))
        b.append(E(20, 10, 130, 70, fur, OUT, 6))
        b.append(P("M-20 -50 Q0 -30 -10 0 M30 -56 Q46 -30 36 0 M80 -44 Q90 -20 82 6", "none", fur_d, 8))
        b.append(E(-90, 22, 66, 54, fur, OUT, 6))
        b.append(POLY([(-140, -6), (-132, -56), (-104, -26)], fur, OUT, 5))
        b.append(POLY([(-78, -28), (-56, -62), (-44, -20)], fur, OUT, 5))
        b.append(P("M-120 22 Q-110 30 -100 22 M-78 22 Q-68 30 -58 22", "none", INK, 4))
        b.append(E(-88, 44, 7, 5, PINK_D, None, 0))
        b.append(P("M-30 52 Q-4 76 40 60", "none", fur, 22))
        # zzz
        b.append(TEXT("Z", -150, -90, 30, "#8aa0c8", 5))
        b.append(TEXT("Z", -184, -130, 22, "#8aa0c8", 4))
    else:
        b.append(P("M-60 80 Q-140 90 -130 20 Q-126 -10 -100 -10", "none", OUT, 26))
        b.append(P("M-60 80 Q-140 90 -130 20 Q-126 -10 -100 -10", "none", fur, 16))
        b.append(P("M-80 90 Q-100 -40 -20 -70 Q40 -80 60 -20 L70 90 Z", fur, OUT, 6))
        b.append(P("M-60 -10 Q-40 0 -50 30 M-70 40 Q-50 50 -62 74", "none", fur_d, 8))
        b.append(E(-30, 90, 26, 14, fur, OUT, 5))
        b.append(E(40, 90, 26, 14, fur, OUT, 5))
        b.append(E(88, 30, 60, 50, fur, OUT, 6))
        b.append(POLY([(50, 0), (52, -44), (80, -14)], fur, OUT, 5))
        b.append(POLY([(104, -16), (130, -48), (136, 0)], fur, OUT, 5))
        b.append(P("M64 34 Q74 42 84 34 M100 34 Q110 42 120 34", "none", INK, 4))
        b.append(E(96, 56, 7, 5, PINK_D, None, 0))
        b.append(P("M100 70 Q104 82 110 72", "none", PINK_D, 4))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def bowl(cx, cy, s, milk):
    b = [P("M-100 -20 L-80 40 Q0 56 80 40 L100 -20 Z", "#6fa7d6", OUT, 6),
         E(0, -20, 100, 22, "#8cc0e6" if not milk else WHITE, OUT, 6)]
    if not milk:
        b.append(E(0, -16, 82, 14, "#5f93bf", None, 0))
    else:
        b.append(E(-30, -24, 16, 5, "#eef4ff", None, 0))
    b.append(C(0, 16, 14, WHITE, OUT, 3))
    b.append(C(0, 16, 6, SPOT, None, 0))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def milk_carton(cx, cy, s):
    b = [POLY([(-60, -90), (0, -150), (60, -90)], "#eaf3fb", OUT, 6),
         R(-14, -176, 28, 26, "#eaf3fb", 0, OUT, 5),
         R(-60, -90, 120, 200, WHITE, 0, OUT, 6),
         R(-60, -30, 120, 80, "#8cc7ea", 0, OUT, 4),
         cow_head(0, 10, 0.3),
         P("M-60 -90 L0 -150 L0 -90 Z", "#d6e8f5", OUT, 4)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def coin(cx, cy, s):
    b = [C(0, 0, 80, GOLD_D, OUT, 6), C(0, -4, 74, GOLD, None, 0), C(0, -4, 56, "none", "#fff2b8", 6),
         TEXT("100", 0, -4, 40, GOLD_D, 9), P("M-44 -44 Q-30 -60 -10 -64", "none", "#fffbe0", 8)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def screwdriver(cx, cy, s, rot=-35):
    b = [R(-16, -30, 32, 170, "#c9c3bb", 4, OUT, 5), POLY([(-16, 140), (16, 140), (4, 170), (-4, 170)], "#9c958d", OUT, 5),
         R(-34, -170, 68, 150, "#e5604f", 24, OUT, 6), L(-14, -150, -14, -40, "#f59488", 8), L(14, -150, 14, -40, "#c0463c", 8)]
    return G(b, "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def hammer(cx, cy, s, rot=-30):
    b = [R(-16, -40, 32, 220, WOOD_L, 12, OUT, 6), L(0, 0, 0, 160, WOOD, 6),
         R(-90, -100, 180, 70, "#a3a9b2", 14, OUT, 6), R(70, -96, 26, 62, "#8a9099", 6, OUT, 5),
         L(-70, -84, 50, -84, "#d3d8de", 6)]
    return G(b, "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def binoculars(cx, cy, s):
    b = [R(-100, -70, 80, 150, "#4a4f57", 26, OUT, 6), R(20, -70, 80, 150, "#4a4f57", 26, OUT, 6),
         R(-26, -40, 52, 60, "#6b717a", 10, OUT, 5),
         C(-60, 70, 40, "#2a2e33", OUT, 6), C(60, 70, 40, "#2a2e33", OUT, 6),
         C(-60, 70, 26, "#8fd0ef", None, 0), C(60, 70, 26, "#8fd0ef", None, 0),
         C(-68, 62, 8, WHITE, None, 0), C(52, 62, 8, WHITE, None, 0),
         R(-90, -96, 60, 34, "#6b717a", 10, OUT, 5), R(30, -96, 60, 34, "#6b717a", 10, OUT, 5)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cable(cx, cy, s):
    b = [P("M-140 20 Q-90 -60 -20 0 Q40 50 90 -10 Q120 -40 150 -20", "none", OUT, 18),
         P("M-140 20 Q-90 -60 -20 0 Q40 50 90 -10 Q120 -40 150 -20", "none", WHITE, 9),
         R(-196, 0, 60, 40, WHITE, 8, OUT, 5), R(-214, 8, 20, 8, "#c9c3bb", 0, OUT, 3), R(-214, 24, 20, 8, "#c9c3bb", 0, OUT, 3),
         R(146, -40, 50, 34, WHITE, 8, OUT, 5), R(194, -30, 18, 14, "#c9c3bb", 0, OUT, 3)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def bottle(cx, cy, s, broken=False):
    b = []
    if not broken:
        b += [P("M-24 -150 L24 -150 L24 -96 Q70 -70 70 -20 L70 140 Q70 160 50 160 L-50 160 Q-70 160 -70 140 L-70 -20 Q-70 -70 -24 -96 Z",
                "#bfe6ee", OUT, 6),
              R(-30, -176, 60, 30, "#9ec7d2", 6, OUT, 5),
              P("M-50 -10 L-50 120", "none", "#ffffffaa", 10),
              medal(4, 60, 0.42, "blue"),
              P("M-70 0 Q-40 -14 -20 4 Q10 -12 40 6 Q60 -8 70 0", "none", WHITE, 6),
              P("M30 -80 L40 -60 M50 -50 L58 -40 M-44 140 L-36 130", "none", WHITE, 5),
              E(0, 170, 80, 10, "#00000018", None, 0)]
    else:
        b += [POLY([(-90, 150), (-60, 80), (-30, 130), (-10, 90), (10, 140)], "#bfe6ee", OUT, 5),
              POLY([(30, 150), (60, 70), (90, 120), (110, 150)], "#bfe6ee", OUT, 5),
              POLY([(-130, 60), (-100, 20), (-80, 70)], "#bfe6ee", OUT, 4),
              POLY([(100, 40), (130, 0), (140, 50)], "#bfe6ee", OUT, 4),
              POLY([(-40, -120), (-10, -150), (10, -110), (-20, -90)], "#bfe6ee", OUT, 4),
              medal(0, 20, 0.7, "blue"),
              P("M-150 -40 L-120 -30 M150 -60 L118 -40 M-120 -120 L-96 -96 M120 -130 L96 -100", "none", GOLD, 8)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def phone_body(cx, cy, s, screen):
    b = [R(-180, -320, 360, 640, "#2e2a2f", 44, OUT, 6), R(-160, -260, 320, 520, screen, 10, None, 0),
         R(-40, -298, 80, 12, "#4b464c", 6, None, 0), C(0, 290, 16, "#4b464c", None, 0)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def photo_frame(w, h, inner):
    """A snapshot with a white border, w x h, content drawn inside at (18, 18)..(w-18, h-50)."""
    return [R(4, 4, w - 8, h - 8, "#fffdf7", 8, OUT, 5), R(18, 18, w - 36, h - 68, "#f2e6d2", 0, OUT, 3)] + inner


# ---------------------------------------------------------------- Japanese words as glyph outlines
JP_FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
_fonts = {}


def glyph_paths(s, h, font=JP_FONT):
    """The glyph outlines of a line of text in an installed font, as SVG paths in glyph space
    (y up, baseline at 0), with the line's width in px at em size h and the scale to px."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.ttLib import TTFont
    if font not in _fonts:
        _fonts[font] = TTFont(font)
    ttf = _fonts[font]
    cmap, glyphs, upem = ttf.getBestCmap(), ttf.getGlyphSet(), ttf["head"].unitsPerEm
    k = h / float(upem)
    parts, cx = [], 0
    for ch in s:
        g = glyphs[cmap[ord(ch)]]
        pen = SVGPathPen(glyphs)
        g.draw(pen)
        parts.append('<path d="%s" transform="translate(%d 0)"/>' % (pen.getCommands(), cx))
        cx += g.width
    return "".join(parts), cx * k, k


def JP(s, x, y, h, color=OUT):
    """A line of Japanese text as filled glyph outlines (the runtime's SVG reader has no fonts);
    (x, y) is the centre of the line, h the em size in px."""
    paths, width, k = glyph_paths(s, h)
    # the em box runs from about -0.12 to 0.88 of h around the baseline
    tx, ty = x - width / 2, y + h * 0.38
    return '<g transform="translate(%s %s) scale(%s %s)"%s>%s</g>' % (f(tx), f(ty), f(k), f(-k), col("fill", color), paths)
