// The seats' test table and host window, canvases and a small animated GIF writer.
#include "SeatTestTable.h"

#include "WinTesting.h"

#include <cstdio>

// Builds what the seat tests run against: a table with pictures, a back buffer, a font and a real
// window, a canvas whose pixels can be read, and GIF files. The table's constructor writes each
// solid picture to a fresh folder and loads it back, so lookups by name serve images that went
// through a file. It fills the back buffer before the window exists, and each window paint copies
// that buffer first and then hands the DC to the test's hook. The canvas draws through GDI but is
// read straight from its bitmap memory. The GIF writer puts the whole file together in memory and
// writes it in one go.
const std::vector<CTestPicture> kTestPictures = {
    {"clock.png", 40, 50, RGB(255, 255, 0)},       {"board_left.png", 12, 16, RGB(0, 0, 200)},
    {"board_right.png", 12, 16, RGB(0, 200, 200)}, {"hand.png", 20, 24, RGB(220, 0, 0)},
    {"diamond_a.png", 16, 16, RGB(250, 128, 0)},   {"club_a.png", 16, 16, RGB(100, 0, 100)},
    {"heart_a.png", 16, 16, RGB(255, 0, 128)},     {"spade_a.png", 16, 16, RGB(10, 10, 10)},
};

CSeatTestTable::CSeatTestTable(bool withClock) : m_back(nullptr) {
    StartGdiPlus();
    m_folder = MakeTestFolder("seat-pictures");
    for (const CTestPicture& p : kTestPictures) {
        // A skipped clock is neither written nor loaded, so Picture("clock.png") then returns
        // null.
        if (!withClock && std::string(p.name) == "clock.png") continue;
        const std::string path = m_folder + "\\" + p.name;
        WriteSolidImage(path, p.width, p.height, p.colour, "png");
        m_pictures[p.name].LoadFromFile(path.c_str());
    }
    {
        // The bitmap is made compatible with the screen, because a new memory DC holds a
        // monochrome bitmap and one made to match it would have no colours. The inner block
        // releases the screen DC at once.
        CClientDC screen(nullptr);
        m_backBitmap.Reset(CreateCompatibleBitmap(screen.Get(), kHostWidth, kHostHeight));
    }
    m_previousBitmap = SelectObject(m_back.Get(), m_backBitmap.Get());
    CBrush green(CreateSolidBrush(kTableGreen));
    RECT all{0, 0, kHostWidth, kHostHeight};
    FillRect(m_back.Get(), &all, green.Get());
    // Without smoothing, letters are drawn in the exact text colour, which lets tests count pure
    // white pixels. The negative height asks for 16 pixel characters, not a 16 pixel line cell.
    m_font.Reset(CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                             NONANTIALIASED_QUALITY, 0, "Tahoma"));
    RegisterWindowClass("SeatTestHost", 0, LoadCursor(nullptr, IDC_ARROW), nullptr);
    // The window comes last, so its first paint finds the back buffer filled. A pop-up without a
    // border has a client area equal to its full 800 x 600.
    Create(nullptr, RECT{0, 0, kHostWidth, kHostHeight}, "seats", WS_POPUP | WS_VISIBLE, 0, 0,
           "SeatTestHost");
}

CSeatTestTable::~CSeatTestTable() {
    // The window goes first, so nothing paints from the back buffer afterwards. The bitmap must
    // then leave the DC: it is declared after the DC and so destroyed before it, and GDI does not
    // delete a bitmap that is still selected.
    DestroyWindow();
    SelectObject(m_back.Get(), m_previousBitmap);
}

// Null covers both an unknown name and a picture that failed to load. The pointer refers to the
// map's own entry and stays good as long as the table lives.
const CGdiPlusImage* CSeatTestTable::Picture(const char* fileName) const {
    const auto it = m_pictures.find(fileName);
    return it != m_pictures.end() && it->second.IsLoaded() ? &it->second : nullptr;
}

void CSeatTestTable::OnTimer(UINT_PTR id) {
    if (onTimer) onTimer(id);
}

void CSeatTestTable::OnPaint() {
    CPaintDC dc(m_hWnd);
    // Copies from m_back itself, so SetBackBuffer(false) changes what seats are given but not what
    // the window shows.
    BitBlt(dc.Get(), 0, 0, kHostWidth, kHostHeight, m_back.Get(), 0, 0, SRCCOPY);
    if (onPaint) onPaint(dc.Get());
}

CTestCanvas::CTestCanvas(int width, int height, COLORREF fill)
    : m_width(width), m_height(height), m_dc(nullptr) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row. With 32 bits a pixel, rows have no padding, so
    // pixel (x, y) is at index y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // This memory belongs to the bitmap: it is not freed separately and is valid only while the
    // bitmap exists.
    m_bits = static_cast<DWORD*>(bits);
    m_previous = SelectObject(m_dc.Get(), m_bitmap.Get());
    CBrush brush(CreateSolidBrush(fill));
    RECT all{0, 0, width, height};
    FillRect(m_dc.Get(), &all, brush.Get());
}

