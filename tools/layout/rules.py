"""The rules of the layout check, read off one dump of the scene tree."""

import os

from boxes import Box, SLACK

# The tab bar and the banner area are the root scene's own.
ROOT_TYPE = "RootScene"
TAB_BAR_TYPE = "VeskButtonListView"
# What the host draws over the game (advertisement stand-ins, web views, alerts) is not the game's.
HOST_OVERLAY_TYPE = "HostOverlay"
BANNER_TAG = 10007
# Without a banner the banner area shows the player's next goal: its button is the area's own.
GOAL_STRIP = "goalStrip"
TEXT_TYPES = ("Label", "LabelBMFont")
# The pages of a bitmap font are the letters of a text, not something it is written on.
FONT_PAGES = "app_fonts/"


def glyph_box(raw):
    """A bitmap-font text as drawn: its letters, without the spacing of its lines."""
    box = None
    for child in raw.get("children", []):
        if child.get("visible", True) and child.get("rect", [0, 0, 0, 0])[2] > 0:
            glyph = Box.of(child["rect"])
            box = glyph if box is None else box.union(glyph)
    return box


class View:
    """One node of the dump with what the rules ask of it."""

    def __init__(self, raw, parent, clip):
        self.raw = raw
        self.parent = parent
        self.type = raw.get("type", "")
        self.name = raw.get("name", "")
        self.text = (raw.get("text") or "").strip()
        self.shown = raw.get("shown", True)
        self.box = Box.of(raw.get("rect", [0, 0, 0, 0]))
        if self.type == "LabelBMFont":
            self.box = glyph_box(raw) or self.box
        self.clip = clip
        self.seen = self.box.cut(clip) if clip else self.box
        self.draw_index = 0

    def ancestors(self):
        node = self.parent
        while node:
            yield node
            node = node.parent

    def within(self, other):
        return any(a is other for a in self.ancestors())

    def drawn(self):
        return self.shown and self.raw.get("opacity", 255) > 0 and not self.seen.empty()

    def picture(self):
        texture = self.raw.get("texture", "")
        if texture:
            return texture
        for child in self.raw.get("children", []):
            if child.get("texture"):
                return child["texture"]
        return ""

    def label(self):
        """How the report and the exception list name the node: its name, or its kind and what it
        shows, after the nearest named view around it."""
        if self.name:
            return self.name
        own = self.type
        if self.text:
            own += "「%s」" % self.text.replace("\n", " ")[:16]
        elif self.picture():
            own += "[%s]" % os.path.basename(self.picture())
        named = next((a.name for a in self.ancestors() if a.name), "")
        return "%s/%s" % (named, own) if named else own


def flatten(tree):
    """Every node of the game's tree (the host's overlay left out) in the order it is drawn."""
    views = []

    def visit(raw, parent, clip):
        if raw.get("type") == HOST_OVERLAY_TYPE:
            return
        view = View(raw, parent, clip)
        if "clip" in raw:
            inner = Box.of(raw["clip"])
            clip = clip.cut(inner) if clip else inner
        children = raw.get("children", [])
        # Children below zero are drawn before their parent.
        for child in children:
            if child.get("z", 0) < 0:
                visit(child, view, clip)
        view.draw_index = len(views)
        views.append(view)
        for child in children:
            if child.get("z", 0) >= 0:
                visit(child, view, clip)

    visit(tree, None, None)
    return views


class Fault:
    def __init__(self, screen, rule, views, boxes, note=""):
        self.screen = screen
        self.rule = rule
        self.views = views
        self.boxes = boxes
        self.note = note
        self.nodes = " & ".join(v.label() for v in views)

    def report(self, shape):
        boxes = "; ".join("%s %s" % (v.label(), b) for v, b in zip(self.views, self.boxes))
        return "FAIL %s | %s | %s | %s\n     %s%s" % (
            self.screen, self.rule, self.nodes, shape, boxes,
            ("\n     " + self.note) if self.note else "")


class Screen:
    """One dump with the views the rules look at."""

    def __init__(self, name, tree):
        self.name = name
        self.tree = tree
        self.views = flatten(tree)
        self.window = self.views[0].box if self.views else Box(0, 0, 320, 480)
        self.faults = []

    def fail(self, rule, views, boxes, note=""):
        self.faults.append(Fault(self.name, rule, views, boxes, note))


def on_root(view):
    return view.parent is not None and view.parent.type == ROOT_TYPE


def tab_bar(screen):
    return next((v for v in screen.views if v.type == TAB_BAR_TYPE and on_root(v) and v.shown),
                None)


def reserved_areas(screen):
    """The tab bar's buttons and the banner area, where no other button may lie."""
    areas = []
    bar = tab_bar(screen)
    if bar:
        items = Box(0, 0, 0, 0)
        for view in screen.views:
            if view.parent is bar and view.drawn():
                items = items.union(view.seen)
        if not items.empty():
            areas.append((bar, items))
    for view in screen.views:
        if view.raw.get("tag") == BANNER_TAG and on_root(view) and view.drawn():
            areas.append((view, view.box))
    return areas


