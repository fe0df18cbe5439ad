#!/usr/bin/env python3
"""Practice game server for tests and the run command: logs a client in over loopback, seats it with
three server-side players, keeps the connection alive, plays whole hands and can play scripted
faults."""

import argparse
import asyncio
import signal
import sys
from dataclasses import dataclass

from faults import FAULTS, FaultPlan, parse_fault_script, parse_fault_step
from integrity_keys import KeysFileError, load_integrity_keys
from server import PracticeServer

EXIT_OK = 0
EXIT_SETUP_FAILED = 2


def _positive_seconds(text):
    value = float(text)
    if not 0 < value <= 24 * 3600:
        raise argparse.ArgumentTypeError("must be above 0 and at most 86400 seconds")
    return value


def _port(text):
    value = int(text)
    if not 0 <= value <= 65535:
        raise argparse.ArgumentTypeError("must be from 0 to 65535")
    return value


def _bounded_int(low, high):
    def parse(text):
        value = int(text)
        if not low <= value <= high:
            raise argparse.ArgumentTypeError(f"must be from {low} to {high}")
        return value
    return parse


def _fault_step(text):
    try:
        return parse_fault_step(text)
    except ValueError as error:
        raise argparse.ArgumentTypeError(str(error)) from None


@dataclass(frozen=True)
class MagicActionStep:
    seat: int
    receiver: str      # a seat number, "all" or "id=N"
    item_type: int
    item_id: int
    words: bytes       # GBK


MAGIC_WORDS_MAX = 199


def _magic_action(text):
    """SEAT:RECEIVER:TYPE:ID[:WORDS]."""
    parts = text.split(":", 4)
    if len(parts) < 4:
        raise argparse.ArgumentTypeError("needs SEAT:RECEIVER:TYPE:ID[:WORDS]")
    seat_text, receiver, type_text, id_text = parts[:4]
    words = parts[4] if len(parts) == 5 else ""
    try:
        seat, item_type, item_id = int(seat_text), int(type_text), int(id_text)
        if receiver != "all":
            int(receiver[3:] if receiver.startswith("id=") else receiver)
    except ValueError:
        raise argparse.ArgumentTypeError(f"'{text}': SEAT, TYPE, ID and a RECEIVER other than "
                                         "'all' are numbers (RECEIVER also 'id=N')") from None
    if not 0 <= seat <= 3 or not 0 <= item_type < 1 << 32 or not 0 <= item_id < 1 << 32:
        raise argparse.ArgumentTypeError(f"'{text}': SEAT is 0 to 3, TYPE and ID 0 to 2^32 - 1")
    try:
        encoded = words.encode("gbk")
    except UnicodeEncodeError:
        raise argparse.ArgumentTypeError(f"'{text}': the words cannot be written in GBK") from None
    if len(encoded) > MAGIC_WORDS_MAX:
        raise argparse.ArgumentTypeError(f"'{text}': the words are longer than {MAGIC_WORDS_MAX} bytes")
    return MagicActionStep(seat, receiver, item_type, item_id, encoded)


def _exit_answers(text):
    answers = text.split(",")
    if not all(answer in ("agree", "refuse") for answer in answers):
        raise argparse.ArgumentTypeError("a comma list of 'agree' and 'refuse'")
    return answers


def _delay(text):
    value = float(text)
    if not 0 <= value <= 60:
        raise argparse.ArgumentTypeError("must be from 0 to 60 seconds")
    return value


