// The order of a skin reload: the new library is loaded before anything lets go of the old one,
// so that a reload that finds no library leaves the table exactly as it was.
#pragma once

// The steps a reload takes on the table window; handles are opaque here (the window's are a
// module and a bitmap).
class ISkinReloadSteps {
public:
    using Handle = void*;
    virtual ~ISkinReloadSteps() = default;

    // The skin library loaded again from its file; null when it cannot be loaded.
    virtual Handle LoadSkinLibrary() = 0;
    // The skin sounds play from the library's resources: they stop before it goes.
    virtual void StopSkinSounds() = 0;
    // Makes the new library the application's and gives back the one it replaces.
    virtual Handle SwapSkinLibrary(Handle skin) = 0;
    virtual void FreeSkinLibrary(Handle skin) = 0;
    // The table background "TABLE_BK2" of the new library; null when it has none.
    virtual Handle LoadTableBackground(Handle skin) = 0;
    virtual void ReplaceTableBackground(Handle bitmap) = 0;
    // The controls take the new skin, in the order below.
    virtual void SetScoreBoardColour() = 0;
    virtual void SetScoreBoardSkin(Handle skin) = 0;
    virtual void SetPersonListSkin(Handle skin) = 0;
    virtual void SetPersonListColour() = 0;
    virtual void SetTableBitmaps() = 0;  // corner and list bitmaps
    virtual void SetTableBackgroundColour() = 0;
    virtual void SetTableBackgroundBitmap() = 0;
    virtual void SetChatColour() = 0;
    // The notices' colours and button bitmap: the frame has let go of the old bitmap.
    virtual void SetDialogColours() = 0;
    virtual void UpdateTable() = 0;  // every seat redrawn
    virtual void InvalidatePanes() = 0;
    // The skin elements' windows are told and redrawn.
    virtual void RefreshSkinTree() = 0;
};

// Runs a reload; false (and nothing changed) when no skin library loads. In review mode there is
// no chat to colour.
bool ReloadSkin(ISkinReloadSteps& steps, bool reviewMode);
