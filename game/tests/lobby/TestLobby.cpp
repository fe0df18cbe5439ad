// CTestLobby: creating StartGame, the lobby's calls and the AgreeOrNot sink.
#include "TestLobby.h"

#include "ComRoot.h"

#include <ocidl.h>

#include <cstring>

// Zeroes the whole record before the copy, so short text is padded with zeros. Text as long as the
// buffer or longer fills it completely and leaves no closing zero.
GAMESTR MakeGameStr(const std::string& text) {
    GAMESTR out;
    std::memset(&out, 0, sizeof out);
    std::memcpy(out.str, text.data(), std::min(text.size(), sizeof out.str));
    return out;
}

BIG_GAMESTR MakeBigGameStr(const std::string& text) {
    BIG_GAMESTR out;
    std::memset(&out, 0, sizeof out);
    std::memcpy(out.str, text.data(), std::min(text.size(), sizeof out.str));
    return out;
}

namespace {

// Works on bytes, not characters: the cut at size can fall inside a multi-byte character, and text
// of size bytes or more leaves no closing zero.
void PutText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size));
}

}  // namespace

PERSON MakePerson(uint32_t id, const std::string& userName, const std::string& nickName,
                  int16_t seat, int16_t status) {
    PERSON p;
    // Clears padding too, so two records made from the same arguments are identical byte for byte.
    std::memset(&p, 0, sizeof p);
    // Keeps n within 0 to 999, so the sums below fit their 16-bit fields. Id 900002 gives n = 2:
    // headpicid 3, level 4, wealth 100002, money -202. Ids that differ by a multiple of 1000 share
    // these values.
    const int n = static_cast<int>(id % 1000);
    p.id = id;
    PutText(p.username, sizeof p.username, userName);
    PutText(p.nickname, sizeof p.nickname, nickName);
    p.sex = static_cast<int16_t>(id % 2);
    p.priority = 0;
    p.forbidtype = static_cast<uint16_t>(0x0100 + n);
    p.headpicid = static_cast<int16_t>(n + 1);
    p.ismember = 1;
    p.level = static_cast<int16_t>(n + 2);
    p.wealth = 100000 + n;
    p.money = -200 - n;
    p.groupid = static_cast<int16_t>(n + 3);
    p.ip = 0x0A000001 + n;
    // The sum is above the largest int32_t, so the field holds a negative number with the same 32
    // bits.
    p.proxyip = static_cast<int32_t>(0xC0A80001u + n);
    p.networkspeed = static_cast<int16_t>(n + 4);
    p.link_num = n + 5;
    p.break_num = n + 6;
    p.startgame_num = 1000 + n;
    p.forceexit_num = n + 7;
    p.is_permit_watch = 1;
    p.gamescore = 1500 + n;
    p.winnum = n + 8;
    p.losenum = n + 9;
    p.equalnum = n + 10;
    p.score_level = static_cast<int16_t>(n + 11);
    p.teamid = 7000 + n;
    p.status = status;
    // Matches the default desk of CLobbyScenario; a scenario with another desk needs this changed
    // as well.
    p.deskno = 12;
    p.seatno = seat;
    p.watchno = -1;
    PutText(p.m_sSRemark, sizeof p.m_sSRemark, "备注" + std::to_string(n));
    PutText(p.m_sDRemark, sizeof p.m_sDRemark, "D" + std::to_string(n));
    PutText(p.m_sCRemark, sizeof p.m_sCRemark, "C" + std::to_string(n));
    PutText(p.school_name, sizeof p.school_name, "学校");
    PutText(p.level_name, sizeof p.level_name, "高手");
    p.ismyfriend = 1;
    p.ismydislike = 0;
    return p;
}

