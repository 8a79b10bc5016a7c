"""The shuffled run of the test command (scripts/test-shuffled.sh) against a made-up build
folder: it must pass only when every program the build lists is there and each says that
GoogleTest shuffled its tests."""
import os
import pathlib
import stat
import subprocess
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "test-shuffled.sh"

# A stand-in for a GoogleTest program: passes, and prints GoogleTest's note on the shuffled
# order only when it is asked to shuffle (or never, for one that ignores the request).
PROGRAM = """#!/bin/sh
seed=""
shuffle=""
for argument in "$@"; do
  case $argument in
    --gtest_shuffle) shuffle=yes ;;
    --gtest_random_seed=*) seed=${argument#*=} ;;
  esac
done
echo "Running main() from a stand-in"
if [ -n "$shuffle" ] && [ -z "%(ignores_shuffle)s" ]; then
  echo "Note: Randomizing tests' orders with a seed of $seed ."
fi
echo "[  PASSED  ] 1 test."
"""


class ShuffledRunTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.build = pathlib.Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def program(self, name, ignores_shuffle=False):
        path = self.build / name
        path.write_text(PROGRAM % {"ignores_shuffle": "yes" if ignores_shuffle else ""})
        path.chmod(path.stat().st_mode | stat.S_IXUSR)
        return path

    def listed(self, *names):
        (self.build / "googletest-programs.txt").write_text("".join("%s\n" % (self.build / n) for n in names))

    def run_script(self):
        environment = dict(os.environ, BUILD_DIR=str(self.build), JOBS="2", SHUFFLE_SEED="93")
        return subprocess.run(["bash", str(SCRIPT)], env=environment, capture_output=True, text=True, timeout=120)

    def test_every_listed_program_shuffled_passes(self):
        self.program("data_tests")
        self.program("swf_tests")
        self.listed("data_tests", "swf_tests")
        run = self.run_script()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("passed shuffled: data_tests", run.stdout)
        self.assertIn("passed shuffled: swf_tests", run.stdout)

    def test_a_failing_run_names_the_program(self):
        cases = {
            # The build makes a program that is not in the folder (a failed link, a stale list).
            "missing": ("swf_tests", lambda: self.program("data_tests")),
            # A program that ran its tests in their written order.
            "unshuffled": ("swf_tests", lambda: (self.program("data_tests"),
                                                 self.program("swf_tests", ignores_shuffle=True))),
        }
        for case, (named, make) in cases.items():
            with self.subTest(case):
                for leftover in self.build.iterdir():
                    leftover.unlink()
                make()
                self.listed("data_tests", "swf_tests")
                run = self.run_script()
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(named, run.stdout + run.stderr)
                self.assertIn("passed shuffled: data_tests", run.stdout)

    def test_a_build_without_its_list_of_programs_fails(self):
        self.program("data_tests")
        run = self.run_script()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("googletest-programs.txt", run.stderr)


if __name__ == "__main__":
    unittest.main()
