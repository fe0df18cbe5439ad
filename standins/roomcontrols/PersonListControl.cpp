// CPersonListControl: the person-list stand-in's rows, columns, drawing and mouse events.
#include "PersonListControl.h"

#include "PersonRecord.h"
#include "Variant.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Column i starts at bounds.left + 20 + 64 * i, for titles and cells alike: the third column
// begins 148 pixels in. Both loops of OnDraw must use these two widths or the titles drift off
// their cells.
constexpr int kColumnWidth = 64;
constexpr int kIconWidth = 20;

std::wstring Number(long value) { return std::to_wstring(value); }

}  // namespace

CPersonListControl::CPersonListControl()
    : CStandInControl(CLSID_PersonList, DIID__IPersonListEvents) {}

// Only the head images are kept and drawn; icons just leaves a 0 or 1 in the log. The list stays
// the caller's, so it is never destroyed here and must outlive the drawing.
STDMETHODIMP CPersonListControl::SetImageLists(hyper heads, hyper icons) {
    m_heads = reinterpret_cast<HIMAGELIST>(heads);
    Repaint();
    return Record(7, "%d %d", heads != 0, icons != 0);
}

// The address itself is stored and OnDraw reads through it at every paint, so the record must stay
// valid until RemovePerson. A null address fails before anything is logged.
STDMETHODIMP CPersonListControl::AddPerson(hyper person) {
    auto* record = reinterpret_cast<CPersonRecord*>(person);
    if (record == nullptr) return E_POINTER;
    // A record added twice keeps its one row and its place; the repaint then shows whatever fields
    // have changed since.
    if (std::find(m_persons.begin(), m_persons.end(), record) == m_persons.end())
        m_persons.push_back(record);
    Repaint();
    return Record(8, "%s", record->username);
}

STDMETHODIMP CPersonListControl::SetColour10(long colour) {
    m_background = static_cast<COLORREF>(colour);
    Repaint();
    return Record(10, "%ld", colour);
}

STDMETHODIMP CPersonListControl::Refresh() {
    Repaint();
    return Record(16);
}

STDMETHODIMP CPersonListControl::AddCommand(hyper command) {
    m_commands.push_back(command);
    return Record(18, "%d", command != 0);
}

STDMETHODIMP CPersonListControl::SelectPerson(hyper person) {
    auto* record = reinterpret_cast<CPersonRecord*>(person);
    // An unknown or null address clears the selection, so m_pSelected is either null or one of
    // m_persons.
    m_pSelected =
        std::find(m_persons.begin(), m_persons.end(), record) != m_persons.end() ? record : nullptr;
    Repaint();
    return Record(21, "%s", record ? record->username : "(null)");
}

STDMETHODIMP CPersonListControl::RemovePerson(hyper person) {
    auto* record = reinterpret_cast<CPersonRecord*>(person);
    // Rows below the removed one move up, since a row is just an index into m_persons. An unknown
    // address removes nothing.
    m_persons.erase(std::remove(m_persons.begin(), m_persons.end(), record), m_persons.end());
    // Without this the selection would keep the address of a record that may be gone.
    if (m_pSelected == record) m_pSelected = nullptr;
    Repaint();
    // The record may go right after this call: only its address is logged.
    return Record(23, "%d", record != nullptr);
}

STDMETHODIMP CPersonListControl::AddColumn(hyper column) {
    const auto* record = reinterpret_cast<const CListColumnRecord*>(column);
    if (record == nullptr) return E_POINTER;
    // The title is converted into the column's own string, so the caller's text is not needed
    // after this call. The number picks the field shown; the place on screen comes from the order
    // of the AddColumn calls.
    m_columns.push_back(CColumn{WideFromGbk(record->m_pszTitle), record->m_nNumber});
    Repaint();
    return Record(24, "%d %s", record->m_nNumber,
                  record->m_pszTitle ? record->m_pszTitle : "(null)");
}

