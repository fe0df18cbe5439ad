"""Tests of the practice server, run as a process and driven by a tiny client of this file's own
(its framing is written here again from the protocol rules, not taken from the server)."""

import hashlib
import os
import queue
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from integrity_keys import KeysFileError, parse_integrity_keys  # noqa: E402

TAG = b"Tk9#"
SHARED = 0x0BADF00D
OPENING = 305419896
CLOSING = 0xCAFEBABE
KEYS_TEXT = f"""; practice keys
[integrity]
header_tag = {TAG.decode()}
shared_constant = 0x{SHARED:08X}
opening_constant = {OPENING}
closing_constant = 0x{CLOSING:x}
"""
USER_ID = 4242
USER_SEAT = 2
DESK = 7
# Ids the client takes without a body-digest check.
EXEMPT = ({3002, 3003, 3004, 3009, 3010, 3011, 3016, 3027, 3033, 3806, 3817, 3819, 3821}
          | {base + 50 * k for base in (3106, 3107, 3110, 3111) for k in range(9)})
WAIT = 5.0
BOT_IDS = (900001, 900002, 900003)   # the server's players at seats 0, 1, 3


def chat(text, sender=USER_ID, seat=USER_SEAT, zero=True):
    """A chat body: 48-byte head {sender, seat, watch, face, colour, size, 5 styles, text length},
    the text and (unless zero is False) its terminating zero."""
    head = struct.pack(">Ihh20sIh5hh2x", sender, seat, -1, "宋体".encode("gbk"), 0xFF, 9,
                       0, 0, 0, 0, 0, len(text))
    return head + text + (b"\0" if zero else b"")


def chat_sender_and_text(body):
    """The head's sender id and the bytes after the head."""
    return struct.unpack_from(">I", body)[0], body[48:]


def md5(data):
    return hashlib.md5(data).digest()


def be32(value):
    return struct.pack(">I", value)


class ConnectionEnded(Exception):
    pass


class TinyClient:
    """Plays the client's side of the table protocol: numbering, digests and the receive checks."""

    def __init__(self, port, send_seq=0, last_recv=0, session_value=0):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
        self.send_seq = send_seq
        self.last_recv = last_recv
        self.session_value = session_value
        self.problems = []        # receive checks that failed
        self.frames = []          # (id, seq, body) in order

    def close(self):
        self.sock.close()

    # sending
    def frame(self, message_id, body=b"", fixed=False, seq=None, header_tag=TAG, bad_digest=False,
              header_only=False):
        if seq is None:
            self.send_seq += 1
            seq = self.send_seq
        length = 0 if header_only else len(body) + 17
        header = (struct.pack(">HHII", message_id, 0, length, seq)
                  + md5(struct.pack(">HII", message_id, length, seq) + header_tag) + bytes(4))
        if header_only:
            return header
        if fixed:
            digest = md5(body + be32(OPENING) + be32(SHARED) + be32(CLOSING))
        else:
            digest = md5(body + be32(seq) + be32(SHARED) + be32(self.session_value))
        if bad_digest:
            digest = bytes([digest[0] ^ 1]) + digest[1:]
        return header + body + digest + b"\0"

    def jump(self, count):
        """Skips numbers as a faulty client would; gives the number to send."""
        self.send_seq += count
        return self.send_seq

    def send(self, message_id, body=b"", **kwargs):
        self.sock.sendall(self.frame(message_id, body, **kwargs))

    def login(self, person_id=USER_ID, desk=DESK, seat=USER_SEAT):
        self.send(3001, struct.pack(">Ihhhhhh", person_id, desk, seat, -1, 1, 2, 3), fixed=True)

    # receiving
    def read_exactly(self, count, timeout=WAIT):
        self.sock.settimeout(timeout)
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise ConnectionEnded(f"closed after {len(data)} of {count} bytes")
            data += chunk
        return data

    def read_header(self, timeout=WAIT):
        header = self.read_exactly(32, timeout)
        message_id, _, length, seq = struct.unpack_from(">HHII", header)
        return message_id, length, seq

    def read_frame(self, timeout=WAIT):
        message_id, length, seq = self.read_header(timeout)
        if seq != 0:
            if seq <= self.last_recv:
                self.problems.append(("sequence", message_id, seq))
            else:
                self.last_recv = seq
        body = b""
        if length:
            rest = self.read_exactly(length, timeout)
            body, digest = rest[:length - 17], rest[length - 17:length - 1]
            expected = md5(body + be32(self.last_recv) + be32(SHARED) + be32(self.session_value))
            if message_id not in EXEMPT and digest != expected:
                self.problems.append(("digest", message_id, seq))
        self.frames.append((message_id, seq, body))
        if message_id == 3010:
            self.session_value, self.send_seq, self.last_recv = struct.unpack_from(">8xI4xI4xI", body)
            self.send(3011)
        return message_id, seq, body

    def read_until(self, wanted_id, timeout=WAIT):
        while True:
            frame = self.read_frame(timeout)
            if frame[0] == wanted_id:
                return frame

    def expect_nothing(self, seconds):
        """True when no byte arrives for the given time and the connection stays open."""
        self.sock.settimeout(seconds)
        try:
            data = self.sock.recv(1)
        except socket.timeout:
            return True
        return False if data else "closed"


