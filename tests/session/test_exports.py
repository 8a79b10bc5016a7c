"""Exports chosen from the menus, saved into a folder whose name holds a blank and a "#", and read
back by outside readers: the HTML page, the PDF (qpdf, pdftotext), the GIF and the picture
(ImageMagick)."""
import os
import subprocess
import unittest

from coach import FIRST_SAMPLE, Coach
from harness import WINDOW_WAIT, SessionTest, wait_for
from play_files import plain_text, read_play

# The export window's tabs, from its top left corner.
EXPORT_TABS = {"HTML": (40, 24), "PDF": (93, 24), "GIF": (138, 24)}
PICTURE_SIZE = (369, 465)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=60)


class ExportTest(SessionTest):
    def setUp(self):
        super().setUp()
        self.coach = Coach(self.session)
        self.coach.first_start()
        self.folder = os.path.join(self.session.home, "team exports #1")
        os.makedirs(self.folder)
        play = read_play(self.coach.plays()[FIRST_SAMPLE])
        self.name = play.name
        self.texts = [plain_text(s.text) for s in play.sequences]

    def export_play(self, tab, file_name):
        """File > Export > Play..., the tab, OK, then the file's name in the save window."""
        session = self.session
        session.menu("f", "e", "p")
        form = session.wait_window("^Export Play$")
        x, y = session.geometry(form)[:2]
        session.click(x + EXPORT_TABS[tab][0], y + EXPORT_TABS[tab][1])
        session.key("Return", window=form)
        self.save_as("^Export Play$", file_name, other_than=form)

    def save_as(self, title, file_name, other_than=None):
        session = self.session

        def save_window():
            return [w for w, name in session.windows() if name.startswith(title[1:-1]) and w != other_than]
        window = wait_for(save_window, WINDOW_WAIT, f"the save window {title}")[-1]
        session.key("ctrl+a", window=window)
        session.type(os.path.join(self.folder, file_name))
        session.key("Return")
        wait_for(lambda: session.dialogs() == [], 60, "the export to finish and its windows to close")

    def test_html_pdf_gif_and_picture_exports(self):
        self.export_play("HTML", "play page.html")
        with open(os.path.join(self.folder, "play page.html"), encoding="utf-8", errors="replace") as page:
            html = page.read()
        for text in self.texts:
            self.assertTrue(text in html, f"the HTML page lacks the explanation {text!r}")

        self.export_play("PDF", "play.pdf")
        pdf = os.path.join(self.folder, "play.pdf")
        checked = run("qpdf", "--check", pdf)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        words = " ".join(run("pdftotext", pdf, "-").stdout.split())
        self.assertIn(self.name, words)
        for text in self.texts:
            self.assertIn(text, words, "the PDF lacks a sequence's explanation")

        before = set(self.files(".gif"))
        self.export_play("GIF", "animation.html")
        gifs = set(self.files(".gif")) - before
        self.assertEqual(len(gifs), 1, f"one GIF expected, made {gifs}")
        frames = run("identify", "-format", "%W %H\n", gifs.pop()).stdout.split("\n")
        frames = [f for f in frames if f]
        # The still of each sequence and the steps between them, all on the picture's canvas.
        self.assertGreater(len(frames), len(self.texts))
        self.assertEqual(set(frames), {"%d %d" % PICTURE_SIZE})

        self.session.menu("f", "e", "i")
        self.save_as("^Export image$", "picture.bmp")
        picture = os.path.join(self.folder, "picture.bmp")
        size = run("identify", "-format", "%w %h", picture)
        self.assertEqual(size.returncode, 0, size.stderr)
        self.assertEqual(size.stdout, "%d %d" % PICTURE_SIZE)
        self.session.exit()

    def files(self, suffix):
        found = []
        for folder, _, names in os.walk(self.folder):
            found += [os.path.join(folder, n) for n in names if n.endswith(suffix)]
        return found


if __name__ == "__main__":
    unittest.main()