// Works on y alone, so a click at any x hits the row. With rows of 18 pixels, y = 23 gives (23 -
// 18) / 18 = row 0 and y = 36 gives row 1; below the last row the result is null.
CPersonRecord* CPersonListControl::PersonAt(POINT point) const {
    if (point.y < kRowHeight) return nullptr;  // the header
    // The header check keeps the difference from being negative, which the unsigned cast would
    // turn into a huge index.
    const size_t row = static_cast<size_t>((point.y - kRowHeight) / kRowHeight);
    return row < m_persons.size() ? m_persons[row] : nullptr;
}

// The selection is stored before event 2 goes out, and nothing is touched after it, so a handler
// that calls back into the control finds it up to date.
void CPersonListControl::OnLButtonDown(UINT, POINT point) {
    CPersonRecord* person = PersonAt(point);
    if (person == nullptr) return;
    m_pSelected = person;
    Repaint();
    Events().Fire(2, {CVariant::Address(person)});
}

// A right click reports the row but leaves the selection where it was.
void CPersonListControl::OnRButtonDown(UINT, POINT point) {
    if (CPersonRecord* person = PersonAt(point)) Events().Fire(1, {CVariant::Address(person)});
}

void CPersonListControl::OnLButtonDblClk(UINT, POINT point) {
    if (CPersonRecord* person = PersonAt(point)) Events().Fire(4, {CVariant::Address(person)});
}

// Column numbers outside 0 to 7 give an empty text, so such a column keeps its title and width
// over blank cells.
std::wstring CPersonListControl::CellText(const CPersonRecord& person, int32_t column) const {
    switch (column) {
        case 0:
            // The size bounds the read when the field is filled to its last byte without a zero.
            return WideFromGbk(person.username, sizeof person.username);
        case 1:
            return WideFromGbk(person.nickname, sizeof person.nickname);
        case 2:
            // Every value but 0 gives the second text here, while the membership column below
            // takes exactly 1 as yes.
            return person.sex == 0 ? L"\x7537" : L"\x5973";  // 男 / 女
        case 3:
            return person.ismember == 1 ? L"\x662f" : L"\x5426";  // 是 / 否
        case 4:
            return Number(person.gamescore);
        case 5:
            return Number(person.winnum);
        case 6:
            return Number(person.losenum);
        case 7:
            return Number(person.equalnum);
        default:
            return {};
    }
}

void CPersonListControl::OnDraw(HDC dc, const RECT& bounds) {
    // The whole area is filled first because Repaint invalidates without erasing; old rows would
    // otherwise show through.
    HBRUSH background = CreateSolidBrush(m_background);
    FillRect(dc, &bounds, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    // The header: the column titles over a grey band.
    RECT header = {bounds.left, bounds.top, bounds.right, bounds.top + kRowHeight};
    FillRect(dc, &header, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    int x = bounds.left + kIconWidth;
    for (const CColumn& column : m_columns) {
        TextOutW(dc, x, header.top + 2, column.m_title.c_str(),
                 static_cast<int>(column.m_title.size()));
        x += kColumnWidth;
    }
    // Row i is drawn from 18 + 18 * i below the top; PersonAt undoes the same sum, so the two must
    // change together.
    int y = header.bottom;
    HBRUSH selection = CreateSolidBrush(RGB(49, 106, 197));
    for (const CPersonRecord* person : m_persons) {
        const bool selected = person == m_pSelected;
        if (selected) {
            RECT row = {bounds.left, y, bounds.right, y + kRowHeight};
            FillRect(dc, &row, selection);
        }
        SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
        // An index outside the image list leaves the head out, and the row's texts are still
        // drawn.
        if (m_heads && person->headpicid >= 0 &&
            person->headpicid < ImageList_GetImageCount(m_heads))
            ImageList_Draw(m_heads, person->headpicid, dc, bounds.left + 2, y + 1, ILD_TRANSPARENT);
        x = bounds.left + kIconWidth;
        for (const CColumn& column : m_columns) {
            const std::wstring text = CellText(*person, column.m_nNumber);
            TextOutW(dc, x, y + 2, text.c_str(), static_cast<int>(text.size()));
            x += kColumnWidth;
        }
        y += kRowHeight;
    }
    // The brush was only passed to FillRect, never selected into the DC, so it can be deleted
    // before the old font is put back.
    DeleteObject(selection);
    SelectObject(dc, oldFont);
}
