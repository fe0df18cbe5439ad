"""Tests of the players' pause after a reconnection: the client rebuilds its table from the
recovery body before the next player's move comes."""

import os
import struct
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_hands import TablePlayer  # noqa: E402
from test_practice_server import USER_SEAT, ConnectionEnded, ServerTestCase  # noqa: E402

BOT_DELAY = 0.6


class ReconnectionPauseTests(ServerTestCase):
    def drop_and_come_back(self, fault, recovery_id):
        """Plays up to the fault's drop as the user, stays away longer than a player's move and
        logs in again; gives the new connection, the time its recovery body came, and the
        table as the first connection left it."""
        server = self.start_server("--hands", "1", "--bot-delay", str(BOT_DELAY), "--seed", "3",
                                   "--fault", fault)
        client = self.seat(self.connect(server))
        first = TablePlayer(client)
        with self.assertRaises((ConnectionEnded, ConnectionError)):
            while True:
                first.handle(client.read_frame(timeout=5))
        server.wait_event("disconnected", conn=1)
        time.sleep(2 * BOT_DELAY)  # every player's time has run out meanwhile
        again = self.connect(server, send_seq=client.send_seq, last_recv=client.last_recv,
                             session_value=client.session_value)
        again.login()
        again.read_until(recovery_id)
        return server, again, time.monotonic(), first

    def test_the_next_players_move_waits_a_pause_after_the_647(self):
        # Plays 1 to 52 of seed 3 that leave the turn to a server-side player: the first two
        # in the middle of a trick and one at a trick's end.
        for play_number in (6, 14, 16):
            with self.subTest(play_number):
                server, again, recovered, first = self.drop_and_come_back(
                    f"drop@play:{play_number}", 647)
                self.assertNotEqual(first.turn, USER_SEAT, "the row needs a player's turn")
                message_id, _, body = again.read_until(622)
                self.assertGreater(time.monotonic() - recovered, 0.8 * BOT_DELAY)
                self.assertEqual(struct.unpack_from(">h", body)[0], first.turn
                                 if first.turn != -1 else first.plays[-1][3])
                self.assertEqual(server.violations(), [])
                server.stop()

    def test_the_players_ready_waits_a_pause_after_the_641(self):
        server, again, recovered, _ = self.drop_and_come_back("drop@ready", 641)
        again.read_until(602)
        self.assertGreater(time.monotonic() - recovered, 0.8 * BOT_DELAY)
        self.assertEqual(server.violations(), [])


if __name__ == "__main__":
    unittest.main()
