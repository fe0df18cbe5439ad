"""Paints a look at the generated skins into PNG files a person can open:

  python3 preview.py GENERATED_FOLDER OUTPUT_FOLDER

For each scene: a table window laid out from the skin's strings and painted with its borders, title
pieces, pane bars with grips and strips the way the window paints them, cards dealt from the face
sheet, and below it the whole 13 x 5 face sheet, the small sheet, the back and the icons. A third
file shows every PNG of the image and skin folders on a grey ground and the frames of cry.gif."""
import os
import re
import sys

sys.dont_write_bytecode = True  # run from the source tree at build time: leave no caches there

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import Canvas  # noqa: E402
import font  # noqa: E402
import formats  # noqa: E402
import images  # noqa: E402


def strings_of(folder):
    text = open(os.path.join(folder, "strings.rc")).read()
    return {int(m.group(1)): m.group(2) for m in re.finditer(r'^\s*(\d+),\s*"(.*)"\s*$', text, re.M)}


def colour_of(value):
    v = int(value)
    return (v & 255, (v >> 8) & 255, (v >> 16) & 255, 255)


def copy(target, piece, x, y, w=None, h=None, sx=0):
    """An unscaled SRCCOPY of a piece (or of its w x h part from column sx) to (x, y)."""
    w = piece.width - sx if w is None else w
    h = piece.height if h is None else h
    for row in range(max(0, h)):
        for col in range(max(0, w)):
            if 0 <= sx + col < piece.width and row < piece.height:
                tx, ty = x + col, y + row
                if 0 <= tx < target.width and 0 <= ty < target.height:
                    i = (ty * target.width + tx) * 4
                    target.pixels[i:i + 4] = bytes(piece.get(sx + col, row)[:3]) + b"\xff"


def draw_tiled(dc, bar, x, y, width, inset=False):
    first, middle, last = bar
    w, h = first.width, first.height
    if inset:
        copy(dc, first, x + 3, y, w - 3, h, sx=3)
    else:
        copy(dc, first, x, y, w, h)
    copy(dc, last, x + width - w, y, w, h)
    p = x + w
    while True:
        tile = w if p + w <= x + width - w else x + width - w - p
        copy(dc, middle, p, y, tile, h)
        p += w
        if p > x + width - w:
            break


