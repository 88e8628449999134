"""Looking things up in the driver's scene dump: nodes by name, type, tag, text or picture."""


class Node:
    def __init__(self, raw, parent=None):
        self.raw = raw
        self.parent = parent
        self.type = raw.get("type", "")
        self.name = raw.get("name", "")
        self.tag = raw.get("tag", -1)
        self.shown = raw.get("shown", False)
        self.rect = raw.get("rect", [0, 0, 0, 0])
        self.text = raw.get("text", "")
        self.texture = raw.get("texture", "")
        self.enabled = raw.get("enabled", True)
        self.opacity = raw.get("opacity", 255)
        self._nodes = None
        # Hidden branches and the letters of bitmap labels are never looked at: not built.
        kids = raw.get("children", []) if self.shown and self.type != "LabelBMFont" else []
        self.children = [Node(c, self) for c in kids]

    @property
    def center(self):
        x, y, w, h = self.rect
        return (round(x + w / 2, 1), round(y + h / 2, 1))

    def walk(self):
        """This node and all under it, depth first (only the shown ones: children are built for
        shown nodes alone). Listed once and kept: a screen is looked at, never changed."""
        if not self.shown:
            return []
        if self._nodes is None:
            self._nodes, stack = [], [self]
            while stack:
                node = stack.pop()
                if node.shown:
                    self._nodes.append(node)
                    stack.extend(reversed(node.children))
        return self._nodes

    def find_all(self, type=None, name=None, tag=None, text=None, texture=None):
        out = []
        for n in self.walk():
            if type is not None and n.type != type:
                continue
            if name is not None and n.name != name:
                continue
            if tag is not None and n.tag != tag:
                continue
            if text is not None and text not in (n.text or ""):
                continue
            if texture is not None and texture not in (n.texture or ""):
                continue
            out.append(n)
        return out

    def find(self, **kw):
        found = self.find_all(**kw)
        return found[0] if found else None

    def item(self):
        """The menu item of a named button (the Menu itself has no picture of its own)."""
        if self.type == "Menu":
            for c in self.children:
                if c.shown and c.type == "MenuItemImage":
                    return c
        return self

    def __repr__(self):
        return "%s(%r tag=%s rect=%s)" % (self.type, self.name, self.tag, self.rect)


def parse(raw):
    return Node(raw)


def outline(node, depth=0, out=None):
    """A short text picture of the shown tree, for reports of where the bot stopped."""
    if out is None:
        out = []
    if node.shown:
        bits = [node.type]
        if node.name:
            bits.append("'%s'" % node.name)
        if node.tag != -1:
            bits.append("tag=%s" % node.tag)
        bits.append("[%s]" % ",".join(str(round(v)) for v in node.rect))
        if node.text:
            bits.append(repr(node.text[:40]))
        if node.texture and node.type != "Sprite":
            bits.append(node.texture)
        if node.type not in ("Sprite",) or node.name:
            out.append("  " * depth + " ".join(bits))
        for c in node.children:
            outline(c, depth + 1, out)
    return out
