// CScreenCapture: runs the screenshot tool as a Unix program and reads its picture back.
#include "ScreenCapture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// A Unix path of the build machine as Wine's Windows side names it.
std::string WindowsName(const std::string& unixPath) {
    // Wine maps drive Z: to the Unix root, so "/a/b.png" becomes "Z:\a\b.png".
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ScreenCaptureFolder() { return WindowsName(TARVEK_SCREEN_CAPTURE_DIR); }

RECT ScreenRectOf(HWND window) {
    RECT rect = {0, 0, 0, 0};
    // For a null window, or when the call fails, the rectangle stays all zeros.
    if (window != nullptr) GetWindowRect(window, &rect);
    return rect;
}

CScreenCapture::CScreenCapture(const std::string& name) {
    const std::string unixPng = std::string(TARVEK_SCREEN_CAPTURE_DIR) + "/" + name + ".png";
    const std::string unixPixels = unixPng + ".ppm";
    m_pngPath = WindowsName(unixPng);
    const std::string pixels = WindowsName(unixPixels);
    const std::string failed = pixels + ".failed";
    // Leftovers of an earlier capture of the same name must go first, or the wait below would end
    // at once on an old picture or an old failure.
    DeleteFileA(pixels.c_str());
    DeleteFileA(failed.c_str());
    // Wine starts a Unix program from a Windows process but gives no handle to wait on: the
    // tool's PPM (written last, renamed into place) or its failure file says it is done.
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    // The program is named the Windows way for CreateProcess, but its arguments stay Unix paths
    // because the tool runs outside Wine. The quotes keep paths with spaces whole.
    std::string command = quoted(WindowsName(TARVEK_PYTHON)) + " " +
                          quoted(TARVEK_SCREENSHOT_TOOL) + " --pixels " + quoted(unixPixels) + " " +
                          quoted(unixPng);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        m_error = "the screenshot tool could not be started: " + command;
        return;
    }
    if (started.hThread) CloseHandle(started.hThread);
    if (started.hProcess) CloseHandle(started.hProcess);
    const DWORD start = GetTickCount();
    while (!FileExists(pixels) && !FileExists(failed)) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100
        // is 0x200, or 512 ms.
        if (GetTickCount() - start > 30000) {
            m_error = "the screenshot tool wrote nothing within 30 s";
            return;
        }
        // The windows must keep answering and painting while the tool works, since they are what
        // it photographs.
        PumpPendingMessages();
        Sleep(10);
    }
    if (FileExists(failed)) {
        m_error = "screenshot failed: " + ReadWholeFile(failed);
        return;
    }
    if (!ReadPixels(pixels)) m_error = "the screenshot's pixels could not be read: " + pixels;
    DeleteFileA(pixels.c_str());
}

// The size members are set last, so data that fails a check leaves them unchanged and the capture
// stays invalid.
bool CScreenCapture::ReadPixels(const std::string& ppmPath) {
    const std::string data = ReadWholeFile(ppmPath);
    std::istringstream header(data);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    if (!header || magic != "P6" || maximum != 255 || width <= 0 || height <= 0) return false;
    // For "P6", "1024 768" and "255" on lines of their own, reading stops at offset 15 and the
    // pixels start at 16.
    const size_t start = static_cast<size_t>(header.tellg()) + 1;  // one white space after 255
    const size_t count = static_cast<size_t>(width) * height;
    // Three bytes per pixel must all be there, or the loop below would read past the end of data.
    if (data.size() < start + count * 3) return false;
    m_pixels.resize(count);
    const auto* rgb = reinterpret_cast<const unsigned char*>(data.data() + start);
    // Packs each pixel as 0x00RRGGBB, so the bytes 255, 128, 0 become 0xFF8000. A COLORREF has red
    // and blue the other way round.
    for (size_t i = 0; i < count; ++i)
        m_pixels[i] = (DWORD{rgb[3 * i]} << 16) | (DWORD{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    m_width = width;
    m_height = height;
    return true;
}

CScreenCapture CScreenCapture::TakeWhen(const std::string& name,
                                        const std::function<bool(const CScreenCapture&)>& ready,
                                        DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        // The windows' last paint reaches the X display after their messages are handled.
        PumpPendingMessages();
        // GDI collects drawing calls per thread; the flush sends them out before the picture is
        // taken.
        GdiFlush();
        // At least one picture is taken, even with a timeout of 0. A failed one is returned at
        // once without asking ready or trying again.
        CScreenCapture capture(name);
        if (!capture.IsValid() || ready(capture) || GetTickCount() - start > timeoutMs)
            return capture;
        // The condition never holds, so this handles messages for the full 100 ms before the next
        // try.
        PumpMessagesUntil([] { return false; }, 100);
    }
}
