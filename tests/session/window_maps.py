"""Every window the X server maps on a display, in order, as the server reports it to xev on the
root window: a window that shows only for a moment is seen even when no look at the screen falls
within that moment."""
import re
import subprocess
import threading

import processes

# The second line of xev's report of a map: "event 0x..., window 0x..., override NO".
MAPPED = re.compile(r"^\s+event 0x[0-9a-f]+, window (0x[0-9a-f]+), override (?:YES|NO)")


class WindowMaps:
    def __init__(self, env):
        self._mapped = []
        self._lock = threading.Lock()
        self._process = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env, text=True,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        report = None
        for line in self._process.stdout:
            if not line[:1].isspace():
                report = line.split(" ", 1)[0]
            elif report == "MapNotify":
                found = MAPPED.match(line)
                if found:
                    with self._lock:
                        self._mapped.append(str(int(found.group(1), 16)))

    def count(self):
        """A mark: the number of maps so far."""
        with self._lock:
            return len(self._mapped)

    def since(self, mark):
        """The windows mapped after the mark, as xdotool names them."""
        with self._lock:
            return self._mapped[mark:]

    def close(self):
        processes.stop(self._process)
        self._reader.join()  # the pipe has ended with xev
        self._process.stdout.close()
