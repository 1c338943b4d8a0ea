#!/usr/bin/env python3
"""Measures how long programs take to show their first window, and the memory
they hold once they have, in one alternating run so that their ratios are
comparable on a busy machine.

    scripts/measure-startup.py [-n RUNS] [--title REGEX]... [--label NAME]... CMD...

Each CMD is one string, split as a shell would (no shell is run); leading
VAR=value words set the environment of that command. The commands run in turn
(A B A B ...), one discarded warm-up round first, each under an X server of
its own (Xvfb, no window manager, on the first free display from :99) and a
D-Bus session bus of its own when dbus-daemon is there. Per run:

  map    ms from the start to the first top-level window being mapped (whose
         title matches the command's --title, when given), from the X
         server's MapNotify event: no polling;
  paint  ms to the first drawing inside that window after it was mapped (X
         DAMAGE): for Qt, which gives its windows no background, the first frame;
  RSS    VmRSS and VmHWM (MiB) of the window's owner, --settle ms after the map.

Every process a run started is ended (its whole process group) before the
next. Prints the minimum, median and maximum of each figure and each median's
ratio to the first command's. Needs the Debian packages xvfb and python3-xlib
(dbus for the session bus); they are for measuring only.

The floor that docs/PERFORMANCE.md compares the program with is
scripts/startup-floor (a window of the same size with one label).
"""

import argparse
import os
import re
import select
import shlex
import signal
import statistics
import subprocess
import sys
import time

