#!/usr/bin/env python3
"""The measuring half of tools/bench-startup.sh; runs inside tools/with-wine.sh.

Watches the X display itself (one pixel at a time through libX11) to see when a window is
mapped and painted, times the test lobby's ShowWindow call to the game's frame on the display
and a bare program's launch to its window, and reads the game's peak memory and CPU time from
/proc while it sits idle at the practice table."""

import argparse
import ctypes
import os
import re
import statistics
import subprocess
import sys
import time

STRIP = 0x204064  # the frame's caption strip (kCaptionStripColour as 0xRRGGBB)
BARE = 0x119933   # the bare program's window


class Display:
    def __init__(self, name):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(name.encode())
        if not self.display:
            raise SystemExit("bench-startup: cannot open display %s" % name)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.width = self.x.XDisplayWidth(self.display, 0)
        self.height = self.x.XDisplayHeight(self.display, 0)

    def pixel(self, x, y):
        image = self.x.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)
        if not image:
            return None
        value = self.x.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x.XDestroyImage(image)
        return value

    def wait_for(self, test, timeout):
        """The time at which test() first held, or None after timeout seconds."""
        end = time.time() + timeout
        while time.time() < end:
            if test():
                return time.time()
            time.sleep(0.002)
        return None


def wine(*args, **kwargs):
    return subprocess.run(["wine", *args], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=120, **kwargs)


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def start_server(args, options=()):
    """The practice server with the keys beside the game program; options go after the fixed
    ones (a later option wins)."""
    keys = os.path.join(os.path.dirname(args.game), "protocol.ini")
    events = open(os.path.join(args.work, "server.events"), "w")
    server = subprocess.Popen([sys.executable, args.server, "--keys", keys, "--port", "0",
                               "--max-run-time", "3600", "--idle-timeout", "300",
                               "--max-connections", "1000", *options],
                              stdout=events, stderr=open(os.path.join(args.work, "server.log"), "w"))
    for _ in range(100):
        with open(events.name) as lines:
            for line in lines:
                match = re.match(r"LISTENING 127\.0\.0\.1 (\d+)$", line.strip())
                if match:
                    return server, int(match.group(1)), events.name
        time.sleep(0.1)
    raise SystemExit("bench-startup: the practice server did not start")


def lobby_times(log):
    times = {}
    with open(log) as lines:
        for line in lines:
            parts = line.split()
            if len(parts) == 3 and parts[0] == "time":
                times[parts[1]] = float(parts[2])
    return times


def round_game(display, args, port, index):
    """(ShowWindow to painted, COM activation) of one start of the game through the lobby."""
    log = os.path.join(args.work, "lobby-%d.log" % index)
    lobby = subprocess.Popen(["wine", args.lobby, "--host", "127.0.0.1", "--port", str(port),
                              "--log", windows_path(log), "--times", "--close-ms", "1500"],
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    w, h = display.width, display.height
    painted = display.wait_for(lambda: display.pixel(2, 2) == STRIP
                               and display.pixel(w - 3, h - 3) not in (None, 0, STRIP), 60)
    lobby.wait(timeout=120)
    display.wait_for(lambda: display.pixel(2, 2) == 0, 30)
    times = lobby_times(log)
    if painted is None or "showing" not in times:
        raise SystemExit("bench-startup: round %d: the frame did not appear (see %s)" % (index, log))
    return painted - times["showing"], times["created"] - times["start"]


def round_bare(display, args):
    started = time.time()
    bare = subprocess.Popen(["wine", args.bare], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    painted = display.wait_for(lambda: display.pixel(200, 150) == BARE, 60)
    bare.wait(timeout=60)
    display.wait_for(lambda: display.pixel(200, 150) == 0, 30)
    if painted is None:
        raise SystemExit("bench-startup: the bare window did not appear")
    return painted - started


def game_pid(game, prefix=None):
    """This build's game program (the largest process naming it: Wine's loader does too; other
    trees' game programs on the machine are not ours); with prefix, only one of that Wine
    prefix (the same build may run in other prefixes, e.g. its tests')."""
    name = windows_path(game).lower().encode()
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    if name not in cmdline.read().lower():
                        continue
                if prefix is not None:
                    with open("/proc/%s/environ" % entry, "rb") as environ:
                        if ("WINEPREFIX=%s" % prefix).encode() not in environ.read().split(b"\0"):
                            continue
                found.append((resident_kib(int(entry)), int(entry)))
            except OSError:
                pass
    return max(found)[1] if found else None


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def idle_at_table(args, port, events):
    lobby = subprocess.Popen(["wine", args.lobby, "--host", "127.0.0.1", "--port", str(port)],
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    seated_before = open(events).read().count("EVENT seated")
    end = time.time() + 60
    while time.time() < end and open(events).read().count("EVENT seated") <= seated_before:
        time.sleep(0.1)
    pid = game_pid(args.game)
    with open(os.path.join(args.work, "game-process.txt"), "w") as note:
        note.write(open("/proc/%d/cmdline" % pid, "rb").read().replace(b"\0", b" ").decode(
            errors="replace") if pid else "none")
    if pid is None:
        raise SystemExit("bench-startup: the game program is not running")
    time.sleep(2)  # past the seating's own work
    before, started = cpu_seconds(pid), time.time()
    time.sleep(args.idle_seconds)
    used, elapsed = cpu_seconds(pid) - before, time.time() - started
    peak = peak_memory_kib(pid)
    lobby.kill()
    return peak, used, elapsed


def summary(name, values):
    return "%-46s min %7.1f  median %7.1f  max %7.1f ms" % (
        name, 1000 * min(values), 1000 * statistics.median(values), 1000 * max(values))


def main():
    parser = argparse.ArgumentParser()
    for name in ("--work", "--game", "--lobby", "--bare", "--control", "--rules", "--server"):
        parser.add_argument(name, required=True)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=60)
    args = parser.parse_args()
    if not os.environ.get("TARVEK_WINE_READY"):
        raise SystemExit("bench-startup: run through tools/bench-startup.sh")

    for command in ([args.game, "/RegServer"], ["regsvr32", "/s", args.control],
                    ["regsvr32", "/s", args.rules]):
        if wine(*command).returncode != 0:
            raise SystemExit("bench-startup: could not register: %s" % " ".join(command))
    display = Display(os.environ["DISPLAY"])
    server, port, events = start_server(args)
    try:
        # One start of each first, not counted: DLLs and the font cache warm up.
        round_game(display, args, port, 0)
        round_bare(display, args)
        shown, activation, bare = [], [], []
        for index in range(1, args.rounds + 1):
            to_painted, activating = round_game(display, args, port, index)
            shown.append(to_painted)
            activation.append(activating)
            bare.append(round_bare(display, args))
        peak, used, elapsed = idle_at_table(args, port, events)
    finally:
        server.terminate()
        server.wait()

    print("start-up under Wine, %d rounds, display %d x %d" % (args.rounds, display.width,
                                                                display.height))
    print(summary("(a) ShowWindow call to the frame painted", shown))
    print(summary("(b) bare program launch to its window painted", bare))
    print("ratio a / b: min %.2f  median %.2f  max %.2f" % (
        min(shown) / min(bare), statistics.median(shown) / statistics.median(bare),
        max(shown) / max(bare)))
    print(summary("COM activation (lobby start to object), apart", activation))
    print("  (includes Wine's own fixed wait in local-server activation, before ShowWindow)")
    print("game idle at the practice table for %.0f s: peak memory %.1f MiB, CPU %.2f s = %.2f %%"
          % (elapsed, peak / 1024.0, used, 100.0 * used / elapsed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
