#!/usr/bin/env python3
"""The close rules of the game program, under Wine: one table of rows, each a situation of the
table and a way of closing it (WM_CLOSE to the main frame, or the setup strip's 退出).

For each row a practice server is started with the row's fault steps and options, and the test
program (close_rules_client, CloseRulesTest.cpp) runs the row's GoogleTest case with the row as
TARVEK_TEST_ARG "situation:route": it starts TarvekGame.exe through the test lobby against the
server, brings the table into the situation and closes it. The server's side is checked as in
session_e2e.py. CTest runs each GoogleTest case (all its rows) as a test of its own (--case).
Run inside tools/with-wine.sh (ctest does so for the win tree).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "window", "tests"))
from session_e2e import (PracticeServer, check_faults, check_server, report_row,  # noqa: E402
                         run_client)

# A hand that runs while the table is closed: the players take their time, mine waits for me.
# My record allows forced exits (1000 games started, none forced yet), or bars them (0x1000).
IN_HAND = ["--hands", "1", "--bot-delay", "0.3"]
FORCED_EXIT_ALLOWED = ["--user-started-games", "1000"]
FORCED_EXIT_BARRED = FORCED_EXIT_ALLOWED + ["--user-forbid-type", "4096"]

# (situation, fault steps, server options, GoogleTest case, server-side check)
SITUATIONS = [
    # Barred forced exits matter only in a hand.
    ("idle", [], FORCED_EXIT_BARRED, "TheLeaveDialogDecides",
     {"logins": 1, "seated": 1, "logged": {"quit-before-start": [{}]}}),
    ("inhand", [], IN_HAND + FORCED_EXIT_ALLOWED, "TheLeaveDialogDecides",
     {"logins": 1, "seated": 1, "received": {"602": 1}, "logged": {"player-leave": [{}]}}),
    ("watcher", [], [], "TheLeaveDialogDecides",
     {"logins": 1, "seated": 1, "logged": {"watcher-leave": [{}]}}),
    ("forbidden", [], IN_HAND + FORCED_EXIT_BARRED, "AForbiddenForcedExitIsRefused",
     {"logins": 1, "seated": 1, "received": {"602": 1}, "logged": {"player-leave": []}}),
    ("leaving", ["refuse-login"], [], "TheFrameClosesAtOnce", {"logins": 1, "seated": 0}),
    # The table is closed while the refused attempts go on: only the first steps are played.
    ("reconnecting", ["drop:0.5"] + ["refuse"] * 6, [], "TheFrameClosesAtOnce",
     {"logins": 1, "seated": 1, "faults_played_at_least": 2}),
    ("startup", [], [], "TheFrameClosesAtOnce", {}),
]
ROUTES = ["close", "exit"]

CASES = [("CloseRules." + case, situation, route, faults, options, expect)
         for situation, faults, options, case, expect in SITUATIONS for route in ROUTES]


def check_faults_played(server, faults, at_least):
    """At least that many of the row's steps played, in the row's order: the table kept
    reconnecting. On a loaded machine the client's own receive watchdog may end the first
    connection before its drop comes; the refusals that follow still show the reconnections."""
    played = [fields.get("name") for event, fields in server.events if event == "fault"]
    wanted = [step.split(":", 1)[0] for step in faults]
    remaining = iter(wanted)
    in_order = all(any(step == name for name in remaining) for step in played)
    if len(played) < at_least or not in_order:
        return ["fault steps played: %r, expected at least %d of %r in that order" %
                (played, at_least, wanted)]
    return []


def main():
    parser = argparse.ArgumentParser()
    listing = "--list-cases" in sys.argv[1:]
    parser.add_argument("--client", required=not listing)
    parser.add_argument("--server", required=not listing)
    parser.add_argument("--keys", required=not listing)
    parser.add_argument("--case", help="run only the rows of this GoogleTest case")
    parser.add_argument("--list-cases", action="store_true",
                        help="print the GoogleTest case names, one a line, and end")
    args = parser.parse_args()

    names = list(dict.fromkeys(case for case, *_ in CASES))
    if args.list_cases:
        print("\n".join(name.split(".", 1)[1] for name in names))
        return 0
    if args.case and "CloseRules." + args.case not in names:
        print("close_rules_e2e: no case %r" % args.case, file=sys.stderr)
        return 2
    if not os.environ.get("TARVEK_WINE_READY"):
        print("close_rules_e2e: run inside tools/with-wine.sh", file=sys.stderr)
        return 2

    failures = 0
    for case, situation, route, faults, options, expect in CASES:
        if args.case and case != "CloseRules." + args.case:
            continue
        label = "%s %s:%s [%s]" % (case, situation, route, ",".join(faults) or "none")
        server = PracticeServer(args.server, args.keys, faults, options)
        try:
            ok, output = run_client(args.client, case, server.port, args.keys, None,
                                    "%s:%s" % (situation, route))
        finally:
            server.stop()
        if "faults_played_at_least" in expect:
            problems = check_faults_played(server, faults, expect["faults_played_at_least"])
        else:
            problems = check_faults(server, faults)
        problems += check_server(server, expect)
        if not report_row(label, ok, output, problems, server):
            failures += 1
    print("%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
