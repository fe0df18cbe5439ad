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
    "silence-login": "the login is read, nothing at all is sent",
    "refuse-login": "the login is answered with 3004 (login refused)",
    "refuse": "the connection is closed as soon as it is accepted",
}

AFTER_SEATING = {"wrong-digest", "bad-sequence", "truncated", "truncated-close", "oversized",
                 "unknown-id", "drop", "silence", "chat", "short-chat", "unterminated-chat"}
# The steps the table plays: chat lines, good and bad.
CHAT_STEPS = {"chat", "short-chat", "unterminated-chat"}

DEFAULT_DELAY = 1.0
MAX_DELAY = 3600.0


@dataclass(frozen=True)
class FaultStep:
    name: str
    delay: float = DEFAULT_DELAY   # seconds after seating


NO_FAULT = FaultStep("none", 0.0)


def parse_fault_step(text):
    """'NAME' or 'NAME:SECONDS' (also 'NAME SECONDS' in a script file)."""
    text = text.strip()
    name, _, delay_text = text.replace(" ", ":", 1).partition(":")
    name = name.strip()
    if name not in FAULTS:
        raise ValueError(f"unknown fault '{name}' (known: {', '.join(sorted(FAULTS))})")
    delay = DEFAULT_DELAY
    if delay_text.strip():
        try:
            delay = float(delay_text)
        except ValueError:
            raise ValueError(f"fault '{name}': delay '{delay_text.strip()}' is not a number") from None
        if not 0.0 <= delay <= MAX_DELAY:
            raise ValueError(f"fault '{name}': delay must be from 0 to {MAX_DELAY:g} seconds")
    return FaultStep(name, delay)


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
