// Loading the two catalogue files: a well-formed GBK catalogue, a hostile one, the avatars.
#include "Action_Manager.h"
#include "Avact_Manager.h"
#include "CatalogueFakes.h"
#include "CataloguePaths.h"
#include "CatalogueFixtures.h"
#include "ProfileMimic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the loading of the action and avatar catalogues from text held in a profile mimic, and
// the rules that turn catalogue values into paths. Each world object puts a file under the path
// the manager derives from the base folder, sets folder and owner, then loads; the tests read the
// results from the manager or from the recording table. The path tests at the end call the helper
// functions directly, one table row per case.
constexpr char kBase[] = "C:\\L";
constexpr char kActions[] = "C:\\L\\config\\actionconfig.ini";
constexpr char kAvatars[] = "C:\\L\\config\\avatarconfig.ini";

struct SCatalogueWorld {
    CProfileMimic files;
    CFakeMagicActionTable table;
    // The manager is built from files, so files must be declared before it; members are
    // constructed in declaration order.
    CAction_Manager actions{files};

    // The file has to exist and the base folder has to be set before LoadConfig, which looks for
    // the file under that folder.
    void Load(const std::string& text) {
        files.AddFile(kActions, text);
        actions.SetBaseFolder(kBase);
        actions.SetOwner(&table);
        actions.LoadConfig();
    }
};

TEST(ActionCatalogue, ReadsTypesInOrderWithTheirItems) {
    SCatalogueWorld w;
    w.Load(kGbkCatalogue);
    const auto& items = w.actions.GetItems();
    ASSERT_EQ(items.size(), 5u);
    // Types come in ascending order although the file lists TYPE1 first, while items keep their
    // order within a type. "120,abc" gives 120 and 0, but "120" without a comma and a missing key
    // both keep the default of 300 x 300.
    const struct {
        int id;
        int type;
        const char* name;
        int width, height;
    } expected[] = {{7, 0, "哈哈笑", 200, 180},
                    {9, 0, "拍手", 120, 0},
                    {8, 1, "飞吻", 300, 300},
                    {7, 1, "鲜花", 300, 300},
                    {8, 1, "重复", 300, 300}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->m_nID, expected[i].id) << i;
        EXPECT_EQ(items[i]->m_nTypeIndex, expected[i].type) << i;
        EXPECT_STREQ(items[i]->m_szName, expected[i].name) << i;
        EXPECT_EQ(items[i]->m_nShowWidth, expected[i].width) << i;
        EXPECT_EQ(items[i]->m_nShowHeight, expected[i].height) << i;
    }
    EXPECT_STREQ(items[0]->m_szPrice, "免费");
    EXPECT_STREQ(items[0]->m_szPreviewPath, "C:\\L\\KvMagicAction\\laugh.png");
    EXPECT_STREQ(items[0]->m_szFlashPath, "C:\\L\\KvMagicAction\\laugh.swf");
    EXPECT_STREQ(items[1]->m_szPreviewPath, "C:\\L\\KvMagicAction\\")
        << "an empty value still names the folder";
    EXPECT_EQ(w.actions.GetFlashFolder(), "C:\\L\\KvMagicAction");

    EXPECT_EQ(w.actions.FindItem(1, 8), items[2]) << "a duplicate hides behind the first";
    EXPECT_EQ(w.actions.FindItem(1, 7), items[3]);
    EXPECT_EQ(w.actions.FindItem(0, 7), items[0]);
    // Cut to 16 bits, 65536 would become 0 and wrongly find item 7 of type 0.
    EXPECT_EQ(w.actions.FindItem(65536, 7), nullptr) << "a type past 16 bits matches nothing";
    EXPECT_EQ(w.actions.FindItem(2, 7), nullptr);
    // Id 8 exists only in type 1; the id alone is not enough for a match.
    EXPECT_EQ(w.actions.FindItem(0, 8), nullptr);
}