CLobbyScenario DefaultScenario() {
    CLobbyScenario s;
    // The practice server's table: its user (the defaults of --user-name and --user-nickname)
    // and its three players with their ids, so that both sides name the same persons.
    s.persons = {MakePerson(1000, "player", "练习者", 0, 4),
                 MakePerson(900001, "practice1", "练习甲", 1, 4),
                 MakePerson(900002, "practice2", "练习乙", 2, 4),
                 MakePerson(900003, "practice3", "练习丙", 3, 4)};
    // Must equal the username of the first person. The --user option replaces both together, and
    // the close rules test names somebody absent to make the start fail.
    s.me = "player";
    return s;
}

// The lobby's event sink: _IStartGameEvents on IDispatch, recording each AgreeOrNot.
class CTestLobby::CSink : public CComRoot, public IDispatch {
public:
    // Grows in order of arrival and is not cleared by CTestLobby::Release, so events stay readable
    // after the game object is let go.
    std::vector<CAgreeOrNot> m_events;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        // Zero announces that there is no type information, which agrees with the two E_NOTIMPL
        // answers below: a caller has to know the dispatch id beforehand.
        if (count) *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        // Other events, and calls with a different number of arguments, are accepted and ignored,
        // so the caller sees no error from them.
        if (id != DISPID_STARTGAME_AGREEORNOT || !params || params->cArgs != 3) return S_OK;
        // Dispatch arguments arrive last first.
        VARIANT values[3];
        // With i = 0 this reads rgvarg[2], the room number; i = 2 reads rgvarg[0], the joined id.
        // VariantInit must come first because VariantChangeType clears its destination before
        // writing. The results are plain integers, so no VariantClear is needed afterwards.
        for (UINT i = 0; i < 3; ++i) {
            VariantInit(&values[i]);
            VariantChangeType(&values[i], &params->rgvarg[2 - i], 0, i < 2 ? VT_I2 : VT_I4);
        }
        m_events.push_back({values[0].iVal, values[1].iVal, values[2].lVal});
        return S_OK;
    }

protected:
    CSink() : CComRoot(false) {}
    // The event interface is a dispinterface, called through Invoke, so its id is answered with
    // the same IDispatch pointer as the other two.
    IUnknown* FindInterface(REFIID iid) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, DIID__IStartGameEvents))
            return static_cast<IDispatch*>(this);
        return nullptr;
    }
};

CTestLobby::CTestLobby() {
    CComObjectRef<CSink> made;
    if (SUCCEEDED(CreateComObjectRef(made))) {
        m_sink = made.object;
        // Hands the owner's reference over to m_sink, which the destructor gives back. If creation
        // failed, m_sink stays null: Create then connects no events and Events returns an empty
        // list.
        made.owner.Detach();
    }
}

CTestLobby::~CTestLobby() {
    // Ends the event connection before the lobby's own reference to the sink is dropped.
    Release();
    if (m_sink) m_sink->Release();
}

HRESULT CTestLobby::Create() {
    // Lets go of an earlier object and its connection, so Create can be called again.
    Release();
    HRESULT hr = CoCreateInstance(CLSID_StartGame, nullptr, CLSCTX_LOCAL_SERVER, IID_IStartGame,
                                  m_game.PutVoid());
    if (FAILED(hr)) return hr;
    CInterfacePtr<IConnectionPointContainer> container;
    hr = m_game.As(container);
    if (SUCCEEDED(hr)) hr = container->FindConnectionPoint(DIID__IStartGameEvents, m_point.Put());
    // A failure from here or from the two steps above is returned with m_game still set; the next
    // Release or Create clears it.
    if (SUCCEEDED(hr) && m_sink) hr = m_point->Advise(static_cast<IDispatch*>(m_sink), &m_cookie);
    return hr;
}

