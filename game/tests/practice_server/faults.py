"""The fault scripts: what the server does wrong, and on which connection."""

from dataclasses import dataclass

# Name -> what it does. Faults that act "after seating" wait the entry's delay once the seating
# messages are out; the others act at once.
FAULTS = {
    "none": "normal service",
    "wrong-digest": "after seating: a 3032 whose body digest is wrong, then normal service",
    "bad-sequence": "after seating: a 3011 that repeats the last sequence number, then normal service",
    "truncated": "after seating: a 3032 header and part of its body, then silence on an open connection",
    "truncated-close": "after seating: a 3032 header and part of its body, then the connection is closed",
    "oversized": "after seating: a header whose length field is 0xFFFFFF00, then silence",
    "unknown-id": "after seating: a correctly signed frame with id 3999, then a 3011 and normal service",
    "drop": "after seating: the server closes the connection",
    "silence": "after seating: nothing more is sent; the client's frames are read and checked",
    "chat": "after seating: two players speak (3009, 3021) and a system line (3819) comes",
    "short-chat": "after seating: a 3021 whose body is its 48-byte head alone, then a 3819",
    "unterminated-chat": "after seating: a 3021 whose 450-byte text has no zero, then a 3819",
    "magic-bad": "after seating: three faulty 3040s from a player (text without a zero and length "
                 "500, type 65536, a 100-byte body)",
    "exit-request": "after seating: a player asks to leave (3031); the user's 3032 is checked and, "
                    "when he agrees, the player leaves (3026 reason 3)",
    "offline": "after seating: a player goes off line (3016)",
    "player-leave": "after seating: a player leaves (3026) with the reason given as =R (default 1)",
    "unknown-leave": "after seating: a 3026 for a person id nobody at the table holds",
    "drop@ready": "when a hand waits for the ready seats (after its 601): the connection is closed",
    "drop@expose": "when a hand's exposing starts (after its 606): the connection is closed",
    "drop@play": "after the N-th play of a hand (drop@play:N): the connection is closed",
    "bad-sequence@play": "after the N-th play of a hand (bad-sequence@play:N): a 3011 repeating the "
                         "last sequence number",
    "hand-failed": "the next hand start is a 601 with ok 0 (the game ends by a network failure)",
    "version-alarm": "the next ready seat of a server-side player is a 602 with command 99",
    "renumber": "the login's 3010 restarts this server's numbering at 0",
    "silence-login": "the login is read, nothing at all is sent",
    "refuse-login": "the login is answered with 3004 (login refused)",
    "refuse": "the connection is closed as soon as it is accepted",
}

AFTER_SEATING = {"wrong-digest", "bad-sequence", "truncated", "truncated-close", "oversized",
                 "unknown-id", "drop", "silence", "chat", "short-chat", "unterminated-chat",
                 "magic-bad", "exit-request", "offline", "player-leave", "unknown-leave"}
# The steps the table plays: chat lines, good and bad.
CHAT_STEPS = {"chat", "short-chat", "unterminated-chat"}
# The steps the table's players take: magic actions, exit requests, leaving, going off line.
PLAYER_STEPS = {"magic-bad", "exit-request", "offline", "player-leave", "unknown-leave"}
# Steps that act at a point of a hand; the "@play" ones take the play number (1 to 52) after ':'.
PLAY_POINT_STEPS = {"drop@play", "bad-sequence@play"}
MAX_PLAY_NUMBER = 52
# Steps that take an argument after '=': its range and default.
ARGUMENT_STEPS = {"player-leave": (0, 99, 1)}

DEFAULT_DELAY = 1.0
MAX_DELAY = 3600.0


@dataclass(frozen=True)
class FaultStep:
    name: str
    delay: float = DEFAULT_DELAY   # seconds after seating
    argument: int = None           # the play number of an "@play" step, a step's "=R" value


NO_FAULT = FaultStep("none", 0.0)


def parse_fault_step(text):
    """'NAME' or 'NAME:SECONDS' (also 'NAME SECONDS' in a script file); 'NAME=R[:SECONDS]' for a
    step with a value; 'NAME@play:N' for a step at the N-th play of a hand."""
    text = text.strip()
    name, _, delay_text = text.replace(" ", ":", 1).partition(":")
    name, _, argument_text = name.strip().partition("=")
    if name not in FAULTS:
        raise ValueError(f"unknown fault '{name}' (known: {', '.join(sorted(FAULTS))})")
    argument = None
    if name in ARGUMENT_STEPS:
        low, high, argument = ARGUMENT_STEPS[name]
        if argument_text:
            argument = _bounded(name, argument_text, low, high)
    elif argument_text:
        raise ValueError(f"fault '{name}' takes no '=' value")
    if name in PLAY_POINT_STEPS:
        if not delay_text.strip():
            raise ValueError(f"fault '{name}' needs the play number: {name}:N")
        return FaultStep(name, 0.0, _bounded(name, delay_text, 1, MAX_PLAY_NUMBER))
    delay = DEFAULT_DELAY
    if delay_text.strip():
        try:
            delay = float(delay_text)
        except ValueError:
            raise ValueError(f"fault '{name}': delay '{delay_text.strip()}' is not a number") from None
        if not 0.0 <= delay <= MAX_DELAY:
            raise ValueError(f"fault '{name}': delay must be from 0 to {MAX_DELAY:g} seconds")
    return FaultStep(name, delay, argument)


def _bounded(name, text, low, high):
    try:
        number = int(text.strip())
    except ValueError:
        raise ValueError(f"fault '{name}': '{text.strip()}' is not a whole number") from None
    if not low <= number <= high:
        raise ValueError(f"fault '{name}': {number} is not from {low} to {high}")
    return number


def parse_fault_script(text):
    """One step a line for successive connections; blank lines and '#' comments are skipped."""
    steps = []
    for line_number, line in enumerate(text.splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        try:
            steps.append(parse_fault_step(line))
        except ValueError as error:
            raise ValueError(f"line {line_number}: {error}") from None
    return steps


class FaultPlan:
    """The i-th step applies to the i-th accepted connection; later connections get normal service."""

    def __init__(self, steps):
        self._steps = list(steps)

    def for_connection(self, connection_number):
        index = connection_number - 1
        return self._steps[index] if 0 <= index < len(self._steps) else NO_FAULT
