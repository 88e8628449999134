#!/usr/bin/env python3
"""The layout check's rules on small dumps made by hand: each rule fails on its fault and lets
the sound layout pass."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rules import faults_of  # noqa: E402


def node(kind, rect, children=(), **facts):
    raw = {"type": kind, "rect": list(rect), "shown": True, "visible": True, "opacity": 255,
           "z": 0, "children": list(children)}
    raw.update(facts)
    return raw


def menu(name, rank, *items):
    return node("Menu", (0, 0, 320, 480), items, name=name, enabled=True,
                touch={"rank": rank, "priority": -128, "swallows": True})


def button(rect, **facts):
    return node("MenuItemImage", rect, enabled=True, **facts)


def window(*children):
    """A 320 x 480 screen with the game's root scene holding the views."""
    return node("Scene", (0, 0, 320, 480), [node("RootScene", (0, 0, 320, 480), children)])


def rules_failed(tree):
    return sorted((f.rule, f.nodes) for f in faults_of("screen", tree))


class ButtonRules(unittest.TestCase):
    def test_buttons_apart_pass_and_a_button_moved_onto_another_fails(self):
        apart = window(menu("ok", 1, button((100, 200, 60, 30))),
                       menu("cancel", 2, button((170, 200, 60, 30))))
        self.assertEqual(rules_failed(apart), [])
        over = window(menu("ok", 1, button((100, 200, 60, 30))),
                      menu("cancel", 2, button((140, 210, 60, 30))))
        self.assertEqual(rules_failed(over), [("button-overlap", "ok/MenuItemImage & cancel/MenuItemImage")])

    def test_a_dialog_that_takes_every_touch_leaves_the_buttons_behind_it_alone(self):
        dialog = node("CommonDialogView", (0, 0, 0, 0),
                      touch={"rank": 1, "priority": -130, "swallows": True})
        tree = window(dialog, menu("ok", 0, button((100, 200, 60, 30))),
                      menu("behind", 2, button((110, 205, 60, 30))))
        self.assertEqual(rules_failed(tree), [])

    def test_a_button_partly_off_the_screen_or_over_the_banner_fails(self):
        banner = node("Sprite", (0, 0, 320, 50), tag=10007, texture="Images/ad.png")
        tree = window(banner, menu("edge", 1, button((290, 300, 60, 30))),
                      menu("low", 2, button((100, 40, 60, 30))))
        self.assertEqual(rules_failed(tree), [
            ("button-off-screen", "edge/MenuItemImage"),
            ("button-under-bar", "low/MenuItemImage & Sprite[ad.png]")])

    def test_the_goal_strip_is_the_banner_areas_own_but_nothing_else_over_it_is(self):
        banner = node("Sprite", (0, 0, 320, 50), tag=10007, texture="Images/ad.png")
        strip = node("GoalStripView", (0, 0, 320, 50), [menu("goal", 1, button((0, 0, 320, 50)))],
                     name="goalStrip")
        self.assertEqual(rules_failed(window(banner, strip)), [])
        stray = node("Node", (0, 0, 320, 50), [menu("goal", 1, button((0, 0, 320, 50)))],
                     name="elsewhere")
        self.assertEqual(rules_failed(window(banner, stray)),
                         [("button-under-bar", "goal/MenuItemImage & Sprite[ad.png]")])

    def test_a_button_scrolled_out_of_its_list_is_not_seen(self):
        row = menu("row", 1, button((100, 100, 60, 30)))
        tree = window(node("TableView", (0, 150, 320, 200), [row], clip=[0, 150, 320, 200]),
                      menu("close", 2, button((100, 110, 60, 30))))
        self.assertEqual(rules_failed(tree), [])


class TextRules(unittest.TestCase):
    def test_a_text_running_out_of_its_plate_fails_and_one_inside_passes(self):
        plate = node("Sprite", (50, 200, 100, 40), texture="Images/plate.png")
        inside = node("Label", (60, 210, 80, 20), text="名前")
        self.assertEqual(rules_failed(window(plate, inside)), [])
        wide = node("Label", (60, 210, 120, 20), text="長い名前")
        self.assertEqual(rules_failed(window(plate, wide)),
                         [("text-out-of-plate", "Label「長い名前」 & Sprite[plate.png]")])

    def test_texts_over_each_other_fail_unless_a_window_is_drawn_between_them(self):
        under = node("Label", (60, 210, 80, 20), text="下")
        over = node("Label", (70, 215, 80, 20), text="上")
        self.assertEqual(rules_failed(window(under, over)),
                         [("text-overlap", "Label「下」 & Label「上」")])
        veil = node("Sprite", (0, 100, 320, 200), texture="Images/window.png")
        self.assertEqual(rules_failed(window(under, veil, over)), [])


class TutorialRule(unittest.TestCase):
    def test_a_panel_over_the_view_its_step_is_about_fails(self):
        target = node("Sprite", (100, 350, 120, 40), name="hintButton",
                      texture="Images/hint.png")

        def guide(y):
            return node("TextTutorialView", (0, 0, 0, 0),
                        [node("Sprite", (0, y, 320, 100), texture="Images/panel.png")],
                        about="hintButton")

        self.assertEqual(rules_failed(window(target, guide(330))),
                         [("tutorial-covers", "TextTutorialView[panel.png] & hintButton")])
        self.assertEqual(rules_failed(window(target, guide(100))), [])


if __name__ == "__main__":
    unittest.main()
