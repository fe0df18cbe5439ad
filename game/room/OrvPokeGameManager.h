// COrvPokeGameManager: the part of the game manager that owns the socket control (created
// hidden in the table window with control id 20481), the four card and table bitmaps of the skin,
// the sound switch and the table's process-wide game settings.
#pragma once

#include "InterfacePtr.h"
#include "Window.h"

#include <windows.h>
#include <oaidl.h>

class CControlContainer;

class COrvPokeGameManager {
public:
    COrvPokeGameManager() = default;
    // Closes the socket, deletes the four bitmaps (their statics cleared), releases the socket
    // and takes its site out of the table window.
    virtual ~COrvPokeGameManager();
    COrvPokeGameManager(const COrvPokeGameManager&) = delete;
    COrvPokeGameManager& operator=(const COrvPokeGameManager&) = delete;

    // Invokes the socket control's Close, when there is one.
    virtual void CloseSocket();
    // Loads the bitmaps first; then creates the socket control in the table window's container
    // (a hidden child with the window text "OrvSock" and an empty rectangle) and keeps its
    // dispatch interface; g_nSeatNum := the seat count. False (with the reason in the debugger
    // output) when it cannot be created.
    virtual bool CreateSocket(CControlContainer& controls, short seatCount);
    IDispatch* GetSocket() const { return m_pSocket.Get(); }
    // The four bitmaps g_hCardsLarge, g_hCardsBack, g_hCardsSmall, g_hTableBk from the skin.
    virtual void LoadBitmaps() = 0;
    // A skin reload's table background in place of g_hTableBk, which is deleted; owned from
    // now on.
    static void ReplaceTableBackground(HBITMAP bitmap);
    // The skin library the bitmaps come from (may be null: no bitmaps).
    void SetSkinModule(HMODULE skin) { m_skin = skin; }
    // m_nSound := the stored sound setting (SoundSetting.h): sound on when there is none.
    void ReadSoundSetting();
    int GetSound() const { return m_nSound; }

    void SetGameTypes(short service, short game, short subtype);
    void SetPlayFlag(bool player) { g_bPlayer = player ? 1 : 0; }
    void SetReviewMode(bool review) { g_bReviewMode = review ? 1 : 0; }
    void SetDoubleFlag(bool doubleTable) { g_bDoubleTable = doubleTable ? 1 : 0; }

    // The skin's card and table bitmaps, owned by the manager; one table per process.
    static inline HBITMAP g_hCardsLarge = nullptr;
    static inline HBITMAP g_hCardsBack = nullptr;
    static inline HBITMAP g_hCardsSmall = nullptr;
    static inline HBITMAP g_hTableBk = nullptr;
    // The table's settings, one table per process.
    static inline short g_nSeatNum = 0;
    static inline short g_nServiceType = 0;
    static inline short g_nGameType = 0;
    static inline short g_nSubType = 0;
    static inline int g_bPlayer = 0;
    static inline int g_bReviewMode = 0;
    static inline int g_bDoubleTable = 0;

protected:
    void DeleteBitmaps();

    int m_nSound = 1;
    HMODULE m_skin = nullptr;
    CInterfacePtr<IDispatch> m_pSocket;
    // The socket's site window when the control has no window of its own: the hidden "OrvSock"
    // child of the table window with the control id.
    CWindow m_wndSocket;
    CControlContainer* m_pControls = nullptr;  // the table window's, which holds the socket's site
};
