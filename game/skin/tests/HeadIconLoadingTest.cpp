// Loading the head-icon libraries under Wine: libraries in turn until one is missing, icons
// numbered across them, clamped counts, refused base names and files that are no library, and no
// second loading.
#include "ElementHeadIcons.h"
#include "Table_PersonListShowElements.h"

#include "WinTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

std::string FixturePath(const std::string& name) {
    return PathBesideTestProgram(TARVEK_HEAD_FIXTURES_FROM_TEST) + "\\" + name + ".dll";
}

// A lobby folder with a "room" folder below it, where the test lays out its libraries.
class CHeadFolder {
public:
    explicit CHeadFolder(const std::string& name) : m_folder(MakeTestFolder(name)) {
        CreateDirectoryA(Room().c_str(), nullptr);
    }
    const std::string& Folder() const { return m_folder; }
    std::string Room() const { return m_folder + "\\room"; }
    // Copies the fixture library to room\<file>.
    void Put(const std::string& fixture, const std::string& file) const {
        EXPECT_TRUE(CopyFileA(FixturePath(fixture).c_str(), (Room() + "\\" + file).c_str(), FALSE))
            << fixture << " -> " << file;
    }
    void PutText(const std::string& file, const std::string& text) const {
        const HANDLE handle = CreateFileA((Room() + "\\" + file).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(handle);
    }

private:
    std::string m_folder;
};

// An element set up as the application sets it up: base name, then the folder.
struct CLoadedElement {
    CLoadedElement(const CHeadFolder& folder, const std::string& baseName) {
        element.SetHeadBaseName(baseName);
        element.SetHeadIconFolder(folder.Folder());
    }
    CTable_PersonListShowElements element;
};

std::vector<bool> PresentIcons(const CPersonListShowElements& element) {
    std::vector<bool> present;
    for (HICON icon : element.GetHeadIcons()) present.push_back(icon != nullptr);
    return present;
}

TEST(HeadIconLoadingTest, LibrariesLoadInTurnUntilTheFirstMissingLetter) {
    const CHeadFolder folder("heads-in-turn");
    folder.Put("three", "heada.dll");
    folder.Put("continued", "headb.dll");
    folder.Put("three", "headd.dll");  // after the missing 'c': never reached
    CLoadedElement loaded(folder, "head");
    loaded.element.LoadModules();

    EXPECT_EQ(loaded.element.GetHeadLibraries().size(), 2u);
    EXPECT_EQ(loaded.element.GetHeadIconCount(), 6);
    // The second library goes on from 3: IDI_3 and IDI_4 load, the IDI_5 it lacks is null.
    EXPECT_EQ(PresentIcons(loaded.element),
              (std::vector<bool>{true, true, true, true, true, false}));
    // Each is an icon of its own, not a handle shared by two numbers.
    const auto& icons = loaded.element.GetHeadIcons();
    for (size_t i = 0; i + 1 < 5; ++i) EXPECT_NE(icons[i], icons[i + 1]) << i;
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icons[3], &info));
    EXPECT_TRUE(info.fIcon);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST(HeadIconLoadingTest, ASecondCallLoadsNothingEvenAfterTheLibrariesWereFreed) {
    const CHeadFolder folder("heads-second-call");
    folder.Put("three", "heada.dll");
    CLoadedElement loaded(folder, "head");
    loaded.element.LoadModules();
    ASSERT_EQ(loaded.element.GetHeadIconCount(), 3);

    folder.Put("continued", "headb.dll");  // would be loaded by a fresh walk
    loaded.element.LoadModules();
    EXPECT_EQ(loaded.element.GetHeadIconCount(), 3);
    EXPECT_EQ(loaded.element.GetHeadLibraries().size(), 1u);

    // Released, the entries stay (emptied) and still stop a new walk; the icons stay usable.
    loaded.element.ReleaseResources();
    EXPECT_EQ(loaded.element.GetHeadLibraries(), std::vector<HMODULE>{nullptr});
    loaded.element.LoadModules();
    EXPECT_EQ(loaded.element.GetHeadIconCount(), 3);
    ICONINFO info = {};
    EXPECT_TRUE(GetIconInfo(loaded.element.GetHeadIcons()[0], &info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST(HeadIconLoadingTest, AtMostTenLettersAreTried) {
    const CHeadFolder folder("heads-ten-letters");
    for (char letter = 'a'; letter <= 'k'; ++letter)
        folder.Put("negative", std::string("head") + letter + ".dll");
    CLoadedElement loaded(folder, "head");
    loaded.element.LoadModules();
    EXPECT_EQ(loaded.element.GetHeadLibraries().size(), 10u);  // 'a' to 'j'
    EXPECT_EQ(loaded.element.GetHeadIconCount(), 0);
}

TEST(HeadIconLoadingTest, CountsAreClampedToZeroToOneThousand) {
    const struct {
        const char* fixture;
        long count;
    } cases[] = {{"huge", 1000}, {"negative", 0}};
    for (const auto& c : cases) {
        const CHeadFolder folder(std::string("heads-count-") + c.fixture);
        folder.Put(c.fixture, "heada.dll");
        CLoadedElement loaded(folder, "head");
        EXPECT_TRUE(loaded.element.LoadModule('a')) << c.fixture;
        EXPECT_EQ(loaded.element.GetHeadIconCount(), c.count) << c.fixture;
        EXPECT_EQ(static_cast<long>(loaded.element.GetHeadIcons().size()), c.count) << c.fixture;
        EXPECT_EQ(loaded.element.GetHeadLibraries().size(), 1u) << c.fixture;
    }
    // The huge one holds IDI_0 only: the first icon is there, the rest are null.
    const CHeadFolder folder("heads-count-huge-icons");
    folder.Put("huge", "heada.dll");
    CLoadedElement loaded(folder, "head");
    loaded.element.LoadModules();
    const std::vector<bool> present = PresentIcons(loaded.element);
    ASSERT_EQ(present.size(), 1000u);
    EXPECT_TRUE(present[0]);
    EXPECT_EQ(std::count(present.begin(), present.end(), true), 1);
}

TEST(HeadIconLoadingTest, ABaseNameThatIsNoPlainFileNameLoadsNothing) {
    // Each name would reach a library that is there: outside the room folder, or inside it.
    const CHeadFolder folder("heads-bad-names");
    CopyFileA(FixturePath("three").c_str(), (folder.Folder() + "\\outa.dll").c_str(), FALSE);
    CreateDirectoryA((folder.Room() + "\\sub").c_str(), nullptr);
    CopyFileA(FixturePath("three").c_str(), (folder.Room() + "\\sub\\heada.dll").c_str(), FALSE);
    const std::string absolute = folder.Folder() + "\\out";
    for (const std::string& name :
         {std::string("..\\out"), std::string("../out"), std::string("sub\\head"),
          std::string("sub/head"), absolute, std::string(""), std::string(".."), std::string("he*"),
          std::string("head?")}) {
        CLoadedElement loaded(folder, name);
        CDebugOutputRecorder debug;
        EXPECT_FALSE(loaded.element.LoadModule('a')) << name;
        loaded.element.LoadModules();
        EXPECT_TRUE(loaded.element.GetHeadLibraries().empty()) << name;
        EXPECT_EQ(loaded.element.GetHeadIconCount(), 0) << name;
        EXPECT_NE(debug.Text().find("no plain file name"), std::string::npos) << name;
    }
}

TEST(HeadIconLoadingTest, AFileThatIsNoLibraryOrAFolderEndsTheWalk) {
    const CHeadFolder folder("heads-no-library");
    folder.Put("three", "heada.dll");
    folder.PutText("headb.dll", "not a library at all");
    folder.Put("three", "headc.dll");
    CLoadedElement loaded(folder, "head");
    CDebugOutputRecorder debug;
    loaded.element.LoadModules();
    EXPECT_EQ(loaded.element.GetHeadLibraries().size(), 1u);
    EXPECT_EQ(loaded.element.GetHeadIconCount(), 3);
    EXPECT_NE(debug.Text().find("headb.dll is no library"), std::string::npos) << debug.Text();

    const CHeadFolder folders("heads-folder");
    CreateDirectoryA((folders.Room() + "\\heada.dll").c_str(), nullptr);
    CLoadedElement none(folders, "head");
    EXPECT_FALSE(none.element.LoadModule('a'));
    EXPECT_TRUE(none.element.GetHeadLibraries().empty());
}

TEST(HeadIconLoadingTest, NoRoomFolderLoadsNothing) {
    const std::string empty = MakeTestFolder("heads-none");
    CTable_PersonListShowElements element;
    element.SetHeadBaseName("head");
    element.SetHeadIconFolder(empty);
    element.LoadModules();
    EXPECT_TRUE(element.GetHeadLibraries().empty());
    EXPECT_EQ(element.GetHeadIconCount(), 0);
}

TEST(HeadIconLoadingTest, TheHeadIconSourceReadsTheElementBoundsChecked) {
    const CHeadFolder folder("heads-source");
    folder.Put("three", "heada.dll");
    folder.Put("continued", "headb.dll");
    CLoadedElement loaded(folder, "head");
    const CElementHeadIcons source(loaded.element);
    EXPECT_EQ(source.GetHeadIconCount(), 0);
    EXPECT_EQ(source.GetHeadIconAt(0), 0);
    loaded.element.LoadModules();  // loaded after the source was made: seen
    ASSERT_EQ(source.GetHeadIconCount(), 6);
    const auto& icons = loaded.element.GetHeadIcons();
    for (int index : {0, 2, 4})
        EXPECT_EQ(source.GetHeadIconAt(index), reinterpret_cast<intptr_t>(icons[index])) << index;
    for (int index : {5, 6, -1, 1000, INT_MIN}) EXPECT_EQ(source.GetHeadIconAt(index), 0) << index;
}

}  // namespace
