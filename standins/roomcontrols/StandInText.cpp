// GBK and wide text for the room stand-ins: the game hands its texts over in code page 936.
#include "StandInControl.h"

#include <cstring>

namespace {
constexpr UINT kGbk = 936;
}

std::wstring WideFromGbk(const char* text, size_t length) {
    if (text == nullptr) return {};
    // With the default length, the largest size_t, only the terminator ends the scan.
    size_t size = 0;
    while (size < length && text[size] != '\0') ++size;
    if (size == 0) return {};
    // The first call measures, the second fills. The explicit size keeps the terminator out of the
    // count, so out holds text only.
    const int wide = MultiByteToWideChar(kGbk, 0, text, static_cast<int>(size), nullptr, 0);
    std::wstring out(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(kGbk, 0, text, static_cast<int>(size), out.data(), wide);
    return out;
}

std::string GbkFromWide(const std::wstring& text) {
    // The API fails on a length of zero, so empty text is answered here.
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(kGbk, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(kGbk, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}
