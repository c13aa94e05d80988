from lib import *


def card():
    return [R(6, 6, 588, 548, "#fff4e0", 30, OUT, 6)]

def hand(x, y, s=1.0):
    # fingertip at (x, y)
    return G([P("M44 140 L30 90 Q26 74 40 72 L48 74 L48 20 Q48 8 60 8 Q72 8 72 20 L72 60 Q90 56 98 66 Q110 64 112 82 L108 122 Q104 140 88 140 Z",
                WHITE, OUT, 6), L(60, 20, 60, 64, "#e9c9a0", 4)], "translate(%s %s) scale(%s) translate(-60 -10)" % (f(x), f(y), f(s)))

def ripple(x, y):
    return G([C(0, 0, 40, "none", ORANGE, 6), C(0, 0, 24, "none", "#f6c26b", 5)], "translate(%s %s)" % (f(x), f(y)))

def box(cx, cy, open_):
    b = [R(-90, -40, 180, 110, WOOD, 10, OUT, 6)]
    if open_:
        b += [R(-80, -30, 160, 20, "#6d4328", 4, None, 0), G([R(-90, -30, 180, 36, WOOD_L, 10, OUT, 6)], "translate(-60 -70) rotate(-25)"),
              star(0, -70, 26, GOLD), coin(0, -10, 0.3)]
    else:
        b += [R(-96, -70, 192, 40, WOOD_L, 10, OUT, 6), R(-16, -40, 32, 36, GOLD, 6, OUT, 4), C(0, -22, 5, OUT, None, 0)]
    return G(b, "translate(%s %s)" % (f(cx), f(cy)))

