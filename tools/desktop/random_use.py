#!/usr/bin/python3
"""Random mouse and keyboard use of the real program under Xvfb with a window manager.

Plays a learner who never reads the screen: clicks anywhere in the program's windows, types
Latin, Cyrillic and Kyrgyz letters, emoji and control keys, pastes texts of up to a megabyte,
uses the menus' shortcuts. After every action it pings the program's window (_NET_WM_PING,
answered by its event loop) and records how long the answer took: an answer later than one
second is a freeze. Every line the program writes to its error output is a warning. A stretch
in which none of the program's windows is shown is reported with the actions before it and the
state of every window then. RANDOM_USE_TRACE=1 prints every action as it is done.

    tools/desktop/random_use.sh [--minutes M] [--seed S]     (installs what it needs)
"""
import argparse
import collections
import os
import random
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = os.environ.get("TENSARIO_PROGRAM", os.path.join(ROOT, "build", "tensario"))

LATIN = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ'-"
CYRILLIC = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
KYRGYZ = "үөңҮӨҢ\\"
OTHER = "😀👍🎉שלום مرحبا é̃ \u200f\u202e"
KEYS = ["Tab", "shift+Tab", "Return", "Escape", "BackSpace", "Delete", "Up", "Down", "Left",
        "Right", "Home", "End", "shift+Left", "shift+End", "ctrl+a", "ctrl+c", "ctrl+x",
        "ctrl+z", "ctrl+e", "ctrl+r", "ctrl+u", "ctrl+k", "F1", "alt+f", "alt+v", "alt+h", "space"]


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True, **kw)


