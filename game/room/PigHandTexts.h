// Texts of the pig game's hand flow: notices, the version alarm and the text record of a hand.
#pragma once

constexpr char kTextExposeWait[] = "正在亮牌,请稍候...";
constexpr int kExposeWaitMs = 2000;
constexpr int kNetworkGameOverMs = 2000;

// The version alarm: the chat line to the table and the dialog, with the seat's nickname and
// user name; without a player on the seat the two plain texts.
constexpr char kFormatVersionAlarmChat[] = "%s(%s)版本不对，请下载新版本，游戏结束";
constexpr char kFormatVersionAlarmDialog[] = "%s(%s)版本不对，游戏结束";
constexpr char kTextVersionAlarmChat[] = "版本不对，请下载新版本，游戏结束";
constexpr char kTextVersionAlarmDialog[] = "版本不对，游戏结束";

// The text record of a hand.
constexpr char kFormatRecordPerson[] = "%d桌%d座 %s(%s)\n";
constexpr char kFormatRecordPlay[] = "局：%d，轮：%d 座位号：%d－－张数:%d，牌:%s\n";
constexpr char kTextSaved[] = "保存成功！";
constexpr char kTextSaveFailed[] = "保存失败！";
constexpr char kTextRankSmallJoker[] = "小";
constexpr char kTextRankBigJoker[] = "大";
constexpr char kTextRankTen[] = "十";

// The table control's expose-rule notice.
constexpr char kTextExposeRule[] = "对不起,只能亮猪(黑桃Q),羊(方片J),变压器(梅花10),红桃A";
constexpr int kExposeRuleNoticeMs = 2000;
