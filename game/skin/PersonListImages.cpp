// CPersonListImages: image lists of the element's icons, a transparent image for a missing one.
#include "PersonListImages.h"

#include "PersonListShowElements.h"

#include "Handles.h"

#include <vector>

namespace {

// A fully transparent icon of the image size: its AND mask all ones, its colour all zeros.
CIcon MakeTransparentIcon() {
    constexpr int size = CPersonListImages::kImageSize;
    const std::vector<BYTE> andMask(size * size / 8, 0xFF);
    const std::vector<BYTE> xorMask(size * size / 8, 0x00);
    return CIcon(CreateIcon(nullptr, size, size, 1, 1, andMask.data(), xorMask.data()));
}

HIMAGELIST MakeImageList(const std::vector<HICON>& icons, HICON placeholder) {
    constexpr int size = CPersonListImages::kImageSize;
    HIMAGELIST list =
        ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(icons.size()), 8);
    if (list == nullptr) return nullptr;
    for (HICON icon : icons) ImageList_ReplaceIcon(list, -1, icon != nullptr ? icon : placeholder);
    return list;
}

}  // namespace

void CPersonListImages::Clear() {
    if (m_heads != nullptr) ImageList_Destroy(m_heads);
    if (m_icons != nullptr) ImageList_Destroy(m_icons);
    m_heads = m_icons = nullptr;
}

void CPersonListImages::Build(const CPersonListShowElements& element) {
    Clear();
    const CIcon placeholder = MakeTransparentIcon();
    m_heads = MakeImageList(element.GetHeadIcons(), placeholder.Get());
    m_icons = MakeImageList(element.GetListIcons(), placeholder.Get());
}
