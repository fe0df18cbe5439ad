// The head-icon loader over a fake file system: which files it opens, which icons it asks for,
// where the walk over the letters stops, refused base names and clamped counts.
#include "HeadIconLoader.h"

#include "HeadIconLibraries.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

// Libraries by full path with their string 1; records every call.
class CFakeFiles : public IHeadIconLibraryFiles {
public:
    std::map<std::string, long> libraries;
    std::vector<std::string> opened;  // every path asked for
    std::vector<std::string> icons;   // every icon name asked for
    std::vector<std::string> debug;

    bool OpenLibrary(const std::string& path) override {
        opened.push_back(path);
        const auto found = libraries.find(path);
        if (found == libraries.end()) return false;
        m_count = found->second;
        return true;
    }
    long ReadIconCount() override { return m_count; }
    void AppendIcon(const std::string& name) override { icons.push_back(name); }
    void Debug(const std::string& text) override { debug.push_back(text); }

private:
    long m_count = 0;
};

// The element's walk as the game runs it: letters in turn, icons numbered on from the last.
struct CWalk {
    CFakeFiles files;
    std::string folder = "D:\\lobby";
    std::string baseName = "head";
    int iconCount = 0;
    int libraryCount = 0;

    int Run() {
        return LoadHeadIconLetters(libraryCount > 0, [this](char letter) {
            const int added = LoadHeadIconLibrary(files, folder, baseName, letter, iconCount);
            if (added < 0) return false;
            iconCount += added;
            ++libraryCount;
            return true;
        });
    }
    void Put(char letter, long count) {
        files.libraries[HeadIconLibraryPath(folder, baseName, letter)] = count;
    }
};

std::vector<std::string> Names(int first, int count) {
    std::vector<std::string> names;
    for (int k = first; k < first + count; ++k) names.push_back(HeadIconName(k));
    return names;
}

TEST(HeadIconLoaderTest, TheWalkStopsAtTheFirstMissingLetterAndNumbersAcrossLibraries) {
    CWalk walk;
    walk.Put('a', 3);
    walk.Put('b', 2);
    walk.Put('d', 5);  // behind the missing 'c'
    EXPECT_EQ(walk.Run(), 2);
    EXPECT_EQ(walk.files.opened,
              (std::vector<std::string>{"D:\\lobby\\room\\heada.dll", "D:\\lobby\\room\\headb.dll",
                                        "D:\\lobby\\room\\headc.dll"}));
    EXPECT_EQ(walk.files.icons, Names(0, 5));  // IDI_0-2 from a, IDI_3-4 from b
    EXPECT_EQ(walk.iconCount, 5);
    EXPECT_TRUE(walk.files.debug.empty());  // a missing letter is the end, not a fault
}

TEST(HeadIconLoaderTest, ASecondWalkLoadsNothing) {
    CWalk walk;
    walk.Put('a', 2);
    ASSERT_EQ(walk.Run(), 1);
    walk.Put('b', 4);
    walk.files.opened.clear();
    EXPECT_EQ(walk.Run(), 0);
    EXPECT_TRUE(walk.files.opened.empty());
    EXPECT_EQ(walk.iconCount, 2);
}

TEST(HeadIconLoaderTest, AtMostTenLettersAreTried) {
    CWalk walk;
    for (char letter = 'a'; letter <= 'z'; ++letter) walk.Put(letter, 1);
    EXPECT_EQ(walk.Run(), 10);
    ASSERT_EQ(walk.files.opened.size(), 10u);
    EXPECT_EQ(walk.files.opened.back(), "D:\\lobby\\room\\headj.dll");
    EXPECT_EQ(walk.files.icons, Names(0, 10));
}

TEST(HeadIconLoaderTest, ABaseNameThatIsNoPlainFileNameTouchesNoFile) {
    for (const std::string name : {"..\\head", "../head", "room\\head", "C:\\x\\head", "c:head", "",
                                   "..", "he*d", "\\\\server\\share\\head"}) {
        CWalk walk;
        walk.baseName = name;
        walk.Put('a', 3);  // there, under the name as given
        EXPECT_EQ(walk.Run(), 0) << name;
        EXPECT_TRUE(walk.files.opened.empty()) << name;
        EXPECT_TRUE(walk.files.icons.empty()) << name;
        ASSERT_EQ(walk.files.debug.size(), 1u) << name;
        EXPECT_NE(walk.files.debug[0].find("no plain file name"), std::string::npos) << name;
    }
}

TEST(HeadIconLoaderTest, EachLibrarysCountIsClamped) {
    const struct {
        long count;
        int asked;
    } cases[] = {{LONG_MAX, 1000}, {2000000000L, 1000}, {1001, 1000},
                 {1000, 1000},     {999, 999},          {0, 0},
                 {-1, 0},          {LONG_MIN, 0}};
    for (const auto& c : cases) {
        CWalk walk;
        walk.Put('a', c.count);
        walk.Put('b', 1);
        EXPECT_EQ(walk.Run(), 2) << c.count;
        // a's icons, then b's single icon numbered on from them.
        std::vector<std::string> expected = Names(0, c.asked);
        expected.push_back(HeadIconName(c.asked));
        EXPECT_EQ(walk.files.icons, expected) << c.count;
        EXPECT_EQ(walk.iconCount, c.asked + 1) << c.count;
    }
}

TEST(HeadIconLoaderTest, TenHugeLibrariesStayWithinTenThousandIcons) {
    CWalk walk;
    for (char letter = 'a'; letter <= 'j'; ++letter) walk.Put(letter, LONG_MAX);
    EXPECT_EQ(walk.Run(), 10);
    EXPECT_EQ(walk.iconCount, 10 * kMaxHeadIconsPerLibrary);
    EXPECT_EQ(walk.files.icons.back(), "IDI_9999");
}

}  // namespace
