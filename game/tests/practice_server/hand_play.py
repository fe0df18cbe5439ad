"""Whole hands at the practice table: 601 to 637 with the server-side players' choices, the checks
of the user's 602, 611 and 622, the recovery bodies of a reconnection and the hand-point faults."""

import asyncio
import random
import traceback

import pig_messages as pm
import pig_rules as rules
from eventlog import event, log
from messages import START_STATUS, start_status_body

# Phases of the table, as a reconnection sees them.
IDLE, READY, EXPOSE, PLAY, BETWEEN, ENDED = "idle", "ready", "expose", "play", "between", "ended"
TRICKS_PER_HAND = rules.CARDS_PER_SEAT
START_MARK_READY = 1
START_MARK_SHOW_BUTTON = -1


class HandPlay:
    """The hands of one table. It outlives a connection: while no connection is attached the
    server-side players wait, and a reconnection gets the recovery body of the current phase."""

    def __init__(self, table, hands, bot_delay, seed, first_hand_delay=0.0):
        self.table = table
        self.hands_to_play = hands
        self.bot_delay = bot_delay
        self.first_hand_delay = first_hand_delay
        self.seed = random.randrange(1 << 30) if seed is None else seed
        self.phase = IDLE
        self.hand_number = 0
        self.totals = [0] * rules.SEATS
        self.wins = [0] * rules.SEATS
        self.losses = [0] * rules.SEATS
        self.draws = [0] * rules.SEATS
        self.pig_taker = None
        self.plays_in_hand = 0
        self._changed = asyncio.Event()
        self._task = None

    # ---- the user's seat ------------------------------------------------------------------

    @property
    def my_seat(self):
        """The user's seat, or for a watcher the watched seat."""
        return self.table.user_seat

    def is_user_turn_seat(self, seat):
        return not self.table.is_watcher and seat == self.table.user_seat

    def is_bot(self, seat):
        return not self.is_user_turn_seat(seat)

    # ---- running --------------------------------------------------------------------------

    def start(self):
        if self._task is None and self.hands_to_play > 0:
            self._task = asyncio.ensure_future(self._run())

    def stop(self, why):
        if self.phase != ENDED:
            log(f"hands stopped: {why}")
            event("hands-stopped", why=why)
        self.phase = ENDED
        if self._task is not None:
            self._task.cancel()

    @property
    def running(self):
        return self.phase not in (IDLE, ENDED)

    def poke(self):
        self._changed.set()

    async def _until(self, condition):
        while not condition():
            self._changed.clear()
            await self._changed.wait()

    async def _bot_pause(self):
        """A player's time for a move. When the connection was gone meanwhile he takes his time
        again from the reconnection on, so that the client has rebuilt its table from the
        recovery body before his move comes."""
        await asyncio.sleep(self.bot_delay)
        while not self.table.connected:
            await self._until(lambda: self.table.connected)
            await asyncio.sleep(self.bot_delay)

    async def _run(self):
        try:
            await asyncio.sleep(self.first_hand_delay)
            for number in range(1, self.hands_to_play + 1):
                if not await self._play_hand(number):
                    return
                await self._bot_pause()
            closer = self.table.bots[0]
            self.table.send(START_STATUS, start_status_body(0, -1, closer.person_id))
            self.phase = ENDED
            event("table-ended", hands=self.hands_to_play)
        except asyncio.CancelledError:
            raise
        except Exception:  # a fault of this server: the table stops, the connection stays
            log(f"hand play failed\n{traceback.format_exc()}")
            event("internal-error", where="hands")
            self.phase = ENDED

    # ---- one hand -------------------------------------------------------------------------

    async def _play_hand(self, number):
        rng = rules.hand_rng(self.seed, number)
        self.hand_number = number
        self.hands = rules.deal(rng)
        self.dealt = [list(hand) for hand in self.hands]
        self.played = [[] for _ in range(rules.SEATS)]
        self.taken = [[] for _ in range(rules.SEATS)]
        self.exposures = [None] * rules.SEATS      # the 611 counts of each seat once it answered
        self.ready = set()
        self.completed = set()
        self.trick = None
        self.trick_number = 0
        self.trick_records = [None] * rules.SEATS
        self.plays_in_hand = 0
        await self._until(lambda: self.table.connected)

        if self.table.take_fault("hand-failed"):
            self.table.send(pm.HAND_START, pm.hand_start_body(number, 0))
            self.stop("hand-failed")
            return False
        self.phase = READY
        self.table.send(pm.HAND_START, pm.hand_start_body(number, 1))
        event("hand-start", hand=number)
        self.table.drop_if_fault("drop@ready")

        for seat in range(rules.SEATS):
            if self.is_bot(seat):
                await self._bot_pause()
                if self.table.take_fault("version-alarm"):
                    self.table.send(pm.SEAT_COMMAND, pm.seat_command_body(
                        seat, pm.SEAT_COMMAND_VERSION_ALARM))
                    self.stop("version-alarm")
                    return False
                self._set_ready(seat)
        await self._until(lambda: len(self.ready) == rules.SEATS)
        event("all-ready", hand=number)

        self.phase = EXPOSE
        self.table.send(pm.DEAL, pm.deal_body(self.hands[self.my_seat]))
        event("dealt", hand=number, cards=len(self.hands[self.my_seat]))
        self.table.drop_if_fault("drop@expose")
        for seat in range(rules.SEATS):
            if self.is_bot(seat):
                await self._bot_pause()
                chosen = {card for card in rules.EXPOSABLE
                          if card in self.hands[seat] and rng.random() < 0.5}
                self._set_exposure(seat, rules.expose_counts(chosen))
        await self._until(lambda: None not in self.exposures)

        self.phase = PLAY
        if self.pig_taker is None:
            leader = next(seat for seat in range(rules.SEATS) if rules.CLUBS_TWO in self.hands[seat])
        else:
            leader = self.pig_taker
        self.table.send(pm.START_PLAY, pm.start_play_body(leader))
        for trick_number in range(1, TRICKS_PER_HAND + 1):
            self.trick_number = trick_number
            self.trick = rules.Trick(leader)
            self.trick_records = [None] * rules.SEATS
            while not self.trick.complete:
                seat = self.trick.next_seat()
                if self.is_bot(seat):
                    await self._bot_pause()
                    choices = rules.legal_plays(self.hands[seat], self.trick, self.exposed(),
                                                self.completed)
                    self._play(seat, rng.choice(choices))
                else:
                    done = len(self.trick.plays)
                    await self._until(lambda: len(self.trick.plays) > done)
            leader = self._end_trick()
        self._score_hand()
        return True

    def exposed(self):
        return {card for counts in self.exposures if counts for card in rules.exposed_from_counts(counts)}

    def _set_ready(self, seat):
        self.ready.add(seat)
        self.table.send(pm.SEAT_COMMAND, pm.seat_command_body(seat, pm.SEAT_COMMAND_READY))
        self.poke()

    def _set_exposure(self, seat, counts):
        self.exposures[seat] = counts
        self.table.send(pm.EXPOSE, pm.expose_body(seat, counts))
        event("exposed", seat=seat, counts=",".join(map(str, counts)))
        self.poke()

    def _play(self, seat, code):
        """Applies a legal play and sends it with the server's own max and next seats."""
        left = len(self.hands[seat])
        self.trick.plays.append((seat, code))
        self.hands[seat].remove(code)
        self.played[seat].append(code)
        record = (seat, [code], self.trick.max_seat(), self.trick.next_seat(), left)
        self.trick_records[seat] = record
        self.table.send(pm.PLAY_CARDS, pm.play_body(*record))
        self.plays_in_hand += 1
        event("played", hand=self.hand_number, trick=self.trick_number, seat=seat, card=code,
              play=self.plays_in_hand)
        self.table.play_fault_at(self.plays_in_hand)
        self.poke()

    def _end_trick(self):
        winner = self.trick.max_seat()
        scoring = [code for _, code in self.trick.plays if rules.is_scoring(code)]
        self.taken[winner] += scoring
        self.completed.add(self.trick.led_colour)
        self.table.send(pm.SCORE_CARDS, pm.score_cards_body(winner, scoring))
        return winner

    def _score_hand(self):
        exposed = self.exposed()
        scores = [rules.score_taken(self.taken[seat], exposed) for seat in range(rules.SEATS)]
        for seat, score in enumerate(scores):
            self.totals[seat] += score
            self.wins[seat] += score > 0
            self.losses[seat] += score < 0
            self.draws[seat] += score == 0
        pig = [rules.pig_part(self.taken[seat], exposed) for seat in range(rules.SEATS)]
        self.table.send(pm.HAND_SCORE, pm.hand_score_body(
            [pig, scores, self.totals, self.wins, self.losses, self.draws]))
        self.pig_taker = next(seat for seat in range(rules.SEATS) if rules.PIG in self.taken[seat])
        self.phase = BETWEEN
        event("hand-scored", hand=self.hand_number, scores=",".join(map(str, scores)))

    # ---- the user's messages --------------------------------------------------------------

    def on_user_ready(self, session, seat):
        if self.phase != READY or self.table.is_watcher or self.table.user_seat in self.ready:
            session.violation("seat-command", f"ready from seat {seat} in phase {self.phase}")
            return
        if seat != self.table.user_seat:
            session.violation("seat-command", f"ready names seat {seat}, the user sits at "
                              f"{self.table.user_seat}")
        self._set_ready(self.table.user_seat)

    def on_user_expose(self, session, body):
        seat, counts = pm.parse_expose(body)
        me = self.table.user_seat
        if self.phase != EXPOSE or self.table.is_watcher or self.exposures[me] is not None:
            session.violation("expose", f"611 in phase {self.phase}")
            return
        if seat != me:
            session.violation("expose", f"611 names seat {seat}, the user sits at {me}")
        held = [1 if count > 0 and card in self.hands[me] else 0
                for card, count in zip(rules.EXPOSABLE, counts)]
        if any(count > 0 and not ok for count, ok in zip(counts, held)):
            session.violation("expose", f"611 exposes cards not held: {counts}")
        self._set_exposure(me, held)

    def on_user_play(self, session, body):
        """A client 622, checked for turn, card held, legality, count and seats."""
        seat, count, codes, max_seat, next_seat, left = pm.parse_play(body)
        me = self.table.user_seat
        if (self.phase != PLAY or self.table.is_watcher or self.trick is None
                or self.trick.complete or self.trick.next_seat() != me):
            session.violation("play-turn", f"622 from seat {seat} when it is not the user's turn")
            return
        if count != 1 or any(codes[1:]):
            session.violation("play-count", f"622 with count {count} and codes {list(codes)}")
            return
        code = codes[0]
        problem = rules.play_problem(self.hands[me], code, self.trick, self.exposed(), self.completed)
        if problem == "card-not-held":
            session.violation("play-card", f"622 plays {code}, not in the user's hand")
            return
        if problem is not None:
            session.violation("play-rule", f"622 plays {code}: {problem}")
            return
        after = rules.Trick(self.trick.leader, self.trick.plays + [(me, code)])
        if (seat, max_seat, next_seat) != (me, after.max_seat(), after.next_seat()):
            session.violation("play-seats", f"622 says seat {seat}, max {max_seat}, next {next_seat}; "
                              f"expected {me}, {after.max_seat()}, {after.next_seat()}")
        if left != len(self.hands[me]):
            session.violation("play-left", f"622 says {left} cards left, the hand holds "
                              f"{len(self.hands[me])}")
        self._play(me, code)

    # ---- recovery -------------------------------------------------------------------------

    def recovery_message(self):
        """(id, body) that rebuilds the current phase for a reconnecting client, or None."""
        me = self.my_seat
        if self.phase in (READY, BETWEEN):
            # Between two hands nobody is ready yet and the next 601 shows the start button;
            # the 641 still ends the client's recovery, so that 601 is not dropped.
            ready = self.ready if self.phase == READY else set()
            marks = [START_MARK_READY if seat in ready else 0 for seat in range(rules.SEATS)]
            if self.phase == READY and not self.table.is_watcher and me not in ready:
                marks[me] = START_MARK_SHOW_BUTTON
            rows = [self.totals, self.wins, self.losses, self.draws]
            return pm.RECOVER_TABLE, pm.recover_table_body(self.hand_number, marks, rows)
        exposures = [(seat, counts) if counts is not None else None
                     for seat, counts in enumerate(self.exposures)] if self.running else []
        if self.phase == EXPOSE:
            return pm.RECOVER_HAND, pm.recover_hand_body(self.hand_number, self.hands[me], exposures)
        if self.phase == PLAY:
            trick = self.trick
            started = bool(trick.plays)
            scores = [(seat, taken) if taken else None for seat, taken in enumerate(self.taken)]
            return pm.RECOVER_PLAY, pm.recover_play_body(
                self.hand_number, self.trick_number, exposures,
                trick.leader if started else -1, trick.plays[-1][0] if started else -1,
                trick.next_seat(), 1 if started else 0, self.dealt[me], self.played[me],
                [1 if c in self.completed else 0 for c in range(4)], self.trick_records, scores)
        return None
