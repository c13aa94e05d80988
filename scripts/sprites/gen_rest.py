from lib import *


def item(name, body, what, large_body=None):
    save("items/%s.svg" % name, 200, 200, body, 200, 200)
    save("items/large/%s.svg" % name, 600, 600, large_body or body, 200, 200)
    note("items/%s.svg" % name, what, "item bar icon (200x200); items/large/%s.svg: the same at 600x600 for ItemDetailPanel" % name)


def build_items():
    item("Money", [coin(100, 100, 1.05)], "a gold 100 coin")
    item("Milk", [milk_carton(100, 120, 0.6)], "milk carton with a cow label")
    item("Bottle", [bottle(100, 104, 0.5)], "frozen glass bottle, a blue medal inside")
    save("items/large/Bottle_broken.svg", 600, 600, [bottle(300, 300, 1.5, True)])
    note("items/large/Bottle_broken.svg", "the bottle smashed, the blue medal free among the shards", "detail picture after the hammer (doUseHammer 1 / doGetMedalBlue 1)")
    photo_a = photo_frame(200, 200, [cup(50, 92, 0.3, 2), cup(90, 92, 0.3, 0), cup(126, 92, 0.3, 3), cup(164, 92, 0.3, 1)])
    photo_a_large = photo_frame(200, 200, [R(20, 112, 160, 8, "#c9a77e", 0, None, 0), cup(43, 88, 0.19, 2), cup(81, 88, 0.19, 0), cup(119, 88, 0.19, 3), cup(157, 88, 0.19, 1)])
    item("PhotoA", photo_a_large, "snapshot of the four mugs: left mug handle left, next handle right, next handle at the back, right mug handle to the front "
         "(the CupShelf answer 2, 0, 3, 1)")
    photo_b = photo_frame(200, 200, [pudding(43, 90, 0.19, 1), pudding(81, 90, 0.19, 3), pudding(119, 90, 0.19, 0), pudding(157, 90, 0.19, 2)])
    item("PhotoB", photo_b, "snapshot of the four puddings: cherry, mint, plain, cream (the PuddingCase answer 1, 3, 0, 2)")
    item("Hammer", [hammer(100, 100, 0.62)], "small hammer")
    item("Charging_Cable", [cable(100, 100, 0.42)], "white charging cable")
    for c in MEDAL:
        item("Medal_%s" % c.capitalize(), [medal(100, 100, 0.8, c)], "%s medal with a cow face (face up)" % c)
    item("Binoculars", [binoculars(100, 100, 0.72)], "binoculars")
    item("Driver", [screwdriver(100, 100, 0.5)], "red screwdriver")


def button_bg(w, h, fill, dark, rx=None):
    rx = rx if rx is not None else h / 2
    return [R(4, 10, w - 8, h - 14, dark, rx, OUT, 5), R(4, 4, w - 8, h - 16, fill, rx, OUT, 5),
            R(rx * 0.6, 12, w - rx * 1.2, h * 0.16, "#ffffff55", h * 0.08, None, 0)]


def round_btn(size, fill, dark, inner):
    s = size / 2
    return [C(s, s + 4, s - 6, dark, OUT, 5), C(s, s - 2, s - 8, fill, OUT, 5)] + inner


