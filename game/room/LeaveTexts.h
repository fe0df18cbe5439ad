// Texts of leaving the table, exit requests and the double table's wait (GBK once compiled).
#pragma once

// The exit question and the refusal notice (nickname, user name), and how long each stays.
constexpr char kFormatExitQuestion[] = "%s(%s)要退出,你同意吗?";
constexpr char kFormatExitRefusedBy[] = "%s(%s)不同意退出";
constexpr int kExitQuestionMs = 4000;
constexpr int kExitRefusedNoticeMs = 2000;

// Chat lines: another person left (green), a player dropped off line (red); nickname, user name.
constexpr char kFormatPersonLeft[] = "%s(%s)离开了";
constexpr char kFormatPersonOffline[] = "%s(%s)已经断线，请等待重连";
constexpr unsigned kChatColourPersonLeft = 0x008000;
constexpr unsigned kChatColourPersonOffline = 0x0000FF;
constexpr char kSoundOffline[] = "IDW_OFFLINE";

// The end of the table when the server names a leaving person nobody here holds (with the id).
constexpr char kFormatUnknownLeft[] = "用户强退，游戏结束,玩家id=%d";

// The double table's wait for the partner desk.
constexpr char kTextWaitOtherTables[] = "别桌还没打完，请稍候...";
constexpr int kWaitOtherTablesMs = 90000;

// The leave dialog's inner questions, and how long they wait.
constexpr char kTextForceExitQuestion[] = "你想招惹众怒吗？";
constexpr char kTextRequestExitQuestion[] = "你想当逃兵吗？";
constexpr int kLeaveQuestionMs = 8000;

// The end-of-table text of a seated player's leaving by reason (user name, then nickname, where
// the text names the player); unknown reasons read "其他原因，游戏结束". hasNames: the text takes
// the two names.
const char* PersonLeftFormat(int reason, bool* hasNames);
