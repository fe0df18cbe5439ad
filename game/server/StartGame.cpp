// CStartGame: IStartGame's 27 methods over the application object.
#include "StartGame.h"

#include "LobbyText.h"
#include "VelmotApp.h"

namespace {

// Every method succeeds; an exception inside becomes an error result instead of crossing COM.
template <class Body>
HRESULT Run(Body&& body) {
    return GuardComMethod(IID_IStartGame, [&] {
        body(theApp);
        // What body did is not reported: a call that the application object ignores still answers
        // S_OK.
        return S_OK;
    });
}

}  // namespace

CStartGame::CStartGame()
    : CSupportErrorInfoImpl(IID_IStartGame),
      CProxy_IStartGameEvents(static_cast<CComRoot&>(*this)) {
    // Registers the point with the container base, through which the lobby finds it to advise its
    // sink.
    AddConnectionPoint(m_eventsPoint);
}

IUnknown* CStartGame::FindInterface(REFIID iid) {
    // IUnknown goes through IStartGame because several bases derive from it and a direct cast
    // would be ambiguous. COM also wants the same IUnknown pointer for every such query, so this
    // choice must stay fixed.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, IID_IStartGame))
        return static_cast<IStartGame*>(this);
    if (IsEqualIID(iid, IID_IConnectionPointContainer))
        return static_cast<IConnectionPointContainer*>(this);
    if (IsEqualIID(iid, IID_ISupportErrorInfo)) return static_cast<ISupportErrorInfo*>(this);
    return nullptr;
}

void CStartGame::FinalRelease() {
    // Clears the application's pointer only if it still refers to this object, so releasing an
    // older object leaves a newer one in use. The sinks are dropped after that, when no AgreeOrNot
    // can start from the application any more.
    theApp.ForgetStartGame(this);
    m_eventsPoint.UnadviseAll();
}

STDMETHODIMP CStartGame::ShowWindow() {
    // Hands over this object itself, which the application object keeps as a plain pointer for
    // firing AgreeOrNot; FinalRelease takes it back.
    return Run([this](CVelmotApp& app) { app.ShowWindow(this); });
}

STDMETHODIMP CStartGame::AddPerson(PERSON* person) {
    return Run([person](CVelmotApp& app) {
        // A null person is skipped and the call still succeeds.
        if (person) app.AddPerson(*person);
    });
}

STDMETHODIMP CStartGame::SetMe(GAMESTR* username) {
    // The string is read inside the body, not before Run, so that an exception while reading it
    // also becomes an error result.
    return Run([username](CVelmotApp& app) { app.SetMe(ReadGameStr(username)); });
}

STDMETHODIMP CStartGame::SetSeatNum(short seatnum) {
    return Run([seatnum](CVelmotApp& app) { app.SetSeatNum(seatnum); });
}

STDMETHODIMP CStartGame::SetGameSockIp(GAMESTR* ip, short port) {
    return Run([ip, port](CVelmotApp& app) { app.SetGameSockIp(ReadGameStr(ip), port); });
}

// Accepted so that the lobby's call succeeds, but the address and port are not used.
STDMETHODIMP CStartGame::SetChatSockIp(GAMESTR*, short) { return S_OK; }

STDMETHODIMP CStartGame::AddRoomInfo(short, short, short*) { return S_OK; }

STDMETHODIMP CStartGame::SetWatchStyle(short style) {
    return Run([style](CVelmotApp& app) { app.SetWatchStyle(style); });
}

STDMETHODIMP CStartGame::SetFontFactor(GAMESTR* fontname, LONG charset) {
    return Run([fontname, charset](CVelmotApp& app) {
        app.SetFontFactor(ReadGameStr(fontname), charset);
    });
}

STDMETHODIMP CStartGame::SetSubType(short servicetype, short gametype, short subtype,
                                    short terminaltype) {
    return Run(
        [=](CVelmotApp& app) { app.SetSubType(servicetype, gametype, subtype, terminaltype); });
}

STDMETHODIMP CStartGame::SetAdvUrl(GAMESTR* gameadv, GAMESTR* tableadv) {
    // The capture copies the pointers, not the texts, so both strings must be read while the
    // lobby's call is still running.
    return Run(
        [=](CVelmotApp& app) { app.SetAdvUrl(ReadGameStr(gameadv), ReadGameStr(tableadv)); });
}

