#!/usr/bin/env python3
"""The measuring half of tools/soak.sh; runs inside tools/with-wine.sh.

The practice server deals N hands with instant players; the test lobby starts the game program
with a one-step play time and TARVEK_GAME_TIMER_PERIODS shortening the play clock's step, so my
clock plays every card of mine; SoakProbe.exe presses 开始 for each hand as the person would and,
every 100 hands (counted from the server's events; --every), reads the game process's memory, GDI and
user handle counts and CPU time from beside it. Prints a row per sample and whether memory and
handles stayed flat."""

import argparse
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by the import below
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench-startup"))
from bench_startup import cpu_seconds, game_pid, start_server, windows_path  # noqa: E402

# The play clock's step under the period hook (kPeriodPlayClockStep) and its shortened value.
PLAY_CLOCK_STEP_ID = 1000
PLAY_CLOCK_STEP_MS = 20
# A hand takes well under a second of server time; this long without one is a stall.
STALL_SECONDS = 120
# Growth from the first sample to the last that still counts as flat. A sample catches the
# table at some moment of a hand, whose own notices and fonts come and go (up to about ten GDI
# objects and three windows); Wine reserves address space in 64-MiB steps. A leak of one
# object a hand grows by a hundred between two samples.
FLAT_MEMORY_KIB = 4096
FLAT_ADDRESS_SPACE_KIB = 131072
FLAT_HANDLES = 12


class Events:
    """The server's EVENT lines, read as they are appended."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.counts = {}
        self.violations = []

    def poll(self):
        for line in self.file.readlines():
            parts = line.split()
            if len(parts) < 2 or parts[0] != "EVENT":
                continue
            self.counts[parts[1]] = self.counts.get(parts[1], 0) + 1
            if parts[1] == "violation":
                self.violations.append(line.strip())

    def count(self, name):
        return self.counts.get(name, 0)


def probe(args, *command):
    result = subprocess.run(["wine", args.probe, *command], stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    return result.stdout.decode(errors="replace").strip()


# The host's figures of the Wine process where Wine reports none to another process: its
# private memory (resident anonymous pages) and its address space; and its CPU time.
HOST_STATUS = {"RssAnon:": "private_kib", "VmSize:": "virtual_kib"}


def measure(args):
    """The probe's fields (Windows' view), completed from the host's /proc of the process."""
    fields = dict(item.split("=", 1) for item in probe(args, "measure").split() if "=" in item)
    pid = game_pid(args.game, os.environ["WINEPREFIX"])
    if pid:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                parts = line.split()
                if parts and parts[0] in HOST_STATUS and (number(fields, HOST_STATUS[parts[0]])
                                                          in (None, 0)):
                    fields[HOST_STATUS[parts[0]]] = parts[1]
        # Wine's GetProcessTimes of another process does not count its CPU time.
        fields["cpu_ms"] = str(int(cpu_seconds(pid) * 1000))
    return fields


def number(fields, name):
    try:
        return int(fields.get(name, ""))
    except ValueError:
        return None


def mib(fields, name):
    value = number(fields, name)
    return "%7.1f" % (value / 1024.0) if value is not None else "    n/a"


HEADER = ("%6s %9s %9s %9s %5s %5s %5s %5s %7s %11s" %
          ("hands", "work MiB", "priv MiB", "virt MiB", "gdi", "bmp", "dc", "font", "windows",
           "CPU ms/play"))


def row(hands, fields, cpu_per_play):
    return "%6d   %s   %s   %s %5s %5s %5s %5s %7s %11s" % (
        hands, mib(fields, "working_set_kib"), mib(fields, "private_kib"),
        mib(fields, "virtual_kib"), fields.get("gdi", "n/a"), fields.get("bitmaps", "-"),
        fields.get("dcs", "-"), fields.get("fonts", "-"), fields.get("windows", "n/a"),
        "%.2f" % cpu_per_play if cpu_per_play is not None else "-")


def flatness(samples):
    """Lines saying, for each figure, its change from the baseline to the last sample: the
    second sample, once the first hands have warmed Wine's caches and heaps up, when there are
    three or more."""
    if len(samples) < 2:
        return ["too few samples to judge flatness"], True
    base = samples[1] if len(samples) >= 3 else samples[0]
    first, last = base[1], samples[-1][1]
    lines, flat = ["from hand %d to hand %d:" % (base[0], samples[-1][0])], True
    for name, limit in (("private_kib", FLAT_MEMORY_KIB), ("working_set_kib", FLAT_MEMORY_KIB),
                        ("virtual_kib", FLAT_ADDRESS_SPACE_KIB), ("gdi", FLAT_HANDLES),
                        ("user_api", FLAT_HANDLES), ("windows", FLAT_HANDLES)):
        before, after = number(first, name), number(last, name)
        if before is None or after is None:
            lines.append("%-16s not counted here" % name)
            continue
        grew = after - before > limit
        flat = flat and not grew
        lines.append("%-16s %8d -> %8d  %s" % (name, before, after, "GROWS" if grew else "flat"))
    return lines, flat


