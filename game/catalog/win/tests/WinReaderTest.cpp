// The system's profile reader under Wine against the native mimic: the same values, the same
// catalogues; the shipped catalogues; UTF-16 counts as the system converts GBK.
#include "Action_Manager.h"
#include "Avact_Manager.h"
#include "CatalogueFakes.h"
#include "CatalogueFixtures.h"
#include "ChatActionLines.h"
#include "ProfileMimic.h"
#include "ProfileReaders.h"
#include "ShippedFiles.h"
#include "WinCatalogueFiles.h"
#include "WinTesting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

// Loads the same catalogue text through Windows' own profile reader and through the mimic, and
// expects equal results. SBothReaders puts the text on disk for the one and registers it under the
// same path for the other. The comparison tests then ask both the same questions, so they pin
// agreement rather than particular values. The shipped-catalogue test has no mimic side: it loads
// the build's own files and checks that the pictures and movies they name exist.
void WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the bytes as given; text mode on Windows would turn each "\r\n" into
    // "\r\r\n".
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// One base folder with config\actionconfig.ini holding text, read by both readers.
struct SBothReaders {
    explicit SBothReaders(const std::string& text) {
        base = MakeTestFolder("catalog-reader");
        // The folder must exist before WriteFile runs, because an ofstream creates files but not
        // folders.
        CreateDirectoryA((base + "\\config").c_str(), nullptr);
        file = base + "\\config\\actionconfig.ini";
        WriteFile(file, text);
        // The mimic gets the very path the system reader opens, so one path argument serves both.
        mimic.AddFile(file, text);
    }
    std::string base, file;
    CWinCatalogueFiles system;
    CProfileMimic mimic;
};

void ExpectSameCatalogue(const CAction_Manager& a, const CAction_Manager& b) {
    // A fatal mismatch leaves this helper at once, so the loop never indexes past the end of b;
    // the calling test itself goes on.
    ASSERT_EQ(a.GetItems().size(), b.GetItems().size());
    for (size_t i = 0; i < a.GetItems().size(); ++i) {
        const CActionItem& x = *a.GetItems()[i];
        const CActionItem& y = *b.GetItems()[i];
        EXPECT_EQ(x.m_nID, y.m_nID) << i;
        EXPECT_EQ(x.m_nTypeIndex, y.m_nTypeIndex) << i;
        EXPECT_STREQ(x.m_szName, y.m_szName) << i;
        EXPECT_STREQ(x.m_szPrice, y.m_szPrice) << i;
        EXPECT_STREQ(x.m_szPreviewPath, y.m_szPreviewPath) << i;
        EXPECT_STREQ(x.m_szFlashPath, y.m_szFlashPath) << i;
        EXPECT_EQ(x.m_nShowWidth, y.m_nShowWidth) << i;
        EXPECT_EQ(x.m_nShowHeight, y.m_nShowHeight) << i;
    }
}

TEST(WinReader, GivesTheMimicsCatalogue) {
    for (const std::string& text : {std::string(kGbkCatalogue), HostileCatalogue()}) {
        SBothReaders files(text);
        CAction_Manager bySystem(files.system), byMimic(files.mimic);
        for (CAction_Manager* actions : {&bySystem, &byMimic}) {
            // Both managers get the same base folder, and get it before LoadConfig, so that the
            // preview and flash paths can be compared as whole strings.
            actions->SetBaseFolder(files.base.c_str());
            actions->LoadConfig();
        }
        // Two empty catalogues would also compare equal, so a load that found nothing has to fail
        // here.
        EXPECT_FALSE(bySystem.GetItems().empty());
        ExpectSameCatalogue(bySystem, byMimic);
    }
}

// Each value goes through the int, pair and rect readers, whatever its shape, so "12abc" is also
// read as a pair and "1,2,3,4,5" also as a single number.
TEST(WinReader, NumbersReadAsTheMimicReadsThem) {
    const char* values[] = {"12abc",
                            "-5",
                            "+7",
                            "abc",
                            "1234567890",
                            "120,abc",
                            ",5",
                            "1,2,3",
                            "12345,678901",
                            "1,2",
                            "5",
                            ",,,",
                            "1,2,3,4,5",
                            "  42  ",
                            "",
                            "99999999999999999999",
                            "0000000000000000001,2,3,4"};
    for (const char* value : values) {
        // For "12abc" the file holds "[S]\r\nv=12abc\r\n".
        SBothReaders files(std::string("[S]\r\nv=") + value + "\r\n");
        // Both sides start at -9, so a reader that leaves its output untouched differs visibly
        // from one that stores 0.
        int32_t a = -9, b = -9;
        ReadProfileInt(files.system, "S", "v", &a, files.file.c_str());
        ReadProfileInt(files.mimic, "S", "v", &b, files.file.c_str());
        EXPECT_EQ(a, b) << "int " << value;
        int32_t p[2] = {-9, -9}, q[2] = {-9, -9};
        EXPECT_EQ(ReadProfilePair(files.system, "S", "v", &p[0], &p[1], files.file.c_str()),
                  ReadProfilePair(files.mimic, "S", "v", &q[0], &q[1], files.file.c_str()))
            << value;
        EXPECT_EQ(p[0], q[0]) << "pair " << value;
        EXPECT_EQ(p[1], q[1]) << "pair " << value;
        int32_t r[4] = {}, s[4] = {};
        ReadProfileRect(files.system, "S", "v", r, files.file.c_str());
        ReadProfileRect(files.mimic, "S", "v", s, files.file.c_str());
        for (int k = 0; k < 4; ++k) EXPECT_EQ(r[k], s[k]) << "rect " << value << " #" << k;
    }
}

