"""The listener: accepts connections on loopback, gives each its fault step, stops at its time limit."""

import asyncio
import random

from eventlog import event, log
from session import TableSession, UserState

LOOPBACK = "127.0.0.1"


class ResetTolerantReader(asyncio.StreamReader):
    """A connection's incoming stream that keeps the bytes the client sent before it reset the
    connection, as a server's own reads would return them: asyncio's reader drops them once the
    connection fails, and a write to the reset connection (a relay, an answer) can fail before
    they are read. The reset ends the stream after them; its error is kept in `reset`."""

    reset = None

    def set_exception(self, exc):
        if isinstance(exc, ConnectionError):
            self.reset = exc
            self.feed_eof()
        else:
            super().set_exception(exc)


class PracticeServer:
    def __init__(self, options, keys, fault_plan):
        self.options = options
        self.keys = keys
        self.fault_plan = fault_plan
        self._users = {}
        self._random = random.Random(options.seed)
        self._connections = 0
        self._sessions = set()
        self._stop = None
        self._stop_reason = None

    def user_state(self, person_id):
        """Kept per person id, so a reconnection continues the numbering of the last connection."""
        if person_id is None:
            return UserState()
        return self._users.setdefault(person_id, UserState())

    def next_session_value(self):
        return self._random.randrange(1, 0x100000000)

    async def _on_connection(self, reader, writer):
        self._connections += 1
        number = self._connections
        if number > self.options.max_connections:
            log(f"connection {number}: over the limit of {self.options.max_connections}, refused")
            writer.close()
            self.stop("connection-limit")
            return
        fault = self.fault_plan.for_connection(number)
        event("connected", conn=number, fault=fault.name)
        session = TableSession(self, number, reader, writer, fault)
        self._sessions.add(session)
        try:
            await session.run()
        finally:
            self._sessions.discard(session)

    async def serve(self):
        """Runs until the time limit, the connection limit or stop(); returns the reason."""
        self._stop = asyncio.Event()
        listener = await asyncio.get_running_loop().create_server(
            lambda: asyncio.StreamReaderProtocol(ResetTolerantReader(), self._on_connection),
            LOOPBACK, self.options.port)
        port = listener.sockets[0].getsockname()[1]
        print(f"LISTENING {LOOPBACK} {port}", flush=True)
        log(f"listening on {LOOPBACK}:{port} for at most {self.options.max_run_time:g} s")
        try:
            await asyncio.wait_for(self._stop.wait(), self.options.max_run_time)
            reason = self._stop_reason
        except asyncio.TimeoutError:
            reason = "time-limit"
        listener.close()
        for session in list(self._sessions):
            session.writer.close()
        await listener.wait_closed()
        await asyncio.sleep(0)  # let the closed sessions finish their logs
        event("stopped", reason=reason)
        log(f"stopped ({reason})")
        return reason

    def stop(self, reason):
        self._stop_reason = reason
        if self._stop is not None:
            self._stop.set()
