// skin_paint: paints a look at a skin library into a PNG file through the widget kit's own
// classes: the window border and the table-area border (CFrame_Bitmaps), the title bar and the
// pane bars with their grips (CBar_Bitmaps), the setup strip with one cell hovered
// (CSetup_Buttons) and the whole 13 x 5 card face sheet.
//   skin_paint DIST_FOLDER OUTPUT.png [SCENE]
// DIST_FOLDER holds vornel%d1.dll and skin\ as the build lays them out (Windows paths).
#include "Bar_Bitmaps.h"
#include "DibCanvas.h"
#include "Frame_Bitmaps.h"
#include "Gdi.h"
#include "GdiPlus.h"
#include "Setup_Buttons.h"
#include "SkinIds.h"
#include "SkinLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Composes one picture from a skin library and saves it as a PNG. main opens the library, measures
// the card sheet to size a single canvas, and then passes that canvas's device context to the
// painters, which draw at the offsets they are given. Later painting covers earlier painting, so
// frames come before the bars and the first setup strip goes on top of the finished table window.
// Colours and distances come from the skin's number strings; the strip's images come from PNG
// files in the skin folder.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr int kColumnWidth = 300;
constexpr int kMargin = 10;

// The array reference accepts exactly eight names, so a list of another length does not compile.
// Their order is the order Load expects.
void LoadBorder(CFrame_Bitmaps& frame, HINSTANCE skin, const char* const (&names)[8],
                COLORREF fill) {
    frame.Load(skin, names[0], names[1], names[2], names[3], names[4], names[5], names[6],
               names[7]);
    frame.SetFillColor(fill);
}

// A COLORREF keeps red in its lowest byte, so the number 255 is pure red.
COLORREF Colour(HINSTANCE skin, UINT id) { return static_cast<COLORREF>(ReadSkinNumber(skin, id)); }

