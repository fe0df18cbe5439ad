// CVelmotApp: showing the window, the resource libraries, sounds, the join-team question, the
// exit request and the lobby's messages on the running table.
#include "VelmotApp.h"

#include "GameChatImp.h"
#include "HeadIconLibraries.h"
#include "JoinTeamTimerDialog.h"
#include "LobbyText.h"
#include "LobbySettingsDump.h"
#include "MainFrame.h"
#include "OrvPokeVelmotImp.h"
#include "ResourcePaths.h"
#include "StartGame.h"
#include "TableNotices.h"
#include "TableWnd.h"

#include "Module.h"
#include "TimerDialog.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

CVelmotApp theApp;

CVelmotApp::CVelmotApp() = default;

CVelmotApp::~CVelmotApp() = default;

HWND CVelmotApp::GetMainFrameWindow() const {
    return m_pMainFrame && m_pMainFrame->IsWindow() ? m_pMainFrame->GetHwnd() : nullptr;
}

void CVelmotApp::ShowWindow(CStartGame* startGame) {
    if (!PrepareShowWindow()) return;
    LoadResourceLibraries(startGame);
    WriteStateFile("show");
    auto frame = std::make_unique<CMainFrame>(*this);
    if (!frame->CreateFrame()) {
        OutputDebugStringA("TarvekGame: the main frame could not be created\n");
        return;
    }
    m_pMainFrame = std::move(frame);
    m_pMainFrame->ShowMaximized();
    // The table could not start (no user named, a pane or control missing): close at once.
    if (m_bStartupFailed) PostMessageA(m_pMainFrame->GetHwnd(), WM_CLOSE, 0, 0);
}

void CVelmotApp::OnMainFrameCreated(HWND frame) {
    SetMainWindowExists(true);
    SetMainWindow(frame);
}

void CVelmotApp::OnMainFrameDestroyed() {
    SetMainWindow(nullptr);
    SetMainWindowExists(false);
    // Closing the frame ends the program.
    PostQuitMessage(0);
}

