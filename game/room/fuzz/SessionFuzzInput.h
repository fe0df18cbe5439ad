// The session fuzz target's input, run against a fresh session and world. The first byte picks
// the mode (its high four bits are the head-icon count of the person-list skin):
//   even                direct: a 2-byte id and a body, offered to the session messages and the
//                       chat parser directly;
//   odd, bit 1 clear    stream: the server's byte stream, read by the receive loop as the socket
//                       delivers it, with a timer expiry after a data event where the next stream
//                       byte is 0xF0 or above (it names the timer and is skipped); frames pass the
//                       body digest only when their id is exempt from it;
//   odd, bit 1 set      signed: frames described by the input and signed as the server signs them
//                       (header digest, sequence number, body digest with the integrity keys the
//                       target installed), so that every message kind reaches its handler.
// A signed-mode frame is an op byte, a 2-byte id and, unless the op says header only, a 2-byte
// body size and the body (all big-endian; the body is cut at the input's end). Op bits:
//   0-1  sequence number: 0 the next, 1 zero (not checked), 2 the last again (refused),
//        3 a thousand ahead;
//   2    the body digest is spoiled (refused);
//   3    header only (length 0);
//   4-6  a timer that expires after the frame: 1-6 the session's timers, 0 and 7 none.
#pragma once

#include "SessionFuzzWorld.h"

#include <cstddef>
#include <cstdint>

// What reached the session's peers (all zero for an input too short for its mode).
CSessionFuzzCounts RunSessionFuzzInput(const uint8_t* data, size_t size);