// The table window's frame as it lays out a 1000 x 700 client area: borders, three pane bars,
// the title bar last.
void PaintTableWindow(HDC dc, HINSTANCE skin, int left, int top) {
    CFrame_Bitmaps window, table, column;
    LoadBorder(window, skin, SkinNames::kWindowBorder, Colour(skin, kSkinTableColour));
    LoadBorder(table, skin, SkinNames::kTableBorder, Colour(skin, kSkinTableColour));
    LoadBorder(column, skin, SkinNames::kColumnBorder, Colour(skin, kSkinColumnColour));
    // Drawn first, because its fill would cover the inner frames.
    window.Draw(dc, left, top, kWindowWidth, kWindowHeight);

    const int s114 = ReadSkinNumber(skin, kSkinTableAreaLeft),
              s110 = ReadSkinNumber(skin, kSkinTableAreaTop);
    const int s115 = ReadSkinNumber(skin, kSkinBottomMargin),
              s116 = ReadSkinNumber(skin, kSkinRightMargin);
    const int s112 = ReadSkinNumber(skin, kSkinColumnTop),
              s113 = ReadSkinNumber(skin, kSkinTitleHeight);
    const int s118 = ReadSkinNumber(skin, kSkinColumnInsetLeft),
              s120 = ReadSkinNumber(skin, kSkinColumnInsetRight);
    const int s119 = ReadSkinNumber(skin, kSkinAdvertGap),
              s124 = ReadSkinNumber(skin, kSkinAdvertHeight);
    const int s121 = ReadSkinNumber(skin, kSkinSpaceBelowPanes);
    // s114 moves both the left and the right edge, so the table area stays 1000 - 300 = 700 pixels
    // wide for every skin.
    const RECT area = {left + s114, top + s110, left + s114 + kWindowWidth - kColumnWidth,
                       top + kWindowHeight - s115};
    table.Draw(dc, area.left, area.top, area.right - area.left, area.bottom - area.top);
    // The column fills what is left between the table area and the right margin, and ends at the
    // same bottom edge.
    const int columnRight = left + kWindowWidth - s116;
    column.Draw(dc, area.right, top + s112, columnRight - area.right, area.bottom - top - s112);

    CBar_Bitmaps bar;
    bar.Load(skin, SkinNames::kPaneBar[0], SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    bar.SetColor(Colour(skin, kSkinGripColour));
    const int paneArea = kWindowHeight - s121 - s113 - s124 - s119 - s115;
    // The third pane takes the remainder, so rounding leaves no gap. For a paneArea of 500 the
    // heights are 206, 85 and 209.
    const int heights[3] = {paneArea / 3 + 40, 3 * paneArea / 12 - 40,
                            paneArea - (paneArea / 3 + 40) - (3 * paneArea / 12 - 40)};
    const COLORREF paneColours[3] = {Colour(skin, kSkinScoreBoardColour),
                                     Colour(skin, kSkinPersonListColour),
                                     Colour(skin, kSkinChatColour)};
    int paneTop = top + s112 + s119 + s124;
    const int barLeft = area.right + s118, barWidth = columnRight - s120 - barLeft;
    const int barHeight = bar.GetPieceSize().cy;
    for (int k = 0; k < 3; ++k) {
        // The pane's height includes its bar, so the coloured content starts one bar height lower.
        const RECT content = {barLeft, paneTop + barHeight, barLeft + barWidth,
                              paneTop + heights[k]};
        const CBrush brush(CreateSolidBrush(paneColours[k]));
        FillRect(dc, &content, brush.Get());
        bar.DrawWithGrip(dc, static_cast<short>(barLeft), static_cast<short>(paneTop),
                         static_cast<short>(barWidth));
        paneTop += heights[k];
    }

    CBar_Bitmaps title;
    title.Load(skin, SkinNames::kTitleBar[0], SkinNames::kTitleBar[1], SkinNames::kTitleBar[2]);
    // A stretched title takes its height from the skin's number; the tiled one is given no height
    // and uses that of its pieces.
    if (ReadSkinNumber(skin, kSkinTitleStretched) != 0) {
        title.DrawStretched(dc, static_cast<short>(left), static_cast<short>(top), kWindowWidth,
                            static_cast<short>(s113));
    } else {
        title.DrawTiledInset(dc, static_cast<short>(left), static_cast<short>(top), kWindowWidth);
    }
}

// The setup strip as the table window shows it, through the bar class's own painting, with the
// "设置" cell hovered.
void PaintSetupStrip(HDC dc, const std::string& skinFolder, int left, int top) {
    CSetup_Buttons strip;
    // The 10 x 10 size is provisional, as the real one is known after the images are loaded. If
    // creation fails, the picture is made without this strip.
    if (!strip.Create(nullptr, RECT{0, 0, 10, 10}, "", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST))
        return;
    strip.LoadImages((skinFolder + "\\setup_gray.png").c_str(),
                     (skinFolder + "\\setup_color.png").c_str(), 4, 1);
    const int width = strip.GetImageWidth(), height = strip.GetImageHeight();
    // Gives the window the size of its sheet, so that client coordinates match picture
    // coordinates.
    SetWindowPos(strip.GetHwnd(), HWND_TOPMOST, 0, 0, width, height, 0);
    // Hovering starts only in an active application, so the window is brought forward before the
    // mouse message.
    SetForegroundWindow(strip.GetHwnd());
    CDibCanvas picture(width, height, RGB(0, 0, 0));
    // The mouse over the middle of cell 2: the bar takes on its hover face there.
    int x = 0, y = 0, cellWidth = 0, cellHeight = 0;
    strip.GetCellRect(2, x, y, cellWidth, cellHeight);
    // SendMessage returns after the message is handled, so the hover state is set before the strip
    // is printed below.
    SendMessageA(strip.GetHwnd(), WM_MOUSEMOVE, 0,
                 MAKELPARAM(x + cellWidth / 2, y + cellHeight / 2));
    // Makes the window paint into the given device context instead of onto the screen.
    SendMessageA(strip.GetHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.GetDC()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(dc, left, top, width, height, picture.GetDC(), 0, 0, SRCCOPY);
}

void PaintCardSheet(HDC dc, HINSTANCE skin, int left, int top) {
    const CBitmap sheet(LoadNamedBitmap(skin, SkinNames::kCardFaces));
    const SIZE size = GetBitmapSize(sheet.Get());
    // Locals are destroyed in reverse order: the selection ends first, then the device context,
    // then the bitmap. GDI does not delete a bitmap that is still selected.
    const CMemoryDC memory(dc);
    const CSelectObject selected(memory.Get(), sheet.Get());
    BitBlt(dc, left, top, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: skin_paint DIST_FOLDER OUTPUT.png [SCENE]\n");
        return 2;
    }
    const std::string dist = argv[1];
    // Text that is not a number counts as scene 0. The scene goes before the fixed 1, so scene 2
    // opens vornel21.dll.
    const int scene = argc > 3 ? std::atoi(argv[3]) : 0;
    const std::string library = dist + "\\vornel" + std::to_string(scene) + "1.dll";
    CResourceLibrary skin(library.c_str());
    if (!skin.IsOpen()) {
        std::fprintf(stderr, "skin_paint: cannot open %s\n", library.c_str());
        return 1;
    }
    std::string folderName;
    LoadResString(skin.Get(), kSkinFolderName, folderName);
    const std::string skinFolder =
        dist + "\\" + (folderName.empty() ? std::string("skin") : folderName);

    // Loaded here for its size alone, because the canvas must be created before anything is
    // painted.
    const CBitmap sheetSize(LoadNamedBitmap(skin.Get(), SkinNames::kCardFaces));
    const SIZE cards = GetBitmapSize(sheetSize.Get());
    const int width = kMargin * 2 + (kWindowWidth > cards.cx ? kWindowWidth : cards.cx);
    // Four margins: above the window, below it, below the second strip and below the cards. The 22
    // is the row kept for that strip.
    const int height = kMargin * 4 + kWindowHeight + 22 + cards.cy;
    CDibCanvas canvas(width, height, RGB(0x30, 0x30, 0x30));
    if (!canvas.IsValid()) return 1;
    PaintTableWindow(canvas.GetDC(), skin.Get(), kMargin, kMargin);
    const int stripTop = kMargin + ReadSkinNumber(skin.Get(), kSkinSetupStripTop);
    PaintSetupStrip(canvas.GetDC(), skinFolder, kMargin + kWindowWidth - kColumnWidth + 90,
                    stripTop);
    // A second copy of the strip, on the plain background below the window.
    PaintSetupStrip(canvas.GetDC(), skinFolder, kMargin, kMargin * 2 + kWindowHeight);
    PaintCardSheet(canvas.GetDC(), skin.Get(), kMargin, kMargin * 3 + kWindowHeight + 22);
    // The result is kept so that GDI+ is shut down after a failed save too.
    const bool saved = canvas.SaveAsPng(argv[2]);
    StopGdiPlus();
    if (!saved) {
        std::fprintf(stderr, "skin_paint: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("skin_paint: %s painted into %s\n", library.c_str(), argv[2]);
    return 0;
}
