"""The default magic-action and avatar catalogues: the two profile files (GBK, CRLF, no BOM), the
preview image and the movie picture of every action, and the two default avatars, laid out as the
base folder holds them (config\\, KvMagicAction\\, kvshow\\)."""
import math

from canvas import Canvas, shade

# (file stem, name, colour). Type 0 (expressions) first, then type 1 (gifts); "哈哈笑" is the
# action the table control plays at a seat in its own window.
ACTION_TYPES = [
    [("laugh", "哈哈笑", "#F0C020"), ("cry", "大哭", "#4090E0"), ("angry", "生气", "#E04030"),
     ("shy", "害羞", "#F080A0"), ("wink", "眨眼", "#F0A030"), ("kiss", "飞吻", "#E03070"),
     ("wow", "惊讶", "#80C0F0"), ("sleep", "睡觉", "#7070C0"), ("dizzy", "晕倒", "#A0A060"),
     ("proud", "得意", "#C09020"), ("clap", "鼓掌", "#E0B070"), ("shake", "握手", "#C08060"),
     ("bye", "再见", "#60B060")],
    [("flower", "鲜花", "#E04080"), ("egg", "鸡蛋", "#F0E8D0"), ("tomato", "番茄", "#E03020"),
     ("bomb", "炸弹", "#404040"), ("cake", "蛋糕", "#F0B0C0"), ("gift", "礼物", "#D03030"),
     ("diamond", "钻石", "#60D0F0"), ("cup", "奖杯", "#E0C040"), ("heart", "爱心", "#F03050"),
     ("brick", "板砖", "#B06040"), ("firework", "烟花", "#A040E0"), ("beer", "啤酒", "#E0A020"),
     ("envelope", "红包", "#E02020")],
]
PREVIEW_SIZE = 40
MOVIE_SIZE = 96
MOVIE_FRAMES = 3
AVATAR_SIZE = (100, 140)  # inside the 120 x 160 board, at the core rectangle below
AVATAR_ORIGIN = (120, 160)
AVATAR_CORE = (10, 10, 110, 150)


def _face(c, cx, cy, r, colour, k):
    """A round face of the action's colour with a mark that differs from action to action."""
    c.circle(cx, cy, r, colour)
    dark = shade(colour, 0.35)
    e = max(1.5, r * 0.12)
    c.circle(cx - r * 0.38, cy - r * 0.2, e, dark)
    c.circle(cx + r * 0.38, cy - r * 0.2, e, dark)
    # The mouth turns with the action's number, so no two previews look alike.
    angle = k * 2 * math.pi / 13
    mx, my = cx + r * 0.45 * math.cos(angle) * 0.5, cy + r * 0.45
    c.line(mx - r * 0.3, my, mx + r * 0.3, my - r * 0.2 * math.sin(angle), max(1, r * 0.1), dark)


def preview(colour, k):
    c = Canvas(PREVIEW_SIZE, PREVIEW_SIZE, "#FFFFFF")
    c.frame_rect(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, shade(colour, 0.6), 2)
    _face(c, 20, 20, 14, colour, k)
    return c


def movie_frames(colour, k):
    """The picture the movie player stand-in plays: the face grows and shrinks; a solid middle."""
    out = []
    for f in range(MOVIE_FRAMES):
        c = Canvas(MOVIE_SIZE, MOVIE_SIZE)
        r = 34 + 6 * f
        _face(c, MOVIE_SIZE / 2, MOVIE_SIZE / 2, r, colour, k)
        out.append(c)
    return out


def avatar_frames(male):
    w, h = AVATAR_SIZE
    coat = "#3060C0" if male else "#D04080"
    out = []
    for f in range(2):
        c = Canvas(w, h, "#F0F0E0")
        c.fill_rect(10, 90, w - 10, h, coat)  # a solid body for the pictures' checks
        c.circle(w / 2, 55, 30, "#F0C8A0")
        hair = "#302010" if male else "#602010"
        c.fill_rect(22, 22, w - 22, 36 if male else 44, hair)
        c.circle(w / 2 - 10, 55 + (1 if f else 0), 3, "#202020")
        c.circle(w / 2 + 10, 55, 3 if not f else 1.5, "#202020")
        out.append(c)
    return out


def _ini(lines):
    return ("\r\n".join(lines) + "\r\n").encode("gbk")


def action_config():
    lines = ["[PUBLIC]", "typecount=%d" % len(ACTION_TYPES), ""]
    number = 1
    for t, items in enumerate(ACTION_TYPES):
        lines += ["[TYPE%d]" % t, "itemcount=%d" % len(items)]
        for i, (stem, name, _) in enumerate(items):
            price = "免费" if t == 0 else "%d金币" % (10 * (i + 1))
            size = "200,200" if name == "哈哈笑" else "250,250"
            lines += ["item%dID=%d" % (i, number), "item%dname=%s" % (i, name),
                      "item%dprice=%s" % (i, price), "item%dpreview=%s.png" % (i, stem),
                      "item%dswf=%s.swf" % (i, stem), "item%dshowsize=%s" % (i, size)]
            number += 1
        lines.append("")
    return _ini(lines)


def avatar_config():
    return _ini(["[PUBLIC]", "AvactOrigionSize=%d,%d" % AVATAR_ORIGIN,
                 "AvactCoreRect=%d,%d,%d,%d" % AVATAR_CORE,
                 "defaultavatarmale=male.gif", "defaultavatarfemale=female.gif"])


def action_pictures():
    """File name -> (preview canvas) and file name -> (movie frames) of the action folder."""
    previews, movies = {}, {}
    k = 0
    for items in ACTION_TYPES:
        for stem, _, colour in items:
            previews[stem + ".png"] = preview(colour, k)
            movies[stem + ".gif"] = movie_frames(colour, k)
            k += 1
    return previews, movies
