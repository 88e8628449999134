"""Boxes in design units, x from the left, y from the bottom."""

# Boxes that meet by less than this are taken as touching, not overlapping (pictures are drawn
# on whole pixels and their edges meet).
SLACK = 1.0


class Box:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @staticmethod
    def of(rect):
        return Box(*rect)

    @property
    def right(self):
        return self.x + self.w

    @property
    def top(self):
        return self.y + self.h

    def empty(self):
        return self.w <= 0 or self.h <= 0

    def area(self):
        return max(self.w, 0) * max(self.h, 0)

    def centre(self):
        return self.x + self.w / 2, self.y + self.h / 2

    def contains_point(self, x, y):
        return self.x <= x <= self.right and self.y <= y <= self.top

    def inside(self, other, slack=SLACK):
        return (self.x >= other.x - slack and self.y >= other.y - slack
                and self.right <= other.right + slack and self.top <= other.top + slack)

    def cut(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Box(x, y, min(self.right, other.right) - x, min(self.top, other.top) - y)

    def overlaps(self, other, slack=SLACK):
        c = self.cut(other)
        return c.w > slack and c.h > slack

    def union(self, other):
        if self.empty():
            return other
        if other.empty():
            return self
        x, y = min(self.x, other.x), min(self.y, other.y)
        return Box(x, y, max(self.right, other.right) - x, max(self.top, other.top) - y)

    def __str__(self):
        return "[x %g-%g, y %g-%g]" % (round(self.x, 1), round(self.right, 1), round(self.y, 1),
                                       round(self.top, 1))
