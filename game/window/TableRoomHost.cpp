// CTableRoomHost: the panes' controls in the table window, their boxes, dialogs and menus.
#include "TableRoomHost.h"

#include "BoardControlAdapter.h"
#include "ChatControlAdapter.h"
#include "ControlContainer.h"
#include "PersonListControlAdapter.h"
#include "PersonListShowElements.h"
#include "RoomIds.h"
#include "SaveFileDialog.h"
#include "SkinNumber.h"

#include <oleauto.h>

#include <cstdio>

// Creates the chat, score board and person list controls in the table window's container and hands
// each to its pane inside an adapter. The three Create functions share CreateHosted, which hands
// out a usable interface or an error, and they turn the error into null. The skin library should
// be set before card pictures or skin values are read, since they are null and 0 until then. The
// card bitmaps and the popup menu belong to this object and are released when replaced and at its
// end; the skin module is only borrowed.
CTableRoomHost::CTableRoomHost(HWND table, CControlContainer& controls)
    : m_table(table), m_controls(controls) {}

CTableRoomHost::~CTableRoomHost() {
    if (m_popup) DestroyMenu(m_popup);
    if (m_cardsSmall) DeleteObject(m_cardsSmall);
    if (m_cardsBack) DeleteObject(m_cardsBack);
}

// Both card bitmaps are replaced together, so handles given out earlier by GetCardsSmall and
// GetCardsBack are no longer valid after this call. A null skin leaves both null.
void CTableRoomHost::SetSkinLibrary(HMODULE skin) {
    m_skin = skin;
    if (m_cardsSmall) DeleteObject(m_cardsSmall);
    if (m_cardsBack) DeleteObject(m_cardsBack);
    m_cardsSmall = skin ? LoadBitmapA(skin, "CARDS_SMALL") : nullptr;
    m_cardsBack = skin ? LoadBitmapA(skin, "CARDS_BACK") : nullptr;
}

// A control already under the id is destroyed first, so creating twice replaces it instead of
// clashing. On failure out is empty and the result is a failure code, even when the query
// succeeded but gave a null pointer: that case becomes E_NOINTERFACE, so the callers' FAILED test
// catches it.
template <class Slots>
HRESULT CTableRoomHost::CreateHosted(const CLSID& clsid, const IID& iid, UINT id, const char* name,
                                     CInterfacePtr<Slots>& out) {
    if (m_controls.HasControl(id)) m_controls.DestroyControl(id);
    // The control starts with an empty box; its size has to be set later.
    HRESULT status = m_controls.CreateControl(clsid, id, RECT{});
    if (SUCCEEDED(status)) status = m_controls.QueryControl(id, iid, out.PutVoid());
    if (FAILED(status) || !out) {
        char text[128];
        std::snprintf(text, sizeof text, "TarvekGame: the control %s cannot be created (0x%08lX)\n",
                      name, static_cast<unsigned long>(status));
        OutputDebugStringA(text);
        out.Reset();
        // Reached when creation or the query fails: a control that was created but lacks the
        // interface must not stay behind under the id.
        m_controls.DestroyControl(id);
        return FAILED(status) ? status : E_NOINTERFACE;
    }
    // A control without a window of its own stays unnamed, which does not count as a failure.
    if (const HWND window = m_controls.ControlWindow(id)) SetWindowTextA(window, name);
    return S_OK;
}

std::unique_ptr<IChatControl> CTableRoomHost::CreateChatControl() {
    CInterfacePtr<IGameChatSlots> control;
    if (FAILED(
            CreateHosted(kClsidGameChat, kIidGameChat, kChatControlId, "Gamechat.GChat", control)))
        return nullptr;
    return std::make_unique<CChatControlAdapter>(std::move(control), m_controls, kChatControlId,
                                                 &m_chatElement, m_table);
}

std::unique_ptr<IBoardControl> CTableRoomHost::CreateBoardControl() {
    CInterfacePtr<IShowBoardSlots> control;
    if (FAILED(CreateHosted(kClsidShowBoard, kIidShowBoard, kScoreBoardControlId, "ShowBoard.Board",
                            control)))
        return nullptr;
    // The null stands where the chat and the person list pass their skin elements.
    return std::make_unique<CBoardControlAdapter>(std::move(control), m_controls,
                                                  kScoreBoardControlId, nullptr, m_table);
}

