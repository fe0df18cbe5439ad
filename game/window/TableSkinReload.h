// CTableSkinReload: a skin reload's steps (SkinReload.h) on the table window's real panes and
// controls, with the values the frame has just read from the new library.
#pragma once

#include "SkinReload.h"

#include <windows.h>

class CTableWnd;

class CTableSkinReload : public ISkinReloadSteps {
public:
    // skin: the library LoadSkinModule loaded, not yet the application's.
    CTableSkinReload(CTableWnd& table, HMODULE skin) : m_table(table), m_skin(skin) {}

    Handle LoadSkinLibrary() override { return m_skin; }
    void StopSkinSounds() override;
    Handle SwapSkinLibrary(Handle skin) override;
    void FreeSkinLibrary(Handle skin) override;
    Handle LoadTableBackground(Handle skin) override;
    void ReplaceTableBackground(Handle bitmap) override;
    void SetScoreBoardColour() override;
    void SetScoreBoardSkin(Handle skin) override;
    void SetPersonListSkin(Handle skin) override;
    void SetPersonListColour() override;
    void SetTableBitmaps() override;
    void SetTableBackgroundColour() override;
    void SetTableBackgroundBitmap() override;
    void SetChatColour() override;
    void SetDialogColours() override;
    void UpdateTable() override;
    void InvalidatePanes() override;
    void RefreshSkinTree() override;

private:
    CTableWnd& m_table;
    HMODULE m_skin;
};
