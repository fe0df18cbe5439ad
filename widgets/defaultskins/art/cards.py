"""The card face sheet (13 columns of values 2 to ace, rows diamonds, clubs, hearts, spades, jokers),
the small sheet and the card back."""
from canvas import Canvas, rgb, shade
import font
import suits

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

# Pip centres (fractions of the pip area) for the values 2 to 10, classic layout.
_PIPS = {
    2: [(0.5, 0.0), (0.5, 1.0)],
    3: [(0.5, 0.0), (0.5, 0.5), (0.5, 1.0)],
    4: [(0, 0), (1, 0), (0, 1), (1, 1)],
    5: [(0, 0), (1, 0), (0.5, 0.5), (0, 1), (1, 1)],
    6: [(0, 0), (1, 0), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    7: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    8: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0.5, 0.75), (0, 1), (1, 1)],
    9: [(0, 0), (1, 0), (0, 1 / 3.0), (1, 1 / 3.0), (0.5, 0.5), (0, 2 / 3.0), (1, 2 / 3.0), (0, 1), (1, 1)],
    10: [(0, 0), (1, 0), (0.5, 1 / 6.0), (0, 1 / 3.0), (1, 1 / 3.0), (0, 2 / 3.0), (1, 2 / 3.0), (0.5, 5 / 6.0),
         (0, 1), (1, 1)],
}


def _blank(theme, w, h, radius):
    card = Canvas(w, h, theme["felt"])
    card.round_rect(0, 0, w, h, radius, theme["card_edge"])
    card.round_rect(1, 1, w - 1, h - 1, radius - 1, (255, 255, 255))
    return card


def _index(theme, rank, suit, scale):
    """The corner index: rank above a small suit symbol."""
    colour = theme["red"] if suits.is_red(suit) else theme["black"]
    label = "T" if rank == "10" else rank
    w = max(font.text_width(label, scale), 5 * scale + 2)
    tile = Canvas(w, font.HEIGHT * scale + 3 + 5 * scale + 1)
    font.draw_text(tile, (w - font.text_width(label, scale)) // 2, 0, label, colour, scale)
    sym = suits.symbol(suit, 5 * scale, 5 * scale + 1, colour)
    tile.blit(sym, (w - sym.width) // 2, font.HEIGHT * scale + 3)
    return tile


def _court(card, theme, rank, suit):
    """Jack, queen and king: a framed panel with the big letter between two suit symbols."""
    w, h = card.width, card.height
    colour = theme["red"] if suits.is_red(suit) else theme["black"]
    panel = {"J": theme["court_j"], "Q": theme["court_q"], "K": theme["court_k"]}[rank]
    x0, y0, x1, y1 = 17, 12, w - 17, h - 12
    card.fill_rect(x0, y0, x1, y1, colour)
    card.fill_rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, panel)
    card.frame_rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, shade(panel, 0.8))
    font.draw_text_centred(card, w / 2.0, h / 2.0, rank, colour, 4)
    sym = suits.symbol(suit, 12, 13, colour)
    card.blit(sym, (w - 12) // 2, y0 + 6)
    card.blit(sym.rotated180(), (w - 12) // 2, y1 - 6 - 13)


def face(theme, value, suit, w=73, h=98):
    card = _blank(theme, w, h, 5)
    rank = RANKS[value - 2]
    colour = theme["red"] if suits.is_red(suit) else theme["black"]
    idx = _index(theme, rank, suit, 2)
    card.blit(idx, 2, 4)
    card.blit(idx.rotated180(), w - 2 - idx.width, h - 4 - idx.height)
    if value == 14:
        big = suits.symbol(suit, 32, 36, colour)
        card.blit(big, (w - big.width) // 2, (h - big.height) // 2)
    elif value >= 11:
        _court(card, theme, rank, suit)
    else:
        pw, ph = 13, 15
        left, right, top, bottom = 22, w - 22, 14, h - 14
        pip = suits.symbol(suit, pw, ph, colour)
        flipped = pip.rotated180()
        for fx, fy in _PIPS[value]:
            cx = left + (right - left) * fx
            cy = top + (bottom - top) * fy
            card.blit(flipped if fy > 0.5 else pip, int(round(cx - pw / 2.0)), int(round(cy - ph / 2.0)))
    return card


def joker(theme, red, w=73, h=98):
    card = _blank(theme, w, h, 5)
    colour = theme["red"] if red else theme["black"]
    for k, ch in enumerate("JOKER"):
        font.draw_text(card, 5, 5 + k * 9, ch, colour, 1)
    star = suits.symbol("star", 40, 40, colour)
    card.blit(star, (w - 40) // 2 + 4, (h - 40) // 2 + 6)
    return card


def face_sheet(theme, w=73, h=98):
    """13 x 5 cells of w x h: column k holds value k + 2, rows 0 to 3 the suits, row 4 the jokers."""
    sheet = Canvas(13 * w, 5 * h, theme["felt"])
    for suit in range(4):
        for value in range(2, 15):
            sheet.blit(face(theme, value, suit, w, h), (value - 2) * w, suit * h)
    sheet.blit(joker(theme, False, w, h), 0, 4 * h)
    sheet.blit(joker(theme, True, w, h), w, 4 * h)
    return sheet


def small_face(theme, value, suit, w, h):
    card = _blank(theme, w, h, 3)
    rank = RANKS[value - 2]
    colour = theme["red"] if suits.is_red(suit) else theme["black"]
    font.draw_text(card, 3, 3, "T" if rank == "10" else rank, colour, 1)
    card.blit(suits.symbol(suit, 7, 8, colour), 3, 12)
    big = suits.symbol(suit, w // 2, w // 2 + 2, colour)
    card.blit(big, w - big.width - 3, h - big.height - 4)
    return card


def small_sheet(theme, w=36, h=48):
    sheet = Canvas(13 * w, 5 * h, theme["felt"])
    for suit in range(4):
        for value in range(2, 15):
            sheet.blit(small_face(theme, value, suit, w, h), (value - 2) * w, suit * h)
    for k, red in enumerate((False, True)):
        card = _blank(theme, w, h, 3)
        card.blit(suits.symbol("star", w - 10, w - 10, theme["red"] if red else theme["black"]), 5, (h - w + 10) // 2)
        sheet.blit(card, k * w, 4 * h)
    return sheet


def back(theme, w=73, h=98):
    """The card back: a white rim around a lattice in the theme's back colour."""
    card = _blank(theme, w, h, 5)
    main, light = rgb(theme["back"]), shade(theme["back"], 1.35)
    x0, y0, x1, y1 = 5, 5, w - 5, h - 5
    card.round_rect(x0, y0, x1, y1, 3, main)
    step = 8
    for y in range(y0 + 1, y1 - 1):
        for x in range(x0 + 1, x1 - 1):
            u, v = (x - x0) % step, (y - y0) % step
            if u == v or u == step - 1 - v:
                card.put(x, y, light)
    card.frame_rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, light)
    return card
