// Message ids of the table protocol: the numbers the game server and the client exchange.
#pragma once

#include <cstdint>

// Session messages.
enum : uint16_t {
    kMsgLogin = 3001,
    kMsgPersonState = 3002,
    kMsgStartStatus = 3003,
    kMsgLoginRefused = 3004,
    kMsgQuitBeforeStart = 3005,
    kMsgChatOnStart = 3009,
    kMsgSession = 3010,
    kMsgKeepAlive = 3011,
    kMsgPersonOffline = 3016,
    kMsgChatInDesk = 3021,
    kMsgPlayerLeave = 3026,
    kMsgWatcherLeave = 3027,
    kMsgExitRequest = 3031,
    kMsgExitAnswer = 3032,
    kMsgExitRefused = 3033,
    kMsgMagicAction = 3040,
    kMsgMagicActionResult = 3041,
    kMsgPlayTime = 3045,
    kMsgRefereeList = 3806,
    kMsgRefereeEnter = 3817,
    kMsgSystemChat = 3819,
    kMsgRefereeLeave = 3821,
};

// The four list families: id = base + kMsgFamilyStep * k for k = 0 to kMsgFamilyLast.
enum : uint16_t {
    kMsgPersonListBase = 3106,
    kMsgPersonEnterBase = 3107,
    kMsgAvatarListBase = 3110,
    kMsgAvatarBase = 3111,
};
constexpr uint16_t kMsgFamilyStep = 50;
constexpr int kMsgFamilyLast = 8;

// Game messages.
enum : uint16_t {
    kMsgHandStart = 601,
    kMsgSeatCommand = 602,
    kMsgDeal = 606,
    kMsgExpose = 611,
    kMsgStartPlay = 621,
    kMsgPlayCards = 622,
    kMsgScoreCards = 623,
    kMsgHandScore = 637,
    kMsgRecoverTable = 641,
    kMsgRecoverHand = 643,
    kMsgRecoverPlay = 647,
};

// The family index k of id in the family with the given base, or -1 when id is not in it.
constexpr int MessageFamilyIndex(uint16_t id, uint16_t base) {
    if (id < base || (id - base) % kMsgFamilyStep != 0) return -1;
    int k = (id - base) / kMsgFamilyStep;
    return k <= kMsgFamilyLast ? k : -1;
}
