// Texts the table driver shows while the table connects and when it ends (GBK once compiled).
#pragma once

constexpr char kTextConnecting[] = "连接服务器，请稍候..";
constexpr char kTextNetworkGameOver[] = "由于网络故障,游戏结束";

// How long the connecting notice waits for the server's first answer.
constexpr int kConnectingNoticeMs = 150000;
