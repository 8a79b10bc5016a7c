"""Every menu item on every tab, reached as the menu shows it (Alt+letter, then the item's
underlined letter, or the arrow keys for an item without one): an enabled item opens its window
or message, or visibly acts, and the program still answers; a disabled item does nothing."""
import hashlib
import unittest

from coach import Coach
from harness import ABSENCE_WAIT, WINDOW_WAIT, SessionError, SessionTest, wait_for, wait_to_see
from screen import DrawingArea

ACTS = "acts"  # no window: the menu closes and the program goes on
CHANGES = "changes the drawing"
NOTE = "a note"  # a note that shows for a moment and goes by itself
NOTE_TITLE = "^Information$"
DISABLED = "disabled"

# The items of the sample plays' first play, per tab: caption, keys after Alt+letter, outcome
# (a window's title, or one of the above). Delete Play and Exit end what they act on and have
# scenarios of their own.
OVERVIEW = [
    ("File > New Play...", "f n", "^Add play$"),
    ("File > Open...", "f o", "^Open$"),
    ("File > Save...", "f s", "^Save play$"),
    ("File > Export > Image...", "f e i", "^Export image$"),
    ("File > Export > Image 200%...", "f e m", "^Export image 200%$"),
    ("File > Export > Play...", "f e p", "^Export Play$"),
    ("File > Export > Category...", "f e c", "^Export Category$"),
    ("File > Play Info...", "f i", "^Edit play info$"),
    ("File > Copy Play...", "f c", "^Copy play$"),
    ("File > Rename Play...", "f r", "^Rename play$"),
    ("File > Print...", "f p", "^Prepare Print$"),
    ("File > Backup > Marvolen...", "f b m", "^Backup progress$"),
    ("File > Backup > Category...", "f b c", "^Category backup progress$"),
    ("Edit > Copy Image", "e i", ACTS),
    ("Edit > Copy All Text", "e c", ACTS),
    ("Options > Preferences...", "o p", "^Preferences$"),
    ("Options > Default Colors...", "o c", "^Edit default colors$"),
    # The play list gains the shown play with a passing note; a second time, and for its
    # category that holds no other play, a message says it is there already.
    ("List > Add Play to Play List", "l l", NOTE),
    ("List > Add Play to Play List", "l l", "^Information$"),
    ("List > Add Category to Play List", "l Down Return", "^Information$"),
    ("Special > Animation", "s a", "^Animation$"),
    ("Help > Help Topics", "h h", "^Information$"),
    ("Help > Overview Help", "h Down Return", "^Information$"),
    ("Help > About...", "h a", "^About$"),
]
EDIT_DRAWING = [
    ("File > New Play...", "f n", "^Add play$"),
    # Nothing drawn yet: nothing to undo or redo.
    ("Edit > Undo", "e u", DISABLED),
    ("Edit > Redo", "e r", DISABLED),
    ("Edit > Undo History", "e h", DISABLED),
    ("Edit > Copy Image", "e i", ACTS),
    ("Edit > Select All", "e a", CHANGES),
    ("Options > Flip", "o l", CHANGES),
    ("Options > Mirror", "o m", CHANGES),
    # The font is the sequence text's: Edit Text only.
    ("Options > Font...", "o f", DISABLED),
    ("Options > Change Symbols...", "o Down Down Return", "^Change player symbols$"),
    ("Options > Field Color...", "o Down Down Down Return", "^Field color$"),
    ("Options > Preferences...", "o p", "^Preferences$"),
    ("Options > Default Colors...", "o c", "^Edit default colors$"),
    ("Help > Edit Drawing Help", "h Down Return", "^Information$"),
]
EDIT_TEXT = [
    ("File > New Play...", "f n", "^Add play$"),
    # A fresh display's clipboard holds nothing: nothing to paste.
    ("Edit > Paste", "e p", ACTS),
    ("Edit > Undo", "e u", ACTS),
    ("Edit > Select All", "e a", ACTS),
    ("Edit > Copy Selected Text", "e c", ACTS),
    ("Edit > Cut", "e t", ACTS),
    # The clipboard now holds the cut text; Paste puts it back.
    ("Edit > Paste", "e p", ACTS),
    ("Options > Font...", "o f", "^Select Font$"),
    ("Options > Preferences...", "o p", "^Preferences$"),
    ("Options > Default Colors...", "o c", "^Edit default colors$"),
    ("Help > Edit Text Help", "h Down Return", "^Information$"),
]
# With one play in the list.
PLAY_LIST = [
    ("File > New List...", "f n", "^Information$"),
    ("File > Open...", "f o", "^Information$"),
    ("File > Save...", "f s", "^Save play list$"),
    ("File > Export...", "f e", "^Export Play List$"),
    ("File > Print...", "f p", "^Print Play List$"),
    ("Options > Preferences...", "o p", "^Preferences$"),
    ("List > Clear Play List", "l c", "^Information$"),
    ("Help > Play List Help", "h Down Return", "^Information$"),
]
# With an empty list the list's own commands have nothing to act on.
EMPTY_PLAY_LIST = [
    ("File > New List...", "f n", DISABLED),
    ("File > Save...", "f s", DISABLED),
    ("File > Export...", "f e", DISABLED),
    ("File > Print...", "f p", DISABLED),
]


