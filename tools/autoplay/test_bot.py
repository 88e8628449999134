#!/usr/bin/env python3
"""The bot's judgement of a word purchase: against the money of its own moment only."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bot import Bot, Stop  # noqa: E402
import tree  # noqa: E402


class StillGame:
    """A game that takes every command and shows nothing new; its store reads as given."""
    clock = 0.0

    def __init__(self, after=None):
        self.after = after

    def store(self):
        return dict(self.after)

    def run(self, lines, answers=0):
        return []

    def sync(self):
        pass


class OneWord:
    words = {5: {"price": 100}}


SHOP = tree.parse({"type": "MaterialListTableView", "shown": True, "children": [
    {"type": "Menu", "name": "materialListCancelButton", "shown": True, "children": [
        {"type": "MenuItemImage", "shown": True, "rect": [10, 10, 40, 20]}]}]})


def store(money, stock):
    return {"SAVED_KEY_CURRENT_MONEY": str(money), "SAVED_KEY_MATERIAL_STATE5": str(stock)}


class WordPurchase(unittest.TestCase):
    def bot_that_tapped_buy(self):
        bot = Bot(StillGame(), OneWord(), lambda line: None)
        bot.screen = SHOP
        bot.store = store(1000, 2)
        bot.buying = (5, 2, 1000)
        return bot

    def test_a_purchase_is_judged_by_what_it_changed(self):
        for money, stock, fine in ((900, 3, True), (1000, 2, True), (1000, 3, False),
                                   (800, 3, False)):
            with self.subTest(money=money, stock=stock):
                bot = self.bot_that_tapped_buy()
                bot.store = store(money, stock)
                if fine:
                    bot.buy_word(SHOP, None)
                else:
                    self.assertRaises(Stop, bot.buy_word, SHOP, None)

    def test_a_purchase_left_behind_by_a_sitting_or_a_restart_is_not_judged_later(self):
        for end in (Bot.end_sitting, Bot.forget_screen):
            with self.subTest(end.__name__):
                bot = self.bot_that_tapped_buy()
                end(bot)
                # The next sitting hired before it came back to the shop.
                bot.store = store(5000, 2)
                bot.buy_word(SHOP, None)


class ReviewTrip(unittest.TestCase):
    """Away to the store for the review and back: only the three cards may change."""

    def test_nothing_earned_changes_but_the_cards_the_review_brings(self):
        home = {"SAVED_KEY_CURRENT_MONEY": "900", "SAVED_KEY_BOOST_ITEM": "3",
                "SAVED_KEY_REVIEW_FLAG": "1", "SAVED_KEY_MATERIAL_STATE5": "4"}
        rewarded = dict(home, SAVED_KEY_BOOST_ITEM="6", SAVED_KEY_REVIEW_FLAG="2")
        poorer = dict(rewarded, SAVED_KEY_CURRENT_MONEY="0")
        wordless = dict(rewarded)
        del wordless["SAVED_KEY_MATERIAL_STATE5"]
        for after, fine in ((rewarded, True), (poorer, False), (wordless, False)):
            with self.subTest(after=after):
                bot = Bot(StillGame(after), OneWord(), lambda line: None)
                bot.screen = SHOP
                bot.store = dict(home)
                if fine:
                    bot.write_review()
                else:
                    self.assertRaises(Stop, bot.write_review)


if __name__ == "__main__":
    unittest.main()