def key(cx, cy, s=1.0):
    return G([C(-30, 0, 24, GOLD, OUT, 5), C(-30, 0, 9, "#fff4e0", OUT, 3), R(-8, -7, 64, 14, GOLD, 4, OUT, 4), R(36, 5, 10, 18, GOLD, 2, OUT, 3),
              R(50, 5, 8, 14, GOLD, 2, OUT, 3)], "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))

def slot(cx, cy, inner, selected):
    b = [R(cx - 70, cy - 70, 140, 140, "#f6e7cf", 18, OUT, 4)] + inner
    if selected:
        b += [R(cx - 66, cy - 66, 132, 132, "none", 18, ORANGE, 10)]
    return b

def build():
    N = note
    # demonstration of using an item (page 4): base + three overlays
    save("howto/demo_base.svg", 600, 560, card() + [R(60, 340, 480, 150, WOOD, 16, OUT, 5), box(300, 200, False)] + slot(300, 416, [key(300, 416, 0.9)], True))
    save("howto/demo_init.svg", 160, 160, slot(80, 80, [key(80, 80, 0.9)], False))
    save("howto/demo_top.svg", 260, 220, [box(130, 140, True)])
    save("howto/demo_item.svg", 160, 160, slot(80, 80, [coin(80, 80, 0.6)], True))
    N("howto/demo_base.svg", "use-an-item card: a locked box above, the item bar with a key SELECTED below (box centre (300, 200), slot centre (300, 416): 216 px apart, like the two tap points)", "tutorial page 4 background")
    N("howto/demo_init.svg", "the key slot NOT selected; lay it over the slot at (300, 416)", "AnimExplainUseItem _initItemImage (hidden by the 1st tap, on the key)")
    N("howto/demo_top.svg", "the box opened, a coin inside; put its centre at (300, 170) on demo_base so it covers the shut box", "AnimExplainUseItem _topImage (2nd tap, on the box)")
    N("howto/demo_item.svg", "the coin in the bar, selected; lay it over the slot at (300, 416)", "AnimExplainUseItem _itemImage (3rd tap, on the bar)")
    # page pictures
    look = card() + [R(60, 60, 480, 380, WALL, 16, OUT, 5), R(60, 340, 480, 100, WALL2, 0, None, 0), R(60, 330, 480, 14, WOOD, 0, None, 0),
                     R(330, 120, 150, 220, WOOD, 10, OUT, 5), cup(370, 180, 0.25, 0), cup(440, 180, 0.25, 2), capsule_like(150, 250)]
    look += [ripple(405, 260), hand(405, 262, 1.0), C(200, 480, 0, "none", None, 0)]
    save("howto/page_look.svg", 600, 560, look)
    N("howto/page_look.svg", "a hand tapping the cup cabinet of a small café wall", "tutorial: tap things to look closer")
    move = card() + [R(120, 60, 360, 400, WALL, 16, OUT, 5), R(120, 360, 360, 100, FLOOR, 0, None, 0),
                     C(70, 260, 46, "#5a3b28aa", WHITE, 5), POLY([(88, 232), (52, 260), (88, 288)], WHITE, OUT, 5),
                     C(530, 260, 46, "#5a3b28aa", WHITE, 5), POLY([(512, 232), (548, 260), (512, 288)], WHITE, OUT, 5),
                     C(300, 490, 40, "#5a3b28aa", WHITE, 5), POLY([(276, 476), (324, 476), (300, 508)], WHITE, OUT, 5),
                     P("M200 200 Q300 130 400 200", "none", ORANGE, 8), POLY([(400, 180), (420, 210), (386, 214)], ORANGE, None, 0),
                     ripple(530, 260), hand(530, 262, 0.9)]
    save("howto/page_move.svg", 600, 560, move)
    N("howto/page_move.svg", "a little room with the left, right and back buttons, a hand tapping right", "tutorial: move around")
    items = card() + [R(40, 340, 520, 170, WOOD, 16, OUT, 5)] + slot(130, 425, [coin(130, 425, 0.6)], False) + \
            slot(300, 425, [milk_carton(300, 435, 0.42)], True) + slot(470, 425, [], False) + \
            [R(170, 50, 260, 240, "#fff7e8", 20, OUT, 5), milk_carton(300, 185, 0.8), ripple(300, 430), hand(300, 432, 0.9)]
    save("howto/page_items.svg", 600, 560, items)
    N("howto/page_items.svg", "the item bar: tap an item to select it (orange frame), tap it again to see it large", "tutorial: items")
    # using an item on the enlarged one: the bottle up close, the hammer selected in the bar, a tap on the bottle
    combine = card() + [R(110, 40, 380, 330, "#fff7e8", 24, OUT, 5), bottle(300, 210, 0.72),
                        R(40, 392, 520, 150, WOOD, 16, OUT, 5)] + slot(200, 467, [bottle(200, 470, 0.26)], False) + \
              slot(400, 467, [hammer(400, 467, 0.3)], True) + \
              [C(470, 90, 26, ORANGE, OUT, 4), TEXT("1", 470, 90, 24, WHITE, 5),
               C(470, 400, 26, ORANGE, OUT, 4), TEXT("2", 470, 400, 24, WHITE, 5),
               ripple(310, 230), hand(310, 232, 0.9), C(228, 292, 26, ORANGE, OUT, 4), TEXT("3", 228, 292, 24, WHITE, 5)]
    save("howto/page_combine.svg", 600, 560, combine)
    N("howto/page_combine.svg", "using an item on another: (1) the bottle seen large, (2) the hammer selected in the bar, (3) a hand tapping the large bottle",
      "tutorial: item on item in the enlarged view")
    hint = card() + [C(300, 220, 130, "#fde7a0", GOLD_D, 6), C(300, 200, 56, "#fff6c8", OUT, 6), R(274, 250, 52, 36, GREY, 6, OUT, 5),
                     star(140, 110, 26, GOLD), star(470, 120, 20, GOLD), star(460, 330, 16, GOLD),
                     R(150, 400, 300, 90, "#8fcf7e", 45, OUT, 5), TEXT("HINT", 300, 445, 44, WHITE, 9)]
    save("howto/page_hint.svg", 600, 560, hint)
    N("howto/page_hint.svg", "a big light bulb and a HINT button", "tutorial: hints")

def capsule_like(cx, cy):
    return G([R(-50, -10, 100, 110, "#e5604f", 12, OUT, 5), P("M-46 -6 L-46 -60 Q-46 -100 0 -100 Q46 -100 46 -60 L46 -6 Z", "#e4f4f8", OUT, 5),
              C(-16, -40, 14, BLUE, OUT, 3), C(18, -50, 14, YELLOW, OUT, 3), C(0, -76, 14, PINK, OUT, 3)], "translate(%s %s)" % (f(cx), f(cy)))


if __name__ == "__main__":
    build()
    write_notes("howto")
