// TestLobby.exe: acts as the lobby for one table. Creates StartGame in TarvekGame.exe, passes the
// default table (four players, the user first) with the given server and resource folder, shows
// the window, answers nothing, writes what happens to a log, and lets go.
//
//   TestLobby.exe [--host H] [--port N] [--user NAME] [--dll PATH] [--no-show] [--hold-ms N]
//                 [--close-ms N] [--log FILE] [--times] [--play-time N]
//     --user      the user's name (the first person's, and SetMe); default player
//     --play-time the room's time per play in clock steps (AddRoomInfo1); default 20
//     --dll       SetDllFileName: a file in the folder of the resource libraries
//     --no-show   pass the settings but do not call ShowWindow
//     --hold-ms   keep the object this long, then release it (default: until the game ends)
//     --close-ms  after this long, close the game's window as its user would (WM_CLOSE to the
//                 main frame, then "强制退出" in the leave dialog) and wait until the game
//                 program is gone
//     --log       lines "created", "shown", "AgreeOrNot <room> <agree> <join id>", "closed",
//                 "gone", "released"
//     --times     also lines "time <step> <seconds>" (wall clock, Unix seconds, as the host's
//                 clock reads it) for the steps start, created, showing (just before
//                 ShowWindow) and shown: tools/bench-startup.sh reads them
#include "TestLobby.h"

#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct COptions {
    CLobbyScenario scenario = DefaultScenario();
    bool show = true;
    long holdMs = -1;   // -1: until the game program is gone
    long closeMs = -1;  // -1: the lobby does not close the game's window
    std::string log;
    bool times = false;
};

bool ParseOptions(int argc, char** argv, COptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (name == "--no-show") {
            options.show = false;
        } else if (name == "--times") {
            options.times = true;
        } else if (value && name == "--host") {
            options.scenario.serverHost = argv[++i];
        } else if (value && name == "--port") {
            options.scenario.serverPort =
                static_cast<uint16_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (value && name == "--user") {
            const std::string user = argv[++i];
            PERSON& me = options.scenario.persons.front();
            std::memset(me.username, 0, sizeof me.username);
            std::memcpy(me.username, user.data(), std::min(user.size(), sizeof me.username));
            options.scenario.me = user;
        } else if (value && name == "--play-time") {
            options.scenario.playTime = static_cast<int16_t>(std::strtol(argv[++i], nullptr, 10));
        } else if (value && name == "--dll") {
            options.scenario.dllFileName = argv[++i];
        } else if (value && name == "--hold-ms") {
            options.holdMs = std::strtol(argv[++i], nullptr, 10);
        } else if (value && name == "--close-ms") {
            options.closeMs = std::strtol(argv[++i], nullptr, 10);
        } else if (value && name == "--log") {
            options.log = argv[++i];
        } else {
            std::fprintf(stderr, "TestLobby: unknown option %s\n", name.c_str());
            return false;
        }
    }
    return true;
}

class CLog {
public:
    explicit CLog(const std::string& path)
        : m_file(path.empty() ? stdout : std::fopen(path.c_str(), "w")) {}
    ~CLog() {
        if (m_file && m_file != stdout) std::fclose(m_file);
    }
    void Line(const std::string& text) {
        if (!m_file) return;
        std::fprintf(m_file, "%s\n", text.c_str());
        std::fflush(m_file);
    }

private:
    FILE* m_file;
};

// The wall clock in Unix seconds: Wine's system time is the host's.
double UnixSeconds() {
    FILETIME now = {};
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<double>(ticks - 116444736000000000ULL) / 1e7;
}

// True while the game program still answers: a call fails once its process is gone.
bool GameAnswers(IStartGame* game) {
    short unused = 0;
    return SUCCEEDED(game->AddRoomInfo(0, 0, &unused));
}

}  // namespace

int main(int argc, char** argv) {
    COptions options;
    if (!ParseOptions(argc, argv, options)) return 2;
    CLog log(options.log);
    auto stamp = [&](const char* step) {
        if (!options.times) return;
        char line[64];
        std::snprintf(line, sizeof line, "time %s %.6f", step, UnixSeconds());
        log.Line(line);
    };
    stamp("start");
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    int status = 0;
    {
        CTestLobby lobby;
        HRESULT hr = lobby.Create();
        if (FAILED(hr)) {
            log.Line("create failed " + std::to_string(static_cast<unsigned long>(hr)));
            status = 1;
        } else {
            stamp("created");
            log.Line("created");
            lobby.PassSettings(options.scenario);
            if (options.show) {
                stamp("showing");
                if (SUCCEEDED(lobby.ShowWindow())) {
                    stamp("shown");
                    log.Line("shown");
                }
            }
            size_t reported = 0;
            auto report = [&] {
                for (; reported < lobby.Events().size(); ++reported) {
                    const CAgreeOrNot& e = lobby.Events()[reported];
                    log.Line("AgreeOrNot " + std::to_string(e.roomno) + " " +
                             std::to_string(e.isagree) + " " + std::to_string(e.joinedId));
                }
                return false;
            };
            if (options.closeMs >= 0) {
                PumpMessagesFor(static_cast<DWORD>(options.closeMs), report);
                // The game's main frame, as its close button would close it.
                if (const HWND frame = FindWindowA("TarvekGameMainFrame", nullptr)) {
                    PostMessageA(frame, WM_CLOSE, 0, 0);
                    // At the table the close asks first: the user leaves by force.
                    PumpMessagesFor(5000, [] {
                        return !FindWindowA("TarvekGameMainFrame", nullptr) ||
                               PressLeaveDialogForceExit();
                    });
                    log.Line("closed");
                }
                for (int i = 0; i < 30 && GameAnswers(lobby.Game()); ++i)
                    PumpMessagesFor(500, report);
                if (!GameAnswers(lobby.Game())) log.Line("gone");
            } else if (options.holdMs >= 0) {
                PumpMessagesFor(static_cast<DWORD>(options.holdMs), report);
            } else {
                while (GameAnswers(lobby.Game())) PumpMessagesFor(500, report);
            }
            report();
            lobby.Release();
            log.Line("released");
        }
    }
    CoUninitialize();
    return status;
}
