// Helpers of the Windows-side tests.
#include "WinTesting.h"

#include "AnsiText.h"
#include "GdiPlus.h"
#include "DibSection.h"
#include "Gdi.h"
#include "Handles.h"
#include "MessageLoop.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstring>

namespace Gp = Gdiplus::DllExports;

namespace {

// Drives real windows for the tests and turns what they show into pixel grids that can be counted,
// compared and saved. Both kinds of capture end in one private constructor, which lets a callback
// paint into a 32-bit memory bitmap and then copies the pixels out, so a finished grid depends on
// neither the window nor GDI. The pixels are kept with a zero top byte, and the comparisons rely
// on that. PNG files go through GDI+, while GIF files are assembled by hand. The debug output
// recorder and its static exception handler meet through one file-level pointer.
SIZE ClientSize(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The PNG encoder of GDI+.
const CLSID kPngEncoder = {
    0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

bool SavePng(Gdiplus::GpBitmap* bitmap, const std::string& ansiPath) {
    const std::wstring path = AnsiToWide(ansiPath);
    return Gp::GdipSaveImageToFile(bitmap, path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

}  // namespace

void PumpPendingMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageA has already taken WM_QUIT off the queue, so it is posted again with its
        // exit code; otherwise an outer message loop would never see it.
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // A true result means the message has been dealt with; dispatching it as well would handle
        // the same key twice.
        if (PreTranslateDialogMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms. done() is asked once more because it may have become true during the last
        // pump.
        if (GetTickCount() - start > timeoutMs) return done();
        // Waits on no handles, just for input or 10 ms, so a condition that changes without any
        // message is still polled.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPendingMessages();
    }
    return true;
}

bool ClickAt(POINT at, bool right) {
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        // Absolute mouse input spans 0 to 65535 across the primary screen, and adding half the
        // divisor rounds to the nearest step. With w = 1920, x = 960 gives (62913600 + 959) / 1919
        // = 32785, and the last column, 1919, gives 65535.
        input.mi.dx = (at.x * 65535 + (w - 1) / 2) / (w - 1);
        input.mi.dy = (at.y * 65535 + (h - 1) / 2) / (h - 1);
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
    }
    inputs[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    inputs[1].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    // One call for the three events keeps other mouse or keyboard input from slipping in between
    // the move, the press and the release.
    return SendInput(3, inputs, sizeof(INPUT)) == 3u;
}

CCapture::CCapture(HWND window, UINT flags)
    : CCapture(ClientSize(window).cx, ClientSize(window).cy, [&](HDC memory) {
          // A colour no face uses, so that unpainted pixels show.
          CBrush marker(CreateSolidBrush(RGB(1, 2, 3)));
          const RECT all = {0, 0, ClientSize(window).cx, ClientSize(window).cy};
          FillRect(memory, &all, marker.Get());
          // A sent message returns after the window has painted, so the bitmap is complete when
          // the callback ends.
          SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), flags);
      }) {}

// Copies from the display itself, so anything that covers the window at that moment is in the
// picture too. The client origin is converted to screen coordinates because the source DC spans
// the screen.
CCapture CCapture::FromScreen(HWND window) {
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const SIZE size = ClientSize(window);
    return CCapture(size.cx, size.cy, [&](HDC memory) {
        CClientDC screen(nullptr);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen.Get(), origin.x, origin.y, SRCCOPY);
    });
}

CCapture::CCapture(int width, int height, const std::function<void(HDC)>& paint) {
    CDibSection picture(width, height);
    // Leaves a 0 x 0 grid, for which Pixel answers CLR_INVALID everywhere, so a check for a solid,
    // non-empty area fails.
    if (!picture.IsValid()) return;
    {
        CMemoryDC memory(nullptr);
        CSelectObject select(memory.Get(), picture.Get());
        paint(memory.Get());
        // GDI may batch drawing calls; they must be carried out before the bitmap's memory is read
        // directly.
        GdiFlush();
    }
    m_width = picture.Width();
    m_height = picture.Height();
    m_pixels.assign(picture.Bits(), picture.Bits() + static_cast<size_t>(m_width) * m_height);
    // Only the colour counts: the top byte is whatever the painting left there.
    for (DWORD& pixel : m_pixels) pixel &= 0x00FFFFFFu;
}

COLORREF CPixelGrid::Pixel(int x, int y) const {
    // CLR_INVALID has a non-zero top byte and so equals no RGB value. The counting methods need
    // this to count spots outside the picture as different.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    const DWORD value = m_pixels[static_cast<size_t>(y) * m_width + x];
    // Storage is 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so the channels are reordered:
    // 0x00FF8000 becomes RGB(255, 128, 0), which is 0x000080FF.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The right and bottom edges are exclusive. An empty rectangle counts 0, which makes IsSolid true
// for it.
int CPixelGrid::CountOtherThan(const RECT& area, COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Pixel(x, y) != colour) ++count;
    return count;
}

int CPixelGrid::CountDifferences(const CPixelGrid& part, int x, int y) const {
    int count = 0;
    for (int row = 0; row < part.Height(); ++row)
        for (int column = 0; column < part.Width(); ++column)
            if (Pixel(x + column, y + row) != part.Pixel(column, row)) ++count;
    return count;
}

