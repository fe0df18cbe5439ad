"""The PNG and GIF images of the program's image folder and of the skin folder."""
import math

from canvas import Canvas, mix, rgb, shade
import cards
import chrome
import font
import suits


def _button(theme, w, h, glyph, top=None, bottom=None):
    c = Canvas(w, h)
    top, bottom = top or theme["button_top"], bottom or theme["button_bottom"]
    c.round_rect(0, 0, w, h, 5, shade(bottom, 0.6))
    inner = Canvas(w - 2, h - 2)
    inner.round_rect(0, 0, w - 2, h - 2, 4, (255, 255, 255))
    grad = Canvas(w - 2, h - 2)
    grad.gradient(0, 0, w - 2, h - 2, shade(top, 1.15), bottom)
    for k in range((w - 2) * (h - 2)):
        a = inner.pixels[k * 4 + 3]
        grad.pixels[k * 4 + 3] = a
    c.blit(grad, 1, 1)
    c.fill_rect(5, 1, w - 5, 2, shade(top, 1.4))
    glyph(c)
    return c


def _g_arrow_up(c):
    w, h = c.width, c.height
    c.round_rect(w // 2 - 13, 5, w // 2 - 1, h - 5, 2, "#FFFFFF")
    c.polygon([(w / 2.0 + 3, h / 2.0 + 2), (w / 2.0 + 17, h / 2.0 + 2), (w / 2.0 + 10, 4)], "#FFFFFF")
    c.fill_rect(w // 2 + 7, h // 2 + 2, w // 2 + 13, h - 5, "#FFFFFF")


def _g_play(c):
    w, h = c.width, c.height
    c.polygon([(w / 2.0 - 6, 5), (w / 2.0 - 6, h - 5), (w / 2.0 + 9, h / 2.0)], "#FFFFFF")


def _g_eye(c):
    w, h = c.width, c.height
    cx, cy = w / 2.0, h / 2.0
    c.shape(lambda px, py: ((px - cx) / 14.0) ** 2 + ((py - cy) / 7.5) ** 2 <= 1, (0, 0, w, h), "#FFFFFF")
    c.circle(cx, cy, 4.5, "#20407A")
    c.circle(cx, cy, 2, "#101010")


def _g_no(c):
    w, h = c.width, c.height
    c.ring(w / 2.0, h / 2.0, 8.5, 2.5, "#FFFFFF")
    c.line(w / 2.0 - 5.5, h / 2.0 + 5.5, w / 2.0 + 5.5, h / 2.0 - 5.5, 2.5, "#FFFFFF")


def _g_question(c):
    font.draw_text_centred(c, c.width / 2.0, c.height / 2.0, "?", "#FFFFFF", 2)


def _g_check(c):
    w, h = c.width, c.height
    c.line(w / 2.0 - 7, h / 2.0, w / 2.0 - 2, h / 2.0 + 5, 3, "#FFFFFF")
    c.line(w / 2.0 - 2, h / 2.0 + 5, w / 2.0 + 8, h / 2.0 - 5, 3, "#FFFFFF")


def _g_cross(c):
    w, h = c.width, c.height
    c.line(w / 2.0 - 5, h / 2.0 - 5, w / 2.0 + 5, h / 2.0 + 5, 3, "#FFFFFF")
    c.line(w / 2.0 + 5, h / 2.0 - 5, w / 2.0 - 5, h / 2.0 + 5, 3, "#FFFFFF")


def _g_bolt(c):
    w, h = c.width, c.height
    x, y = w / 2.0, h / 2.0
    c.polygon([(x + 2, y - 9), (x - 6, y + 1), (x - 1, y + 1), (x - 3, y + 9), (x + 6, y - 2), (x + 1, y - 2)],
              "#FFE070")


def _g_bubble(c):
    w, h = c.width, c.height
    x, y = w / 2.0, h / 2.0
    c.shape(lambda px, py: ((px - x) / 11.0) ** 2 + ((py - y + 1) / 7.0) ** 2 <= 1, (0, 0, w, h), "#FFFFFF")
    c.polygon([(x - 6, y + 3), (x - 9, y + 10), (x - 1, y + 5)], "#FFFFFF")
    for dx in (-5, 0, 5):
        c.circle(x + dx, y - 1, 1.4, "#2A4A86")


def _g_star(c):
    sym = suits.symbol("star", 18, 18, "#FFE070")
    c.blit(sym, (c.width - 18) // 2, (c.height - 18) // 2)


def _g_left(c):
    w, h = c.width, c.height
    c.polygon([(w / 2.0 + 4, h / 2.0 - 6), (w / 2.0 + 4, h / 2.0 + 6), (w / 2.0 - 5, h / 2.0)], "#FFFFFF")


def _g_right(c):
    w, h = c.width, c.height
    c.polygon([(w / 2.0 - 4, h / 2.0 - 6), (w / 2.0 - 4, h / 2.0 + 6), (w / 2.0 + 5, h / 2.0)], "#FFFFFF")


def button_pair(theme, w, h, glyph, hover=False):
    """A normal face and its second face: greyed (disabled) or lighter (hover)."""
    normal = _button(theme, w, h, glyph)
    if hover:
        return normal, _button(theme, w, h, glyph, shade(theme["button_top"], 1.3), shade(theme["button_bottom"], 1.25))
    return normal, normal.greyed()


def strip(theme, cell_w, cell_h, glyphs, cols, rows, hover, grey=False):
    """A cell sheet: each cell a rounded face with its glyph; the hover sheet is brighter, a grey
    sheet (the normal face of the strips whose files say so) washed out."""
    c = Canvas(cell_w * cols, cell_h * rows)
    for i, glyph in enumerate(glyphs):
        x, y = (i % cols) * cell_w, (i // cols) * cell_h
        top = shade(theme["button_top"], 1.3) if hover else theme["title_top"]
        bottom = shade(theme["button_bottom"], 1.2) if hover else theme["title_bottom"]
        cell = _button(theme, cell_w, cell_h, glyph, top, bottom)
        c.blit(cell, x, y)
    return c.greyed(0.15) if grey else c


def _suit_glyph(suit, size):
    def draw(c):
        colour = "#FF5050" if suits.is_red(suit) else "#FFFFFF"
        sym = suits.symbol(suit, size, size + 1, colour)
        c.blit(sym, (c.width - sym.width) // 2, (c.height - sym.height) // 2)
    return draw


def _caption_glyph(kind):
    def draw(c):
        face = Canvas(c.width, c.height)
        chrome._glyph(face, kind, rgb("#FFFFFF"), (0, 0, 0, 0))
        c.blit(face, 0, 0)
    return draw


def caption_strip(theme, maximised, hover):
    """Minimise, maximise-or-restore and close: 3 x 1 cells of 16 x 16 on the title colour."""
    size = 16
    c = Canvas(size * 3, size, theme["title_bottom"])
    kinds = ["min", "restore" if maximised else "max", "close"]
    for i, kind in enumerate(kinds):
        if hover:
            colour = "#C83232" if kind == "close" else shade(theme["title_top"], 1.3)
            c.round_rect(i * size, 0, (i + 1) * size, size, 3, colour)
        glyph = Canvas(size, size)
        chrome._glyph(glyph, kind, rgb("#FFFFFF"), rgb(theme["title_bottom"]))
        c.blit(glyph, i * size, 0)
    return c


def panel(theme, w, h, close_box=False, title_strip=0):
    """A dialog background: a pale panel in a wooden rim, optionally with a title strip and the
    30 x 30 close box that the leave and settings dialogs hit-test at (right - 40, top + 10)."""
    c = Canvas(w, h, theme["wood_dark"])
    c.fill_rect(2, 2, w - 2, h - 2, theme["wood"])
    c.fill_rect(4, 4, w - 4, h - 4, theme["panel_edge"])
    c.fill_rect(5, 5, w - 5, h - 5, theme["panel"])
    if title_strip:
        c.gradient(5, 5, w - 5, 5 + title_strip, theme["title_top"], theme["title_bottom"])
    if close_box:
        x0, y0 = w - 40, 10
        c.round_rect(x0, y0, x0 + 30, y0 + 30, 5, shade(theme["wood"], 0.9))
        c.round_rect(x0 + 2, y0 + 2, x0 + 28, y0 + 28, 4, theme["wood_light"])
        c.line(x0 + 9, y0 + 9, x0 + 21, y0 + 21, 3, "#FFFFFF")
        c.line(x0 + 21, y0 + 9, x0 + 9, y0 + 21, 3, "#FFFFFF")
    return c


def grid_background(theme, w, h, cell):
    c = Canvas(w, h, mix(theme["panel"], "#FFFFFF", 0.5))
    for x in range(0, w, cell):
        c.fill_rect(x, 0, x + 1, h, mix(theme["panel"], theme["panel_edge"], 0.35))
    for y in range(0, h, cell):
        c.fill_rect(0, y, w, y + 1, mix(theme["panel"], theme["panel_edge"], 0.35))
    c.frame_rect(0, 0, w, h, theme["panel_edge"])
    return c


def board(theme, side):
    """An avatar board of 120 x 160; side 1 keeps the icon column at the left, side 2 at the right,
    board.png (side 0) is plain."""
    w, h = 120, 160
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 8, theme["wood_dark"])
    face = Canvas(w - 4, h - 4)
    face.gradient(0, 0, w - 4, h - 4, theme["board_top"], theme["board_bottom"])
    mask = Canvas(w - 4, h - 4)
    mask.round_rect(0, 0, w - 4, h - 4, 6, "#FFFFFF")
    for k in range((w - 4) * (h - 4)):
        face.pixels[k * 4 + 3] = mask.pixels[k * 4 + 3]
    c.blit(face, 2, 2)
    if side:
        x0 = 4 if side == 1 else w - 4 - 30
        c.round_rect(x0, 6, x0 + 30, h - 6, 4, mix(theme["board_bottom"], "#000000", 0.25))
        ax0 = x0 + 34 if side == 1 else 6
        c.round_rect(ax0, 6, ax0 + 78, h - 6, 5, mix(theme["board_top"], "#000000", 0.15))
    return c


def expose_icon(theme, suit):
    """The icon of an exposed special card: a small card with its rank and suit."""
    rank = {suits.DIAMONDS: "J", suits.CLUBS: "10", suits.HEARTS: "A", suits.SPADES: "Q"}[suit]
    w, h = 28, 36
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 3, "#7A7A7A")
    c.round_rect(1, 1, w - 1, h - 1, 2, "#FFFFFF")
    colour = theme["red"] if suits.is_red(suit) else theme["black"]
    font.draw_text_centred(c, w / 2.0, 10, "T" if rank == "10" else rank, colour, 1)
    sym = suits.symbol(suit, 14, 16, colour)
    c.blit(sym, (w - 14) // 2, 17)
    return c


def clock(theme):
    size = 44
    c = Canvas(size, size)
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 0.5, theme["trim_dark"])
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 3, theme["trim"])
    c.circle(size / 2.0, size / 2.0, size / 2.0 - 5, "#203020")
    for k in range(12):
        a = k * math.pi / 6
        r0, r1 = size / 2.0 - 8, size / 2.0 - 6
        c.line(size / 2.0 + r0 * math.cos(a), size / 2.0 + r0 * math.sin(a), size / 2.0 + r1 * math.cos(a),
               size / 2.0 + r1 * math.sin(a), 1.2, theme["trim_light"])
    c.fill_rect(size // 2 - 3, 0, size // 2 + 3, 3, theme["trim_dark"])
    return c


def ready_sign(theme):
    c = Canvas(28, 28)
    c.circle(14, 14, 13.5, "#FFFFFF")
    c.circle(14, 14, 12, theme["accent"])
    c.line(8, 14, 12.5, 19, 3, "#FFFFFF")
    c.line(12.5, 19, 20, 9, 3, "#FFFFFF")
    return c


def centre_picture(theme):
    c = chrome.table_centre(theme, 128)
    out = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            if (x + 0.5 - 64) ** 2 + (y + 0.5 - 64) ** 2 <= 63.5 ** 2:
                out.put(x, y, c.get(x, y))
    return out


def score_panel(theme):
    w, h = 320, 110
    c = Canvas(w, h)
    c.round_rect(0, 0, w, h, 6, (0, 0, 0, 150))
    c.round_rect(1, 1, w - 1, h - 1, 5, mix(theme["felt_dark"], "#000000", 0.3)[:3] + (190,))
    c.fill_rect(6, 22, w - 6, 23, rgb(theme["trim"])[:3] + (200,))
    return c


def cry_frames(size=48, frames=4):
    """A crying pig's face: the tears run down frame by frame. Returns canvases with alpha 0 or 255."""
    out = []
    for f in range(frames):
        c = Canvas(size, size)
        c.circle(24, 26, 18, "#F4A0B4")
        c.polygon([(9, 14), (13, 3), (19, 11)], "#E88AA0")
        c.polygon([(39, 14), (35, 3), (29, 11)], "#E88AA0")
        c.shape(lambda px, py: ((px - 24) / 8.0) ** 2 + ((py - 31) / 5.5) ** 2 <= 1, (0, 0, size, size), "#E07890")
        c.circle(21, 31, 1.6, "#803040")
        c.circle(27, 31, 1.6, "#803040")
        c.line(15, 20, 20, 22, 2, "#402020")
        c.line(33, 20, 28, 22, 2, "#402020")
        for x in (16, 32):
            y = 25 + (f * 5) % 20
            c.circle(x, y, 2.5, "#50A0F0")
            c.polygon([(x - 2.2, y - 0.5), (x + 2.2, y - 0.5), (x, y - 5)], "#50A0F0")
        for k in range(size * size):  # a GIF has one transparent index: no soft edges
            c.pixels[k * 4 + 3] = 255 if c.pixels[k * 4 + 3] >= 128 else 0
        out.append(c)
    return out


def image_folder(theme):
    """File name -> canvas for the table control's image folder."""
    files = {
        "center.png": centre_picture(theme),
        "board_left.png": board(theme, 1), "board_right.png": board(theme, 2), "board.png": board(theme, 0),
        "diamond_a.png": expose_icon(theme, suits.DIAMONDS), "club_a.png": expose_icon(theme, suits.CLUBS),
        "heart_a.png": expose_icon(theme, suits.HEARTS), "spade_a.png": expose_icon(theme, suits.SPADES),
        "clock.png": clock(theme), "hand.png": ready_sign(theme), "scorelist.png": score_panel(theme),
    }
    for stem, glyph in (("send", _g_arrow_up), ("start", _g_play), ("light", _g_eye), ("guo", _g_no),
                        ("prompt", _g_question)):
        files[stem + ".png"], files[stem + "_gray.png"] = button_pair(theme, 64, 26, glyph)
    control = [_g_left, _g_right, _g_star]
    files["control_button.png"] = strip(theme, 28, 28, control, 1, 3, False)
    files["control_button_light.png"] = strip(theme, 28, 28, control, 1, 3, True)
    show = [_suit_glyph(s, 14) for s in (suits.DIAMONDS, suits.CLUBS, suits.HEARTS, suits.SPADES)]
    files["show_gray.png"] = strip(theme, 24, 24, show, 4, 1, False, grey=True)
    files["show_color.png"] = strip(theme, 24, 24, show, 4, 1, True)
    return files


def _g_bag(c):
    w, h = c.width, c.height
    c.round_rect(w // 2 - 7, h // 2 - 3, w // 2 + 7, h // 2 + 8, 2, "#FFFFFF")
    c.ring(w / 2.0, h / 2.0 - 3, 4, 1.6, "#FFFFFF")


def _g_gear(c):
    face = Canvas(32, 32)
    chrome._glyph(face, "setup", rgb("#FFFFFF"), (0, 0, 0, 0))
    small = Canvas(c.width, c.height)
    for y in range(c.height):
        for x in range(c.width):
            sx, sy = int((x - (c.width - 18) / 2.0) * 32 / 18.0), int((y - (c.height - 18) / 2.0) * 32 / 18.0)
            if 0 <= sx < 32 and 0 <= sy < 32:
                small.put(x, y, face.get(sx, sy))
    c.blit(small, 0, 0)


def _g_power(c):
    w, h = c.width, c.height
    ring = Canvas(w, h)
    ring.ring(w / 2.0, h / 2.0 + 1, 7, 2, "#FFFFFF")
    ring.clear_rect(w // 2 - 3, h // 2 - 8, w // 2 + 3, h // 2)
    c.blit(ring, 0, 0)
    c.line(w / 2.0, h / 2.0 - 7, w / 2.0, h / 2.0, 2.2, "#FFFFFF")


def skin_folder(theme):
    """File name -> canvas for the skin folder (strips and dialog images)."""
    setup = [_g_bag, _g_question, _g_gear, _g_power]
    files = {
        "setup_gray.png": strip(theme, 28, 22, setup, 4, 1, False, grey=True),
        "setup_color.png": strip(theme, 28, 22, setup, 4, 1, True),
        "icon_1.png": caption_strip(theme, True, False), "icon_1_gray.png": caption_strip(theme, True, True),
        "icon_2.png": caption_strip(theme, False, False), "icon_2_gray.png": caption_strip(theme, False, True),
        "dlg_bk.png": panel(theme, 320, 150, close_box=True),
        "select_dlg.png": panel(theme, 270, 240, close_box=False, title_strip=22),
        "select_bk.png": grid_background(theme, 246, 174, 41),
        "actionword_dlg.png": panel(theme, 320, 220),
        "page_button_gray.png": strip(theme, 24, 20, [_g_left, _g_right], 2, 1, False, grey=True),
        "page_button_color.png": strip(theme, 24, 20, [_g_left, _g_right], 2, 1, True),
    }
    files["ok.png"] = _button(theme, 50, 20, _g_check)
    files["off.png"] = _button(theme, 50, 20, _g_cross, "#C85A4A", "#8A2A22")
    files["cancel.png"] = _button(theme, 80, 24, _g_cross, "#C85A4A", "#8A2A22")
    files["force_color.png"], files["force_gray.png"] = button_pair(theme, 80, 24, _g_bolt)
    files["request_color.png"], files["request_gray.png"] = button_pair(theme, 80, 24, _g_bubble)
    for stem, glyph in (("preview", _g_eye), ("send_b", _g_arrow_up), ("cancel_b", _g_cross)):
        normal, light = button_pair(theme, 64, 24, glyph, hover=True)
        files[stem + ".png"] = normal
        files[stem.replace("_b", "") + "_light.png"] = light
    return files


def card_images(theme):
    return {"CARDS_LARGE": cards.face_sheet(theme), "CARDS_SMALL": cards.small_sheet(theme),
            "CARDS_BACK": cards.back(theme)}
