// Firing AgreeOrNot to every advised lobby sink.
#include "StartGameEvents.h"

#include "TarvekGame.h"

CProxy_IStartGameEvents::CProxy_IStartGameEvents(CComRoot& owner)
    : m_eventsPoint(owner, DIID__IStartGameEvents) {}

void CProxy_IStartGameEvents::Fire_AgreeOrNot(short roomno, short isagree, long joinedId) {
    VARIANT args[3];
    for (VARIANT& arg : args) VariantInit(&arg);
    args[0].vt = VT_I2;
    args[0].iVal = roomno;
    args[1].vt = VT_I2;
    args[1].iVal = isagree;
    args[2].vt = VT_I4;
    args[2].lVal = joinedId;
    m_eventsPoint.Fire(DISPID_STARTGAME_AGREEORNOT, args, 3);
}