HRESULT CTestLobby::PassSettings(const CLobbyScenario& s) {
    if (!m_game) return E_POINTER;
    IStartGame* g = m_game.Get();
    HRESULT hr = S_OK;
    // Keeps the first failure and lets the remaining setters run. If SetSeatNum and SetLevel both
    // fail, the result is that of SetSeatNum.
    auto check = [&hr](HRESULT result) {
        if (FAILED(result) && SUCCEEDED(hr)) hr = result;
    };
    // Iterates over copies because AddPerson takes a pointer to a non-const record and the
    // scenario is const.
    for (PERSON person : s.persons) check(g->AddPerson(&person));
    if (!s.me.empty()) {
        GAMESTR me = MakeGameStr(s.me);
        check(g->SetMe(&me));
    }
    if (s.myId != 0) check(g->SetMyID(s.myId));
    check(g->SetSeatNum(s.seats));
    GAMESTR host = MakeGameStr(s.serverHost);
    // The cast keeps the 16 bits of the port: 8000 stays 8000, while 40000 travels as -25536.
    check(g->SetGameSockIp(&host, static_cast<short>(s.serverPort)));
    check(g->SetWatchStyle(s.watchStyle));
    GAMESTR font = MakeGameStr(s.fontName);
    check(g->SetFontFactor(&font, s.charSet));
    check(g->SetSubType(s.serviceType, s.gameType, s.subType, s.terminalType));
    GAMESTR gameAdvert = MakeGameStr(s.gameAdvert), tableAdvert = MakeGameStr(s.tableAdvert);
    check(g->SetAdvUrl(&gameAdvert, &tableAdvert));
    check(g->SetProxyStyle(s.useProxy, s.proxyKind, s.proxyNeedsPassword));
    GAMESTR proxyHost = MakeGameStr(s.proxyHost), user = MakeGameStr(s.proxyUser),
            password = MakeGameStr(s.proxyPassword);
    check(g->SetProxy(&proxyHost, static_cast<short>(s.proxyPort), &user, &password));
    GAMESTR dll = MakeGameStr(s.dllFileName), folder = MakeGameStr(s.currentDirectory);
    if (!s.dllFileName.empty()) check(g->SetDllFileName(&dll));
    if (!s.currentDirectory.empty()) check(g->SetCurrentDirectory(&folder));
    check(g->SetDoubleStyle(s.doubleTable));
    check(g->AddRoomInfo1(s.desk, s.playTime, s.roomId));
    check(g->SetLevel(s.scorePerLevel));
    for (const std::string& name : s.levelNames) {
        GAMESTR level = MakeGameStr(name);
        check(g->AddLevelInfo(&level));
    }
    GAMESTR shop = MakeGameStr(s.shopPage), help = MakeGameStr(s.helpPage);
    check(g->SetPageUrl(&shop, &help));
    return hr;
}

HRESULT CTestLobby::ShowWindow() { return m_game ? m_game->ShowWindow() : E_POINTER; }

void CTestLobby::Release() {
    // Unadvise needs the connection point, so it comes before the resets. A zero cookie means not
    // connected, which makes a second call harmless, as when the destructor follows an explicit
    // Release.
    if (m_point && m_cookie) m_point->Unadvise(m_cookie);
    m_cookie = 0;
    m_point.Reset();
    m_game.Reset();
}

const std::vector<CAgreeOrNot>& CTestLobby::Events() const {
    // Static, so the returned reference stays valid when there is no sink. Otherwise the caller
    // gets the live list, which can grow while messages are pumped; keep an index rather than an
    // iterator across pumping.
    static const std::vector<CAgreeOrNot> kNone;
    return m_sink ? m_sink->m_events : kNone;
}

bool PressLeaveDialogForceExit() {
    constexpr int kForceExitItem = 160;
    HWND button = nullptr;
    // The callback returns TRUE to go on to the next window and FALSE to stop at the first match.
    // It captures nothing, as a Windows callback requires, so the result travels through param.
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            const HWND item = GetDlgItem(window, kForceExitItem);
            if (std::strcmp(name, "#32770") != 0 || !IsWindowVisible(window) || item == nullptr)
                return TRUE;
            *reinterpret_cast<HWND*>(param) = item;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&button));
    if (button == nullptr) return false;
    // Posted rather than sent, so the caller does not wait while the game handles the click, which
    // in a hand opens a further question. True therefore means the click was queued, not that the
    // dialog has closed.
    PostMessageA(button, BM_CLICK, 0, 0);
    return true;
}
