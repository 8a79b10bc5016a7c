"""The steps a coach takes in the program, each through the keys, menus and mouse a coach uses."""
import os
import time

from harness import WINDOW_WAIT, wait_for, wait_to_see
from play_files import stored_plays
from screen import DrawingArea, Picture, palette_cells

TABS = ("Overview", "Edit Drawing", "Edit Text", "Play List")
SAMPLE_PLAYS = {("Offense", "Short game", "Short tap"), ("Offense", "Running", "Station steal"),
                ("Offense", "Running", "One to three"), ("Defense", "Inner field", "Two-out turn")}
# The first play the samples show.
FIRST_SAMPLE = ("Offense", "Short game", "Short tap")
# A coach's pace between two presses on the drawing, longer than a double click.
PRESS_PAUSE = 0.6

# The tab bar: the row through the tabs and each tab's centre on it, from the window's corner.
TAB_ROW = 40
TAB_CENTRES = (44, 136, 229, 313)
# Places on the Players page of the Edit Drawing tab, from the window's top left corner.
TOOL_BUTTONS = {"Run": (446, 93), "Pass": (537, 93), "Dribble": (629, 93), "Screen": (719, 93),
                "Shot": (446, 128), "Text": (537, 128), "Ellipse": (629, 128), "Polygon": (719, 128)}
PALETTES = ("circle", "triangle", "ball")  # left to right


class Coach:
    def __init__(self, session):
        self.session = session

    # -- starting

    def first_start(self, load_samples=True):
        """Starts in an empty home and answers the question about the sample plays."""
        self.session.start()
        confirm = self.session.wait_window("^Confirm$")
        self.session.key("y" if load_samples else "n", window=confirm)
        if load_samples:
            self.wait_for_plays(SAMPLE_PLAYS)
            self.wait_shows_field()

    def wait_shows_field(self):
        """Waits until the main window shows a play's field in its drawing area."""
        def shown():
            area = DrawingArea(self.session)
            size = (area.right - area.left) * (area.bottom - area.top)
            return area.field_pixels() > size // 2
        wait_to_see(shown, "the drawing of a play on the main window")

    def restart(self):
        self.session.start()

    def plays(self):
        return stored_plays(self.session.collection)

    def wait_for_plays(self, expected, timeout=WINDOW_WAIT):
        wait_for(lambda: expected <= set(self.plays()), timeout, f"the plays {sorted(expected)} in the store")

    def wait_for_store(self, condition, what, timeout=WINDOW_WAIT):
        return wait_for(lambda: condition(self.plays()), timeout, what)

    # -- tabs

    def show_tab(self, name):
        """Clicks the tab, then waits until the tab bar shows it chosen."""
        wanted = TABS.index(name)
        self.session.click(*self._window_point((TAB_CENTRES[wanted], TAB_ROW)))
        wait_to_see(lambda: self.shown_tab() == wanted, f"the {name} tab to show")

    def shown_tab(self):
        """The tab the tab bar draws as chosen: the brightest of the four."""
        picture = Picture(self.session, self.session.main_window())
        brightness = [sum(picture.pixel(x, TAB_ROW)) for x in TAB_CENTRES]
        brightest = max(brightness)
        return brightness.index(brightest) if brightness.count(brightest) == 1 else None

    # -- drawing

    def tool(self, name):
        self.session.click(*self._window_point(TOOL_BUTTONS[name]))
        time.sleep(PRESS_PAUSE)

    def drop(self, palette, area, x, y):
        """Drags the palette's symbol onto the drawing at (x, y)."""
        cells = wait_to_see(lambda: palette_cells(Picture(self.session, self.session.main_window())),
                            "the symbol palettes")
        cell = cells[PALETTES.index(palette)]
        self.session.drag(self._window_point(cell), area.at(x, y))
        time.sleep(PRESS_PAUSE)

    def draw_line(self, tool, area, points):
        """A run, pass or zone: a left press on each point, then a right press ends it."""
        self.tool(tool)
        for x, y in points:
            self.session.click(*area.at(x, y))
            time.sleep(PRESS_PAUSE)
        self.session.click(*area.at(*points[-1]), button=3)
        time.sleep(PRESS_PAUSE)

    def draw_ellipse(self, area, corner, opposite):
        """An ellipse zone: a left press on one corner, the pointer to the other, a right press."""
        self.tool("Ellipse")
        self.session.click(*area.at(*corner))
        time.sleep(PRESS_PAUSE)
        self.session.move(*area.at(*opposite))
        self.session.click(*area.at(*opposite), button=3)
        time.sleep(PRESS_PAUSE)

    def place_text(self, area, x, y, text):
        self.tool("Text")
        self.session.click(*area.at(x, y))
        dialog = self.session.wait_window("^Edit text$")
        self.session.type(text, window=dialog)
        self.click_in(dialog, "OK")
        self.session.wait_gone("^Edit text$")

    def _window_point(self, offset):
        x, y = self.session.geometry(self.session.main_window())[:2]
        return x + offset[0], y + offset[1]

    # -- dialogs

    # Buttons of dialogs without a key for them, from the dialog's bottom left corner.
    DIALOG_BUTTONS = {"OK": (44, -25), "Abort": (124, -25)}

    def click_in(self, dialog, button):
        x, y, _, height = self.session.geometry(dialog)
        dx, dy = self.DIALOG_BUTTONS[button]
        self.session.click(x + dx, y + height + dy)

    def files_in_home(self, suffix):
        found = []
        for folder, _, files in os.walk(self.session.home):
            found += [os.path.join(folder, f) for f in files if f.endswith(suffix)]
        return found
