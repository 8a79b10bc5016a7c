"""The first start in an empty home: the sample plays are offered; Yes shows one of them, No leads
to the new play window, whose Abort ends the program without writing a play."""
import unittest

from coach import SAMPLE_PLAYS, Coach
from harness import SessionTest, wait_to_see
from play_files import plain_text, read_play
from screen import Picture, is_dark

NAVIGATION_STRIP = 24  # the navigation boxes' row at the foot of the main window
TEXT_PANE = (0.5, 0.09, 0.95, 0.2)  # the first lines of the sequence's text, as parts of the window


def dark_pixels(picture, box):
    return picture.count(box, is_dark)


def navigation_box(picture):
    return 0, picture.height - NAVIGATION_STRIP, picture.width, picture.height


def text_box(picture):
    left, top, right, bottom = TEXT_PANE
    return (int(left * picture.width), int(top * picture.height), int(right * picture.width),
            int(bottom * picture.height))


class FirstStartTest(SessionTest):
    def test_yes_loads_the_samples_and_shows_a_play(self):
        coach = Coach(self.session)
        self.session.start()
        confirm = self.session.wait_window("^Confirm$")
        empty = Picture(self.session, self.session.main_window())
        self.session.key("y", window=confirm)
        coach.wait_for_plays(SAMPLE_PLAYS)
        coach.wait_shows_field()

        plays = coach.plays()
        self.assertEqual(set(plays), SAMPLE_PLAYS)
        for key, path in plays.items():
            play = read_play(path)
            self.assertEqual((play.type, play.category, play.name), key)
            self.assertTrue(all(plain_text(s.text) for s in play.sequences), f"{path} has a sequence without text")
        # The four boxes name the play's type, category, name and sequence; the text is shown.
        def named_and_explained():
            shown = Picture(self.session, self.session.main_window())
            return (dark_pixels(shown, navigation_box(shown)) > dark_pixels(empty, navigation_box(empty)) + 400
                    and dark_pixels(shown, text_box(shown)) > 200)
        wait_to_see(named_and_explained, "the navigation boxes to name the play and its text to show")
        self.session.exit()

    def test_no_leads_to_the_new_play_window_whose_abort_ends_the_program(self):
        coach = Coach(self.session)
        coach.first_start(load_samples=False)
        window = self.session.wait_window("^Add play$")
        coach.click_in(window, "Abort")
        self.session.answer("^Warning$", "Return")
        self.assertEqual(self.session.wait_ended(), 0)
        self.assertEqual(coach.plays(), {})
        self.assertEqual(coach.files_in_home(".dat"), [])


if __name__ == "__main__":
    unittest.main()
