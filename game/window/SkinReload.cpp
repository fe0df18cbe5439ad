// The skin reload's order.
#include "SkinReload.h"

bool ReloadSkin(ISkinReloadSteps& steps, bool reviewMode) {
    ISkinReloadSteps::Handle skin = steps.LoadSkinLibrary();
    if (skin == nullptr) return false;
    steps.StopSkinSounds();
    ISkinReloadSteps::Handle old = steps.SwapSkinLibrary(skin);
    if (old != nullptr) steps.FreeSkinLibrary(old);
    // A library without the background keeps the one the table shows.
    if (ISkinReloadSteps::Handle background = steps.LoadTableBackground(skin))
        steps.ReplaceTableBackground(background);
    // The score board takes its colour before the library, the person list after it.
    steps.SetScoreBoardColour();
    steps.SetScoreBoardSkin(skin);
    steps.SetPersonListSkin(skin);
    steps.SetPersonListColour();
    steps.SetTableBitmaps();
    steps.SetTableBackgroundColour();
    steps.SetTableBackgroundBitmap();
    if (!reviewMode) steps.SetChatColour();
    steps.SetDialogColours();
    steps.UpdateTable();
    steps.InvalidatePanes();
    steps.RefreshSkinTree();
    return true;
}
