"""A small line-chart writer: RGB canvas, lines, a 3x5 pixel font scaled up, PNG out (zlib)."""

import struct
import zlib

FONT = {  # 3 x 5 glyphs, one string of 15 bits per character, rows top to bottom
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", ".": "000000000000010", "-": "000000111000000",
    " ": "000000000000000", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111",
    "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "R": "110101110101101", "S": "011100010001110",
    "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "Y": "101101010010010", "(": "010100100100010",
    ")": "010001001001010", ":": "000010000010000", "/": "001001010100100",
    "K": "101101110101101", "X": "101101010101101", "J": "001001001101010",
}

# Eight colours told apart on white, and by most eyes that confuse red and green.
COLOURS = [(0, 0, 0), (230, 159, 0), (86, 180, 233), (0, 158, 115), (204, 121, 167),
           (0, 114, 178), (213, 94, 0), (150, 150, 40)]
# Dash patterns (pixels on, pixels off; 0 off: solid) that go with the colours.
DASHES = [(1, 0), (8, 4), (1, 0), (8, 4), (1, 0), (8, 4), (1, 0), (8, 4)]


class Canvas:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(background) * (width * height))

    def dot(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, thick=1, dash=(1, 0), phase=0):
        """A line; with a dash pattern its pixels are counted on from phase, and the count at its
        end is returned so that a path of lines keeps one pattern."""
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        on, off = dash
        for s in range(steps + 1):
            t = s / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if (phase + s) % (on + off) < on:
                for d in range(thick):
                    self.dot(x, y + d, c)
        return phase + steps

    def text(self, x, y, s, c=(0, 0, 0), scale=2):
        for ch in s.upper():
            bits = FONT.get(ch, FONT[" "])
            for r in range(5):
                for col in range(3):
                    if bits[r * 3 + col] == "1":
                        self.fill(x + col * scale, y + r * scale, x + (col + 1) * scale,
                                  y + (r + 1) * scale, c)
            x += 4 * scale

    def save(self, path):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3])
                       for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2,
                                                                   0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def nice_step(top, most):
    """The smallest round step (1, 2 or 5 times a power of ten) that covers top in at most `most`
    steps."""
    step = 1
    while True:
        for m in (1, 2, 5):
            if m * step * most >= top:
                return m * step
        step *= 10


def ticks(top, most):
    """Round values from 0 to the first one at or above top."""
    step = nice_step(max(top, 1e-9), most)
    count = max(1, -(-top // step))
    return [step * k for k in range(int(count) + 1)]


def chart(path, hours, panels, title):
    """panels: list of (label, [(name, [values...])], stepped) drawn over the same hours. The
    hours run to a whole tick; lines of a panel with several series are set a little apart
    (each its own colour and dash), so series that run together all show."""
    width, panel_h, left, right, top = 900, 260, 80, 40, 40
    canvas = Canvas(width, top + len(panels) * (panel_h + 44) + 30)
    canvas.text(left, 12, title, scale=3)
    hour_ticks = ticks(hours[-1] if hours else 1, 12)
    x_top = hour_ticks[-1]

    def px(hh):
        return left + (width - left - right) * hh / x_top

    for n, (label, series, stepped) in enumerate(panels):
        y0 = top + n * (panel_h + 44) + 24
        y1 = y0 + panel_h
        value_ticks = ticks(max((max(v) for _, v in series if v), default=1), 5)
        v_top = value_ticks[-1]
        canvas.text(left, y0 - 20, label)
        for v in value_ticks:
            y = y1 - panel_h * v / v_top
            canvas.line(left, y, width - right, y, (225, 225, 225))
            canvas.text(4, y - 5, "%d" % v)
        for hh in hour_ticks:
            canvas.line(px(hh), y0, px(hh), y1, (235, 235, 235))
            canvas.line(px(hh), y1, px(hh), y1 + 4, (0, 0, 0))
            canvas.text(px(hh) - 4 * len("%d" % hh), y1 + 8, "%d" % hh)
        canvas.line(left, y0, left, y1, (0, 0, 0))
        canvas.line(left, y1, width - right, y1, (0, 0, 0))
        spread = 3 if len(series) > 1 else 0
        for k, (name, values) in enumerate(series):
            colour, dash = COLOURS[k % len(COLOURS)], DASHES[k % len(DASHES)]
            shift = spread * (k - (len(series) - 1) / 2)
            phase = 0
            for i in range(1, len(values)):
                xa, xb = px(hours[i - 1]), px(hours[i])
                ya = y1 - panel_h * values[i - 1] / v_top - shift
                yb = y1 - panel_h * values[i] / v_top - shift
                if stepped:
                    phase = canvas.line(xa, ya, xb, ya, colour, 2, dash, phase)
                    phase = canvas.line(xb, ya, xb, yb, colour, 2, dash, phase)
                else:
                    phase = canvas.line(xa, ya, xb, yb, colour, 2, dash, phase)
            if len(series) > 1:
                x = width - right - 76 * (len(series) - k)
                canvas.line(x, y0 - 14, x + 24, y0 - 14, colour, 2, dash)
                canvas.text(x + 30, y0 - 19, name, colour)
    canvas.text(width // 2 - 80, canvas.h - 18, "GAME HOURS")
    canvas.save(path)