STDMETHODIMP CStartGame::SetProxyStyle(short useproxy, short proxytype, short needpass) {
    return Run([=](CVelmotApp& app) { app.SetProxyStyle(useproxy, proxytype, needpass); });
}

STDMETHODIMP CStartGame::SetProxy(GAMESTR* ip, short port, GAMESTR* user, GAMESTR* password) {
    return Run([=](CVelmotApp& app) {
        // The password goes through ReadGameSecret, unlike the other two strings; keep them apart
        // when changing this call.
        app.SetProxy(ReadGameStr(ip), port, ReadGameStr(user), ReadGameSecret(password));
    });
}

STDMETHODIMP CStartGame::SetListHead(BIG_GAMESTR*, short) { return S_OK; }

STDMETHODIMP CStartGame::SetComInfo(GAMESTR* info) {
    return Run([info](CVelmotApp& app) { app.SetComInfo(ReadGameStr(info)); });
}

STDMETHODIMP CStartGame::SetReviewFileName(GAMESTR* name) {
    return Run([name](CVelmotApp& app) { app.SetReviewFileName(ReadGameStr(name)); });
}

STDMETHODIMP CStartGame::SetDoubleStyle(short style) {
    return Run([style](CVelmotApp& app) { app.SetDoubleStyle(style); });
}

STDMETHODIMP CStartGame::SetDllFileName(GAMESTR* path) {
    // ShowWindow looks for the picture and skin libraries with the help of this path's folder, so
    // a path given later comes too late for that load.
    return Run([path](CVelmotApp& app) { app.SetDllFileName(ReadGameStr(path)); });
}

STDMETHODIMP CStartGame::SetCurrentDirectory(GAMESTR* folder) {
    // Used with the program folder to find the head icons when ShowWindow loads the libraries.
    return Run([folder](CVelmotApp& app) { app.SetCurrentDirectory(ReadGameStr(folder)); });
}

STDMETHODIMP CStartGame::Join_Team(GAMESTR* username, LONG joined_id) {
    return Run([=](CVelmotApp& app) {
        // Returns without waiting for the user. The question is dropped, still with S_OK, when
        // there is no main frame or the invitation cannot begin; an acceptance comes back later as
        // AgreeOrNot with the same joined_id.
        app.ShowJoinTeamQuestion(JoinTeamQuestionText(ReadGameStr(username)),
                                 kJoinTeamQuestionTimeOut, joined_id);
    });
}

STDMETHODIMP CStartGame::SetAdvMessage(BIG_GAMESTR* style, short size, GAMESTR* link,
                                       BIG_GAMESTR* text) {
    return Run([=](CVelmotApp& app) {
        // style is passed on raw with its size because it holds the bytes of a text style, not a
        // string. ShowAdvertMessage limits the copy and keeps the initial style when style is null
        // or size is not positive.
        app.ShowAdvertMessage(style, size, ReadGameStr(link), ReadBigGameStr(text));
    });
}

STDMETHODIMP CStartGame::SetLevel(LONG level) {
    return Run([level](CVelmotApp& app) { app.SetLevel(level); });
}

STDMETHODIMP CStartGame::AddLevelInfo(GAMESTR* name) {
    return Run([name](CVelmotApp& app) { app.AddLevelInfo(ReadGameStr(name)); });
}

STDMETHODIMP CStartGame::AddRoomInfo1(short deskno, short playtime, short roomid) {
    return Run([=](CVelmotApp& app) { app.AddRoomInfo1(deskno, playtime, roomid); });
}

STDMETHODIMP CStartGame::SetMyID(LONG id) {
    return Run([id](CVelmotApp& app) { app.SetMyID(id); });
}

STDMETHODIMP CStartGame::ShowInstantMessage(LONG, LONG, BIG_GAMESTR* message, short) {
    // Only the message counts: both ids and the size are ignored. The text is cut to 199 bytes for
    // the chat pane and dropped when there is no pane.
    return Run([message](CVelmotApp& app) { app.ShowInstantMessage(ReadBigGameStr(message)); });
}

STDMETHODIMP CStartGame::SetPageUrl(GAMESTR* page, GAMESTR* help) {
    return Run([=](CVelmotApp& app) { app.SetPageUrl(ReadGameStr(page), ReadGameStr(help)); });
}
