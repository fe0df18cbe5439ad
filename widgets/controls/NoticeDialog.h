// CNoticeDialog: what the two notice dialogs share: one line of text in a caller's colour on a
// PNG background from a caller's image folder, measured in the template's font, dragged by
// its body.
#pragma once

#include "Dialog.h"
#include "GdiPlus.h"

#include <string>

class CNoticeDialog : public CDialog {
public:
    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    // Colour 1, colour 2 and the text colour; only the text colour is used in painting.
    void SetColors(COLORREF colour1, COLORREF colour2, COLORREF textColour);
    // Colours 4 and 5, kept for the callers.
    void SetColors2(COLORREF colour4, COLORREF colour5);
    COLORREF GetTextColor() const { return m_textColour; }
    // Keeps the first bitmap handle given, never draws it and never deletes it.
    void SetBkBitmap(HBITMAP bitmap);
    HBITMAP GetBkBitmap() const { return m_attachedBitmap; }
    // Folder of "dlg_bk.png", "ok.png" and "off.png".
    void SetImageFolder(const std::string& folder) { m_imageFolder = folder; }

protected:
    CNoticeDialog(UINT templateId, HWND parent) : CDialog(templateId, parent) {}

    // "<image folder>\<file>".
    std::string ImagePath(const char* file) const;
    // Extent of text in the dialog's font on the dialog's own device context.
    SIZE MeasureWithDialogFont(const std::string& text) const;
    int MeasureTextWidth() const { return MeasureWithDialogFont(m_text).cx; }
    // The background stretched over the client area, then counter (when not empty) and text.
    void PaintNotice(HDC dc, const std::string& counter);

    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    // DragByClient: a press on the dialog's body drags the dialog.
    void OnLButtonDown(UINT keys, POINT point) override;

private:
    std::string m_text;
    HBITMAP m_attachedBitmap = nullptr;  // the caller's
    COLORREF m_colour1 = RGB(0xFF, 0xFF, 0xFF);
    COLORREF m_colour2 = 0xFCBF82;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_colour4 = RGB(0xFF, 0xFF, 0xFF);
    COLORREF m_colour5 = RGB(0, 0, 0);
    CGdiPlusImage m_background;
    std::string m_imageFolder;
};
