#!/usr/bin/env python3
"""Writes the seed corpus of session_fuzzer: direct bodies (even first byte) and server byte
streams of unsigned (digest-exempt) frames (odd first byte). Run from this folder."""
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
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
