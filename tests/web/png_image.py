"""PNG pictures read into RGBA bytes, and the measure by which a shown frame matches the headless back end's."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {2: 3, 6: 4}  # colour type: RGB, RGBA
# The window test's measure: the mean difference per channel stays small, and only edge pixels (a channel more
# than FAR_OFF away) differ much, fewer than one pixel in OFF_SHARE.
MAX_MEAN_DIFFERENCE = 3.0
FAR_OFF = 64
OFF_SHARE = 50


class PngError(ValueError):
    pass


def _unfilter(kind, line, previous, step):
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            guess = left + up - corner
            far_left, far_up, far_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
            nearest = left if far_left <= far_up and far_left <= far_corner else up if far_up <= far_corner else corner
            out[i] = (out[i] + nearest) & 0xFF
        elif kind != 0:
            raise PngError(f"unknown row filter {kind}")
    return out


def decode(data):
    """(width, height, RGBA bytes, rows top first) of an 8-bit RGB or RGBA PNG without interlacing."""
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG file")
    pos, header, packed = len(SIGNATURE), None, bytearray()
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise PngError("the file ends inside a chunk")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise PngError(f"unsupported PNG: depth {depth}, colour type {colour}, interlace {interlace}")
    step = CHANNELS[colour]
    raw = zlib.decompress(bytes(packed))
    stride = width * step
    if len(raw) != height * (stride + 1):
        raise PngError("the picture data does not fill the picture")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, step)
        rows.append(previous)
    if step == 4:
        return width, height, b"".join(rows)
    rgba = bytearray(width * height * 4)
    for y, row in enumerate(rows):
        for x in range(width):
            at = (y * width + x) * 4
            rgba[at:at + 3] = row[x * 3:x * 3 + 3]
            rgba[at + 3] = 255
    return width, height, bytes(rgba)


def difference(first, second):
    """(mean difference per channel, pixels with a channel more than FAR_OFF off) of two decoded pictures."""
    (width, height, a), (other_width, other_height, b) = first, second
    if (width, height) != (other_width, other_height):
        raise PngError(f"the pictures differ in size: {width}x{height} and {other_width}x{other_height}")
    total, off = 0, 0
    for pixel in range(0, len(a), 4):
        worst = 0
        for channel in range(pixel, pixel + 4):
            gap = abs(a[channel] - b[channel])
            total += gap
            worst = max(worst, gap)
        if worst > FAR_OFF:
            off += 1
    return total / len(a), off


def matches(first, second):
    """Whether two decoded pictures are the same frame by the window test's measure, and the figures."""
    mean, off = difference(first, second)
    width, height = first[0], first[1]
    return mean < MAX_MEAN_DIFFERENCE and off < width * height // OFF_SHARE, mean, off
