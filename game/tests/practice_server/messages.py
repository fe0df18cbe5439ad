"""Message ids and body layouts of the table protocol that the practice server sends or reads."""

import struct
from dataclasses import dataclass

from framing import FIXED_SIGNED, SESSION_SIGNED
from pig_messages import EXPOSE, PLAY_CARDS, SEAT_COMMAND   # the game messages a client sends

# Session messages.
LOGIN = 3001
PERSON_STATE = 3002
START_STATUS = 3003
LOGIN_REFUSED = 3004
QUIT_BEFORE_START = 3005
CHAT_OUTSIDE_HAND = 3009
SESSION = 3010
KEEP_ALIVE = 3011
PERSON_OFFLINE = 3016
CHAT_IN_HAND = 3021
PLAYER_LEAVE = 3026
WATCHER_LEAVE = 3027
EXIT_REQUEST = 3031
EXIT_ANSWER = 3032
EXIT_REFUSED = 3033
MAGIC_ACTION = 3040
MAGIC_ACTION_RESULT = 3041
PLAY_TIME = 3045
PERSON_LIST_256 = 3106        # list family 3106 + 50k with k = 0: 256-byte person records
SYSTEM_CHAT = 3819


# An id that no side knows, for the unknown-id fault.
UNKNOWN_ID = 3999

# Person-state values this server sends in 3002.
STATE_PLAYER_ENTERED = 1
STATE_PLAYER_RECONNECTED = 2   # the user's own: his client recovers the running table
STATE_WATCHER_ENTERED = 3
PERSON_STATUS_PLAYING = 4
PERSON_STATUS_WATCHING = 5

START_RESULT_STARTED = 1

CLIENT_FIXED_SIGNED = {LOGIN, QUIT_BEFORE_START, CHAT_OUTSIDE_HAND}
# Everything a client may send; the rest are session-signed.
CLIENT_MESSAGE_IDS = {LOGIN, QUIT_BEFORE_START, CHAT_OUTSIDE_HAND, KEEP_ALIVE, CHAT_IN_HAND,
                      PLAYER_LEAVE, WATCHER_LEAVE, EXIT_REQUEST, EXIT_ANSWER, MAGIC_ACTION,
                      SEAT_COMMAND, EXPOSE, PLAY_CARDS}


# Body sizes of the client's messages; a chat line is a 48-byte head and 1 to 400 bytes of text.
CLIENT_BODY_SIZES = {LOGIN: 16, QUIT_BEFORE_START: 8, KEEP_ALIVE: 0, PLAYER_LEAVE: 8, WATCHER_LEAVE: 12,
                     EXIT_REQUEST: 8, EXIT_ANSWER: 16, MAGIC_ACTION: 228, SEAT_COMMAND: 4, EXPOSE: 10,
                     PLAY_CARDS: 14}
CHAT_HEAD_SIZE = 48
CHAT_TEXT_MAX = 400


CHAT_FACE_SIZE = 20
CHAT_FACE = "宋体".encode("gbk")
CHAT_FONT_SIZE = 9


def chat_body(sender_id, seat, watch, text, colour=0, terminated=True):
    """A chat body (3009, 3021, 3819): the 48-byte head, then the text (GBK bytes) and its zero;
    terminated False leaves the zero out, so no zero falls within the body."""
    head = struct.pack(">Ihh20sIh5hh2x", sender_id, seat, watch,
                       CHAT_FACE.ljust(CHAT_FACE_SIZE, b"\0"), colour, CHAT_FONT_SIZE,
                       0, 0, 0, 0, 0, len(text))
    return head + text + (b"\0" if terminated else b"")


def parse_chat_head(body):
    """(sender id, seat, watch number, text length field) of a chat body's head."""
    sender_id, seat, watch = struct.unpack_from(">Ihh", body, 0)
    return sender_id, seat, watch, struct.unpack_from(">h", body, 44)[0]


def chat_text(body):
    """The text of a chat body up to its first zero, or None when no zero follows the head."""
    text = body[CHAT_HEAD_SIZE:]
    end = text.find(b"\0")
    return None if end < 0 else text[:end]


def client_body_size_ok(message_id, body_length):
    if message_id in (CHAT_OUTSIDE_HAND, CHAT_IN_HAND):
        return CHAT_HEAD_SIZE < body_length <= CHAT_HEAD_SIZE + CHAT_TEXT_MAX
    expected = CLIENT_BODY_SIZES.get(message_id)
    return expected is None or body_length == expected


def client_digest_kind(message_id):
    return FIXED_SIGNED if message_id in CLIENT_FIXED_SIGNED else SESSION_SIGNED


# Ids the client takes without a body-digest check.
_EXEMPT_SINGLE = {3002, 3003, 3004, 3009, 3010, 3011, 3016, 3027, 3033, 3806, 3817, 3819, 3821}
EXEMPT_FROM_CHECK = _EXEMPT_SINGLE | {base + 50 * k for base in (3106, 3107, 3110, 3111)
                                      for k in range(9)}