def draw_with_grip(dc, bar, x, y, width, colour):
    draw_tiled(dc, bar, x, y, width)
    dc.fill_rect(x + (width - 35) // 2, y + 2, x + (width - 25) // 2 + 35, y + 4, colour)


def draw_stretched(dc, bar, x, y, width, height):
    first, middle, _ = bar
    for col in range(width):
        sx = col * first.width // max(1, width)
        for row in range(min(height, first.height)):
            dc.put(x + col, y + row, first.get(sx, row))
    copy(dc, middle, x + (width - middle.width) // 2, y, middle.width, height)


def draw_frame(dc, pieces, x, y, width, height, fill):
    tl, tr, bl, br, left, top, right, bottom = pieces
    w, h = tl.width, tl.height
    dc.fill_rect(x + 5, y + 5, x + width - 10, y + height - 10, fill)
    copy(dc, tl, x, y)
    copy(dc, tr, x + width - w, y)
    copy(dc, bl, x, y + height - h)
    copy(dc, br, x + width - w, y + height - h)
    q = y + h
    while q <= y + height - h:
        part = min(h, y + height - h - q)
        copy(dc, left, x, q, w, part)
        copy(dc, right, x + width - w, q, w, part)
        q += h
    p = x + w
    while p <= x + width - w:
        part = min(w, x + width - w - p)
        copy(dc, top, p, y, part, h)
        copy(dc, bottom, p, y + height - h, part, h)
        p += w


def card(sheet, value, suit):
    w, h = sheet.width // 13, sheet.height // 5
    return sheet.crop((value - 2) * w, suit * h, w, h)


def table_window(folder, dist, width=1000, height=700):
    s = {k: (int(v) if re.match(r"^-?\d+$", v) else v) for k, v in strings_of(folder).items()}
    bmp = lambda name: formats.read_bmp(os.path.join(folder, name.lower() + ".bmp"))
    border = lambda digits, prefix: [bmp("IDB_BORDER%s%s" % (prefix, d)) for d in digits]
    window = border("13795468", "5")
    table = border("13684257", "6")
    column = border("13684257", "8")
    bar = [bmp("IDB_BORDER41"), bmp("IDB_BORDER42"), bmp("IDB_BORDER43")]
    title = [bmp("IDB_TITLE1"), bmp("IDB_TITLE2"), bmp("IDB_TITLE3")]
    felt = bmp("TABLE_BK2")
    sheet = bmp("CARDS_LARGE")
    back = bmp("CARDS_BACK")
    dc = Canvas(width, height)
    right_w = 300
    draw_frame(dc, window, 0, 0, width, height, colour_of(s[101]))
    ta = (s[114], s[110], s[114] + width - right_w, height - s[115])
    draw_frame(dc, table, ta[0], ta[1], ta[2] - ta[0], ta[3] - ta[1], colour_of(s[101]))
    # The table control: the felt pattern inside the table-area insets.
    for y in range(ta[1] + s[108], ta[3] - s[126], felt.height):
        for x in range(ta[0] + s[107], ta[2] - s[125], felt.width):
            copy(dc, felt, x, y, min(felt.width, ta[2] - s[125] - x), min(felt.height, ta[3] - s[126] - y))
    cw, ch = sheet.width // 13, sheet.height // 5
    hand = [(14, 2), (12, 2), (9, 2), (13, 3), (12, 3), (6, 3), (11, 0), (10, 0), (4, 0), (14, 1), (10, 1), (7, 1),
            (3, 1)]
    left = (ta[0] + ta[2] - (12 * 15 + cw)) // 2
    for k, (value, suit) in enumerate(hand):
        raise_y = 0 if k == 4 else 25
        copy(dc, card(sheet, value, suit), left + k * 15, ta[3] - 40 - ch - 25 + raise_y)
    mid_x, mid_y = (ta[0] + ta[2]) // 2, (ta[1] + ta[3]) // 2 - 40
    for (value, suit), (dx, dy) in zip([(12, 3), (14, 2), (11, 0), (10, 1)], [(0, 40), (80, 0), (0, -70), (-80, 0)]):
        copy(dc, card(sheet, value, suit), mid_x + dx - cw // 2, mid_y + dy - ch // 2)
    for k in range(13):
        copy(dc, back, ta[0] + 40, ta[1] + 150 + k * 12)
        copy(dc, back, ta[2] - 40 - back.width, ta[1] + 150 + k * 12)
        copy(dc, back, (ta[0] + ta[2]) // 2 - 90 + k * 12, ta[1] + 30)
    # Right column: its border, the advert place, three panes with bars and grips.
    col_left, col_right = ta[2], width - s[116]
    draw_frame(dc, column, col_left, s[112], col_right - col_left, ta[3] - s[112], colour_of(s[102]))
    advert_top = s[112] + s[119]
    dc.fill_rect(col_left + s[118], advert_top, col_right - s[120], advert_top + s[124], "#FFFFFF")
    pane_area = height - s[121] - s[113] - s[124] - s[119] - s[115]
    heights = [pane_area // 3 + 40, 3 * pane_area // 12 - 40]
    heights.append(pane_area - sum(heights))
    top = advert_top + s[124]
    fills = [s[104], s[103], s[106]]
    for k in range(3):
        draw_with_grip(dc, bar, col_left + s[118], top, col_right - s[120] - col_left - s[118], colour_of(s[153]))
        dc.fill_rect(col_left + s[118], top + bar[0].height, col_right - s[120], top + heights[k], colour_of(fills[k]))
        top += heights[k]
    # Title bar last, as the caption painter draws it, with the caption and setup strips.
    if s[127]:
        draw_stretched(dc, title, 0, 0, width, s[113])
    else:
        draw_tiled(dc, title, 0, 0, width, inset=True)
    caption = formats.read_png(os.path.join(dist, "skin", "icon_2.png"))
    dc.blit(caption, width - caption.width - 12, s[128])
    setup = formats.read_png(os.path.join(dist, "skin", "setup_gray.png"))
    hover = formats.read_png(os.path.join(dist, "skin", "setup_color.png"))
    sx = col_left + (col_right - col_left - setup.width) // 2
    dc.blit(setup, sx, s[148])
    cell = setup.width // 4
    dc.blit(hover.crop(2 * cell, 0, cell, hover.height), sx + 2 * cell, s[148])
    font.draw_text(dc, s[132], s[131] + 3, "A K Q J", colour_of(s[137]), 2)
    return dc


def sheet_page(folder):
    bmp = lambda name: formats.read_bmp(os.path.join(folder, name.lower() + ".bmp"))
    large, small, back = bmp("CARDS_LARGE"), bmp("CARDS_SMALL"), bmp("CARDS_BACK")
    page = Canvas(large.width + 20, large.height + small.height + 40, "#303030")
    copy(page, large, 10, 10)
    copy(page, small, 10, large.height + 25)
    copy(page, back, small.width + 30, large.height + 25)
    x = small.width + back.width + 50
    for name in ("TABLE_BK2", "TABLE_CENTER1", "IDB_TITLE1", "IDB_TITLE2", "IDB_TITLE3", "IDB_BORDER41",
                 "IDB_BORDER42", "IDB_BORDER43", "IDB_LISTLEFT", "IDB_LISTMID", "IDB_LISTRIGHT", "IDB_SEPERATOR",
                 "IDB_DLG_BUTTON_BK"):
        piece = bmp(name)
        if x + piece.width > page.width - 10:
            break
        copy(page, piece, x, large.height + 25)
        x += piece.width + 8
    return page


def icon_row(generated, width):
    """Every icon of the libraries at 32 and at 16 pixels, on the title colour."""
    files = []
    for lib in ("scene0", "picture", "head"):
        folder = os.path.join(generated, "art", lib)
        files += [os.path.join(folder, name) for name in sorted(os.listdir(folder)) if name.endswith(".ico")]
    page = Canvas(width, 60, "#505050")
    x = 10
    for path in files:
        if x + 34 > width:
            break
        page.blit(formats.read_ico(path, 32), x, 6)
        page.blit(formats.read_ico(path, 16), x + 8, 40)
        x += 38
    return page


def stack(pages, background="#303030"):
    width = max(p.width for p in pages)
    out = Canvas(width, sum(p.height for p in pages), background)
    y = 0
    for p in pages:
        out.blit(p, 0, y)
        y += p.height
    return out


def folder_page(dist):
    tiles = []
    for sub in ("image", "skin"):
        for name in sorted(os.listdir(os.path.join(dist, sub))):
            if name.endswith(".png"):
                tiles.append(formats.read_png(os.path.join(dist, sub, name)))
    width = 1000
    x = y = 10
    row_h = 0
    placed = []
    for t in tiles:
        if x + t.width > width - 10:
            x, y = 10, y + row_h + 10
            row_h = 0
        placed.append((t, x, y))
        x += t.width + 10
        row_h = max(row_h, t.height)
    page = Canvas(width, y + row_h + 10, "#8A8A8A")
    for t, px, py in placed:
        page.blit(t, px, py)
    return page


def main(generated, out):
    os.makedirs(out, exist_ok=True)
    dist = os.path.join(generated, "dist")
    for scene in (0, 1):
        folder = os.path.join(generated, "art", "scene%d" % scene)
        path = os.path.join(out, "skin-preview-scene%d.png" % scene)
        pages = [table_window(folder, dist), sheet_page(folder)]
        formats.write_png(path, stack(pages + [icon_row(generated, pages[0].width)]))
        print(path)
    path = os.path.join(out, "skin-preview-images.png")
    page = folder_page(dist)
    cry = Canvas(page.width, 60, "#8A8A8A")
    for k, frame in enumerate(images.cry_frames()):
        cry.blit(frame, 10 + k * 58, 6)
    formats.write_png(path, stack([page, cry]))
    print(path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
