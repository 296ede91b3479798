#!/usr/bin/env python3
"""Screen points land where the page shows them: the screen's size for the page's shape, and the letterbox."""

import unittest

from page_screen import PageScreen


def canvas(width, height, left=0.0, top=0.0):
    return {"left": left, "top": top, "cssWidth": width, "cssHeight": height}


class PageScreenTest(unittest.TestCase):
    def test_screen_size_follows_the_page_shape(self):
        cases = [("the default shape", canvas(540, 960), (1080, 1920)),
                 ("a little wider", canvas(540, 957), (1080, 1920)),
                 ("a wide desktop page", canvas(1280, 720), (1080, 1920)),
                 ("a tall phone", canvas(390, 844), (1080, 2337))]
        for name, box, size in cases:
            with self.subTest(name):
                self.assertEqual(PageScreen(box).size(), size)

    def test_corners_and_centre_land_inside_the_bars(self):
        # (canvas, screen point, page point): y flips, the picture is centred between bars.
        cases = [(canvas(540, 960), (540, 960), (270, 480)),
                 (canvas(540, 960), (0, 1920), (0, 0)),
                 (canvas(540, 960, left=10, top=20), (1080, 0), (550, 980)),
                 (canvas(1280, 720), (0, 0), (640 - 1080 * 0.375 / 2, 720)),
                 (canvas(390, 844), (1080, 2337), (390, 0))]
        for box, point, expected in cases:
            with self.subTest(canvas=box, point=point):
                found = PageScreen(box).to_page(point)
                self.assertAlmostEqual(found[0], expected[0], places=3)
                self.assertAlmostEqual(found[1], expected[1], delta=0.2)


if __name__ == "__main__":
    unittest.main()
