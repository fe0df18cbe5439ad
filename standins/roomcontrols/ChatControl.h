// CChatControl: the chat stand-in: a view of the shown lines (each in its style's face, size and
// colour), the chat target, an edit box sent with Enter or the send button (event 1), a save
// button (event 5), and prepared lines whose marked span fires event 7. Links are shown as text.
#pragma once

#include "RoomControlsLib.h"
#include "StandInControl.h"

#include <string>
#include <vector>

struct CChatTextStyle;

class CChatControl : public CStandInControl<IGameChat> {
public:
    STDMETHODIMP SkinValue7(long value) override { return Record(7, "%ld", value); }
    STDMETHODIMP SkinValue9(long value) override { return Record(9, "%ld", value); }
    STDMETHODIMP AddLine(hyper style, long flag, hyper text) override;
    STDMETHODIMP SkinValue13(long value) override { return Record(13, "%ld", value); }
    STDMETHODIMP SkinValue14(long value) override { return Record(14, "%ld", value); }
    STDMETHODIMP SkinValue15(long value) override { return Record(15, "%ld", value); }
    STDMETHODIMP SkinValue16(long value) override { return Record(16, "%ld", value); }
    STDMETHODIMP SetChatColour(long colour) override;
    STDMETHODIMP ShowAdvertLine(hyper style, hyper link, hyper text) override;
    STDMETHODIMP SkinValue20(long value) override { return Record(20, "%ld", value); }
    STDMETHODIMP SkinValue21(long value) override { return Record(21, "%ld", value); }
    STDMETHODIMP SetChatTarget(hyper nickname) override;
    STDMETHODIMP Relay27() override { return Record(27); }
    STDMETHODIMP SkinValue29(long value) override { return Record(29, "%ld", value); }
    STDMETHODIMP Relay30() override { return Record(30); }
    STDMETHODIMP SkinValue33(long value) override { return Record(33, "%ld", value); }
    STDMETHODIMP SkinValue34(long value) override { return Record(34, "%ld", value); }
    STDMETHODIMP ShowPreparedLine(hyper line, long zero) override;

    STDMETHODIMP Unused8() override { return S_OK; }
    STDMETHODIMP Unused10() override { return S_OK; }
    STDMETHODIMP Unused12() override { return S_OK; }
    STDMETHODIMP Unused18() override { return S_OK; }
    STDMETHODIMP Unused23() override { return S_OK; }
    STDMETHODIMP Unused24() override { return S_OK; }
    STDMETHODIMP Unused25() override { return S_OK; }
    STDMETHODIMP Unused26() override { return S_OK; }
    STDMETHODIMP Unused28() override { return S_OK; }
    STDMETHODIMP Unused31() override { return S_OK; }
    STDMETHODIMP Unused32() override { return S_OK; }
    STDMETHODIMP Unused35() override { return S_OK; }
    STDMETHODIMP Unused36() override { return S_OK; }
    STDMETHODIMP Unused37() override { return S_OK; }
    STDMETHODIMP Unused38() override { return S_OK; }

    // Child ids of the edit box and the two buttons.
    static constexpr int kEditId = 1, kSendId = 2, kSaveId = 3;

protected:
    CChatControl();
    ~CChatControl() override;

    int OnCreate(CREATESTRUCTA* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnDraw(HDC dc, const RECT& bounds) override;

private:
    struct CShownLine {
        std::wstring m_text;
        std::wstring m_face;
        int m_nSize = 9;
        COLORREF m_colour = 0;
        // The marked span (wide characters) and the item it stands for; none when first < 0.
        int m_nMarkFirst = -1, m_nMarkEnd = -1;
        const void* m_pItem = nullptr;
        RECT m_markRect = {};
    };

    void Show(const CChatTextStyle* style, std::wstring text);
    // The edit box's text as a line (event 1), then an empty edit box.
    void SendTypedLine();
    RECT LinesRect() const;

    std::vector<CShownLine> m_lines;
    std::wstring m_target;
    COLORREF m_background = RGB(255, 255, 255);
    HWND m_edit = nullptr;
    HWND m_send = nullptr;
    HWND m_save = nullptr;
    HFONT m_uiFont = nullptr;
};
