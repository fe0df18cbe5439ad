#!/usr/bin/env python3
"""The table window's session against the practice server, under Wine, one case at a time.

For each case a practice server is started on loopback with the case's fault steps, the test
program runs that one GoogleTest case against it (TARVEK_TEST_PORT), and the server's EVENT lines
are checked for the server's side: each fault step really played, logins, keep-alives, no protocol
violations by the client. One GoogleTest case stands for one expected outcome; the faults that
lead to it are its rows; a row may add server options and an argument for the case
(TARVEK_TEST_ARG), and name the events the server must have logged. CTest runs each case (all its
rows) as a test of its own (--case).
Run inside tools/with-wine.sh (ctest does so for the win tree).
"""
import argparse
import os
import queue
import signal
import socket
import subprocess
import sys
import threading
import time

# (GoogleTest case, fault steps, server-side check)
CASES = [
    ("LogsInAndIsSeated", [], {"logins": 1, "seated": 1}),
    ("TimersOtherThan230GoToTheSession", [], {"logins": 1, "seated": 1}),
    ("ShopAndHelpOpenOnlyWebAddresses", [], {"logins": 1, "seated": 1}),
    ("EventSinkTakesEveryRowAndIgnoresTheRest", [], {"logins": 1, "seated": 1}),
    ("SetupStripReachesShopHelpSettingsAndExit", [], {"logins": 1, "seated": 1}),
    ("KeepsTheConnectionAlive", [], {"logins": 1, "min_keepalives": 3}),
    ("FaultyFrameShowsTheReconnectNoticeAndReconnects", ["wrong-digest"], {"logins": 2, "seated": 2}),
    ("FaultyFrameShowsTheReconnectNoticeAndReconnects", ["bad-sequence"], {"logins": 2, "seated": 2}),
    ("FaultyFrameShowsTheReconnectNoticeAndReconnects", ["oversized"], {"logins": 2, "seated": 2}),
    ("ReceiveWatchdogReconnectsWithoutANotice", ["drop"], {"logins": 2, "seated": 2}),
    ("ReceiveWatchdogReconnectsWithoutANotice", ["truncated"], {"logins": 2, "seated": 2}),
    ("ReceiveWatchdogReconnectsWithoutANotice", ["truncated-close"], {"logins": 2, "seated": 2}),
    ("ReceiveWatchdogReconnectsWithoutANotice", ["silence"], {"logins": 2, "seated": 2}),
    ("SilentLoginIsRetried", ["silence-login"], {"logins": 2, "seated": 1}),
    ("UnknownMessageIsDroppedAndTheSessionGoesOn", ["unknown-id"], {"logins": 1, "seated": 1}),
    ("RefusedLoginEndsTheGame", ["refuse-login"], {"logins": 1, "seated": 0}),
    ("ClosedConnectionsAreRetriedUntilServed", ["refuse"] * 4, {"connections": 5, "logins": 1, "seated": 1}),
    ("TypedLineGoesOutBeforeTheFirstHandAndComesBack", [], {"seated": 1, "chat_relayed": ["3009"]}),
    ("PlayersLinesAndTheSystemLineAreShown", ["chat:0.5"], {"seated": 1, "chat_relayed": []}),
    ("ShortChatBodyIsDroppedAndTheSessionGoesOn", ["short-chat:0.5"], {"logins": 1, "seated": 1}),
    ("UnterminatedChatBodyIsShownCutAt399Bytes", ["unterminated-chat:0.5"], {"logins": 1, "seated": 1}),
    ("PersonListShowsTheFourPlayersAndItsMenu", [], {"logins": 1, "seated": 1}),
    ("FourFailedAttemptsEndTheGame", None, {}),
    ("FailedConnectShowsTheConnectFailedNotice", None, {}),
    ("PlayTableSession.SeatsTheFourPlayers", [], {"logins": 1, "seated": 1}),
    ("PlayTableSession.DealStartAndAPlayReachBothControls", [], {"logins": 1, "seated": 1}),
    # The hand is the client's own (the server deals none): the automatic play it sends is out
    # of turn for the server, which shows that it went out.
    ("PlayTableSession.ClockTimeOutReachesTheDriver", [],
     {"logins": 1, "seated": 1, "violations": ["play-turn"]}),
    ("PlayTableSession.BrokenRegistrationFailsTheStartCleanly", None, {}),
    # A whole hand dealt and played by the server, mine by my clock: no violation, one score.
    ("PlayTableSession.WholeHandPlayedByTimeOuts", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "0.1"],
      "received": {"602": 1, "611": 1, "622": 13}, "logged": {"hand-scored": [{}]}}),
    # Leaving and exit requests ("arg": the row's argument for the case; "options": further
    # server options; "logged": the events of a name, in order, with these fields; "quiet_after":
    # no keep-alive after the first event of that name).
    ("TableLeaving.LeavingBeforeTheFirstHandQuitsTheTable", [],
     {"logins": 1, "arg": "force", "quiet_after": "quit-before-start",
      "logged": {"quit-before-start": [{"person": "4242", "seat": "0", "value": "0"}],
                 "player-leave": []}}),
    ("TableLeaving.LeavingBeforeTheFirstHandQuitsTheTable", [],
     {"logins": 1, "arg": "request", "quiet_after": "quit-before-start",
      "logged": {"quit-before-start": [{"person": "4242", "seat": "0", "value": "0"}],
                 "exit-request": []}}),
    ("TableLeaving.AWatcherLeavesWithTheWatchersMessage", [],
     {"logins": 1, "seated": 1, "arg": "force", "quiet_after": "watcher-leave",
      "logged": {"watcher-leave": [{"person": "4242", "seat": "0", "value": "0"}],
                 "quit-before-start": [], "player-leave": []}}),
    ("TableLeaving.AWatcherLeavesWithTheWatchersMessage", [],
     {"logins": 1, "seated": 1, "arg": "request", "quiet_after": "watcher-leave",
      "logged": {"watcher-leave": [{"person": "4242", "seat": "0", "value": "0"}],
                 "exit-request": []}}),
    ("TableLeaving.ExitRequestsGetThePlayersAnswers", [],
     {"logins": 1, "arg": "agree", "options": ["--exit-answer", "agree", "--bot-delay", "0.3"],
      "logged": {"exit-request": [{"person": "4242", "number": "1", "answer": "agree"}],
                 "exit-answered": [{"answer": "agree"}]}}),
    ("TableLeaving.ExitRequestsGetThePlayersAnswers", [],
     {"logins": 1, "arg": "refuse,agree",
      "options": ["--exit-answer", "refuse,agree", "--bot-delay", "0.3"],
      "logged": {"exit-request": [{"number": "1", "answer": "refuse"},
                                  {"number": "2", "answer": "agree"}],
                 "exit-answered": [{"answer": "refuse"}, {"answer": "agree"}]}}),
    ("TableLeaving.ExitRequestsGetThePlayersAnswers", [],
     {"logins": 1, "arg": "refuse", "options": ["--exit-answer", "refuse", "--bot-delay", "0.3"],
      "logged": {"exit-request": [{"number": "1", "answer": "refuse"},
                                  {"number": "2", "answer": "refuse"}],
                 "exit-answered": [{"answer": "refuse"}, {"answer": "refuse"}]}}),
    ("TableLeaving.AnotherPlayersExitRequestIsAnsweredOnce", ["exit-request:0.5"],
     {"logins": 1, "arg": "agree",
      "logged": {"exit-answer": [{"person": "900001", "refuse": "0"}]}}),
    ("TableLeaving.AnotherPlayersExitRequestIsAnsweredOnce", ["exit-request:0.5"],
     {"logins": 1, "arg": "refuse",
      "logged": {"exit-answer": [{"person": "900001", "refuse": "1"}]}}),
    ("TableLeaving.AnotherPlayersExitRequestIsAnsweredOnce", ["exit-request:0.5"],
     {"logins": 1, "arg": "timeout",
      "logged": {"exit-answer": [{"person": "900001", "refuse": "1"}]}}),
    ("TableLeaving.AnotherPlayersLeaveEndsTheTableWithItsText", ["player-leave=0:0.5"],
     {"logins": 1, "arg": "0"}),
    ("TableLeaving.AnotherPlayersLeaveEndsTheTableWithItsText", ["player-leave=1:0.5"],
     {"logins": 1, "arg": "1"}),
    ("TableLeaving.AnotherPlayersLeaveEndsTheTableWithItsText", ["player-leave=2:0.5"],
     {"logins": 1, "arg": "2"}),
    ("TableLeaving.AnotherPlayersLeaveEndsTheTableWithItsText", ["player-leave=42:0.5"],
     {"logins": 1, "arg": "42"}),
    ("TableLeaving.AnUnknownPersonsLeaveEndsTheTableNamingTheId", ["unknown-leave:0.5"],
     {"logins": 1, "logged": {"player-leave": []}}),
    ("TableLeaving.APlayerOffLineGetsTheRedLine", ["offline:0.5"], {"logins": 1, "seated": 1}),
    # Chat and the score board around a dealt hand: the first hand held back for a line before
    # it; a whole hand with the players' lines in it (the chat step a few seconds after seating).
    ("ChatHandSession.TypedLineGoesOutAs3009BeforeTheHandAnd3021InIt", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--first-hand-delay", "3"],
      "chat_relayed": ["3009", "3021"], "received": {"3009": 1, "3021": 1, "602": 1}}),
    ("ChatHandSession.AfterAHandTheBoardShowsItsLineAndEachSeatsScoreCards", ["chat:4"],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "0.1", "--seed", "17"],
      "chat_relayed": [], "received": {"622": 13}, "logged": {"hand-scored": [{}]}}),
    # Leaving inside a running hand (the players' delay keeps it running; "hand-scored": the
    # hand went on to its end).
    ("TableLeavingHand.ForcedExitInAHandAsksFirst", [],
     {"logins": 1, "arg": "ok", "quiet_after": "player-leave",
      "options": ["--hands", "1", "--bot-delay", "0.3"],
      "logged": {"player-leave": [{"person": "4242", "seat": "0", "value": "1"}],
                 "hand-scored": []}}),
    ("TableLeavingHand.ForcedExitInAHandAsksFirst", [],
     {"logins": 1, "arg": "timeout", "options": ["--hands", "1", "--bot-delay", "0.3"],
      "logged": {"player-leave": [], "hand-scored": [{}]}}),
    ("TableLeavingHand.ForcedExitInAHandAsksFirst", [],
     {"logins": 1, "arg": "shipped", "options": ["--hands", "1", "--bot-delay", "0.3"],
      "logged": {"player-leave": [], "hand-scored": [{}]}}),
    ("TableLeavingHand.ExitRequestsStartAgainWithEachHand", [],
     {"logins": 1,
      "options": ["--hands", "2", "--bot-delay", "0.5", "--exit-answer", "refuse"],
      "logged": {"exit-request": [{"person": "4242", "number": "1", "answer": "refuse"},
                                  {"number": "2"}, {"number": "3"}],
                 "hand-scored": [{}], "hand-start": [{"hand": "1"}, {"hand": "2"}]}}),
    ("TableLeavingHand.VersionAlarmLeavesAndEndsTheTable", ["version-alarm"],
     {"logins": 1, "quiet_after": "player-leave", "options": ["--hands", "1"],
      "chat_relayed": ["3021"],
      "logged": {"player-leave": [{"person": "4242", "seat": "0", "value": "0"}],
                 "disconnected": [{}], "hand-scored": []}}),
    ("TableLeavingHand.TableGoingInsideTheForcedExitQuestion", [],
     {"logins": 1, "options": ["--hands", "1", "--bot-delay", "0.3"],
      "logged": {"player-leave": [], "disconnected": [{}]}}),
    # A skin reload with the variant library, and one that finds no library.
    ("SkinReloadSession.VariantLibraryRepaintsTheTableAndPanes", [], {"logins": 1, "seated": 1}),
    ("SkinReloadSession.FailedReloadKeepsEverything", [], {"logins": 1, "seated": 1}),
    # Whole hands as a watcher and through the reconnections inside a hand ("arg": the play after
    # which the connection drops). The players take a second a move, so that the table rebuilt
    # after a reconnection is read before the next play comes.
    ("PigHandSession.WatchedHandIsShownToItsScore", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "0.5"],
      "received": {"602": 0, "611": 0, "622": 0}, "logged": {"hand-scored": [{}]}}),
    ("PigHandSession.DroppedMidTrickIsRestoredAndFinished", ["drop@play:18"],
     {"logins": 2, "seated": 2, "arg": "18",
      "options": ["--hands", "1", "--bot-delay", "1", "--seed", "3"],
      "received": {"602": 1, "611": 1, "622": 13},
      "logged": {"recovered": [{"id": "647"}], "hand-scored": [{}]}}),
    # The same with the turn mine after the drop: my clock plays into the closed connection. I
    # expose the 10♣ (colour 1), and clubs are led without a clubs trick completed: the rule
    # bars it while I hold other clubs.
    ("PigHandSession.DroppedMidTrickIsRestoredAndFinished", ["drop@play:27"],
     {"logins": 2, "seated": 2, "arg": "27 1",
      "options": ["--hands", "1", "--bot-delay", "1", "--seed", "3"],
      "received": {"602": 1, "611": 1, "622": 13},
      "logged": {"recovered": [{"id": "647"}], "hand-scored": [{}]}}),
    ("PigHandSession.DroppedInTheExposePhaseIsRestoredAndFinished", ["drop@expose"],
     {"logins": 2, "seated": 2, "options": ["--hands", "1", "--bot-delay", "0.5", "--seed", "3"],
      "received": {"602": 1, "611": 1, "622": 13},
      "logged": {"recovered": [{"id": "643"}], "hand-scored": [{}]}}),
    ("PigHandSession.DroppedAtTheReadySignsIsRestoredAndFinished", ["drop@ready"],
     {"logins": 2, "seated": 2, "options": ["--hands", "1", "--bot-delay", "0.5", "--seed", "3"],
      "received": {"602": 1, "611": 1, "622": 13},
      "logged": {"recovered": [{"id": "641"}], "hand-scored": [{}]}}),
    # Magic actions in a hand the server deals (its players take a second a move, so the hand
    # runs on while the case looks).
    ("MagicActionSession.PickedActionPlaysOverTheReceiversSeatAndIsTold", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "1"],
      "received": {"3040": 1},
      "logged": {"magic-relayed": [{"type": "1", "item": "25", "receiver": "900001",
                                    "kind": "0"}]}}),
    ("MagicActionSession.NothingGoesOutBeforeAHandStarts", [],
     {"logins": 1, "seated": 1, "received": {"3040": 0}, "logged": {"magic-relayed": []}}),
    ("MagicActionSession.PlayersActionToEverybodyPlaysAtHisSeat", [],
     {"logins": 1, "seated": 1,
      "options": ["--hands", "1", "--bot-delay", "1", "--magic-action", "2:all:0:1:大家好",
                  "--magic-delay", "4"],
      "logged": {"magic-sent": [{"seat": "2", "type": "0", "item": "1", "receiver": "all"}]}}),
    ("MagicActionSession.FaultyActionsPlayOnlyTheValidOne", ["magic-bad:4"],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "1"]}),
    ("MagicActionSession.DefaultAvatarsShowAtTheFourSeats", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "1"]}),
]