TEST(ActionCatalogue, HostileFileLoadsBoundedAndOpensNothingOutside) {
    const std::string longName(300, 'n');
    SCatalogueWorld w;
    w.Load(HostileCatalogue());
    const auto& items = w.actions.GetItems();
    // Type 0 gives 256 items, type 1 none, and types 2, 3 and 4 give 256 each: 4 * 256 = 1024.
    // Type 5 finds the total used up, so the last item, at index 1023, belongs to type 4.
    ASSERT_EQ(items.size(), 1024u) << "256 items of a type, 1024 in all";
    EXPECT_EQ(items[255]->m_nTypeIndex, 0);
    EXPECT_EQ(items[256]->m_nTypeIndex, 2) << "type 1's negative count reads 0";
    EXPECT_EQ(items[1023]->m_nTypeIndex, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(items[i]->m_szPreviewPath, "C:\\L\\KvMagicAction\\") << i;
    // Item 3 is left out of this loop: its flash name is only too long, not a path, so it is cut
    // and kept.
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(items[i]->m_szFlashPath, "C:\\L\\KvMagicAction\\") << i;
    EXPECT_EQ(std::string(items[3]->m_szFlashPath),
              "C:\\L\\KvMagicAction\\" + std::string(254, 'f'))
        << "a long value is cut to 254 bytes, still a plain name";
    EXPECT_EQ(std::string(items[0]->m_szName), longName.substr(0, 254));
    EXPECT_EQ(items[1]->m_nShowWidth, 300) << "an 11-character value loses its comma";
}

TEST(ActionCatalogue, MissingFileOrPublicSectionGivesNoItems) {
    // In order: no file at all, an empty file, a type section without the PUBLIC section that
    // holds the type count, and a count that is no number and so reads 0. In the last two the
    // items are there, but no type is ever visited.
    const char* files[] = {nullptr, "", "[TYPE0]\nitemcount=3\nitem0ID=1\n",
                           "[PUBLIC]\ntypecount=abc\n[TYPE0]\nitemcount=3\n"};
    for (const char* text : files) {
        SCatalogueWorld w;
        if (text != nullptr)
            w.Load(text);
        else {
            w.actions.SetBaseFolder(kBase);
            w.actions.LoadConfig();
        }
        EXPECT_TRUE(w.actions.GetItems().empty()) << (text ? text : "no file");
        EXPECT_EQ(w.actions.FindItem(0, 0), nullptr);
    }
}

struct SAvatarWorld {
    CProfileMimic files;
    CFakeMagicActionTable table;
    // Built from files, which therefore has to be declared first.
    CAvact_Manager avatars{files};

    void Load(const std::string& text) {
        files.AddFile(kAvatars, text);
        avatars.SetBaseFolder(kBase);
        avatars.SetOwner(&table);
        avatars.LoadConfig();
    }
};

TEST(AvatarCatalogue, ReadsSizesAndDefaultsOnce) {
    SAvatarWorld w;
    w.Load(
        "[PUBLIC]\nAvactOrigionSize=120,160\nAvactCoreRect=1,2\n"
        "defaultavatarmale=male.gif\ndefaultavatarfemale=female.gif\n");
    EXPECT_EQ(w.avatars.GetOriginWidth(), 120);
    EXPECT_EQ(w.avatars.GetOriginHeight(), 160);
    // The first three numbers each need a comma after them and the last takes what remains. "1,2"
    // therefore gives left 1 and bottom 2, with top and right 0.
    const CAvactRect core = w.avatars.GetCoreRect();
    EXPECT_EQ(core.left, 1);
    EXPECT_EQ(core.top, 0);
    EXPECT_EQ(core.right, 0);
    EXPECT_EQ(core.bottom, 2);
    // Only 0 selects the female picture here; 1 and the values outside the usual range, 7 and -1,
    // select the male one.
    const struct {
        int16_t sex;
        const char* expected;
    } cases[] = {{0, "C:\\L\\kvshow\\female.gif"},
                 {1, "C:\\L\\kvshow\\male.gif"},
                 {7, "C:\\L\\kvshow\\male.gif"},
                 {-1, "C:\\L\\kvshow\\male.gif"}};
    CPersonRecord* person = w.table.AddPerson(5, "n", "u");
    // The file is replaced after the first case, before a male picture has been asked for. The
    // later cases still expect male.gif, so both defaults must have been taken when the catalogue
    // was loaded.
    for (const auto& c : cases) {
        person->sex = c.sex;
        EXPECT_EQ(w.avatars.GetDefaultAvatar(*person), c.expected) << c.sex;
        // Later changes of the file are not read again.
        w.files.AddFile(kAvatars, "[PUBLIC]\ndefaultavatarmale=other.gif\n");
    }
}

TEST(AvatarCatalogue, MissingOrHostileSettings) {
    SAvatarWorld w;
    w.Load(
        "[PUBLIC]\nAvactOrigionSize=120\n"
        "defaultavatarmale=..\\..\\windows\\a.gif\ndefaultavatarfemale=\\\\server\\f.gif\n");
    EXPECT_EQ(w.avatars.GetOriginWidth(), 0) << "no comma leaves the size unchanged";
    const CAvactRect core = w.avatars.GetCoreRect();
    // The bitwise or is 0 only if all four sides are 0, which is what a missing key gives.
    EXPECT_EQ(core.left | core.top | core.right | core.bottom, 0);
    CPersonRecord* person = w.table.AddPerson(5, "n", "u");
    // AddPerson defaults to sex 1, so this checks the male value with its parent folders; the next
    // check, with sex 0, covers the network path. Both values are dropped and only the folder
    // remains.
    EXPECT_EQ(w.avatars.GetDefaultAvatar(*person), "C:\\L\\kvshow\\");
    person->sex = 0;
    EXPECT_EQ(w.avatars.GetDefaultAvatar(*person), "C:\\L\\kvshow\\");
}

TEST(AvatarCatalogue, AssignsItemsInThePersonsOrder) {
    SAvatarWorld w;
    // The empty file has no settings, but Load also sets the owner, whose persons and seats
    // AssignToSeats works with.
    w.Load("");
    w.table.AddPerson(30, "c", "c", kStatusPlaying, 2);
    w.table.AddPerson(10, "a", "a", kStatusPlaying, 0);
    w.table.AddPerson(20, "watcher", "w", kStatusWatching, 1);
    w.table.AddPerson(40, "noitem", "n", kStatusPlaying, 3);
    // The items are added in another order than the persons, and id 99 belongs to nobody at the
    // table.
    for (int32_t id : {10, 20, 30, 99}) {
        auto item = std::make_unique<CAvact_Adv_Item>();
        item->m_nPersonId = id;
        w.avatars.AddItem(std::move(item));
    }
    // A null item is ignored, so the count stays at 4.
    w.avatars.AddItem(nullptr);
    ASSERT_EQ(w.avatars.GetItems().size(), 4u);
    w.avatars.AssignToSeats();
    // Calls follow the persons 30, 10, 20 and carry their seats 2, 0, 1. Person 40 has no item and
    // item 99 has no person, so neither causes a call; the watcher gets one like a player.
    ASSERT_EQ(w.table.m_seats.size(), 3u);
    EXPECT_EQ(w.table.m_seats[0].first, 2);
    EXPECT_EQ(w.table.m_seats[0].second, w.avatars.FindItem(30));
    EXPECT_EQ(w.table.m_seats[1].first, 0);
    EXPECT_EQ(w.table.m_seats[2].first, 1);
    EXPECT_EQ(w.table.m_seats[2].second, w.avatars.FindItem(20));
    EXPECT_EQ(w.avatars.FindItem(40), nullptr);
}

TEST(CataloguePaths, BaseFolderIsAboveTheResourceFolderNeverARoot) {
    // The base is two levels above the library file: D:\L\games\x.dll gives D:\L. An empty or
    // relative path, or one that would end at a drive root, falls back to the parent of the
    // program folder. If that parent is a root too, as for C:\bin, the program folder itself is
    // used. A network share counts as a folder, not as a root.
    const struct {
        const char* dll;
        const char* program;
        const char* expected;
    } cases[] = {{"D:\\L\\games\\x.dll", "C:\\P\\bin", "D:\\L"},
                 {"", "C:\\P\\bin", "C:\\P"},
                 {"x.dll", "C:\\P\\bin", "C:\\P"},
                 {"games\\x.dll", "C:\\P\\bin", "C:\\P"},
                 {"sub\\games\\x.dll", "C:\\P\\bin", "C:\\P"},
                 {"D:\\games\\x.dll", "C:\\P\\bin", "C:\\P"},
                 {"\\\\srv\\share\\games\\x.dll", "C:\\P\\bin", "\\\\srv\\share"},
                 {"", "C:\\bin", "C:\\bin"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseFolderFor(c.dll, c.program), c.expected) << c.dll << " | " << c.program;
}

TEST(CataloguePaths, OnlyPlainFileNamesJoinTheFolder) {
    // A null expectation means that the value is joined as it stands. The limit is 254 bytes: one
    // more and the value is dropped as a whole, not cut. Device names are refused even with an
    // extension, and two dots even in the middle of a name.
    const struct {
        std::string value;
        const char* expected;
    } cases[] = {{"a.png", "F\\a.png"},
                 {"", "F\\"},
                 {"..\\x.swf", "F\\"},
                 {"a\\b.png", "F\\"},
                 {"a/b", "F\\"},
                 {"C:x", "F\\"},
                 {"x..y", "F\\"},
                 {"nul.gif", "F\\"},
                 {"tab\tname", "F\\"},
                 {std::string(254, 'a'), nullptr},
                 {std::string(255, 'a'), "F\\"}};
    for (const auto& c : cases) {
        const std::string expected = c.expected ? c.expected : "F\\" + c.value;
        EXPECT_EQ(CatalogueFilePath("F", c.value), expected) << c.value;
    }
}

}  // namespace
