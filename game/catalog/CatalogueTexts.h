// The user-visible texts of the magic-action chat lines and the word dialog (GBK at build time).
#pragma once

constexpr char kTextEverybody[] = "全部";
constexpr char kTextWatcherMark[] = "(旁观)";
constexpr char kTextGives[] = ") 给 ";
constexpr char kTextGivesEverybody[] = ") 给 大家发送了一个魔法动作";
constexpr char kTextSentAction[] = ")发送了一个魔法动作";
constexpr char kTextNameOpen[] = " (";
constexpr char kTextNameClose[] = ") ！";
constexpr char kTextPostscript[] = " 附言：";
constexpr char kTextNameLabel[] = "名称:";
constexpr char kTextPriceLabel[] = " 价格:";
constexpr char kTextReceiverLabel[] = "接收者:";
constexpr char kTextWordsLabel[] = "在动画中要显示的留言(最多150个字符):";