HMODULE CVelmotApp::LoadResourceLibrary(const std::string& fileName) const {
    const std::string lobbyFolder = FolderOfPath(m_sDllFileName);
    for (const std::string& candidate :
         ResourceLibraryCandidates(lobbyFolder, m_sProgramFolder, fileName)) {
        // A relative folder of the lobby's is taken from the current folder, as a full path.
        char full[MAX_PATH * 2] = {};
        DWORD length = GetFullPathNameA(candidate.c_str(), sizeof full, full, nullptr);
        if (length == 0 || length >= sizeof full) continue;
        // Resource libraries are data: opened as such, their code never runs.
        HMODULE library = LoadLibraryExA(full, nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (library) return library;
    }
    return nullptr;
}

HMODULE CVelmotApp::LoadSkinLibraryAgain() const {
    return LoadResourceLibrary(SkinLibraryFileName(m_nSceneIndex));
}

HMODULE CVelmotApp::SwapSkinLibrary(HMODULE skin) {
    HMODULE old = m_skinLibrary.Release();
    m_skinLibrary.Reset(skin);
    return old;
}

void CVelmotApp::LoadResourceLibraries(CStartGame* startGame) {
    m_bBigScreen = GetSystemMetrics(SM_CXSCREEN) >= 1024 ? 1 : 0;
    m_nSceneIndex = 0;
    FreeResourceLibraries();
    m_pictureLibrary.Reset(LoadResourceLibrary(PictureLibraryFileName()));
    m_skinLibrary.Reset(LoadResourceLibrary(SkinLibraryFileName(m_nSceneIndex)));
    m_pStartGame = startGame;
    if (!m_pictureLibrary) OutputDebugStringA("TarvekGame: picture11.dll not found\n");
    if (!m_skinLibrary) OutputDebugStringA("TarvekGame: the skin library was not found\n");
    m_tableSkin.LoadSkin(m_pictureLibrary.Get());
    CTable_PersonListShowElements& personList = m_tableSkin.GetPersonListElement();
    personList.SetHeadIconFolder(HeadIconRootFolder(m_sCurrentDirectory, m_sProgramFolder));
    personList.LoadModules();
}

void CVelmotApp::FreeResourceLibraries() {
    // A sound still playing from a library's memory stops first.
    PlaySoundA(nullptr, nullptr, 0);
    m_pictureLibrary.Reset();
    m_skinLibrary.Reset();
}

void CVelmotApp::ForgetStartGame(CStartGame* startGame) {
    if (m_pStartGame == startGame) m_pStartGame = nullptr;
}

namespace {

void PlayWaveResource(HMODULE module, const char* name) {
    if (!module) return;
    HRSRC found = FindResourceA(module, name, "WAVE");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* wave = loaded ? LockResource(loaded) : nullptr;
    if (!wave) return;
    PlaySoundA(static_cast<const char*>(wave), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace

void CVelmotApp::PlayOwnWave(UINT resourceId) {
    PlayWaveResource(m_hInstance, MAKEINTRESOURCEA(resourceId));
}

void CVelmotApp::PlaySkinWave(const char* name) { PlayWaveResource(m_skinLibrary.Get(), name); }

void CVelmotApp::ShowJoinTeamQuestion(const std::string& text, int timeOut, int32_t joinId) {
    // Rule: before the window there is nobody to report an acceptance to, and no frame timer
    // would ever end the pending state: the invitation is ignored.
    HWND frame = GetMainFrameWindow();
    if (!frame) return;
    if (!m_joinInvitation.Begin(joinId)) return;
    m_pJoinDialog.reset();
    m_pJoinDialog = std::make_unique<CJoinTeamTimerDialog>(joinId, frame);
    m_pJoinDialog->SetTimeOut(timeOut);
    m_pJoinDialog->SetText(text);
    // Its buttons are images of the skin folder: without one they would not show.
    const COrvPokeVelmotImp* driver = GetTableDriver();
    m_pJoinDialog->SetImageFolder(driver != nullptr ? driver->GetImageFolder()
                                                    : GetDefaultImageFolder());
    m_pJoinDialog->ShowButtons();
    m_pJoinDialog->ShowModeless(nullptr);
    ::SetTimer(frame, kJoinTeamTimerId, kJoinTeamTimerPeriod, nullptr);
}

void CVelmotApp::OnJoinTeamAgree(int32_t joinId) {
    // Rule: only the question's own OK, with its own join id, reaches the lobby; the message may
    // come from anywhere else too.
    const bool fromQuestion = m_pJoinDialog && m_pJoinDialog->IsAnswering();
    if (!fromQuestion || !m_joinInvitation.Accept(joinId)) {
        OutputDebugStringA("TarvekGame: an acceptance for no open invitation was ignored\n");
        return;
    }
    if (m_pStartGame) m_pStartGame->Fire_AgreeOrNot(m_nRoomId, 1, joinId);
}

void CVelmotApp::OnJoinTeamTimer() { m_joinInvitation.ClearPending(); }

CGameChatImp* CVelmotApp::GetChatPane() const {
    if (!GetMainFrameWindow() || !m_pMainFrame) return nullptr;
    const CTableWnd* table = m_pMainFrame->GetTableWnd();
    const CGameManager* manager = table != nullptr ? table->GetGameManager() : nullptr;
    return manager != nullptr ? manager->GetChat() : nullptr;
}

void CVelmotApp::ShowAdvertMessage(const BIG_GAMESTR* style, short size, const std::string& link,
                                   const std::string& text) {
    // Only the running table's chat pane shows advertisement lines.
    CGameChatImp* chat = GetChatPane();
    if (chat == nullptr) return;
    CChatTextStyle shown;
    shown.Init();
    if (style != nullptr && size > 0) {
        const size_t count = std::min<size_t>(static_cast<size_t>(size), sizeof shown);
        std::memcpy(&shown, style->str, std::min(count, sizeof style->str));
        shown.m_szFace[kChatFaceSize - 1] = '\0';
    }
    // A link of 6 characters or fewer is no link.
    chat->ShowAdvertLine(shown, link.size() > 6 ? link.c_str() : nullptr, text.c_str());
}

void CVelmotApp::ShowInstantMessage(const std::string& message) {
    // The first 199 bytes in blue, the first two style values 1.
    CGameChatImp* chat = GetChatPane();
    if (chat == nullptr) return;
    CChatTextStyle style;
    style.Init();
    style.m_nColour = 0x0000FF;
    style.m_nStyle[0] = 1;
    style.m_nStyle[1] = 1;
    chat->AddLine(style, CutGbkText(message, 199).c_str());
}

void CVelmotApp::RequestExit() {
    const HWND frame = GetMainFrameWindow();
    if (!frame) return;
    // Posted when the rules say so even if the leave dialog posted one too: a second close of a
    // leaving table closes at once (a no-op once the frame is gone).
    if (RunExitRules(false)) PostMessageA(frame, WM_CLOSE, 0, 0);
}

void CVelmotApp::WriteStateFile(const char* phase) const {
    char path[MAX_PATH * 2] = {};
    DWORD length = GetEnvironmentVariableA(kStateFileVariable, path, sizeof path);
    if (length == 0 || length >= sizeof path) return;
    const std::string text =
        DescribeLobbySettings(*this, phase,
                              {{"pid", std::to_string(GetCurrentProcessId())},
                               {"skinlibrary", m_skinLibrary ? "1" : "0"},
                               {"picturelibrary", m_pictureLibrary ? "1" : "0"},
                               {"headicons", std::to_string(m_headIcons.GetHeadIconCount())}});
    if (FILE* file = std::fopen(path, "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}
