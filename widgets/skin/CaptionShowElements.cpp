// CCaptionShowElements: loading from the picture library, refresh of the main window's frame.
#include "CaptionShowElements.h"

#include "Module.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "SkinNumber.h"

#include <string>

namespace {

// Works in two steps: the string resource with this id holds the name of the icon, and that name
// is then loaded. The temporary string lives until the end of the full expression, so the pointer
// from c_str stays valid during the load.
HICON IconNamedBy(HINSTANCE library, UINT id) {
    return LoadOwnedIcon(library, LoadSkinString(library, id, kElementStringBufferSize).c_str());
}

HBITMAP BitmapNamedBy(HINSTANCE library, UINT id) {
    return LoadNamedBitmap(library, LoadSkinString(library, id, kElementStringBufferSize).c_str());
}

}  // namespace

void CCaptionShowElements::LoadSkin(HINSTANCE library) {
    ReleaseResources();  // a second load replaces the first
    // The four string ids must be consecutive. With k = 2 the id is kPictureCaptionIcon1 + 2, and
    // the icon lands in slot 2, which GetIcon(3) returns.
    for (UINT k = 0; k < 4; ++k)
        m_captionIcons[k].Reset(IconNamedBy(library, kPictureCaptionIcon1 + k));
    m_fifthIcon.Reset(IconNamedBy(library, kPictureCaptionIcon5));
    m_bitmapA.Reset(BitmapNamedBy(library, kPictureCaptionBitmapA));
    m_bitmapB.Reset(BitmapNamedBy(library, kPictureCaptionBitmapB));
}

HICON CCaptionShowElements::GetIcon(int number) const {
    if (number >= 1 && number <= 4) return m_captionIcons[number - 1].Get();
    return number == 5 ? m_fifthIcon.Get() : nullptr;
}

void CCaptionShowElements::Refresh() {
    NotifyFirst();
    const HWND main = GetMainWindow();
    if (main != nullptr && IsWindow(main)) {
        // Position, size and z-order stay as they are; SWP_FRAMECHANGED makes Windows send
        // WM_NCCALCSIZE even so, which is what renews the frame.
        SetWindowPos(main, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_DEFERERASE);
    }
}

void CCaptionShowElements::ReleaseResources() {
    m_bitmapA.Reset();
    m_bitmapB.Reset();
    for (CIcon& icon : m_captionIcons) icon.Reset();
    m_fifthIcon.Reset();
}