def build_parser():
    fault_lines = "\n".join(f"  {name:16} {text}" for name, text in FAULTS.items())
    parser = argparse.ArgumentParser(
        prog="practice_server.py", formatter_class=argparse.RawDescriptionHelpFormatter,
        description=__doc__, epilog="faults (NAME or NAME:DELAY_SECONDS):\n" + fault_lines)
    parser.add_argument("--keys", required=True, metavar="FILE",
                        help="protocol settings file with the [integrity] keys (the client's protocol.ini)")
    parser.add_argument("--port", type=_port, default=0, help="port on 127.0.0.1; 0 picks a free one (default)")
    parser.add_argument("--max-run-time", type=_positive_seconds, default=600.0, metavar="SECONDS",
                        help="the server stops by itself after this time (default 600)")
    parser.add_argument("--idle-timeout", type=_positive_seconds, default=120.0, metavar="SECONDS",
                        help="a connection that sends nothing for this long is closed (default 120)")
    parser.add_argument("--max-connections", type=_bounded_int(1, 10000), default=50,
                        help="a connection beyond this many is refused and the server stops (default 50)")
    parser.add_argument("--fault", type=_fault_step, action="append", default=[], metavar="NAME[:DELAY]",
                        help="fault for the next connection: the first --fault applies to the first "
                             "connection, the second to the second, ...; later ones are served normally")
    parser.add_argument("--fault-script", metavar="FILE",
                        help="file with one fault a line ('NAME [DELAY]', '#' comments) for successive "
                             "connections; follows any --fault steps")
    parser.add_argument("--user-name", default="player", help="user name sent in the user's person record")
    parser.add_argument("--user-nickname", default="练习者", help="nickname sent in the user's person record")
    parser.add_argument("--user-started-games", type=_bounded_int(0, 2**31 - 1), default=0,
                        help="games started in the user's person record; a forced exit needs 25 "
                             "for each one allowed (default 0: none allowed)")
    parser.add_argument("--user-forbid-type", type=_bounded_int(0, 0xFFFF), default=0,
                        help="the user's forbid bits in his person record (0x1000 bars forced "
                             "exits; default 0)")
    parser.add_argument("--sequence-jump", type=_bounded_int(1, 1000000), default=100,
                        help="each 3010 moves the client's outgoing numbering this far ahead (default 100)")
    parser.add_argument("--seed", type=int, default=None,
                        help="seed for the session values, the deals and the players' choices (default: random)")
    parser.add_argument("--hands", type=_bounded_int(0, 100000), default=0,
                        help="hands to play once the user is seated, then the table ends (3003); 0, the "
                             "default, plays none: the seats only get ready")
    parser.add_argument("--first-hand-delay", type=_delay, default=0.0, metavar="SECONDS",
                        help="with --hands: the time after seating before the first hand starts "
                             "(601), for a client to act before it (default 0)")
    parser.add_argument("--bot-delay", type=_delay, default=0.5, metavar="SECONDS",
                        help="the server-side players' time for each ready, expose, play and answer "
                             "(default 0.5)")
    parser.add_argument("--magic-action", type=_magic_action, action="append", default=[],
                        dest="magic_actions", metavar="SEAT:RECEIVER:TYPE:ID[:WORDS]",
                        help="the player at SEAT sends a magic action after seating: RECEIVER a seat, "
                             "'all' or 'id=N'; repeatable")
    parser.add_argument("--magic-delay", type=_delay, default=1.0, metavar="SECONDS",
                        help="time after seating before the --magic-action steps (default 1)")
    parser.add_argument("--exit-answer", type=_exit_answers, default=["agree"], dest="exit_answers",
                        metavar="agree|refuse[,...]",
                        help="the players' answer to the user's successive exit requests, the last "
                             "repeating (default agree)")
    return parser


def parse_options(argv):
    parser = build_parser()
    options = parser.parse_args(argv)
    for text, what in ((options.user_name, "--user-name"), (options.user_nickname, "--user-nickname")):
        try:
            if len(text.encode("gbk")) > 33:
                parser.error(f"{what} is longer than 33 GBK bytes")
        except UnicodeEncodeError:
            parser.error(f"{what} cannot be written in GBK")
    steps = list(options.fault)
    if options.fault_script:
        try:
            with open(options.fault_script, encoding="utf-8") as file:
                steps += parse_fault_script(file.read(64 * 1024))
        except (OSError, ValueError) as error:
            parser.error(f"--fault-script {options.fault_script}: {error}")
    options.fault_plan = FaultPlan(steps)
    return options


async def _serve(options, keys):
    server = PracticeServer(options, keys, options.fault_plan)
    loop = asyncio.get_running_loop()
    for signal_number in (signal.SIGINT, signal.SIGTERM):
        try:
            loop.add_signal_handler(signal_number, server.stop, "signal")
        except (NotImplementedError, RuntimeError):
            pass
    await server.serve()


def main(argv=None):
    options = parse_options(sys.argv[1:] if argv is None else argv)
    try:
        keys = load_integrity_keys(options.keys)
    except KeysFileError as error:
        print(f"practice server: cannot use the keys file: {error}", file=sys.stderr)
        return EXIT_SETUP_FAILED
    try:
        asyncio.run(_serve(options, keys))
    except OSError as error:
        print(f"practice server: cannot listen: {error.strerror or error}", file=sys.stderr)
        return EXIT_SETUP_FAILED
    return EXIT_OK


if __name__ == "__main__":
    sys.exit(main())
