"""Tests of the practice server's magic actions, exit requests and leave messages through a client
of this file's own."""

import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_practice_server import BOT_IDS, USER_ID, USER_SEAT, ServerTestCase  # noqa: E402

ALL = 0xFFFFFFFF


def magic(seat=USER_SEAT, item_type=1, item_id=7, sender=USER_ID, receiver=ALL, text=b"hi",
          zero=True):
    """A 228-byte 3040: seat, type, id, to-all, sender, receiver, kind 0, text length, text."""
    field = text.ljust(200, b"\0") if zero else (text * 200)[:200]
    return struct.pack(">h2xIIh2xIIhh", seat, item_type, item_id, 1 if receiver == ALL else 0,
                       sender, receiver, 0, len(text)) + field


class MagicActionTests(ServerTestCase):
    def test_a_good_action_comes_back_as_sent(self):
        server = self.start_server()
        client = self.seat(self.connect(server))
        for receiver in (ALL, BOT_IDS[1]):
            with self.subTest(receiver):
                body = magic(receiver=receiver, text="你好".encode("gbk"))
                client.send(3040, body)
                self.assertEqual(client.read_until(3040)[2], body)
        server.wait_event("magic-relayed", type=1, item=7, receiver="all", bytes=4)
        self.assertEqual(server.violations(), [])

    def test_bad_actions_are_logged_and_not_relayed(self):
        cases = [("sender", lambda c: c.send(3040, magic(sender=BOT_IDS[0]))),
                 ("sender", lambda c: c.send(3040, magic(seat=0))),
                 ("magic-text", lambda c: c.send(3040, magic(zero=False))),
                 ("body-digest", lambda c: c.send(3040, magic(), bad_digest=True)),
                 ("body-size", lambda c: c.send(3040, magic()[:100]))]
        server = self.start_server()
        client = self.seat(self.connect(server))
        client.read_until(3011)
        for kind, act in cases:
            with self.subTest(kind):
                before, frames = len(server.violations()), len(client.frames)
                act(client)
                client.send(3011)
                client.read_until(3011)
                self.assertEqual(server.violations()[before:], [kind])
                self.assertFalse([f for f in client.frames[frames:] if f[0] == 3040])

    def test_scripted_actions_from_the_players(self):
        server = self.start_server("--magic-delay", "0", "--magic-action", "1:all:0:5:哈哈",
                                   "--magic-action", "3:2:1:6", "--magic-action", "0:id=77:2:8")
        client = self.seat(self.connect(server))
        bodies = [client.read_until(3040)[2] for _ in range(3)]
        heads = [struct.unpack_from(">h2xIIh2xIIhh", body) for body in bodies]
        self.assertEqual(heads, [(1, 0, 5, 1, BOT_IDS[1], ALL, 0, 4), (3, 1, 6, 0, BOT_IDS[2], USER_ID, 0, 0),
                                 (0, 2, 8, 0, BOT_IDS[0], 77, 0, 0)])
        self.assertEqual(bodies[0][28:33], "哈哈".encode("gbk") + b"\0")
        self.assertEqual(bodies[1][28:], bytes(200))
        self.assertEqual(client.problems, [])

    def test_the_faulty_actions_step(self):
        server = self.start_server("--fault", "magic-bad:0")
        client = self.seat(self.connect(server))
        bodies = [client.read_until(3040)[2] for _ in range(3)]
        self.assertEqual([len(b) for b in bodies], [228, 228, 100])
        self.assertNotIn(b"\0", bodies[0][28:])
        self.assertEqual(struct.unpack_from(">h", bodies[0], 26)[0], 500)
        self.assertEqual(struct.unpack_from(">I", bodies[1], 4)[0], 65536)
        self.assertEqual(client.problems, [])


