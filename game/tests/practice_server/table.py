"""The practice table: the user's seat (or the seat he watches), the server-side players, and the
game-message hooks."""

from messages import (CHAT_HEAD_SIZE, CHAT_IN_HAND, CHAT_OUTSIDE_HAND, PERSON_STATUS_PLAYING,
                      PERSON_STATUS_WATCHING, SYSTEM_CHAT, Person, chat_body, chat_text,
                      parse_chat_head)
import pig_messages as pm
from eventlog import event, log
from hand_play import HandPlay
from table_requests import TableRequests

SEATS = 4
# Nicknames of the server-side players, GBK as the client shows them.
BOT_NICKNAMES = ("练习甲", "练习乙", "练习丙", "练习丁")
BOT_ID_BASE = 900001
# What the server-side players and the system say in the chat steps (GBK on the wire).
BOT_LINE_BEFORE_HAND = "大家好"
BOT_LINE_IN_HAND = "出牌快一点"
SYSTEM_LINE = "系统消息：欢迎来到练习桌"
SYSTEM_LINE_AFTER_FAULT = "系统消息：练习继续"
SYSTEM_LINE_COLOUR = 0x000080   # dark red as the client's colour value (0x00BBGGRR)
UNTERMINATED_TEXT_SIZE = 450


class PracticeTable:
    """One table per logged-in user, kept across his reconnections. The session calls
    game_handlers() for the ids it does not take itself. A watcher (a login with a watch number)
    gets four server-side players and watches the seat of his login."""

    def __init__(self, user_id, desk, user_seat, user_name, user_nickname, options, watch=-1):
        self.desk = desk
        self.user_seat = user_seat
        self.is_watcher = watch >= 0
        self.options = options
        self.persons = []
        self.session = None          # the connection currently attached, if any
        bot_id = BOT_ID_BASE
        bot_index = 0
        for seat in range(SEATS):
            if seat == user_seat and not self.is_watcher:
                self.persons.append(Person(user_id, user_name, user_nickname, 1, 0, desk, seat,
                                           started_games=options.user_started_games,
                                           forbid_type=options.user_forbid_type))
                continue
            while bot_id == user_id:
                bot_id += 1
            nickname = BOT_NICKNAMES[bot_index].encode("gbk")
            user_name_bot = f"practice{bot_index + 1}".encode("ascii")
            self.persons.append(Person(bot_id, user_name_bot, nickname, bot_index % 2, bot_index + 1,
                                       desk, seat, PERSON_STATUS_PLAYING))
            bot_id += 1
            bot_index += 1
        if self.is_watcher:
            self.watcher = Person(user_id, user_name, user_nickname, 1, 0, desk, user_seat,
                                  PERSON_STATUS_WATCHING, watch)
        self.ready_seats = set()
        self.hands = HandPlay(self, options.hands, options.bot_delay, options.seed,
                              options.first_hand_delay)
        self.requests = TableRequests(self, options)

    @property
    def user(self):
        return self.watcher if self.is_watcher else self.persons[self.user_seat]

    @property
    def bots(self):
        return [person for person in self.persons if person.person_id != self.user.person_id]

    @property
    def all_persons(self):
        """Everybody at the table as the person list carries them: the seats, then a watcher."""
        return self.persons + ([self.watcher] if self.is_watcher else [])

    def fits(self, seat, watch):
        """Whether a new login of the same person continues this table (a reconnection)."""
        return self.hands.running and seat == self.user_seat and (watch >= 0) == self.is_watcher

    # ---- the attached connection ----------------------------------------------------------

    def attach(self, session):
        self.session = session
        self.hands.poke()

    def detach(self, session):
        if self.session is session:
            self.session = None

    @property
    def connected(self):
        return self.session is not None and not self.session.writer.is_closing()

    def send(self, message_id, body):
        """To the attached connection; while none is attached the frame is lost, as a real
        server's would be, and the recovery body rebuilds the table."""
        if self.connected:
            self.session.send(message_id, body)

    def take_fault(self, name, argument=None):
        """True once per connection when its fault step is this one."""
        session = self.session
        if session is None or session.fault_used or session.fault.name != name:
            return False
        if argument is not None and session.fault.argument != argument:
            return False
        session.fault_used = True
        event("fault", conn=session.number, name=name)
        log(f"connection {session.number}: fault {name}")
        return True

    def drop_if_fault(self, name, argument=None):
        if self.take_fault(name, argument):
            self.session.writer.close()

    def play_fault_at(self, play_number):
        """The hand-point faults after a play."""
        self.drop_if_fault("drop@play", play_number)
        if self.take_fault("bad-sequence@play", play_number):
            self.session.send_repeated_keep_alive()

    # ---- handlers -------------------------------------------------------------------------

    def game_handlers(self):
        """Game-message id -> handler(session, header, body)."""
        handlers = {pm.SEAT_COMMAND: self.on_seat_command, CHAT_OUTSIDE_HAND: self.on_chat,
                    CHAT_IN_HAND: self.on_chat, pm.EXPOSE: self.on_expose,
                    pm.PLAY_CARDS: self.on_play_cards}
        handlers.update(self.requests.handlers())
        return handlers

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
        seat, command = pm.parse_seat_command(body)
        event("seat-command", conn=session.number, seat=seat, command=command)
        if command != pm.SEAT_COMMAND_READY:
            log(f"connection {session.number}: seat command {command} from seat {seat} ignored")
            return
        if self.hands.hands_to_play:
            if session.frame_clean:
                self.hands.on_user_ready(session, seat)
            return
        # Without hands: the server relays a ready seat; the server-side players follow at once.
        session.send(pm.SEAT_COMMAND, pm.seat_command_body(self.user_seat, pm.SEAT_COMMAND_READY))
        self.ready_seats.add(self.user_seat)
        for bot in self.bots:
            if bot.seat not in self.ready_seats:
                session.send(pm.SEAT_COMMAND, pm.seat_command_body(bot.seat, pm.SEAT_COMMAND_READY))
                self.ready_seats.add(bot.seat)
        if len(self.ready_seats) == SEATS:
            event("all-ready", conn=session.number)
            log(f"connection {session.number}: all four seats ready; no hands asked (--hands)")

    def on_expose(self, session, header, body):
        if session.frame_clean:
            self.hands.on_user_expose(session, body)

    def on_play_cards(self, session, header, body):
        if session.frame_clean:
            self.hands.on_user_play(session, body)
