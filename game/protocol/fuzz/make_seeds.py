#!/usr/bin/env python3
"""Writes the committed seed corpora of the protocol fuzz targets (run from any folder).

Frames are signed with the fuzz targets' own keys (FuzzKeys.h), so that the signed seeds pass
the digest check and reach the record decoders.
"""
import hashlib
import os
import struct

TAG = b"FUZZ"
SHARED, OPENING, CLOSING = 0x0BADF00D, 0x12345678, 0x87654321
HERE = os.path.dirname(os.path.abspath(__file__))


def header(msg_id, length, seq):
    digest = hashlib.md5(struct.pack(">HII", msg_id, length, seq) + TAG).digest()
    return struct.pack(">HHII", msg_id, 0, length, seq) + digest + bytes(4)


def session_frame(msg_id, seq, body, session=0, check_seq=None):
    check_seq = seq if check_seq is None else check_seq
    trailer = hashlib.md5(body + struct.pack(">III", check_seq, SHARED, session)).digest() + b"\0"
    return header(msg_id, len(body) + 17, seq) + body + trailer


def fixed_frame(msg_id, seq, body):
    trailer = hashlib.md5(body + struct.pack(">III", OPENING, SHARED, CLOSING)).digest() + b"\0"
    return header(msg_id, len(body) + 17, seq) + body + trailer


def person(size, pid, user, nick, forbid=0):
    raw = bytearray(size)
    struct.pack_into(">I", raw, 0, pid)
    raw[4:4 + len(user)] = user
    raw[38:38 + len(nick)] = nick
    struct.pack_into(">H", raw, 82, forbid)
    return bytes(raw)


def referee(pid, name, kind):
    raw = bytearray(48)
    struct.pack_into(">I", raw, 0, pid)
    raw[4:4 + len(name)] = name
    struct.pack_into(">hhhh", raw, 38, kind, 5, 3, 1)
    return bytes(raw)


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


gbk_name = "张三".encode("gbk")
session_body = struct.pack(">IhHIhHIhHI", 0, 0, 0, 0xCAFE, 0, 0, 100, 0, 0, 7)
write("frame_reader", "session_then_keepalive",
      session_frame(3010, 1, session_body) + header(3011, 0, 2))
write("frame_reader", "person_list_256",
      session_frame(3106, 3, person(256, 11, b"alice", gbk_name, 0xC0) + person(256, 12, b"bob", b"b")))
write("frame_reader", "person_264_228_236",
      session_frame(3257, 1, person(264, 13, b"carol", b"c")) +
      session_frame(3307, 2, person(228, 14, b"dave", b"d")) +
      session_frame(3357, 3, person(236, 15, b"erin", b"e")) +
      session_frame(3407, 4, person(228, 16, b"finn", b"f")))
write("frame_reader", "referees_and_avatar",
      session_frame(3806, 5, referee(21, b"judge", 1) + referee(22, b"aide", 2)) +
      session_frame(3111, 6, bytes(176)))
write("frame_reader", "signed_play", session_frame(622, 9, bytes([0, 1, 0, 3, 6, 51, 44, 0, 0, 2, 0, 3, 0, 1])))
write("frame_reader", "fixed_login", fixed_frame(3001, 1, struct.pack(">Ihhhhhh", 1234, 5, 2, -1, 1, 2, 3)))
write("frame_reader", "bad_length", header(622, 5, 1))

write("records", "net256", b"\x00" + person(256, 1, b"user", gbk_name + b"xx", 0xC0))
write("records", "net264", b"\x01" + person(264, 2, b"user", b"nick"))
write("records", "net228a", b"\x02" + person(228, 3, b"user", b"nick"))
write("records", "net236", b"\x03" + person(236, 4, b"user", b"nick"))
write("records", "net228b", b"\x04" + person(228, 5, b"user", b"nick"))
write("records", "referee", b"\x05" + referee(6, b"judge", 2))
write("records", "avatar", b"\x06" + struct.pack(">I", 7) + bytes(96) + b"face.gif" + bytes(68))
write("records", "cards", b"\x07" + struct.pack(">h", 6) + bytes([0, 6, 51, 3, 56, 200]))
write("records", "seats", b"\x08" + bytes([4, 2]) + struct.pack(">hhhhhhhh", 0, 4, 1, 4, 2, 5, 3, 4))
write("records", "keys_file",
      b"\x09[integrity]\nheader_tag = ABCD\nshared_constant = 0x1\nopening_constant = 2\nclosing_constant = 3\n")

archived = bytearray()
for text in (b"user", gbk_name):
    archived += bytes([len(text)]) + text
archived += bytes(4 * 3 + 2 * 6 + 4 * 2 + 2 * 3 + 4 + 2 + 4 * 5 + 2 + 4 * 4 + 2 + 4 + 2 * 4 + 4 * 2)
archived += bytes([3]) + b"abc" + bytes([255, 44, 1]) + b"r" * 300 + bytes([0])
write("records", "archived_person", b"\x0a" + bytes(archived))
