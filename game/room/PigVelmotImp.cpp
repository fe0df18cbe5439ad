// CPigVelmotImp: the game's controls, its sounds and its image folder.
#include "PigVelmotImp.h"

#include "ControlContainer.h"
#include "LobbySettings.h"
#include "OrvPersonListImp.h"
#include "OrvSessionDriver.h"
#include "PigMessageExecute.h"
#include "PigShowBoardImp.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "RulesControlAdapter.h"
#include "TableControlAdapter.h"

#include <mmsystem.h>
#include <oleauto.h>

#include <cstdio>
#include <ctime>

namespace {

// The driver joins the hand flow to its surroundings. Messages and control events pass into
// m_hand, which calls back through the host methods here to reach the board, the session, the
// sounds and the record file. The two control factories share one sequence: check the type
// library, host the control, query both interfaces, then move them into an adapter. The host
// methods test for a missing board, session, list or socket and then skip that step.
constexpr WORD kControlsLibMajor = 1;
constexpr WORD kControlsLibMinor = 2;
constexpr char kTableName[] = "Sembra.TarvekTable";
constexpr char kRulesName[] = "Tarvek.Arithmetic";

// The text record of this table's hands: "<program folder>\<day>_<hour>_<minute>.txt", named
// after the minute the driver was made.
std::string MakeRecordName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    const size_t slash = folder.rfind('\\');
    // For C:\Games\pig.exe on the 5th at 14:07 the result is C:\Games\05_14_07.txt; a path without
    // a backslash gives the folder ".".
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%d_%H_%M", std::localtime(&now));
    return folder + "\\" + stamp + ".txt";
}

}  // namespace

// The base class is constructed before the members, so GetPlayTable() can be used here. m_hand is
// the last member declared, so the skin fields already hold their initial values when it receives
// *this as its host.
CPigVelmotImp::CPigVelmotImp(CLobbySettings& app)
    : COrvPokeVelmotImp(app), m_hand(GetPlayTable(), *this, *this, MakeRecordName()) {}

void CPigVelmotImp::OnGameMessage(uint16_t id, const uint8_t* body, size_t size) {
    switch (ExecutePigMessage(m_hand, id, body, size)) {
        case EPigMessageOutcome::kHandled:
            return;
        // A short body is recorded and stops here; it does not go on to the framework, which gets
        // only the ids that ExecutePigMessage does not claim.
        case EPigMessageOutcome::kShortBody:
            RecordUnhandledMessage(id, "body shorter than its record");
            return;
        case EPigMessageOutcome::kNotPigMessage:
            COrvPokeVelmotImp::OnGameMessage(id, body, size);
    }
}

void CPigVelmotImp::OnTimeOut(short loc) {
    // The play table decides whether the timeout counts: only a true answer, for my own clock
    // during a hand, makes the hand flow play.
    if (GetPlayTable().OnTimeOut(loc)) m_hand.AutoPlay();
}

void CPigVelmotImp::Reconnect() {
    // The old socket is closed before a new connection is asked for; with no socket the connection
    // starts at once.
    if (IOrvSock* socket = GetSocket()) socket->Close();
    ConnectServer();
}

void CPigVelmotImp::SetLeaving() {
    if (COrvSessionDriver* session = GetSession()) session->SetLeaving();
}

void CPigVelmotImp::CloseAfterFailedStart() {
    if (COrvSessionDriver* session = GetSession()) session->CloseAfterFailedStart();
}

void CPigVelmotImp::EndRecovery() {
    if (COrvSessionDriver* session = GetSession()) session->SetRecovering(false);
}

void CPigVelmotImp::PlayOwnWave(unsigned resourceId) {
    // The wave comes from the program's own module, not from the skin. SND_ASYNC returns without
    // waiting for the sound, and SND_NODEFAULT keeps a missing resource silent instead of playing
    // the system's default sound.
    PlaySoundA(MAKEINTRESOURCEA(resourceId), GetModuleHandleA(nullptr),
               SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
}

CPigShowBoardImp* CPigVelmotImp::PigBoard() const {
    // The cast gives null both for no board and for a board of another type, so callers test one
    // pointer for both cases.
    return dynamic_cast<CPigShowBoardImp*>(GetBoard());
}

void CPigVelmotImp::ShowHandNo(short hand) {
    if (COrvPokeShowBoardImp* board = GetBoard()) board->ShowHandNo(hand);
}

void CPigVelmotImp::ShowHandTrickNo(short hand, short trick) {
    if (COrvPokeShowBoardImp* board = GetBoard()) board->ShowHandTrickNo(hand, trick);
}

void CPigVelmotImp::ClearScoreLines() {
    if (CPigShowBoardImp* board = PigBoard()) board->ClearScoreLines();
}

void CPigVelmotImp::ShowScoreLine(const char* text, short seat, short count, const card* cards) {
    if (CPigShowBoardImp* board = PigBoard()) board->ShowScoreLine(text, seat, count, cards);
}

void CPigVelmotImp::RefreshPersonList() {
    if (COrvPersonListImp* list = GetPersonList()) list->RefreshList();
}

// The table ends: the dialog says why (confirming it closes the main window), the table is
// left and the connection closed.
void CPigVelmotImp::EndForVersionAlarm(const char* dialogText) {
    if (CTableNotices* notices = GetNotices()) notices->ShowTableMessage(dialogText);
    GetLeave().Leave(false);
    if (IOrvSock* socket = GetSocket()) socket->Close();
}

bool CPigVelmotImp::IsReviewMode() { return GetLobby().m_bReviewMode != 0; }

bool CPigVelmotImp::AppendToFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that it runs even after a short write. It also flushes the buffer, so
    // a failure that shows up only then still returns false.
    return std::fclose(file) == 0 && written;
}