namespace {

// A GIF of one colour, written byte by byte: a two-entry palette and image data in which every
// pixel code follows a clear code, so the codes stay three bits wide.
bool WriteSolidGif(const std::string& ansiPath, int width, int height, COLORREF colour) {
    std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto put16 = [&](int value) {
        gif.push_back(static_cast<unsigned char>(value & 0xFF));
        gif.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    };
    put16(width);
    put16(height);
    gif.insert(gif.end(), {0x80, 0, 0});  // global palette of 2 entries
    // Entry 0 is the wanted colour; entry 1 is black and no pixel refers to it.
    gif.insert(gif.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour), 0, 0, 0});
    gif.push_back(0x2C);  // image descriptor
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    gif.push_back(0);
    // A minimum size of 2 makes codes start at three bits, with 4 as the clear code and 5 as the
    // end code.
    gif.push_back(2);  // minimum code size
    std::vector<unsigned char> data;
    unsigned bits = 0, count = 0;
    // Packs codes from the low bit up. The codes 4, 0, 4 leave 0x104 in bits with count 9, so 0x04
    // is emitted and one bit is carried over.
    auto putCode = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        putCode(4);  // clear
        putCode(0);  // the pixel
    }
    putCode(5);  // end of information
    if (count > 0) data.push_back(static_cast<unsigned char>(bits & 0xFF));
    // Image data goes out in sub-blocks of at most 255 bytes, each led by its length: 600 bytes
    // become 255, 255 and 90. The zero byte after the loop ends the chain.
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t block = std::min<size_t>(255, data.size() - at);
        gif.push_back(static_cast<unsigned char>(block));
        gif.insert(gif.end(), data.begin() + at, data.begin() + at + block);
    }
    gif.push_back(0);
    gif.push_back(0x3B);
    const CKernelHandle file(CreateFileA(ansiPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file.Get(), gif.data(), static_cast<DWORD>(gif.size()), &written, nullptr);
    return ok && written == gif.size();
}

}  // namespace

bool WriteSolidImage(const std::string& ansiPath, int width, int height, COLORREF colour,
                     const char* format) {
    if (std::strcmp(format, "gif") == 0) return WriteSolidGif(ansiPath, width, height, colour);
    if (!StartGdiPlus()) return false;
    Gdiplus::GpBitmap* bitmap = nullptr;
    // With a null buffer and a stride of 0, GDI+ allocates the pixels itself.
    if (Gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) !=
        Gdiplus::Ok)
        return false;
    const Gdiplus::ARGB argb =
        0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Gp::GdipBitmapSetPixel(bitmap, x, y, argb);
    const bool written = SavePng(bitmap, ansiPath);
    Gp::GdipDisposeImage(bitmap);
    return written;
}

bool CPixelGrid::WritePng(const std::string& ansiPath) const {
    if (m_pixels.empty() || !StartGdiPlus()) return false;
    // Opaque copies of the pixels: GDI+ reads the top byte of 32-bit ARGB as alpha.
    std::vector<DWORD> opaque(m_pixels);
    for (DWORD& pixel : opaque) pixel |= 0xFF000000u;
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The bitmap works on the vector's memory without copying it, so opaque has to outlive the
    // bitmap; it is disposed of before the function returns.
    if (Gp::GdipCreateBitmapFromScan0(m_width, m_height, m_width * 4, PixelFormat32bppARGB,
                                      reinterpret_cast<BYTE*>(opaque.data()),
                                      &bitmap) != Gdiplus::Ok)
        return false;
    const bool written = SavePng(bitmap, ansiPath);
    Gp::GdipDisposeImage(bitmap);
    return written;
}

namespace {

CDebugOutputRecorder* g_debugRecorder = nullptr;  // one at a time

}  // namespace

CDebugOutputRecorder::CDebugOutputRecorder()
    : m_handler(AddVectoredExceptionHandler(1, &CDebugOutputRecorder::OnException)) {
    g_debugRecorder = this;
}

CDebugOutputRecorder::~CDebugOutputRecorder() {
    // Cleared before the handler is removed, so an exception arriving in between finds no recorder
    // to write to.
    g_debugRecorder = nullptr;
    if (m_handler != nullptr) RemoveVectoredExceptionHandler(m_handler);
}

LONG WINAPI CDebugOutputRecorder::OnException(EXCEPTION_POINTERS* pointers) {
    // OutputDebugStringA raises this exception with the text's length and address; the handler
    // only reads them, and the search goes on to the system's own handling.
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    if (g_debugRecorder != nullptr && record->ExceptionCode == DBG_PRINTEXCEPTION_C &&
        record->NumberParameters >= 2 && record->ExceptionInformation[1] != 0) {
        const auto* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
        // The reported length includes the terminating null, which strnlen drops: "ab" arrives
        // with length 3 and adds two characters.
        g_debugRecorder->m_text.append(text, length > 0 ? strnlen(text, length) : 0);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

std::string MakeTestFolder(const std::string& ansiName) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA returns a path that ends in a backslash, so the name can follow directly.
    std::string folder = std::string(temp) + ansiName;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string PathBesideTestProgram(const std::string& relative) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Cuts the program's file name and the backslash before it, which is why one is put back ahead
    // of a non-empty tail.
    folder = folder.substr(0, folder.find_last_of('\\'));
    std::string tail = relative;
    std::replace(tail.begin(), tail.end(), '/', '\\');
    return tail.empty() ? folder : folder + "\\" + tail;
}

// The area should lie inside the grid, since CLR_INVALID reads as white when split into channels.
bool IsMostlyNear(const CPixelGrid& grid, const RECT& area, COLORREF colour, int tolerance) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    long matching = 0, all = 0;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x, ++all) {
            const COLORREF p = grid.Pixel(x, y);
            if (close(GetRValue(p), GetRValue(colour)) && close(GetGValue(p), GetGValue(colour)) &&
                close(GetBValue(p), GetBValue(colour)))
                ++matching;
        }
    // Whole-number form of matching / all >= 0.95: of 100 pixels, 95 pass (1900 >= 1900) and 94 do
    // not (1880). An empty area gives false.
    return all > 0 && matching * 20 >= all * 19;
}