try:
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage
except ImportError:
    # An interpreter from elsewhere (a virtual environment) may lack Debian's
    # python3-xlib: try the system's once.
    if os.environ.get("QINGHE_MEASURE_REEXEC") != "1" and os.path.exists("/usr/bin/python3"):
        os.environ["QINGHE_MEASURE_REEXEC"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("measure-startup: needs python3-xlib (Debian package python3-xlib)")


def parse_command(text):
    words = shlex.split(text)
    env = {}
    while words and re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", words[0]):
        name, value = words.pop(0).split("=", 1)
        env[name] = value
    if not words:
        sys.exit(f"measure-startup: no program in {text!r}")
    return env, words


class Server:
    """An Xvfb and, when there is one, a D-Bus session bus, ended on close."""

    def __init__(self):
        self.processes = []
        number = next(n for n in range(99, 400) if not os.path.exists(f"/tmp/.X{n}-lock")
                      and not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        self.name = f":{number}"
        self.processes.append(subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + 10
        while True:
            try:
                self.display = xdisplay.Display(self.name)
                break
            except Exception:
                if time.monotonic() > deadline:
                    self.close()
                    sys.exit("measure-startup: Xvfb did not start")
                time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.processes.append(bus)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        except FileNotFoundError:
            pass
        if not self.display.has_extension("DAMAGE"):
            self.close()
            sys.exit("measure-startup: the X server lacks the DAMAGE extension")
        self.damage_event = self.display.extension_event.DamageNotify
        self.display.damage_query_version()  # before any other DAMAGE request
        root = self.display.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()
        self.root = root

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def events(self, timeout):
        """The X events that arrive within `timeout` seconds, as (time, event)."""
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                yield time.monotonic(), self.display.next_event()
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([self.display.fileno()], [], [], left)
            # Reading the socket happens in pending_events.


def title_of(window):
    for atom in ("_NET_WM_NAME", "WM_NAME"):
        try:
            prop = window.get_full_property(window.display.get_atom(atom), X.AnyPropertyType)
        except Exception:
            return ""
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return ""


def owner_pid(window, started):
    try:
        prop = window.get_full_property(window.display.get_atom("_NET_WM_PID"), X.AnyPropertyType)
        if prop and prop.value and int(prop.value[0]) > 0:
            return int(prop.value[0])
    except Exception:
        pass
    return started


def memory_mib(pid):
    figures = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                name, _, value = line.partition(":")
                if name in ("VmRSS", "VmHWM"):
                    figures[name] = int(value.split()[0]) / 1024
    except OSError:
        pass
    return figures.get("VmRSS"), figures.get("VmHWM")


def run_once(server, env, argv, title, timeout, settle):
    started = time.monotonic()
    process = subprocess.Popen(argv, env=dict(server.env, **env), start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = painted = None
    window = area = None
    try:
        for when, event in server.events(timeout):
            if event.type == X.MapNotify and window is None and not event.override:
                if title is None or re.search(title, title_of(event.window)):
                    window = event.window
                    mapped = when
                    geometry = window.get_geometry()
                    area = (geometry.x, geometry.y, geometry.width, geometry.height)
                    break
        if window is None:
            raise RuntimeError(f"no window within {timeout} s: {shlex.join(argv)}")
        for when, event in server.events(settle / 1000):
            if painted is None and event.type == server.damage_event:
                x, y, w, h = event.area.x, event.area.y, event.area.width, event.area.height
                if x < area[0] + area[2] and area[0] < x + w and y < area[1] + area[3] \
                        and area[1] < y + h:
                    painted = when
        rss, hwm = memory_mib(owner_pid(window, process.pid))
    finally:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        for _ in server.events(0.05):
            pass  # the unmaps and the rest of this run's events
    ms = lambda t: None if t is None else (t - started) * 1000
    return {"map": ms(mapped), "paint": ms(painted), "rss": rss, "hwm": hwm}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-n", "--runs", type=int, default=15, help="runs kept per command")
    parser.add_argument("--warmup", type=int, default=1, help="rounds discarded first")
    parser.add_argument("--settle", type=int, default=500,
                        help="ms after the map to wait for the paint and read the memory")
    parser.add_argument("--timeout", type=float, default=20, help="s to wait for a window")
    parser.add_argument("--title", action="append", default=[],
                        help="a regular expression the window's title must match, per command "
                             "in order ('' for any)")
    parser.add_argument("--label", action="append", default=[], help="a name per command")
    parser.add_argument("commands", nargs="+", metavar="CMD")
    args = parser.parse_args()

    commands = [parse_command(text) for text in args.commands]
    titles = [(args.title[i] or None) if i < len(args.title) else None
              for i in range(len(commands))]
    labels = [args.label[i] if i < len(args.label) else os.path.basename(argv[0])
              for i, (_, argv) in enumerate(commands)]
    results = [[] for _ in commands]

    server = Server()
    try:
        for round_ in range(args.warmup + args.runs):
            for i, (env, argv) in enumerate(commands):
                result = run_once(server, env, argv, titles[i], args.timeout, args.settle)
                if round_ >= args.warmup:
                    results[i].append(result)
    finally:
        server.close()

    def median(i, key):
        values = [r[key] for r in results[i] if r[key] is not None]
        return statistics.median(values) if values else None

    print(f"{args.runs} runs each, alternating, after {args.warmup} warm-up round(s); "
          f"load average {os.getloadavg()[0]:.2f}")
    print(f"{'':16} {'map ms (min/med/max)':>24} {'paint ms (min/med/max)':>24} "
          f"{'RSS MiB':>8} {'HWM MiB':>8}  ratios map/paint/RSS/HWM")
    for i, label in enumerate(labels):
        cells = []
        for key in ("map", "paint"):
            values = [r[key] for r in results[i] if r[key] is not None]
            cells.append(f"{min(values):.1f}/{statistics.median(values):.1f}/{max(values):.1f}"
                         if values else "-")
        ratios = []
        for key in ("map", "paint", "rss", "hwm"):
            mine, first = median(i, key), median(0, key)
            ratios.append(f"{mine / first:.2f}" if mine and first else "-")
        rss, hwm = median(i, "rss"), median(i, "hwm")
        print(f"{label:16} {cells[0]:>24} {cells[1]:>24} "
              f"{rss or 0:8.1f} {hwm or 0:8.1f}  {' '.join(ratios)}")


if __name__ == "__main__":
    main()