std::unique_ptr<IPersonListControl> CTableRoomHost::CreatePersonListControl() {
    CInterfacePtr<IPersonListSlots> control;
    if (FAILED(CreateHosted(kClsidPersonList, kIidPersonList, kPersonListControlId,
                            "CPersonList.KvPersonList", control)))
        return nullptr;
    // The adapter takes the element pointer as it is now; an element set afterwards does not reach
    // this adapter.
    return std::make_unique<CPersonListControlAdapter>(
        std::move(control), m_controls, kPersonListControlId, m_pPersonListElement, m_table);
}

IRoomHost::CPersonListLook CTableRoomHost::LoadPersonListLook() {
    CPersonListLook look;
    if (m_pPersonListElement == nullptr) return look;
    const CPersonListShowElements& element = *m_pPersonListElement;
    look.m_nValue1284 = element.GetValue1284();
    look.m_nColour1281 = element.GetColor1();
    look.m_nColour1282 = element.GetColor2();
    look.m_nColour1283 = element.GetColor3();
    look.m_nValue1285 = element.GetValue1285();
    look.m_nValue1287 = element.GetValue1287();
    look.m_nValue1286 = element.GetValue1286();
    look.m_hListBitmap = reinterpret_cast<intptr_t>(element.GetListBitmap());
    // Once built, the image lists are reused by later calls, so the handles already given to the
    // control stay the same.
    if (!m_personListImages.IsBuilt()) m_personListImages.Build(element);
    look.m_hHeadIcons = reinterpret_cast<intptr_t>(m_personListImages.GetHeadImages());
    look.m_hListIcons = reinterpret_cast<intptr_t>(m_personListImages.GetListImages());
    return look;
}

// Loading the library is the test, and the reference is given back at once. A library that is
// registered but cannot be loaded also answers false.
bool CTableRoomHost::IsBoardTypeLibraryRegistered() {
    ITypeLib* library = nullptr;
    if (FAILED(
            LoadRegTypeLib(kLibidShowBoard, kShowBoardLibMajor, kShowBoardLibMinor, 0, &library)))
        return false;
    library->Release();
    return true;
}

void CTableRoomHost::ShowMessageBox(const char* text) {
    if (m_messageBoxHook) {
        m_messageBoxHook(text);
        return;
    }
    MessageBoxA(m_table, text, " ", MB_OK | MB_ICONINFORMATION);
}

void CTableRoomHost::WriteDebugOutput(const char* text) { OutputDebugStringA(text); }

bool CTableRoomHost::ChooseSaveFile(std::string& path) { return AskSaveFileName(m_table, path); }

void CTableRoomHost::ShowPopupMenu(const std::vector<CMenuLine>& lines) {
    // The last menu is kept until the next one is asked for, or until the host ends, rather than
    // destroyed right after tracking.
    if (m_popup) DestroyMenu(m_popup);
    m_popup = CreatePopupMenu();
    if (m_popup == nullptr) return;
    for (const CMenuLine& line : lines) {
        UINT flags = MF_STRING;
        if (line.m_bChecked) flags |= MF_CHECKED;
        if (!line.m_bEnabled) flags |= MF_GRAYED;
        AppendMenuA(m_popup, flags, static_cast<UINT_PTR>(line.m_nId), line.m_sText.c_str());
    }
    if (m_popupHook) {
        // Posts what a real menu choice would send: the id in the low word and 0 above it. An
        // answer of 0 posts nothing, like a menu closed without a choice.
        if (const int chosen = m_popupHook(m_popup))
            PostMessageA(m_table, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
        return;
    }
    POINT cursor = {};
    GetCursorPos(&cursor);
    // The chosen line's id reaches the table window as WM_COMMAND.
    TrackPopupMenu(m_popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, m_table,
                   nullptr);
}

// Skin values are stored as string resources. A missing or empty string gives 0, as does having no
// skin; text beyond 19 characters is cut off before parsing.
long CTableRoomHost::GetSkinValue(int id) {
    if (m_skin == nullptr) return 0;
    char text[20] = {};
    if (LoadStringA(m_skin, static_cast<UINT>(id), text, sizeof text) <= 0) return 0;
    return ParseSkinNumber(text);
}