CTestCanvas::~CTestCanvas() { SelectObject(m_dc.Get(), m_previous); }

COLORREF CTestCanvas::At(int x, int y) const {
    // GDI may still hold drawing calls in a batch; without the flush, a direct read could return
    // old pixels.
    GdiFlush();
    // CLR_INVALID equals no RGB colour, so pixels outside the canvas never count as a match and a
    // rectangle reaching past the edge is not solid.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    const DWORD p = m_bits[y * m_width + x];
    // The bitmap stores red in the high byte and COLORREF in the low one. The table green, RGB(0,
    // 96, 48), is read as 0x00006030 and returned as 0x00306000.
    return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
}

int CTestCanvas::Count(const RECT& r, COLORREF colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += At(x, y) == colour ? 1 : 0;
    return n;
}

bool CTestCanvas::IsSolid(const RECT& r, COLORREF colour) const {
    // A rectangle of no area counts as solid, since both sides are 0.
    return Count(r, colour) == (r.right - r.left) * (r.bottom - r.top);
}

namespace {

// LZW codes of 3 bits (minimum code size 2): a clear code before every two pixels keeps the
// decoder's table from growing past 3 bits.
class CBitWriter {
public:
    // Packs codes from the lowest bit up, across byte borders. Codes 4, 1, 1 of 3 bits each give 4
    // + (1 << 3) + (1 << 6) = 0x4C, and the ninth bit starts the next byte.
    void Put(unsigned code, int bits) {
        for (int i = 0; i < bits; ++i) {
            if ((code >> i) & 1) m_current |= static_cast<unsigned char>(1 << m_used);
            if (++m_used == 8) Flush();
        }
    }
    std::vector<unsigned char> Finish() {
        // A partly filled last byte goes out with its upper bits zero.
        if (m_used > 0) Flush();
        return m_bytes;
    }

private:
    void Flush() {
        m_bytes.push_back(m_current);
        m_current = 0;
        m_used = 0;
    }
    std::vector<unsigned char> m_bytes;
    unsigned char m_current = 0;
    int m_used = 0;
};

// GIF numbers of two bytes are stored low byte first.
void PutShort(std::vector<unsigned char>& out, int v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

}  // namespace

bool WriteAnimatedGif(const std::string& path, int width, int height,
                      const std::vector<COLORREF>& colours,
                      const std::vector<int>& delaysHundredths) {
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutShort(out, width);
    PutShort(out, height);
    out.insert(out.end(), {0xF1, 0, 0});  // global table of 4 colours
    for (size_t i = 0; i < 4; ++i) {
        // The header promises four colours, so missing ones are filled with black.
        const COLORREF c = i < colours.size() ? colours[i] : 0;
        out.insert(out.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    }
    // Loop for ever.
    out.insert(out.end(), {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3,
                           1, 0, 0, 0});
    // A frame's number is also its colour index, so frames past the fourth would have no colour
    // and are left out.
    for (size_t f = 0; f < colours.size() && f < 4; ++f) {
        // Graphic control block: the frame stays in place after its delay and has no transparent
        // colour. A missing delay is written as 0.
        out.insert(out.end(), {0x21, 0xF9, 4, 0x04});
        PutShort(out, f < delaysHundredths.size() ? delaysHundredths[f] : 0);
        out.insert(out.end(), {0, 0});
        out.push_back(0x2C);
        PutShort(out, 0);
        PutShort(out, 0);
        PutShort(out, width);
        PutShort(out, height);
        out.push_back(0);
        out.push_back(2);  // minimum code size
        CBitWriter bits;
        const int pixels = width * height;
        for (int p = 0; p < pixels; ++p) {
            // Colours take codes 0 to 3, so 4 is the clear code and 5 the end code. Each pair of
            // pixels costs 9 bits.
            if (p % 2 == 0) bits.Put(4, 3);
            bits.Put(static_cast<unsigned>(f), 3);
        }
        bits.Put(5, 3);
        const std::vector<unsigned char> data = bits.Finish();
        // Data goes out in blocks of at most 255 bytes, each after its length, and a zero length
        // ends the frame. A 40 x 50 frame needs 9003 bits, or 1126 bytes: four full blocks and one
        // of 106.
        for (size_t i = 0; i < data.size(); i += 255) {
            const size_t n = data.size() - i < 255 ? data.size() - i : 255;
            out.push_back(static_cast<unsigned char>(n));
            out.insert(out.end(), data.begin() + static_cast<long>(i),
                       data.begin() + static_cast<long>(i + n));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may only reach the disk then.
    return std::fclose(file) == 0 && ok;
}