def build_ui():
    W = "#fffaf0"
    save("ui/menu_button.svg", 140, 140, round_btn(140, "#f3d9ae", WOOD, [L(42, 48, 98, 48, OUT, 10), L(42, 68, 98, 68, OUT, 10), L(42, 88, 98, 88, OUT, 10)]))
    note("ui/menu_button.svg", "tool panel: menu (three bars)", "OpenMenuButton")
    save("ui/hint_button.svg", 140, 140, round_btn(140, "#fde7a0", GOLD_D, [C(70, 58, 26, "#fff6c8", OUT, 5), R(58, 82, 24, 18, GREY, 4, OUT, 4),
                                                                           P("M62 64 Q70 52 78 64", "none", GOLD_D, 4),
                                                                           L(70, 22, 70, 16, GOLD_D, 5), L(38, 40, 32, 36, GOLD_D, 5), L(102, 40, 108, 36, GOLD_D, 5)]))
    note("ui/hint_button.svg", "tool panel: hint (light bulb)", "OpenHintMenuButton")
    save("ui/help_button.svg", 140, 140, round_btn(140, "#cfe8f5", "#6f9fbf", [TEXT("?", 70, 68, 56, OUT, 10)]))
    note("ui/help_button.svg", "tool panel: help (question mark)", "HelpButton")
    arrow = lambda d: {"left": [POLY([(92, 36), (44, 70), (92, 104)], W, OUT, 6)], "right": [POLY([(48, 36), (96, 70), (48, 104)], W, OUT, 6)],
                       "back": [POLY([(36, 50), (104, 50), (70, 98)], W, OUT, 6)]}[d]
    for d in ("left", "right", "back"):
        save("ui/move_%s.svg" % d, 140, 140, [C(70, 74, 62, "#00000033", None, 0), C(70, 68, 62, "#5a3b28aa", W, 5)] + arrow(d))
        note("ui/move_%s.svg" % d, "move button: %s arrow in a translucent round" % d, {"left": "LeftMoveButton", "right": "RightMoveButton", "back": "BackMoveButton (down arrow)"}[d])
    save("ui/item_bar_bg.svg", 1080, 200, [R(0, 0, 1080, 200, WOOD, 0, None, 0), R(0, 0, 1080, 14, WOOD_D, 0, None, 0)]
         + [R(18 + i * 150, 30, 140, 140, "#f6e7cf", 18, OUT, 4) for i in range(7)])
    note("ui/item_bar_bg.svg", "item bar: wooden strip with seven cream slots (140 px, every 150 px from x 18, y 30)", "the bar behind the item buttons")
    save("ui/item_slot.svg", 140, 140, [R(4, 4, 132, 132, "#f6e7cf", 18, OUT, 4)])
    note("ui/item_slot.svg", "one cream slot (item button background)", "ItemButton background")
    save("ui/item_frame.svg", 140, 140, [R(5, 5, 130, 130, "none", 18, ORANGE, 10), R(5, 5, 130, 130, "none", 18, OUT, 3)])
    note("ui/item_frame.svg", "orange frame around the selected item", "selected item")
    save("ui/panel_bg.svg", 960, 1300, [R(10, 18, 940, 1272, "#00000022", 40, None, 0), R(10, 10, 940, 1270, "#fff7e8", 40, OUT, 7),
                                       R(40, 40, 880, 1210, "none", 28, "#e9c9a0", 5), cow_head(880, 90, 0.32)])
    note("ui/panel_bg.svg", "big cream panel (menu, hint menu, credits, tutorial pages, bonus menu)", "panel background")
    save("ui/dialog_bg.svg", 900, 600, [R(10, 18, 880, 572, "#00000022", 36, None, 0), R(10, 10, 880, 570, "#fff7e8", 36, OUT, 7),
                                       R(36, 36, 828, 518, "none", 24, "#e9c9a0", 5)])
    note("ui/dialog_bg.svg", "smaller dialog panel (reset, ad dialogs, hint/answer texts)", "dialog background")
    save("ui/item_detail_bg.svg", 1080, 1300, [R(0, 0, 1080, 1300, "#2a1d16aa", 0, None, 0), R(80, 170, 920, 960, "#00000033", 44, None, 0),
                                              R(80, 160, 920, 960, "#fff7e8", 44, OUT, 7), R(110, 190, 860, 900, "none", 30, "#e9c9a0", 5)])
    note("ui/item_detail_bg.svg", "dimmed room with a cream card (card 920x960 at (540, 640)); the item picture goes on the card, about 760x760", "ItemDetailPanel background (covers the room view only)")
    save("ui/close_button.svg", 110, 110, round_btn(110, "#f4a9b8", PINK_D, [L(38, 36, 72, 70, W, 11), L(72, 36, 38, 70, W, 11)]))
    note("ui/close_button.svg", "round pink × button", "close buttons (ItemDetailPanelCloseButton, CloseButton)")
    for nm, fill, dark, word in [("ok", "#8fcf7e", "#5c9c4c", "OK"), ("yes", "#8fcf7e", "#5c9c4c", "YES"), ("no", "#f4a9b8", PINK_D, "NO")]:
        save("ui/%s_button.svg" % nm, 320, 120, button_bg(320, 120, fill, dark) + [TEXT(word, 160, 58, 46, OUT, 9)])
        note("ui/%s_button.svg" % nm, "pill button with the word %s" % word, "%s buttons" % word)
    for nm, fill, dark in [("green", "#8fcf7e", "#5c9c4c"), ("orange", "#f6c26b", "#c98f34"), ("pink", "#f4a9b8", PINK_D), ("blue", "#9fcdea", "#5f93bf"),
                           ("cream", "#fff4e0", "#d9b38c")]:
        save("ui/button_%s.svg" % nm, 480, 120, button_bg(480, 120, fill, dark))
        note("ui/button_%s.svg" % nm, "blank %s pill button, for a Text label on top" % nm, "any text button (menu items, hint/answer, ads, title)")
    save("ui/lock.svg", 100, 100, [P("M30 46 L30 34 Q30 12 50 12 Q70 12 70 34 L70 46", "none", OUT, 10), R(20, 44, 60, 46, GOLD, 10, OUT, 5),
                                  C(50, 62, 7, OUT, None, 0), R(47, 64, 6, 14, OUT, 2, None, 0)])
    note("ui/lock.svg", "gold padlock", "locked hint/answer, locked bonus")
    spk = [POLY([(26, 52), (44, 52), (66, 32), (66, 108), (44, 88), (26, 88)], W, OUT, 6)]
    save("ui/sound_on.svg", 140, 140, round_btn(140, "#9fcdea", "#5f93bf", spk + [P("M80 54 Q92 70 80 86", "none", OUT, 7), P("M92 42 Q112 70 92 98", "none", OUT, 7)]))
    save("ui/sound_off.svg", 140, 140, round_btn(140, GREY, GREY_D, spk + [L(82, 52, 112, 88, RED, 9), L(112, 52, 82, 88, RED, 9)]))
    note("ui/sound_on.svg", "speaker with waves", "SoundButton, sound on")
    note("ui/sound_off.svg", "speaker crossed out in red", "SoundButton, sound off")
    for i, alt in [(1, False), (2, True)]:
        save("ui/loading_cow%d.svg" % i, 300, 260, [E(150, 240, 110, 12, "#00000022", None, 0), cow_body(160, 120 if i == 1 else 112, 0.5, legs_alt=alt)])
    note("ui/loading_cow1.svg", "walking cow, frame 1", "LoadingCowAnim _cow1")
    note("ui/loading_cow2.svg", "walking cow, frame 2 (other legs lifted, body bobbed)", "LoadingCowAnim _cow2")
    save("ui/loading_bg.svg", 1080, 1920, [R(0, 0, 1080, 1920, "#fff4e0", 0, None, 0)] + [C(x, y, 60, "#f6e2c4", None, 0) for x in range(90, 1080, 300) for y in range(120, 1920, 300)])
    note("ui/loading_bg.svg", "cream full screen with soft dots", "loading canvas background")
    save("ui/black.svg", 100, 100, [R(0, 0, 100, 100, "#000000", 0, None, 0)])
    note("ui/black.svg", "plain black square, stretch it over the screen", "none now: the black canvas is a plain black Image (a fill), which costs no picture")
    save("ui/empty.svg", 10, 10, [R(0, 0, 10, 10, "none", 0, None, 0)])
    note("ui/empty.svg", "fully transparent 10x10", "a sprite rule's 'show nothing' entry (the rule keeps the old sprite when nothing matches)")
    save("ui/ad_placeholder.svg", 1080, 170, [R(0, 0, 1080, 170, "#d8d2c8", 0, None, 0), R(8, 8, 1064, 154, "none", 8, GREY_D, 4), TEXT("AD", 540, 85, 60, GREY_D, 10)])
    note("ui/ad_placeholder.svg", "grey banner with AD", "top and bottom banner spaces / test ad views")
    save("ui/ad_video_placeholder.svg", 1080, 1920, [R(0, 0, 1080, 1920, "#3a3538", 0, None, 0), C(540, 900, 120, "none", WHITE, 10),
                                                    POLY([(500, 840), (500, 960), (600, 900)], WHITE, None, 0), TEXT("AD", 540, 1120, 80, WHITE, 12)])
    note("ui/ad_video_placeholder.svg", "dark full screen with a play sign and AD", "test rewarded video / interstitial")
    save("ui/tap_hand.svg", 120, 150, [P("M44 140 L30 90 Q26 74 40 72 L48 74 L48 20 Q48 8 60 8 Q72 8 72 20 L72 60 Q90 56 98 66 Q110 64 112 82 L108 122 Q104 140 88 140 Z",
                                         WHITE, OUT, 6), L(60, 20, 60, 64, "#e9c9a0", 4)])
    note("ui/tap_hand.svg", "pointing hand (fingertip at the top centre)", "tutorial tap marker (AnimExplainUseItem _tapRectTransform)")
    save("ui/tap_effect.svg", 160, 160, [C(80, 80, 60, "none", ORANGE, 8), C(80, 80, 36, "none", "#f6c26b", 6)]
         + [L(80 + 66 * math.cos(a), 80 + 66 * math.sin(a), 80 + 76 * math.cos(a), 80 + 76 * math.sin(a), ORANGE, 6) for a in [i * math.pi / 4 for i in range(8)]])
    note("ui/tap_effect.svg", "orange tap ripple", "tutorial tap effect (_tapImage)")
    save("ui/check_mark.svg", 120, 120, [C(60, 60, 52, "#8fcf7e", OUT, 5), P("M34 62 L52 80 L88 40", "none", W, 12)])
    note("ui/check_mark.svg", "green round tick", "solved / released marks")
    save("ui/new_badge.svg", 120, 60, [R(4, 4, 112, 52, RED, 26, OUT, 4), TEXT("NEW", 60, 30, 26, W, 6)])
    note("ui/new_badge.svg", "small red NEW badge", "bonus unlocked")
    save("ui/arrow_next.svg", 120, 120, round_btn(120, "#f6c26b", "#c98f34", [POLY([(46, 32), (86, 58), (46, 84)], W, OUT, 5)]))
    note("ui/arrow_next.svg", "round orange next arrow", "tutorial/next page")