CASE_TIMEOUT = 180


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class PracticeServer:
    def __init__(self, script, keys, faults, options=()):
        command = [sys.executable, script, "--keys", keys, "--port", "0", "--max-run-time", "300"]
        for fault in faults:
            command += ["--fault", fault]
        command += list(options)
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True, encoding="utf-8", errors="replace")
        self.lines = queue.Queue()
        self.events = []
        self.stderr = []
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines), daemon=True).start()
        threading.Thread(target=self._collect_stderr, daemon=True).start()
        self.port = None
        deadline = time.time() + 10
        while time.time() < deadline:
            try:
                line = self.lines.get(timeout=0.5)
            except queue.Empty:
                if self.process.poll() is not None:
                    break
                continue
            if line.startswith("LISTENING "):
                self.port = int(line.split()[2])
                break
        if self.port is None:
            self.stop()
            raise RuntimeError("practice server did not start: " + "".join(self.stderr))

    @staticmethod
    def _read(stream, lines):
        for line in stream:
            lines.put(line.rstrip("\n"))

    def _collect_stderr(self):
        for line in self.process.stderr:
            self.stderr.append(line)

    def drain(self):
        while True:
            try:
                line = self.lines.get_nowait()
            except queue.Empty:
                return
            if line.startswith("EVENT "):
                parts = line.split()
                fields = dict(p.split("=", 1) for p in parts[2:] if "=" in p)
                self.events.append((parts[1], fields))

    def count(self, name):
        self.drain()
        return sum(1 for event, _ in self.events if event == name)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        time.sleep(0.2)
        self.drain()