class ServerProcess:
    """The practice server as a process; collects its EVENT lines."""

    def __init__(self, keys_path, *args):
        self.process = subprocess.Popen(
            [sys.executable, *os.environ.get("PRACTICE_SERVER_PYFLAGS", "").split(),
             os.path.join(HERE, "practice_server.py"), "--keys", keys_path,
             "--seed", "5", *args],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, encoding="utf-8")
        line = self.process.stdout.readline().split()
        if line[:2] != ["LISTENING", "127.0.0.1"]:
            self.process.kill()
            raise AssertionError(f"no LISTENING line: {line} {self.process.stderr.read()}")
        self.port = int(line[2])
        self.events = queue.Queue()
        self.seen = []
        self.stderr_lines = []
        threading.Thread(target=self._pump, args=(self.process.stdout, self.events), daemon=True).start()
        threading.Thread(target=self._collect_stderr, daemon=True).start()

    @staticmethod
    def _pump(stream, sink):
        for line in stream:
            sink.put(line.split())

    def _collect_stderr(self):
        for line in self.process.stderr:
            self.stderr_lines.append(line)

    def wait_event(self, name, /, timeout=WAIT, **fields):
        """The first EVENT line with that name and fields, seen already or arriving in time."""
        wanted = {f"{key}={value}" for key, value in fields.items()}
        for words in self.seen:
            if words[1] == name and wanted <= set(words[2:]):
                return words
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                words = self.events.get(timeout=deadline - time.monotonic())
            except queue.Empty:
                break
            if words and words[0] == "EVENT":
                self.seen.append(words)
                if words[1] == name and wanted <= set(words[2:]):
                    return words
        raise AssertionError(f"no event {name} {fields}; seen {self.seen}")

    def violations(self):
        self.drain()
        return [word.split("=", 1)[1] for words in self.seen if words[1] == "violation"
                for word in words[2:] if word.startswith("kind=")]

    def drain(self):
        while True:
            try:
                words = self.events.get_nowait()
            except queue.Empty:
                return
            if words and words[0] == "EVENT":
                self.seen.append(words)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=WAIT)
        self.process.stdout.close()
        self.process.stderr.close()


class ServerTestCase(unittest.TestCase):
    def setUp(self):
        handle, self.keys_path = tempfile.mkstemp(suffix=".ini")
        with os.fdopen(handle, "w") as file:
            file.write(KEYS_TEXT)
        self.addCleanup(os.remove, self.keys_path)

    def start_server(self, *args):
        server = ServerProcess(self.keys_path, "--max-run-time", "30", *args)
        self.addCleanup(server.stop)
        return server

    def run_refused(self, *args):
        """Runs the server with options that must stop it at once; gives the finished process."""
        return subprocess.run([sys.executable, os.path.join(HERE, "practice_server.py"),
                               "--keys", self.keys_path, *args],
                              capture_output=True, text=True, timeout=WAIT)

    def connect(self, server, **state):
        client = TinyClient(server.port, **state)
        self.addCleanup(client.close)
        return client

    def seat(self, client):
        client.login()
        client.read_until(3003)
        return client


