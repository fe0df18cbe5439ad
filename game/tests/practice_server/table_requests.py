"""Magic actions, exit requests, leaving and going off line at the practice table: the user's
3040, 3031, 3032, 3005, 3026 and 3027 checked and answered, and the players' own steps."""

import asyncio

import messages as m
from eventlog import event, log

EXIT_AGREED_REASON = 3       # 3026 reason: the others agreed that the person leaves
UNKNOWN_PERSON_ID = 123456789
AGREE, REFUSE = "agree", "refuse"
# The faulty magic-action step: text length field 500 over a text without a zero, an item type
# no catalogue holds, and a body cut to 100 bytes.
BAD_TEXT_LENGTH = 500
BAD_ITEM_TYPE = 65536
SHORT_BODY_SIZE = 100


class TableRequests:
    def __init__(self, table, options):
        self.table = table
        self.options = options
        self.exit_requests = 0       # the user's 3031s so far
        self.pending_bot_exit = None # the player whose exit request waits for the user's 3032

    def handlers(self):
        return {m.MAGIC_ACTION: self.on_magic_action, m.EXIT_REQUEST: self.on_exit_request,
                m.EXIT_ANSWER: self.on_exit_answer, m.QUIT_BEFORE_START: self.on_leave,
                m.PLAYER_LEAVE: self.on_leave, m.WATCHER_LEAVE: self.on_leave}

    def _check_sender(self, session, header, person_id, seat):
        user = self.table.user
        if person_id != user.person_id or seat != user.seat:
            session.violation("sender", f"id {header.message_id} names person {person_id} seat "
                              f"{seat}, the user is {user.person_id} at seat {user.seat}")

    # ---- magic actions --------------------------------------------------------------------

    def on_magic_action(self, session, header, body):
        """The user's 3040: relayed to the whole table, him included, when its frame is clean,
        it names him as the sender and a zero ends its text."""
        seat, item_type, item_id, to_all, sender, receiver, kind, length, text = \
            m.parse_magic_action(body)
        self._check_sender(session, header, sender, seat)
        if text is None:
            session.violation("magic-text", "3040: no zero ends the text")
        if not session.frame_clean:
            log(f"connection {session.number}: magic action not relayed")
            return
        event("magic-relayed", conn=session.number, type=item_type, item=item_id,
              receiver=receiver if receiver != m.MAGIC_TO_ALL else "all", kind=kind,
              bytes=len(text))
        session.send(m.MAGIC_ACTION, body)

    def send_scripted_actions(self):
        """The --magic-action steps: each from the player at its seat."""
        for action in self.options.magic_actions:
            sender = next((person for person in self.table.bots if person.seat == action.seat), None)
            if sender is None:
                log(f"magic action from seat {action.seat}: no server-side player sits there")
                continue
            receiver = self._receiver_id(action.receiver)
            self.table.send(m.MAGIC_ACTION, m.magic_action_body(
                sender.seat, action.item_type, action.item_id, sender.person_id, receiver,
                action.words))
            event("magic-sent", seat=sender.seat, type=action.item_type, item=action.item_id,
                  receiver=receiver if receiver != m.MAGIC_TO_ALL else "all")

    def _receiver_id(self, receiver):
        """'all', 'id=N' or a seat number."""
        if receiver == "all":
            return m.MAGIC_TO_ALL
        if receiver.startswith("id="):
            return int(receiver[3:]) & 0xFFFFFFFF
        seat = int(receiver)
        person = next((p for p in self.table.persons if p.seat == seat), None)
        return person.person_id if person else m.MAGIC_TO_ALL

    def send_bad_actions(self, session):
        sender = self.table.bots[0]
        user = self.table.user
        line = "坏动作".encode("gbk")
        session.send(m.MAGIC_ACTION, m.magic_action_body(
            sender.seat, 0, 1, sender.person_id, user.person_id, line, length=BAD_TEXT_LENGTH,
            terminated=False))
        session.send(m.MAGIC_ACTION, m.magic_action_body(
            sender.seat, BAD_ITEM_TYPE, 1, sender.person_id, user.person_id))
        session.send(m.MAGIC_ACTION, m.magic_action_body(
            sender.seat, 0, 1, sender.person_id, user.person_id)[:SHORT_BODY_SIZE])

    # ---- exit requests --------------------------------------------------------------------

    def on_exit_request(self, session, header, body):
        """The user's 3031 goes back to him and to the players, who answer by --exit-answer: all
        agree, then he leaves (3026 reason 3); a refusal, then 3033."""
        person_id, seat, _ = m.parse_person_state(body)
        self._check_sender(session, header, person_id, seat)
        if not session.frame_clean:
            return
        answers = self.options.exit_answers
        answer = answers[min(self.exit_requests, len(answers) - 1)]
        self.exit_requests += 1
        event("exit-request", conn=session.number, person=person_id, number=self.exit_requests,
              answer=answer)
        session.send(m.EXIT_REQUEST, body)
        user = self.table.user
        asyncio.ensure_future(self._answer_exit_request(answer, user))

    async def _answer_exit_request(self, answer, user):
        await asyncio.sleep(self.options.bot_delay)
        if answer == AGREE:
            self.table.send(m.PLAYER_LEAVE, m.person_state_body(user.person_id, user.seat,
                                                                EXIT_AGREED_REASON))
            self.table.hands.stop("exit agreed")
        else:
            self.table.send(m.EXIT_REFUSED, m.exit_refused_body(user.person_id))
        event("exit-answered", person=user.person_id, answer=answer)

    def ask_to_leave(self, session):
        """The exit-request step: the first player asks; the user's 3032 decides."""
        bot = self.table.bots[0]
        self.pending_bot_exit = bot
        session.send(m.EXIT_REQUEST, m.person_state_body(bot.person_id, bot.seat, 1))

    def on_exit_answer(self, session, header, body):
        answer_id, answer_seat, request_id, request_seat, refuse = m.parse_exit_answer(body)
        self._check_sender(session, header, answer_id, answer_seat)
        bot = self.pending_bot_exit
        if bot is None or (request_id, request_seat) != (bot.person_id, bot.seat):
            session.violation("exit-answer", f"3032 answers {request_id} at seat {request_seat}, "
                              "who asked nothing")
            return
        if refuse not in (0, 1):
            session.violation("exit-answer", f"3032 refuse flag {refuse}")
        if not session.frame_clean:
            return
        self.pending_bot_exit = None
        event("exit-answer", conn=session.number, person=request_id, refuse=refuse)
        if refuse == 0:
            session.send(m.PLAYER_LEAVE, m.person_state_body(bot.person_id, bot.seat,
                                                             EXIT_AGREED_REASON))
            self.table.hands.stop("a player left")

    # ---- leaving --------------------------------------------------------------------------

    def on_leave(self, session, header, body):
        """3005, 3026 and 3027 from the user: checked and logged; the hands stop."""
        names = {m.QUIT_BEFORE_START: "quit-before-start", m.PLAYER_LEAVE: "player-leave",
                 m.WATCHER_LEAVE: "watcher-leave"}
        person_id, seat, third = m.parse_person_state(body)
        self._check_sender(session, header, person_id, seat)
        watcher = header.message_id == m.WATCHER_LEAVE
        if watcher != self.table.is_watcher:
            session.violation("leave-kind", f"id {header.message_id} from a "
                              f"{'watcher' if self.table.is_watcher else 'player'}")
        event(names[header.message_id], conn=session.number, person=person_id, seat=seat,
              value=third)
        self.table.hands.stop("the user left")

    def play_step(self, session, name, argument):
        """The players' steps after seating."""
        bot = self.table.bots[0]
        if name == "magic-bad":
            self.send_bad_actions(session)
        elif name == "exit-request":
            self.ask_to_leave(session)
        elif name == "offline":
            session.send(m.PERSON_OFFLINE, m.person_state_body(bot.person_id, bot.seat, 0))
        elif name == "player-leave":
            session.send(m.PLAYER_LEAVE, m.person_state_body(bot.person_id, bot.seat, argument))
            self.table.hands.stop("a player left")
        elif name == "unknown-leave":
            session.send(m.PLAYER_LEAVE, m.person_state_body(UNKNOWN_PERSON_ID, -1, 0))
