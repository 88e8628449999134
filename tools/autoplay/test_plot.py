#!/usr/bin/env python3
"""The plot's axes: round ticks that reach the data; series that run together all show."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import plot  # noqa: E402


class Ticks(unittest.TestCase):
    def test_round_values_from_zero_to_at_or_above_the_top(self):
        for top, most, expected in [
            (19.9, 12, [0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20]),
            (3.2, 12, [0, 1, 2, 3, 4]),
            (424, 5, [0, 100, 200, 300, 400, 500]),
            (10, 5, [0, 2, 4, 6, 8, 10]),
            (78000, 5, [0, 20000, 40000, 60000, 80000]),
        ]:
            self.assertEqual(plot.ticks(top, most), expected, (top, most))


class Overlap(unittest.TestCase):
    def test_every_series_shows_where_all_hold_the_same_values(self):
        series = [("C%d" % i, [0, 10, 10]) for i in range(1, 9)]
        drawn = []

        class Kept(plot.Canvas):
            def save(self, path):
                drawn.append(self)
        real, plot.Canvas = plot.Canvas, Kept
        try:
            plot.chart("unused.png", [0, 1, 2], [("STATES", series, True)], "T")
        finally:
            plot.Canvas = real
        px = drawn[0].px
        counts = {}
        for i in range(0, len(px), 3):
            colour = tuple(px[i:i + 3])
            counts[colour] = counts.get(colour, 0) + 1
        self.assertEqual(len(set(plot.COLOURS)), 8)
        # Far more of each colour is left than its legend's swatch and name: its line shows.
        for colour in plot.COLOURS:
            self.assertGreater(counts.get(colour, 0), 600, colour)


if __name__ == "__main__":
    unittest.main()
