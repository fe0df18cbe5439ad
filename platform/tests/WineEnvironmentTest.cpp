// Checks that the Windows tests run where the client's users are: code page 936, a display, and
// a font that shows the Chinese texts under the names the program asks for.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(WineEnvironment, AnsiCodePageIsChinese) { EXPECT_EQ(GetACP(), 936u); }

TEST(WineEnvironment, GbkSourceTextsConvertToUnicode) {
    const char* text = "拱猪";  // stored in GBK by the compiler
    ASSERT_EQ(std::strlen(text), 4u);
    wchar_t wide[8] = {};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 8), 3);
    EXPECT_EQ(wide[0], L'\u62F1');
    EXPECT_EQ(wide[1], L'\u732A');
}

TEST(WineEnvironment, ChineseFaceNamesResolveToACjkFont) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    for (const char* face : {"宋体", "黑体"}) {
        HFONT font =
            CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, face);
        ASSERT_NE(font, nullptr) << face;
        HGDIOBJ old = SelectObject(screen, font);
        // The glyph of 猪 must exist: a missing glyph would come back as the default character.
        WORD glyph = 0;
        EXPECT_EQ(GetGlyphIndicesA(screen, "\xD6\xED", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS), 1u);
        EXPECT_NE(glyph, 0xFFFF) << face;
        SelectObject(screen, old);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, screen);
}

TEST(WineEnvironment, DisplayIsAvailableForWindows) {
    HWND window = CreateWindowExA(0, "STATIC", "窗口", WS_POPUP | WS_VISIBLE, 0, 0, 64, 32, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    DestroyWindow(window);
}