class ExitRequestTests(ServerTestCase):
    def request(self, client):
        body = struct.pack(">Ihh", USER_ID, USER_SEAT, 1)
        client.send(3031, body)
        self.assertEqual(client.read_until(3031)[2], body)

    def test_the_players_answer_successive_requests_by_option(self):
        server = self.start_server("--bot-delay", "0", "--exit-answer", "refuse,agree")
        client = self.seat(self.connect(server))
        self.request(client)
        message_id, _, body = client.read_frame()
        self.assertEqual((message_id, struct.unpack(">h2xIh2x", body)), (3033, (0, USER_ID, 0)))
        self.request(client)
        message_id, _, body = client.read_frame()
        self.assertEqual((message_id, struct.unpack(">Ihh", body)), (3026, (USER_ID, USER_SEAT, 3)))
        server.wait_event("exit-request", number=2, answer="agree")
        self.assertEqual(server.violations(), [])

    def test_a_players_request_and_the_users_answer(self):
        for refuse, leaves in ((0, True), (1, False)):
            with self.subTest(refuse=refuse):
                server = self.start_server("--fault", "exit-request:0.3")
                client = self.seat(self.connect(server))
                client.read_until(3011)
                self.assertEqual(struct.unpack(">Ihh", client.read_until(3031)[2]), (BOT_IDS[0], 0, 1))
                client.send(3032, struct.pack(">Ih2xIhh", USER_ID, USER_SEAT, BOT_IDS[0], 0, refuse))
                server.wait_event("exit-answer", person=BOT_IDS[0], refuse=refuse)
                client.send(3011)
                frames = [client.read_frame()]
                while frames[-1][0] != 3011:
                    frames.append(client.read_frame())
                left = [struct.unpack(">Ihh", f[2]) for f in frames if f[0] == 3026]
                self.assertEqual(left, [(BOT_IDS[0], 0, 3)] if leaves else [])
                self.assertEqual(server.violations(), [])
                server.stop()

    def test_a_wrong_answer_is_logged(self):
        server = self.start_server("--fault", "exit-request:0")
        client = self.seat(self.connect(server))
        client.read_until(3031)
        cases = [("exit-answer", struct.pack(">Ih2xIhh", USER_ID, USER_SEAT, BOT_IDS[1], 1, 0)),
                 ("sender", struct.pack(">Ih2xIhh", BOT_IDS[2], 3, BOT_IDS[0], 0, 1))]
        for kind, body in cases:
            with self.subTest(kind):
                before = len(server.violations())
                client.send(3032, body)
                client.send(3011)
                client.read_until(3011)
                server.wait_event("keepalive", seq=client.send_seq)
                self.assertEqual(server.violations()[before:], [kind])

    def test_player_steps(self):
        cases = [("offline", 3016, (BOT_IDS[0], 0, 0)), ("player-leave=6", 3026, (BOT_IDS[0], 0, 6)),
                 ("player-leave", 3026, (BOT_IDS[0], 0, 1)),
                 ("unknown-leave", 3026, (123456789, -1, 0))]
        for step, message_id, fields in cases:
            with self.subTest(step):
                server = self.start_server("--fault", f"{step}:0")
                client = self.seat(self.connect(server))
                self.assertEqual(struct.unpack(">Ihh", client.read_until(message_id)[2]), fields)
                server.stop()

    def test_the_users_leave_messages_are_logged(self):
        cases = [(3005, struct.pack(">Ihh", USER_ID, USER_SEAT, 0), True, "quit-before-start", []),
                 (3026, struct.pack(">Ihh", USER_ID, USER_SEAT, 1), False, "player-leave", []),
                 (3026, struct.pack(">Ihh", BOT_IDS[0], 0, 1), False, "player-leave", ["sender"]),
                 (3027, struct.pack(">Ihhh2x", USER_ID, USER_SEAT, 0, 0), False, "watcher-leave",
                  ["leave-kind"])]
        for message_id, body, fixed, name, violations in cases:
            with self.subTest(name, violations=violations):
                server = self.start_server()
                client = self.seat(self.connect(server))
                client.send(message_id, body, fixed=fixed)
                server.wait_event(name, person=struct.unpack_from(">I", body)[0])
                client.send(3011)
                client.read_until(3011)
                server.wait_event("keepalive", seq=client.send_seq)
                self.assertEqual(server.violations(), violations)
                server.stop()


if __name__ == "__main__":
    unittest.main()
