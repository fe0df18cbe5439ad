// Texts the table driver shows while the table connects and when it ends (GBK once compiled).
#pragma once

constexpr char kTextConnecting[] = "连接服务器，请稍候..";
constexpr char kTextNetworkGameOver[] = "由于网络故障,游戏结束";

// How long the connecting notice waits for the server's first answer.
constexpr int kConnectingNoticeMs = 150000;

// The chat pane's prefixes of the user's lines (nickname, user name, the watched player).
constexpr char kFormatChatPlayer[] = "%s(%s)说";
constexpr char kFormatChatWatcherOf[] = "%s(%s[旁观<%s>])说";
constexpr char kFormatChatWatcher[] = "%s(%s[旁观])说";
constexpr char kTextChatColon[] = "：";
// Before a received line whose text does not open with its sender's names.
constexpr char kTextChatUnknownSender[] = "[?]";
constexpr char kTextChatCreateFailed[] = "创建聊天错误";
constexpr char kTextChatBanned[] = "对不起，这段时间你被剥夺聊天的权利";
constexpr char kTextPersonListCreateFailed[] = "创建人员列表错误";
constexpr char kTextBadComponentVersion[] = "组件版本不符,请重新下载游戏";

// The score board's lines.
constexpr char kFormatHandNo[] = "第 %d 局";
constexpr char kFormatHandTrickNo[] = "第 %d 局   第 %d 轮";
constexpr char kTextStatePlaying[] = "状态：游戏";
constexpr char kTextStateOver[] = "状态：游戏结束";
constexpr char kTextCardsLeft[] = "(剩余牌)";