def in_goal_strip(view):
    return any(on_root(a) and a.name == GOAL_STRIP for a in view.ancestors())


def belongs_to(button, owner):
    """The button is the reserved area's own: the tab bar's tabs, the banner area's goal strip."""
    if button.within(owner):
        return True
    return owner.raw.get("tag") == BANNER_TAG and in_goal_strip(button)


def is_menu(view):
    return "enabled" in view.raw and "touch" in view.raw


def pressable_buttons(screen):
    """The buttons a touch can reach now, in the order a touch is offered to them. A view that
    takes touches itself and keeps them (a scene, a dialog, a list) takes every touch that reaches
    it, so nothing asked after it can be pressed."""
    handlers = sorted((v for v in screen.views if "touch" in v.raw),
                      key=lambda v: v.raw["touch"]["rank"])
    items_of = {}
    for view in screen.views:
        if view.parent and is_menu(view.parent) and "enabled" in view.raw:
            items_of.setdefault(id(view.parent), []).append(view)
    buttons = []
    for handler in handlers:
        if not handler.shown:
            continue
        if not is_menu(handler):
            if handler.raw["touch"]["swallows"]:
                break
            continue
        if not handler.raw.get("enabled", True):
            continue
        # The item drawn last is asked first.
        for item in reversed(items_of.get(id(handler), [])):
            if item.raw.get("visible", True) and item.raw.get("enabled", True) and item.drawn():
                buttons.append(item)
    return buttons


def check_buttons(screen):
    buttons = pressable_buttons(screen)
    reserved = reserved_areas(screen)
    for i, button in enumerate(buttons):
        box = button.seen
        if not box.overlaps(screen.window, 0):
            continue
        if not box.inside(screen.window):
            screen.fail("button-off-screen", [button], [box], "screen %s" % screen.window)
        for owner, area in reserved:
            if not belongs_to(button, owner) and box.overlaps(area):
                screen.fail("button-under-bar", [button, owner], [box, area])
        for earlier in buttons[:i]:
            if earlier.seen.overlaps(box):
                screen.fail("button-overlap", [earlier, button], [earlier.seen, box],
                            "the first takes the touch where they meet")


def texts(screen):
    return [v for v in screen.views
            if v.type in TEXT_TYPES and v.text and v.drawn() and v.seen.overlaps(screen.window, 0)]


def plate_of(screen, text):
    """What a text is written on: the last picture or colour drawn before it under its centre
    that is at least as tall as the text, short of the whole screen."""
    x, y = text.seen.centre()
    for view in reversed(screen.views[:text.draw_index]):
        picture = view.raw.get("texture", "")
        if not (picture and not picture.startswith(FONT_PAGES)) and view.type != "LayerColor":
            continue
        box = view.seen
        if not view.drawn() or not box.contains_point(x, y) or box.h < text.seen.h:
            continue
        if screen.window.inside(box):
            return None
        return view
    return None


def hidden_between(screen, lower, upper, area):
    """True when something drawn after the lower text and before the upper one covers where they
    meet (a dialog's window over the screen behind it)."""
    for view in screen.views[lower.draw_index + 1:upper.draw_index]:
        picture = view.raw.get("texture", "")
        if (picture and not picture.startswith(FONT_PAGES)) or view.type == "LayerColor":
            if view.drawn() and area.inside(view.seen, 0):
                return True
    return False


def same_text_shadow(a, b):
    return a.text == b.text and abs(a.box.x - b.box.x) <= 3 and abs(a.box.y - b.box.y) <= 3


def check_texts(screen):
    shown = texts(screen)
    for i, text in enumerate(shown):
        box = text.seen
        if not box.inside(screen.window):
            screen.fail("text-off-screen", [text], [box], "screen %s" % screen.window)
        plate = plate_of(screen, text)
        if plate and not box.inside(plate.seen):
            screen.fail("text-out-of-plate", [text, plate], [box, plate.seen])
        for earlier in shown[:i]:
            if (earlier.seen.overlaps(box, 2 * SLACK) and not text.within(earlier)
                    and not earlier.within(text) and not same_text_shadow(earlier, text)
                    and not hidden_between(screen, earlier, text, earlier.seen.cut(box))):
                screen.fail("text-overlap", [earlier, text], [earlier.seen, box])


def check_tutorials(screen):
    """A view that explains another (its dump names it under "about") must leave it in sight."""
    for guide in (v for v in screen.views if v.raw.get("about") and v.shown):
        target = next((v for v in screen.views if v.name == guide.raw["about"] and v.drawn()),
                      None)
        if not target:
            continue
        panel = Box(0, 0, 0, 0)
        for view in screen.views:
            if view.within(guide) and view.drawn() and not screen.window.inside(view.seen):
                if view.raw.get("texture") or view.type in TEXT_TYPES + ("LayerColor",):
                    panel = panel.union(view.seen)
        if panel.overlaps(target.seen):
            screen.fail("tutorial-covers", [guide, target], [panel, target.seen])


def faults_of(name, tree):
    screen = Screen(name, tree)
    check_buttons(screen)
    check_texts(screen)
    check_tutorials(screen)
    return screen.faults