std::string CPigVelmotImp::GetImageFolder() const {
    return m_sSkinFolder.empty() ? COrvPokeVelmotImp::GetImageFolder() : m_sSkinFolder;
}

bool CPigVelmotImp::CheckTypeLibrary(const GUID& library, const char* name) {
    BSTR path = nullptr;
    const HRESULT status =
        QueryPathOfRegTypeLib(library, kControlsLibMajor, kControlsLibMinor, 0, &path);
    // The caller owns the returned BSTR. Freeing it before the status test covers both exits.
    if (path != nullptr) SysFreeString(path);
    if (SUCCEEDED(status)) return true;
    Trace("TarvekGame: the type library %s 1.2 is not registered (0x%08lX)\n", name,
          static_cast<unsigned long>(status));
    ShowMessageBox(kTextBadComponentVersion);
    return false;
}

bool CPigVelmotImp::CreateHosted(const CLSID& clsid, unsigned id, const char* name) {
    CControlContainer* controls = GetControls();
    if (controls == nullptr) return false;
    // Ids are fixed per control, so one left from an earlier creation is destroyed before its id
    // is used again.
    if (controls->HasControl(id)) controls->DestroyControl(id);
    const HRESULT status = controls->CreateControl(clsid, id, RECT{});
    if (FAILED(status)) {
        Trace("TarvekGame: the control %s cannot be created (0x%08lX)\n", name,
              static_cast<unsigned long>(status));
        return false;
    }
    if (const HWND window = controls->ControlWindow(id)) {
        SetWindowTextA(window, name);
        // SW_SHOWNA shows the window without activating it, so the active window stays as it was.
        ShowWindow(window, SW_SHOWNA);
    }
    return true;
}

template <class Game, class Common>
bool CPigVelmotImp::QueryBoth(unsigned id, const char* name, CInterfacePtr<Game>& game,
                              CInterfacePtr<Common>& common) {
    // GetControls() is used without a null test because both callers come here only after
    // CreateHosted succeeded, which requires the container.
    GetControls()->QueryControl(id, game);
    GetControls()->QueryControl(id, common);
    if (game && common) return true;
    Trace("TarvekGame: the control %s lacks an interface\n", name);
    // Both pointers are reset before the site is destroyed, so neither still refers to the control
    // at that point, even when one of the queries succeeded.
    game.Reset();
    common.Reset();
    GetControls()->DestroyControl(id);
    return false;
}

std::unique_ptr<ITableControl> CPigVelmotImp::CreateTableControl() {
    // The library check comes first, so a wrong version shows its box before any window is made.
    // Each failure returns null, which CPlayTable::Create turns into 0.
    if (!CheckTypeLibrary(LIBID_SEMBRALib, "SEMBRALib")) return nullptr;
    if (!CreateHosted(CLSID_TarvekTable, kTableControlId, kTableName)) return nullptr;
    CInterfacePtr<ITarvekTable> game;
    CInterfacePtr<ICommTable> common;
    if (!QueryBoth(kTableControlId, kTableName, game, common)) return nullptr;
    return std::make_unique<CTableControlAdapter>(std::move(game), std::move(common),
                                                  *GetControls(), kTableControlId);
}

std::unique_ptr<IRulesControl> CPigVelmotImp::CreateRulesControl() {
    if (!CheckTypeLibrary(LIBID_TARVEKLib, "TARVEKLib")) return nullptr;
    if (!CreateHosted(CLSID_Arithmetic, kRulesControlId, kRulesName)) return nullptr;
    CInterfacePtr<IArithmetic> game;
    CInterfacePtr<ICommArithmetic> common;
    if (!QueryBoth(kRulesControlId, kRulesName, game, common)) return nullptr;
    return std::make_unique<CRulesControlAdapter>(std::move(game), std::move(common));
}

void CPigVelmotImp::PlaySkinWave(const char* name) {
    if (m_skin == nullptr || name == nullptr) return;
    const HRSRC found = FindResourceA(m_skin, name, "WAVE");
    const HGLOBAL loaded = found ? LoadResource(m_skin, found) : nullptr;
    const void* wave = loaded ? LockResource(loaded) : nullptr;
    // SND_MEMORY with SND_ASYNC reads the resource while the sound plays, after this method has
    // returned. The skin module must therefore stay loaded until the sound ends.
    if (wave != nullptr)
        PlaySoundA(static_cast<const char*>(wave), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
