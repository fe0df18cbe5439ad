// CLobbySettings: everything the lobby passes, kept for the whole process, with the rule that the
// lobby's setters take effect only before the main window exists; the person look-ups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PersonRecord.h"
#include "PersonStore.h"
#include "ServerAddress.h"

// The application object's data (CVelmotApp derives from it). IStartGame hands the decoded lobby
// arguments to the setters below; the rest of the program reads the members directly.
class CLobbySettings {
public:
    CLobbySettings() = default;
    CLobbySettings(const CLobbySettings&) = delete;
    CLobbySettings& operator=(const CLobbySettings&) = delete;
    virtual ~CLobbySettings() = default;

    // Set by the main frame while its window exists; the setters are ignored meanwhile.
    void SetMainWindowExists(bool exists) { m_bMainWindowExists = exists; }
    bool MainWindowExists() const { return m_bMainWindowExists; }

    // The lobby's setters (IStartGame), before the window only.
    // A new record unless a held person has that id or the table is full (kMaxTablePersons); its
    // status becomes 4 unless it is 5.
    void AddPerson(const PERSON& person);
    // My record: the last held person with exactly this user name (unchanged when none).
    void SetMe(const std::string& userName);
    // My record: the first held person with this id (unchanged when none).
    void SetMyID(int32_t id);
    void SetSeatNum(int16_t seats);
    // The port is the lobby's 16 bits read as unsigned: ports above 32767 stay valid.
    void SetGameSockIp(const std::string& host, int16_t port);
    // 2: reviewer; 1: watcher; any other value: counted player.
    void SetWatchStyle(int16_t style);
    void SetFontFactor(const std::string& fontName, int32_t charSet);
    void SetSubType(int16_t serviceType, int16_t gameType, int16_t subType, int16_t terminalType);
    void SetAdvUrl(const std::string& gameAdvert, const std::string& tableAdvert);
    void SetProxyStyle(int16_t useProxy, int16_t proxyKind, int16_t needsPassword);
    // Host and port always; user and password only when both are given (not empty). The old
    // password is wiped before the new one takes its place.
    void SetProxy(const std::string& host, int16_t port, const std::string& user,
                  const CSecretString& password);
    void SetPageUrl(const std::string& shopPage, const std::string& helpPage);
    void SetComInfo(const std::string& title);
    void SetReviewFileName(const std::string& fileName);
    void SetDoubleStyle(int16_t doubleTable);
    void SetDllFileName(const std::string& path);
    // Inline: <windows.h> renames SetCurrentDirectory in the program's own files.
    void SetCurrentDirectory(const std::string& folder) {
        if (!m_bMainWindowExists) m_sCurrentDirectory = folder;
    }
    void SetLevel(int32_t scorePerLevel);
    void AddLevelInfo(const std::string& levelName);
    void AddRoomInfo1(int16_t desk, int16_t playTime, int16_t roomId);

    // ShowWindow's first steps: false when the main window exists already (nothing to do).
    // Without a named user the table cannot start: the start-up-failed flag is set.
    bool PrepareShowWindow();

    // The first held record with that seat and status, or null; index (when given) is its
    // position, the count of persons when none.
    CPersonRecord* FindPersonBySeat(int16_t seat, int16_t status, size_t* index = nullptr) const;
    // The same with the desk too; outside double-table mode or in review mode by seat alone.
    CPersonRecord* FindPerson(int16_t desk, int16_t seat, int16_t status,
                              size_t* index = nullptr) const;
    CPersonRecord* FindPersonById(uint32_t id) const;
    // The record's level name from its score (LevelName.h); returns the level.
    int AssignLevelName(CPersonRecord& record) const;
    // Destroys every held record (the process's end).
    void ClearPersons();

    CServerAddress m_serverAddress;
    CPersonStore m_persons;
    CPersonRecord* m_pMe = nullptr;  // into m_persons
    int16_t m_nSeatNum = 0;
    int16_t m_nDeskNo = 0;
    int16_t m_nPlayTime = 0;
    int16_t m_nRoomId = 0;
    int16_t m_nServiceType = 0;
    int16_t m_nGameType = 0;
    int16_t m_nSubType = 1;
    int16_t m_nTerminalType = 0;
    int m_bPlayer = 0;  // counted player
    int m_bReviewMode = 0;
    int m_bDoubleTable = 0;
    std::string m_sFontName = "宋体";
    int m_nCharSet = 1;
    std::string m_sGameAdvUrl;
    std::string m_sTableAdvUrl;
    std::string m_sShopUrl;
    std::string m_sHelpUrl;
    std::string m_sComInfo;
    std::string m_sReviewFileName;
    std::string m_sDllFileName;
    std::string m_sCurrentDirectory;
    int32_t m_nLevelScore = 0;
    std::vector<std::string> m_levelNames;
    int m_bBigScreen = 1;
    int m_bStartupFailed = 0;  // set when the table cannot start
    int m_nSceneIndex = 0;     // never changed: the skin library of scene 0

private:
    bool m_bMainWindowExists = false;
};
