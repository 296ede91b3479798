"""The page's logical screen and where a screen point lies on the page.

The page shows the game's logical screen as wide as the default screen and as tall as the page's shape asks, never
shorter than the default (so a phone's tall page shows more board height, a wide page gets bars); the screen is
scaled to fit the canvas whole and centred, the letterbox the desktop window uses too. A screen point counts in
pixels from the bottom-left corner with y up; a page point in CSS pixels from the viewport's top-left with y down.
"""

DEFAULT_WIDTH = 1080
DEFAULT_HEIGHT = 1920


class PageScreen:
    def __init__(self, canvas):
        """`canvas`: the canvas's CSS box in the viewport: left, top, cssWidth, cssHeight."""
        css_width, css_height = max(canvas["cssWidth"], 1.0), max(canvas["cssHeight"], 1.0)
        self.width = DEFAULT_WIDTH
        self.height = max(DEFAULT_HEIGHT, round(DEFAULT_WIDTH * css_height / css_width))
        self.scale = min(css_width / self.width, css_height / self.height)
        self.left = canvas["left"] + (css_width - self.width * self.scale) / 2
        self.top = canvas["top"] + (css_height - self.height * self.scale) / 2

    def size(self):
        return self.width, self.height

    def to_page(self, point):
        """The page point a pointer goes to for the screen point `point`."""
        return self.left + point[0] * self.scale, self.top + (self.height - point[1]) * self.scale
