// CTableRoomHost: the table window as the panes see it (IRoomHost): it creates their controls in
// its container (chat 32784, score board 32785, person list 32777, each named by its ProgID),
// shows their message boxes, the save dialog and popup menus, and reads the skin values.
#pragma once

#include "PaneShowElements.h"
#include "InterfacePtr.h"
#include "PersonListImages.h"
#include "RoomControls.h"

#include <windows.h>

#include <functional>

class CControlContainer;
class CPersonListShowElements;

class CTableRoomHost : public IRoomHost {
public:
    CTableRoomHost(HWND table, CControlContainer& controls);
    ~CTableRoomHost();
    CTableRoomHost(const CTableRoomHost&) = delete;
    CTableRoomHost& operator=(const CTableRoomHost&) = delete;

    std::unique_ptr<IChatControl> CreateChatControl() override;
    std::unique_ptr<IBoardControl> CreateBoardControl() override;
    std::unique_ptr<IPersonListControl> CreatePersonListControl() override;
    bool IsBoardTypeLibraryRegistered() override;
    void ShowMessageBox(const char* text) override;
    void WriteDebugOutput(const char* text) override;
    bool ChooseSaveFile(std::string& path) override;
    void ShowPopupMenu(const std::vector<CMenuLine>& lines) override;
    // No context-menu resource in this program: nothing is loaded or tracked.
    bool LoadContextMenu(int) override { return false; }
    void TrackContextMenu(const std::vector<CMenuLine>&, int, int) override {}
    long GetSkinValue(int id) override;
    intptr_t GetContextWindow() override { return reinterpret_cast<intptr_t>(m_table); }
    intptr_t GetSkinModule() override { return reinterpret_cast<intptr_t>(m_skin); }
    intptr_t GetCardsSmall() override { return reinterpret_cast<intptr_t>(m_cardsSmall); }
    intptr_t GetCardsBack() override { return reinterpret_cast<intptr_t>(m_cardsBack); }
    // The person-list element's values and bitmap, and image lists of its head and status icons
    // (made at the first call and kept while the host lives: the control holds them); all 0
    // without an element.
    CPersonListLook LoadPersonListLook() override;
    std::vector<long> GetChatSkinValues() override { return std::vector<long>(11, 0); }

    // The chat's skin element, whose windows are told of skin changes.
    CChatShowElements& GetChatElement() { return m_chatElement; }
    // The skin library the values and card pictures come from (may be null).
    void SetSkinLibrary(HMODULE skin);
    // A skin reload's new library for the values; the card pictures stay (the score board
    // holds them).
    void UseReloadedSkinLibrary(HMODULE skin) { m_skin = skin; }
    // The loaded person-list element the list's look comes from and its control registers with
    // (may be null); set before the list is created.
    void SetPersonListElement(CPersonListShowElements* element) { m_pPersonListElement = element; }
    // For tests: message boxes go here instead of a modal box; popup menus are built but tracked
    // only by the hook, which gets the menu and answers the chosen id (0 none).
    void SetMessageBoxHook(std::function<void(const char*)> hook) { m_messageBoxHook = hook; }
    void SetPopupHook(std::function<int(HMENU)> hook) { m_popupHook = hook; }

private:
    template <class Slots>
    HRESULT CreateHosted(const CLSID& clsid, const IID& iid, UINT id, const char* name,
                         CInterfacePtr<Slots>& out);

    HWND m_table;
    CControlContainer& m_controls;
    HMODULE m_skin = nullptr;
    HBITMAP m_cardsSmall = nullptr;  // owned, from the skin
    HBITMAP m_cardsBack = nullptr;
    CChatShowElements m_chatElement;
    CPersonListShowElements* m_pPersonListElement = nullptr;  // the application's
    CPersonListImages m_personListImages;
    HMENU m_popup = nullptr;
    std::function<void(const char*)> m_messageBoxHook;
    std::function<int(HMENU)> m_popupHook;
};