def title_bg():
    b = [LG("sky", 0, 0, 0, 1920, [(0, "#fde3ec"), (0.55, "#fff4e0"), (1, "#f6e2c4")]), R(0, 0, 1080, 1920, "url(#sky)", 0, None, 0)]
    b += [C(x, y, r, "#ffffff88", None, 0) for x, y, r in [(140, 200, 60), (900, 320, 80), (200, 1500, 70), (950, 1700, 50), (520, 120, 30)]]
    # café front
    b += [R(140, 900, 800, 640, "#f7c9a0", 10, OUT, 7), R(110, 840, 860, 90, "#7fb28a", 10, OUT, 7)]
    for i in range(9):
        b.append(P("M%d 930 L%d 930 Q%d 990 %d 930" % (110 + i * 95.5, 110 + (i + 1) * 95.5, 110 + i * 95.5 + 48, 110 + i * 95.5), WHITE if i % 2 else "#7fb28a", OUT, 4))
    b += [R(230, 1080, 260, 220, SKY, 8, OUT, 6), L(360, 1080, 360, 1300, OUT, 5), R(590, 1060, 240, 480, "#a86f45", 8, OUT, 6),
          C(800, 1300, 14, GOLD, OUT, 4), R(0, 1540, 1080, 380, "#9fd07f", 0, OUT, 6), R(0, 1540, 1080, 30, "#8cc070", 0, None, 0)]
    b += [E(x, 1560, 60, 30, "#8cc070", OUT, 5) for x in (80, 1000)]
    b.append(cow_body(935, 1452, 0.56, wave=False))
    return b


