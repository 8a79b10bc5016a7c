"""Starts the built program as a coach does -- in a fresh private home, on its own X display --
and drives it only with X input events sent from outside the process (xdotool)."""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import processes
from window_maps import WindowMaps

PROGRAM = os.environ.get("DADARIRU_PROGRAM", "")
MAIN_TITLE = "Dadariru Marvolen"
# Where the program keeps its collection inside the data home.
COLLECTION = os.path.join("Kelvoran", "Dadariru Marvolen 010")
DISPLAYS = range(60, 100)
SCREEN = "1280x1024x24"
# Bounds on every wait: a window or file that has not come by then is a failure. Only a failing
# scenario waits this long, so they are generous: a machine whose every core is busy makes them.
WINDOW_WAIT = 30.0
ABSENCE_WAIT = 1.2
EXIT_WAIT = 30.0
COMMAND_WAIT = 30.0


class SessionError(AssertionError):
    pass


def wait_for(condition, timeout, what):
    """Polls condition until it gives a true value, which is returned; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.05)


def wait_to_see(look, what, timeout=WINDOW_WAIT):
    """Waits until look, a reading of the screen that raises SessionError while it cannot make out
    what it reads, gives a true value, which is returned."""
    def attempt():
        try:
            return look()
        except SessionError:
            return None
    return wait_for(attempt, timeout, what)


class Display:
    """An Xvfb server on the first free display number of DISPLAYS."""

    def __init__(self):
        self.process = None
        in_use, failures = 0, []
        for number in DISPLAYS:
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                in_use += 1
                continue
            failure = self._start(number)
            if failure is None:
                self.name = f":{number}"
                return
            failures.append(f":{number} {failure}")
        raise SessionError(f"no free X display between 60 and 99: {in_use} in use; "
                           + ("; ".join(failures) or "no other"))

    def _start(self, number):
        """Starts Xvfb on the display; gives None, or why the display could not be had."""
        read_end, write_end = os.pipe()
        process = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset",
             "-displayfd", str(write_end)],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            ready, _, _ = select.select([read_end], [], [], COMMAND_WAIT)
            announced = os.read(read_end, 16) if ready else b""
        finally:
            os.close(read_end)
        if announced.strip() != str(number).encode():
            failure = f"Xvfb gave {announced.strip().decode(errors='replace') or 'nothing'} as its display"
        elif not self._answers(number):
            failure = "takes no client"
        else:
            self.process = process
            return None
        process.kill()
        process.wait()
        return failure

    @staticmethod
    def _answers(number):
        """The server takes a client: a display another server also claims would not."""
        env = dict(os.environ, DISPLAY=f":{number}")
        env.pop("XAUTHORITY", None)
        result = subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True,
                                timeout=COMMAND_WAIT)
        return result.returncode == 0

    def close(self):
        if self.process:
            processes.stop(self.process)


class Session:
    """One run of the program: its home, its display, and the commands that drive it."""

    def __init__(self):
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            raise SessionError(f"the program to test is not set or not runnable: DADARIRU_PROGRAM={PROGRAM!r}")
        self.root = tempfile.mkdtemp(prefix="dadariru-session-")
        self.home = os.path.join(self.root, "home")
        self.env = dict(os.environ)
        for key in list(self.env):
            if key.startswith(("XDG_", "QT_")) or key in ("DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"):
                del self.env[key]
        folders = {"HOME": self.home, "XDG_CONFIG_HOME": ".config", "XDG_DATA_HOME": ".local/share",
                   "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state", "XDG_RUNTIME_DIR": "run",
                   "TMPDIR": "tmp"}
        for key, folder in folders.items():
            path = folder if os.path.isabs(folder) else os.path.join(self.home, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[key] = path
        self.display = Display()
        self.env["DISPLAY"] = self.display.name
        self.maps = WindowMaps(self.env)
        self.process = None
        self.log_path = os.path.join(self.root, "program.log")

    # -- the program

    @property
    def collection(self):
        return os.path.join(self.env["XDG_DATA_HOME"], COLLECTION)

    def start(self, *args):
        self.log = open(self.log_path, "ab")
        self.process = subprocess.Popen([PROGRAM, *args], cwd=self.home, env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        return self.wait_window(f"^{MAIN_TITLE}$")

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def assert_alive(self, what):
        if not self.alive():
            with open(self.log_path, errors="replace") as log:
                output = log.read()[-2000:]
            raise SessionError(f"the program ended ({self.process.returncode}) {what}; its output:\n{output}")

    def wait_ended(self, timeout=EXIT_WAIT):
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise SessionError(f"the program did not end within {timeout:.0f} s")
        self.log.close()
        return code

    def exit(self):
        """File > Exit, then the program must end by itself, without an error."""
        self.menu("f", "x")
        code = self.wait_ended()
        if code != 0:
            raise SessionError(f"the program ended with code {code}")

    # -- windows

    def _x(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                                timeout=COMMAND_WAIT)
        if check and result.returncode != 0:
            raise SessionError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows(self):
        """The mapped windows as (id, title), popups included."""
        ids = self._x("search", "--onlyvisible", "--class", ".", check=False).split()
        found = []
        for window in ids:
            name = self._x("getwindowname", window, check=False).strip()
            found.append((window, name))
        return found

    def titles(self):
        return [name for _, name in self.windows()]

    def find_window(self, pattern):
        for window, name in self.windows():
            if re.search(pattern, name):
                return window
        return None

    def wait_window(self, pattern, timeout=WINDOW_WAIT):
        def look():
            self.assert_alive(f"while waiting for a window titled {pattern!r}")
            return self.find_window(pattern)
        return wait_for(look, timeout, f"a window titled {pattern!r} (shown: {self.titles()})")

    def wait_gone(self, pattern, timeout=WINDOW_WAIT):
        wait_for(lambda: self.find_window(pattern) is None, timeout, f"the window {pattern!r} to close")

    def wait_shown(self, pattern, since, timeout=WINDOW_WAIT):
        """Waits until a window titled pattern has been mapped since the mark (maps.count()), whether
        it still shows or has closed again; gives its id."""
        def look():
            for window in self.maps.since(since):
                if re.search(pattern, self._x("getwindowname", window, check=False).strip()):
                    return window
            return None
        return wait_for(look, timeout, f"a window titled {pattern!r} to show")

    def _is_popup(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True,
                              timeout=COMMAND_WAIT).stdout
        return "Override Redirect State: yes" in info

    def popups(self):
        """Open menus and other override-redirect windows."""
        return [window for window, _ in self.windows() if self._is_popup(window)]

    def dialogs(self):
        """Titles of the shown windows other than the main window and the popups."""
        return [name for window, name in self.windows() if name != MAIN_TITLE and not self._is_popup(window)]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        out = self._x("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def main_window(self):
        return self.wait_window(f"^{MAIN_TITLE}$")

    # -- input

    def focus(self, window):
        self._x("windowfocus", "--sync", window)

    def key(self, *keys, window=None):
        if window:
            self.focus(window)
        self._x("key", "--delay", "40", *keys)

    def type(self, text, window=None):
        if window:
            self.focus(window)
        self._x("type", "--delay", "20", text)

    def move(self, x, y):
        self._x("mousemove", str(x), str(y))

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        self._x("click", "--repeat", str(repeat), "--delay", "80", str(button))

    def drag(self, start, end, steps=8):
        (x1, y1), (x2, y2) = start, end
        self._x("mousemove", str(x1), str(y1))
        self._x("mousedown", "1")
        for step in range(1, steps + 1):
            x = x1 + (x2 - x1) * step // steps
            y = y1 + (y2 - y1) * step // steps
            self._x("mousemove", str(x), str(y))
        self._x("mouseup", "1")

    def open_menu(self, letter):
        """Opens a menu of the main window's menu bar with its Alt key."""
        self.key(f"alt+{letter}", window=self.main_window())
        wait_for(self.popups, WINDOW_WAIT, f"the menu opened with Alt+{letter.upper()}")

    def menu(self, letter, *keys):
        """Opens a menu with Alt+letter and presses the keys that reach the item (its accelerator)."""
        self.open_menu(letter)
        self.key(*keys)

    def close_menus(self):
        """Escape closes the open menus one at a time, each once the program has closed the one
        before, so that no Escape is left over for the window below them."""
        while True:
            shown = len(self.popups())
            if not shown:
                return
            self.key("Escape")
            wait_for(lambda: len(self.popups()) < shown, WINDOW_WAIT, "an open menu to close on Escape")

    def answer(self, pattern, *keys):
        """Waits for a dialog titled pattern and presses keys in it, then waits for it to close."""
        window = self.wait_window(pattern)
        self.key(*keys, window=window)
        self.wait_gone(pattern)

    def close_window(self, pattern):
        """Closes a window as its title bar's close button does, and waits until it is gone."""
        from window_close import request_close
        request_close(self.display.name, self.wait_window(pattern))
        self.wait_gone(pattern)

    def still_answers(self):
        """The program handles input: its Help menu opens and closes."""
        shown = self.dialogs()
        if shown:
            raise SessionError(f"the program shows {shown} where it should go on")
        self.open_menu("h")
        self.close_menus()

    # -- evidence of a failing run

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True,
                       timeout=COMMAND_WAIT)
        return path

    def keep_evidence(self, name):
        """A failing run leaves a screenshot and the program's output beside its home."""
        folder = os.path.join(tempfile.gettempdir(), "dadariru-session-failures")
        os.makedirs(folder, exist_ok=True)
        base = os.path.join(folder, re.sub(r"[^A-Za-z0-9_.-]", "_", name))
        try:
            self.screenshot(base + ".png")
        except Exception:
            pass
        if os.path.exists(self.log_path):
            shutil.copy(self.log_path, base + ".log")
        sys.stderr.write(f"\nevidence of {name}: {base}.png, {base}.log, home {self.home}\n")

    def close(self, keep_home=False):
        if self.alive():
            self.process.kill()
            self.process.wait()
        self.maps.close()
        self.display.close()
        if not keep_home:
            shutil.rmtree(self.root, ignore_errors=True)


class SessionTest(unittest.TestCase):
    """A scenario with its own session; a failing scenario keeps its evidence and its home."""

    def setUp(self):
        self.session = Session()

    def run(self, result=None):
        result = result or self.defaultTestResult()
        before = len(result.failures) + len(result.errors)
        try:
            return super().run(result)
        finally:
            session = getattr(self, "session", None)
            if session:
                failed = len(result.failures) + len(result.errors) > before
                hung = session.alive()
                if failed:
                    session.keep_evidence(self.id())
                session.close(keep_home=failed)
                if hung and not failed:
                    result.addFailure(self, (SessionError, SessionError("the program was still running at the "
                                                                        "end and was killed"), None))
