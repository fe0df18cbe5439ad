// The texts the session shows: notices, game-ending messages and chat lines (GBK once compiled).
#pragma once

// Connection and framing.
constexpr char kTextConnectFailed[] = "游戏服务器连接失败";
constexpr char kTextReconnecting[] = "网络故障,重连服务器";
constexpr char kTextCannotConnect[] = "不能连接服务器，游戏结束";

// Start status 3003 with result 0: reason -1 (somebody quit) or any other (somebody never came).
constexpr char kFormatQuitDuringStart[] = "%s(%s) 退出,结束游戏";
constexpr char kTextQuitDuringStart[] = "在启动过程中,某个用户退出,结束游戏";
constexpr char kFormatNotConnected[] = "%s(%s) 没连接上来,结束游戏";
constexpr char kTextNotConnected[] = "在一定时间内，某个用户没连接上来,结束游戏";

// Persons entering and leaving.
constexpr char kFormatEntered[] = "%s(%s)进入牌桌";
constexpr char kFormatWatcherEnteredAt[] = "%s(%s[旁观<%s>])进入牌桌";
constexpr char kFormatWatcherEntered[] = "%s(%s[旁观])进入牌桌";
constexpr char kFormatWatcherLeftAt[] = "%s(%s[旁观<%s>])离开了";
constexpr char kFormatWatcherLeft[] = "%s(%s[旁观])离开了";
constexpr char kTextRefereeEntered[] = "裁判进入牌桌";
constexpr char kTextRefereeLeft[] = "裁判离开了";

// Refusals.
constexpr char kTextExitRefused[] = "请你打完这一局再退吧！";
constexpr char kTextActionNotEntitled[] = "动作失败-没有资格";
constexpr char kTextActionNoWealth[] = "动作失败-财富不足";
constexpr char kTextActionTooOften[] = "动作失败-频率太高";
constexpr char kTextActionOverLimit[] = "动作失败-超出上限";
constexpr char kTextActionFailed[] = "动作失败";

// Playing-time notices 3045.
constexpr char kFormatPlayTime3Hours[] = "%s(%s)游戏时间累计超过3小时,本局赢分将减半";
constexpr char kFormatPlayTime5Hours[] = "%s(%s)游戏时间累计超过5小时,本局赢分为0";

// Skin sound of a player coming back on line.
constexpr char kSoundOnline[] = "IDW_ONLINE";
