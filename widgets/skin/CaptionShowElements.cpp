// CCaptionShowElements: loading from the picture library, refresh of the main window's frame.
#include "CaptionShowElements.h"

#include "Module.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "SkinNumber.h"

#include <string>

namespace {

HICON IconNamedBy(HINSTANCE library, UINT id) {
    return LoadOwnedIcon(library, LoadSkinString(library, id, kElementStringBufferSize).c_str());
}

HBITMAP BitmapNamedBy(HINSTANCE library, UINT id) {
    return LoadNamedBitmap(library, LoadSkinString(library, id, kElementStringBufferSize).c_str());
}

}  // namespace

CCaptionShowElements::~CCaptionShowElements() { ReleaseResources(); }

void CCaptionShowElements::LoadSkin(HINSTANCE library) {
    ReleaseResources();  // a second load replaces the first
    for (UINT k = 0; k < 4; ++k) m_captionIcons[k] = IconNamedBy(library, kPictureCaptionIcon1 + k);
    m_hFifthIcon = IconNamedBy(library, kPictureCaptionIcon5);
    m_hBitmapA = BitmapNamedBy(library, kPictureCaptionBitmapA);
    m_hBitmapB = BitmapNamedBy(library, kPictureCaptionBitmapB);
}

HICON CCaptionShowElements::GetIcon(int number) const {
    if (number >= 1 && number <= 4) return m_captionIcons[number - 1];
    return number == 5 ? m_hFifthIcon : nullptr;
}

void CCaptionShowElements::Refresh() {
    NotifyFirst();
    const HWND main = GetMainWindow();
    if (main != nullptr && IsWindow(main)) {
        SetWindowPos(main, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_DEFERERASE);
    }
}

void CCaptionShowElements::ReleaseResources() {
    if (m_hBitmapA != nullptr) DeleteObject(m_hBitmapA);
    if (m_hBitmapB != nullptr) DeleteObject(m_hBitmapB);
    m_hBitmapA = m_hBitmapB = nullptr;
    for (HICON& icon : m_captionIcons) {
        if (icon != nullptr) DestroyIcon(icon);
        icon = nullptr;
    }
    if (m_hFifthIcon != nullptr) DestroyIcon(m_hFifthIcon);
    m_hFifthIcon = nullptr;
}
