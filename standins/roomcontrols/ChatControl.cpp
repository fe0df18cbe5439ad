// CChatControl: the chat stand-in's lines, its edit box and buttons, and its events.
#include "ChatControl.h"

#include "ChatActionLine.h"
#include "ChatMessageHeader.h"
#include "Variant.h"

#include <algorithm>

namespace {

// Shows chat lines above a bar with an edit box and two buttons, and reports what the user does as
// events. Interface calls convert GBK text to wide text and append to m_lines, which OnDraw paints
// from the newest upwards. Typed text takes the other way: it is converted back to GBK and handed
// out with event 1, and is not added to m_lines here. Painting also stores where each marked span
// landed, and mouse clicks are tested against those rectangles, so a span can be clicked only once
// it has been drawn.
constexpr int kBarHeight = 26;
constexpr int kTargetHeight = 18;
constexpr int kButtonWidth = 44;
constexpr char kDefaultFace[] = "\xcb\xce\xcc\xe5";  // the chat's default face

// The style of a typed line: the default face, size 9, colour 0.
CChatTextStyle TypedLineStyle() {
    CChatTextStyle style;
    // sizeof counts the terminating zero, so the copied face name is ended.
    memcpy(style.m_szFace, kDefaultFace, sizeof kDefaultFace);
    style.m_nSize = 9;
    return style;
}

HFONT MakeFont(const std::wstring& face, int size, bool underline) {
    HDC screen = GetDC(nullptr);
    // A negative height asks for the character height without the internal leading. Size 9 at 96
    // dots per inch gives 9 * 96 / 72 = 12, so -12; a size of 0 or less counts as 9. The caller
    // owns the font and must delete it.
    const int height = -MulDiv(size > 0 ? size : 9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       face.c_str());
}

}  // namespace

CChatControl::CChatControl() : CStandInControl(CLSID_GameChat, DIID__IGameChatEvents) {}

CChatControl::~CChatControl() {
    // Null when the window was never created, since OnCreate makes this font.
    if (m_uiFont) DeleteObject(m_uiFont);
}

STDMETHODIMP CChatControl::AddLine(hyper style, long flag, hyper text) {
    const auto* record = reinterpret_cast<const CChatTextStyle*>(style);
    const auto* line = reinterpret_cast<const char*>(text);
    // Show copies the style's fields and the text is already converted, so the stored line does
    // not depend on the caller's memory afterwards.
    Show(record, WideFromGbk(line));
    return Record(11, "%ld %s", flag, line ? line : "(null)");
}

STDMETHODIMP CChatControl::SetChatColour(long colour) {
    m_background = static_cast<COLORREF>(colour);
    Repaint();
    return Record(17, "%ld", colour);
}

STDMETHODIMP CChatControl::ShowAdvertLine(hyper style, hyper link, hyper text) {
    const auto* record = reinterpret_cast<const CChatTextStyle*>(style);
    const auto* linkText = reinterpret_cast<const char*>(link);
    const auto* line = reinterpret_cast<const char*>(text);
    // The link is shown after the text, never opened.
    std::wstring shown = WideFromGbk(line);
    if (linkText && *linkText) shown += L" " + WideFromGbk(linkText);
    Show(record, shown);
    return Record(19, "%s %s", linkText ? linkText : "(none)", line ? line : "(null)");
}

STDMETHODIMP CChatControl::SetChatTarget(hyper nickname) {
    const auto* name = reinterpret_cast<const char*>(nickname);
    m_target = WideFromGbk(name);
    Repaint();
    return Record(22, "%s", name ? name : "(null)");
}

STDMETHODIMP CChatControl::ShowPreparedLine(hyper line, long zero) {
    const auto* prepared = reinterpret_cast<const CChatActionLine*>(line);
    if (prepared == nullptr) return E_POINTER;
    // The count stops at the end of the field, and the marks are checked against it.
    const size_t textSize = strnlen(prepared->m_szText, kChatActionTextSize);
    CShownLine shown;
    shown.m_text = WideFromGbk(prepared->m_szText, textSize);
    shown.m_face = WideFromGbk(kDefaultFace);
    // The marks are byte offsets of the span in the text; kept when they make a span.
    const int first = prepared->m_nFirstMark, end = prepared->m_nSecondMark;
    // The span must not be empty or run past the text. Otherwise the line is shown plain, with no
    // item to click.
    if (first >= 0 && end > first && static_cast<size_t>(end) <= textSize) {
        // Converting the text before a mark and counting the result turns a byte offset into a
        // wide-character offset. After two double-byte characters, byte offset 4 becomes 2.
        shown.m_nMarkFirst = static_cast<int>(WideFromGbk(prepared->m_szText, first).size());
        shown.m_nMarkEnd = static_cast<int>(WideFromGbk(prepared->m_szText, end).size());
        // Only the pointer is kept and is handed out again on a click, so the item must outlive
        // the line.
        shown.m_pItem = prepared->m_pItem;
    }
    m_lines.push_back(std::move(shown));
    Repaint();
    return Record(39, "%ld %d %d %s", zero, first, end, prepared->m_szText);
}

