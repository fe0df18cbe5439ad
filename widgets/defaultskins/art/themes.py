"""The two skins the build makes: their colours and the skin library's string table values.

Scene 0 is the default green table; scene 1 is a visibly different blue table used to test
reloading a skin. Sizes are shared by both, so every piece keeps the size the strings imply."""
from canvas import colorref

DEFAULT = {
    "scene": 0,
    "felt": "#1E6B2E", "felt_dark": "#175524", "felt_light": "#2A7F3A",
    "card_edge": "#7A7A7A", "red": "#C81E1E", "black": "#141414",
    "court_j": "#DDE8F6", "court_q": "#F8E0E4", "court_k": "#F6EDC8",
    "back": "#2850A0",
    "wood": "#5A3A1E", "wood_dark": "#2E1C0C", "wood_light": "#8A6238",
    "trim": "#C8A24A", "trim_dark": "#7A5E22", "trim_light": "#F0D890",
    "title_top": "#3A5E36", "title_bottom": "#14301C",
    "bar_top": "#4A8456", "bar_bottom": "#24502E", "bar_edge": "#123018",
    "column": "#24452E", "column_light": "#3E6A4A",
    "caption_text": "#FFFFFF", "grip": "#C8D8B0",
    "board_top": "#6E4A28", "board_bottom": "#3E2812",
    "panel": "#F4EEDC", "panel_edge": "#8A6238", "accent": "#2F8A44",
    "button_top": "#4E9A5C", "button_bottom": "#256B34",
    "title_mode": 0, "centred_caption": 0,
}

VARIANT = dict(DEFAULT)
VARIANT.update({
    "scene": 1,
    "felt": "#1E4E7A", "felt_dark": "#173E62", "felt_light": "#2A6294",
    "back": "#A02828",
    "wood": "#4A2E52", "wood_dark": "#22142A", "wood_light": "#7A5A84",
    "trim": "#B8C4D8", "trim_dark": "#6A7890", "trim_light": "#E8EEF8",
    "title_top": "#34507E", "title_bottom": "#121E36",
    "bar_top": "#4A6EA4", "bar_bottom": "#23385E", "bar_edge": "#0E1A30",
    "column": "#1E3050", "column_light": "#3A5480",
    "grip": "#E8C070",
    "board_top": "#4A3A62", "board_bottom": "#241A34",
    "accent": "#3A64A8",
    "button_top": "#5A7EC0", "button_bottom": "#2A4A86",
    "title_mode": 1, "centred_caption": 1,
})

THEMES = [DEFAULT, VARIANT]

# Piece sizes shared by both skins (the strings below are derived from them).
TITLE_HEIGHT = 28
FRAME_PIECE = 6
BAR_PIECE = (16, 24)
TITLE_PIECE = (32, TITLE_HEIGHT)
CAPTION_BUTTON = 16
SKIN_FOLDER = "skin"


def skin_strings(theme):
    """String id -> text of the skin library (each read as a decimal number, except 147)."""
    c = lambda key: str(colorref(theme[key]))
    values = {
        101: c("felt"), 102: c("column"), 103: colorref("#F4F2E6"), 104: colorref("#F6F0DC"), 105: c("felt"), 106: colorref("#FFFFF4"),
        107: FRAME_PIECE, 108: FRAME_PIECE, 125: FRAME_PIECE, 126: FRAME_PIECE,
        109: 0, 110: TITLE_HEIGHT, 111: 0, 112: TITLE_HEIGHT, 113: TITLE_HEIGHT,
        114: FRAME_PIECE, 115: FRAME_PIECE, 116: FRAME_PIECE, 118: FRAME_PIECE, 119: 4, 120: FRAME_PIECE, 121: 4,
        124: 100, 127: theme["title_mode"], 128: 6, 129: 0, 130: theme["centred_caption"],
        131: 4, 132: 12, 133: 24, 134: 400, 135: CAPTION_BUTTON, 136: CAPTION_BUTTON, 137: c("caption_text"),
        138: 0, 139: 0, 140: 0, 141: c("title_bottom"),
        142: colorref("#FFFFFF"), 143: colorref("#202020"), 144: colorref("#82BFFC"), 145: colorref("#FFFFFF"), 146: 0,
        147: SKIN_FOLDER, 148: 3, 153: c("grip"),
    }
    return {k: str(v) for k, v in values.items()}


# Picture library (caption and person-list elements): names the strings give and the values.
PICTURE_STRINGS = {
    1237: "IDI_CAPTION_MIN", 1238: "IDI_CAPTION_MAX", 1239: "IDI_CAPTION_CLOSE", 1240: "IDI_CAPTION_RESTORE",
    1241: "IDI_CAPTION_APP", 1243: "IDB_MENU_BK", 1254: "IDB_CAPTION_BK",
    1281: str(colorref("#F4F2E6")), 1282: str(colorref("#1E6B2E")), 1283: str(colorref("#202020")), 1284: "20", 1285: "1", 1286: "0", 1287: "16777215",
    1288: "IDB_LIST_BK", 1300: "4",
    1301: "IDI_LIST_PLAYER", 1302: "IDI_LIST_WATCHER", 1303: "IDI_LIST_READY", 1304: "IDI_LIST_AWAY",
    1311: "head",
}

HEAD_ICON_COUNT = 12
