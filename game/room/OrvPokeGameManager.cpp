// COrvPokeGameManager: the socket control, the skin's bitmaps and the sound setting.
#include "OrvPokeGameManager.h"

#include "ControlContainer.h"
#include "OrvSockDispatch.h"
#include "OrvSockIds.h"
#include "RoomIds.h"
#include "SoundSetting.h"

#include <cstdio>

// Owns the socket control, the skin's four bitmaps and the table's process-wide settings.
// CreateSocket loads the bitmaps, then puts a new control under the fixed id into the caller's
// container and keeps its dispatch interface. The destructor works backwards: close the socket,
// delete the bitmaps, release the interface, and only then destroy the control and the site
// window. It reaches the container through a stored pointer, so the container must outlive the
// manager.
COrvPokeGameManager::~COrvPokeGameManager() {
    CloseSocket();
    DeleteBitmaps();
    m_pSocket.Reset();
    if (m_pControls != nullptr) m_pControls->DestroyControl(kSocketControlId);
    m_wndSocket.DestroyWindow();
}

void COrvPokeGameManager::CloseSocket() {
    if (m_pSocket) COrvSockDispatch(m_pSocket.Get()).Close();
}

void COrvPokeGameManager::DeleteBitmaps() {
    for (HBITMAP* bitmap : {&g_hCardsLarge, &g_hCardsBack, &g_hCardsSmall, &g_hTableBk}) {
        // The handles are static, so each is cleared after deletion; a second call then finds
        // nothing to delete.
        if (*bitmap != nullptr) DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
}

void COrvPokeGameManager::ReplaceTableBackground(HBITMAP bitmap) {
    // The old bitmap goes first, so the new handle must be a different one. Null leaves the table
    // without a background.
    if (g_hTableBk != nullptr) DeleteObject(g_hTableBk);
    g_hTableBk = bitmap;
}

void COrvPokeGameManager::ReadSoundSetting() { m_nSound = ::ReadSoundSetting(); }

bool COrvPokeGameManager::CreateSocket(CControlContainer& controls, short seatCount) {
    LoadBitmaps();
    m_pControls = &controls;
    g_nSeatNum = seatCount;
    // On a repeated call the old interface is released before its control is destroyed and the id
    // is used again.
    m_pSocket.Reset();
    if (controls.HasControl(kSocketControlId)) controls.DestroyControl(kSocketControlId);
    const HRESULT created = controls.CreateControl(CLSID_OrvSock, kSocketControlId, RECT{});
    if (SUCCEEDED(created))
        controls.QueryControl(kSocketControlId, IID_IOrvSocket, m_pSocket.PutVoid());
    // Tests the interface, not the result code, so a control that was created but lacks the socket
    // interface also counts as a failure.
    if (!m_pSocket) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "TarvekGame: the socket control OrvSock cannot be created (0x%08lX)\n",
                      static_cast<unsigned long>(created));
        OutputDebugStringA(text);
        controls.DestroyControl(kSocketControlId);
        return false;
    }
    // The hidden "OrvSock" child of the table window: the control's own window, or a site window
    // for a control without one.
    if (const HWND window = controls.ControlWindow(kSocketControlId)) {
        ShowWindow(window, SW_HIDE);
        SetWindowTextA(window, kSocketWindowText);
    } else if (!m_wndSocket.IsWindow()) {
        // Created once and kept: a later CreateSocket finds the window and skips this.
        m_wndSocket.Create(controls.HostWindow(), RECT{}, kSocketWindowText, WS_CHILD, 0,
                           kSocketControlId);
    }
    return true;
}

void COrvPokeGameManager::SetGameTypes(short service, short game, short subtype) {
    g_nServiceType = service;
    g_nGameType = game;
    g_nSubType = subtype;
}
