"""What the main window shows, read from its pixels: the drawing area's frame, and how much of a
region is field or text."""
import subprocess

from harness import COMMAND_WAIT, SessionError

FRAME_RUN = 150  # the drawing's black frame is a line at least this long


class Picture:
    """A window's pixels as RGB bytes."""

    def __init__(self, session, window):
        self.width, self.height = session.geometry(window)[2:]
        self.data = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"], env=session.env,
                                   capture_output=True, check=True, timeout=COMMAND_WAIT).stdout
        if len(self.data) < self.width * self.height * 3:
            raise SessionError(f"a screenshot of window {window} came out short")

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def count(self, box, test):
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for x in range(left, right) if test(self.pixel(x, y)))

    def black_run(self, y, left, right):
        """(start, length) of the longest run of black pixels on row y between left and right."""
        best, start = (0, 0), None
        for x in range(left, right + 1):
            black = x < right and self.pixel(x, y) == (0, 0, 0)
            if black and start is None:
                start = x
            elif not black and start is not None:
                best = max(best, (start, x - start), key=lambda run: run[1])
                start = None
        return best


def white_runs(picture, y, left, right, shortest, longest):
    """(start, length) of the runs of pure white on row y whose length lies in the bounds."""
    runs, start = [], None
    for x in range(left, right + 1):
        white = x < right and picture.pixel(x, y) == (255, 255, 255)
        if white and start is None:
            start = x
        elif not white and start is not None:
            if shortest <= x - start <= longest:
                runs.append((start, x - start))
            start = None
    return runs


PALETTE_COUNT = 3
PALETTE_CELL = (30, 80)  # the least and most width of a palette's white cell


def palette_cells(picture):
    """Centres inside the window of the three symbol palettes' white cells, left to right: the
    rows of the window's right half that cross exactly three such cells."""
    rows = {}
    for y in range(picture.height // 2):
        runs = white_runs(picture, y, picture.width // 2, picture.width, *PALETTE_CELL)
        if len(runs) == PALETTE_COUNT:
            rows[y] = runs
    if not rows:
        raise SessionError("the symbol palettes are not on the screen")
    middle = sorted(rows)[len(rows) // 2]
    return [(start + length // 2, middle) for start, length in rows[middle]]


def is_dark(rgb):
    return max(rgb) < 90


def is_field(rgb):
    """The field's green or the base paths' brown."""
    r, g, b = rgb
    return (g > r + 40 and g > b + 40) or (r > 140 and g > 110 and b < 80)


def drawing_frame(picture):
    """(left, top, right, bottom) inside the window of the framed drawing area in its left half."""
    rows = []
    for y in range(picture.height):
        start, length = picture.black_run(y, 0, picture.width // 2)
        if length >= FRAME_RUN:
            rows.append((y, start, length))
    if len(rows) < 2:
        raise SessionError("the drawing's frame is not on the screen")
    (top, left, length), (bottom, _, _) = rows[0], rows[-1]
    return left, top, left + length - 1, bottom


class DrawingArea:
    """Screen points of the shown drawing: the frame's corner is the drawing's (0, 0), one pixel a unit."""

    def __init__(self, session):
        window = session.main_window()
        self.window_x, self.window_y = session.geometry(window)[:2]
        self.picture = Picture(session, window)
        self.left, self.top, self.right, self.bottom = drawing_frame(self.picture)

    def at(self, x, y):
        return self.window_x + self.left + x, self.window_y + self.top + y

    def pixels(self):
        """The drawing's own pixels, row by row, without the window around it."""
        rows = [self.picture.data[(y * self.picture.width + self.left) * 3:(y * self.picture.width + self.right) * 3]
                for y in range(self.top, self.bottom)]
        return b"".join(rows)

    def field_pixels(self):
        return self.picture.count((self.left, self.top, self.right, self.bottom), is_field)
