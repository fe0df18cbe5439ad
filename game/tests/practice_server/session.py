"""One client connection: reads and checks its frames, answers the login, seats the user, keeps the
connection alive and plays the connection's fault step."""

import asyncio
import struct
import traceback

import framing
import messages as m
from eventlog import event, log, violation
from faults import AFTER_SEATING, CHAT_STEPS, PLAYER_STEPS
from table import PracticeTable

# Verdicts on a received frame.
ACT, SKIP, CLOSE = "act", "skip", "close"


class UserState:
    """What the server remembers of one person id across reconnections."""

    def __init__(self):
        self.server_seq = 0          # last sequence number this server sent
        self.signing_session = 0     # session value the client holds once it has read our frames
        self.client_seq = None       # last sequence number received from the client
        self.client_session = 0      # session value the client's frames are signed with
        self.pending = None          # (base, session value) of a 3010 the client has not yet used
        self.table = None            # the person's table, kept for a reconnection

    def next_server_seq(self):
        self.server_seq = (self.server_seq + 1) & 0xFFFFFFFF or 1
        return self.server_seq


def describe_close(inside_frame, received, expected):
    """The log text for a connection the client closed while a read of expected bytes had
    received bytes: before a frame's first byte a normal close, after it a cut frame."""
    if not inside_frame and received == 0:
        return "closed by the client"
    return f"closed by the client inside a frame ({received} of {expected} bytes of a read)"