def main():
    parser = argparse.ArgumentParser()
    for name in ("--work", "--game", "--lobby", "--probe", "--server"):
        parser.add_argument(name, required=True)
    parser.add_argument("--register", action="append", default=[], help="a control DLL")
    parser.add_argument("--hands", type=int, default=1000)
    parser.add_argument("--every", type=int, default=100, help="hands between samples")
    args = parser.parse_args()
    if not os.environ.get("TARVEK_WINE_READY"):
        raise SystemExit("soak: run through tools/soak.sh")

    for command in [[args.game, "/RegServer"]] + [["regsvr32", "/s", dll] for dll in args.register]:
        if subprocess.run(["wine", *command], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=120).returncode != 0:
            raise SystemExit("soak: could not register: %s" % " ".join(command))
    server, port, events_path = start_server(args, ["--hands", str(args.hands), "--bot-delay", "0",
                                                    "--seed", "1", "--max-run-time", "86400"])
    events = Events(events_path)
    env = dict(os.environ, TARVEK_GAME_TIMER_PERIODS="%d=%d" % (PLAY_CLOCK_STEP_ID,
                                                                PLAY_CLOCK_STEP_MS))
    lobby = subprocess.Popen(["wine", args.lobby, "--host", "127.0.0.1", "--port", str(port),
                              "--play-time", "1", "--log",
                              windows_path(os.path.join(args.work, "lobby.log"))],
                             env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    presser = subprocess.Popen(["wine", args.probe, "press-start"], stdin=subprocess.DEVNULL,
                               stdout=open(os.path.join(args.work, "presses.log"), "w"),
                               stderr=subprocess.DEVNULL)
    samples, status = [], 0
    started = time.time()
    print("soak: %d hands, my clock %d ms a play, the players instant" % (args.hands,
                                                                        PLAY_CLOCK_STEP_MS))
    print(HEADER)
    sys.stdout.flush()
    try:
        last_hands, last_progress = 0, time.time()
        last_cpu, last_plays = None, 0
        next_sample = 1  # the first sample after one hand (everything loaded), then --every
        while True:
            events.poll()
            hands = events.count("hand-scored")
            if hands != last_hands:
                last_hands, last_progress = hands, time.time()
            if hands >= next_sample:
                next_sample = args.every * (hands // args.every + 1)
                fields = measure(args)
                plays = events.count("played")
                cpu = number(fields, "cpu_ms")
                per_play = ((cpu - last_cpu) / float(plays - last_plays)
                            if cpu is not None and last_cpu is not None and plays > last_plays
                            else None)
                last_cpu, last_plays = cpu, plays
                samples.append((hands, fields))
                print(row(hands, fields, per_play))
                sys.stdout.flush()
            if hands >= args.hands or events.count("table-ended") or events.count("hands-stopped"):
                break
            if lobby.poll() is not None:
                print("soak: the game program ended after %d hands" % hands)
                status = 1
                break
            if time.time() - last_progress > STALL_SECONDS:
                print("soak: no hand for %d s after %d hands" % (STALL_SECONDS, hands))
                status = 1
                break
            time.sleep(0.2)
    except KeyboardInterrupt:  # Ctrl+C: the figures so far, judged as they stand
        events.poll()
        print("soak: stopped after %d hands" % events.count("hand-scored"))
        status = 1
    finally:
        if not samples or samples[-1][0] != events.count("hand-scored"):
            if lobby.poll() is None and events.count("hand-scored"):
                fields = measure(args)
                samples.append((events.count("hand-scored"), fields))
                print(row(samples[-1][0], fields, None))
        for process in (presser, lobby):
            if process.poll() is None:
                process.kill()
        server.terminate()
        server.wait()
    events.poll()
    elapsed = time.time() - started
    hands, plays = events.count("hand-scored"), events.count("played")
    print("soak: %d hands, %d plays in %.0f s (%.2f s a hand); %d violations" % (
        hands, plays, elapsed, elapsed / max(hands, 1), len(events.violations)))
    for line in events.violations[:10]:
        print("  " + line)
    lines, flat = flatness(samples)
    for line in lines:
        print("  " + line)
    print("soak: memory and handles %s" % ("flat" if flat else "GROW"))
    if events.violations or not flat or hands < args.hands:
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
