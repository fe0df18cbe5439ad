// CSkinnedDialog: what the leave and settings dialogs share: a background image "dlg_bk.png" from
// a caller's image folder stretched over the client area, the close box it draws, and dragging
// by the body.
#pragma once

#include "Dialog.h"
#include "GdiPlus.h"

#include <string>

class CSkinnedDialog : public CDialog {
public:
    void SetImageFolder(const std::string& folder) { m_imageFolder = folder; }
    const std::string& GetImageFolder() const { return m_imageFolder; }

protected:
    CSkinnedDialog(UINT templateId, HWND parent) : CDialog(templateId, parent) {}

    // "<image folder>\<file>".
    std::string ImagePath(const char* file) const { return m_imageFolder + "\\" + file; }
    // Loads dlg_bk.png the first time; true when the dialog has its background.
    bool LoadBackground();
    const CGdiPlusImage& GetBackground() const { return m_background; }

    // A press in the close box cancels; every press then drags the dialog by its body.
    void OnLButtonDown(UINT keys, POINT point) override;
    // With a background: drawn stretched, erased (1); without one (or a device context): 0.
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    CGdiPlusImage m_background;
    std::string m_imageFolder;
};