def free_port():
    """A loopback port with nothing listening on it."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run_client(client, case, port, keys, skin, argument=None):
    env = dict(os.environ)
    env["TARVEK_TEST_PORT"] = str(port)
    env["TARVEK_TEST_KEYS"] = windows_path(keys)
    if skin:
        env["TARVEK_TEST_SKIN"] = windows_path(skin)
    if argument is not None:
        env["TARVEK_TEST_ARG"] = argument
    # A name without its suite is one of the TableSession cases.
    test = case if "." in case else "TableSession." + case
    command = ["wine", client, "--gtest_filter=" + test]
    try:
        result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, encoding="utf-8", errors="replace", timeout=CASE_TIMEOUT)
    except subprocess.TimeoutExpired as expired:
        return False, "timed out after %d s\n%s" % (CASE_TIMEOUT, expired.stdout or "")
    return result.returncode == 0, result.stdout


def register_control(control, attempts=3):
    """Registers a control in the case's prefix. On a loaded machine Wine's regsvr32 sometimes
    fails at once while the prefix's services start; a second attempt then succeeds. Each failure
    is printed with its exit code."""
    for attempt in range(1, attempts + 1):
        try:
            registered = subprocess.run(["wine", "regsvr32", "/s", control],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        timeout=60)
            code = registered.returncode
        except subprocess.TimeoutExpired:
            code = "time-out"
        if code == 0:
            return True
        print("session_e2e: regsvr32 could not register %s (attempt %d: %s)"
              % (control, attempt, code), file=sys.stderr)
        time.sleep(1)
    return False


def check_faults(server, faults):
    """The fault steps the server played, in order, against those the case gave it."""
    played = [fields.get("name") for event, fields in server.events if event == "fault"]
    wanted = [step.split(":", 1)[0].split("=", 1)[0] for step in faults]
    if played != wanted:
        return ["fault steps played: %r, expected %r" % (played, wanted)]
    return []


def check_server(server, expect):
    problems = []
    # "violations": the kinds a case provokes on purpose, in order; any other breaks the protocol.
    kinds = [f.get("kind") for e, f in server.events if e == "violation"]
    if "violations" in expect:
        if kinds != expect["violations"]:
            problems.append("violations: %r, expected %r" % (kinds, expect["violations"]))
    elif kinds:
        problems.append("client frames broke the protocol: %r" %
                        [f for e, f in server.events if e == "violation"])
    if "logins" in expect and server.count("login") != expect["logins"]:
        problems.append("logins: %d, expected %d" % (server.count("login"), expect["logins"]))
    if "seated" in expect and server.count("seated") != expect["seated"]:
        problems.append("seatings: %d, expected %d" % (server.count("seated"), expect["seated"]))
    if "connections" in expect and server.count("connected") != expect["connections"]:
        problems.append("connections: %d, expected %d" % (server.count("connected"), expect["connections"]))
    if "min_keepalives" in expect and server.count("keepalive") < expect["min_keepalives"]:
        problems.append("keep-alives: %d, expected at least %d" %
                        (server.count("keepalive"), expect["min_keepalives"]))
    for message_id, wanted in expect.get("received", {}).items():
        got = sum(1 for event, fields in server.events
                  if event == "received" and fields.get("id") == message_id)
        if got != wanted:
            problems.append("frames %s received: %d, expected %d" % (message_id, got, wanted))
    if "chat_relayed" in expect:
        relayed = [fields.get("id") for event, fields in server.events if event == "chat-relayed"]
        if relayed != expect["chat_relayed"]:
            problems.append("chat lines relayed: %r, expected %r" % (relayed, expect["chat_relayed"]))
    for name, wanted in expect.get("logged", {}).items():
        logged = [fields for event, fields in server.events if event == name]
        matching = len(logged) == len(wanted) and all(
            all(fields.get(key) == value for key, value in want.items())
            for fields, want in zip(logged, wanted))
        if not matching:
            problems.append("%s logged: %r, expected %r" % (name, logged, wanted))
    if "quiet_after" in expect:
        names = [event for event, _ in server.events]
        if expect["quiet_after"] in names:
            after = names[names.index(expect["quiet_after"]) + 1:]
            if "keepalive" in after:
                problems.append("keep-alives after %s: %d" % (expect["quiet_after"],
                                                              after.count("keepalive")))
        else:
            problems.append("no %s logged" % expect["quiet_after"])
    return problems


def report_row(label, ok, output, problems, server):
    """Prints a row's PASS or FAIL with what went wrong on either side; true when it passed."""
    passed = ok and not problems
    print("%s %s" % ("PASS" if passed else "FAIL", label))
    if not passed:
        for problem in problems:
            print("  server: " + problem)
        if not ok:
            print("  client output:\n" + "\n".join("    " + l for l in output.splitlines()[-40:]))
        if server is not None:
            print("  server log:\n" + "".join("    " + l for l in server.stderr[-30:]))
    sys.stdout.flush()
    return passed


