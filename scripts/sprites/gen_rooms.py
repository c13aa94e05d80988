import math
from lib import *

VW, VH = 1080, 1300
def room_wall(top_col=WALL, wains=WALL2, floor_y=1120, wains_y=760):
    b = [R(0, 0, VW, VH, top_col, 0, None, 0)]
    # soft wallpaper stripes
    for x in range(60, VW, 120):
        b.append(R(x, 0, 40, wains_y, "#f1d8b5", 0, None, 0))
    b.append(R(0, wains_y, VW, floor_y - wains_y, wains, 0, None, 0))
    for x in range(0, VW, 90):
        b.append(L(x, wains_y + 10, x, floor_y - 10, "#dcb98c", 4))
    b.append(R(0, wains_y - 14, VW, 22, WOOD, 0, OUT, 4))
    b.append(R(0, floor_y, VW, VH - floor_y, FLOOR, 0, None, 0))
    for y in range(floor_y + 40, VH, 60):
        b.append(L(0, y, VW, y, FLOOR_D, 4))
    b.append(R(0, floor_y - 8, VW, 16, WOOD_D, 0, None, 0))
    return b


def pendant(x, y0, y1):
    return [L(x, y0, x, y1, OUT, 4), P("M%d %d Q%d %d %d %d Z" % (x - 60, y1 + 60, x, y1 - 40, x + 60, y1 + 60), "#7fb28a", OUT, 5),
            E(x, y1 + 62, 26, 10, "#fff3b0", None, 0)]