def logo():
    b = [R(20, 40, 860, 440, "#fff7e8", 60, OUT, 8), R(44, 64, 812, 392, "none", 44, PINK, 6),
         cow_head(450, 150, 0.9, 0, bell=True),
         TEXT("MOO MOO", 450, 300, 84, OUT, 16), TEXT("CAFE", 450, 405, 70, PINK_D, 14),
         cup(140, 380, 0.5, 0), cup(760, 380, 0.5, 2)]
    return b


def build_title():
    save("title/bg.svg", 1080, 1920, title_bg())
    note("title/bg.svg", "title background: pink-cream sky, the cow café's front with a green awning, a cow beside the door at the right (clear of the START button)", "title screen, full 1080x1920")
    save("title/logo.svg", 900, 500, logo())
    note("title/logo.svg", "logo card: cow face, MOO MOO CAFE in letters, two mugs (put the Japanese title in a Text under it if wanted)", "title logo, about (540, 560)")
    save("title/start_button.svg", 560, 160, button_bg(560, 160, "#f6c26b", "#c98f34") + [POLY([(110, 50), (110, 110), (160, 80)], WHITE, OUT, 5), TEXT("START", 300, 78, 62, OUT, 12)])
    note("title/start_button.svg", "orange START pill with a play sign", "StartGameButton")
    save("title/omake_button.svg", 400, 130, button_bg(400, 130, "#f4a9b8", PINK_D)
         + [R(50, 46, 60, 48, GOLD, 6, OUT, 4), R(44, 36, 72, 18, "#f6d04d", 4, OUT, 4), L(80, 36, 80, 94, RED, 7), TEXT("BONUS", 240, 64, 46, OUT, 9)])
    note("title/omake_button.svg", "pink BONUS pill with a gift box", "OmakeButton")
    save("title/omake_button_locked.svg", 400, 130, button_bg(400, 130, GREY, GREY_D)
         + [P("M60 60 L60 52 Q60 34 78 34 Q96 34 96 52 L96 60", "none", OUT, 8), R(50, 58, 56, 40, GOLD, 8, OUT, 4), TEXT("BONUS", 240, 64, 46, OUT, 9)])
    note("title/omake_button_locked.svg", "grey BONUS pill with a padlock", "OmakeButton before the bonus is unlocked")


