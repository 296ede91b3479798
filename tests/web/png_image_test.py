#!/usr/bin/env python3
"""The browser test's picture reader and measure on the native renderer's own frames: a frame matches itself and a
copy nudged as a GPU's rounding would, not a frame of another moment; a broken file is refused.

    png_image_test.py TRAILKNOT
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

import png_image

ROOT = pathlib.Path(__file__).resolve().parents[2]
SIZE = (270, 480)


class PngImageTest(unittest.TestCase):
    trailknot = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.frames = {}
        for replay, at in (("level01", 3.0), ("level01", 6.5), ("tour", 1.2)):
            out = pathlib.Path(cls.folder.name) / f"{replay}-{at}.png"
            subprocess.run([cls.trailknot, "render", str(ROOT / "content" / "replays" / f"{replay}.replay.json"),
                            "--at", str(at), "--width", str(SIZE[0]), "--height", str(SIZE[1]), "--out", str(out)],
                           capture_output=True, timeout=120, check=True)
            cls.frames[(replay, at)] = out.read_bytes()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_frames_match_themselves_and_small_differences_but_not_other_moments(self):
        board = png_image.decode(self.frames[("level01", 3.0)])
        self.assertEqual(board[:2], SIZE)
        self.assertEqual(len(board[2]), SIZE[0] * SIZE[1] * 4)
        nudged = bytes(min(255, value + 2) for value in board[2])
        cases = [("the same frame", board, True), ("every channel two steps off", (*SIZE, nudged), True),
                 ("the board 3.5 s later", png_image.decode(self.frames[("level01", 6.5)]), False),
                 ("the menu under the curtain", png_image.decode(self.frames[("tour", 1.2)]), False)]
        for name, other, same in cases:
            with self.subTest(name):
                self.assertEqual(png_image.matches(board, other)[0], same)

    def test_broken_files_are_refused(self):
        whole = self.frames[("tour", 1.2)]
        for name, data in (("not a PNG", b"GIF89a" + whole[6:]), ("cut short", whole[:len(whole) // 2]),
                           ("empty", b"")):
            with self.subTest(name), self.assertRaises(png_image.PngError):
                png_image.decode(data)


if __name__ == "__main__":
    PngImageTest.trailknot = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])