// Shared end of AddLine and ShowAdvertLine. A null style leaves the defaults of CShownLine, size 9
// and colour 0.
void CChatControl::Show(const CChatTextStyle* style, std::wstring text) {
    CShownLine line;
    line.m_text = std::move(text);
    if (style) {
        line.m_face = WideFromGbk(style->m_szFace, kChatFaceSize);
        line.m_nSize = style->m_nSize;
        line.m_colour = static_cast<COLORREF>(style->m_nColour);
    }
    // Covers both a missing style and a style with an empty face name.
    if (line.m_face.empty()) line.m_face = WideFromGbk(kDefaultFace);
    m_lines.push_back(std::move(line));
    Repaint();
}

int CChatControl::OnCreate(CREATESTRUCTA* create) {
    // Made before the children because they are told to use it below. WM_SETFONT does not pass
    // ownership, so the control deletes it in its destructor.
    m_uiFont = MakeFont(WideFromGbk(kDefaultFace), 9, false);
    // The children start with no size, and OnSize places them. For a child window the menu
    // argument is its id, which comes back in OnCommand.
    const HINSTANCE instance = create->hInstance;
    // Multi-line so that Enter puts its line end in (and the line goes out); a multi-line edit
    // box one line high takes a second line only when it may scroll down.
    m_edit = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 0,
        0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
    // "发送", "保存"
    m_send =
        CreateWindowExW(0, L"BUTTON", L"\x53d1\x9001", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                        0, 0, m_hWnd, reinterpret_cast<HMENU>(kSendId), instance, nullptr);
    m_save =
        CreateWindowExW(0, L"BUTTON", L"\x4fdd\x5b58", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                        0, 0, m_hWnd, reinterpret_cast<HMENU>(kSaveId), instance, nullptr);
    for (HWND child : {m_edit, m_send, m_save})
        if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_uiFont), FALSE);
    return CStandInControl::OnCreate(create);
}

void CChatControl::OnSize(UINT type, int cx, int cy) {
    const int top = std::max(0, cy - kBarHeight) + 2;
    // With cx = 300 the edit box is 300 - 88 - 8 = 204 wide, the send button starts at 208 and the
    // save button at 254, ending at 298. The lower limit of 0 keeps a narrow window from giving a
    // negative width.
    const int editWidth = std::max(0, cx - 2 * kButtonWidth - 8);
    if (m_edit) MoveWindow(m_edit, 2, top, editWidth, kBarHeight - 4, TRUE);
    if (m_send) MoveWindow(m_send, editWidth + 4, top, kButtonWidth, kBarHeight - 4, TRUE);
    if (m_save)
        MoveWindow(m_save, editWidth + 6 + kButtonWidth, top, kButtonWidth, kBarHeight - 4, TRUE);
    CStandInControl::OnSize(type, cx, cy);
}

bool CChatControl::OnCommand(UINT id, UINT code, HWND control) {
    if (id == kSendId && code == BN_CLICKED) {
        SendTypedLine();
        return true;
    }
    if (id == kSaveId && code == BN_CLICKED) {
        Events().Fire(5, nullptr, 0);
        return true;
    }
    // Enter puts a line end into the edit box: the line is sent without it.
    if (id == kEditId && code == EN_CHANGE) {
        const int length = GetWindowTextLengthW(m_edit);
        // One more character than the length, because GetWindowTextW also writes a terminator.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        GetWindowTextW(m_edit, text.data(), length + 1);
        // Pasted text with a line end is sent at once too. Emptying the box while sending cannot
        // start another round, as empty text holds no line end.
        if (text.find(L'\n') != std::wstring::npos) SendTypedLine();
        return true;
    }
    return CStandInControl::OnCommand(id, code, control);
}

