// Texts of saving and loading a stored hand (GBK once compiled).
#pragma once

constexpr char kTextSaveSucceeded[] = "保存成功";
constexpr char kTextSaveFailed[] = "保存失败";
constexpr char kTextCannotOpenHand[] = "无法打开牌局文件";
constexpr char kTextHandIncomplete[] = "牌局文件不完整";
constexpr char kTextHandDamaged[] = "牌局文件已损坏";
