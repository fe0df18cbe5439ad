"""Output of the practice server: machine-readable lines on stdout, a readable log on stderr."""

import sys
import time

_start = time.monotonic()


def event(name, /, **fields):
    """One line 'EVENT name key=value ...' on stdout; tests and scripts wait for these."""
    parts = ["EVENT", name] + [f"{key}={value}" for key, value in fields.items()]
    print(" ".join(parts), flush=True)


def log(text):
    print(f"[practice-server {time.monotonic() - _start:8.3f}] {text}", file=sys.stderr, flush=True)


def violation(connection, kind, detail):
    """Something the client sent breaks the protocol."""
    log(f"connection {connection}: VIOLATION {kind}: {detail}")
    event("violation", conn=connection, kind=kind)