class Session:
    def __init__(self, disp, rng, log):
        self.disp = disp
        self.rng = rng
        self.log = log
        self.proc = None
        self.starts = 0
        self.err = tempfile.TemporaryFile(mode="w+")
        self.x = display.Display(disp)
        self.root = self.x.screen().root
        # Qt answers a ping on the root window with the structure masks.
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.x.intern_atom("_NET_WM_PING")
        self.stamp = 1
        # The last actions, for the report when the program shows no window.
        self.recent = collections.deque(maxlen=12)

    def map_keys(self):
        """Puts every character the learner types on a key of its own, once. Without this,
        xdotool maps each character it cannot find onto a spare key while it types it, and every
        such change makes the window manager reload its keyboard (some 30 ms each): it falls
        seconds behind, and the program's windows wait that long to be shown."""
        info = self.x.display.info
        first, count = info.min_keycode, info.max_keycode - info.min_keycode + 1
        mapping = self.x.get_keyboard_mapping(first, count)
        known = {s for syms in mapping for s in syms if s}
        modifiers = {k for keys in self.x.get_modifier_mapping() for k in keys if k}
        # Keys above the main block (media and vendor keys) that no modifier uses.
        spare = [first + i for i in range(count) if first + i >= 120 and first + i not in modifiers]
        chars = sorted({c for c in LATIN + CYRILLIC + KYRGYZ + OTHER})
        wanted = [0x01000000 | ord(c) for c in chars if (0x01000000 | ord(c)) not in known and ord(c) >= 0x100]
        wanted += [ord(c) for c in chars if ord(c) < 0x100 and ord(c) not in known]
        if len(wanted) > len(spare):
            raise SystemExit("not enough spare keys for the characters typed")
        width = len(mapping[0])
        for keycode, keysym in zip(spare, wanted):
            self.x.change_keyboard_mapping(keycode, [tuple([keysym, keysym] + [0] * (width - 2))])
        self.x.sync()

    def start(self):
        env = dict(os.environ, DISPLAY=self.disp)
        self.proc = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=self.err)
        self.starts += 1
        for _ in range(600):
            if self.windows():
                return
            time.sleep(0.05)
        raise SystemExit("the program shows no window")

    def pids(self):
        """The program and the helpers it started (a web page window is drawn by its helper)."""
        found, todo = [], [self.proc.pid]
        while todo:
            pid = todo.pop()
            found.append(pid)
            todo += [int(p) for p in run("pgrep", "-P", str(pid)).stdout.split()]
        return found

    def windows(self):
        ids = []
        for pid in self.pids():
            r = run("xdotool", "search", "--onlyvisible", "--pid", str(pid), env=dict(os.environ, DISPLAY=self.disp))
            ids += [int(w) for w in r.stdout.split()]
        shown = []
        for w in ids:
            g = run("xdotool", "getwindowgeometry", str(w), env=dict(os.environ, DISPLAY=self.disp)).stdout
            if "Geometry:" in g:
                size = g.split("Geometry:")[1].split()[0].split("x")
                if int(size[0]) > 50 and int(size[1]) > 50:
                    shown.append((w, int(size[0]), int(size[1])))
        return shown

    def own_window(self):
        """A window of the program itself, shown or not: its event loop answers the ping."""
        r = run("xdotool", "search", "--pid", str(self.proc.pid), env=dict(os.environ, DISPLAY=self.disp))
        ids = r.stdout.split()
        return int(ids[0]) if ids else None

    def title(self, window):
        return run("xdotool", "getwindowname", str(window), env=dict(os.environ, DISPLAY=self.disp)).stdout.strip()

    def describe(self):
        """Every window of the program and its helpers, shown or not, with its state."""
        lines = [" ".join(run("xprop", "-root", "_NET_CURRENT_DESKTOP", "_NET_SHOWING_DESKTOP",
                              env=dict(os.environ, DISPLAY=self.disp)).stdout.split())]
        for pid in self.pids():
            r = run("xdotool", "search", "--pid", str(pid), env=dict(os.environ, DISPLAY=self.disp))
            for w in r.stdout.split():
                info = run("xwininfo", "-id", w, env=dict(os.environ, DISPLAY=self.disp)).stdout
                state = [l.strip() for l in info.splitlines() if "Map State" in l or "Width" in l or "Height" in l]
                wm = run("xprop", "-id", w, "_NET_WM_STATE", "WM_STATE", env=dict(os.environ, DISPLAY=self.disp)).stdout
                wm += run("xprop", "-id", w, "_NET_WM_DESKTOP", env=dict(os.environ, DISPLAY=self.disp)).stdout
                lines.append("pid %d window %s %r %s %s" % (pid, hex(int(w)), self.title(int(w)), state, " ".join(wm.split())))
        return lines

    def alive(self):
        return self.proc.poll() is None

    def ping(self, window, timeout=30.0):
        """Seconds until the program's event loop answers a ping sent to window."""
        self.stamp += 1
        win = self.x.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=win, client_type=self.protocols,
                                             data=(32, [self.ping_atom, self.stamp, window, 0, 0]))
        began = time.monotonic()
        win.send_event(event, event_mask=0)
        self.x.flush()
        while time.monotonic() - began < timeout:
            while self.x.pending_events():
                e = self.x.next_event()
                if e.type == X.ClientMessage and e.data[1][0] == self.ping_atom and e.data[1][1] == self.stamp:
                    return time.monotonic() - began
            if not self.alive():
                return None
            time.sleep(0.001)
        return timeout

    def xdo(self, *args):
        run("xdotool", *args, env=dict(os.environ, DISPLAY=self.disp))

    def clipboard(self, text):
        subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode("utf-8"),
                       env=dict(os.environ, DISPLAY=self.disp), check=False)

    def text(self, n):
        alphabet = self.rng.choice([LATIN, CYRILLIC, KYRGYZ, LATIN + CYRILLIC + KYRGYZ + OTHER])
        return "".join(self.rng.choice(alphabet) for _ in range(n))

    def act(self):
        shown = self.windows()
        if not shown:
            return "none"
        w, width, height = self.rng.choice(shown)
        kind = self.rng.choices(["click", "type", "key", "paste", "wait"], [40, 25, 20, 8, 7])[0]
        self.recent.append("%s on %s (%s)" % (kind, self.title(w), " ".join(hex(v[0]) for v in shown)))
        if kind == "click":
            self.xdo("mousemove", "--window", str(w), str(self.rng.randrange(width)), str(self.rng.randrange(height)),
                     "click", "1")
        elif kind == "type":
            self.xdo("windowfocus", str(w))
            self.xdo("type", "--delay", "2", self.text(self.rng.choice([1, 3, 10, 40])))
        elif kind == "key":
            key = self.rng.choice(KEYS)
            self.xdo("key", key)
            self.recent[-1] += " " + key
        elif kind == "paste":
            n = self.rng.choice([10, 1000, 40000, 300000, 1 << 20])
            self.clipboard(self.text(min(n, 2000)) * max(1, n // 2000))
            self.xdo("key", "ctrl+v")
            kind = "paste%d" % n
        else:
            time.sleep(self.rng.random())
        return kind


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", default=":91")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    os.environ.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    windir = tempfile.mkdtemp()
    os.environ["Windir"] = windir
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=args.display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    s = Session(args.display, rng, sys.stdout)
    s.map_keys()
    s.start()
    end = time.monotonic() + args.minutes * 60
    actions, latencies, freezes, kinds = 0, [], [], {}
    nothing_shown, stretches = False, []
    wm_cpu = {}
    try:
        while time.monotonic() < end:
            if not s.alive():
                s.start()  # "Quit" was clicked or chosen
                continue
            wm0 = cpu_ticks(wm.pid)
            kind = s.act()
            actions += 1
            wm_cpu[kind] = wm_cpu.get(kind, 0) + cpu_ticks(wm.pid) - wm0
            if os.environ.get("RANDOM_USE_TRACE"):
                print("trace %d %s wm %d %s" % (actions, kind, cpu_ticks(wm.pid) - wm0, s.recent[-1] if s.recent else ""), flush=True)
            if kind == "none" and not nothing_shown:
                nothing_shown = time.monotonic()
                stretches.append([actions, list(s.recent), s.describe(), None])
            elif kind != "none" and nothing_shown:
                stretches[-1][3] = time.monotonic() - nothing_shown
                nothing_shown = False
            kinds[kind] = kinds.get(kind, 0) + 1
            own = s.own_window() if s.alive() else None
            if own:
                lat = s.ping(own)
                if lat is not None:
                    latencies.append(lat)
                    if lat > 1.0:
                        freezes.append((actions, kind, lat))
    finally:
        if s.proc and s.alive():
            s.proc.terminate()
        wm.terminate()
        xvfb.terminate()
    s.err.seek(0)
    warnings = [l for l in s.err.read().splitlines() if l.strip()]
    if os.geteuid() == 0:
        # The web engine runs without its sandbox for root only, and says so once a helper.
        warnings = [l for l in warnings if l != "Sandboxing disabled by user."]
    latencies.sort()
    print("actions: %d over %.1f minutes, program starts: %d" % (actions, args.minutes, s.starts))
    print("actions by kind: " + ", ".join("%s %d" % kv for kv in sorted(kinds.items())))
    if latencies:
        print("event-loop answer: median %.1f ms, 99th percentile %.1f ms, longest %.1f ms" % (
            1000 * latencies[len(latencies) // 2], 1000 * latencies[int(len(latencies) * 0.99)], 1000 * latencies[-1]))
    print("window manager's CPU by action kind (ticks): " + ", ".join("%s %d" % kv for kv in sorted(wm_cpu.items())))
    print("freezes over one second: %d %s" % (len(freezes), freezes[:10]))
    print("stretches with no window of the program shown: %d, lasting %s s" % (
        len(stretches), " ".join("%.2f" % st[3] for st in stretches if st[3])))
    for at, recent, windows, lasted in stretches[:5]:
        print("  from action %d for %s s, after:" % (at, "%.2f" % lasted if lasted else "?"))
        for line in recent:
            print("    " + line)
        print("  the program's windows then:")
        for line in windows:
            print("    " + line)
    print("warning lines: %d" % len(warnings))
    for line in warnings[:20]:
        print("  " + line)
    return 1 if freezes or warnings or stretches else 0


if __name__ == "__main__":
    sys.exit(main())