# ---------------------------------------------------------------- bonus
BW, BH = 1000, 760


def bonus_scene(var, level):
    """One café picture; var 'a' is the original, 'b' has the differences."""
    d = var == "b"
    b = [R(0, 0, BW, BH, WALL, 0, OUT, 6)]
    b += [R(x, 0, 36, 470, "#f1d8b5", 0, None, 0) for x in range(40, BW, 110)]
    b += [R(0, 470, BW, 200, WALL2, 0, None, 0), R(0, 460, BW, 20, WOOD, 0, OUT, 4), R(0, 670, BW, 90, FLOOR, 0, None, 0)]
    # window
    b += [R(560, 60, 380, 280, SKY, 8, OUT, 6), L(750, 60, 750, 340, WOOD, 12), R(550, 330, 400, 24, WOOD_D, 6, OUT, 4)]
    # logo sign on the wall (easy: spot pattern differs)
    b += [C(300, 150, 95, "#fff7e8", OUT, 6)]
    if level == "easy" and d:
        b.append(cow_head(300, 160, 0.62))
        b.append(C(260, 112, 16, SPOT, None, 0))  # an extra spot on the forehead
    else:
        b.append(cow_head(300, 160, 0.62))
    # shelf with book and yogurt
    b += [R(40, 330, 360, 20, WOOD_D, 4, OUT, 4)]
    book_col = "#5b9bd8" if (level == "difficult" and d) else RED
    b += [R(60, 250, 34, 80, book_col, 4, OUT, 4), R(96, 262, 30, 68, GREEN, 4, OUT, 4), R(128, 256, 32, 74, YELLOW, 4, OUT, 4)]
    if not (level == "difficult" and d):
        b += [P("M200 330 L206 280 L254 280 L260 330 Z", WHITE, OUT, 4), R(200, 268, 60, 14, PINK, 4, OUT, 4)]  # yogurt
    b += [milk_carton(330, 306, 0.2)]
    # table
    tw = 520 if (level == "difficult" and d) else 600
    tx = 500 - tw / 2
    b += [R(tx, 520, tw, 30, WOOD, 8, OUT, 6), R(tx + 30, 550, 24, 150, WOOD_D, 0, OUT, 4), R(tx + tw - 54, 550, 24, 150, WOOD_D, 0, OUT, 4)]
    # cup and fork on the table
    cup_col = "#f4a9b8" if (level == "easy" and d) else WHITE
    b.append(cup(330, 480, 0.4, 0, cup_col))
    b += [E(500, 510, 70, 12, WHITE, OUT, 4), pudding(500, 478, 0.3, 1)]
    if not (level == "easy" and d):
        b += [L(600, 470, 600, 512, GREY_D, 6), P("M590 470 L590 452 M600 470 L600 452 M610 470 L610 452", "none", GREY_D, 4)]
    # drink glass
    drink = "#f5cf4f" if (level == "difficult" and d) else "#e8b168"
    b += [P("M690 430 L700 512 L740 512 L750 430 Z", drink, OUT, 5), L(730, 440, 760, 390, RED, 6), E(720, 432, 30, 6, "#fff4e0", OUT, 3)]
    # the cow waiter
    cow_rot = 0
    b.append(cow_body(880, 560, 0.42, wave=False))
    if level == "difficult" and d:
        b.append(C(860, 470, 34, "#f4a9b8", OUT, 4))  # a pink bow... drawn as a big flower on the head
        b.append(C(860, 470, 12, YELLOW, None, 0))
    # cat and plant
    b.append(cat(140, 640, 0.5, "sleep"))
    return b