def capsule_machine(cx, cy, s, with_capsule):
    b = [R(-150, -50, 300, 420, "#e5604f", 26, OUT, 7),
         P("M-140 -40 L-140 -210 Q-140 -330 0 -330 Q140 -330 140 -210 L140 -40 Z", "#e4f4f8", OUT, 7),
         R(-160, -60, 320, 40, "#c0463c", 14, OUT, 6)]
    caps = [(-80, -90, BLUE), (-20, -80, YELLOW), (50, -92, GREEN), (100, -150, PINK), (-100, -160, ORANGE),
            (-40, -150, RED), (30, -160, "#b48ad8"), (0, -220, BLUE), (-70, -230, GREEN), (70, -230, YELLOW), (0, -280, PINK)]
    for x, y, c in caps:
        b.append(C(x, y, 34, c, OUT, 4))
        b.append(P("M%d %d A34 34 0 0 0 %d %d Z" % (x - 34, y, x + 34, y), WHITE, OUT, 4))
    b.append(P("M-110 -260 Q-100 -300 -60 -310", "none", WHITE, 12))
    # coin slot plate and crank
    b.append(R(-120, 20, 240, 130, "#f6e7cf", 16, OUT, 5))
    b.append(R(-70, 50, 40, 70, "#5a3b28", 8, None, 0))
    b.append(R(-56, 58, 12, 54, "#2a1d16", 4, None, 0))
    b.append(C(60, 85, 46, "#c9c3bb", OUT, 6))
    b.append(R(52, 40, 16, 90, "#8a847c", 6, OUT, 4))
    # out tray
    b.append(R(-90, 210, 180, 120, "#2a1d16", 20, OUT, 6))
    b.append(P("M-90 300 L90 300 L90 330 L-90 330 Z", "#c0463c", None, 0))
    if with_capsule:
        b.append(C(0, 276, 40, "#6fb0e8", OUT, 5))
        b.append(P("M-40 276 A40 40 0 0 0 40 276 Z", WHITE, OUT, 5))
        b.append(P("M-24 256 Q-14 244 0 242", "none", WHITE, 6))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cabinet_lower(cx, cy, s, open_):
    b = [R(-430, -220, 860, 440, WOOD, 16, OUT, 7)]
    if not open_:
        b += [R(-410, -200, 400, 400, WOOD_L, 10, OUT, 5), R(10, -200, 400, 400, WOOD_L, 10, OUT, 5),
              R(-370, -160, 320, 320, "none", 8, WOOD, 5), R(50, -160, 320, 320, "none", 8, WOOD, 5),
              C(-40, 0, 14, GOLD, OUT, 4), C(40, 0, 14, GOLD, OUT, 4),
              R(-40, 40, 80, 80, "#d8d2c8", 12, OUT, 5), P("M-24 40 L-24 20 Q-24 0 0 0 Q24 0 24 20 L24 40", "none", OUT, 8),
              C(0, 74, 8, OUT, None, 0)]
    else:
        b += [R(-410, -200, 820, 400, "#6d4328", 10, OUT, 5), R(-410, 60, 820, 20, WOOD_D, 0, None, 0),
              POLY([(-410, -200), (-520, -240), (-520, 240), (-410, 200)], WOOD_L, OUT, 5),
              POLY([(410, -200), (520, -240), (520, 240), (410, 200)], WOOD_L, OUT, 5)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def ice_poster(cx, cy, s):
    """The "today's ice" poster: a cone with five scoops, bottom to top brown, pink, green, yellow, blue."""
    b = [R(-150, -230, 300, 460, "#fff8ea", 12, OUT, 6), R(-138, -218, 276, 72, "#e07b90", 8, None, 0),
         JP("今日のアイス", 0, -182, 44, WHITE)]
    cols = ["brown", "pink", "green", "yellow", "blue"]
    y = 84
    # the reading order: an arrow up the left side and the scoops numbered from the bottom
    b.append(L(-100, 120, -100, -100, "#c48a57", 8))
    b.append(POLY([(-118, -92), (-100, -126), (-82, -92)], "#c48a57", None, 0))
    for i, c in enumerate(cols):
        yy = y - i * 46
        b.append(C(0, yy, 40, ICE[c], OUT, 5))
        b.append(E(-13, yy - 15, 11, 6, "#ffffff77", None, 0))
        b.append(C(92, yy, 21, WHITE, OUT, 4))
        b.append(TEXT(str(i + 1), 92, yy, 24, OUT, 5))
    b.append(POLY([(-42, 112), (42, 112), (0, 214)], "#e8b168", OUT, 6))
    b.append(P("M-28 124 L12 170 M0 118 L24 162 M-10 162 L18 124", "none", "#c48a57", 4))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cookie_tray(cx, cy, s):
    b = [R(-170, -110, 340, 220, "#f4f1ec", 20, OUT, 6), R(-150, -90, 300, 180, "#e8e0d6", 12, None, 0)]
    # 4 stars, 7 circles, 1 square, spread out so they are easy to count
    pos = [(-110, -50, "star"), (-20, -60, "circle"), (60, -55, "star"), (120, -40, "circle"),
           (-120, 20, "circle"), (-50, 5, "circle"), (25, 10, "square"), (100, 25, "star"),
           (-90, 70, "circle"), (-10, 65, "star"), (60, 70, "circle"), (130, 75, "circle")]
    for x, y, sh in pos:
        b.append(cookie(x, y, sh, 0.85))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def pudding_case_front(cx, cy, s, open_):
    b = [R(-400, -210, 800, 420, "#eef6f8", 18, OUT, 7)]
    if not open_:
        b += [R(-380, -190, 760, 380, GLASS, 10, OUT, 5), P("M-300 -150 L-200 150 M-200 -150 L-140 30", "none", WHITE, 12),
              R(250, -50, 60, 100, "#d8d2c8", 12, OUT, 5), P("M262 -50 L262 -70 Q262 -94 280 -94 Q298 -94 298 -70 L298 -50", "none", OUT, 8),
              C(280, 0, 8, OUT, None, 0)]
    else:
        b += [R(-380, -190, 760, 380, "#cfe3ea", 10, OUT, 5), R(-380, 120, 760, 16, "#b7ccd4", 0, None, 0),
              POLY([(-380, -190), (-470, -230), (-470, 230), (-380, 190)], GLASS, OUT, 5)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def freezer(cx, cy, s, open_):
    b = []
    if open_:
        b += [R(-420, -520, 840, 290, "#e4f2f7", 20, OUT, 7), R(-390, -490, 780, 230, "#cfe8f2", 14, None, 0),
              R(-420, -250, 840, 60, "#e4f2f7", 10, OUT, 6),
              R(-400, -200, 800, 110, "#bfe0ee", 10, OUT, 6), P("M-380 -150 Q-200 -180 0 -150 Q200 -120 380 -150", "none", WHITE, 12)]
    else:
        b += [R(-440, -250, 880, 90, "#e4f2f7", 24, OUT, 7), R(-80, -190, 160, 30, "#b9b2aa", 12, OUT, 5)]
    b += [R(-420, -170, 840, 560, "#f4fbfd", 24, OUT, 7),
          R(-380, -120, 760, 420, "#dff0f6", 16, OUT, 5),
          # slot frames (the slot pictures sit on these) and a row of tiny arrows between them
          ]
    for i in range(5):
        x = -320 + i * 160
        b.append(R(x - 60, -100, 120, 120, "#fffdf7", 16, OUT, 5))
    for i in range(4):
        x = -240 + i * 160
        b.append(POLY([(x - 8, -48), (x + 8, -40), (x - 8, -32)], GREY_D, None, 0))
    b.append(R(-380, 60, 760, 8, "#c8e0ea", 4, None, 0))
    b.append(R(-410, 380, 820, 20, GREY, 8, OUT, 5))
    b.append(cow_head(330, 350, 0.25))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def color_button(cx, cy, s, color, pressed=False):
    c = ICE[color]
    dy = 8 if pressed else 0
    b = [C(0, 10, 62, "#9aa9b0", OUT, 5), C(0, dy, 58, c, OUT, 6), E(-18, -20 + dy, 16, 10, "#ffffff88", None, 0)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def door(cx, cy, s, open_):
    b = []
    if not open_:
        b += [R(-160, -460, 320, 920, "#a86f45", 14, OUT, 7),
              R(-120, -410, 240, 300, SKY, 10, OUT, 6), L(0, -410, 0, -110, OUT, 5), L(-120, -260, 120, -260, OUT, 5),
              R(-120, -60, 240, 460, "#b97d50", 10, OUT, 5), R(-90, -30, 180, 180, "none", 8, "#96603a", 5),
              R(-90, 190, 180, 180, "none", 8, "#96603a", 5), C(120, 20, 20, GOLD, OUT, 5),
              R(-70, -360, 140, 60, "#fff4e0", 8, OUT, 4), TEXT("CLOSED", 0, -330, 24, RED, 5)]
    else:
        b += [R(-160, -460, 320, 920, "#bfe6a8", 0, OUT, 7), R(-156, -456, 312, 600, SKY, 0, None, 0),
              R(-156, 140, 312, 316, "#9fd07f", 0, None, 0), R(-40, 140, 80, 316, "#e8d3a8", 0, None, 0),
              C(-80, -300, 50, "#fff6c8", None, 0), E(80, -200, 70, 26, WHITE, None, 0),
              # the leaf swung in against the wall, seen edge-on, so it hides nothing beside the door
              POLY([(-160, -460), (-204, -490), (-204, 490), (-160, 460)], "#a86f45", OUT, 7),
              C(-190, 20, 10, GOLD, OUT, 4)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def door_panel_small(cx, cy, s):
    b = [R(-110, -200, 220, 400, "#b99a7a", 16, OUT, 6)]
    for i, c in enumerate(["blue", "brown", "green"]):
        b.append(C(0, -120 + i * 120, 46, MEDAL[c][1], OUT, 5))
        b.append(C(0, -120 + i * 120, 32, "#5a4a3e", None, 0))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cow_picture(cx, cy, s):
    """The framed picture beside the door: three cows, top to bottom facing right, down, left."""
    b = [R(-130, -330, 260, 660, "#c48a57", 16, OUT, 7), R(-104, -304, 208, 608, "#dff0d8", 6, OUT, 4)]
    for i, rot in enumerate([90, 180, 270]):
        y = -200 + i * 200
        b.append(C(0, y, 84, "#f8f1e0", OUT, 4))
        b.append(cow_head(0, y, 0.56, rot))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cow_poster(cx, cy, s):
    b = [R(-380, -500, 760, 1000, "#a86f45", 18, OUT, 8), R(-350, -470, 700, 940, "#dff3ff", 6, OUT, 5),
         P("M-350 120 Q-160 40 0 110 Q180 170 350 90 L350 470 L-350 470 Z", "#9fd07f", OUT, 5),
         C(200, -260, 60, "#fff3a8", None, 0), E(-150, -300, 90, 30, WHITE, None, 0), E(-80, -330, 60, 24, WHITE, None, 0),
         cow_body(0, 170, 0.9)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def chalk_cup(cx, cy, s):
    c = "#f2f2ea"
    b = [P("M-70 -40 L-60 60 Q-58 76 -40 76 L40 76 Q58 76 60 60 L70 -40 Z", "none", c, 7),
         P("M68 -16 Q110 -16 108 20 Q106 50 62 46", "none", c, 7), E(0, 90, 100, 14, "none", c, 6),
         P("M-24 -60 Q-40 -90 -20 -110 Q0 -130 -14 -160 M20 -60 Q4 -90 24 -110 Q44 -130 30 -160", "none", c, 6)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def chalkboard(cx, cy, s):
    b = [R(-460, -360, 920, 720, "#a86f45", 20, OUT, 8), R(-430, -330, 860, 660, "#2f4a3c", 8, OUT, 5),
         TEXT("MOO MOO", 0, -240, 90, "#f2f2ea", 12), chalk_cup(0, -40, 1.0)]
    for i in range(6):
        x = -325 + i * 130
        b.append(L(x - 45, 240, x + 45, 240, "#f2f2ea", 8))
    b.append(P("M-400 300 Q-380 290 -360 300 M360 -300 Q380 -290 400 -300", "none", "#f2f2ea88", 5))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def letter_tile(cx, cy, s, ch):
    b = [R(-66, -60, 132, 132, WOOD_D, 18, OUT, 5), R(-66, -66, 132, 126, "#f3d9ae", 18, OUT, 6), TEXT(ch, 0, -4, 70, OUT, 12)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def small_drawer(cx, cy, s, open_):
    if not open_:
        b = [R(-300, -70, 600, 140, WOOD_L, 12, OUT, 7), R(-60, -16, 120, 32, GOLD, 14, OUT, 5),
             R(180, -30, 60, 60, "#d8d2c8", 10, OUT, 4), C(210, 0, 8, OUT, None, 0)]
    else:
        b = [R(-300, -70, 600, 140, "#6d4328", 12, OUT, 7),
             POLY([(-300, 70), (300, 70), (340, 150), (-340, 150)], WOOD_L, OUT, 6),
             R(-340, 150, 680, 50, WOOD, 6, OUT, 6), R(-60, 160, 120, 28, GOLD, 12, OUT, 4)]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def cookie_jar(cx, cy, s, open_):
    b = [P("M-260 -160 Q-300 -160 -300 -100 L-300 300 Q-300 360 -240 360 L240 360 Q300 360 300 300 L300 -100 Q300 -160 260 -160 Z",
           "#e7f3f5", OUT, 7),
         R(-210, -230, 420, 80, "#eef7f9", 20, OUT, 6),
         P("M-260 -80 L-260 280", "none", WHITE, 14),
         R(-270, 80, 540, 180, "#fff4e0", 20, OUT, 5)]
    # cookies seen through the glass
    # crumbs only: no shapes here that could be counted instead of the tray's
    for x, y, r in [(-170, 330, 10), (-120, 318, 7), (-40, 334, 12), (30, 322, 8), (110, 336, 10), (170, 320, 7), (220, 334, 9)]:
        b.append(POLY([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.4), (x + r * 0.6, y + r * 0.7), (x - r * 0.4, y + r * 0.8)], "#e2a95f", OUT, 3))
    # shape labels above the three dials: star, circle, square
    b.append(star(-210, 20, 40, GOLD, OUT, 5))
    b.append(C(0, 20, 34, "none", OUT, 9))
    b.append(R(176, -12, 68, 68, "none", 4, OUT, 9))
    if not open_:
        b += [R(-240, -300, 480, 90, "#c48a57", 30, OUT, 7), C(0, -320, 34, "#d9a673", OUT, 6),
              R(-40, -250, 80, 60, "#d8d2c8", 10, OUT, 4), C(0, -222, 8, OUT, None, 0)]
    else:
        b += [E(0, -230, 200, 24, "#9ec7d2", OUT, 5),
              G([R(-240, -45, 480, 90, "#c48a57", 30, OUT, 7), C(0, -65, 34, "#d9a673", OUT, 6)], "translate(360 -300) rotate(28)")]
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def dial(ch):
    return [C(75, 75, 70, "#fdfaf3", OUT, 6), C(75, 75, 58, "none", "#d9c7a8", 4),
            POLY([(63, 4), (87, 4), (75, 18)], RED, OUT, 3), TEXT(ch, 75, 78, 64, OUT, 11)]


def shop_across(cx, cy, s, sign_clear):
    b = [R(-300, -160, 600, 320, "#f7c9a0", 6, OUT, 5), R(-300, -200, 600, 60, "#e5604f", 6, OUT, 5)]
    for i in range(6):
        b.append(POLY([(-300 + i * 100, -140), (-200 + i * 100, -140), (-250 + i * 100, -110)], WHITE if i % 2 else "#e5604f", OUT, 3))
    b += [R(-240, -60, 200, 220, "#9ec7d2", 4, OUT, 4), R(40, -40, 180, 200, WOOD, 4, OUT, 4),
          R(-180, -300, 360, 110, "#fff4e0", 10, OUT, 5)]
    cols = ["red", "blue", "yellow", "green"] if sign_clear else ["white"] * 4
    for i, c in enumerate(cols):
        b.append(balloon(-120 + i * 80, -260, 0.22, BALLOON[c] if sign_clear else "#d8d2c8", 40))
    return G(b, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def street(x, y, w, h, shop_scale):
    b = [R(x, y, w, h, SKY, 0, None, 0), C(x + w * 0.82, y + h * 0.16, 40 * shop_scale, "#fff3b0", None, 0),
         E(x + w * 0.25, y + h * 0.14, 70 * shop_scale, 22 * shop_scale, WHITE, None, 0),
         R(x, y + h * 0.78, w, h * 0.22, "#c9c3bb", 0, None, 0), R(x, y + h * 0.74, w, h * 0.05, "#e8e2d8", 0, None, 0)]
    for i in range(int(w / 90) + 1):
        b.append(R(x + i * 90 + 10, y + h * 0.88, 50, 8, WHITE, 0, None, 0))
    return b


def table_top(y):
    return [R(0, y, VW, VH - y, WOOD_L, 0, None, 0)] + [L(0, yy, VW, yy, WOOD, 4) for yy in range(y + 80, VH, 110)] + \
           [R(0, y - 10, VW, 20, WOOD, 0, OUT, 4)]


# ================================================================ walls
# Everything on a wall that a close-up changes is an overlay of its own (a room object with sprite
# rules); the wall's background holds only what never changes. Each overlay is drawn in wall
# coordinates inside its box, and all pictures of one object share that box.
WALL_OBJECTS = []  # (wall, object name, (x0, y0, w, h), [(state conditions, file or None)])


def wall_object(wall, name, box, variants, what, state):
    """variants: [(conditions, file stem, body)] in rule order; a body of None shows nothing."""
    x0, y0, w, h = box
    rules = []
    for conds, stem, body in variants:
        if body is None:
            rules.append((conds, None))
            continue
        rel = "rooms/%s/%s.svg" % (wall, stem)
        if rel not in [r for r, _, _ in written]:
            save(rel, w, h, [G(body, "translate(%s %s)" % (f(-x0), f(-y0)))])
        rules.append((conds, rel))
    WALL_OBJECTS.append((wall, name, box, rules))
    files = [r for _, r in rules if r]
    note(files[0] if len(files) == 1 else "rooms/%s/{%s}.svg" % (wall, ",".join(r.split("/")[-1][:-4] for r in files)), what, state,
         "box %dx%d at (%d, %d): %s on %s" % (w, h, x0, y0, name, wall))


def counter_wall(b):
    b += pendant(300, 0, 140) + pendant(760, 0, 110)
    # menu board
    b += [R(380, 160, 220, 260, "#2f4a3c", 10, OUT, 6), TEXT("MENU", 490, 205, 36, "#f2f2ea", 6),
          L(410, 260, 570, 260, "#f2f2ea99", 6), L(410, 300, 540, 300, "#f2f2ea99", 6), L(410, 340, 560, 340, "#f2f2ea99", 6),
          L(410, 380, 520, 380, "#f2f2ea99", 6)]
    # cup cabinet on the wall: the cups and the lower doors are overlays
    b += [R(640, 140, 380, 600, WOOD, 14, OUT, 7), R(664, 164, 332, 230, "#6d4328", 6, OUT, 4), R(664, 380, 332, 16, WOOD_D, 0, None, 0),
          R(664, 420, 332, 296, "#3d2a20", 8, OUT, 5)]
    # counter, with the hollow behind the screwed panel (the panel is an overlay)
    b += [R(-10, 780, 1100, 40, WOOD_D, 6, OUT, 6), R(0, 820, 1080, 310, WOOD, 0, OUT, 6)]
    for x in range(40, 1080, 120):
        b.append(L(x, 840, x, 1110, WOOD_D, 4))
    b += [R(380, 880, 320, 200, "#2a1d16", 10, OUT, 6)]
    b.append(capsule_machine(205, 610, 0.5, False))
    # coffee machine
    b += [R(430, 560, 170, 220, "#7d766f", 16, OUT, 6), R(455, 590, 120, 60, "#2a2e33", 8, OUT, 4), R(480, 680, 70, 20, INK, 4, None, 0),
          cup(515, 745, 0.3, 0)]


def shelf_row(wall, name, state, x0, dx, box, stem, looks, draw, what):
    """Four objects in a row on a wall (Left .. Right), each showing its input state's value as the
    close-up does; box is relative to the object's x."""
    bx, by, bw, bh = box
    for i, pos in enumerate(["Left", "CenterLeft", "CenterRight", "Right"]):
        x = x0 + i * dx
        st_ = state + pos
        wall_object(wall, name + pos, (x + bx, by, bw, bh),
                    [([(st_, v)], "%s_%d_%s" % (stem, v, look), [draw(x, v)]) for v, look in enumerate(looks)], what, st_ + " 0..3")


def counter_objects():
    shelf_row("Counter", "ShelfCup", "CoffeeCupInput", 705, 83, (-50, 290, 100, 90), "cup", ["right", "front", "left", "back"],
              lambda x, d: cup(x, 340, 0.42, d), "a cup on the wall shelf, handle 0 right, 1 front, 2 left, 3 back")
    doors_closed = [R(664, 420, 160, 296, WOOD_L, 8, OUT, 5), R(836, 420, 160, 296, WOOD_L, 8, OUT, 5), C(812, 560, 8, GOLD, OUT, 3),
                    C(848, 560, 8, GOLD, OUT, 3), R(814, 580, 44, 40, "#d8d2c8", 6, OUT, 4), P("M822 580 L822 570 Q822 558 836 558 Q850 558 850 570 L850 580", "none", OUT, 5)]
    doors_open = [POLY([(664, 420), (700, 440), (700, 696), (664, 716)], WOOD_L, OUT, 5), POLY([(996, 420), (960, 440), (960, 696), (996, 716)], WOOD_L, OUT, 5),
                  R(700, 640, 260, 12, WOOD_D, 0, None, 0)]
    wall_object("Counter", "CabinetDoors", (656, 412, 348, 312),
                [([("IsClearCoffeeCupMystery", 0)], "cabinet_closed", doors_closed),
                 ([("doGetMilk", 0)], "cabinet_open_milk", doors_open + [milk_carton(830, 600, 0.38)]),
                 ([], "cabinet_open", doors_open)],
                "the cabinet's lower doors: shut with a padlock / open with the milk inside / open and empty",
                "IsClearCoffeeCupMystery 0 / doGetMilk 0 / taken")
    panel = [R(380, 880, 320, 200, "#b47b4c", 10, OUT, 6)] + [screw(x, y, 12) for x, y in [(405, 905), (675, 905), (405, 1055), (675, 1055)]] + \
            [cow_head(540, 980, 0.38)]
    panel_open = [POLY([(380, 880), (320, 860), (320, 1100), (380, 1080)], "#b47b4c", OUT, 6), screw(560, 1066, 9), screw(600, 1070, 9)]
    wall_object("Counter", "DrawerPanel", (310, 850, 400, 260),
                [([("doUseDriver", 0)], "panel_screwed", panel),
                 ([("doGetPhotoA", 0)], "panel_open_photo", panel_open + [G(photo_frame(120, 92, [cup(60, 46, 0.2, 2)]), "translate(480 930)")]),
                 ([], "panel_open", panel_open)],
                "the panel under the counter: four screws / swung open with the photo / open and empty",
                "doUseDriver 0 / doGetPhotoA 0 / taken")
    wall_object("Counter", "CapsuleInTray", (178, 721, 54, 54),
                [([("doUseMoney", 1), ("doGetDriver", 0)], "capsule_tray",
                  [C(205, 748, 20, "#6fb0e8", OUT, 4), P("M185 748 A20 20 0 0 0 225 748 Z", WHITE, OUT, 4)]),
                 ([], None, None)],
                "the capsule lying in the machine's tray", "doUseMoney 1 and doGetDriver 0")


def showcase_wall(b):
    b.append(ice_poster(200, 290, 0.8))
    # pudding display (upper shelf and lower locked case)
    b += [R(390, 300, 320, 830, "#eef6f8", 18, OUT, 7), R(410, 330, 280, 330, GLASS, 8, OUT, 5), R(410, 560, 280, 14, "#b7ccd4", 0, None, 0)]
    b += [R(414, 814, 272, 142, "#cfe3ea", 10, OUT, 5)]
    b += [R(390, 1000, 320, 120, "#dfeef2", 10, OUT, 6), TEXT("PUDDING", 550, 1060, 34, "#5b9bd8", 6)]
    # cookie table and tray, low enough to stay clear of the right move button
    b += [R(720, 860, 340, 30, WOOD_D, 8, OUT, 6), R(740, 890, 24, 230, WOOD_D, 0, OUT, 5), R(1016, 890, 24, 230, WOOD_D, 0, OUT, 5)]
    b.append(cookie_tray(888, 778, 0.74))
    # balloons' weight on the floor
    b += [R(840, 1080, 100, 60, GREY_D, 14, OUT, 5)]


def freezer_front(open_, bottle_=False):
    b = [freezer(210, 1000, 0.4, open_)]
    if bottle_:
        b.append(bottle(210, 846, 0.26))
    for i, c in enumerate(["pink", "blue", "yellow", "brown", "green"]):
        b.append(color_button(210 - 128 + i * 64, 1000 + 0.4 * 120, 0.36, c))
    return b


def showcase_objects():
    wall_object("Showcase", "FreezerLid", (28, 786, 364, 380),
                [([("IsClearIceColorMystery", 0)], "freezer_closed", freezer_front(False)),
                 ([("doGetBottle", 0)], "freezer_open_bottle", freezer_front(True, True)),
                 ([], "freezer_open", freezer_front(True))],
                "the freezer: lid shut / open with the frozen bottle / open and empty", "IsClearIceColorMystery 0 / doGetBottle 0 / taken")
    shelf_row("Showcase", "ShelfPudding", "PuddingInput", 445, 70, (-33, 484, 66, 66), "pudding", ["none", "cherry", "cream", "mint"],
              lambda x, t: pudding(x, 520, 0.3, t), "a pudding on the display shelf, topping 0 none, 1 cherry, 2 cream, 3 mint")
    wall_object("Showcase", "PuddingCaseDoor", (384, 804, 312, 154),
                [([("IsClearPuddingMystery", 0)], "case_closed", [pudding_case_front(550, 880, 0.34, False)]),
                 ([("doGetBinoculars", 0)], "case_open_binoculars", [pudding_case_front(550, 880, 0.34, True), binoculars(550, 884, 0.3)]),
                 ([], "case_open", [pudding_case_front(550, 880, 0.34, True)])],
                "the pudding display's lower case: locked / open with the binoculars / open and empty",
                "IsClearPuddingMystery 0 / doGetBinoculars 0 / taken")


def entrance_wall(b):
    b += [R(360, 210, 360, 950, "#6d4328", 10, OUT, 7)]  # door frame (door picture sits on it)
    b += [R(330, 180, 420, 40, WOOD_D, 8, OUT, 6), R(300, 1130, 480, 30, "#b9b2aa", 6, OUT, 5)]
    b += [R(52, 174, 266, 352, "#4a3020", 12, OUT, 6)]  # the recess behind the cow poster
    b.append(chalkboard(195, 880, 0.3))
    b += [L(80, 990, 40, 1140, WOOD_D, 14), L(310, 990, 350, 1140, WOOD_D, 14)]
    b.append(cow_picture(885, 330, 0.42))
    b.append(door_panel_small(885, 760, 0.8))
    b.append(R(820, 1050, 130, 70, "#9fc48a", 14, OUT, 5))  # door mat / plant pot
    b += [P("M850 1050 Q830 980 860 940 M885 1050 Q885 960 900 920 M920 1050 Q950 990 930 950", "none", "#4e8a3a", 10)]


def entrance_objects():
    frame_open = [POLY([(104, 180), (52, 166), (52, 534), (104, 520)], "#a86f45", OUT, 6), POLY([(98, 192), (60, 182), (60, 518), (98, 508)], "#c9b8a6", OUT, 4)]
    wall_object("Entrance", "PosterFrame", (40, 160, 290, 380),
                [([("IsClearCawMarkMystery", 0)], "poster_closed", [cow_poster(185, 350, 0.36)]),
                 ([("doGetHammer", 0)], "poster_open_hammer", frame_open + [hammer(195, 360, 0.42)]),
                 ([], "poster_open", frame_open)],
                "the cow poster: hanging / swung open with the hammer in the recess / open and empty",
                "IsClearCawMarkMystery 0 / doGetHammer 0 / taken")
    letters = [TEXT(ch, 195 + (-325 + i * 130) * 0.3, 934, 24, "#f2f2ea", 4.5) for i, ch in enumerate("COFFEE")]
    wall_object("Entrance", "BoardLetters", (60, 914, 270, 40),
                [([("IsClearCoffeeCafeMystery", 1)], "board_letters", letters), ([], None, None)],
                "COFFEE chalked on the board's six lines", "IsClearCoffeeCafeMystery 1")
    drawer_closed = [R(120, 996, 150, 40, WOOD_L, 6, OUT, 5), R(178, 1010, 34, 10, GOLD, 5, OUT, 3)]
    drawer_open = [R(120, 996, 150, 40, "#6d4328", 6, OUT, 5), POLY([(120, 1036), (270, 1036), (282, 1060), (108, 1060)], WOOD_L, OUT, 4)]
    wall_object("Entrance", "BoardDrawer", (100, 990, 190, 76),
                [([("IsClearCoffeeCafeMystery", 0)], "board_drawer_closed", drawer_closed),
                 ([("doGetPhotoB", 0)], "board_drawer_open_photo", drawer_open + [G(photo_frame(70, 54, []), "translate(160 1000)")]),
                 ([], "board_drawer_open", drawer_open)],
                "the chalkboard's drawer: shut / pulled out with the photo / pulled out and empty",
                "IsClearCoffeeCafeMystery 0 / doGetPhotoB 0 / taken")
    for i, (pos, c) in enumerate([("Top", "blue"), ("Middle", "brown"), ("Bottom", "green")]):
        y = 760 + (-120 + i * 120) * 0.8
        st_ = "MedalInput" + pos
        used = "doUseMedal" + c.capitalize()
        wall_object("Entrance", "Medal" + pos, (885 - 38, y - 38, 76, 76),
                    [([(used, 0)], None, None)] +
                    [([(st_, d)], "medal_%s_%d_%s" % (c, d, nm), [medal(885, y, 0.31, c, d * 90)]) for d, nm in enumerate(["up", "right", "down", "left"])],
                    "the %s medal set in the panel beside the door, its cow face 0 up, 1 right, 2 down, 3 left" % c,
                    "%s 1 and %s 0..3 (nothing while %s 0)" % (used, st_, used))


def window_wall(b):
    b += street(190, 110, 700, 500, 1.0)
    b.append(shop_across(540, 400, 0.5, False))
    b += [R(170, 90, 740, 540, "none", 10, WOOD, 26), R(170, 90, 740, 540, "none", 10, OUT, 5),
          L(540, 100, 540, 620, WOOD, 16), R(150, 620, 780, 30, WOOD_D, 8, OUT, 5)]
    b += [P("M190 110 Q260 300 200 620 L190 620 Z", "#f3a6b5", OUT, 4), P("M890 110 Q820 300 880 620 L890 620 Z", "#f3a6b5", OUT, 4)]
    # table
    b += [R(240, 760, 600, 40, WOOD, 10, OUT, 6), R(270, 800, 30, 330, WOOD_D, 0, OUT, 5), R(780, 800, 30, 330, WOOD_D, 0, OUT, 5),
          E(560, 1120, 300, 16, "#00000022", None, 0)]
    # cushion for the cat (the phone, the jar, the coin, the bowl and the cable are overlays)
    b += [E(150, 1150, 140, 40, "#b58ad8", OUT, 5)]


def window_objects():
    wall_object("Window", "CoinGlint", (630, 1062, 56, 56),
                [([("doGetMoney", 0)], "coin_glint", [C(655, 1090, 16, GOLD, OUT, 3), P("M672 1072 L676 1064 M680 1080 L688 1077", "none", "#fff3b0", 3)]),
                 ([], None, None)],
                "the coin glinting under the table", "doGetMoney 0")
    phone_charged = [phone_body(430, 748, 0.12, "#bfe3f2"), cow_head(430, 752, 0.1),
                     P("M430 786 Q432 800 452 804", "none", OUT, 5), P("M430 786 Q432 800 452 804", "none", WHITE, 2.5)]
    wall_object("Window", "TablePhone", (400, 700, 64, 112),
                [([("doUseChargingCable", 0)], "phone_dead", [phone_body(430, 748, 0.12, "#1b1b1e")]),
                 ([], "phone_charged", phone_charged)],
                "the phone on the table: dark / lit, with the cable plugged in", "doUseChargingCable 0 / 1")
    jar_medal = [cookie_jar(700, 700, 0.17, True), medal(700, 690, 0.13, "brown")]
    wall_object("Window", "TableCookieJar", (640, 630, 190, 136),
                [([("IsClearCookieMystery", 0)], "jar_closed", [cookie_jar(700, 700, 0.17, False)]),
                 ([("doGetMedalBrown", 0)], "jar_open_medal", jar_medal),
                 ([], "jar_open", [cookie_jar(700, 700, 0.17, True)])],
                "the cookie jar on the table: lid locked / lid off with the brown medal / lid off and empty",
                "IsClearCookieMystery 0 / doGetMedalBrown 0 / taken")
    wall_object("Window", "CatBowl", (284, 1134, 92, 54),
                [([("doUseMilk", 0)], "bowl_empty", [bowl(330, 1160, 0.4, False)]), ([], "bowl_milk", [bowl(330, 1160, 0.4, True)])],
                "the cat's bowl: empty / full of milk", "doUseMilk 0 / 1")
    wall_object("Window", "CableOnCushion", (70, 1110, 160, 64),
                [([("doUseMilk", 1), ("doGetChargingCable", 0)], "cushion_cable", [cable(150, 1142, 0.3)]), ([], None, None)],
                "the charging cable left on the cushion once the cat has moved", "doUseMilk 1 and doGetChargingCable 0")


def closeup_wall(b, wains_y=900, floor_y=1180):
    b += room_wall(wains_y=wains_y, floor_y=floor_y)


def build_rooms():
    # ---------------- walls
    for name, fn, what in [("Counter", counter_wall, "counter wall: capsule machine (left), drawer panel under the counter (centre), cup cabinet (right)"),
                           ("Showcase", showcase_wall, "showcase wall: ice poster and freezer (left), pudding display (centre), cookie tray and balloons' weight (right)"),
                           ("Entrance", entrance_wall, "entrance wall: cow poster and chalkboard (left), door frame (centre), three-cows picture and medal panel (right)"),
                           ("Window", window_wall, "window wall: window with the shop across the street, table with phone and cookie jar, cat cushion and bowl")]:
        b = room_wall()
        fn(b)
        save("rooms/%s/bg.svg" % name, VW, VH, b)
        note("rooms/%s/bg.svg" % name, what, "always", "view background, 1080x1300")
    counter_objects()
    showcase_objects()
    entrance_objects()
    window_objects()

    for wall, rows in [("Counter", [("ToCapsule", 205, 600, 260, 400), ("ToDrawer", 540, 980, 340, 220), ("ToCupShelf", 830, 440, 400, 620)]),
                       ("Showcase", [("ToFreezer", 210, 1000, 360, 300), ("ToPuddingCase", 550, 720, 340, 840), ("ToBalloons", 890, 330, 300, 440)]),
                       ("Entrance", [("ToCowPoster", 185, 350, 300, 380), ("ToChalkboard", 195, 900, 300, 300), ("ToDoorPanel", 885, 760, 200, 340)]),
                       ("Window", [("ToWindowView", 540, 360, 700, 500), ("ToTable", 430, 740, 200, 120), ("ToCookieJar", 700, 700, 120, 140),
                                   ("ToUnderTable", 620, 1000, 400, 260), ("ToCat", 200, 1110, 340, 200)])]:
        for name, x, y, w, h in rows:
            note("(tap area)", name, "move handler to the close-up", "centre (%d, %d), box %dx%d on %s" % (x, y, w, h, wall))

    # wall overlays that follow the close-ups' states
    save("rooms/Entrance/door_closed.svg", 340, 940, [door(170, 470, 1.0, False)])
    note("rooms/Entrance/door_closed.svg", "the café door, shut (sign CLOSED)", "IsClearMedalMystery 0", "centre (540, 685) on Entrance")
    save("rooms/Entrance/door_open.svg", 560, 1020, [door(390, 510, 1.0, True)])
    note("rooms/Entrance/door_open.svg", "the door swung open, sunny street outside: tap = ClearDoor", "IsClearMedalMystery 1",
         "centre (430, 685) on Entrance (the open leaf hangs to the left)")
    for pose, st_ in [("sleep", "doUseMilk 0"), ("drink", "doUseMilk 1")]:
        save("rooms/Window/cat_%s.svg" % pose, 360, 240, [cat(180, 140, 0.8, pose)])
    note("rooms/Window/cat_sleep.svg", "small cat curled up on the cushion", "doUseMilk 0", "centre (160, 1100) on Window")
    note("rooms/Window/cat_drink.svg", "small cat at the bowl", "doUseMilk 1", "centre (260, 1090) on Window")
    for c in BALLOON:
        save("rooms/Showcase/balloon_%s.svg" % c, 90, 200, [balloon(45, 60, 0.4, BALLOON[c], 200)])
    note("rooms/Showcase/balloon_<colour>.svg", "small balloon for the Showcase wall (white, red, yellow, blue, green), string hanging down",
         "BalloonInput<Pos> 0..4", "centres x 800, 860, 920, 980, y 330 on Showcase (string ends at the weight)")
    save("rooms/Showcase/ice_poster.svg", 300, 460, [ice_poster(150, 230, 1.0)])
    note("rooms/Showcase/ice_poster.svg", "the 今日のアイス poster alone, large: cone with scoops bottom-up brown, pink, green, yellow, blue",
         "always", "already drawn in Showcase/bg.svg at (200, 290) scale 0.8; use for a larger look if wanted")
    save("rooms/Entrance/cow_picture.svg", 260, 660, [cow_picture(130, 330, 1.0)])
    note("rooms/Entrance/cow_picture.svg", "the framed picture beside the door alone: three cows, top to bottom facing right, down, left",
         "always", "already drawn in Entrance/bg.svg at (885, 330) scale 0.42")

    # ---------------- Capsule
    b = room_wall(wains_y=820, floor_y=1300)
    b += [R(-10, 1150, 1100, 40, WOOD_D, 6, OUT, 6), R(-10, 1190, 1100, 120, WOOD, 0, OUT, 6)]
    save("rooms/Capsule/bg.svg", VW, VH, b)
    note("rooms/Capsule/bg.svg", "close-up background: wall and counter top", "always", "view background")
    for cap in (False, True):
        nm = "capsule" if cap else "empty"
        save("rooms/Capsule/machine_%s.svg" % nm, 520, 1100, [capsule_machine(260, 520, 1.5, cap)])
    note("rooms/Capsule/machine_empty.svg", "capsule toy machine, tray empty", "doUseMoney 0 (or doGetDriver 1)", "centre (540, 620)")
    note("rooms/Capsule/machine_capsule.svg", "the same machine with a blue capsule in the tray", "doUseMoney 1 and doGetDriver 0", "centre (540, 620)")
    save("rooms/Capsule/capsule.svg", 130, 130, [C(65, 65, 58, "#6fb0e8", OUT, 7), P("M7 65 A58 58 0 0 0 123 65 Z", WHITE, OUT, 7),
                                                P("M32 34 Q46 18 65 16", "none", WHITE, 9)])
    note("rooms/Capsule/capsule.svg", "the capsule alone (tap target doGetDriver), to lay over machine_empty", "doUseMoney 1 and doGetDriver 0",
         "centre (540, 1004) (in the tray)")
    save("rooms/Capsule/coin.svg", 90, 90, [coin(45, 45, 0.5)])
    note("rooms/Capsule/coin.svg", "the coin put in the slot (GiveMoneyAnim _moneySprite)", "shown by GiveMoneyAnim", "centre (465, 707) (over the slot)")
    note("(tap area)", "coin slot of the machine", "doUseMoney (needs Money)", "centre (465, 707), about 90x130")

    # ---------------- Drawer
    b = [R(0, 0, VW, VH, WOOD, 0, None, 0)] + [L(x, 0, x, VH, WOOD_D, 5) for x in range(60, VW, 160)] + [R(-10, 0, 1100, 90, WOOD_D, 0, OUT, 6)]
    b += [R(160, 300, 760, 560, "#2a1d16", 16, OUT, 7), R(190, 330, 700, 500, "#3d2a20", 10, None, 0)]
    save("rooms/Drawer/bg.svg", VW, VH, b)
    note("rooms/Drawer/bg.svg", "counter front close up with a dark hollow behind the panel", "always", "view background")
    save("rooms/Drawer/panel_screwed.svg", 800, 600, [R(10, 10, 780, 580, "#b47b4c", 18, OUT, 8), R(60, 60, 680, 480, "none", 12, "#96603a", 6)]
         + [screw(x, y, 26) for x, y in [(50, 50), (750, 50), (50, 550), (750, 550)]] + [cow_head(400, 300, 0.9)])
    note("rooms/Drawer/panel_screwed.svg", "wooden panel held by four screws", "doUseDriver 0", "centre (540, 580)")
    save("rooms/Drawer/panel_open.svg", 800, 600, [POLY([(20, 40), (200, 10), (200, 590), (20, 560)], "#b47b4c", OUT, 7),
                                                   screw(60, 80, 18), screw(60, 520, 18)]
         + [screw(x, y, 14) for x, y in [(420, 560), (470, 575), (540, 560), (600, 572)]])
    note("rooms/Drawer/panel_open.svg", "panel swung open to the left, loose screws at the foot", "doUseDriver 1", "centre (540, 580)")
    save("rooms/Drawer/photo.svg", 260, 200, photo_frame(260, 200, [cup(130, 100, 0.45, 2)]))
    note("rooms/Drawer/photo.svg", "a photo lying in the hollow (tap target doGetPhotoA)", "doUseDriver 1 and doGetPhotoA 0", "centre (540, 640)")

    # ---------------- CupShelf
    b = [R(0, 0, VW, VH, WOOD, 0, None, 0), R(40, 60, 1000, 600, "#6d4328", 10, OUT, 7), R(40, 520, 1000, 40, WOOD_D, 0, OUT, 5),
         R(40, 690, 1000, 40, WOOD_D, 6, OUT, 5)]
    save("rooms/CupShelf/bg.svg", VW, VH, b)
    note("rooms/CupShelf/bg.svg", "cabinet close up: open upper shelf for the cups, lower part framed for the doors", "always", "view background")
    for d, nm in enumerate(["right", "front", "left", "back"]):
        save("rooms/CupShelf/cup_%d_%s.svg" % (d, nm), 240, 260, [cup(120, 150, 0.95, d)])
    note("rooms/CupShelf/cup_<n>_<dir>.svg", "mug with its handle: 0 right, 1 front (loop toward you), 2 left, 3 back (handle peeks over the rim)",
         "CoffeeCupInput{Left,CenterLeft,CenterRight,Right} 0..3", "centres x 180, 420, 660, 900, y 400")
    save("rooms/CupShelf/cabinet_closed.svg", 880, 460, [cabinet_lower(440, 230, 1.0, False)])
    save("rooms/CupShelf/cabinet_open.svg", 1080, 500, [cabinet_lower(540, 250, 1.0, True)])
    note("rooms/CupShelf/cabinet_closed.svg", "lower cabinet doors shut with a padlock", "IsClearCoffeeCupMystery 0", "centre (540, 990)")
    note("rooms/CupShelf/cabinet_open.svg", "lower cabinet with its doors wide open, dark inside", "IsClearCoffeeCupMystery 1", "centre (540, 990)")
    save("rooms/CupShelf/milk.svg", 160, 340, [milk_carton(80, 190, 1.0)])
    note("rooms/CupShelf/milk.svg", "milk carton standing inside the cabinet (tap target doGetMilk)", "IsClearCoffeeCupMystery 1 and doGetMilk 0", "centre (540, 950)")

    # ---------------- Freezer
    b = room_wall(wains_y=700, floor_y=1200)
    save("rooms/Freezer/bg.svg", VW, VH, b)
    note("rooms/Freezer/bg.svg", "close-up background: wall and floor", "always", "view background")
    save("rooms/Freezer/freezer_closed.svg", 960, 700, [freezer(480, 270, 1.0, False)])
    save("rooms/Freezer/freezer_open.svg", 960, 1000, [freezer(480, 570, 1.0, True)])
    note("rooms/Freezer/freezer_closed.svg", "chest freezer, lid shut; front panel with five empty slot frames", "IsClearIceColorMystery 0",
         "centre (540, 830); slot frames at x 220, 380, 540, 700, 860, y 710")
    note("rooms/Freezer/freezer_open.svg", "the same freezer, lid raised, frosty inside (same front panel)", "IsClearIceColorMystery 1",
         "centre (540, 680) (its front panel lines up with the closed one)")
    for c in ICE:
        save("rooms/Freezer/button_%s.svg" % c, 140, 150, [color_button(70, 70, 1.0, c)])
        save("rooms/Freezer/button_%s_pressed.svg" % c, 140, 150, [color_button(70, 70, 1.0, c, True)])
        save("rooms/Freezer/slot_%s.svg" % c, 110, 110, [C(55, 55, 46, ICE[c], OUT, 5), E(40, 38, 12, 7, "#ffffff88", None, 0)])
    save("rooms/Freezer/slot_blank.svg", 110, 110, [C(55, 55, 46, "none", "#c8d6dc", 5)])
    note("rooms/Freezer/button_<colour>.svg", "round colour button (pink, blue, yellow, brown, green); button_<colour>_pressed.svg: pushed in",
         "IceColorInput<Colour> (PushableButton shows _pressed)", "centres x 220, 380, 540, 700, 860, y 980")
    note("rooms/Freezer/slot_<colour>.svg", "a scoop of that colour for an IceColorTexture slot; slot_blank: empty ring", "IceColorTexture _spriteDefs",
         "centres x 220, 380, 540, 700, 860, y 710 (on the frames)")
    save("rooms/Freezer/bottle.svg", 200, 400, [bottle(100, 210, 1.0)])
    note("rooms/Freezer/bottle.svg", "frozen glass bottle with the blue medal inside (tap target doGetBottle)", "IsClearIceColorMystery 1 and doGetBottle 0",
         "centre (540, 430) (inside the open freezer)")

    # ---------------- PuddingCase
    b = room_wall(wains_y=640, floor_y=1240)
    b += [R(60, 100, 960, 480, "#eef6f8", 18, OUT, 7), R(90, 130, 900, 420, GLASS, 8, OUT, 5), R(90, 480, 900, 24, "#b7ccd4", 0, None, 0),
          R(60, 580, 960, 40, "#dfeef2", 8, OUT, 6)]
    save("rooms/PuddingCase/bg.svg", VW, VH, b)
    note("rooms/PuddingCase/bg.svg", "display fridge close up: glass upper shelf for the puddings", "always", "view background")
    for t, nm in enumerate(["none", "cherry", "cream", "mint"]):
        save("rooms/PuddingCase/pudding_%d_%s.svg" % (t, nm), 220, 260, [pudding(110, 150, 1.0, t)])
    note("rooms/PuddingCase/pudding_<n>_<topping>.svg", "pudding with topping 0 none, 1 cherry, 2 cream, 3 mint",
         "PuddingInput{Left,CenterLeft,CenterRight,Right} 0..3", "centres x 195, 425, 655, 885, y 390")
    save("rooms/PuddingCase/case_closed.svg", 820, 440, [pudding_case_front(410, 220, 1.0, False)])
    save("rooms/PuddingCase/case_open.svg", 960, 480, [pudding_case_front(490, 240, 1.0, True)])
    note("rooms/PuddingCase/case_closed.svg", "lower glass case, locked", "IsClearPuddingMystery 0", "centre (540, 900)")
    note("rooms/PuddingCase/case_open.svg", "lower case with its glass door open to the left", "IsClearPuddingMystery 1", "centre (460, 900)")
    save("rooms/PuddingCase/binoculars.svg", 240, 220, [binoculars(120, 110, 1.0)])
    note("rooms/PuddingCase/binoculars.svg", "binoculars inside the case (tap target doGetBinoculars)", "IsClearPuddingMystery 1 and doGetBinoculars 0", "centre (540, 910)")

    # ---------------- Balloons
    b = room_wall(wains_y=900, floor_y=1180)
    b += [R(230, 1090, 170, 100, GREY_D, 20, OUT, 6), R(255, 1070, 120, 30, GREY, 10, OUT, 5)]
    save("rooms/Balloons/bg.svg", VW, VH, b)
    note("rooms/Balloons/bg.svg", "close-up background with the balloons' weight on the floor", "always", "view background")
    for c in BALLOON:
        save("rooms/Balloons/balloon_%s.svg" % c, 220, 860, [balloon(110, 140, 1.0, BALLOON[c], 700)])
    note("rooms/Balloons/balloon_<colour>.svg", "big balloon on a long string: white 0, red 1, yellow 2, blue 3, green 4",
         "BalloonInput{Left,CenterLeft,CenterRight,Right} 0..4", "centres x 195, 425, 655, 885, y 630 (strings end at the weight)")
    shreds = []
    for i, (dx, dy, rot) in enumerate([(-70, -60, 20), (60, -70, -30), (-80, 40, 60), (70, 50, -60), (0, -110, 0), (0, 80, 90)]):
        shreds.append(G([POLY([(-26, -12), (-6, -22), (4, -8), (24, -18), (20, 10), (0, 18), (-20, 10)], BALLOON["green"] if i % 2 else "#8fd49a", OUT, 4)],
                        "translate(%d %d) rotate(%d)" % (110 + dx, 150 + dy, rot)))
    burst = [L(110 + 60 * math.cos(a), 150 + 60 * math.sin(a), 110 + 100 * math.cos(a), 150 + 100 * math.sin(a), GOLD, 7)
             for a in [i * math.pi / 4 + 0.3 for i in range(8)]]
    save("rooms/Balloons/balloon_popped.svg", 220, 860,
         [P("M110 190 Q96 300 104 360 Q92 420 116 600 Q130 700 110 840", "none", OUT, 4), POLY([(98, 196), (122, 196), (110, 178)], BALLOON["green"], OUT, 4)]
         + burst + shreds)
    note("rooms/Balloons/balloon_popped.svg", "the burst green balloon: green shreds and a dangling string", "IsClearBalloonMystery 1 (the balloon that pops)", "same place as the balloon")
    save("rooms/Balloons/medal_green.svg", 160, 160, [medal(80, 80, 0.66, "green")])
    note("rooms/Balloons/medal_green.svg", "the green medal lying on the floor (tap target doGetMedalGreen)", "IsClearBalloonMystery 1 and doGetMedalGreen 0", "centre (760, 1200)")

    # ---------------- CowPoster
    b = room_wall(wains_y=1120, floor_y=1240)
    b += [R(130, 110, 820, 1060, "#4a3020", 18, OUT, 7)]  # recess behind the poster
    save("rooms/CowPoster/bg.svg", VW, VH, b)
    note("rooms/CowPoster/bg.svg", "wall with a dark recess where the poster hangs", "always", "view background")
    save("rooms/CowPoster/poster_closed.svg", 780, 1020, [cow_poster(390, 510, 1.0)])
    save("rooms/CowPoster/poster_open.svg", 340, 1100, [POLY([(320, 40), (20, 10), (20, 1090), (320, 1060)], "#a86f45", OUT, 8),
                                                       POLY([(300, 70), (44, 44), (44, 1056), (300, 1030)], "#c9b8a6", OUT, 5)])
    note("rooms/CowPoster/poster_closed.svg", "poster of a cow in a meadow in a wooden frame (the marks go on top)", "IsClearCawMarkMystery 0", "centre (540, 640)")
    note("rooms/CowPoster/poster_open.svg", "the frame swung open to the left (seen edge-on), the recess behind is in bg", "IsClearCawMarkMystery 1", "centre (170, 640)")
    save("rooms/CowPoster/cow_mark.svg", 150, 150, [cow_mark(75, 75, 1.0)])
    save("rooms/CowPoster/cow_mark_pressed.svg", 150, 150, [cow_mark(75, 75, 1.0), C(75, 75, 66, "#f4a9b855", "#e07b90", 6)])
    note("rooms/CowPoster/cow_mark.svg", "round cow stamp; cow_mark_pressed.svg: the same tinted pink (PushableButton image while pressed)", "CawMarkInput{UpperLeft,UpperRight,LowerLeft,LowerRight}",
         "centres UL (260, 260), UR (820, 260), LL (260, 1020), LR (820, 1020)")
    save("rooms/CowPoster/hammer.svg", 300, 300, [hammer(150, 160, 0.9)])
    note("rooms/CowPoster/hammer.svg", "small hammer in the recess (tap target doGetHammer)", "IsClearCawMarkMystery 1 and doGetHammer 0", "centre (540, 640)")

    # ---------------- Chalkboard
    b = room_wall(wains_y=960, floor_y=1200)
    b.append(chalkboard(540, 420, 1.0))
    b += [R(220, 790, 640, 180, WOOD, 10, OUT, 6)]
    save("rooms/Chalkboard/bg.svg", VW, VH, b)
    note("rooms/Chalkboard/bg.svg", "chalkboard reading MOO MOO, a drawn coffee cup and six blank lines; a drawer box below", "always", "view background")
    for ch in "ACEFO":
        save("rooms/Chalkboard/tile_%s.svg" % ch, 150, 150, [letter_tile(75, 75, 1.0, ch)])
    note("rooms/Chalkboard/tile_<L>.svg", "wooden letter tile A, C, E, F, O", "CoffeeCafeInput<L>", "centres x 180, 360, 540, 720, 900, y 1090")
    for ch in "ACEFO":
        save("rooms/Chalkboard/chalk_%s.svg" % ch, 110, 100, [TEXT(ch, 55, 50, 70, "#f2f2ea", 9)])
    note("rooms/Chalkboard/chalk_<L>.svg", "a chalked letter A, C, E, F, O for the board's six lines, as typed (TypedAnswerSlots _spriteDefs)",
         "the latest CoffeeCafe inputs", "centres x 215, 345, 475, 605, 735, 865, y 615 (just above the lines)")
    save("rooms/Chalkboard/board_word.svg", 820, 100, [TEXT(ch, 85 + i * 130, 50, 70, "#f2f2ea", 9) for i, ch in enumerate("COFFEE")])
    note("rooms/Chalkboard/board_word.svg", "COFFEE chalked on the six lines", "IsClearCoffeeCafeMystery 1", "centre (540, 615)")
    save("rooms/Chalkboard/drawer_closed.svg", 620, 160, [small_drawer(310, 80, 1.0, False)])
    save("rooms/Chalkboard/drawer_open.svg", 700, 300, [small_drawer(350, 80, 1.0, True)])
    note("rooms/Chalkboard/drawer_closed.svg", "the board's drawer shut, with a keyhole", "IsClearCoffeeCafeMystery 0", "centre (540, 880)")
    note("rooms/Chalkboard/drawer_open.svg", "the drawer pulled out", "IsClearCoffeeCafeMystery 1", "centre (540, 950)")
    save("rooms/Chalkboard/photo.svg", 200, 150, photo_frame(200, 150, [pudding(100, 70, 0.36, 1)]))
    note("rooms/Chalkboard/photo.svg", "photo lying in the open drawer (tap target doGetPhotoB)", "IsClearCoffeeCafeMystery 1 and doGetPhotoB 0", "centre (540, 1000)")

    # ---------------- DoorPanel
    b = room_wall(wains_y=1200, floor_y=1260)
    b += [R(290, 60, 500, 1180, "#b99a7a", 24, OUT, 8), R(320, 90, 440, 1120, "none", 16, "#a3856a", 6)]
    for i, c in enumerate(["blue", "brown", "green"]):
        y = 300 + i * 350
        b += [C(540, y, 140, MEDAL[c][1], OUT, 7), C(540, y, 120, "#4a3a30", OUT, 5), C(540, y, 100, "#3a2c24", None, 0)]
    b += [screw(330, 100), screw(750, 100), screw(330, 1200), screw(750, 1200)]
    b.append(cow_picture(940, 420, 0.78))
    save("rooms/DoorPanel/bg.svg", VW, VH, b)
    note("rooms/DoorPanel/bg.svg", "panel with three round recesses rimmed top blue, middle brown, bottom green; the three-cows picture hangs at the right edge",
         "always", "view background")
    solved = [R(6, 6, 488, 1168, "none", 24, GOLD, 10)]
    for i in range(3):
        solved += [C(250, 240 + i * 350, 146, "none", GOLD, 12), C(250, 240 + i * 350, 160, "none", "#fff3b0", 6)]
    solved += [C(250, 60, 30, "#7fd08a", OUT, 5), P("M236 60 L247 71 L266 50", "none", WHITE, 6)]
    save("rooms/DoorPanel/panel_solved.svg", 500, 1180, solved)
    note("rooms/DoorPanel/panel_solved.svg", "the panel done: gold rings round the three medals and a green lamp with a tick at the top",
         "IsClearMedalMystery 1", "centre (540, 650) (over the panel, under the medals)")
    for c in MEDAL:
        for d, nm in enumerate(["up", "right", "down", "left"]):
            save("rooms/DoorPanel/medal_%s_%d_%s.svg" % (c, d, nm), 240, 240, [medal(120, 120, 1.0, c, d * 90)])
    note("rooms/DoorPanel/medal_<colour>_<n>_<dir>.svg", "medal set in its recess, cow face (and gold notch) pointing 0 up, 1 right, 2 down, 3 left",
         "doUseMedal<Colour> 1 and MedalInput{Top,Middle,Bottom} 0..3", "centres (540, 300) blue, (540, 650) brown, (540, 1000) green")

    # ---------------- UnderTable
    b = [R(0, 0, VW, VH, "#5a4030", 0, None, 0), R(0, 0, VW, 140, WOOD_D, 0, OUT, 6), R(0, 700, VW, 600, "#a57c56", 0, None, 0)]
    b += [L(0, y, VW, y, "#8e6a48", 5) for y in range(760, VH, 90)]
    b += [R(90, 130, 70, 900, WOOD_D, 0, OUT, 6), R(920, 130, 70, 900, WOOD_D, 0, OUT, 6), E(540, 1050, 360, 60, "#00000033", None, 0)]
    b += [C(300, 960, 10, "#d8c8b0", None, 0), C(820, 880, 7, "#d8c8b0", None, 0), E(400, 1160, 50, 14, "#8e6a48", None, 0)]
    save("rooms/UnderTable/bg.svg", VW, VH, b)
    note("rooms/UnderTable/bg.svg", "dim view under the window table, table legs, floor boards", "always", "view background")
    save("rooms/UnderTable/coin.svg", 140, 140, [coin(70, 70, 0.8), P("M110 20 L118 4 M126 32 L140 26", "none", "#fff3b0", 5)])
    note("rooms/UnderTable/coin.svg", "a 100 coin glinting on the floor (tap target doGetMoney)", "doGetMoney 0", "centre (700, 1040)")

    # ---------------- Cat
    b = room_wall(wains_y=520, floor_y=760)
    b += [E(340, 1000, 280, 90, "#b58ad8", OUT, 6), E(340, 985, 230, 60, "#c9a3e6", None, 0)]
    save("rooms/Cat/bg.svg", VW, VH, b)
    note("rooms/Cat/bg.svg", "floor corner with the cat's purple cushion", "always", "view background")
    save("rooms/Cat/cat_sleeping.svg", 900, 500, [cat(300, 260, 1.5, "sleep")])
    save("rooms/Cat/cat_bowl.svg", 900, 500, [cat(650, 290, 1.3, "drink")])
    note("rooms/Cat/cat_sleeping.svg", "ginger cat curled asleep on the cushion (over the cable)", "doUseMilk 0", "centre (540, 900) (cat on the left half)")
    note("rooms/Cat/cat_bowl.svg", "the cat sitting at its bowl, lapping", "doUseMilk 1", "centre (540, 900) (cat on the right half)")
    save("rooms/Cat/bowl_empty.svg", 240, 120, [bowl(120, 50, 1.0, False)])
    save("rooms/Cat/bowl_milk.svg", 240, 120, [bowl(120, 50, 1.0, True)])
    note("rooms/Cat/bowl_empty.svg", "blue cat bowl, empty (tap target doUseMilk with Milk)", "doUseMilk 0", "centre (880, 1100)")
    note("rooms/Cat/bowl_milk.svg", "the bowl full of milk (GiveMilkAnim _milkSprite)", "doUseMilk 1", "centre (880, 1100)")
    save("rooms/Cat/cable.svg", 440, 120, [cable(220, 60, 1.0)])
    note("rooms/Cat/cable.svg", "charging cable on the cushion (tap target doGetChargingCable)", "doUseMilk 1 and doGetChargingCable 0",
         "centre (330, 990) (under the sleeping cat: draw it below the cat)")

    # ---------------- Table
    b = [R(0, 0, VW, 260, WALL, 0, None, 0)] + table_top(240)
    b += [E(860, 1120, 120, 40, "#00000018", None, 0), cup(860, 1060, 0.6, 0)]
    save("rooms/Table/bg.svg", VW, VH, b)
    note("rooms/Table/bg.svg", "table top close up (a mug in the corner)", "always", "view background")
    save("rooms/Table/phone_dead.svg", 380, 660, [phone_body(190, 330, 1.0, "#15151a"),
                                                 R(150, 300, 60, 30, "none", 4, "#e5604f", 4), R(210, 308, 6, 14, "#e5604f", 0, None, 0),
                                                 R(156, 306, 10, 18, "#e5604f", 0, None, 0)])
    scr = LG("scr", 0, 70, 0, 590, [(0, "#bfe3f2"), (1, "#fde3ec")])
    save("rooms/Table/phone_charged.svg", 380, 660, [scr, phone_body(190, 330, 1.0, "url(#scr)"), cow_head(190, 360, 0.8),
                                                    R(290, 84, 40, 18, "none", 3, OUT, 3), R(294, 88, 32, 10, GREEN, 0, None, 0)])
    note("rooms/Table/phone_dead.svg", "smartphone with a black screen and an empty-battery sign", "doUseChargingCable 0", "centre (540, 650)")
    note("rooms/Table/phone_charged.svg", "the phone lit: pastel screen with a cow face, full battery", "doUseChargingCable 1", "centre (540, 650)")
    cable_d = "M20 20 L20 60 Q24 150 160 170 Q330 190 560 130"
    save("rooms/Table/phone_cable.svg", 560, 240, [P(cable_d, "none", OUT, 18), P(cable_d, "none", WHITE, 9), R(0, 0, 40, 40, WHITE, 6, OUT, 4)])
    note("rooms/Table/phone_cable.svg", "the charging cable plugged into the phone's foot, running off to the right", "doUseChargingCable 1",
         "centre (800, 1100) (its plug at the top left touches the phone's foot at (540, 980))")
    save("rooms/Table/play_icon.svg", 160, 160, [C(80, 80, 72, "#00000066", WHITE, 8), POLY([(60, 46), (60, 114), (116, 80)], WHITE, None, 0)])
    note("rooms/Table/play_icon.svg", "round play icon over the screen (SmartphoneAnim _playIconObj)", "shown while the clip is not playing, doUseChargingCable 1",
         "centre (540, 650)")
    corners = {1: ("lowerleft", 70, 450), 2: ("upperright", 250, 130), 3: ("upperleft", 70, 130), 4: ("lowerright", 250, 450)}
    for i, (nm, x, y) in corners.items():
        save("rooms/Table/clip_%d_%s.svg" % (i, nm), 320, 520, [scr, R(0, 0, 320, 520, "url(#scr)", 10, None, 0), cow_head(x + 0, y, 0.55)])
    save("rooms/Table/clip_cow.svg", 130, 130, [cow_head(65, 70, 0.56)])
    note("rooms/Table/clip_<n>_<corner>.svg", "a full phone-screen frame with a cow popping up: 1 lower left, 2 upper right, 3 upper left, 4 lower right",
         "SmartphoneAnim _charaObjList, in order", "centre (540, 650) (exactly over the screen)")
    note("rooms/Table/clip_cow.svg", "just the popping cow face, if the characters are placed in the screen's corners instead",
         "SmartphoneAnim _charaObjList", "screen corners (460, 450), (620, 450), (460, 850), (620, 850)")

    # ---------------- CookieJar
    b = [R(0, 0, VW, 300, WALL, 0, None, 0)] + table_top(1000)
    b += [R(0, 0, VW, 1000, WALL, 0, None, 0)] + [R(x, 0, 40, 1000, "#f1d8b5", 0, None, 0) for x in range(60, VW, 120)]
    b += table_top(1000)
    save("rooms/CookieJar/bg.svg", VW, VH, b)
    note("rooms/CookieJar/bg.svg", "wall and table top", "always", "view background")
    save("rooms/CookieJar/jar_closed.svg", 640, 720, [cookie_jar(320, 360, 1.0, False)])
    save("rooms/CookieJar/jar_open.svg", 900, 720, [cookie_jar(320, 360, 1.0, True)])
    note("rooms/CookieJar/jar_closed.svg", "glass cookie jar, lid locked; labels star, circle, square above the three dials", "IsClearCookieMystery 0",
         "centre (540, 640)")
    note("rooms/CookieJar/jar_open.svg", "same jar with the lid off and tilted to the right", "IsClearCookieMystery 1",
         "centre (670, 640) (its jar lines up with the closed one)")
    for dgt in range(10):
        save("rooms/CookieJar/dial_%d.svg" % dgt, 150, 150, dial(str(dgt)))
    note("rooms/CookieJar/dial_<d>.svg", "dial showing digit 0..9", "CookieInput{Star,Circle,Square} 0..9", "centres x 330, 540, 750, y 760")
    save("rooms/CookieJar/medal_brown.svg", 160, 160, [medal(80, 80, 0.66, "brown")])
    note("rooms/CookieJar/medal_brown.svg", "brown medal in the open jar (tap target doGetMedalBrown)", "IsClearCookieMystery 1 and doGetMedalBrown 0", "centre (540, 460)")

    # ---------------- CookieTray (the Showcase tray up close: the counts for the jar)
    b = room_wall(wains_y=880, floor_y=1220)
    b += [R(40, 900, 1000, 50, WOOD_D, 10, OUT, 7), R(80, 950, 40, 270, WOOD_D, 0, OUT, 5), R(960, 950, 40, 270, WOOD_D, 0, OUT, 5)]
    b.append(cookie_tray(540, 620, 2.7))
    save("rooms/CookieTray/bg.svg", VW, VH, b)
    note("rooms/CookieTray/bg.svg", "the Showcase's cookie tray up close: 4 stars, 7 rounds and 1 square, easy to count", "always", "view background")

    # ---------------- WindowView
    b = street(0, 0, VW, VH, 2.0)
    b.append(shop_across(540, 700, 0.9, False))
    b += [R(0, 0, VW, VH, "none", 0, WOOD, 60), L(540, 0, 540, VH, WOOD, 30), R(0, 0, VW, VH, "none", 0, OUT, 8)]
    save("rooms/WindowView/bg.svg", VW, VH, b)
    note("rooms/WindowView/bg.svg", "through the window: the shop across the street, its sign too far to read", "always", "view background")
    sky = [R(0, 0, 1000, 600, "#1e1a1d", 0, None, 0), C(300, 300, 280, SKY, OUT, 8), C(700, 300, 280, SKY, OUT, 8),
           R(300, 20, 400, 560, SKY, 0, None, 0)]
    sign = [R(200, 140, 600, 300, "#fff4e0", 24, OUT, 10)]
    for i, c in enumerate(["red", "blue", "yellow", "green"]):
        sign.append(balloon(290 + i * 140, 260, 0.58, BALLOON[c], 120))
    save("rooms/WindowView/sign_binoculars.svg", 1000, 600, sky + sign + [P("M20 300 A280 280 0 0 1 580 300 M420 300 A280 280 0 0 1 980 300", "none", "#00000022", 30)])
    note("rooms/WindowView/sign_binoculars.svg", "binocular view of the shop sign: four balloons red, blue, yellow, green", "doUseBinoculars 1",
         "centre (540, 640)")


if __name__ == "__main__":
    build_rooms()
    write_notes("rooms")