def main():
    parser = argparse.ArgumentParser()
    listing = "--list-cases" in sys.argv[1:]
    parser.add_argument("--client", required=not listing)
    parser.add_argument("--control", required=not listing)
    parser.add_argument("--panes", help="the chat, score-board and person-list controls' DLL")
    parser.add_argument("--register", action="append", default=[],
                        help="a further control DLL to register (the table and rules controls)")
    parser.add_argument("--server", required=not listing)
    parser.add_argument("--keys", required=not listing)
    parser.add_argument("--skin", help="the default skin library, for the cases that draw cards")
    parser.add_argument("--case", help="run only the rows of this GoogleTest case")
    parser.add_argument("--magic-client",
                        help="the test program of the MagicActionSession cases (beside the "
                             "table's images)")
    parser.add_argument("--list-cases", action="store_true",
                        help="print the GoogleTest case names, one a line, and end")
    args = parser.parse_args()

    names = list(dict.fromkeys(case for case, _, _ in CASES))
    if args.list_cases:
        print("\n".join(names))
        return 0
    if args.case and args.case not in names:
        print("session_e2e: no case %r" % args.case, file=sys.stderr)
        return 2

    if not os.environ.get("TARVEK_WINE_READY"):
        print("session_e2e: run inside tools/with-wine.sh", file=sys.stderr)
        return 2
    for control in [args.control] + ([args.panes] if args.panes else []) + args.register:
        if not register_control(control):
            return 1

    failures = 0
    for case, faults, expect in CASES:
        if args.case and case != args.case:
            continue
        label = "%s [%s]" % (case, ",".join(faults) if faults else "no server" if faults is None else "none")
        if "arg" in expect:
            label += " (%s)" % expect["arg"]
        server = None
        try:
            if faults is None:
                port = free_port()
            else:
                server = PracticeServer(args.server, args.keys, faults, expect.get("options", ()))
                port = server.port
            magic = case.startswith("MagicActionSession.") and args.magic_client
            client = args.magic_client if magic else args.client
            ok, output = run_client(client, case, port, args.keys, args.skin, expect.get("arg"))
            problems = []
            if server is not None:
                server.stop()
                problems = check_faults(server, faults) + check_server(server, expect)
        finally:
            if server is not None:
                server.stop()
        if not report_row(label, ok, output, problems, server):
            failures += 1
    print("%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
