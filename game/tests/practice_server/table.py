"""The practice table: the user's seat, three server-side players, and the game-message hooks."""

from messages import (PERSON_STATUS_PLAYING, SEAT_COMMAND, SEAT_COMMAND_READY, Person,
                      parse_seat_command, seat_command_body)
from eventlog import event, log

SEATS = 4
# Nicknames of the server-side players, GBK as the client shows them.
BOT_NICKNAMES = ("练习甲", "练习乙", "练习丙")
BOT_ID_BASE = 900001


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
        return {SEAT_COMMAND: self.on_seat_command}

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
