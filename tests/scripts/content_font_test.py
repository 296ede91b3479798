"""`trailknot play --content DIR` draws with DIR's font, so a bad font there is refused before a window opens."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TRAILKNOT = sys.argv.pop(1)
FONT = os.path.join("fonts", "DejaVuSans.ttf")


class ContentFontTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="trailknot-content-font-")
        self.content = os.path.join(self.root, "content")
        shutil.copytree(os.path.join(PROJECT, "content", "levels"), os.path.join(self.content, "levels"))
        os.makedirs(os.path.join(self.content, "fonts"))
        # No display: a run that got past the font could only fail to open its window.
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env["TRAILKNOT_DATA_DIR"] = os.path.join(self.root, "data")
        os.makedirs(self.env["TRAILKNOT_DATA_DIR"])

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_an_empty_or_cut_font_is_refused_naming_it(self):
        with open(os.path.join(PROJECT, "content", FONT), "rb") as f:
            shipped = f.read()
        font = os.path.join(self.content, FONT)
        for name, data in (("empty", b""), ("cut short", shipped[: len(shipped) // 3])):
            with self.subTest(name):
                with open(font, "wb") as f:
                    f.write(data)
                run = subprocess.run([TRAILKNOT, "play", "--content", self.content, "--frames", "1"], env=self.env,
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn(font + ": not a usable TrueType font: ", run.stderr)


if __name__ == "__main__":
    unittest.main()
