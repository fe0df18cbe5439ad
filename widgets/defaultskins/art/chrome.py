"""The window pieces of the skin library: borders, bars, title pieces, list pieces, the table
background and centre, the drag-line pattern, and the caption and command icons."""
import math

from canvas import Canvas, mix, rgb, shade
import font
import suits
import themes

# Corner and edge roles of one border, in the order of the resource names' last digit pairs.
ROLES = ["tl", "tr", "bl", "br", "left", "top", "right", "bottom"]


def frame_piece(role, profile):
    """A square border piece: profile[d] is the colour at distance d from the outer edge."""
    n = len(profile)
    c = Canvas(n, n)
    for y in range(n):
        for x in range(n):
            dist = {"top": y, "bottom": n - 1 - y, "left": x, "right": n - 1 - x,
                    "tl": min(x, y), "tr": min(n - 1 - x, y), "bl": min(x, n - 1 - y),
                    "br": min(n - 1 - x, n - 1 - y)}[role]
            c.put(x, y, rgb(profile[dist]))
    return c


def border_profiles(theme):
    """Outer-to-inner colours of the window, table-area and right-column borders."""
    t = theme
    window = [t["wood_dark"], t["wood"], t["wood_light"], t["wood"], t["wood"], t["wood_dark"]]
    table = [t["wood_dark"], t["trim_dark"], t["trim"], t["trim_light"], t["trim_dark"], shade(t["felt"], 0.6)]
    column = [t["wood_dark"], t["trim_dark"], t["trim"], t["trim_dark"], t["column"], t["column"]]
    return {"window": window, "table": table, "column": column}