class KeysFileTests(unittest.TestCase):
    def test_valid_file_gives_the_four_keys(self):
        keys = parse_integrity_keys(KEYS_TEXT + "\n[other]\nanything = goes\n")
        self.assertEqual((keys.header_tag, keys.shared_constant, keys.opening_constant,
                          keys.closing_constant), (TAG, SHARED, OPENING, CLOSING))
        self.assertNotIn("Tk9", repr(keys))

    def test_malformed_files_are_refused_without_showing_values(self):
        good = dict(header_tag="Tk9#", shared_constant="0x0BADF00D", opening_constant="305419896",
                    closing_constant="0xCAFEBABE")

        def text(**changes):
            values = {**good, **changes}
            return "[integrity]\n" + "".join(f"{key} = {value}\n" for key, value in values.items()
                                             if value is not None)
        cases = {
            "missing key": text(closing_constant=None),
            "short tag": text(header_tag="Tk9"),
            "tag with space": text(header_tag="T k9"),
            "hex too long": text(shared_constant="0x123456789"),
            "leading zero": text(opening_constant="0305419896"),
            "above 32 bits": text(opening_constant="4294967296"),
            "unknown key": text() + "sharedconstant = 1\n",
            "twice": text() + "shared_constant = 1\n",
            "indented": text().replace("header_tag", " header_tag"),
            "no section": text().replace("[integrity]\n", ""),
            "upper-case key": text().replace("header_tag", "Header_Tag"),
            "empty": "",
        }
        for name, case in cases.items():
            with self.subTest(name):
                with self.assertRaises(KeysFileError) as caught:
                    parse_integrity_keys(case)
                self.assertNotIn("BADF00D", str(caught.exception))
                self.assertNotIn("305419896", str(caught.exception))


