// CLobbySettings: the lobby's setters and the person look-ups.
#include "LobbySettings.h"

#include <cstring>

#include "LevelName.h"
#include "LobbyText.h"

namespace {

// Cuts a text field of the lobby's record to what the person record keeps of it (maxBytes),
// at a character boundary, so that the record's own cut never splits a GBK character.
void CutField(char* field, size_t width, size_t maxBytes) {
    // The text is taken out as a copy first, so the field can then be cleared and refilled. The
    // zero fill also terminates the text whenever it is shorter than the field.
    const std::string text = CutGbkText(ReadLobbyText(field, width), maxBytes);
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), text.size());
}

// The lobby's texts need not be zero-terminated and may end in half a character.
PERSON WithWholeCharacters(const PERSON& person) {
    // The lobby's record stays as it was; only this copy is cut.
    PERSON copy = person;
    CutField(copy.username, sizeof copy.username, 33);
    CutField(copy.nickname, sizeof copy.nickname, 33);
    // One byte less than the field, so the remarks always keep a closing zero.
    CutField(copy.m_sSRemark, sizeof copy.m_sSRemark, sizeof copy.m_sSRemark - 1);
    CutField(copy.m_sDRemark, sizeof copy.m_sDRemark, sizeof copy.m_sDRemark - 1);
    CutField(copy.m_sCRemark, sizeof copy.m_sCRemark, sizeof copy.m_sCRemark - 1);
    // This text may take the whole field, so it can end without a zero; read it by width, not as a
    // C string.
    CutField(copy.school_name, sizeof copy.school_name, sizeof copy.school_name);
    CutField(copy.level_name, sizeof copy.level_name, 19);
    return copy;
}

}  // namespace

void CLobbySettings::AddPerson(const PERSON& person) {
    // A second record with a held id is dropped, not merged: the first one's data stays.
    if (m_bMainWindowExists || FindPersonById(person.id) != nullptr) return;
    auto record = std::make_unique<CPersonRecord>();
    record->Init();
    record->AssignPerson(WithWholeCharacters(person));
    if (record->status != kStatusWatching) record->status = kStatusPlaying;
    // The store takes ownership here, so record must not be used afterwards.
    m_persons.Add(std::move(record));
}

// Looks only at persons already held, so AddPerson has to come first; a person added later does
// not become my record by itself. The pointer is borrowed from m_persons.
void CLobbySettings::SetMe(const std::string& userName) {
    if (m_bMainWindowExists) return;
    const std::vector<CPersonRecord*>& persons = m_persons.GetView();
    // Searching from the back makes the latest of several records with the same name win.
    for (auto it = persons.rbegin(); it != persons.rend(); ++it) {
        if (userName == (*it)->username) {
            m_pMe = *it;
            return;
        }
    }
}

void CLobbySettings::SetMyID(int32_t id) {
    if (m_bMainWindowExists) return;
    // Ids are compared as unsigned: a lobby id of -1 is looked up as 4294967295.
    if (CPersonRecord* found = FindPersonById(static_cast<uint32_t>(id))) m_pMe = found;
}

void CLobbySettings::SetSeatNum(int16_t seats) {
    if (!m_bMainWindowExists) m_nSeatNum = seats;
}

void CLobbySettings::SetGameSockIp(const std::string& host, int16_t port) {
    if (m_bMainWindowExists) return;
    m_serverAddress.m_sHost = host;
    // A port of 40000 arrives as -25536 and becomes 40000 again through this cast.
    m_serverAddress.m_nPort = static_cast<uint16_t>(port);
}

// Both flags are written on every call, so a later style fully replaces an earlier one. Style 2
// gives review 1 and player 0, style 1 gives 0 and 0, and style 0 gives 0 and 1.
void CLobbySettings::SetWatchStyle(int16_t style) {
    if (m_bMainWindowExists) return;
    m_bReviewMode = style == 2 ? 1 : 0;
    m_bPlayer = style == 1 || style == 2 ? 0 : 1;
}

void CLobbySettings::SetFontFactor(const std::string& fontName, int32_t charSet) {
    if (m_bMainWindowExists) return;
    m_sFontName = fontName;
    m_nCharSet = charSet;
}

void CLobbySettings::SetSubType(int16_t serviceType, int16_t gameType, int16_t subType,
                                int16_t terminalType) {
    if (m_bMainWindowExists) return;
    m_nServiceType = serviceType;
    m_nGameType = gameType;
    m_nSubType = subType;
    m_nTerminalType = terminalType;
}

void CLobbySettings::SetAdvUrl(const std::string& gameAdvert, const std::string& tableAdvert) {
    if (m_bMainWindowExists) return;
    m_sGameAdvUrl = gameAdvert;
    m_sTableAdvUrl = tableAdvert;
}

