// The string ids and resource names that the program reads from its resource libraries: the skin
// library "vornel%d1.dll", the picture library "picture11.dll" and the head-icon libraries. The
// numbers and names are those of the libraries' string tables and named resources; never change
// one.
#pragma once

#include <cstddef>

// Strings of the skin library, read into 20-byte buffers as decimal numbers (SkinNumber.h).
enum ESkinString : unsigned {
    kSkinTableColour = 101,   // table background, window and table-area border fill
    kSkinColumnColour = 102,  // right-column border fill
    kSkinPersonListColour = 103,
    kSkinScoreBoardColour = 104,
    kSkinUnusedColour105 = 105,  // read, no effect
    kSkinChatColour = 106,
    kSkinTableInsetLeft = 107,
    kSkinTableInsetTop = 108,
    kSkinButtonRowLeft = 109,
    kSkinTableAreaTop = 110,
    kSkinUnused111 = 111,
    kSkinColumnTop = 112,
    kSkinTitleHeight = 113,
    kSkinTableAreaLeft = 114,
    kSkinBottomMargin = 115,
    kSkinRightMargin = 116,
    kSkinColumnInsetLeft = 118,  // also the width of the vertical splitter
    kSkinAdvertGap = 119,
    kSkinColumnInsetRight = 120,
    kSkinSpaceBelowPanes = 121,
    kSkinAdvertHeight = 124,
    kSkinTableInsetRight = 125,
    kSkinTableInsetBottom = 126,
    kSkinTitleStretched = 127,  // flag: 0 tiled inside a 3-pixel inset, else stretched
    kSkinCaptionButtonTop = 128,
    kSkinUnused129 = 129,
    kSkinCaptionCentred = 130,  // flag
    kSkinCaptionTextTop = 131,
    kSkinCaptionTextLeft = 132,
    kSkinCaptionTextBottom = 133,
    kSkinCaptionTextRight = 134,
    kSkinCaptionButtonWidth = 135,
    kSkinCaptionButtonHeight = 136,
    kSkinCaptionTextColour = 137,
    kSkinShowLabels = 138,  // flag
    kSkinButtonRowExtraLeft = 139,
    kSkinButtonRowOffset = 140,
    kSkinCommandButtonColour = 141,
    kSkinDialogColour1 = 142,
    kSkinDialogColour3 = 143,  // notice text colour
    kSkinDialogColour2 = 144,
    kSkinDialogValue4 = 145,
    kSkinDialogValue5 = 146,
    kSkinFolderName = 147,  // text, up to 31 characters
    kSkinSetupStripTop = 148,
    kSkinGripColour = 153,
};

// Strings of the picture library, read into 100-byte buffers (names and decimal numbers).
enum EPictureString : unsigned {
    kPictureCaptionIcon1 = 1237,  // 1237 to 1240: caption icons 1 to 4
    kPictureCaptionIcon2 = 1238,
    kPictureCaptionIcon3 = 1239,
    kPictureCaptionIcon4 = 1240,
    kPictureCaptionIcon5 = 1241,
    kPictureCaptionBitmapA = 1243,  // background of the person list's popup menus
    kPictureCaptionBitmapB = 1254,
    kPictureListColour1 = 1281,
    kPictureListColour2 = 1282,
    kPictureListColour3 = 1283,
    kPictureListValue1284 = 1284,
    kPictureListValue1285 = 1285,
    kPictureListValue1286 = 1286,
    kPictureListValue1287 = 1287,
    kPictureListBitmap = 1288,
    kPictureListIconCount = 1300,    // n; strings 1301 to 1300 + n name the list icons
    kPictureHeadLibraryBase = 1311,  // file-name stem of the head-icon libraries
};

// String 1 of a head-icon library: how many icons "IDI_%d" it holds.
constexpr unsigned kHeadIconCountString = 1;
constexpr const char* kHeadIconNamePattern = "IDI_%d";

// The most list icons read from the picture library, whatever string 1300 says.
constexpr int kMaxListIcons = 99;

// Named resources of the skin library.
namespace SkinNames {
// Window border, table-area border, right-column border: in the order CFrame_Bitmaps::Load takes
// them (top-left, top-right, bottom-left, bottom-right corner, left, top, right, bottom edge).
constexpr const char* kWindowBorder[8] = {"IDB_BORDER51", "IDB_BORDER53", "IDB_BORDER57",
                                          "IDB_BORDER59", "IDB_BORDER55", "IDB_BORDER54",
                                          "IDB_BORDER56", "IDB_BORDER58"};
constexpr const char* kTableBorder[8] = {"IDB_BORDER61", "IDB_BORDER63", "IDB_BORDER66",
                                         "IDB_BORDER68", "IDB_BORDER64", "IDB_BORDER62",
                                         "IDB_BORDER65", "IDB_BORDER67"};
constexpr const char* kColumnBorder[8] = {"IDB_BORDER81", "IDB_BORDER83", "IDB_BORDER86",
                                          "IDB_BORDER88", "IDB_BORDER84", "IDB_BORDER82",
                                          "IDB_BORDER85", "IDB_BORDER87"};
// Pane bars and the title bar: left cap, middle, right cap (CBar_Bitmaps::Load).
constexpr const char* kPaneBar[3] = {"IDB_BORDER41", "IDB_BORDER42", "IDB_BORDER43"};
constexpr const char* kTitleBar[3] = {"IDB_TITLE1", "IDB_TITLE2", "IDB_TITLE3"};
constexpr const char* kScoreList[3] = {"IDB_LISTLEFT", "IDB_LISTMID", "IDB_LISTRIGHT"};
constexpr const char* kTableCentre = "TABLE_CENTER1";
constexpr const char* kSeparator = "IDB_SEPERATOR";
constexpr const char* kDialogButtonBack = "IDB_DLG_BUTTON_BK";
constexpr const char* kTableBackground = "TABLE_BK2";
constexpr const char* kCardFaces = "CARDS_LARGE";  // 13 columns (2 to ace) by 5 rows
constexpr const char* kCardFacesSmall = "CARDS_SMALL";
constexpr const char* kCardBack = "CARDS_BACK";
constexpr int kCardColumns = 13;
constexpr int kCardRows = 5;
// Caption button icons.
constexpr const char* kCaptionClose = "CAPTION_CLOSE";
constexpr const char* kCaptionMax = "CAPTION_MAX";
constexpr const char* kCaptionMin = "CAPTION_MIN";
constexpr const char* kCaptionRestore = "CAPTION_NORMAL";
// Icons of the six command buttons: exit, settings, previous trick, next trick, save, automatic
// play (the buttons' order).
constexpr const char* kCommandIcons[6] = {"IDI_EXIT", "IDI_SETUP", "IDI_PRE",
                                          "IDI_NEXT", "IDI_SAVE",  "IDI_AUTOSEND"};
}  // namespace SkinNames

// Every number string of the skin library that a window reads, for checks of a library.
constexpr unsigned kSkinNumberStrings[] = {
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
    116, 118, 119, 120, 121, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
    134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 148, 153};
constexpr std::size_t kSkinNumberStringCount =
    sizeof kSkinNumberStrings / sizeof kSkinNumberStrings[0];
