"""Tests of the user's own person record: the games started and forbid bits the options give it,
which decide whether the game program lets him force an exit."""

import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_practice_server import USER_ID, ServerTestCase  # noqa: E402


def user_record(client):
    persons = client.frames[0][2]
    for offset in range(0, len(persons), 256):
        record = persons[offset:offset + 256]
        if struct.unpack_from(">I", record, 0)[0] == USER_ID:
            return record
    raise AssertionError("no record of the user")


class UserRecordTests(ServerTestCase):
    def test_options_reach_the_users_record_only(self):
        rows = [
            ((), (0, 0, 0)),
            (("--user-started-games", "1000"), (0, 1000, 0)),
            (("--user-forbid-type", "4096"), (0x1000, 0, 0)),
            (("--user-started-games", "2147483647", "--user-forbid-type", "65535"),
             (0xFFFF, 2**31 - 1, 0)),
        ]
        for options, (forbid, started, forced) in rows:
            with self.subTest(options):
                server = self.start_server(*options)
                client = self.seat(self.connect(server))
                record = user_record(client)
                self.assertEqual(struct.unpack_from(">H", record, 82)[0], forbid)
                self.assertEqual(struct.unpack_from(">ii", record, 176), (started, forced))
                persons = client.frames[0][2]
                others = [persons[o:o + 256] for o in range(0, len(persons), 256)
                          if persons[o:o + 256] != record]
                self.assertEqual(len(others), 3)
                for other in others:
                    self.assertEqual(struct.unpack_from(">H", other, 82)[0], 0)
                    self.assertEqual(struct.unpack_from(">ii", other, 176), (0, 0))
                server.stop()

    def test_values_out_of_range_stop_the_server_with_a_reason(self):
        for options in (("--user-started-games", "-1"), ("--user-started-games", "2147483648"),
                        ("--user-forbid-type", "65536"), ("--user-forbid-type", "x")):
            with self.subTest(options):
                finished = self.run_refused(*options)
                self.assertEqual(finished.returncode, 2)
                self.assertIn(options[0], finished.stderr)


if __name__ == "__main__":
    unittest.main()
