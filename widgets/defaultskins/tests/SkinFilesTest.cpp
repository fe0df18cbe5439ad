// Checks the image folder and the skin folder the build makes against inventory.txt: every PNG and
// GIF the program loads through GDI+ is there, loads, has its size, and strips cut into whole
// cells.
#include "DataLibrary.h"
#include "Inventory.h"

#include <windows.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// Compares the image folders under the build output with the inventory in both directions: listed
// images must load at their stated size, and files found on disk must be listed. The suite setup
// starts GDI+, reads the inventory and maps each section name to a folder, and both tests walk
// that shared map.
std::string DistFolder() { return ProgramFolder() + "\\generated\\dist"; }

std::wstring Wide(const std::string& text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(n > 0 ? n - 1 : 0, L'\0');
    // n counts the terminator, so "ab" gives 3 and a string of 2 characters; an empty text needs
    // no second call.
    if (n > 1) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &out[0], n);
    return out;
}

class SkinFolders : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // GDI+ must be running before the first Image is made and until the last one is destroyed;
        // the tests keep their images local to a loop for that.
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&s_token, &input, nullptr);
        s_inventory = ReadInventory(DistFolder() + "\\inventory.txt");
        CDataLibrary skin(DistFolder() + "\\vornel01.dll");
        s_folders["image"] = DistFolder() + "\\image";
        // The skin folder's name is not fixed: it is string 147 of the scene 0 skin library.
        s_folders["skinfolder"] = DistFolder() + "\\" + skin.ReadString(147, 32);
        s_folders["config"] = DistFolder() + "\\base\\config";
        s_folders["actions"] = DistFolder() + "\\base\\KvMagicAction";
        s_folders["avatars"] = DistFolder() + "\\base\\kvshow";
    }
    static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(s_token); }

    static ULONG_PTR s_token;
    static CInventory s_inventory;
    static std::map<std::string, std::string> s_folders;
};

ULONG_PTR SkinFolders::s_token = 0;
CInventory SkinFolders::s_inventory;
std::map<std::string, std::string> SkinFolders::s_folders;

std::string Where(const CInventoryLine& line) {
    return "inventory line " + std::to_string(line.m_nLine) + " (" + line.m_strName + ")";
}

}  // namespace

TEST_F(SkinFolders, EveryImageLoadsThroughGdiPlusAtItsSize) {
    // No string library belongs to these folders, so an "@id" side would resolve to 0.
    auto noStrings = [](int) { return 0L; };
    for (const auto& folder : s_folders) {
        for (const CInventoryLine& line : s_inventory.Select(folder.first, "")) {
            if (line.m_strKind != "png" && line.m_strKind != "gif") continue;
            std::string path = folder.second + "\\" + line.m_strName;
            Gdiplus::Image image(Wide(path).c_str());
            if (image.GetLastStatus() != Gdiplus::Ok) {
                ADD_FAILURE() << Where(line) << ": " << path << " does not load";
                continue;
            }
            std::vector<std::string> words = SplitWords(line.m_strExpected);
            long width = 0, height = 0;
            ASSERT_TRUE(!words.empty() && ParseSize(words[0], noStrings, width, height))
                << Where(line);
            EXPECT_EQ(static_cast<UINT>(width), image.GetWidth()) << Where(line);
            EXPECT_EQ(static_cast<UINT>(height), image.GetHeight()) << Where(line);
            std::string cells = WordValue(words, "cells");
            if (!cells.empty()) {
                long cols = 0, rows = 0;
                ASSERT_TRUE(ParseSize(cells, noStrings, cols, rows)) << Where(line);
                // With cells "4x1", a 64-pixel width leaves remainder 0, while 66 leaves 2 and
                // fails.
                EXPECT_EQ(0u, image.GetWidth() % cols) << Where(line) << ": cells are not whole";
                EXPECT_EQ(0u, image.GetHeight() % rows) << Where(line) << ": cells are not whole";
            }
            // The word is written "frames>=N"; WordValue adds the "=", so the key has to include
            // the ">".
            std::string frames = WordValue(words, "frames>");
            if (line.m_strKind == "gif") {
                GUID time = Gdiplus::FrameDimensionTime;
                EXPECT_GE(image.GetFrameCount(&time), static_cast<UINT>(std::atoi(frames.c_str())))
                    << Where(line);
            }
        }
    }
}

TEST_F(SkinFolders, FoldersHoldNothingTheInventoryDoesNotList) {
    for (const auto& folder : s_folders) {
        std::set<std::string> listed;
        // Takes lines of every kind, since files other than images must be listed too.
        for (const CInventoryLine& line : s_inventory.Select(folder.first, ""))
            listed.insert(line.m_strName);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder.second + "\\*").c_str(), &found);
        // Stops here because found holds nothing usable when the search did not open.
        ASSERT_NE(INVALID_HANDLE_VALUE, search) << folder.second;
        size_t files = 0;
        do {
            // Skips subfolders along with "." and "..".
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            ++files;
            EXPECT_EQ(1u, listed.count(found.cFileName))
                << folder.second << ": " << found.cFileName;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        // Each file was matched to a listed name above, so equal counts also show that no listed
        // file is absent.
        EXPECT_EQ(listed.size(), files) << folder.second;
    }
}
