#!/usr/bin/env python3
"""Writes the committed seed corpus of the stored hand fuzz target (run from any folder)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def text(data):
    if len(data) < 0xFF:
        return bytes([len(data)]) + data
    if len(data) < 0xFFFE:
        return b"\xff" + struct.pack("<H", len(data)) + data
    return b"\xff\xff\xff" + struct.pack("<I", len(data)) + data


def person(pid, user, nick, seat):
    out = text(user) + text(nick)
    out += struct.pack("<iiI", 0x0A000001, 0, pid)                # ip, proxyip, id
    out += struct.pack("<hhHhhh", 1, 2, 0, 12, 1, 3)                # sex .. level
    out += struct.pack("<ii", 100, 2000)                           # wealth, money
    out += struct.pack("<hhh", 0, 0, 0)                            # server values
    out += struct.pack("<ih", 9, 4)                                # groupid, networkspeed
    out += struct.pack("<iiiii", 10, 1, 12, 0, 5)                  # counts, online points
    out += struct.pack("<h", 1)                                    # is_permit_watch
    out += struct.pack("<iiii", -30, 20, 21, 2)                    # scores
    out += struct.pack("<hi", 5, 0)                                # score_level, teamid
    out += struct.pack("<hhhh", 4, 3, seat, -1)                    # status, desk, seat, watch
    out += struct.pack("<ii", 0, 0)                                # friend, dislike
    out += text(b"s") + text(b"") + text(b"\xb1\xb8")              # remarks
    return out


def cards(items):
    return struct.pack("<i", len(items)) + b"".join(struct.pack("<ii", c, v) for c, v in items)


def play(hand, trick, seat, items):
    return struct.pack("<hhh", hand, trick, seat) + cards(items)


def hand(title, persons, plays, owner=101, sub_type=1, seats=4):
    out = struct.pack("<i", owner) + text(title) + struct.pack("<hh", sub_type, seats)
    out += struct.pack("<i", len(persons)) + b"".join(persons)
    out += struct.pack("<i", len(plays)) + b"".join(plays)
    return out


def tractor(base, values, card_list, seat_cards):
    out = base + struct.pack("<hhhh", *values) + cards(card_list)
    out += struct.pack("<i", len(seat_cards))
    out += b"".join(struct.pack("<h", seat) + cards(items) for seat, items in seat_cards)
    return out


def write(name, data):
    folder = os.path.join(HERE, "corpus")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


players = [person(100 + s, b"user%d" % s, b"\xd5\xc5" + bytes([0x30 + s]), s) for s in range(4)]
tricks = [play(1, 1 + i // 4, i % 4, [(i % 4, 2 + i % 13)]) for i in range(12)]
full = hand(b"\xb9\xb0\xd6\xed", players, tricks + [play(1, 4, 0, [])])

write("empty", hand(b"", [], [], owner=0, sub_type=0, seats=0))
write("one_play_without_cards", hand(b"t", [], [play(1, 1, 2, [])]))
write("full_hand", full)
write("long_title", hand(b"x" * 300, players[:1], tricks[:2]))
write("tractor", tractor(full, (1, -1, 3, 4), [(4, 15), (0, 2)], [(0, [(1, 3)]), (2, [])]))
