// CBoardControl: the score-board stand-in's rows, items and drawing.
#include "BoardControl.h"

#include <algorithm>
#include <string>

namespace {

// Keeps numbered rows of text and card items and paints them top to bottom. The interface calls
// find or make an item, change it, ask for a repaint and record the call under its number; OnDraw
// later walks the same m_rows to paint. ShownItems turns that state into text, so the content can
// be read without looking at pixels. The card pictures belong to the caller and must stay valid
// while the control may draw.
constexpr int kRowGap = 4;
constexpr int kCardOverlap = 12;  // the visible width of each card but the last
constexpr int kMaxCards = 52;

}  // namespace

CBoardControl::CBoardControl() : CStandInControl(CLSID_ShowBoard, DIID__IShowBoardEvents) {
    // Indexing the map is enough to make the empty row 0.
    m_rows[0];
}

// Makes the row if needed, then searches it in order for the item number. The cards flag counts
// only for a new item; an existing one keeps its kind. The returned reference holds only until the
// row's vector grows, so use it before making another item.
CBoardControl::CItem& CBoardControl::FindOrMake(long row, long item, bool cards) {
    CRow& items = m_rows[row];
    for (CItem& existing : items)
        if (existing.m_nNumber == item) return existing;
    items.push_back(CItem{item, cards, {}, {}});
    return items.back();
}

STDMETHODIMP CBoardControl::CreateTextItem(long item, long row, long, long, long, long, long) {
    FindOrMake(row, item, false);
    Repaint();
    return Record(14, "%ld %ld", item, row);
}

STDMETHODIMP CBoardControl::CreateCardItem(long item, long row, long a, long, long, long, long e,
                                           long) {
    // The flag is set again because FindOrMake leaves it alone on an existing item; this turns a
    // text item into a card item.
    FindOrMake(row, item, true).m_bCards = true;
    Repaint();
    return Record(17, "%ld %ld %ld %ld", item, row, a, e);
}

STDMETHODIMP CBoardControl::CreateRow(long row, long, long) {
    // Makes an empty row, or leaves an existing one with its items untouched.
    m_rows[row];
    Repaint();
    return Record(18, "%ld", row);
}

STDMETHODIMP CBoardControl::SetBoardColour(long colour, long value) {
    m_colour = static_cast<COLORREF>(colour);
    Repaint();
    return Record(20, "%ld %ld", colour, value);
}

STDMETHODIMP CBoardControl::SetSkinModule(hyper module, long value) {
    return Record(21, "%d %ld", module != 0, value);
}

STDMETHODIMP CBoardControl::ShowText(long row, long item, long length, hyper text) {
    const auto* bytes = reinterpret_cast<const char*>(text);
    // A negative length counts as zero, so it cannot become a huge size_t.
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    const std::wstring shown = WideFromGbk(bytes, size);
    FindOrMake(row, item, false).m_text = shown;
    Repaint();
    // The recorded text is converted back from the stored string, so it ends after the given
    // length even when the caller's bytes have no terminator.
    return Record(22, "%ld %ld %ld %s", row, item, length, GbkFromWide(shown).c_str());
}

STDMETHODIMP CBoardControl::SetCardBitmaps(hyper small, hyper back) {
    m_cardsSmall = reinterpret_cast<HBITMAP>(small);
    m_cardsBack = reinterpret_cast<HBITMAP>(back);
    Repaint();
    // Only whether each handle is set goes into the record, as handle values differ from run to
    // run.
    return Record(25, "%d %d", small != 0, back != 0);
}

STDMETHODIMP CBoardControl::SetCardBitmaps38(hyper small, hyper back) {
    m_cardsSmall = reinterpret_cast<HBITMAP>(small);
    m_cardsBack = reinterpret_cast<HBITMAP>(back);
    Repaint();
    return Record(38, "%d %d", small != 0, back != 0);
}

STDMETHODIMP CBoardControl::ShowCards(long item, long row, long count, hyper cards, long value) {
    const auto* records = reinterpret_cast<const card*>(cards);
    // Checked before FindOrMake, so a bad count or a null array makes no item. Null is accepted
    // with a count of 0.
    if (count < 0 || count > kMaxCards || (count > 0 && records == nullptr)) return E_INVALIDARG;
    CItem& target = FindOrMake(row, item, true);
    // The limit covers the cards already shown: 39 and 13 more make 52 and pass, 39 and 14 make 53
    // and are refused.
    if (static_cast<long>(target.m_cards.size()) + count > kMaxCards) return E_INVALIDARG;
    target.m_bCards = true;
    target.m_cards.insert(target.m_cards.end(), records, records + count);
    Repaint();
    return Record(31, "%ld %ld %ld %ld", item, row, count, value);
}