class StartUpTests(ServerTestCase):
    def test_bad_keys_file_or_options_exit_with_a_reason(self):
        with open(self.keys_path, "w") as file:
            file.write("[integrity]\nheader_tag = ABCD\n")
        for args, reason in (([], "missing key"), (["--fault", "nonsense"], "unknown fault")):
            with self.subTest(reason):
                result = self.run_refused(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(reason, result.stderr)
                self.assertNotIn("LISTENING", result.stdout)

    def test_stops_by_itself_at_its_time_limit(self):
        server = ServerProcess(self.keys_path, "--max-run-time", "1")
        self.addCleanup(server.stop)
        client = self.connect(server)
        self.seat(client)
        started = time.monotonic()
        self.assertEqual(server.process.wait(timeout=WAIT), 0)
        self.assertLess(time.monotonic() - started, 3)
        server.wait_event("stopped", reason="time-limit")
        with self.assertRaises(ConnectionEnded):
            for _ in range(10):
                client.read_frame(timeout=2)

    def test_idle_connection_is_closed(self):
        server = self.start_server("--idle-timeout", "0.5")
        client = self.connect(server)
        self.seat(client)
        client.read_until(3011)   # answer to the 3011 sent on 3010
        with self.assertRaises(ConnectionEnded):
            client.read_frame(timeout=3)
        server.wait_event("idle-timeout")


class SessionTests(ServerTestCase):
    def test_login_reaches_the_seated_state(self):
        server = self.start_server()
        client = self.connect(server)
        client.login()
        client.read_until(3003)
        ids = [frame[0] for frame in client.frames]
        self.assertEqual(ids, [3106, 3002, 3002, 3002, 3002, 3010, 3003])
        self.assertEqual(client.problems, [])
        self.assertEqual([frame[1] for frame in client.frames[:6]], [0] * 6)

        persons = client.frames[0][2]
        self.assertEqual(len(persons), 4 * 256)
        seats = {}
        for offset in range(0, len(persons), 256):
            record = persons[offset:offset + 256]
            person_id, = struct.unpack_from(">I", record, 0)
            nickname = record[38:72].split(b"\0")[0].decode("gbk")
            status, desk, seat, watch = struct.unpack_from(">hhhh", record, 216)
            self.assertEqual((status, desk, watch), (4, DESK, -1))
            seats[seat] = (person_id, nickname)
        self.assertEqual(sorted(seats), [0, 1, 2, 3])
        self.assertEqual(seats[USER_SEAT][0], USER_ID)
        self.assertEqual(sorted(name for seat, (_, name) in seats.items() if seat != USER_SEAT),
                         sorted(["练习甲", "练习乙", "练习丙"]))
        self.assertEqual(len({person_id for person_id, _ in seats.values()}), 4)

        states = [struct.unpack(">Ihh", body) for message_id, _, body in client.frames if message_id == 3002]
        self.assertEqual(states[0], (USER_ID, 0, 1))
        self.assertEqual(sorted(state[0] for state in states), sorted(p for p, _ in seats.values()))
        self.assertTrue(all(state[1:] == (0, 1) for state in states))

        _, result, reason, person_id = struct.unpack(">hhh2xI", client.frames[-1][2])
        self.assertEqual((result, reason, person_id), (1, 0, USER_ID))
        self.assertEqual(client.frames[-1][1], client.last_recv)
        self.assertGreater(client.frames[-1][1], 0)

        client.read_until(3011)   # the reply to our 3011 after the 3010
        server.wait_event("seated", person=USER_ID, seat=USER_SEAT)
        server.wait_event("keepalive", seq=client.send_seq)
        self.assertEqual(client.problems, [])
        self.assertEqual(server.violations(), [])

    def test_login_for_a_seat_that_cannot_be_served_or_too_short_is_refused(self):
        server = self.start_server()
        cases = {
            "watcher": lambda c: c.login(seat=-1),
            "joint seat": lambda c: c.login(seat=5),
            "short body": lambda c: c.send(3001, struct.pack(">Ihh", USER_ID, DESK, 0), fixed=True),
        }
        for name, act in cases.items():
            with self.subTest(name):
                client = self.connect(server)
                act(client)
                message_id, _, body = client.read_frame()
                self.assertEqual((message_id, len(body)), (3004, 6))

    def test_keep_alive_is_answered_each_time(self):
        server = self.start_server()
        client = self.seat(self.connect(server))
        answers = []
        for _ in range(3):
            client.send(3011)
            answers.append(client.read_until(3011)[1])
        self.assertEqual(answers, sorted(answers))
        self.assertEqual(len(set(answers)), 3)
        self.assertEqual(client.problems, [])
        self.assertEqual(server.violations(), [])

    def test_ready_seat_is_relayed_and_the_other_players_follow(self):
        server = self.start_server()
        client = self.seat(self.connect(server))
        client.send(602, struct.pack(">hh", USER_SEAT, 14))
        ready = {struct.unpack(">hh", client.read_until(602)[2]) for _ in range(4)}
        self.assertEqual(ready, {(seat, 14) for seat in range(4)})
        server.wait_event("all-ready")
        self.assertEqual(client.problems, [])

    def test_reconnection_continues_the_numbering(self):
        server = self.start_server()
        first = self.seat(self.connect(server))
        first.read_until(3011)
        first.close()
        server.wait_event("disconnected", conn=1)
        second = self.connect(server, send_seq=first.send_seq, last_recv=first.last_recv,
                              session_value=first.session_value)
        self.seat(second)
        self.assertEqual(second.problems, [])
        self.assertGreater(second.send_seq, first.send_seq)
        self.assertNotEqual(second.session_value, first.session_value)
        second.send(3011)
        second.read_until(3011)
        self.assertEqual(server.violations(), [])


class ChatRelayTests(ServerTestCase):
    """The user's chat lines go to the whole table, the user included, when they keep the rules."""

    def test_good_lines_come_back_as_sent(self):
        server = self.start_server()
        client = self.seat(self.connect(server))
        line = "练习者(player)说：你好".encode("gbk")
        for message_id, fixed in ((3009, True), (3021, False)):
            with self.subTest(message_id):
                body = chat(line)
                client.send(message_id, body, fixed=fixed)
                self.assertEqual(client.read_until(message_id)[2], body)
                server.wait_event("chat-relayed", id=message_id, sender=USER_ID, bytes=len(line))
        # The longest line: 399 bytes of text and its zero.
        longest = chat(b"x" * 399)
        client.send(3021, longest)
        self.assertEqual(client.read_until(3021)[2], longest)
        self.assertEqual(client.problems, [])
        self.assertEqual(server.violations(), [])

    def test_bad_lines_are_logged_and_not_relayed(self):
        text = b"player: hello"
        cases = [
            ("body-digest", 3021, lambda c: c.send(3021, chat(text), bad_digest=True)),
            ("body-digest", 3009, lambda c: c.send(3009, chat(text))),   # not fixed-signed
            ("chat-text", 3021, lambda c: c.send(3021, chat(text, zero=False))),
            ("chat-sender", 3009, lambda c: c.send(3009, chat(text, sender=BOT_IDS[0]), fixed=True)),
            ("body-size", 3021, lambda c: c.send(3021, chat(b"")[:48])),
            ("body-size", 3021, lambda c: c.send(3021, chat(b"y" * 400))),
        ]
        server = self.start_server()
        client = self.seat(self.connect(server))
        client.read_until(3011)
        for kind, message_id, act in cases:
            with self.subTest(f"{kind} {message_id}"):
                before, frames = len(server.violations()), len(client.frames)
                act(client)
                client.send(3011)            # read on: the keep-alive is answered, no chat line
                client.read_until(3011)
                self.assertEqual(server.violations()[before:], [kind])
                self.assertFalse([f for f in client.frames[frames:] if f[0] in (3009, 3021)])
        self.assertFalse([words for words in server.seen if words[1] == "chat-relayed"])


class ClientFaultTests(ServerTestCase):
    """Frames that break the rules are logged; only an unreadable stream ends the connection."""

    def test_bad_client_frames_are_logged(self):
        cases = [
            ("body-digest", lambda c: c.send(3011, bad_digest=True)),
            ("header-digest", lambda c: c.send(3011, header_tag=b"XXXX")),
            ("sequence", lambda c: c.send(3011, seq=c.send_seq)),
            ("sequence", lambda c: c.send(3011, seq=c.jump(5))),
            ("unknown-id", lambda c: c.send(3998, bytes(4))),
            ("body-size", lambda c: c.send(602, bytes(2))),
            ("header-only", lambda c: c.send(3011, header_only=True)),
        ]
        server = self.start_server()
        client = self.seat(self.connect(server))
        client.read_until(3011)
        for kind, act in cases:
            with self.subTest(kind):
                before = len(server.violations())
                act(client)
                client.send(3011)            # the server reads on and still answers
                client.read_until(3011)
                server.wait_event("keepalive", seq=client.send_seq)
                self.assertEqual(server.violations()[before:], [kind])
        self.assertIn("VIOLATION", "".join(server.stderr_lines))
        self.assertFalse([words for words in server.seen if words[1] == "seat-command"])

    def test_unreadable_or_out_of_order_frames_end_the_connection(self):
        cases = {
            "length": lambda c: c.sock.sendall(c.frame(3011)[:4] + be32(0x7FFFFFFF) + bytes(24)),
            "not-login": lambda c: c.send(3011),
        }
        server = self.start_server()
        for number, (kind, act) in enumerate(cases.items(), start=1):
            with self.subTest(kind):
                client = self.connect(server)
                act(client)
                with self.assertRaises(ConnectionEnded):
                    client.read_frame(timeout=3)
                server.wait_event("violation", conn=number, kind=kind)


class ClientCloseTests(ServerTestCase):
    """How the client ended its connection is logged in words, without the server's internals."""

    def test_each_way_of_closing_is_logged_as_what_happened(self):
        def linger_reset(client):
            client.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        cases = [
            ("between frames", lambda c: None, "closed by the client"),
            ("inside a header", lambda c: c.sock.sendall(c.frame(3011)[:10]),
             "closed by the client inside a frame (10 of 32 bytes of a read)"),
            ("after a header", lambda c: c.sock.sendall(c.frame(3011)[:32]),
             "closed by the client inside a frame (0 of 17 bytes of a read)"),
            ("reset", linger_reset, "reset by the client"),
        ]
        for name, before_close, expected in cases:
            with self.subTest(name):
                server = self.start_server()
                client = self.seat(self.connect(server))
                client.read_until(3011)
                before_close(client)
                client.close()
                server.wait_event("disconnected", conn=1)
                line = f"connection 1: {expected}\n"
                deadline = time.monotonic() + WAIT
                while time.monotonic() < deadline and not any(
                        logged.endswith(line) for logged in server.stderr_lines):
                    time.sleep(0.05)
                self.assertTrue(any(logged.endswith(line) for logged in server.stderr_lines),
                                f"no {line!r} in {server.stderr_lines[-5:]}")
                self.assertNotIn("Error", "".join(server.stderr_lines))
                self.assertEqual(server.violations(), [])


class ServerFaultTests(ServerTestCase):
    """Each fault script does to the client what its name says."""

    def fault_client(self, fault, *args):
        server = self.start_server("--fault", f"{fault}:0.2", *args)
        client = self.connect(server)
        client.login()
        client.read_until(3003)
        client.read_until(3011)
        return server, client

    def test_wrong_digest(self):
        server, client = self.fault_client("wrong-digest")
        message_id, seq, _ = client.read_frame()
        self.assertEqual(message_id, 3032)
        self.assertEqual(client.problems, [("digest", 3032, seq)])

    def test_bad_sequence(self):
        server, client = self.fault_client("bad-sequence")
        last = client.last_recv
        message_id, seq, _ = client.read_frame()
        self.assertEqual((message_id, seq), (3011, last))
        self.assertEqual(client.problems, [("sequence", 3011, last)])

    def test_truncated_frame(self):
        for fault, after in (("truncated", True), ("truncated-close", "closed")):
            with self.subTest(fault):
                server, client = self.fault_client(fault)
                message_id, length, _ = client.read_header()
                self.assertEqual((message_id, length), (3032, 33))
                self.assertEqual(len(client.read_exactly(10)), 10)
                self.assertEqual(client.expect_nothing(1.0), after)

    def test_oversized_length(self):
        server, client = self.fault_client("oversized")
        message_id, length, _ = client.read_header()
        self.assertEqual((message_id, length), (3032, 0xFFFFFF00))
        client.read_exactly(64)
        self.assertIs(client.expect_nothing(1.0), True)

    def test_unknown_id_is_correctly_signed_and_followed_by_normal_frames(self):
        server, client = self.fault_client("unknown-id")
        self.assertEqual(client.read_frame()[0], 3999)
        self.assertEqual(client.read_frame()[0], 3011)
        client.send(3011)
        client.read_until(3011)
        self.assertEqual(client.problems, [])

    def test_dropped_connection_then_reconnection_is_served(self):
        server, client = self.fault_client("drop")
        with self.assertRaises(ConnectionEnded):
            client.read_frame(timeout=3)
        again = self.connect(server, send_seq=client.send_seq, last_recv=client.last_recv,
                             session_value=client.session_value)
        self.seat(again)
        again.send(3011)
        again.read_until(3011)
        self.assertEqual(again.problems, [])
        server.wait_event("connected", conn=2, fault="none")

    def test_silence_after_seating(self):
        server, client = self.fault_client("silence")
        server.wait_event("fault", name="silence")
        client.send(3011)
        self.assertIs(client.expect_nothing(1.0), True)
        server.wait_event("keepalive", seq=client.send_seq)   # still read and checked

    def test_players_speak_and_a_system_line_follows(self):
        server, client = self.fault_client("chat")
        lines = [client.read_frame() for _ in range(3)]
        self.assertEqual([frame[0] for frame in lines], [3009, 3021, 3819])
        expected = [(BOT_IDS[0], "练习甲(practice1)说：大家好"), (BOT_IDS[1], "练习乙(practice2)说：出牌快一点"),
                    (0, "系统消息：欢迎来到练习桌")]
        for (_, _, body), (sender, text) in zip(lines, expected):
            with self.subTest(text):
                self.assertEqual(chat_sender_and_text(body), (sender, text.encode("gbk") + b"\0"))
                self.assertEqual(struct.unpack_from(">h", body, 44)[0], len(text.encode("gbk")))
        self.assertEqual(struct.unpack_from(">I", lines[2][2], 28)[0], 0x000080)   # its colour
        self.assertEqual(client.problems, [])

    def test_faulty_chat_bodies_are_followed_by_a_good_line(self):
        for fault, length in (("short-chat", 48), ("unterminated-chat", 48 + 450)):
            with self.subTest(fault):
                server, client = self.fault_client(fault)
                message_id, _, body = client.read_frame()
                self.assertEqual((message_id, len(body)), (3021, length))
                sender, text = chat_sender_and_text(body)
                self.assertEqual(sender, BOT_IDS[0])
                self.assertNotIn(b"\0", text)
                if text:
                    self.assertTrue(text.startswith("练习甲(practice1)说：".encode("gbk")))
                message_id, _, body = client.read_frame()
                self.assertEqual((message_id, body[48:]), (3819, "系统消息：练习继续".encode("gbk") + b"\0"))
                self.assertEqual(client.problems, [])

    def test_login_faults(self):
        cases = {
            "silence-login": lambda c: self.assertIs(c.expect_nothing(1.0), True),
            "refuse-login": lambda c: self.assertEqual(c.read_frame()[0], 3004),
            "refuse": lambda c: self.assertEqual(c.expect_nothing(2.0), "closed"),
        }
        for fault, check in cases.items():
            with self.subTest(fault):
                server = self.start_server("--fault", fault)
                client = self.connect(server)
                if fault != "refuse":
                    client.login()
                check(client)

    def test_fault_script_file_applies_to_successive_connections(self):
        script = os.path.join(tempfile.mkdtemp(), "faults.txt")
        with open(script, "w") as file:
            file.write("# first two connections refused, then one refused login\nrefuse\nrefuse 0\n"
                       "refuse-login\n")
        self.addCleanup(os.remove, script)
        server = self.start_server("--fault-script", script)
        for number, fault in enumerate(["refuse", "refuse", "refuse-login", "none"], start=1):
            with self.subTest(number):
                client = self.connect(server)
                server.wait_event("connected", conn=number, fault=fault)
                client.close()


if __name__ == "__main__":
    unittest.main()
