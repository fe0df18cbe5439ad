"""Tests of the practice server's hands: its rules and scoring as functions, and whole hands,
recovery, watchers and hand-point faults through a client of this file's own."""

import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import hand_play  # noqa: E402
import pig_rules as rules  # noqa: E402
from test_practice_server import (BOT_IDS, DESK, USER_ID, USER_SEAT, WAIT,  # noqa: E402
                                  ConnectionEnded, ServerTestCase)

EXPOSABLE = {0: 44, 1: 41, 2: 6, 3: 51}   # by colour: J♦, 10♣, A♥, Q♠


def code(rank_name, suit):
    """'10', 'Q', 'A' ... of 'D', 'C', 'H', 'S' as a wire code."""
    ranks = {"A": 1, "J": 11, "Q": 12, "K": 13}
    rank = ranks.get(rank_name) or int(rank_name)
    return "DCHS".index(suit) + 4 * rank


def cards(text):
    """'QS 3S 2H' -> codes."""
    return [code(word[:-1], word[-1]) for word in text.split()]


class RulesTests(unittest.TestCase):
    def test_play_legality(self):
        # (case, hand, trick plays (seat, card), exposed, completed colours, card, expected)
        spades = cards("QS 3S 4S 2D")
        cases = [
            ("exposed pig led among three spades", spades, [], {51}, set(), "QS", "exposed-card"),
            ("exposed pig as the only spade", cards("QS 2D"), [], {51}, set(), "QS", None),
            ("exposed pig once spades completed", spades, [], {51}, {3}, "QS", None),
            ("pig not exposed", spades, [], set(), set(), "QS", None),
            ("first hearts trick: exposed ace while holding another heart",
             cards("AH 3H 2D"), [(1, code("5", "H"))], {6}, set(), "AH", "exposed-card"),
            ("next hearts trick: the ace may follow", cards("AH 3H 2D"), [(1, code("5", "H"))], {6},
             {2}, "AH", None),
            ("exposed sheep discarded, its colour never led, two diamonds",
             cards("JD 3D 4C"), [(1, code("5", "H"))], {44}, set(), "JD", "exposed-card"),
            ("another colour while holding the led one", cards("3H 4C"), [(1, code("5", "H"))],
             set(), set(), "4C", "not-following"),
            ("any card without the led colour", cards("3D 4C"), [(1, code("5", "H"))], set(), set(),
             "4C", None),
            ("card not held", cards("3D 4C"), [], set(), set(), "5C", "card-not-held"),
        ]
        for name, hand, plays, exposed, completed, card, expected in cases:
            with self.subTest(name):
                trick = rules.Trick(plays[0][0] if plays else 0, list(plays))
                self.assertEqual(rules.play_problem(hand, code(card[:-1], card[-1]), trick, exposed,
                                                    completed), expected)

    def test_a_legal_play_always_exists(self):
        for seed in range(40):
            rng = rules.hand_rng(seed, 1)
            hands = rules.deal(rng)
            exposed = {card for card in rules.EXPOSABLE if rng.random() < 0.7}
            trick = rules.Trick(0)
            completed = set()
            for _ in range(13):
                for _ in range(4):
                    seat = trick.next_seat()
                    choices = rules.legal_plays(hands[seat], trick, exposed, completed)
                    self.assertTrue(choices, f"seed {seed}: no play for {hands[seat]}")
                    trick.plays.append((seat, choices[0]))
                    hands[seat].remove(choices[0])
                completed.add(trick.led_colour)
                trick = rules.Trick(trick.max_seat())

    def test_trick_max_and_next_seats(self):
        trick = rules.Trick(2)
        steps = [("5H", 2, 3), ("KH", 3, 0), ("AS", 3, 1), ("AH", 1, -1)]
        for seat, (card, max_seat, next_seat) in zip((2, 3, 0, 1), steps):
            trick.plays.append((seat, cards(card)[0]))
            self.assertEqual((trick.max_seat(), trick.next_seat()), (max_seat, next_seat), card)
        self.assertTrue(trick.complete)

    def test_scoring(self):
        all_hearts = " ".join(f"{rank}H" for rank in "A 2 3 4 5 6 7 8 9 10 J Q K".split())
        cases = [
            ("nothing", "", set(), 0),
            ("low hearts score nothing", "2H 3H 4H", set(), 0),
            ("5H to 10H", "5H 6H 7H 8H 9H 10H", set(), -60),
            ("court hearts", "JH QH KH AH", set(), -140),
            ("pig", "QS", set(), -100),
            ("exposed pig", "QS", {51}, -200),
            ("sheep", "JD", set(), 100),
            ("exposed sheep", "JD", {44}, 200),
            ("transformer alone", "10C", set(), 50),
            ("exposed transformer alone", "10C", {41}, 100),
            ("transformer doubles", "10C QS 5H", set(), -220),
            ("exposed transformer quadruples", "10C JD", {41}, 400),
            ("transformer with a zero heart", "10C 2H", set(), 0),
            ("all hearts", all_hearts, set(), 200),
            ("all hearts and the pig", all_hearts + " QS", set(), 100),
            ("exposed heart ace doubles every heart", "5H AH", {6}, -120),
            ("exposed heart ace, all hearts", all_hearts, {6}, 400),
        ]
        for name, taken, exposed, expected in cases:
            with self.subTest(name):
                self.assertEqual(rules.score_taken(cards(taken), exposed), expected)


