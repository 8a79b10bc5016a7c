"""A start with "-d FOLDER/" keeps its plays in that folder and leaves the default collection's
plays untouched."""
import hashlib
import os
import unittest

from coach import SAMPLE_PLAYS, Coach
from harness import WINDOW_WAIT, SessionTest, wait_for
from play_files import read_play, store_folder


def snapshot(folder):
    """{relative path: digest} of every file under folder."""
    found = {}
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = hashlib.sha256(file.read()).hexdigest()
    return found


class CollectionOptionTest(SessionTest):
    def test_a_named_folder_holds_the_new_play_and_the_default_store_is_untouched(self):
        coach = Coach(self.session)
        coach.first_start()
        self.session.exit()
        default_store = store_folder(self.session.collection)
        before = snapshot(default_store)
        other = os.path.join(self.session.home, "team plays")
        os.makedirs(other)

        self.session.start("-d", other + "/")
        confirm = self.session.wait_window("^Confirm$")
        self.session.key("n", window=confirm)
        window = self.session.wait_window("^Add play$")
        self.session.key("Tab", window=window)
        self.session.type("Drills")
        self.session.key("Tab")
        self.session.type("Warm up")
        self.session.key("Return")
        made = os.path.join(store_folder(other), "Drill_Drills", "Warm up.dat")
        wait_for(lambda: os.path.exists(made), WINDOW_WAIT, f"the new play in {other}")
        self.session.exit()

        self.assertEqual(snapshot(default_store), before)
        play = read_play(made)
        self.assertEqual((play.type, play.category, play.name), ("Drill", "Drills", "Warm up"))
        self.assertEqual(sorted(os.listdir(store_folder(other))), ["Drill_Drills"])
        # Without the option the next start shows the default collection again.
        coach.restart()
        self.session.exit()
        self.assertEqual(set(coach.plays()), SAMPLE_PLAYS)


if __name__ == "__main__":
    unittest.main()
