"""The practice table: the user's seat, three server-side players, and the game-message hooks."""

from messages import (CHAT_HEAD_SIZE, CHAT_IN_HAND, CHAT_OUTSIDE_HAND, PERSON_STATUS_PLAYING,
                      SEAT_COMMAND, SEAT_COMMAND_READY, SYSTEM_CHAT, Person, chat_body, chat_text,
                      parse_chat_head, parse_seat_command, seat_command_body)
from eventlog import event, log

SEATS = 4
# Nicknames of the server-side players, GBK as the client shows them.
BOT_NICKNAMES = ("练习甲", "练习乙", "练习丙")
BOT_ID_BASE = 900001
# What the server-side players and the system say in the chat steps (GBK on the wire).
BOT_LINE_BEFORE_HAND = "大家好"
BOT_LINE_IN_HAND = "出牌快一点"
SYSTEM_LINE = "系统消息：欢迎来到练习桌"
SYSTEM_LINE_AFTER_FAULT = "系统消息：练习继续"
SYSTEM_LINE_COLOUR = 0x000080   # dark red as the client's colour value (0x00BBGGRR)
UNTERMINATED_TEXT_SIZE = 450


class PracticeTable:
    """One table per logged-in user. The session calls game_handlers() for the ids it does not take
    itself; later game flow (deal, tricks, scores) plugs in here as more handlers and
    on_all_ready()."""

    def __init__(self, user_id, desk, user_seat, user_name, user_nickname):
        self.desk = desk
        self.user_seat = user_seat
        self.persons = []
        bot_id = BOT_ID_BASE
        bot_index = 0
        for seat in range(SEATS):
            if seat == user_seat:
                self.persons.append(Person(user_id, user_name, user_nickname, 1, 0, desk, seat))
                continue
            while bot_id == user_id:
                bot_id += 1
            nickname = BOT_NICKNAMES[bot_index].encode("gbk")
            user_name_bot = f"practice{bot_index + 1}".encode("ascii")
            self.persons.append(Person(bot_id, user_name_bot, nickname, bot_index % 2, bot_index + 1,
                                       desk, seat, PERSON_STATUS_PLAYING))
            bot_id += 1
            bot_index += 1
        self.ready_seats = set()

    @property
    def user(self):
        return self.persons[self.user_seat]

    @property
    def bots(self):
        return [person for person in self.persons if person.seat != self.user_seat]

    def game_handlers(self):
        """Game-message id -> handler(session, header, body)."""
        return {SEAT_COMMAND: self.on_seat_command, CHAT_OUTSIDE_HAND: self.on_chat,
                CHAT_IN_HAND: self.on_chat}

    def on_chat(self, session, header, body):
        """A line from the user: relayed to the whole table, the sender included, as it came
        (its head names the sender), when its frame was clean, its head names the user and its
        text ends with a zero within the body."""
        sender_id = parse_chat_head(body)[0]
        text = chat_text(body)
        if text is None:
            session.violation("chat-text", f"id {header.message_id}: no zero ends the text")
        if sender_id != self.user.person_id:
            session.violation("chat-sender", f"id {header.message_id} names {sender_id}, "
                              f"not the user {self.user.person_id}")
        if not session.frame_clean:
            log(f"connection {session.number}: chat line {header.message_id} not relayed")
            return
        event("chat-relayed", conn=session.number, id=header.message_id, sender=sender_id,
              bytes=len(text))
        session.send(header.message_id, body)

    @staticmethod
    def bot_line(bot, text):
        """A server-side player's line as the client writes its own: "nickname(user name)说：text"."""
        return bot.nickname + b"(" + bot.user_name + b")" + "说：".encode("gbk") + text

    @staticmethod
    def send_chat(session, message_id, body):
        session.send(message_id, body)
        sender_id = parse_chat_head(body)[0] if len(body) >= CHAT_HEAD_SIZE else 0
        event("chat-sent", conn=session.number, id=message_id, sender=sender_id, bytes=len(body))

    def play_chat_step(self, session, name):
        """The chat steps: two players speak and the system follows; or a faulty chat body (its
        head alone; a text with no zero), after which a good system line shows that the client
        read on."""
        first, second = self.bots[0], self.bots[1]
        if name == "chat":
            self.send_chat(session, CHAT_OUTSIDE_HAND, chat_body(
                first.person_id, first.seat, first.watch,
                self.bot_line(first, BOT_LINE_BEFORE_HAND.encode("gbk"))))
            self.send_chat(session, CHAT_IN_HAND, chat_body(
                second.person_id, second.seat, second.watch,
                self.bot_line(second, BOT_LINE_IN_HAND.encode("gbk"))))
            self.send_chat(session, SYSTEM_CHAT, chat_body(0, -1, -1, SYSTEM_LINE.encode("gbk"),
                                                           colour=SYSTEM_LINE_COLOUR))
            return
        if name == "short-chat":
            body = chat_body(first.person_id, first.seat, first.watch, b"")[:CHAT_HEAD_SIZE]
        else:
            line = self.bot_line(first, b"")
            line += bytes(ord("0") + index % 10 for index in range(UNTERMINATED_TEXT_SIZE - len(line)))
            body = chat_body(first.person_id, first.seat, first.watch, line, terminated=False)
        self.send_chat(session, CHAT_IN_HAND, body)
        self.send_chat(session, SYSTEM_CHAT,
                       chat_body(0, -1, -1, SYSTEM_LINE_AFTER_FAULT.encode("gbk")))

    def on_seat_command(self, session, header, body):
        seat, command = parse_seat_command(body)
        event("seat-command", conn=session.number, seat=seat, command=command)
        if command != SEAT_COMMAND_READY:
            log(f"connection {session.number}: seat command {command} from seat {seat} ignored")
            return
        # The server relays a ready seat to the table; the server-side players follow at once.
        session.send(SEAT_COMMAND, seat_command_body(self.user_seat, SEAT_COMMAND_READY))
        self.ready_seats.add(self.user_seat)
        for bot in self.bots:
            if bot.seat not in self.ready_seats:
                session.send(SEAT_COMMAND, seat_command_body(bot.seat, SEAT_COMMAND_READY))
                self.ready_seats.add(bot.seat)
        if len(self.ready_seats) == SEATS:
            self.on_all_ready(session)

    def on_all_ready(self, session):
        """Every seat is ready: a hand would start here (601, 606, ...). Not played yet."""
        event("all-ready", conn=session.number)
        log(f"connection {session.number}: all four seats ready; hands are not played by this server")