BONUS_DIFFS = {
    "easy": [("Cup", "cup", (330, 480), 80, "the mug on the table is white / pink"),
             ("Fork", "fork", (600, 480), 60, "a fork beside the pudding / no fork"),
             ("Logo", "logo", (300, 150), 110, "the cow logo on the wall has an extra spot on its forehead")],
    "difficult": [("Book", "book", (77, 290), 60, "the first book on the shelf is red / blue"),
                  ("Yogurt", "yogurt", (230, 300), 60, "a yogurt pot on the shelf / none"),
                  ("Drink", "drink", (720, 470), 70, "the glass drink is orange / yellow"),
                  ("Table", "table", (500, 560), 130, "the table is wider / narrower (look at its legs)"),
                  ("Caw", "cow", (870, 480), 90, "the cow waiter has no flower / a pink flower on its head")],
}


def build_bonus():
    for level in ("easy", "difficult"):
        for var in ("a", "b"):
            save("bonus/%s_%s.svg" % (level, var), BW, BH, bonus_scene(var, level))
        note("bonus/%s_a.svg" % level, "%s level, left/upper picture (the original café)" % level, "bonus %s canvas" % level, "%dx%d" % (BW, BH))
        note("bonus/%s_b.svg" % level, "%s level, the picture with the differences" % level, "bonus %s canvas" % level, "%dx%d" % (BW, BH))
        for mname, fname, (x, y), r, what in BONUS_DIFFS[level]:
            size = 2 * r + 20
            save("bonus/marker_%s_%s.svg" % (level, fname), size, size, [C(size / 2, size / 2, r, "none", "#e5604f", 12), C(size / 2, size / 2, r, "none", WHITE, 3)])
            note("bonus/marker_%s_%s.svg" % (level, fname), "red ring around the %s difference: %s" % (fname, what),
                 "check mark of %s (both pictures)" % mname, "centre (%d, %d) in either picture" % (x, y))
    # CLEAR! on one line between the stars, clear of both
    save("bonus/clear.svg", 800, 400, [R(10, 10, 780, 380, "#fff7e8", 50, OUT, 8), star(105, 200, 58, GOLD), star(695, 200, 58, GOLD),
                                      TEXT("CLEAR!", 400, 200, 84, "#e5604f", 15)])
    note("bonus/clear.svg", "CLEAR! card, the word on one line between two gold stars", "bonus clear overlay (_omakeClearPrefab)")


def build_clear():
    b = title_bg()[:2]
    b = [LG("sky2", 0, 0, 0, 1920, [(0, "#bfe3f2"), (0.6, "#fff4e0"), (1, "#fff4e0")]), R(0, 0, 1080, 1920, "url(#sky2)", 0, None, 0),
         C(860, 260, 110, "#fff3b0", None, 0), E(220, 300, 140, 44, WHITE, None, 0), E(320, 270, 90, 40, WHITE, None, 0)]
    b += [R(120, 620, 840, 760, "#f7c9a0", 10, OUT, 7), R(90, 560, 900, 90, "#7fb28a", 10, OUT, 7),
          R(200, 800, 260, 220, SKY, 8, OUT, 6), L(330, 800, 330, 1020, OUT, 5),
          R(600, 780, 260, 600, "#bfe6a8", 0, OUT, 6), POLY([(600, 780), (520, 740), (520, 1420), (600, 1380)], "#a86f45", OUT, 6),
          R(0, 1380, 1080, 540, "#9fd07f", 0, OUT, 6), POLY([(600, 1380), (860, 1380), (980, 1920), (480, 1920)], "#e8d3a8", OUT, 5),
          R(400, 640, 280, 80, "#fff7e8", 10, OUT, 5), TEXT("MOO CAFE", 540, 680, 40, OUT, 8)]
    for x, y in [(120, 1500), (960, 1560), (200, 1760), (900, 1820)]:
        b += [C(x, y, 14, YELLOW, None, 0), C(x - 16, y, 10, WHITE, None, 0), C(x + 16, y, 10, WHITE, None, 0)]
    b.append(cow_body(560, 1560, 1.05, wave=True))
    b += [star(150, 520, 40, GOLD), star(940, 560, 30, GOLD), star(820, 120, 24, GOLD)]
    save("clear/bg.svg", 1080, 1920, b)
    note("clear/bg.svg", "outside the café in the sun, the door open behind, the cow waving goodbye", "Clear scene background, full 1080x1920")


if __name__ == "__main__":
    build_items()
    build_ui()
    build_title()
    build_bonus()
    build_clear()
    write_notes("rest")
