"""Bodies of the pig game's table messages 601-647, big-endian as on the wire."""

import struct

HAND_START = 601
SEAT_COMMAND = 602
DEAL = 606
EXPOSE = 611
START_PLAY = 621
PLAY_CARDS = 622
SCORE_CARDS = 623
HAND_SCORE = 637
RECOVER_TABLE = 641
RECOVER_HAND = 643
RECOVER_PLAY = 647

SEAT_COMMAND_READY = 14
SEAT_COMMAND_VERSION_ALARM = 99

HAND_STRING_SIZE = 54
PLAY_CODES_SIZE = 4
SCORE_CODES_SIZE = 40
EXPOSE_SIZE = 10
PLAY_SIZE = 14
SCORE_SIZE = 44
EMPTY_SEAT = -1


def _codes(codes, size):
    """A fixed code array: the codes, then zero bytes."""
    data = bytes(codes)
    if len(data) > size:
        raise ValueError(f"{len(data)} codes do not fit {size} bytes")
    return data.ljust(size, b"\0")


def hand_string(data):
    """The codes of a hand string, up to its first zero byte."""
    end = data.find(b"\0")
    return list(data if end < 0 else data[:end])


def hand_start_body(hand_number, ok=1):
    return struct.pack(">hhh", 0, hand_number, ok)


def seat_command_body(seat, command):
    return struct.pack(">hh", seat, command)


def parse_seat_command(body):
    return struct.unpack_from(">hh", body, 0)


def deal_body(codes):
    return struct.pack(">hh", 0, len(codes)) + _codes(codes, HAND_STRING_SIZE)


def expose_body(seat, counts):
    return struct.pack(">h4h", seat, *counts)


def parse_expose(body):
    seat, *counts = struct.unpack_from(">h4h", body, 0)
    return seat, list(counts)


def start_play_body(seat):
    return struct.pack(">h", seat)


def play_body(seat, codes, max_seat, next_seat, left):
    return (struct.pack(">hh", seat, len(codes)) + _codes(codes, PLAY_CODES_SIZE)
            + struct.pack(">hhh", max_seat, next_seat, left))


def parse_play(body):
    """(seat, count, the four code bytes, max seat, next seat, left)."""
    seat, count = struct.unpack_from(">hh", body, 0)
    max_seat, next_seat, left = struct.unpack_from(">hhh", body, 8)
    return seat, count, bytes(body[4:8]), max_seat, next_seat, left


def score_cards_body(seat, codes):
    return struct.pack(">hh", seat, len(codes)) + _codes(codes, SCORE_CODES_SIZE)


def hand_score_body(rows):
    """Six rows of four signed 32-bit values: pig part, hand, total, wins, losses, draws."""
    return b"".join(struct.pack(">4i", *row) for row in rows)


def recover_table_body(hand_number, marks, rows):
    """641: the hand number, four start marks, two unread bytes, four rows of four values."""
    return (struct.pack(">h4h", hand_number, *marks) + bytes(2)
            + b"".join(struct.pack(">4i", *row) for row in rows))


def recover_hand_body(hand_number, my_hand, exposures):
    """643: the hand number, my hand as a hand string, four exposure records ((seat, counts) or
    None for an empty record)."""
    return (struct.pack(">h", hand_number) + _codes(my_hand, HAND_STRING_SIZE)
            + _exposure_records(exposures))


def _exposure_records(exposures):
    return b"".join(expose_body(*record) if record else expose_body(EMPTY_SEAT, [0] * 4)
                    for record in exposures)


def recover_play_body(hand_number, trick_number, exposures, leader, highest, turn, led_flag,
                      dealt, played, completed_flags, plays, scores):
    """647. plays: four play records ((seat, codes, max seat, next seat, left) or None); scores:
    four score records ((seat, codes) or None)."""
    body = struct.pack(">hh", hand_number, trick_number) + _exposure_records(exposures)
    body += struct.pack(">hhhh", leader, highest, turn, led_flag)
    body += _codes(dealt, HAND_STRING_SIZE) + _codes(played, HAND_STRING_SIZE)
    body += struct.pack(">4h", *completed_flags)
    body += b"".join(play_body(*record) if record else play_body(EMPTY_SEAT, [], 0, 0, 0)
                     for record in plays)
    body += b"".join(score_cards_body(*record) if record else score_cards_body(EMPTY_SEAT, [])
                     for record in scores)
    return body


BODY_SIZES = {HAND_START: 6, SEAT_COMMAND: 4, DEAL: 58, EXPOSE: 10, START_PLAY: 2, PLAY_CARDS: 14,
              SCORE_CARDS: 44, HAND_SCORE: 96, RECOVER_TABLE: 76, RECOVER_HAND: 96,
              RECOVER_PLAY: 400}
