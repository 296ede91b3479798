#!/usr/bin/env python3
"""The tap points the browser test plays are where the game takes taps: the tour from the main menu, its button and
cells turned into screen points by trailknot_tap_points at the replay command's screen size, wins headless with
every tap landing as the tour's own do; and the helper refuses a wrong size.

    tap_points_test.py TAP_POINTS TRAILKNOT
"""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOUR = ROOT / "content" / "replays" / "tour.replay.json"
# The screen the replay command plays on: the game's default screen.
REPLAY_SCREEN = (1080, 1920)


class TapPointsTest(unittest.TestCase):
    tap_points = trailknot = None

    def run_tool(self, *args):
        return subprocess.run([str(a) for a in args], capture_output=True, text=True, timeout=120, check=False)

    def test_tour_played_at_the_tap_points_wins_as_the_tour_does(self):
        level = (TOUR.parent / json.loads(TOUR.read_text())["level"]).resolve()
        done = self.run_tool(self.tap_points, level, "--width", REPLAY_SCREEN[0], "--height", REPLAY_SCREEN[1])
        self.assertEqual(done.returncode, 0, done.stderr)
        points = json.loads(done.stdout)
        cells = {tuple(c["cell"]): c["screen"] for c in points["cells"]}
        tour = json.loads(TOUR.read_text())
        by_screen = dict(tour, level=str(level),
                         taps=[{"at": t["at"], "screen": points["play"] if "button" in t else cells[tuple(t["cell"])]}
                               for t in tour["taps"]])
        with tempfile.TemporaryDirectory() as folder:
            replay = pathlib.Path(folder) / "screen.replay.json"
            replay.write_text(json.dumps(by_screen))
            original = json.loads(self.run_tool(self.trailknot, "replay", TOUR).stdout)
            played = json.loads(self.run_tool(self.trailknot, "replay", replay).stdout)
        self.assertEqual(played["result"], "won")
        self.assertEqual(played["endedAt"], original["endedAt"])
        # A screen point is judged by the character under it, so the press on Play counts as on no character.
        self.assertEqual([t["outcome"] for t in played["taps"][1:]], [t["outcome"] for t in original["taps"][1:]])
        self.assertEqual(played["windows"], original["windows"])

    def test_wrong_arguments_are_refused_with_a_message(self):
        for args in (["--width", "540", "--height", "960"], [TOUR, "--width", "0", "--height", "960"],
                     [TOUR, "--width", "540", "--height", "tall"], [TOUR, "--width", "540"]):
            with self.subTest(args=args):
                done = self.run_tool(self.tap_points, *args)
                self.assertEqual(done.returncode, 2)
                self.assertTrue(done.stderr.strip())


if __name__ == "__main__":
    TapPointsTest.tap_points, TapPointsTest.trailknot = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
