// The skin reload's order, on a recording table.
#include "SkinReload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int g_newSkin, g_oldSkin, g_background;

class CRecordingSteps : public ISkinReloadSteps {
public:
    Handle newSkin = &g_newSkin;
    Handle oldSkin = &g_oldSkin;
    Handle background = &g_background;
    std::vector<std::string> calls;

    Handle LoadSkinLibrary() override {
        calls.push_back("load library");
        return newSkin;
    }
    void StopSkinSounds() override { calls.push_back("stop sounds"); }
    Handle SwapSkinLibrary(Handle skin) override {
        // The text depends on which handle arrives, so passing the wrong one records "swap to
        // other", which no expected list contains.
        calls.push_back(skin == newSkin ? "swap to new" : "swap to other");
        // Hands back the previous library, the handle that FreeSkinLibrary must then receive to
        // record "free old".
        return oldSkin;
    }
    void FreeSkinLibrary(Handle skin) override {
        calls.push_back(skin == oldSkin ? "free old" : "free other");
    }
    Handle LoadTableBackground(Handle skin) override {
        calls.push_back(skin == newSkin ? "load background of new" : "load background of other");
        return background;
    }
    void ReplaceTableBackground(Handle) override { calls.push_back("replace background"); }
    void SetScoreBoardColour() override { calls.push_back("board colour"); }
    void SetScoreBoardSkin(Handle skin) override { calls.push_back(Skin("board", skin)); }
    void SetPersonListSkin(Handle skin) override { calls.push_back(Skin("list", skin)); }
    void SetPersonListColour() override { calls.push_back("list colour"); }
    void SetTableBitmaps() override { calls.push_back("table bitmaps"); }
    void SetTableBackgroundColour() override { calls.push_back("table colour"); }
    void SetTableBackgroundBitmap() override { calls.push_back("table background"); }
    void SetChatColour() override { calls.push_back("chat colour"); }
    void SetDialogColours() override { calls.push_back("dialog colours"); }
    void UpdateTable() override { calls.push_back("update table"); }
    void InvalidatePanes() override { calls.push_back("invalidate panes"); }
    void RefreshSkinTree() override { calls.push_back("refresh skin tree"); }

private:
    // The result must match kControls letter for letter: "board" with the new handle gives "board
    // skin new".
    std::string Skin(const char* who, Handle skin) const {
        return std::string(who) + (skin == newSkin ? " skin new" : " skin other");
    }
};

// The steps expected after the background, in call order. VariantsOfWhatLoaded removes one by its
// index, so inserting or moving an entry before it means changing that index too.
const std::vector<std::string> kControls = {
    "board colour",   "board skin new", "list skin new",    "list colour",
    "table bitmaps",  "table colour",   "table background", "chat colour",
    "dialog colours", "update table",   "invalidate panes", "refresh skin tree"};

// Takes head by value so that it can grow here, while the shared tail stays unchanged for the
// other tests.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(SkinReload, TheNewLibraryComesFirstAndTheOldGoesAfterTheSwap) {
    CRecordingSteps steps;
    EXPECT_TRUE(ReloadSkin(steps, false));
    EXPECT_EQ(steps.calls, Join({"load library", "stop sounds", "swap to new", "free old",
                                 "load background of new", "replace background"},
                                kControls));
}

TEST(SkinReload, NoLibraryLeavesEverythingAsItWas) {
    CRecordingSteps steps;
    // A failed load must end the reload before the sounds stop or the swap happens, so one entry
    // is all that is recorded.
    steps.newSkin = nullptr;
    EXPECT_FALSE(ReloadSkin(steps, false));
    EXPECT_EQ(steps.calls, std::vector<std::string>{"load library"});
}

TEST(SkinReload, VariantsOfWhatLoaded) {
    {
        // The background is replaced only when the new library has one.
        CRecordingSteps steps;
        steps.background = nullptr;
        EXPECT_TRUE(ReloadSkin(steps, false));
        EXPECT_EQ(steps.calls, Join({"load library", "stop sounds", "swap to new", "free old",
                                     "load background of new"},
                                    kControls));
    }
    {
        // No library before (the start found none): nothing to free.
        CRecordingSteps steps;
        // The swap now returns null. A free call with that null would still equal oldSkin and be
        // recorded as "free old", so the list below would catch it.
        steps.oldSkin = nullptr;
        EXPECT_TRUE(ReloadSkin(steps, false));
        EXPECT_EQ(steps.calls, Join({"load library", "stop sounds", "swap to new",
                                     "load background of new", "replace background"},
                                    kControls));
    }
    {
        // Review mode has no chat.
        CRecordingSteps steps;
        EXPECT_TRUE(ReloadSkin(steps, true));
        std::vector<std::string> controls = kControls;
        // Index 7, counted from 0, is "chat colour"; the other eleven steps keep their order.
        controls.erase(controls.begin() + 7);
        EXPECT_EQ(steps.calls, Join({"load library", "stop sounds", "swap to new", "free old",
                                     "load background of new", "replace background"},
                                    controls));
    }
}

}  // namespace
