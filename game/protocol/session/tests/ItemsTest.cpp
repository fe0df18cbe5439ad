// Magic-action and avatar items: a new item's defaults, the bounded texts and the server's avatar
// file names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ActionItem.h"
#include "Avact_Adv_Item.h"
#include "AvatarItems.h"

// Builds action and avatar items on the stack and checks what their constructors and setters leave
// in the public fields. Over-long texts are fed in to show that the setters cut them and still end
// them with a zero. The last test calls the free function IsPlainFileName and uses no item.
TEST(ItemsTest, NewActionItemHasItsDefaults) {
    CActionItem item;
    EXPECT_EQ(item.m_nID, 0);
    EXPECT_EQ(item.m_nTypeIndex, 0);
    EXPECT_EQ(item.m_nShowWidth, 250);
    EXPECT_EQ(item.m_nShowHeight, 250);
    EXPECT_STREQ(item.m_szName, "");
    EXPECT_STREQ(item.m_szFlashPath, "");
    EXPECT_STREQ(item.m_szPreviewPath, "");
    EXPECT_STREQ(item.m_szPrice, "");
}

TEST(ItemsTest, ActionItemTextsAreCutToTheirArrays) {
    CActionItem item;
    item.SetName(std::string(1000, 'n').c_str());
    item.SetFlashPath(std::string(1000, 'f').c_str());
    // A null text is taken as an empty one.
    item.SetPrice(nullptr);
    // One byte of the array is kept for the terminating zero, hence the size less one.
    EXPECT_EQ(std::strlen(item.m_szName), CActionItem::kTextSize - 1);
    EXPECT_EQ(std::strlen(item.m_szFlashPath), CActionItem::kPathSize - 1);
    EXPECT_STREQ(item.m_szPrice, "");
}

TEST(ItemsTest, NewAvatarItemHasItsDefaults) {
    CAvact_Adv_Item item;
    EXPECT_EQ(item.m_nPersonId, -1);
    EXPECT_EQ(item.m_nAlternateId, -1);
    EXPECT_EQ(item.m_nSeconds, 5);
    EXPECT_EQ(item.m_nKind, kAvatarKindNotSet);
    EXPECT_STREQ(item.m_szImagePath, "");
    EXPECT_STREQ(item.m_szLink, "");
    // The four edges are joined by OR, which gives 0 just when all four are 0.
    EXPECT_EQ(item.m_rcCore.left | item.m_rcCore.top | item.m_rcCore.right | item.m_rcCore.bottom,
              0);
}

TEST(ItemsTest, AvatarPathIsCutTo250Characters) {
    CAvact_Adv_Item item;
    item.SetImagePath(std::string(300, 'p').c_str());
    EXPECT_EQ(std::strlen(item.m_szImagePath), 250u);
    // A short path set after a long one must end at its own zero, with nothing of the 250 letters
    // showing behind it.
    item.SetImagePath("C:\\base\\kvshow\\a.gif");
    EXPECT_STREQ(item.m_szImagePath, "C:\\base\\kvshow\\a.gif");
    item.SetLink(std::string(300, 'l').c_str());
    // The link has a limit of its own, 254 characters, against 250 for the path.
    EXPECT_EQ(std::strlen(item.m_szLink), 254u);
}

TEST(ItemsTest, AvatarFileNamesThatWindowsWouldReadAsAnotherFileOrADeviceAreRefused) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"a.gif", true},     {"con1.gif", true},    {"comx.gif", true}, {"com0.gif", true},
        {"lpt10.gif", true}, {"console.gif", true}, {"a.b.gif", true},  {"nu.gif", true},
        {"CON", false},      {"con", false},        {"Nul.gif", false}, {"prn.tar.gz", false},
        {"aux.", false},     {"nul .gif", false},   {"COM1", false},    {"com9.gif", false},
        {"LpT1.gif", false}, {"lpt9", false},       {"a.gif.", false},  {"a.gif ", false},
        {".", false},        {" ", false},          {"a..gif", false},  {"a\\b.gif", false},
        {"a/b.gif", false},  {"c:a.gif", false},    {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name, 71), c.plain) << c.name;
    EXPECT_FALSE(IsPlainFileName(nullptr, 71));
    // The longest accepted name has exactly 71 characters; one more is refused even though every
    // character in it is plain.
    EXPECT_TRUE(IsPlainFileName(std::string(71, 'x').c_str(), 71));
    EXPECT_FALSE(IsPlainFileName(std::string(72, 'x').c_str(), 71)) << "longer than the field";
}