STDMETHODIMP CBoardControl::ClearCards(long item, long row) {
    // find, unlike indexing, does not make a row that was never there.
    auto found = m_rows.find(row);
    if (found != m_rows.end())
        for (CItem& existing : found->second)
            if (existing.m_nNumber == item) existing.m_cards.clear();
    Repaint();
    return Record(32, "%ld %ld", item, row);
}

STDMETHODIMP CBoardControl::ShownItems(BSTR* items) {
    if (items == nullptr) return E_POINTER;
    std::wstring text;
    for (const auto& [number, row] : m_rows)
        for (const CItem& item : row) {
            // One line per item: item 2 of row 1 with a card of colour 3 and value 14 gives "1 2
            // cards 3/14".
            text += std::to_wstring(number) + L" " + std::to_wstring(item.m_nNumber);
            if (item.m_bCards) {
                text += L" cards";
                for (const card& each : item.m_cards)
                    text += L" " + std::to_wstring(each.m_nColor) + L"/" +
                            std::to_wstring(each.m_nValue);
            } else {
                text += L" " + item.m_text;
            }
            text += L"\n";
        }
    *items = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // A null BSTR stands for an empty string, so null is an error only when there was text to
    // copy.
    return *items || text.empty() ? S_OK : E_OUTOFMEMORY;
}

void CBoardControl::DrawCards(HDC dc, int x, int y, const std::vector<card>& cards) const {
    if (m_cardsSmall == nullptr) return;
    BITMAP sheet = {};
    if (!GetObject(m_cardsSmall, sizeof sheet, &sheet)) return;
    // The sheet is cut into 13 x 5 equal cells; a value of 14 takes column 12, the last one.
    const int width = sheet.bmWidth / 13, height = sheet.bmHeight / 5;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, m_cardsSmall);
    for (const card& each : cards) {
        // Column: the value (2 to 14); row: the colour. Off the sheet: nothing.
        if (each.m_nValue >= 2 && each.m_nValue <= 14 && each.m_nColor >= 0 && each.m_nColor < 4)
            BitBlt(dc, x, y, width, height, source, (each.m_nValue - 2) * width,
                   each.m_nColor * height, SRCCOPY);
        // The position moves on for a skipped card too, leaving a gap of one step. Each later card
        // covers all but the left 12 pixels of the one before.
        x += kCardOverlap;
    }
    // The caller's bitmap must be out of this DC before the DC goes, as a bitmap can be selected
    // into only one DC at a time.
    SelectObject(source, old);
    DeleteDC(source);
}

void CBoardControl::OnDraw(HDC dc, const RECT& bounds) {
    HBRUSH background = CreateSolidBrush(m_colour);
    FillRect(dc, &bounds, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    // Stays 0 without a card picture, so such rows fall back to the text height.
    int cardHeight = 0;
    BITMAP sheet = {};
    if (m_cardsSmall && GetObject(m_cardsSmall, sizeof sheet, &sheet))
        cardHeight = sheet.bmHeight / 5;
    int y = bounds.top + kRowGap;
    for (const auto& [number, items] : m_rows) {
        int x = bounds.left + 4;
        // An empty row still takes the height of one text line.
        int rowHeight = metrics.tmHeight;
        for (const CItem& item : items) {
            if (item.m_bCards) {
                if (!item.m_cards.empty()) {
                    DrawCards(dc, x, y, item.m_cards);
                    // Three cards advance x by 3 * 12 + 30 = 66; the extra 30 makes room for the
                    // last card, which no other card covers.
                    x += kCardOverlap * static_cast<int>(item.m_cards.size()) + 30;
                    rowHeight = std::max(rowHeight, cardHeight);
                }
            } else if (!item.m_text.empty()) {
                TextOutW(dc, x, y, item.m_text.c_str(), static_cast<int>(item.m_text.size()));
                SIZE size = {};
                GetTextExtentPoint32W(dc, item.m_text.c_str(), static_cast<int>(item.m_text.size()),
                                      &size);
                x += size.cx + 8;
            }
        }
        (void)number;
        y += rowHeight + kRowGap;
    }
    SelectObject(dc, oldFont);
}
