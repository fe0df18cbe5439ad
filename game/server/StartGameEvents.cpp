// Firing AgreeOrNot to every advised lobby sink.
#include "StartGameEvents.h"

#include "TarvekGame.h"

// Binds the event connection point to the owning COM object and sends each AgreeOrNot through it
// as two shorts and a long.
CProxy_IStartGameEvents::CProxy_IStartGameEvents(CComRoot& owner)
    : m_eventsPoint(owner, DIID__IStartGameEvents) {}

void CProxy_IStartGameEvents::Fire_AgreeOrNot(short roomno, short isagree, long joinedId) {
    m_eventsPoint.Fire(DISPID_STARTGAME_AGREEORNOT,
                       {CVariant::Short(roomno), CVariant::Short(isagree),
                        CVariant::Long(static_cast<LONG>(joinedId))});
}
