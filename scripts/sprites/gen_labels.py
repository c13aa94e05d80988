"""The words painted on the café's walls, one picture per language, laid over the walls' own
lettering (assets/text/<language>.json names each by key; LocalizedSprite picks it).
Needs fontTools (Debian: python3-fonttools) for the Japanese glyphs: /usr/bin/python3 gen_labels.py"""
from lib import *

GOTHIC = JP_FONT
PROPORTIONAL = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"


def WORD(s, x, y, h, color, font=GOTHIC):
    """A line of text as filled glyph outlines of an IPA font, centred on (x, y), em size h px.
    (lib.JP rounds its scale to two decimals, which shrinks small words visibly.)"""
    paths, width, k = glyph_paths(s, h, font)
    tx, ty = x - width / 2, y + h * 0.38
    return '<g transform="translate(%.2f %.2f) scale(%.5f %.5f)" fill="%s">%s</g>' % (tx, ty, k, -k, color, paths)


BOARD = "#2f4a3c"
CHALK = "#f2f2ea"
PLATE = "#dfeef2"
PUDDING_BLUE = "#5b9bd8"
POSTER_PINK = "#e07b90"

LABELS = [
    # file stem, size, plate colour, (language, word, draw)
    ("rooms/Counter/menu_label", (180, 56), BOARD,
     [("en", lambda: TEXT("MENU", 90, 27, 36, CHALK, 6)), ("ja", lambda: WORD("メニュー", 90, 28, 40, CHALK))],
     "the menu board's heading", "box 180x56 at (400, 178): MenuLabel on Counter"),
    ("rooms/Showcase/pudding_label", (280, 60), PLATE,
     [("en", lambda: TEXT("PUDDING", 140, 30, 34, PUDDING_BLUE, 6)), ("ja", lambda: WORD("プリン", 140, 30, 44, PUDDING_BLUE))],
     "the pudding case's label", "box 280x60 at (410, 1030): PuddingLabel on Showcase"),
    ("rooms/Showcase/ice_poster_label", (221, 58), POSTER_PINK,
     [("en", lambda: WORD("Today's Scoops", 110.5, 29, 29, WHITE, PROPORTIONAL)), ("ja", lambda: WORD("今日のアイス", 110.5, 29, 35.2, WHITE))],
     "the ice poster's heading", "box 221x58 at (90, 115): IcePosterLabel on Showcase"),
]


def build():
    for stem, (w, h), plate, words, what, where in LABELS:
        for language, draw in words:
            save("%s_%s.svg" % (stem, language), w, h, [R(0, 0, w, h, plate, 6, None, 0), draw()])
        note("%s_{%s}.svg" % (stem, ",".join(l for l, _ in words)), what + ", one picture per language", "always", where)


if __name__ == "__main__":
    build()
    write_notes("labels")