TEST(WinReader, MissingFileSectionOrKeyReadsEmpty) {
    CWinCatalogueFiles files;
    const std::string folder = MakeTestFolder("catalog-missing");
    char buffer[16];
    // The old content shows that the call itself empties the buffer; a reader that merely returned
    // 0 would leave "dirty" behind.
    std::strcpy(buffer, "dirty");
    EXPECT_EQ(files.ReadProfileValue("PUBLIC", "typecount", buffer, sizeof buffer,
                                     (folder + "\\none.ini").c_str()),
              0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(files.FileExists(folder + "\\none.ini"));
    EXPECT_FALSE(files.FileExists(folder)) << "a folder is no file";
    CAction_Manager actions(files);
    actions.SetBaseFolder(folder.c_str());
    // Loading from a folder without any configuration must simply leave the list empty.
    actions.LoadConfig();
    EXPECT_TRUE(actions.GetItems().empty());
}

TEST(ShippedCatalogues, TwoPagesOfActionsAndBothDefaultAvatarsExist) {
    const std::string base = ShippedDistFolder() + "\\base";
    CWinCatalogueFiles files;
    CFakeMagicActionTable table;
    CAction_Manager actions(files);
    actions.SetBaseFolder(base.c_str());
    // The owner is set before LoadConfig, as it is for the avatars below.
    actions.SetOwner(&table);
    actions.LoadConfig();
    ASSERT_GE(actions.GetItems().size(), 25u);
    int laughs = 0;
    bool secondType = false;
    for (const CActionItem* item : actions.GetItems()) {
        // The comparison is byte by byte, so this literal has to compile to the encoding the
        // catalogue uses.
        laughs += std::string(item->m_szName) == "哈哈笑" ? 1 : 0;
        secondType = secondType || item->m_nTypeIndex == 1;
        EXPECT_TRUE(files.FileExists(item->m_szPreviewPath)) << item->m_szPreviewPath;
        std::string movie = item->m_szFlashPath;
        // The cut below takes four characters off the end; on a shorter path size() - 4 would wrap
        // around to a huge count.
        ASSERT_GT(movie.size(), 4u);
        // A path ending in "x.swf" is looked up as "x.gif".
        movie = movie.substr(0, movie.size() - 4) + ".gif";  // what the player stand-in plays
        EXPECT_TRUE(files.FileExists(movie)) << movie;
        EXPECT_GT(item->m_nShowWidth, 0);
    }
    EXPECT_EQ(laughs, 1);
    EXPECT_TRUE(secondType);

    CAvact_Manager avatars(files);
    avatars.SetBaseFolder(base.c_str());
    avatars.SetOwner(&table);
    avatars.LoadConfig();
    CPersonRecord* person = table.AddPerson(1, "n", "u", kStatusPlaying, 0, 1);
    // The result is kept as a string of its own, because the same record is asked again after its
    // sex changes.
    const std::string male = avatars.GetDefaultAvatar(*person);
    person->sex = 0;
    const std::string female = avatars.GetDefaultAvatar(*person);
    EXPECT_NE(male, female);
    EXPECT_TRUE(files.FileExists(male)) << male;
    EXPECT_TRUE(files.FileExists(female)) << female;
    // The core rectangle must have a positive width and must not reach beyond the original picture
    // on the right or at the bottom.
    const CAvactRect core = avatars.GetCoreRect();
    EXPECT_GT(core.right, core.left);
    EXPECT_LE(core.right, avatars.GetOriginWidth());
    EXPECT_LE(core.bottom, avatars.GetOriginHeight());
}

TEST(ChatActionLines, Utf16CountsMatchTheSystemsConversion) {
    const std::string texts[] = {"",
                                 "abc",
                                 "张三(zs) 给 李四(ls)发送了一个魔法动作",
                                 "张三(zs) 给 大家发送了一个魔法动作",
                                 "哈哈笑",
                                 "a哈b",
                                 "全角：！（）",
                                 "\x81\x40\xFE\xFE"};
    for (const std::string& text : texts) {
        // With no output buffer the call only returns the number of UTF-16 units needed. The
        // length is passed explicitly, so no terminating zero is counted: "a哈b" is 4 bytes in GBK
        // and gives 3. For the empty text the system call fails and returns 0, which is also the
        // right count.
        const int system =
            MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        EXPECT_EQ(GbkUtf16Length(text), static_cast<size_t>(system)) << text;
    }
}

}  // namespace