@dataclass
class LoginBody:
    person_id: int
    desk: int
    seat: int
    watch: int
    service_type: int
    game_type: int
    sub_type: int

    SIZE = 16

    @classmethod
    def parse(cls, body):
        return cls(*struct.unpack_from(">Ihhhhhh", body, 0))


def person_state_body(person_id, flag, state):
    return struct.pack(">Ihh", person_id, flag, state)


def start_status_body(result, reason, person_id):
    return struct.pack(">hhh2xI", 0, result, reason, person_id)


def login_refused_body():
    """3004 carries 6 bytes (u32, i16); no field is read by the client."""
    return struct.pack(">Ih", 0, 0)


def session_body(session_value, outgoing_base, last_incoming):
    """3010: the client's session value, its next outgoing number minus one, and the number of the
    last frame this server has sent."""
    return struct.pack(">Ih2xIh2xIh2xI", 0, 0, session_value, 0, outgoing_base, 0, last_incoming)


def exit_answer_body(answer_id=0, answer_seat=0, request_id=0, request_seat=0, refuse=0):
    """3032; on receipt it has no effect, so it is also a harmless carrier for digest faults."""
    return struct.pack(">Ih2xIhh", answer_id, answer_seat, request_id, request_seat, refuse)


def parse_exit_answer(body):
    """(answering id, his seat, requesting id, his seat, refuse flag)."""
    return struct.unpack_from(">Ih2xIhh", body, 0)


def parse_person_state(body):
    """(person id, seat or flag, state or reason) of 3005, 3016, 3026, 3031."""
    return struct.unpack_from(">Ihh", body, 0)


def parse_watcher_leave(body):
    """(person id, joint seat, watch number) of 3027."""
    return struct.unpack_from(">Ihh", body, 0)


def exit_refused_body(person_id):
    return struct.pack(">h2xIh2x", 0, person_id, 0)


MAGIC_ACTION_SIZE = 228
MAGIC_TEXT_OFFSET = 28
MAGIC_TEXT_SIZE = 200
MAGIC_TO_ALL = 0xFFFFFFFF


def magic_action_body(seat, item_type, item_id, sender_id, receiver_id, text=b"", kind=0,
                      length=None, terminated=True):
    """3040: receiver_id MAGIC_TO_ALL for everybody. text is GBK bytes; length None writes its
    length; terminated False fills the whole text field without a zero."""
    head = struct.pack(">h2xIIh2xIIhh", seat, item_type & 0xFFFFFFFF, item_id & 0xFFFFFFFF,
                       1 if receiver_id == MAGIC_TO_ALL else 0, sender_id, receiver_id, kind,
                       len(text) if length is None else length)
    if terminated:
        field = text[:MAGIC_TEXT_SIZE - 1].ljust(MAGIC_TEXT_SIZE, b"\0")
    else:
        field = (text * (MAGIC_TEXT_SIZE // max(len(text), 1) + 1))[:MAGIC_TEXT_SIZE]
    return head + field


def parse_magic_action(body):
    """(sender seat, item type, item id, to-all, sender id, receiver id, kind, text length, text
    or None when no zero ends it)."""
    seat, item_type, item_id, to_all, sender, receiver, kind, length = struct.unpack_from(
        ">h2xIIh2xIIhh", body, 0)
    field = body[MAGIC_TEXT_OFFSET:MAGIC_TEXT_OFFSET + MAGIC_TEXT_SIZE]
    end = field.find(b"\0")
    return (seat, item_type, item_id, to_all, sender, receiver, kind, length,
            None if end < 0 else field[:end])


@dataclass
class Person:
    """One person as this server seats it; written as a 256-byte wire record."""
    person_id: int
    user_name: bytes   # GBK
    nickname: bytes    # GBK
    sex: int
    head_pic_id: int
    desk: int
    seat: int
    status: int = PERSON_STATUS_PLAYING
    watch: int = -1
    started_games: int = 0   # startgame_num: with forced exits, what the table allows him
    forbid_type: int = 0     # forbidtype: 0x1000 bars forced exits


NET_PERSON_256_SIZE = 256


def _text(value, size):
    """A zero-terminated field: at most size - 1 bytes of text."""
    return value[:size - 1].ljust(size, b"\0")


def net_person_256(person):
    record = bytearray(NET_PERSON_256_SIZE)
    struct.pack_into(">I", record, 0, person.person_id)
    record[4:38] = _text(person.user_name, 34)
    record[38:72] = _text(person.nickname, 34)
    # sex, headpicid, ismember, level, priority, forbidtype
    struct.pack_into(">hhhhhH", record, 72, person.sex, person.head_pic_id, 0, 0, 0,
                     person.forbid_type)
    struct.pack_into(">iii", record, 84, 0, 0, 0)          # money, wealth, groupid
    record[96:130] = _text(b"", 34)                       # school name
    struct.pack_into(">ii", record, 176, person.started_games, 0)  # games started, forced exits
    struct.pack_into(">h", record, 188, 1)                # watching allowed
    struct.pack_into(">hhhh", record, 216, person.status, person.desk, person.seat, person.watch)
    return bytes(record)


def person_list_body(persons):
    return b"".join(net_person_256(person) for person in persons)
