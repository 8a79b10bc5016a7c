"""Plays managed from the menus and buttons: New Play on each play tab, Delete, Copy and Rename
Play, Add and Delete Sequence; after Exit and a restart the store holds what was done."""
import unittest

from coach import Coach
from harness import SessionTest
from play_files import read_play

# The Copy and Rename windows' play name box, from the window's top left corner.
NAME_BOX = (394, 148)
# The Edit Text tab's sequence buttons, from the main window's top left corner.
SEQUENCE_BUTTONS = {"Add Sequence": (578, 470), "Delete Sequence": (717, 470)}


def content(path):
    """What a play holds, without its name: each sequence's text and objects."""
    play = read_play(path)
    return [(s.text, sorted(tuple(sorted(p.items())) for p in s.parts)) for s in play.sequences]


class PlayManagementTest(SessionTest):
    def setUp(self):
        super().setUp()
        self.coach = Coach(self.session)
        self.coach.first_start()

    def new_play(self, tab, name):
        self.coach.show_tab(tab)
        self.session.menu("f", "n")
        window = self.session.wait_window("^Add play$")
        self.session.key("Tab", window=window)
        self.session.type("Drills")
        self.session.key("Tab")
        self.session.type(name)
        self.session.key("Return")
        self.session.wait_gone("^Add play$")
        self.coach.wait_for_plays({("Drill", "Drills", name)})

    def name_play(self, keys, title, name):
        """Copy or Rename Play: the new name in the window's name box, then OK."""
        self.session.menu("f", keys)
        window = self.session.wait_window(title)
        x, y = self.session.geometry(window)[:2]
        self.session.click(x + NAME_BOX[0], y + NAME_BOX[1])
        self.session.key("ctrl+a")
        self.session.type(name)
        self.coach.click_in(window, "OK")
        self.session.wait_gone(title)

    def changes(self, before, action, what, removed=0, added=0):
        """Runs action and waits until the store lost and gained as many plays as told; gives
        the plays lost and gained, and the store."""
        action()
        self.coach.wait_for_store(lambda plays: (len(set(before) - set(plays)), len(set(plays) - set(before)))
                                  == (removed, added), what)
        after = self.coach.plays()
        return set(before) - set(after), set(after) - set(before), after

    def sequence_button(self, caption):
        main = self.session.main_window()
        x, y = self.session.geometry(main)[:2]
        self.session.click(x + SEQUENCE_BUTTONS[caption][0], y + SEQUENCE_BUTTONS[caption][1])

    def test_new_delete_copy_rename_and_sequences_are_kept_after_a_restart(self):
        new_names = {"Overview": "Warm up", "Edit Drawing": "Cool down", "Edit Text": "Stretch"}
        for tab, name in new_names.items():
            self.new_play(tab, name)
        plays = self.coach.plays()

        def delete():
            self.session.menu("f", "d")
            self.session.answer("^Warning$", "Return")
        removed, added, plays = self.changes(plays, delete, "a play to be deleted", removed=1)
        # The play shown is the one made last.
        self.assertEqual((removed, added), ({("Drill", "Drills", "Stretch")}, set()))

        contents = {key: content(path) for key, path in plays.items()}
        removed, added, plays = self.changes(plays, lambda: self.name_play("c", "^Copy play$", "Copied play"),
                                             "the copy", added=1)
        self.assertEqual(removed, set())
        (copy,) = added
        self.assertEqual(copy[2], "Copied play")
        self.assertIn(content(plays[copy]), contents.values(), "the copy differs from every play")

        contents = {key: content(path) for key, path in plays.items()}
        removed, added, plays = self.changes(plays, lambda: self.name_play("r", "^Rename play$", "Renamed play"),
                                             "the renamed play", removed=1, added=1)
        self.assertEqual(len(removed), 1)
        self.assertEqual([key[2] for key in added], ["Renamed play"])
        self.assertEqual(content(plays[added.pop()]), contents[removed.pop()])

        counts = {key: len(read_play(path).sequences) for key, path in plays.items()}
        self.coach.show_tab("Edit Text")
        self.sequence_button("Add Sequence")
        self.sequence_button("Add Sequence")
        self.sequence_button("Delete Sequence")
        self.session.answer("^Warning$", "Return")
        self.session.exit()

        self.coach.restart()
        self.session.exit()
        stored = self.coach.plays()
        self.assertEqual(set(stored), set(plays))
        grown = {key for key, path in stored.items() if len(read_play(path).sequences) != counts[key]}
        self.assertEqual(len(grown), 1, f"plays whose sequences changed: {grown}")
        key = grown.pop()
        self.assertEqual(len(read_play(stored[key]).sequences), counts[key] + 1)


if __name__ == "__main__":
    unittest.main()
