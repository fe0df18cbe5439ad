// The table driver's review ports over the lobby's records, the seat locator and the dialogs.
#include "DriverReviewPorts.h"

#include "InvalidValueNotice.h"
#include "LobbySettings.h"
#include "SaveFileDialog.h"
#include "SeatLocator.h"
#include "SessionTransport.h"

namespace {
// GetLocFromSeatNo reports nothing (only a location outside the table is reported, by the
// opposite conversion), so the locator's notice is never called here.
class CNoInvalidValues : public IInvalidValueNotice {
public:
    void ShowInvalidValue(EInvalidValue, int) override {}
};
}  // namespace

void CDriverReviewPorts::SetWindow(HWND parent, ITableNotices* notices) {
    m_parent = parent;
    m_pNotices = notices;
}

short CDriverReviewPorts::GetMyDesk() { return m_app.m_pMe ? m_app.m_pMe->deskno : -1; }

short CDriverReviewPorts::GetMySeat() { return m_app.m_pMe ? m_app.m_pMe->seatno : -1; }

short CDriverReviewPorts::GetSeatCount() { return m_app.m_nSeatNum; }

short CDriverReviewPorts::GetSubType() { return m_app.m_nSubType; }

short CDriverReviewPorts::GetLocFromSeatNo(short seat) {
    CNoInvalidValues notice;
    const CSeatLocator locator(m_app.m_nSeatNum, GetMySeat(), m_app.m_persons.GetView(), notice);
    return locator.GetLocFromSeatNo(seat);
}

CPersonRecord* CDriverReviewPorts::FindPerson(short desk, short seat, short status) {
    return m_app.FindPerson(desk, seat, status);
}

std::vector<CPersonRecord> CDriverReviewPorts::GetPersonsOfDesk(short desk, short status) {
    std::vector<CPersonRecord> found;
    for (const CPersonRecord* person : m_app.m_persons.GetView())
        if (person && person->deskno == desk && person->status == status) found.push_back(*person);
    return found;
}

std::string CDriverReviewPorts::GetComInfo() { return m_app.m_sComInfo; }

std::string CDriverReviewPorts::GetReviewFileName() { return m_app.m_sReviewFileName; }

bool CDriverReviewPorts::ChooseSaveFile(std::string& path) {
    if (m_saveHook) return m_saveHook(path);
    return AskSaveFileName(m_parent, path);
}

void CDriverReviewPorts::ShowMessage(const char* text) {
    if (m_pNotices) m_pNotices->ShowModalMessage(text, ENoticeLook::kTableColours, false);
}
