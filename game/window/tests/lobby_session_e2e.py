#!/usr/bin/env python3
"""The game program through the test lobby against the practice server, under Wine.

TestLobby.exe starts TarvekGame.exe by COM with the practice server's address; the game program
opens its window, connects and logs in. The dropped connection runs at the shipped periods
(keep-alive 30 s, receive watchdog 45 s: the one end-to-end case that waits them, over a minute);
the login case gives the game shorter ones through TARVEK_GAME_TIMER_PERIODS. The fault steps with
shortened periods are table_session_tests. Checked on the server's side (logins, seatings, keep-alives, no protocol
violations, the connection closed when the game ends) and on the game's (its state file shows
that it ended in order). Run inside tools/with-wine.sh (ctest does so for the win tree).
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session_e2e import PracticeServer, check_faults, check_server, windows_path  # noqa: E402

# Keep-alive (201) every 2 s, receive watchdog (205) 6 s.
SHORT_PERIODS = "201=2000,205=6000"

# (name, fault steps, periods (None: shipped), when the lobby closes the game's window (ms),
#  server-side expectations)
CASES = [
    ("KeepAlive", [], SHORT_PERIODS, 12000, {"logins": 1, "seated": 1, "min_keepalives": 3}),
    ("ReconnectionAtTheShippedPeriods", ["drop"], None, 75000, {"logins": 2, "seated": 2}),
]


def wait_for(predicate, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.2)
    return predicate()


def main():
    parser = argparse.ArgumentParser()
    listing = "--list-cases" in sys.argv[1:]
    parser.add_argument("--game", required=not listing)
    parser.add_argument("--lobby", required=not listing)
    parser.add_argument("--control", required=not listing)
    parser.add_argument("--panes", help="the chat, score-board and person-list controls' DLL")
    parser.add_argument("--register", action="append", default=[],
                        help="a further control DLL to register (the table and rules controls)")
    parser.add_argument("--server", required=not listing)
    parser.add_argument("--work", required=not listing, help="a folder for logs and state files")
    parser.add_argument("--case", help="run only the case of this name")
    parser.add_argument("--list-cases", action="store_true", help="print the case names and end")
    args = parser.parse_args()
    if args.list_cases:
        print("\n".join(case[0] for case in CASES))
        return 0
    if args.case and args.case not in [case[0] for case in CASES]:
        print("lobby_session_e2e: no case %r" % args.case, file=sys.stderr)
        return 2
    if not os.environ.get("TARVEK_WINE_READY"):
        print("lobby_session_e2e: run inside tools/with-wine.sh", file=sys.stderr)
        return 2
    os.makedirs(args.work, exist_ok=True)
    keys = os.path.join(os.path.dirname(args.game), "protocol.ini")
    commands = [["wine", args.game, "/RegServer"], ["wine", "regsvr32", "/s", args.control]]
    for dll in ([args.panes] if args.panes else []) + args.register:
        commands.append(["wine", "regsvr32", "/s", dll])
    for command in commands:
        if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=60).returncode != 0:
            print("lobby_session_e2e: %s failed" % " ".join(command[1:]), file=sys.stderr)
            return 1

    failures = 0
    for name, faults, periods, hold_ms, expect in CASES:
        if args.case and name != args.case:
            continue
        state_file = os.path.join(args.work, "state-%s.txt" % name)
        log_file = os.path.join(args.work, "lobby-%s.log" % name)
        for path in (state_file, log_file):
            if os.path.exists(path):
                os.remove(path)
        server = PracticeServer(args.server, keys, faults)
        problems = []
        try:
            env = dict(os.environ)
            env["TARVEK_GAME_STATE_FILE"] = windows_path(state_file)
            if periods:
                env["TARVEK_GAME_TIMER_PERIODS"] = periods
            command = ["wine", args.lobby, "--host", "127.0.0.1", "--port", str(server.port),
                       "--close-ms", str(hold_ms), "--log", windows_path(log_file)]
            # Not a pipe: the game program that COM starts would inherit it and keep it open.
            with open(os.path.join(args.work, "lobby-%s.out" % name), "w") as output:
                try:
                    lobby = subprocess.run(command, env=env, stdout=output, stderr=subprocess.STDOUT,
                                           timeout=hold_ms / 1000 + 60)
                    if lobby.returncode != 0:
                        problems.append("the lobby ended with %d" % lobby.returncode)
                except subprocess.TimeoutExpired:
                    problems.append("the lobby did not end")
            # The window was closed: the game program ends and its connection closes.
            closed = wait_for(lambda: server.count("disconnected") >= server.count("connected") > 0, 20)
            if not closed:
                problems.append("the game program's connection is still open after its window closed")
            log = open(log_file, encoding="utf-8", errors="replace").read() if os.path.exists(log_file) else ""
            for line in ("shown", "closed", "gone"):
                if line not in log.split():
                    problems.append("the lobby's log lacks %r: %r" % (line, log))
            ended = wait_for(lambda: os.path.exists(state_file) and
                             "phase=exit" in open(state_file, errors="replace").read(), 10)
            if not ended:
                problems.append("the game program did not reach its orderly end (state file)")
        finally:
            server.stop()
        problems += check_faults(server, faults) + check_server(server, expect)
        label = "%s [%s]" % (name, ",".join(faults) or "none")
        if problems:
            failures += 1
            print("FAIL " + label)
            for problem in problems:
                print("  " + problem)
            print("  server log:\n" + "".join("    " + l for l in server.stderr[-30:]))
        else:
            print("PASS " + label)
        sys.stdout.flush()
    print("%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
