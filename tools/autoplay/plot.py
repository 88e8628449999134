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

COLOURS = [(31, 119, 180), (255, 127, 14), (44, 160, 44), (214, 39, 40), (148, 103, 189),
           (140, 86, 75), (227, 119, 194), (127, 127, 127)]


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

    def line(self, x0, y0, x1, y1, c, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for d in range(thick):
                self.dot(x, y + d, c)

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


def nice_top(v):
    """A round number at or above v for an axis end."""
    if v <= 0:
        return 1
    step = 1
    while step * 10 <= v:
        step *= 10
    for m in (1, 2, 5, 10):
        if m * step >= v:
            return m * step
    return 10 * step


def chart(path, hours, panels, title):
    """panels: list of (label, [(name, [values...])], step) drawn over the same hours."""
    width, panel_h, left, right, top = 900, 220, 80, 40, 40
    canvas = Canvas(width, top + len(panels) * (panel_h + 40) + 30)
    canvas.text(left, 12, title, scale=3)
    x_top = max(hours[-1] if hours else 1, 1e-6)

    def px(hh):
        return left + (width - left - right) * hh / x_top

    for n, (label, series, stepped) in enumerate(panels):
        y0 = top + n * (panel_h + 40) + 20
        y1 = y0 + panel_h
        v_top = nice_top(max((max(v) for _, v in series if v), default=1))
        canvas.text(left, y0 - 16, label)
        for k in range(5):
            y = y1 - panel_h * k / 4
            canvas.line(left, y, width - right, y, (225, 225, 225))
            v = v_top * k / 4
            canvas.text(4, y - 5, "%d" % v if v == int(v) else "%.1f" % v)
        canvas.line(left, y0, left, y1, (0, 0, 0))
        canvas.line(left, y1, width - right, y1, (0, 0, 0))
        for k, (name, values) in enumerate(series):
            colour = COLOURS[k % len(COLOURS)]
            for i in range(1, len(values)):
                xa, xb = px(hours[i - 1]), px(hours[i])
                ya = y1 - panel_h * values[i - 1] / v_top
                yb = y1 - panel_h * values[i] / v_top
                if stepped:
                    canvas.line(xa, ya, xb, ya, colour, 2)
                    canvas.line(xb, ya, xb, yb, colour, 2)
                else:
                    canvas.line(xa, ya, xb, yb, colour, 2)
            if len(series) > 1:
                canvas.text(width - right - 60 * (len(series) - k), y0 - 16, name, colour)
        for k in range(6):
            hh = x_top * k / 5
            canvas.text(px(hh) - 8, y1 + 6, "%.1f" % hh)
    canvas.text(width // 2 - 80, canvas.h - 18, "GAME HOURS")
    canvas.save(path)