void CLobbySettings::SetProxyStyle(int16_t useProxy, int16_t proxyKind, int16_t needsPassword) {
    if (m_bMainWindowExists) return;
    m_serverAddress.m_bUseProxy = useProxy;
    m_serverAddress.m_nProxyKind = proxyKind;
    m_serverAddress.m_bProxyNeedsPassword = needsPassword;
}

void CLobbySettings::SetProxy(const std::string& host, int16_t port, const std::string& user,
                              const CSecretString& password) {
    if (m_bMainWindowExists) return;
    m_serverAddress.m_sProxyHost = host;
    m_serverAddress.m_nProxyPort = static_cast<uint16_t>(port);
    // When either part is empty, a user and password from an earlier call stay in place, while the
    // host and port above have already changed.
    if (!user.empty() && !password.IsEmpty()) {
        m_serverAddress.m_sProxyUser = user;
        m_serverAddress.m_sProxyPassword = password;
    }
}

void CLobbySettings::SetPageUrl(const std::string& shopPage, const std::string& helpPage) {
    if (m_bMainWindowExists) return;
    m_sShopUrl = shopPage;
    m_sHelpUrl = helpPage;
}

void CLobbySettings::SetComInfo(const std::string& title) {
    if (!m_bMainWindowExists) m_sComInfo = title;
}

void CLobbySettings::SetReviewFileName(const std::string& fileName) {
    if (!m_bMainWindowExists) m_sReviewFileName = fileName;
}

void CLobbySettings::SetDoubleStyle(int16_t doubleTable) {
    if (!m_bMainWindowExists) m_bDoubleTable = doubleTable;
}

void CLobbySettings::SetDllFileName(const std::string& path) {
    if (!m_bMainWindowExists) m_sDllFileName = path;
}

void CLobbySettings::SetLevel(int32_t scorePerLevel) {
    if (!m_bMainWindowExists) m_nLevelScore = scorePerLevel;
}

void CLobbySettings::AddLevelInfo(const std::string& levelName) {
    // Names are appended in call order and reach AssignLevelName in that order; a repeated name is
    // added again.
    if (!m_bMainWindowExists) m_levelNames.push_back(levelName);
}

void CLobbySettings::AddRoomInfo1(int16_t desk, int16_t playTime, int16_t roomId) {
    if (m_bMainWindowExists) return;
    m_nDeskNo = desk;
    m_nPlayTime = playTime;
    m_nRoomId = roomId;
}

// Returns true even when my record is missing, so the caller must look at m_bStartupFailed as
// well. The persons and SetMe or SetMyID therefore have to come before this call.
bool CLobbySettings::PrepareShowWindow() {
    if (m_bMainWindowExists) return false;
    // Rule: the table works with my record throughout; without one it cannot start, and the
    // frame closes again at once.
    if (m_pMe == nullptr) m_bStartupFailed = 1;
    return true;
}

CPersonRecord* CLobbySettings::FindPersonBySeat(int16_t seat, int16_t status, size_t* index) const {
    for (size_t i = 0; i < m_persons.size(); ++i) {
        // The desk is not compared, so with the same seat and status at two desks the record added
        // first is found.
        if (m_persons[i]->seatno == seat && m_persons[i]->status == status) {
            if (index != nullptr) *index = i;
            return m_persons[i];
        }
    }
    if (index != nullptr) *index = m_persons.size();
    return nullptr;
}

CPersonRecord* CLobbySettings::FindPerson(int16_t desk, int16_t seat, int16_t status,
                                          size_t* index) const {
    // Review mode wins over double-table mode. With both off the desk argument has no effect; in
    // double-table mode, a search for desk 2, seat 0 passes over the person on seat 0 of desk 1.
    if (!m_bDoubleTable || m_bReviewMode) return FindPersonBySeat(seat, status, index);
    for (size_t i = 0; i < m_persons.size(); ++i) {
        const CPersonRecord& person = *m_persons[i];
        if (person.deskno == desk && person.seatno == seat && person.status == status) {
            if (index != nullptr) *index = i;
            return m_persons[i];
        }
    }
    // This index is one past the last person, so callers must test it, or the null result, before
    // using it as a position.
    if (index != nullptr) *index = m_persons.size();
    return nullptr;
}

CPersonRecord* CLobbySettings::FindPersonById(uint32_t id) const { return m_persons.FindById(id); }

int CLobbySettings::AssignLevelName(CPersonRecord& record) const {
    // The leading :: is needed: without it the name would find this member function, which hides
    // the free one.
    return ::AssignLevelName(record, m_nLevelScore, m_levelNames);
}

void CLobbySettings::ClearPersons() {
    // m_pMe points into the store, so it is reset before the records go and never dangles. Unlike
    // the setters, this also works while the main window exists.
    m_pMe = nullptr;
    m_persons.Clear();
}
