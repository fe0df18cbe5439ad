// CActionItem: a new item's defaults and the bounded text setters.
#include "ActionItem.h"

#include "WireReader.h"

#include <cstring>

namespace {
// Null counts as length 0. The limit of dstSize - 1 leaves room for the terminating zero: 255
// characters in a 256-byte name, 519 in a 520-byte path.
void SetText(char* dst, size_t dstSize, const char* text) {
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    CopyText(dst, dstSize, text, length, dstSize - 1);
}
}  // namespace

CActionItem::CActionItem() {
    // The arrays have no initialisers in the class, so they would hold indeterminate bytes if the
    // other module read an item before its setters ran.
    std::memset(m_szName, 0, sizeof m_szName);
    std::memset(m_szPreviewPath, 0, sizeof m_szPreviewPath);
    std::memset(m_szFlashPath, 0, sizeof m_szFlashPath);
    std::memset(m_szPrice, 0, sizeof m_szPrice);
}

CActionItem::~CActionItem() = default;

void CActionItem::SetName(const char* text) { SetText(m_szName, sizeof m_szName, text); }
void CActionItem::SetPrice(const char* text) { SetText(m_szPrice, sizeof m_szPrice, text); }
void CActionItem::SetPreviewPath(const char* path) {
    SetText(m_szPreviewPath, sizeof m_szPreviewPath, path);
}
void CActionItem::SetFlashPath(const char* path) {
    SetText(m_szFlashPath, sizeof m_szFlashPath, path);
}