class RecoveryBodyTests(unittest.TestCase):
    """The 641 of each waiting point, built from a table state set by hand."""

    class Table:
        def __init__(self, watcher):
            self.user_seat = 1
            self.is_watcher = watcher

    def recovery(self, phase, watcher=False, ready=()):
        hands = hand_play.HandPlay(self.Table(watcher), hands=2, bot_delay=0, seed=1)
        hands.phase, hands.hand_number, hands.ready = phase, 2, set(ready)
        hands.totals, hands.wins = [-100, 50, 0, 50], [0, 1, 0, 1]
        return hands.recovery_message()

    def test_start_marks_and_rows(self):
        cases = [("before the user's start", hand_play.READY, False, (0, 3), [1, -1, 0, 1]),
                 ("after the user's start", hand_play.READY, False, (1,), [0, 1, 0, 0]),
                 ("a watcher's seat", hand_play.READY, True, (0, 3), [1, 0, 0, 1]),
                 ("between hands", hand_play.BETWEEN, False, (0, 1, 2, 3), [0, 0, 0, 0])]
        for name, phase, watcher, ready, marks in cases:
            with self.subTest(name):
                message_id, body = self.recovery(phase, watcher, ready)
                self.assertEqual((message_id, len(body)), (641, 76))
                self.assertEqual(list(struct.unpack_from(">h4h", body)), [2] + marks)
                self.assertEqual(body[10:12], bytes(2))
                self.assertEqual(list(struct.unpack_from(">8i", body, 12)), [-100, 50, 0, 50, 0, 1, 0, 1])

    def test_nothing_to_recover_before_the_first_hand_or_after_the_last(self):
        for phase in (hand_play.IDLE, hand_play.ENDED):
            with self.subTest(phase):
                self.assertIsNone(self.recovery(phase))


def unpack_play(body):
    seat, count = struct.unpack_from(">hh", body)
    max_seat, next_seat, left = struct.unpack_from(">hhh", body, 8)
    return seat, count, body[4:8], max_seat, next_seat, left


def hand_string(data):
    return list(data.split(b"\0")[0])


