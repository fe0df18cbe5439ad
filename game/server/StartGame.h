// CStartGame: the lobby's object (coclass StartGame). It keeps no state: every IStartGame call
// reads its arguments with their bounds and hands them to the application object.
#pragma once

#include "ComRoot.h"
#include "ConnectionPoint.h"
#include "DispatchImpl.h"
#include "ErrorInfo.h"
#include "StartGameEvents.h"
#include "TarvekGame.h"

// Passes the lobby's calls to the one application object and carries the user's answer back as an
// event. Most methods go through Run in the .cpp, which turns exceptions into error results;
// SetChatSockIp, AddRoomInfo and SetListHead just answer S_OK. ShowWindow loads the libraries and
// lends the application a plain pointer to this object, so the folders must be set before it.
// FinalRelease withdraws that pointer, then drops the event sinks.
class CStartGame : public CComRoot,
                   public CDispatchImpl<IStartGame>,
                   public CConnectionPointContainerImpl,
                   public CSupportErrorInfoImpl,
                   public CProxy_IStartGameEvents {
public:
    STDMETHODIMP ShowWindow() override;
    STDMETHODIMP AddPerson(PERSON* person) override;
    STDMETHODIMP SetMe(GAMESTR* username) override;
    STDMETHODIMP SetSeatNum(short seatnum) override;
    STDMETHODIMP SetGameSockIp(GAMESTR* ip, short port) override;
    STDMETHODIMP SetChatSockIp(GAMESTR* ip, short port) override;
    STDMETHODIMP AddRoomInfo(short a, short b, short* c) override;
    STDMETHODIMP SetWatchStyle(short style) override;
    STDMETHODIMP SetFontFactor(GAMESTR* fontname, LONG charset) override;
    STDMETHODIMP SetSubType(short servicetype, short gametype, short subtype,
                            short terminaltype) override;
    STDMETHODIMP SetAdvUrl(GAMESTR* gameadv, GAMESTR* tableadv) override;
    STDMETHODIMP SetProxyStyle(short useproxy, short proxytype, short needpass) override;
    STDMETHODIMP SetProxy(GAMESTR* ip, short port, GAMESTR* user, GAMESTR* password) override;
    STDMETHODIMP SetListHead(BIG_GAMESTR* head, short size) override;
    STDMETHODIMP SetComInfo(GAMESTR* info) override;
    STDMETHODIMP SetReviewFileName(GAMESTR* name) override;
    STDMETHODIMP SetDoubleStyle(short style) override;
    STDMETHODIMP SetDllFileName(GAMESTR* path) override;
    STDMETHODIMP SetCurrentDirectory(GAMESTR* folder) override;
    STDMETHODIMP Join_Team(GAMESTR* username, LONG joined_id) override;
    STDMETHODIMP SetAdvMessage(BIG_GAMESTR* style, short size, GAMESTR* link,
                               BIG_GAMESTR* text) override;
    STDMETHODIMP SetLevel(LONG level) override;
    STDMETHODIMP AddLevelInfo(GAMESTR* name) override;
    STDMETHODIMP AddRoomInfo1(short deskno, short playtime, short roomid) override;
    STDMETHODIMP SetMyID(LONG id) override;
    STDMETHODIMP ShowInstantMessage(LONG from, LONG to, BIG_GAMESTR* message, short size) override;
    STDMETHODIMP SetPageUrl(GAMESTR* page, GAMESTR* help) override;

protected:
    // Protected, so that nobody creates the object directly: the class table in Module.cpp makes
    // it with CreateComObject, and its life then follows the COM reference count.
    CStartGame();
    ~CStartGame() override = default;

    // Answers queries from a fixed list, null for anything else; a newly added interface needs its
    // own branch there.
    IUnknown* FindInterface(REFIID iid) override;
    // The application object forgets this object, so that no event goes to a released one.
    void FinalRelease() override;
};
