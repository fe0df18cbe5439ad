#!/usr/bin/env python3
"""Writes the seed corpus of session_fuzzer (SessionFuzzInput.h describes the modes): direct
bodies (even first byte), server byte streams of unsigned, digest-exempt frames (first byte with
bits 0 and 1 = 01) and frames that the target signs (bits 0 and 1 = 11). The names of the signed
seeds start with "signed_"; session_fuzz_seed_tests checks what each of them reaches. Run from
any folder."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def frame(msg_id, seq, body):
    header = struct.pack(">HHII", msg_id, 0, len(body) + 17 if body else 0, seq) + bytes(20)
    return header + body + (bytes(17) if body else b"")


def person256(pid, nick, status, seat):
    body = bytearray(256)
    struct.pack_into(">I", body, 0, pid)
    body[4:4 + len(nick)] = nick
    body[38:38 + len(nick)] = nick
    struct.pack_into(">hhh", body, 216, status, 3, seat)
    return bytes(body)


def signed(op, msg_id, body=b""):
    """A frame of the signed mode: op, id and, unless op says header only (bit 3), the body."""
    if op & 0x08:
        return bytes([op]) + struct.pack(">H", msg_id)
    return bytes([op]) + struct.pack(">HH", msg_id, len(body)) + body


# Signed-mode ops: sequence number (bits 0-1), spoiled body digest (bit 2), header only (bit 3),
# the timer that expires after the frame (bits 4-6; 4 is the receive watchdog).
NEXT, ZERO, STALE, JUMP, SPOILED, HEADER_ONLY, RECEIVE_WATCHDOG = 0, 1, 2, 3, 0x04, 0x08, 0x40
# The mode byte of the signed seeds: signed mode, four head icons.
SIGNED_MODE = b"\x43"


def session_message(value, send_base, last_recv):
    return struct.pack(">8xI4xI4xI", value, send_base, last_recv)


def chat(sender, text):
    head = bytearray(48)
    struct.pack_into(">I", head, 0, sender)
    head[8:8 + 4] = "宋体".encode("gbk")
    struct.pack_into(">Ih", head, 28, 0xFF, 9)
    struct.pack_into(">h", head, 44, len(text) + 1)
    return bytes(head) + text + b"\0"


def game_message(size, first=1):
    return bytes([first]) + bytes(size - 1)


def avatar(pid, name):
    body = bytearray(176)
    struct.pack_into(">I", body, 0, pid)
    body[100:100 + len(name)] = name
    return bytes(body)


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {
        "person_state": b"\x20" + struct.pack(">HIhh", 3002, 1000, 0, 4),
        "start_failed": b"\x20" + struct.pack(">Hhhhhi", 3003, 0, 0, -1, 0, 7),
        "session": b"\x20" + struct.pack(">H", 3010) + bytes(8) + struct.pack(">I", 5) + bytes(4)
        + struct.pack(">I", 100) + bytes(4) + struct.pack(">I", 9),
        "watcher_leave": b"\x20" + struct.pack(">HIhhhh", 3027, 7, 1, 2, 0, 0),
        "magic_action": b"\x20" + struct.pack(">H", 3040) + bytes(26) + struct.pack(">h", 3) + b"hey" + bytes(197),
        "chat": b"\x20" + struct.pack(">H", 3819) + bytes(44) + struct.pack(">h", 2) + bytes(2) + b"hi\x00",
        "person_list": b"\x30" + struct.pack(">H", 3106) + person256(7, b"seven", 4, 2) + person256(8, b"eight", 5, 2),
        "watcher_enter": b"\x20" + struct.pack(">H", 3157) + person256(9, b"nine", 5, 1),
        "avatars": b"\x20" + struct.pack(">H", 3110) + avatar(1000, b"a.gif") + avatar(7, b"..\\x.gif"),
        "stream_login": b"\x11" + frame(3011, 1, b"") + frame(3002, 2, struct.pack(">Ihh", 1000, 0, 1))
        + frame(3106, 3, person256(7, b"seven", 4, 2)) + frame(3010, 4, bytes(28)),
        "stream_timers": b"\x01" + frame(3011, 1, b"") + b"\xf3" + frame(3011, 1, b"") + b"\xf1",
        "stream_bad_length": b"\x01" + struct.pack(">HHII", 3002, 0, 9, 1) + bytes(20),
        # Four game messages after the session message: each reaches the game-message dispatch.
        "signed_game": SIGNED_MODE + signed(NEXT, 3010, session_message(0x5EED, 100, 20))
        + signed(NEXT, 601, game_message(6)) + signed(NEXT, 606, game_message(58, 51))
        + signed(JUMP, 622, game_message(14)) + signed(NEXT, 637, game_message(96)),
        # The three recovery messages, and a play too short for its layout (dropped).
        "signed_recovery": SIGNED_MODE + signed(NEXT, 641, game_message(76))
        + signed(NEXT, 643, game_message(96)) + signed(ZERO, 647, game_message(400))
        + signed(NEXT, 622, game_message(10)),
        # The three chat messages; 3021 is the digest-checked one.
        "signed_chat": SIGNED_MODE + signed(NEXT, 3010, session_message(0xC0FFEE, 5, 9))
        + signed(NEXT, 3021, chat(7, b"hello")) + signed(NEXT, 3819, chat(0, b"system"))
        + signed(NEXT, 3009, chat(8, "开始".encode("gbk"))),
        # Two persons, a watcher entering, the same list again: me and three others are held.
        "signed_persons": SIGNED_MODE
        + signed(NEXT, 3106, person256(7, b"seven", 4, 0) + person256(8, b"eight", 4, 2))
        + signed(NEXT, 3157, person256(9, b"nine", 5, 2))
        + signed(NEXT, 3106, person256(7, b"seven", 4, 0) + person256(8, b"eight", 4, 2)),
        # Refused frames, each followed by a reconnection: a spoiled digest on a game message, a
        # stale sequence number, a receive watchdog expiry; then one game message gets through.
        "signed_faults": SIGNED_MODE + signed(NEXT, 3011) + signed(SPOILED, 601, game_message(6))
        + signed(NEXT, 3011) + signed(STALE | HEADER_ONLY, 3011)
        + signed(NEXT | HEADER_ONLY | RECEIVE_WATCHDOG, 3011) + signed(NEXT, 602, game_message(4)),
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
