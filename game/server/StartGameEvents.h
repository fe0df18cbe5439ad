// CProxy_IStartGameEvents: the lobby's event interface _IStartGameEvents as seen by CStartGame.
#pragma once

#include "ConnectionPoint.h"

class CProxy_IStartGameEvents {
public:
    // The user accepted the team invitation joinedId (isagree 1); the main frame fires it.
    void Fire_AgreeOrNot(short roomno, short isagree, long joinedId);

protected:
    explicit CProxy_IStartGameEvents(CComRoot& owner);
    ~CProxy_IStartGameEvents() = default;

    CConnectionPoint m_eventsPoint;
};