void CChatControl::SendTypedLine() {
    if (!m_edit) return;
    const int length = GetWindowTextLengthW(m_edit);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(m_edit, text.data(), length + 1);
    // Drops the terminator, which would otherwise count as a character of the line.
    text.resize(static_cast<size_t>(length));
    // Line ends are removed wherever they stand, so "ab\r\ncd" goes out as the single line "abcd".
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
               text.end());
    // Emptied before the check for empty text, so Enter in an empty box leaves no line end behind
    // and fires no event.
    SetWindowTextW(m_edit, L"");
    if (text.empty()) return;
    // Both are locals whose addresses go into the event, so a handler must copy whatever it wants
    // to keep.
    const CChatTextStyle style = TypedLineStyle();
    const std::string line = GbkFromWide(text);
    // The record and the text stay valid while the event runs.
    Events().Fire(1,
                  {CVariant::Address(&style), CVariant::Long(0), CVariant::Address(line.c_str())});
}

void CChatControl::OnLButtonDown(UINT keys, POINT point) {
    for (const CShownLine& line : m_lines) {
        // A line without an item is passed over, and the empty rectangle of a line not yet drawn
        // holds no point. The first hit ends the search, so one click fires one event.
        if (line.m_pItem == nullptr || !PtInRect(&line.m_markRect, point)) continue;
        Events().Fire(7, {CVariant::Address(line.m_pItem), CVariant::Long(0)});
        return;
    }
    CStandInControl::OnLButtonDown(keys, point);
}

RECT CChatControl::LinesRect() const {
    RECT client = {};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    // In a window lower than the bar the area becomes empty instead of turning upside down: 20
    // high gives bottom 0, not -6.
    client.bottom = std::max(client.top, client.bottom - kBarHeight);
    return client;
}

void CChatControl::OnDraw(HDC dc, const RECT& bounds) {
    HBRUSH background = CreateSolidBrush(m_background);
    FillRect(dc, &bounds, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    // A local copy, as the target text takes its height off the top below.
    RECT lines = LinesRect();
    // The target above the lines: "对：<nickname>".
    if (!m_target.empty()) {
        HGDIOBJ old = SelectObject(dc, m_uiFont);
        SetTextColor(dc, RGB(0, 0, 128));
        const std::wstring target = L"\x5bf9\xff1a" + m_target;
        TextOutW(dc, lines.left + 4, lines.top + 2, target.c_str(),
                 static_cast<int>(target.size()));
        SelectObject(dc, old);
        // Moves the upper limit of the loop below down by 18 pixels, past the target text.
        lines.top += kTargetHeight;
    }
    // The newest line at the bottom, older ones above it while there is room.
    int bottom = lines.bottom;
    // Walks backwards from the newest line. With a font 14 high and bottom at 200, the newest line
    // starts at 184 and the next at 168.
    for (auto it = m_lines.rbegin(); it != m_lines.rend() && bottom > lines.top; ++it) {
        CShownLine& line = const_cast<CShownLine&>(*it);
        HFONT font = MakeFont(line.m_face, line.m_nSize, false);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        const int top = bottom - metrics.tmHeight - 2;
        SetTextColor(dc, line.m_colour);
        const int x = lines.left + 4;
        TextOutW(dc, x, top, line.m_text.c_str(), static_cast<int>(line.m_text.size()));
        // Reset on each paint, so a line with no span keeps an empty rectangle.
        line.m_markRect = {};
        if (line.m_nMarkFirst >= 0) {
            SIZE before = {}, span = {};
            // Measured while the plain font is selected, giving the width of the text before the
            // span. For "ab item" with marks 3 and 7 that is the width of "ab ", and "item" starts
            // there.
            GetTextExtentPoint32W(dc, line.m_text.c_str(), line.m_nMarkFirst, &before);
            const std::wstring marked =
                line.m_text.substr(line.m_nMarkFirst, line.m_nMarkEnd - line.m_nMarkFirst);
            GetTextExtentPoint32W(dc, marked.c_str(), static_cast<int>(marked.size()), &span);
            HFONT underlined = MakeFont(line.m_face, line.m_nSize, true);
            SelectObject(dc, underlined);
            SetTextColor(dc, RGB(0, 0, 255));
            // Drawn over the same words of the plain line, at the same height, in blue and
            // underlined.
            TextOutW(dc, x + before.cx, top, marked.c_str(), static_cast<int>(marked.size()));
            // The underlined font must leave the DC before it is deleted; the line's own font
            // follows the same order below.
            SelectObject(dc, font);
            DeleteObject(underlined);
            // Kept in client coordinates for OnLButtonDown, covering the span's width and the
            // font's height.
            line.m_markRect = {x + before.cx, top, x + before.cx + span.cx, top + metrics.tmHeight};
        }
        SelectObject(dc, old);
        DeleteObject(font);
        // The top of this line is the lower edge for the next older one.
        bottom = top;
    }
}
