// CPersonListImages: the person-list control's two image lists made from a person-list skin
// element: the head icons (index = head-picture number) and the status icons. A missing icon
// takes its place as a transparent image, so that the numbers stay in step. Owns both lists.
#pragma once

#include <windows.h>

#include <commctrl.h>

class CPersonListShowElements;

class CPersonListImages {
public:
    static constexpr int kImageSize = 16;

    CPersonListImages() = default;
    ~CPersonListImages() { Clear(); }
    CPersonListImages(const CPersonListImages&) = delete;
    CPersonListImages& operator=(const CPersonListImages&) = delete;

    // Makes both lists anew from the element's icons (the old lists are destroyed first).
    void Build(const CPersonListShowElements& element);
    void Clear();

    bool IsBuilt() const { return m_heads != nullptr || m_icons != nullptr; }
    HIMAGELIST GetHeadImages() const { return m_heads; }
    HIMAGELIST GetListImages() const { return m_icons; }

private:
    HIMAGELIST m_heads = nullptr;
    HIMAGELIST m_icons = nullptr;
};