def bar_piece(theme, part, top_key="bar_top", bottom_key="bar_bottom", size=themes.BAR_PIECE, ornament=False):
    """A pane-bar (or title) piece: a vertical gradient with a light top line and a dark base;
    the caps round off the ends."""
    w, h = size
    c = Canvas(w, h)
    c.gradient(0, 0, w, h, theme[top_key], theme[bottom_key])
    c.fill_rect(0, 0, w, 1, shade(theme[top_key], 1.35))
    c.fill_rect(0, h - 1, w, h, theme["bar_edge"])
    if part == "left":
        c.fill_rect(0, 0, 1, h, theme["bar_edge"])
        c.fill_rect(1, 1, 2, h - 1, shade(theme[top_key], 1.25))
    elif part == "right":
        c.fill_rect(w - 1, 0, w, h, theme["bar_edge"])
        c.fill_rect(w - 2, 1, w - 1, h - 1, shade(theme[bottom_key], 0.8))
    if ornament:
        # The centred overlay of a stretched title: a small diamond between two dots.
        sym = suits.symbol(suits.DIAMONDS, 10, 12, theme["trim"])
        c.blit(sym, (w - 10) // 2, (h - 12) // 2)
        c.circle(5, h / 2.0, 1.6, theme["trim"])
        c.circle(w - 5, h / 2.0, 1.6, theme["trim"])
    return c


def title_pieces(theme):
    size = themes.TITLE_PIECE
    stretched = theme["title_mode"] != 0
    return [bar_piece(theme, "left", "title_top", "title_bottom", size),
            bar_piece(theme, "middle", "title_top", "title_bottom", size, ornament=stretched),
            bar_piece(theme, "right", "title_top", "title_bottom", size)]


def list_pieces(theme):
    size = (10, 22)
    return [bar_piece(theme, p, "column_light", "column", size) for p in ("left", "middle", "right")]


def table_background(theme, size=64):
    """A felt tile for the table's pattern brush: the felt colour with a sparse, fixed speckle."""
    c = Canvas(size, size, theme["felt"])
    seed = 12345
    for _ in range(size * size // 10):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x, y = seed % size, (seed >> 8) % size
        c.put(x, y, rgb(theme["felt_dark"] if seed & 0x10000 else theme["felt_light"]))
    return c


def table_centre(theme, size=96):
    c = Canvas(size, size, theme["felt"])
    c.ring(size / 2.0, size / 2.0, size / 2.0 - 2, 3, theme["trim"])
    c.ring(size / 2.0, size / 2.0, size / 2.0 - 8, 1, theme["trim_dark"])
    for k, suit in enumerate((suits.SPADES, suits.HEARTS, suits.CLUBS, suits.DIAMONDS)):
        a = -math.pi / 2 + k * math.pi / 2
        colour = theme["red"] if suits.is_red(suit) else (250, 250, 250)
        sym = suits.symbol(suit, 18, 20, colour)
        c.blit(sym, int(size / 2.0 + 22 * math.cos(a) - 9), int(size / 2.0 + 22 * math.sin(a) - 10))
    return c


def separator(theme):
    c = Canvas(8, 8)
    for y in range(8):
        for x in range(8):
            c.put(x, y, rgb(theme["trim"] if (x + y) % 2 == 0 else theme["wood_dark"]))
    return c


def dialog_button_background(theme):
    c = Canvas(50, 20)
    c.gradient(0, 0, 50, 20, theme["button_top"], theme["button_bottom"])
    c.frame_rect(0, 0, 50, 20, theme["bar_edge"])
    return c


# ---- icons: each drawn at 32 and at 16 pixels --------------------------------------------------

def _button_face(size, theme, colour_key="title_bottom"):
    c = Canvas(size, size)
    r = size / 5.0
    c.round_rect(0, 0, size, size, r, shade(theme[colour_key], 0.7))
    c.round_rect(1, 1, size - 1, size - 1, r - 1, theme[colour_key])
    return c


def _glyph(c, kind, colour, face):
    s = c.width / 32.0
    w = max(1.5, 3.2 * s)
    if kind == "close":
        c.line(9 * s, 9 * s, 23 * s, 23 * s, w, colour)
        c.line(23 * s, 9 * s, 9 * s, 23 * s, w, colour)
    elif kind == "min":
        c.fill_rect(int(8 * s), int(21 * s), int(24 * s), int(21 * s + max(2, 3 * s)), colour)
    elif kind == "max":
        c.frame_rect(int(8 * s), int(8 * s), int(24 * s), int(24 * s), colour, max(1, int(2 * s)))
        c.fill_rect(int(8 * s), int(8 * s), int(24 * s), int(11 * s), colour)
    elif kind == "restore":
        c.frame_rect(int(12 * s), int(7 * s), int(25 * s), int(19 * s), colour, max(1, int(2 * s)))
        c.fill_rect(int(7 * s), int(12 * s), int(20 * s), int(25 * s), face)
        c.frame_rect(int(7 * s), int(12 * s), int(20 * s), int(25 * s), colour, max(1, int(2 * s)))
    elif kind == "pre":
        c.polygon([(21 * s, 8 * s), (21 * s, 24 * s), (9 * s, 16 * s)], colour)
    elif kind == "next":
        c.polygon([(11 * s, 8 * s), (11 * s, 24 * s), (23 * s, 16 * s)], colour)
    elif kind == "setup":
        for k in range(8):
            a = k * math.pi / 4
            c.line(16 * s, 16 * s, 16 * s + 11 * s * math.cos(a), 16 * s + 11 * s * math.sin(a), 4.5 * s, colour)
        c.circle(16 * s, 16 * s, 8 * s, colour)
        c.circle(16 * s, 16 * s, 3.5 * s, face)
    elif kind == "exit":
        c.ring(16 * s, 17 * s, 10 * s, w, colour)
        c.fill_rect(int(13 * s), int(3 * s), int(19 * s), int(14 * s), face)
        c.line(16 * s, 5 * s, 16 * s, 15 * s, w, colour)
    elif kind == "save":
        c.round_rect(int(8 * s), int(7 * s), int(24 * s), int(25 * s), 2 * s, colour)
        c.fill_rect(int(11 * s), int(8 * s), int(21 * s), int(14 * s), shade(colour, 0.35))
        c.fill_rect(int(11 * s), int(18 * s), int(21 * s), int(24 * s), shade(colour, 0.7))
    elif kind == "auto":
        c.ring(16 * s, 16 * s, 11 * s, w * 0.8, colour)
        font.draw_text_centred(c, 16 * s, 16 * s, "A", colour, max(1, int(2 * s)))


def command_icon(theme, kind, size):
    c = _button_face(size, theme)
    _glyph(c, kind, rgb("#FFFFFF"), rgb(theme["title_bottom"]))
    return c


def _person(c, skin, hair, shirt, glasses=False):
    s = c.width / 32.0
    c.circle(16 * s, 31 * s, 13 * s, shirt)
    c.circle(16 * s, 13 * s, 8.5 * s, skin)
    c.shape(lambda px, py: (px - 16 * s) ** 2 + (py - 11 * s) ** 2 <= (9 * s) ** 2 and py < 10 * s,
            (0, 0, c.width, c.height), hair)
    eye = max(0.8, 1.2 * s)
    c.circle(12.8 * s, 13.5 * s, eye, "#202020")
    c.circle(19.2 * s, 13.5 * s, eye, "#202020")
    if glasses:
        c.ring(12.8 * s, 13.5 * s, 2.6 * s, max(0.8, s), "#202020")
        c.ring(19.2 * s, 13.5 * s, 2.6 * s, max(0.8, s), "#202020")


HEAD_LOOKS = [  # skin, hair, shirt, glasses
    ("#F2CFA8", "#3A2410", "#2F6FB0", False), ("#F2CFA8", "#101010", "#B03030", False),
    ("#E0B088", "#6A3A18", "#2F8A44", True), ("#F6D8B8", "#C89A40", "#8040A0", False),
    ("#C89068", "#101010", "#D08020", False), ("#F2CFA8", "#808080", "#405060", True),
    ("#F6D8B8", "#A03018", "#208080", False), ("#E0B088", "#101010", "#606060", True),
    ("#F2CFA8", "#5A3A1E", "#C04070", False), ("#C89068", "#3A2410", "#3060C0", False),
    ("#F6D8B8", "#101010", "#70A030", True), ("#E0B088", "#C89A40", "#A06030", False),
]


def head_icon(index, size):
    skin, hair, shirt, glasses = HEAD_LOOKS[index % len(HEAD_LOOKS)]
    c = Canvas(size, size)
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 0.5, "#DCE6EE")
    _person(c, skin, hair, shirt, glasses)
    # Keep the figure inside the round badge.
    for y in range(size):
        for x in range(size):
            if (x + 0.5 - size / 2.0) ** 2 + (y + 0.5 - size / 2.0) ** 2 > (size / 2.0) ** 2:
                c.pixels[(y * size + x) * 4 + 3] = 0
    return c


def list_icon(theme, kind, size):
    """Status icons of the person list: a player, a watcher, ready, away."""
    c = Canvas(size, size)
    s = size / 32.0
    if kind == "player":
        c.round_rect(int(7 * s), int(3 * s), int(25 * s), int(29 * s), 3 * s, "#FFFFFF")
        c.frame_rect(int(7 * s), int(3 * s), int(25 * s), int(29 * s), "#606060")
        c.blit(suits.symbol(suits.SPADES, int(12 * s), int(14 * s), "#141414"), int(10 * s), int(9 * s))
    elif kind == "watcher":
        c.shape(lambda px, py: ((px - 16 * s) / (14 * s)) ** 2 + ((py - 16 * s) / (8 * s)) ** 2 <= 1,
                (0, 0, size, size), "#FFFFFF")
        c.circle(16 * s, 16 * s, 5.5 * s, "#2F6FB0")
        c.circle(16 * s, 16 * s, 2.5 * s, "#101010")
    elif kind == "ready":
        c.circle(16 * s, 16 * s, 14 * s, theme["accent"])
        c.line(9 * s, 16 * s, 14 * s, 22 * s, 3.5 * s, "#FFFFFF")
        c.line(14 * s, 22 * s, 23 * s, 10 * s, 3.5 * s, "#FFFFFF")
    elif kind == "away":
        c.circle(16 * s, 16 * s, 13 * s, "#E8C040")
        cut = Canvas(size, size)
        cut.circle(21 * s, 12 * s, 11 * s, "#FFFFFF")
        for k in range(size * size):
            if cut.pixels[k * 4 + 3]:
                c.pixels[k * 4 + 3] = int(c.pixels[k * 4 + 3] * (1 - cut.pixels[k * 4 + 3] / 255.0))
    return c


def app_icon(theme, size):
    c = Canvas(size, size)
    c.round_rect(0, 0, size, size, size / 5.0, theme["felt"])
    c.blit(suits.symbol(suits.SPADES, int(size * 0.7), int(size * 0.78), "#F8F8F8"), int(size * 0.15),
           int(size * 0.1))
    return c


def menu_background(theme):
    """The person-list menus' pattern: a pale panel with a faint diagonal weave."""
    c = Canvas(32, 32, theme["panel"])
    for k in range(32):
        c.put(k, k, rgb(mix(theme["panel"], theme["panel_edge"], 0.12)))
        c.put(31 - k, k, rgb(mix(theme["panel"], theme["panel_edge"], 0.12)))
    return c


def caption_background(theme):
    c = Canvas(64, themes.TITLE_HEIGHT)
    c.gradient(0, 0, 64, themes.TITLE_HEIGHT, theme["title_top"], theme["title_bottom"])
    return c


def list_background(theme):
    c = Canvas(64, 20)
    c.gradient(0, 0, 64, 20, "#FFFFFF", theme["panel"])
    c.fill_rect(0, 19, 64, 20, mix(theme["panel"], theme["panel_edge"], 0.4))
    return c
