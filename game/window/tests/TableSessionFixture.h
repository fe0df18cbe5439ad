// The table window against the practice server on loopback, as the session tests and the play
// table tests share it: the lobby data of a counted player at seat 0 of desk 3, the stand-in main
// window, the table window with the session's periods shortened, and helpers that wait, read the
// panes' logs and show the table on the display.
#pragma once

#include <winsock2.h>  // before any header that brings in windows.h

#include "ControlContainer.h"
#include "IntegrityKeys.h"
#include "IntegrityKeysFile.h"
#include "LobbySettings.h"
#include "Module.h"
#include "NoticeWatcher.h"
#include "PersonMenuLines.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "TableWnd.h"
#include "ScreenCapture.h"
#include "WinTesting.h"
#include "Window.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The main window: counts its close requests and stays.
class CMainWindow : public CWindow {
public:
    int m_closeRequests = 0;

protected:
    void OnClose() override { ++m_closeRequests; }
};

// Test periods: keep-alive 1 s; the receive and start watchdogs 3 s; the pause between two exit
// requests 2 s; the rest as shipped.
inline unsigned ShortPeriod(unsigned id, unsigned period) {
    switch (id) {
        case TIMER_KEEPALIVE:
            return 1000;
        case TIMER_RECEIVE:
        case TIMER_STARTWAIT:
            return 3000;
        case TIMER_EXITREQUEST:
            return 2000;
        default:
            return period;
    }
}

class TableSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_main.Create(nullptr, RECT{0, 0, 640, 480}, "", WS_OVERLAPPEDWINDOW));
        SetMainWindow(m_main.GetHwnd());
        auto me = std::make_unique<CPersonRecord>();
        me->id = 4242;
        GbkCopyName(me->username, "player");
        me->deskno = 3;
        me->seatno = 0;
        me->status = 4;
        m_app.m_pMe = m_app.m_persons.Add(std::move(me));
        m_app.m_nSeatNum = 4;
        m_app.m_bPlayer = 1;
        m_app.m_nServiceType = 1;
        m_app.m_nGameType = 2;
        m_app.m_nSubType = 1;
        m_app.m_serverAddress.m_sHost = "127.0.0.1";
        m_app.m_serverAddress.m_nPort = std::atoi(EnvironmentText("TARVEK_TEST_PORT").c_str());
        ASSERT_GT(m_app.m_serverAddress.m_nPort, 0) << "TARVEK_TEST_PORT names the practice server";
    }
    void TearDown() override {
        m_table.reset();
        SetMainWindow(nullptr);
        m_main.DestroyWindow();
        if (m_skin != nullptr) FreeLibrary(m_skin);
    }

    static void GbkCopyName(char* field, const char* text) { std::strcpy(field, text); }

    // Creates the table window and starts the table, as the main frame does (with these timer
    // periods).
    void StartTable(const RECT& rect = RECT{0, 0, 640, 480},
                    CTimerPeriodHook periods = &ShortPeriod) {
        CreateTable(rect, std::move(periods));
        m_table->LoadSkin(m_skin);
        LayOut(rect);
        ASSERT_EQ(m_app.m_bStartupFailed, 0);
        ASSERT_NE(Driver(), nullptr);
    }
    void StartTable(CTimerPeriodHook periods) {
        StartTable(RECT{0, 0, 640, 480}, std::move(periods));
    }
    // The table window, not started yet: the skin library (when loaded) and the hooks given.
    void CreateTable(const RECT& rect = RECT{0, 0, 640, 480},
                     CTimerPeriodHook periods = &ShortPeriod) {
        m_table = std::make_unique<CTableWnd>(m_app);
        ASSERT_TRUE(m_table->CreateTableWnd(kTableWindowId, m_main.GetHwnd()));
        m_table->SetTimerPeriodHook(std::move(periods));
        m_table->SetMessageBoxHook([this](const char* text) { m_boxes.push_back(text); });
        if (m_skin != nullptr) m_table->SetSkinLibrary(m_skin);
        LayOut(rect);
    }
    // The table window over rect and laid out, as the main frame does on a size change.
    void LayOut(const RECT& rect) {
        const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
        MoveWindow(m_table->GetHwnd(), rect.left, rect.top, cx, cy, TRUE);
        m_table->RecalcLayout(0, 0, cx, cy);
        m_table->RedrawFrame();
    }
    // The default skin library (TARVEK_TEST_SKIN names it), for the table to draw its cards.
    void LoadDefaultSkin() {
        const std::string path = EnvironmentText("TARVEK_TEST_SKIN");
        ASSERT_FALSE(path.empty()) << "TARVEK_TEST_SKIN names the default skin library";
        m_skin = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_skin, nullptr) << path;
    }
    CPigVelmotImp* Driver() const { return m_table->GetTableDriver(); }
    // Seated (start result 1) for the nth time.
    bool WaitSeated(int times, DWORD timeoutMs) {
        return PumpMessagesUntil(
            [&] {
                return Driver()->GetStartResultCount() >= times &&
                       Driver()->GetLastStartResult() == 1;
            },
            timeoutMs);
    }
    void PumpFor(DWORD milliseconds) {
        PumpMessagesUntil([] { return false; }, milliseconds);
    }
    void ExpectSeatedWithThreeOthers() {
        COrvSessionDriver* session = Driver()->GetSession();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->GetReconnectCount(), 0);
        EXPECT_FALSE(session->IsLeaving());
        EXPECT_TRUE(session->IsHeaderPhase());
        // The server's person list: me and its three players.
        EXPECT_EQ(m_app.m_persons.size(), 4u);
        EXPECT_EQ(m_app.m_pMe->id, 4242u);
        EXPECT_TRUE(Driver()->IsCountedPlayer());
        EXPECT_FALSE(Driver()->GetNotices()->HasPendingNotice());
    }

    // The three practice players as the lobby hands them over before the table starts (ids and
    // seats as the practice server seats them; the server's 3106 fills in the rest).
    void AddPracticePlayers() {
        for (short seat = 1; seat <= 3; ++seat) {
            auto player = std::make_unique<CPersonRecord>();
            player->id = 900000u + static_cast<unsigned>(seat);
            std::snprintf(player->username, sizeof player->username, "practice%d", seat);
            player->deskno = 3;
            player->seatno = seat;
            player->status = 4;
            m_app.m_persons.Add(std::move(player));
        }
    }
    // The lines the chat pane has shown, from its log of them (one line each, whole), without
    // the "<nickname>(<user name>)进入牌桌" lines of the persons' arrival.
    std::vector<std::string> ShownChatLines() const {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        std::ifstream log(
            std::string(folder) + "tarvek_chat_" + std::to_string(GetCurrentProcessId()) + ".log",
            std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string entered = ")进入牌桌";
            if (line.size() < entered.size() ||
                line.compare(line.size() - entered.size(), entered.size(), entered) != 0)
                lines.push_back(line);
        }
        return lines;
    }
    bool WaitChatLines(size_t count, DWORD timeoutMs) {
        return PumpMessagesUntil([&] { return ShownChatLines().size() >= count; }, timeoutMs);
    }
    // A hosted stand-in's call log (its CallLog method by dispatch id), each wide character
    // taken back as the byte it was made from.
    std::string ControlCallLog(UINT id, DISPID logId) const {
        CInterfacePtr<IDispatch> dispatch;
        if (FAILED(m_table->GetControls()->QueryControl(id, IID_IDispatch, dispatch.PutVoid())))
            return "<none>";
        DISPPARAMS none = {};
        VARIANT result;
        VariantInit(&result);
        if (FAILED(dispatch->Invoke(logId, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                                    nullptr)))
            return "<failed>";
        std::string text;
        for (const wchar_t* p = result.bstrVal; p && *p; ++p) text += static_cast<char>(*p & 0xFF);
        VariantClear(&result);
        return text;
    }
    HWND ControlWindow(UINT id) const { return m_table->GetControls()->ControlWindow(id); }
    // The seated table window on the display: the stand-in main window loses its caption (the
    // game's frame has none) and is shown.
    void ShowTable() {
        const HWND main = m_main.GetHwnd();
        SetWindowLongPtrA(main, GWL_STYLE, GetWindowLongPtrA(main, GWL_STYLE) & ~WS_CAPTION);
        SetWindowPos(main, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        ShowWindow(main, SW_SHOWNORMAL);
        UpdateWindow(main);
    }

    // The table shown, its chat pane on the display holds text in this colour (a PNG named
    // shotName under screen-captures).
    void ExpectChatTextInColour(const std::string& shotName, COLORREF colour) {
        ShowTable();
        const RECT chat = ScreenRectOf(ControlWindow(kChatControlId));
        auto shown = [&](const CScreenCapture& shot) {
            const int area = (chat.right - chat.left) * (chat.bottom - chat.top);
            return area - shot.CountOtherThan(chat, colour) > 20;
        };
        const CScreenCapture screen = CScreenCapture::TakeWhen(shotName, shown);
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        EXPECT_TRUE(shown(screen))
            << "no text of colour " << std::hex << colour << " in the chat: " << screen.PngPath();
    }

    CNoticeWatcher m_watcher;
    CMainWindow m_main;
    CLobbySettings m_app;
    HMODULE m_skin = nullptr;
    std::vector<std::string> m_boxes;  // the message boxes' texts
    std::unique_ptr<CTableWnd> m_table;
};
