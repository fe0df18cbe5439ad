// The diagnostics text of the application object's data.
#include "LobbySettingsDump.h"

#include <sstream>

namespace {

// Turns the lobby settings into key=value lines and reads such lines back. DescribeLobbySettings
// fills one writer in a fixed order, handing each person to WritePerson with its own key prefix,
// and takes the finished string from the writer at the end. Texts pass through HexText, which
// leaves only 0-9 and a-f, so a newline or '=' inside a nickname cannot break the line format.
// ParseLobbySettingsDump undoes the split into lines but not the hex; its caller applies
// TextFromHex to the keys it knows to be texts.
class CDumpWriter {
public:
    // The cast to long long makes one-byte integers print as digits instead of characters, bools
    // as 0 or 1, and unsigned 32-bit ids as positive numbers: 4000000000 stays 4000000000.
    template <class T>
    void Number(const std::string& key, T value) {
        m_out << key << '=' << static_cast<long long>(value) << '\n';
    }
    void Text(const std::string& key, const std::string& value) {
        m_out << key << '=' << HexText(value) << '\n';
    }
    // Writes the value unencoded, so it must hold no newline: the parser would take the rest as a
    // separate line.
    void Raw(const std::string& key, const std::string& value) {
        m_out << key << '=' << value << '\n';
    }
    std::string Result() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

// p is the complete prefix with its trailing dot: "person.0." and "id" give the key "person.0.id".
void WritePerson(CDumpWriter& out, const std::string& p, const CPersonRecord& r) {
    out.Number(p + "id", r.id);
    out.Text(p + "username", r.username);
    out.Text(p + "nickname", r.nickname);
    out.Number(p + "sex", r.sex);
    out.Number(p + "priority", r.priority);
    out.Number(p + "forbidtype", r.forbidtype);
    out.Number(p + "headpicid", r.headpicid);
    out.Number(p + "ismember", r.ismember);
    out.Number(p + "level", r.level);
    out.Number(p + "wealth", r.wealth);
    out.Number(p + "money", r.money);
    out.Number(p + "groupid", r.groupid);
    out.Number(p + "ip", r.ip);
    out.Number(p + "proxyip", r.proxyip);
    out.Number(p + "networkspeed", r.networkspeed);
    out.Number(p + "link_num", r.link_num);
    out.Number(p + "break_num", r.break_num);
    out.Number(p + "startgame_num", r.startgame_num);
    out.Number(p + "forceexit_num", r.forceexit_num);
    out.Number(p + "is_permit_watch", r.is_permit_watch);
    out.Number(p + "gamescore", r.gamescore);
    out.Number(p + "winnum", r.winnum);
    out.Number(p + "losenum", r.losenum);
    out.Number(p + "equalnum", r.equalnum);
    out.Number(p + "score_level", r.score_level);
    out.Number(p + "teamid", r.teamid);
    out.Number(p + "status", r.status);
    out.Number(p + "deskno", r.deskno);
    out.Number(p + "seatno", r.seatno);
    out.Number(p + "watchno", r.watchno);
    out.Text(p + "m_sSRemark", r.m_sSRemark);
    out.Text(p + "m_sDRemark", r.m_sDRemark);
    out.Text(p + "m_sCRemark", r.m_sCRemark);
    out.Text(p + "school_name", r.school_name);
    out.Text(p + "level_name", r.level_name);
    out.Number(p + "ismyfriend", r.ismyfriend);
    out.Number(p + "ismydislike", r.ismydislike);
}

}  // namespace

std::string HexText(const std::string& text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(text.size() * 2);
    // The unsigned type matters for GBK bytes: 0xD5 as a negative char would index before kDigits;
    // here it splits into 13 and 5 and gives "d5".
    for (unsigned char byte : text) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string TextFromHex(const std::string& hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        // -1 marks a non-digit. Uppercase A-F falls here too; HexText writes lowercase only.
        return -1;
    };
    if (hex.size() % 2 != 0) return std::string();
    std::string text;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        // One bad digit discards the bytes already decoded, so the caller gets the whole text or
        // nothing.
        if (high < 0 || low < 0) return std::string();
        text += static_cast<char>(high * 16 + low);
    }
    return text;
}

std::string DescribeLobbySettings(const CLobbySettings& s, const std::string& phase,
                                  const std::map<std::string, std::string>& extra) {
    CDumpWriter out;
    out.Raw("phase", phase);
    // These lines stand before the settings, and the parser keeps the last value of a repeated
    // key: an extra named "phase" replaces the phase, while one named "me" is itself replaced.
    for (const auto& line : extra) out.Raw(line.first, line.second);
    out.Text("server.host", s.m_serverAddress.m_sHost);
    out.Number("server.port", s.m_serverAddress.m_nPort);
    out.Text("proxy.host", s.m_serverAddress.m_sProxyHost);
    out.Number("proxy.port", s.m_serverAddress.m_nProxyPort);
    out.Number("proxy.use", s.m_serverAddress.m_bUseProxy);
    out.Number("proxy.kind", s.m_serverAddress.m_nProxyKind);
    out.Number("proxy.needs_password", s.m_serverAddress.m_bProxyNeedsPassword);
    out.Text("proxy.user", s.m_serverAddress.m_sProxyUser);
    out.Number("proxy.password_length", s.m_serverAddress.m_sProxyPassword.Size());
    out.Number("persons", s.m_persons.size());
    // An index into the person list, not a person id; it stays -1 when m_pMe is null or points to
    // no listed record.
    long long me = -1;
    for (size_t i = 0; i < s.m_persons.size(); ++i) {
        WritePerson(out, "person." + std::to_string(i) + ".", *s.m_persons[i]);
        if (s.m_persons[i] == s.m_pMe) me = static_cast<long long>(i);
    }
    out.Number("me", me);
    out.Number("seatnum", s.m_nSeatNum);
    out.Number("deskno", s.m_nDeskNo);
    out.Number("playtime", s.m_nPlayTime);
    out.Number("roomid", s.m_nRoomId);
    out.Number("servicetype", s.m_nServiceType);
    out.Number("gametype", s.m_nGameType);
    out.Number("subtype", s.m_nSubType);
    out.Number("terminaltype", s.m_nTerminalType);
    out.Number("player", s.m_bPlayer);
    out.Number("reviewmode", s.m_bReviewMode);
    out.Number("doubletable", s.m_bDoubleTable);
    out.Text("fontname", s.m_sFontName);
    out.Number("charset", s.m_nCharSet);
    out.Text("gameadv", s.m_sGameAdvUrl);
    out.Text("tableadv", s.m_sTableAdvUrl);
    out.Text("shopurl", s.m_sShopUrl);
    out.Text("helpurl", s.m_sHelpUrl);
    out.Text("cominfo", s.m_sComInfo);
    out.Text("reviewfile", s.m_sReviewFileName);
    out.Text("dllfile", s.m_sDllFileName);
    out.Text("currentdir", s.m_sCurrentDirectory);
    out.Number("levelscore", s.m_nLevelScore);
    out.Number("levels", s.m_levelNames.size());
    for (size_t i = 0; i < s.m_levelNames.size(); ++i)
        out.Text("level." + std::to_string(i), s.m_levelNames[i]);
    out.Number("bigscreen", s.m_bBigScreen);
    out.Number("startupfailed", s.m_bStartupFailed);
    return out.Result();
}

std::map<std::string, std::string> ParseLobbySettingsDump(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first '=' separates, so "a=b=c" gives key "a" and value "b=c". A line without
        // '=' is skipped.
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}