class TablePlayer:
    """Follows the table from the frames and plays the user's seat by its own simple choice: the
    lowest card of the led colour, else the lowest card; the expose rule kept."""

    def __init__(self, client, seat=USER_SEAT, watcher=False, expose=True):
        self.client = client
        self.seat = seat
        self.watcher = watcher
        self.expose = expose
        self.reset()
        self.scores = []
        self.violations_expected = []

    def reset(self):
        self.hand = []
        self.exposed = set()
        self.exposed_seats = {}
        self.trick = []          # (seat, card)
        self.completed = set()
        self.turn = None
        self.leader = None
        self.takes = []          # (seat, scoring cards) per trick
        self.plays = []          # every 622 as received
        self.ready = []

    def choose(self):
        led = self.trick[0][1] % 4 if self.trick else None
        same = [c for c in self.hand if c % 4 == led]
        pool = sorted(same or self.hand, key=lambda c: (c % 4, c // 4 if c // 4 > 1 else 14))

        def allowed(card):
            colour = card % 4
            return not (card in self.exposed and colour not in self.completed
                        and sum(1 for c in self.hand if c % 4 == colour) > 1)
        return next(c for c in pool if allowed(c))

    def my_play(self):
        card = self.choose()
        trick = self.trick + [(self.seat, card)]
        led = trick[0][1] % 4
        best = max((p for p in trick if p[1] % 4 == led),
                   key=lambda p: 14 if p[1] // 4 == 1 else p[1] // 4)[0]
        next_seat = -1 if len(trick) == 4 else (self.seat + 1) % 4
        self.client.send(622, struct.pack(">hh", self.seat, 1) + bytes([card, 0, 0, 0])
                         + struct.pack(">hhh", best, next_seat, len(self.hand)))

    def handle(self, frame):
        message_id, _, body = frame
        if message_id == 601:
            self.reset()
            if not self.watcher and struct.unpack(">hhh", body)[2]:
                self.client.send(602, struct.pack(">hh", self.seat, 14))
        elif message_id == 602:
            self.ready.append(struct.unpack(">hh", body))
        elif message_id == 606:
            count = struct.unpack_from(">h", body, 2)[0]
            self.hand = list(body[4:4 + count])
            if not self.watcher:
                counts = [1 if self.expose and EXPOSABLE[i] in self.hand else 0 for i in range(4)]
                self.client.send(611, struct.pack(">h4h", self.seat, *counts))
        elif message_id == 611:
            seat, *counts = struct.unpack(">h4h", body)
            self.exposed_seats[seat] = counts
            self.exposed |= {EXPOSABLE[i] for i in range(4) if counts[i] > 0}
        elif message_id == 621:
            self.turn = self.leader = struct.unpack(">h", body)[0]
        elif message_id == 622:
            play = unpack_play(body)
            self.plays.append(play)
            seat, card = play[0], play[2][0]
            if seat == self.seat:
                self.hand.remove(card)
            self.trick.append((seat, card))
            self.turn = play[4]
        elif message_id == 623:
            seat, count = struct.unpack_from(">hh", body)
            self.takes.append((seat, list(body[4:4 + count])))
            self.completed.add(self.trick[0][1] % 4)
            self.trick = []
            self.turn = self.leader = seat
        elif message_id == 637:
            self.scores.append([list(struct.unpack_from(">4i", body, 16 * row)) for row in range(6)])
        if (message_id in (621, 623) or (message_id == 622 and self.turn != -1)) \
                and self.turn == self.seat and not self.watcher and self.hand:
            self.my_play()

    def play_until(self, wanted_id, count=1, timeout=WAIT):
        seen = 0
        while True:
            frame = self.client.read_frame(timeout)
            self.handle(frame)
            if frame[0] == wanted_id:
                seen += 1
                if seen == count:
                    return frame


def exposed_cards(counts_by_seat):
    return {EXPOSABLE[i] for counts in counts_by_seat.values() for i in range(4) if counts[i] > 0}


class HandTests(ServerTestCase):
    def start_hands(self, *args, hands=1):
        return self.start_server("--hands", str(hands), "--bot-delay", "0", *args)

    @staticmethod
    def sync(server, client, handle=None):
        """Sends a keep-alive and reads until every keep-alive sent so far (one after each 3010)
        is answered, handing the frames on the way to handle; the server has then read all we
        sent before."""
        client.syncs = getattr(client, "syncs", 0) + 1
        client.send(3011)
        wanted = client.syncs + sum(1 for frame in client.frames if frame[0] == 3010)
        while sum(1 for frame in client.frames if frame[0] == 3011) < wanted:
            frame = client.read_frame()
            if handle:
                handle(frame)
        server.wait_event("keepalive", seq=client.send_seq)

    def check_hand(self, player, hand_number=1):
        """Every play's max and next seats, each trick's scoring cards and the hand's scores."""
        trick = []
        for seat, count, codes, max_seat, next_seat, left in player.plays:
            trick.append((seat, codes[0]))
            led = trick[0][1] % 4
            best = max((p for p in trick if p[1] % 4 == led),
                       key=lambda p: 14 if p[1] // 4 == 1 else p[1] // 4)[0]
            self.assertEqual((count, codes[1:], max_seat), (1, bytes(3), best))
            self.assertEqual(next_seat, -1 if len(trick) == 4 else (seat + 1) % 4)
            if len(trick) == 4:
                trick = []
        self.assertEqual(len(player.plays), 52)
        self.assertEqual(len(player.takes), 13)
        taken = {seat: [] for seat in range(4)}
        for seat, scoring in player.takes:
            taken[seat] += scoring
            self.assertTrue(all(c % 4 == 2 or c in (41, 44, 51) for c in scoring))
        self.assertEqual(sum(len(v) for v in taken.values()), 16)
        exposed = exposed_cards(player.exposed_seats)
        pig, hand, total, wins, losses, draws = player.scores[hand_number - 1]
        self.assertEqual(hand, [rules.score_taken(taken[seat], exposed) for seat in range(4)])
        self.assertEqual([w + l + d for w, l, d in zip(wins, losses, draws)], [hand_number] * 4)
        self.assertEqual(pig, [(-200 if 51 in exposed else -100) if 51 in taken[seat] else 0
                               for seat in range(4)])
        return taken

    def test_whole_hands_as_a_player_end_the_table(self):
        server = self.start_hands(hands=2)
        client = self.seat(self.connect(server))
        player = TablePlayer(client)
        player.play_until(606)
        self.assertEqual(sorted(player.ready), [(seat, 14) for seat in range(4)])
        self.assertEqual(len(player.hand), 13)
        player.play_until(621)
        self.assertEqual(sorted(player.exposed_seats), [0, 1, 2, 3])
        self.assertEqual(player.exposed_seats[USER_SEAT],
                         [1 if EXPOSABLE[i] in player.hand else 0 for i in range(4)])
        first_leader = player.leader
        if 9 in player.hand:
            self.assertEqual(first_leader, USER_SEAT)
        player.play_until(637)
        taken = self.check_hand(player)
        totals_after_one = player.scores[0][2]
        pig_taker = next(seat for seat in range(4) if 51 in taken[seat])
        player.play_until(621)
        self.assertEqual(player.leader, pig_taker)
        player.play_until(637)
        self.check_hand(player, 2)
        self.assertEqual(player.scores[1][2], [a + b for a, b in zip(totals_after_one,
                                                                     player.scores[1][1])])
        _, _, body = player.play_until(3003)
        self.assertEqual(struct.unpack(">hhh2xI", body)[1:], (0, -1, BOT_IDS[0]))
        self.assertEqual(client.problems, [])
        self.assertEqual(server.violations(), [])
        server.wait_event("table-ended", hands=2)

    def test_first_leader_holds_the_two_of_clubs(self):
        for seed in ("1", "2", "3"):
            with self.subTest(seed):
                server = self.start_server("--hands", "1", "--bot-delay", "0", "--seed", seed)
                client = self.seat(self.connect(server))
                player = TablePlayer(client)
                player.play_until(621)
                dealt = [int(w.split("=")[1]) for w in server.wait_event("dealt")[2:]
                         if w.startswith("cards=")]
                self.assertEqual(dealt, [13])
                holder_is_me = 9 in player.hand
                self.assertEqual(player.leader == USER_SEAT, holder_is_me)

    def test_the_users_bad_plays_are_logged_and_not_played(self):
        server = self.start_hands()
        client = self.seat(self.connect(server))
        client.read_until(601)
        client.send(602, struct.pack(">hh", USER_SEAT, 14))
        dealt = list(client.read_until(606)[2][4:17])
        # Before the play starts: out of turn.
        client.send(622, struct.pack(">hh", USER_SEAT, 1) + bytes([dealt[0], 0, 0, 0])
                    + struct.pack(">hhh", USER_SEAT, -1, 13))
        self.sync(server, client)
        self.assertEqual(server.violations(), ["play-turn"])
        player = TablePlayer(client)
        player.hand = dealt
        waiting = []
        player.my_play = lambda: waiting.append(True)
        client.send(611, struct.pack(">h4h", USER_SEAT, 0, 0, 0, 0))
        while not waiting:
            player.handle(client.read_frame())
        held = player.choose()
        not_held = next(c for c in range(4, 56) if c not in player.hand)
        led = player.trick[0][1] % 4 if player.trick else None
        off_colour = next((c for c in player.hand if led is not None and c % 4 != led
                           and any(h % 4 == led for h in player.hand)), None)

        def play(card, seat=USER_SEAT, count=1, max_seat=None, next_seat=None, left=None,
                 extra=b"\0\0\0"):
            trick = player.trick + [(USER_SEAT, card)]
            lead = trick[0][1] % 4
            best = max((p for p in trick if p[1] % 4 == lead),
                       key=lambda p: 14 if p[1] // 4 == 1 else p[1] // 4)[0]
            body = (struct.pack(">hh", seat, count) + bytes([card]) + extra
                    + struct.pack(">hhh", best if max_seat is None else max_seat,
                                  (-1 if len(trick) == 4 else (USER_SEAT + 1) % 4)
                                  if next_seat is None else next_seat,
                                  len(player.hand) if left is None else left))
            client.send(622, body)

        cases = [("play-card", lambda: play(not_held)),
                 ("play-count", lambda: play(held, count=2, extra=bytes([not_held, 0, 0]))),
                 ("play-count", lambda: play(held, extra=bytes([not_held, 0, 0]))),
                 ("body-size", lambda: client.send(622, bytes(10)))]
        if off_colour is not None:
            cases.append(("play-rule", lambda: play(off_colour)))
        for kind, act in cases:
            with self.subTest(kind):
                before = len(server.violations())
                act()
                self.sync(server, client, player.handle)
                self.assertEqual(server.violations()[before:], [kind])
        # Wrong seats and count left are logged, the play itself is taken.
        before = len(server.violations())
        play(held, max_seat=(USER_SEAT + 2) % 4 if player.trick else 3, left=40)
        seat, _, codes, *_ = unpack_play(client.read_until(622)[2])
        self.assertEqual((seat, codes[0]), (USER_SEAT, held))
        server.wait_event("played", seat=USER_SEAT, card=held)
        self.assertEqual(sorted(server.violations()[before:]), ["play-left", "play-seats"])

    def test_the_users_ready_and_expose_are_checked(self):
        server = self.start_hands()
        client = self.seat(self.connect(server))

        def step(act, expected):
            before = len(server.violations())
            act()
            self.sync(server, client)
            self.assertEqual(server.violations()[before:], expected)

        client.read_until(601)
        step(lambda: client.send(611, struct.pack(">h4h", USER_SEAT, 0, 0, 0, 0)), ["expose"])
        step(lambda: client.send(602, struct.pack(">hh", 3, 14)), ["seat-command"])
        deals = [frame for frame in client.frames if frame[0] == 606] or [client.read_until(606)]
        dealt = list(deals[0][2][4:17])
        step(lambda: client.send(602, struct.pack(">hh", USER_SEAT, 14)), ["seat-command"])
        not_held = [1 if EXPOSABLE[i] not in dealt else 0 for i in range(4)]
        held = [1 if EXPOSABLE[i] in dealt else 0 for i in range(4)]
        counts = [5 if h else n for h, n in zip(held, not_held)]
        frames = len(client.frames)
        step(lambda: client.send(611, struct.pack(">h4h", 0, *counts)),
             ["expose", "expose"] if any(not_held) else ["expose"])
        mine = [struct.unpack(">h4h", f[2]) for f in client.frames[frames:] if f[0] == 611]
        mine = [record for record in mine if record[0] == USER_SEAT]
        self.assertEqual(mine, [(USER_SEAT, *held)])
        step(lambda: client.send(611, struct.pack(">h4h", USER_SEAT, 0, 0, 0, 0)), ["expose"])

    def test_a_watcher_sees_whole_hands_and_sends_nothing(self):
        server = self.start_hands()
        client = self.connect(server)
        client.send(3001, struct.pack(">Ihhhhhh", USER_ID, DESK, 1, 0, 1, 2, 3), fixed=True)
        client.read_until(3003)
        persons = client.frames[0][2]
        self.assertEqual(len(persons), 5 * 256)
        records = [struct.unpack_from(">I", persons, offset)[0:1]
                   + struct.unpack_from(">hhhh", persons, offset + 216)
                   for offset in range(0, len(persons), 256)]
        self.assertEqual(records[-1], (USER_ID, 5, DESK, 1, 0))
        self.assertEqual(sorted(r[3] for r in records[:4]), [0, 1, 2, 3])
        self.assertTrue(all(r[1] == 4 and r[0] != USER_ID for r in records[:4]))
        states = [struct.unpack(">Ihh", b) for i, _, b in client.frames if i == 3002]
        self.assertEqual(states[0], (USER_ID, 0, 3))
        player = TablePlayer(client, seat=1, watcher=True)
        player.play_until(606)
        watched_hand = list(player.hand)
        player.play_until(637)
        self.check_hand(player)
        self.assertEqual(sorted(play[2][0] for play in player.plays if play[0] == 1), watched_hand)
        self.assertFalse([w for w in server.seen if w[1] == "received" and w[3] != "id=3011"
                          and w[3] != "id=3001"])
        self.assertEqual(server.violations(), [])

    def test_many_hands_keep_their_totals_and_leaders(self):
        """Twenty hands watched: each leader after the first took the last hand's queen of
        spades, the totals add up, and the table ends after the last."""
        hands = 20
        server = self.start_hands("--seed", "11", hands=hands)
        client = self.connect(server)
        client.send(3001, struct.pack(">Ihhhhhh", USER_ID, DESK, 0, 3, 1, 2, 3), fixed=True)
        player = TablePlayer(client, seat=0, watcher=True)
        totals = [0] * 4
        pig_taker = None
        for number in range(1, hands + 1):
            with self.subTest(hand=number):
                player.play_until(621)
                if pig_taker is not None:
                    self.assertEqual(player.leader, pig_taker)
                player.play_until(637)
                taken = self.check_hand(player, number)
                pig_taker = next(seat for seat in range(4) if 51 in taken[seat])
                totals = [a + b for a, b in zip(totals, player.scores[-1][1])]
                self.assertEqual(player.scores[-1][2], totals)
        _, _, body = player.play_until(3003)
        self.assertEqual(struct.unpack(">hhh2xI", body)[1:3], (0, -1))
        self.assertEqual(len(player.scores), hands)
        server.wait_event("table-ended", hands=hands)
        self.assertFalse([w for w in server.seen if w[1] == "internal-error"])

    def reconnect(self, server, client, **login):
        again = self.connect(server, send_seq=client.send_seq, last_recv=client.last_recv,
                             session_value=client.session_value)
        again.login(**login)
        return again

    def test_recovery_before_the_deal_gives_641(self):
        server = self.start_hands("--fault", "drop@ready")
        client = self.seat(self.connect(server))
        client.read_until(601)
        server.wait_event("disconnected", conn=1)
        again = self.reconnect(server, client)
        _, _, body = again.read_until(641)
        ids = [f[0] for f in again.frames]
        self.assertEqual(ids, [3106, 3002, 3002, 3002, 3002, 3010, 641])
        self.assertEqual(struct.unpack(">Ihh", again.frames[1][2]), (USER_ID, 0, 2))
        hand_number, *marks = struct.unpack_from(">h4h", body)
        self.assertEqual(len(body), 76)
        self.assertEqual(hand_number, 1)
        self.assertEqual(marks[USER_SEAT], -1)
        player = TablePlayer(again)
        again.send(602, struct.pack(">hh", USER_SEAT, 14))
        player.play_until(606)
        player.play_until(637)
        self.check_hand(player)
        self.assertEqual(again.problems, [])
        self.assertEqual(server.violations(), [])

    def test_recovery_in_the_expose_phase_gives_643(self):
        server = self.start_hands("--fault", "drop@expose")
        client = self.seat(self.connect(server))
        first = TablePlayer(client)
        first.play_until(606)
        dealt = first.hand
        server.wait_event("disconnected", conn=1)
        again = self.reconnect(server, client)
        _, _, body = again.read_until(643)
        self.assertEqual(len(body), 96)
        self.assertEqual(struct.unpack_from(">h", body)[0], 1)
        self.assertEqual(hand_string(body[2:56]), dealt)
        records = [struct.unpack_from(">h4h", body, 56 + 10 * i) for i in range(4)]
        self.assertEqual(records[USER_SEAT][0], -1)   # the user had not answered
        self.assertTrue(all(r[0] in (-1, i) for i, r in enumerate(records)))
        player = TablePlayer(again)
        player.hand = list(dealt)
        again.send(611, struct.pack(">h4h", USER_SEAT, 0, 0, 0, 0))
        player.play_until(637)
        self.assertEqual(len(player.plays), 52)
        self.assertEqual(server.violations(), [])

    def test_recovery_during_the_tricks_gives_647_with_the_table_as_it_was(self):
        for play_number in (1, 6, 8, 52 - 4):
            with self.subTest(play_number):
                server = self.start_hands("--fault", f"drop@play:{play_number}", "--fault", "renumber")
                client = self.seat(self.connect(server))
                first = TablePlayer(client)
                with self.assertRaises(ConnectionEnded):
                    while True:
                        first.handle(client.read_frame(timeout=3))
                server.wait_event("disconnected", conn=1)
                self.assertEqual(len(first.plays), play_number)
                if len(first.trick) == 4:
                    # The trick's 623 was lost with the connection: the table moved on without us.
                    first.handle((623, 0, struct.pack(">hh", first.plays[-1][3], 0)))
                    lost = [p[2][0] for p in first.plays[-4:] if p[2][0] % 4 == 2 or p[2][0] in (41, 44, 51)]
                    first.takes[-1] = (first.takes[-1][0], lost)
                again = self.reconnect(server, client)
                _, _, body = again.read_until(647)
                self.assertEqual(again.frames[5][0], 3010)
                self.assertEqual(struct.unpack_from(">I", again.frames[5][2], 24)[0], 0)   # renumbered
                self.assertEqual(again.frames[-1][1], 1)
                self.assertEqual(len(body), 400)
                hand, trick_number = struct.unpack_from(">hh", body)
                leader, highest, turn, led_flag = struct.unpack_from(">hhhh", body, 44)
                in_trick = first.trick
                self.assertEqual((hand, trick_number), (1, len(first.takes) + 1))
                exposures = {r[0]: list(r[1:]) for r in
                             (struct.unpack_from(">h4h", body, 4 + 10 * i) for i in range(4))}
                self.assertEqual(exposures, first.exposed_seats)
                if in_trick:
                    self.assertEqual((leader, led_flag), (in_trick[0][0], 1))
                    self.assertEqual(highest, in_trick[-1][0])
                else:
                    self.assertEqual((leader, highest, led_flag), (-1, -1, 0))
                self.assertEqual(turn, first.turn)
                dealt = hand_string(body[52:106])
                played = hand_string(body[106:160])
                self.assertEqual(sorted(set(dealt) - set(played)), sorted(first.hand))
                self.assertEqual(len(dealt), 13)
                flags = struct.unpack_from(">4h", body, 160)
                self.assertEqual({c for c in range(4) if flags[c]}, first.completed)
                records = [unpack_play(body[168 + 14 * i:182 + 14 * i]) for i in range(4)]
                for seat, record in enumerate(records):
                    sent = [p for p in first.plays[len(first.plays) - len(in_trick):] if p[0] == seat]
                    self.assertEqual(record[0], seat if sent else -1)
                    if sent:
                        self.assertEqual(record, sent[0])
                scores = [struct.unpack_from(">hh", body, 224 + 44 * i) for i in range(4)]
                taken = {}
                for seat, scoring in first.takes:
                    taken.setdefault(seat, []).extend(scoring)
                for seat, (record_seat, count) in enumerate(scores):
                    self.assertEqual(record_seat, seat if taken.get(seat) else -1)
                    self.assertEqual(list(body[228 + 44 * seat:228 + 44 * seat + count]),
                                     taken.get(seat, []))
                # The hand goes on from there.
                player = TablePlayer(again)
                player.hand, player.exposed_seats = list(first.hand), dict(first.exposed_seats)
                player.exposed, player.completed = set(first.exposed), set(first.completed)
                player.trick, player.turn = list(first.trick), first.turn
                if turn == USER_SEAT:
                    player.my_play()
                player.play_until(637)
                self.assertEqual(len(player.plays) + len(first.plays), 52)
                self.assertEqual(again.problems, [])
                self.assertEqual(server.violations(), [])
                server.stop()

    def test_a_watchers_reconnection_gets_state_3_the_start_status_and_647(self):
        server = self.start_hands("--fault", "drop@play:10")
        client = self.connect(server)
        watch = struct.pack(">Ihhhhhh", USER_ID, DESK, 3, 1, 1, 2, 3)
        client.send(3001, watch, fixed=True)
        first = TablePlayer(client, seat=3, watcher=True)
        with self.assertRaises(ConnectionEnded):
            while True:
                first.handle(client.read_frame(timeout=3))
        again = self.connect(server, send_seq=client.send_seq, last_recv=client.last_recv,
                             session_value=client.session_value)
        again.send(3001, watch, fixed=True)
        _, _, body = again.read_until(647)
        self.assertEqual([f[0] for f in again.frames], [3106, 3002, 3002, 3002, 3002, 3002, 3010, 3003, 647])
        self.assertEqual(struct.unpack(">Ihh", again.frames[1][2]), (USER_ID, 0, 3))
        self.assertEqual(struct.unpack_from(">hh", body), (1, 3))
        self.assertEqual(sorted(set(hand_string(body[52:106])) - set(hand_string(body[106:160]))),
                         sorted(first.hand))
        self.assertEqual(server.violations(), [])

    def test_hand_point_faults(self):
        server = self.start_hands("--fault", "hand-failed")
        client = self.seat(self.connect(server))
        self.assertEqual(struct.unpack(">hhh", client.read_until(601)[2]), (0, 1, 0))

        server = self.start_hands("--fault", "version-alarm")
        client = self.seat(self.connect(server))
        _, _, body = client.read_until(602)
        seat, command = struct.unpack(">hh", body)
        self.assertEqual(command, 99)
        self.assertNotEqual(seat, USER_SEAT)

        server = self.start_hands("--fault", "bad-sequence@play:3")
        client = self.seat(self.connect(server))
        player = TablePlayer(client)
        player.play_until(622, 3)
        message_id, seq, _ = client.read_frame()
        self.assertEqual((message_id, seq), (3011, client.last_recv))
        self.assertEqual(client.problems, [("sequence", 3011, client.last_recv)])

    def test_fault_step_syntax(self):
        for args, reason in ((["--fault", "drop@play"], "needs the play number"),
                             (["--fault", "drop@play:53"], "is not from 1 to 52"),
                             (["--fault", "player-leave=x"], "not a whole number"),
                             (["--fault", "drop=3"], "takes no '=' value"),
                             (["--magic-action", "1:all:0"], "SEAT:RECEIVER:TYPE:ID"),
                             (["--magic-action", "4:all:0:1"], "SEAT is 0 to 3"),
                             (["--magic-action", "1:who:0:1"], "are numbers"),
                             (["--exit-answer", "maybe"], "'agree' and 'refuse'")):
            with self.subTest(args):
                result = self.run_refused(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(reason, result.stderr)


if __name__ == "__main__":
    unittest.main()