# The sequence buttons, from the main window's bottom right corner.
SEQUENCE_NEXT = (15, 15)
SEQUENCE_PRIOR = (38, 15)


def drawing_digest(session):
    return hashlib.sha256(DrawingArea(session).pixels()).hexdigest()


def wait_for_drawing(session, what, condition=None):
    """Waits until the drawing has settled, two looks in a row alike, with a digest that meets the
    condition; gives the digest. A menu or window that has just closed over the drawing leaves
    its pixels there until the program has drawn that part again."""
    last = None

    def look():
        nonlocal last
        now, before = drawing_digest(session), last
        last = now
        return now if now == before and (condition is None or condition(now)) else None
    return wait_to_see(look, what)


class MenuTest(SessionTest):
    def setUp(self):
        super().setUp()
        self.coach = Coach(self.session)
        self.coach.first_start()

    def check_items(self, tab, table):
        self.coach.show_tab(tab)
        self.check_table(tab, table)
        self.session.exit()

    def check_table(self, tab, table):
        for caption, keys, outcome in table:
            with self.subTest(tab=tab, item=caption):
                self.check_item(keys.split(), outcome)
            if not self.session.alive():
                self.fail(f"the program ended at {tab}: {caption}")

    def note_shows_and_goes(self, since):
        """The note has shown since the mark (it may be gone already) and goes by itself."""
        self.session.wait_shown(NOTE_TITLE, since)
        self.session.wait_gone(NOTE_TITLE)

    def check_item(self, keys, outcome):
        session = self.session
        before = wait_for_drawing(session, "the drawing to settle") if outcome == CHANGES else None
        mark = session.maps.count()
        session.menu(keys[0], *keys[1:])
        if outcome == DISABLED:
            # A disabled item leaves its menu open and opens nothing.
            try:
                wait_for(lambda: not session.popups() or session.dialogs(), ABSENCE_WAIT, "")
            except SessionError:
                pass
            self.assertTrue(session.popups(), "the item acted although it should be disabled")
            self.assertEqual(session.dialogs(), [], "a disabled item opened a window")
            session.close_menus()
        else:
            wait_for(lambda: not session.popups(), WINDOW_WAIT,
                     "the menu to close: the item did not act, as if disabled")
            if outcome == NOTE:
                self.note_shows_and_goes(mark)
                session.still_answers()
            elif outcome in (ACTS, CHANGES):
                if outcome == CHANGES:
                    wait_for_drawing(session, "the drawing to change", lambda now: now != before)
                session.still_answers()
                self.assertEqual(session.dialogs(), [], "the item opened a window or a message")
            else:
                session.wait_window(outcome)
                session.close_window(outcome)
        session.assert_alive("after the item")
        self.assertEqual(session.dialogs(), [])

    def test_overview(self):
        self.check_items("Overview", OVERVIEW)

    def test_overview_popup_and_sequence_buttons(self):
        session = self.session
        area = DrawingArea(session)
        session.click(*area.at(100, 100), button=3)
        wait_for(session.popups, WINDOW_WAIT, "the Overview's pop-up menu")
        mark = session.maps.count()
        session.key("l")  # Add Play to Play List
        wait_for(lambda: not session.popups(), WINDOW_WAIT, "the pop-up to close")
        self.note_shows_and_goes(mark)
        # The play is in the list now: adding it again says so.
        session.menu("l", "l")
        session.close_window("^Information$")

        # The sequence buttons at the foot's right end: next, then previous.
        x, y, width, height = session.geometry(session.main_window())
        first = wait_for_drawing(session, "the drawing to settle")
        session.click(x + width - SEQUENCE_NEXT[0], y + height - SEQUENCE_NEXT[1])
        wait_for_drawing(session, "the next sequence's drawing", lambda now: now != first)
        session.click(x + width - SEQUENCE_PRIOR[0], y + height - SEQUENCE_PRIOR[1])
        wait_for_drawing(session, "the first sequence's drawing again", lambda now: now == first)
        session.exit()

    def test_edit_drawing(self):
        self.check_items("Edit Drawing", EDIT_DRAWING)

    def test_edit_text(self):
        self.check_items("Edit Text", EDIT_TEXT)

    def test_play_list_empty_then_with_a_play(self):
        self.coach.show_tab("Play List")
        self.check_table("Play List", EMPTY_PLAY_LIST)
        self.coach.show_tab("Overview")
        self.check_item(["l", "l"], NOTE)
        self.check_items("Play List", PLAY_LIST)


if __name__ == "__main__":
    unittest.main()