class TableSession:
    def __init__(self, server, number, reader, writer, fault):
        self.server = server
        self.options = server.options
        self.keys = server.keys
        self.number = number
        self.reader = reader
        self.writer = writer
        self.fault = fault
        self.fault_used = False      # a hand-point fault acts once per connection
        self.user = None             # UserState once logged in
        self.table = None
        self.muted = False           # silence: frames are still read and checked, nothing is sent
        self.frames_received = 0
        self.frame_clean = True      # the frame being handled broke no rule
        self._inside_frame = False   # a frame's header has been read, its body not yet
        self._tasks = []

    def violation(self, kind, detail):
        """The client broke a rule: logged, and the frame being handled is not clean."""
        self.frame_clean = False
        violation(self.number, kind, detail)

    # ---- sending -------------------------------------------------------------------------

    def send(self, message_id, body, sequence=None, corrupt_digest=False):
        """Sends one session-signed frame. sequence None takes the next number; 0 sends it unnumbered."""
        if self.muted or self.writer.is_closing():
            return
        state = self.user
        if sequence is None:
            sequence = state.next_server_seq()
        frame = bytearray(framing.encode_frame(self.keys, message_id, body, sequence,
                                               state.signing_session))
        if corrupt_digest:
            frame[framing.HEADER_SIZE + len(body)] ^= 0xFF
        self.writer.write(bytes(frame))
        event("sent", conn=self.number, id=message_id, seq=sequence, bytes=len(frame))

    def send_raw(self, data, what):
        if not self.writer.is_closing():
            self.writer.write(data)
            event("sent-raw", conn=self.number, what=what, bytes=len(data))

    # ---- reading -------------------------------------------------------------------------

    async def run(self):
        try:
            if self.fault.name == "refuse":
                event("fault", conn=self.number, name="refuse")
                return
            await self._read_loop()
        except asyncio.TimeoutError:
            log(f"connection {self.number}: idle for {self.options.idle_timeout:g} s, closing")
            event("idle-timeout", conn=self.number)
        except asyncio.IncompleteReadError as error:
            if getattr(self.reader, "reset", None) is not None:
                log(f"connection {self.number}: reset by the client")
            else:
                closed = describe_close(self._inside_frame, len(error.partial), error.expected)
                log(f"connection {self.number}: {closed}")
        except ConnectionError:
            log(f"connection {self.number}: reset by the client")
        except Exception:  # a fault of this server: keep serving the other connections
            log(f"connection {self.number}: internal error\n{traceback.format_exc()}")
            event("internal-error", conn=self.number)
        finally:
            for task in self._tasks:
                task.cancel()
            if self.table is not None:
                self.table.detach(self)
            self.writer.close()
            event("disconnected", conn=self.number, frames=self.frames_received)

    async def _read_exactly(self, count):
        return await asyncio.wait_for(self.reader.readexactly(count), self.options.idle_timeout)

    async def _read_loop(self):
        while True:
            self._inside_frame = False
            header = framing.decode_header(await self._read_exactly(framing.HEADER_SIZE))
            self._inside_frame = True
            if header.length != 0 and not (framing.TRAILER_SIZE <= header.length
                                           <= framing.MAX_CLIENT_LENGTH):
                self.violation("length",
                          f"id {header.message_id} length {header.length}; the stream cannot be "
                          "followed, closing")
                return
            rest = await self._read_exactly(header.length) if header.length else b""
            self.frames_received += 1
            self.frame_clean = True
            verdict = self._check_frame(header, rest)
            if verdict == CLOSE:
                return
            if verdict == ACT or header.message_id == m.LOGIN:  # a bad login still gets its answer
                self._dispatch(header, framing.split_body(header, rest)[0])
            try:
                await asyncio.wait_for(self.writer.drain(), self.options.idle_timeout)
            except ConnectionError:
                pass  # reset: the frames the client sent before it are still read

    # ---- checks --------------------------------------------------------------------------

    def _check_frame(self, header, rest):
        """Logs every violation. ACT: handle the frame; SKIP: read on without acting on it;
        CLOSE: the connection cannot go on."""
        message_id = header.message_id
        if not framing.header_digest_ok(self.keys, header):
            self.violation("header-digest", f"id {message_id} seq {header.sequence}")
        if self.user is None:
            if message_id != m.LOGIN:
                self.violation("not-login", f"first frame has id {message_id}, closing")
                return CLOSE
            self.user = self.server.user_state(self._peek_login_id(header, rest))
        session_value = self._check_sequence(header)
        if header.length:
            body, digest = framing.split_body(header, rest)
            kind = m.client_digest_kind(message_id)
            expected = framing.body_digest(self.keys, kind, body, header.sequence, session_value)
            if digest != expected:
                self.violation("body-digest", f"id {message_id} seq {header.sequence} ({kind}-signed)")
            if rest[-1] != 0:
                self.violation("trailer-end", f"id {message_id}: last trailer byte is not 0")
        if message_id not in m.CLIENT_MESSAGE_IDS:
            self.violation("unknown-id", f"id {message_id} is not a client message")
        elif header.length == 0:
            self.violation("header-only", f"id {message_id} without body and trailer")
            return SKIP
        elif not m.client_body_size_ok(message_id, header.body_length):
            self.violation("body-size", f"id {message_id} with a {header.body_length}-byte body")
            return SKIP
        return ACT

    def _peek_login_id(self, header, rest):
        if header.body_length < m.LoginBody.SIZE:
            return None
        return struct.unpack_from(">I", rest, 0)[0]

    def _check_sequence(self, header):
        """Applies the client's numbering; returns the session value its frame is signed with."""
        state = self.user
        sequence = header.sequence
        if state.pending and sequence == state.pending[0] + 1:
            # First frame after the client took our 3010: new numbering, new session value.
            state.client_seq, state.client_session = sequence, state.pending[1]
            state.pending = None
            return state.client_session
        last = state.client_seq
        if header.message_id == m.LOGIN:
            # Frames may be lost with a dropped connection: a login only has to go forwards.
            if last is not None and sequence <= last:
                self.violation("sequence", f"login seq {sequence} not above {last}")
            if state.pending and sequence > state.pending[0]:
                state.client_session = state.pending[1]
                state.pending = None
        elif last is None or sequence != last + 1:
            self.violation("sequence",
                      f"id {header.message_id} seq {sequence}, expected {None if last is None else last + 1}")
        state.client_seq = sequence
        return state.client_session

    # ---- dispatch ------------------------------------------------------------------------

    def _dispatch(self, header, body):
        message_id = header.message_id
        event("received", conn=self.number, id=message_id, seq=header.sequence)
        if message_id == m.LOGIN:
            self._on_login(body)
            return
        if self.table is None:
            log(f"connection {self.number}: id {message_id} before the table is set up, ignored")
            return
        handler = self._session_handlers().get(message_id) or self.table.game_handlers().get(message_id)
        if handler is None:
            log(f"connection {self.number}: id {message_id} read, no action")
            return
        handler(self, header, body)

    def _session_handlers(self):
        return {m.KEEP_ALIVE: TableSession._on_keep_alive}

    def _on_keep_alive(self, header, body):
        event("keepalive", conn=self.number, seq=header.sequence)
        self.send(m.KEEP_ALIVE, b"")

    # ---- login and seating ---------------------------------------------------------------

    def _on_login(self, body):
        if self.table is not None:
            self.violation("second-login", "login repeated on one connection, ignored")
            return
        if len(body) != m.LoginBody.SIZE:
            log(f"connection {self.number}: login body of {len(body)} bytes, refused")
            self.send(m.LOGIN_REFUSED, m.login_refused_body(), sequence=0)
            return
        login = m.LoginBody.parse(body)
        event("login", conn=self.number, person=login.person_id, desk=login.desk, seat=login.seat,
              watch=login.watch, service=login.service_type, game=login.game_type, sub=login.sub_type)
        if self.fault.name == "silence-login":
            event("fault", conn=self.number, name="silence-login")
            self.muted = True
            return
        if self.fault.name == "refuse-login" or not 0 <= login.seat < 4 or login.desk < 0:
            if self.fault.name == "refuse-login":
                event("fault", conn=self.number, name="refuse-login")
            else:
                log(f"connection {self.number}: desk {login.desk} seat {login.seat}: this server seats "
                    "players on seats 0-3 only, login refused")
            self.send(m.LOGIN_REFUSED, m.login_refused_body(), sequence=0)
            return
        state = self.user
        recovering = state.table is not None and state.table.fits(login.seat, login.watch)
        if not recovering:
            if state.table is not None:
                state.table.hands.stop("a new table")
            state.table = PracticeTable(login.person_id, login.desk, login.seat,
                                        self.options.user_name.encode("gbk"),
                                        self.options.user_nickname.encode("gbk"), self.options,
                                        login.watch)
        self.table = state.table
        self._seat_user(recovering)
        self.table.attach(self)
        self.table.hands.start()
        if self.options.magic_actions and not recovering:
            self._tasks.append(asyncio.ensure_future(self._scripted_actions()))
        if self.fault.name in AFTER_SEATING:
            self._tasks.append(asyncio.ensure_future(self._fault_after_seating()))

    def _seat_user(self, recovering):
        """The login answer. The frames before 3010 go unnumbered (0): the client's numbering is
        realigned by the 3010 itself, whatever an earlier connection left behind. A player who
        comes back to a running hand gets state 2 and, after the 3010, the recovery body of the
        hand's phase instead of the 3003; a watcher gets state 3."""
        table, state = self.table, self.user
        self.send(m.PERSON_LIST_256, m.person_list_body(table.all_persons), sequence=0)
        if table.is_watcher:
            user_state = m.STATE_WATCHER_ENTERED
        else:
            user_state = m.STATE_PLAYER_RECONNECTED if recovering else m.STATE_PLAYER_ENTERED
        self.send(m.PERSON_STATE, m.person_state_body(table.user.person_id, 0, user_state),
                  sequence=0)
        for person in table.bots:
            self.send(m.PERSON_STATE, m.person_state_body(person.person_id, 0, m.STATE_PLAYER_ENTERED),
                      sequence=0)
        if self.fault.name == "renumber":
            self.fault_used = True
            event("fault", conn=self.number, name="renumber")
            state.server_seq = 0
        session_value = self.server.next_session_value()
        outgoing_base = (state.client_seq or 0) + self.options.sequence_jump
        last_incoming = state.server_seq     # the next numbered frame carries last_incoming + 1
        state.pending = (outgoing_base, session_value)
        self.send(m.SESSION, m.session_body(session_value, outgoing_base, last_incoming), sequence=0)
        state.signing_session = session_value
        recovery = table.hands.recovery_message() if recovering else None
        if recovery is None or table.is_watcher:
            self.send(m.START_STATUS, m.start_status_body(m.START_RESULT_STARTED, 0,
                                                          table.user.person_id))
        if recovery is not None:
            self.send(*recovery)
            event("recovered", conn=self.number, id=recovery[0], hand=table.hands.hand_number)
        event("seated", conn=self.number, person=table.user.person_id, seat=table.user_seat,
              base=outgoing_base, watcher=int(table.is_watcher))

    def send_repeated_keep_alive(self):
        """A 3011 that repeats the last sequence number: the client must see a numbering fault."""
        self.send(m.KEEP_ALIVE, b"", sequence=self.user.server_seq)

    async def _scripted_actions(self):
        await asyncio.sleep(self.options.magic_delay)
        self.table.requests.send_scripted_actions()

    # ---- faults --------------------------------------------------------------------------

    async def _fault_after_seating(self):
        await asyncio.sleep(self.fault.delay)
        try:
            await asyncio.wait_for(self._play_fault(self.fault.name), self.options.idle_timeout)
        except ConnectionError:
            log(f"connection {self.number}: fault {self.fault.name} cut short: the connection closed")
        except asyncio.TimeoutError:
            log(f"connection {self.number}: fault {self.fault.name} cut short: the client did not read")

    async def _play_fault(self, name):
        event("fault", conn=self.number, name=name)
        log(f"connection {self.number}: fault {name}")
        body = m.exit_answer_body()
        if name == "wrong-digest":
            self.send(m.EXIT_ANSWER, body, corrupt_digest=True)
        elif name == "bad-sequence":
            self.send_repeated_keep_alive()
        elif name in ("truncated", "truncated-close"):
            frame = framing.encode_frame(self.keys, m.EXIT_ANSWER, body, self.user.next_server_seq(),
                                         self.user.signing_session)
            self.send_raw(frame[:framing.HEADER_SIZE + 10], "truncated")
            if name == "truncated-close":
                await self.writer.drain()
                self.writer.close()
            self.muted = True
        elif name == "oversized":
            self.send_raw(framing.encode_header(self.keys, m.EXIT_ANSWER, 0xFFFFFF00,
                                                self.user.next_server_seq()) + bytes(64), "oversized")
            self.muted = True
        elif name == "unknown-id":
            self.send(m.UNKNOWN_ID, bytes(8))
            self.send(m.KEEP_ALIVE, b"")
        elif name == "drop":
            await self.writer.drain()
            self.writer.close()
        elif name == "silence":
            self.muted = True
        elif name in CHAT_STEPS:
            self.table.play_chat_step(self, name)
        elif name in PLAYER_STEPS:
            self.table.requests.play_step(self, name, self.fault.argument)
        await self.writer.drain()
