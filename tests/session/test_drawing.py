"""Drawing on the Edit Drawing tab with the mouse, then Exit and a restart: the play's file holds
exactly the objects drawn, at the places they were drawn."""
import unittest
from collections import Counter

from coach import FIRST_SAMPLE, Coach
from harness import SessionTest, wait_to_see
from play_files import read_play
from screen import DrawingArea

SYMBOL_HALF = 10  # a player or ball is stored by its top left corner: its centre less half its size
TOLERANCE = 1


def key_of(part):
    return (part["type"], part["x1"], part["y1"], part["x2"], part["y2"], part["text"])


class DrawingTest(SessionTest):
    def test_drawn_objects_are_stored_where_they_were_drawn(self):
        coach = Coach(self.session)
        coach.first_start()
        before = read_play(coach.plays()[FIRST_SAMPLE]).sequences[0].objects()
        coach.show_tab("Edit Drawing")
        area = wait_to_see(lambda: DrawingArea(self.session), "the drawing's frame")

        coach.drop("circle", area, 100, 100)
        coach.drop("triangle", area, 260, 110)
        coach.drop("ball", area, 140, 150)
        coach.draw_line("Run", area, [(100, 300), (150, 340)])
        coach.draw_line("Pass", area, [(250, 300), (300, 250)])
        coach.draw_ellipse(area, (220, 360), (290, 420))
        coach.place_text(area, 40, 60, "Lead off")
        self.session.drag(area.at(260, 110), area.at(300, 140))
        # Undo the drag and the text, then redo the text: the triangle stays where it was
        # dropped and the text comes back.
        main = self.session.main_window()
        self.session.key("ctrl+z", window=main)
        self.session.key("ctrl+z", window=main)
        self.session.key("ctrl+y", window=main)
        self.session.exit()

        coach.restart()
        self.session.exit()
        after = read_play(coach.plays()[FIRST_SAMPLE]).sequences[0].objects()
        added = list((Counter(map(key_of, after)) - Counter(map(key_of, before))).elements())
        lost = list((Counter(map(key_of, before)) - Counter(map(key_of, after))).elements())
        self.assertEqual(lost, [], "objects of the play were lost or moved")

        h = SYMBOL_HALF
        expected = [
            ("Circle", 100 - h, 100 - h, None, None, ""),
            ("Triangle", 260 - h, 110 - h, None, None, ""),
            ("Ball", 140 - h, 150 - h, None, None, ""),
            ("ploop", 100, 300, 150, 340, ""),
            ("ppass", 250, 300, 300, 250, ""),
            ("ellipse", 220, 360, 290, 420, ""),
            ("Text", 40, 60, None, None, "Lead off"),
        ]
        self.assertEqual(len(added), len(expected), f"the drawing gained {added}, expected {expected}")
        for want in expected:
            match = [got for got in added if self.same_object(got, want)]
            self.assertTrue(match, f"{want} is not among the stored objects {added}")

    @staticmethod
    def same_object(got, want):
        if got[0] != want[0] or got[5] != want[5]:
            return False
        return all(w is None or abs(g - w) <= TOLERANCE for g, w in zip(got[1:5], want[1:5]))


if __name__ == "__main__":
    unittest.main()
