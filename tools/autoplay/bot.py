"""The player: reads the screen from the dump, decides, and taps like a person would."""

import random
import re

from invariants import check, entries, lost, number, value
import tree

TABS = {"hire": 1, "recipe": 2, "hunt": 3, "city": 4, "info": 5}
SCENES = {"hire": "HireScene", "recipe": "RecipeScene", "hunt": "HuntScene", "city": "CityScene",
          "info": "InfoScene"}
PLAY_SECONDS = 600      # one sitting of play
AWAY_SECONDS = 3600     # then the phone is put away for an hour
STUCK_SECONDS = 7200    # no progress for two hours of game time: stop and tell


class Stop(Exception):
    """The run ends: an invariant broke or the bot is stuck. Carries what it saw."""

    def __init__(self, reason, outline=None):
        super().__init__(reason)
        self.reason = reason
        self.outline = outline or []


class Bot:
    def __init__(self, game, content, log, kill_rate=0.0, kill_seed=1):
        self.game = game
        self.content = content
        self.log = log
        self.kill_rate = kill_rate
        self.kill_rng = random.Random(kill_seed)
        self.store = {}
        self._hints, self._hints_of = [], None
        self.acknowledged = {}
        self.screen = None
        self.looks = 0
        self.steps = 0
        self.sitting_start = 0.0
        self.progress = None
        self.progress_at = 0.0
        self.last_action = ""
        self.samples = []       # (clock, hires, money, {company: state})
        self.milestones = []    # (clock, what)
        self.money_in = 0
        self.money_out = 0
        self.cards_used = 0
        self.cards_got = 0
        self.words_taken = 0
        self.words_bought = 0
        self.hints_again = 0    # visits for a hint a kill cut off
        self.reviewed = False
        self.review_trip = False
        self.buying = None      # (word, stock, money) when the purchase button was tapped
        self.desk_student = None
        self.desk_word = None
        self.skip_put = set()
        self.seeking = None
        self.open_company = None
        self.offer_price = {}
        self.upgrade_price = {}
        self.upgrading = None

    # ---------------------------------------------------------------- looking
    def look(self):
        self.looks += 1
        self.screen = tree.parse(self.game.dump())
        return self.screen

    def read_store(self):
        store = self.game.store()
        problems = check(store, self.store or None)
        if problems:
            raise Stop("invariant broken after %r: %s" % (self.last_action, "; ".join(problems)),
                       tree.outline(self.screen) if self.screen else [])
        self.note_changes(store)
        self.store = store
        self.acknowledged = dict(store)
        return store

    def num(self, key):
        return number(self.store, key)

    def company_state(self, i):
        return self.num("SAVED_KEY_COMPANY_STATES%d" % i)

    def chara_state(self, i):
        return self.num("SAVED_KEY_CHARA_STATE%d" % i)

    def found_hints(self):
        # Read once for each store read: the store is replaced, never changed in place.
        if self._hints_of is not self.store:
            out = []
            for key, raw in self.store.items():
                if key.startswith("SAVED_KEY_FOUND_RECIPE_HINT_LIST") and value(raw):
                    out.append(int(key[len("SAVED_KEY_FOUND_RECIPE_HINT_LIST"):]))
            self._hints, self._hints_of = sorted(out), self.store
        return list(self._hints)

    def stock(self, word):
        return self.num("SAVED_KEY_MATERIAL_STATE%d" % word)

    def note_changes(self, store):
        old = self.store
        if not old:
            return
        d = number(store, "SAVED_KEY_CURRENT_MONEY") - number(old, "SAVED_KEY_CURRENT_MONEY")
        self.money_in += max(d, 0)
        self.money_out += max(-d, 0)
        d = number(store, "SAVED_KEY_BOOST_ITEM") - number(old, "SAVED_KEY_BOOST_ITEM")
        self.cards_used += max(-d, 0)
        self.cards_got += max(d, 0)
        bought = self.last_action.startswith("buy word")
        for key in store:
            if key.startswith("SAVED_KEY_MATERIAL_STATE"):
                more = max(number(store, key) - number(old, key), 0)
                if bought:
                    self.words_bought += more
                else:
                    self.words_taken += more
        for i in range(1, 9):
            a = number(old, "SAVED_KEY_COMPANY_STATES%d" % i)
            b = number(store, "SAVED_KEY_COMPANY_STATES%d" % i)
            if a == 0 and b > 0:
                self.milestone("company %d unlocked" % i)
            elif b > a:
                self.milestone("company %d state %d" % (i, b))
        for key in store:
            if key.startswith("SAVED_KEY_CHARA_STATE"):
                a, b = number(old, key), number(store, key)
                if a == 0 and b >= 1 and not any(m[1] == "first form" for m in self.milestones):
                    self.milestone("first form")
        a = number(old, "SAVED_KEY_TOTAL_HIRE_COUNT")
        b = number(store, "SAVED_KEY_TOTAL_HIRE_COUNT")
        if a == 0 and b > 0:
            self.milestone("first hire")
        for key in ("SAVED_KEY_TUTORIAL2", "SAVED_KEY_TUTORIAL53"):
            if number(old, key) == 0 and number(store, key) == 1:
                self.milestone("first tutorial done" if key.endswith("2") else "ending")
        for n in (1, 2):
            key = "SAVED_KEY_ARCHIVE%d" % n
            if number(store, key) > number(old, key):
                self.milestone("%s level %d" % ("staff" if n == 1 else "speaker",
                                                number(store, key)))

    def forget_screen(self):
        """What the bot was in the middle of on a screen that is gone (a restart, a kill)."""
        self.desk_student = None
        self.seeking = None
        self.buying = None

    def end_sitting(self):
        """The phone is put away: what was under way in this sitting is not carried to the next
        (a purchase is judged against the money of its own moment, not that after more hires)."""
        self.buying = None
        self.skip_put.clear()

    def milestone(self, what):
        self.milestones.append((self.game.clock, what))
        self.log("%8.0fs  %s" % (self.game.clock, what))

    def reached(self, what):
        return any(m[1] == what for m in self.milestones)

    def sample(self):
        self.samples.append((self.game.clock, self.num("SAVED_KEY_TOTAL_HIRE_COUNT"),
                             self.num("SAVED_KEY_CURRENT_MONEY"),
                             {i: self.company_state(i) for i in range(1, 9)}))

    # ---------------------------------------------------------------- doing
    def do(self, what, *lines):
        self.last_action = what
        if self.kill_rate and self.kill_rng.random() < self.kill_rate:
            self.game.arm_kill(self.kill_rng.uniform(0.0, 0.03))
        self.game.run(list(lines))
        self.game.sync()

    def tap(self, what, node, settle=0.3):
        x, y = node.center
        self.do(what, "tap %s %s" % (x, y), "wait %s" % settle)

    def tap_row_button(self, what, view, button):
        """Taps a row's button where it shows: inside the list and clear of the buttons drawn over
        the list's foot, which take the touch first."""
        item = button.find(type="MenuItemImage") or button
        table = view.find(type="TableView")
        covers = [b.rect for b in view.find_all(type="MenuItemImage")
                  if not _inside(b, table)]
        x, y, w, h = item.rect
        tx, ty, tw, th = table.rect
        for fy in (0.5, 0.7, 0.3, 0.9, 0.1):
            for fx in (0.5, 0.3, 0.7):
                p = (x + w * fx, y + h * fy)
                if ty < p[1] < ty + th and not any(_within(p, r) for r in covers):
                    self.tap_at(what, round(p[0], 1), round(p[1], 1))
                    return True
        # Nothing of it shows: move the list a little and look again.
        self.do("scroll", "drag 30 %s 30 %s 10" % (ty + th / 2, ty + th / 2 + 60), "wait 0.6")
        return False

    def tap_at(self, what, x, y, settle=0.3):
        self.do(what, "tap %s %s" % (x, y), "wait %s" % settle)

    def wait(self, seconds):
        self.do("wait %s" % seconds, "wait %s" % seconds)

    def scene(self):
        for kind, cls in SCENES.items():
            if self.screen.find(type=cls):
                return kind
        return None

    PANELS = (("HireListTableView", "closeButton"), ("RecipeMaterialListView", "chooserCancelButton"),
              ("RecipeHintTableView", "hintListCloseButton"), ("RecipeHintDetailView", None))

    def put_panels_away(self):
        """Closes an open list or hint (the floor stands still and the tab bar waits while one is
        open); True when it did."""
        for panel, close in self.PANELS:
            view = self.screen.find(type=panel)
            if view:
                button = view.find(name=close) if close else self.screen.find(name="cancelButton")
                if button:
                    self.tap("put away %s" % panel, button.item())
                    return True
        return False

    def go(self, tab):
        if self.put_panels_away():
            return
        bar = self.screen.find(tag=10003, type="VeskButtonListView")
        button = bar.find(type="MenuItemImage", tag=TABS[tab]) if bar else None
        if not button:
            raise Stop("no tab button for %s" % tab, tree.outline(self.screen))
        self.tap("tab %s" % tab, button, settle=0.5)

    # ---------------------------------------------------------------- one step
    def step(self):
        """One look at the screen and one action. Returns False when nothing was worth doing."""
        self.look()
        if self.answer_overlay():
            return True
        return self.pursue()

    def answer_overlay(self):
        """Tutorial texts, dialogs, event pages and panels come first, as they do for a person."""
        s = self.screen
        if s.find(name="fullScreenAd"):
            # The advertisement over the whole screen takes every touch until it closes itself,
            # two seconds after it came, as it says.
            self.wait(2)
            return True
        if s.find(name="welcomeBackView"):
            # Back after a long absence, a panel tells what waits; a tap anywhere closes it.
            self.tap_at("close the welcome back", 160, 300)
            return True
        dialog = s.find(type="DialogTutorialView")
        if dialog:
            ok = dialog.find(tag=10026)
            yes = dialog.find(tag=10027)
            if yes and not self.reviewed:
                # The first request for a review is answered yes: the store opens, the player
                # writes it and comes back to the game, which thanks with three cards.
                self.reviewed = True
                self.tap("agree to write a review", yes.item())
                self.review_trip = True
            elif ok:
                self.tap("close message", ok.item())
            else:
                self.wait(0.3)
            return True
        if self.review_trip:
            return self.write_review()
        offer = s.find(name="offerDialog")
        if offer:
            return self.answer_offer(offer)
        use = s.find(name="boostUseButton")
        if use:
            if self.card_worth_using():
                self.tap("use a business card", use.item(), settle=1.0)
            else:
                self.tap("keep the business card", s.find(name="boostCancelButton").item())
            return True
        for sheet in ("DocDetailView", "CharaDetailView"):
            view = s.find(type=sheet)
            close = view.find(name="closeButton") if view else None
            if close:
                self.tap("close the %s" % sheet, close.item())
                return True
        for name in ("hintOkButton", "newMaterialCloseButton", "materialDetailCloseButton"):
            button = s.find(name=name)
            if button:
                self.tap("close %s" % name, button.item())
                return True
        text = s.find(type="TextTutorialView")
        if text:
            self.tap_at("read tutorial", 160, 300)
            return True
        flow = s.find(type="TutorialGameFlowView")
        if flow:
            self.tap("close game-flow help", flow.find(name="gameFlowOkButton").item())
            return True
        if s.find(type="RecipeCreationAnimView"):
            self.wait(0.5)
            return True
        if s.find(type="CityEventView"):
            self.tap_at("next event page", 160, 300, settle=0.4)
            return True
        return False

    def answer_offer(self, offer):
        """Pays a company's offer when the money is there; otherwise notes the price and comes
        back once it has been earned."""
        company = self.open_company
        price = None
        for label in offer.find_all(type="LabelBMFont"):
            m = re.search(r"人事力を(\d+)使用", label.text or "")
            if m:
                price = int(m.group(1))
        pay = offer.find(name="offerPayButton")
        if pay and pay.enabled and price is not None and self.num("SAVED_KEY_CURRENT_MONEY") >= price:
            self.offer_price.pop(company, None)
            self.tap("pay %s to company %s" % (price, company), pay)
            return True
        if price is not None and company is not None:
            self.offer_price[company] = price
        no = offer.find(name="offerDeclineButton") or offer.find(name="offerOkButton")
        self.tap("decline the offer of company %s" % company, no)
        return True

    def pursue(self):
        """The player's own plan when nothing asks for attention."""
        if not self.num("SAVED_KEY_TUTORIAL2") or self.event_waiting():
            return self.visit_city()
        upgrade = self.upgrade_wanted()
        standing = entries(self.store, "SAVED_KEY_ACTIVE_CHARA_LISTS") or self.selection_due()
        target = self.next_form()
        make = target is not None and self.have_words(target)
        put = self.form_to_put() if self.puttable() > 0 else None
        place = put is not None and self.have_words(put)
        buy = None
        if not (upgrade or standing or make or place):
            buy = self.word_to_buy(target, put)
        if upgrade or buy or self.screen.find(type="MyCompanyView"):
            return self.visit_my_company(upgrade, buy)
        if standing:
            return self.hire_standing()
        if make:
            return self.make_form(target)
        if place:
            return self.put_form(put)
        if self.card_worth_using():
            return self.use_card()
        if target is not None or put is not None:
            return self.harvest()
        if entries(self.store, "SAVED_KEY_ACTIVE_SELECTION_LIST"):
            return self.wait_selection()
        return False

    # ---------------------------------------------------------------- the city
    def event_waiting(self):
        return any(self.worth_visiting(i) for i in range(1, 9))

    def worth_visiting(self, i):
        """A script waits (marked or not), or an offer seen before can now be paid. With every
        company cleared and the ending not seen (the game died while it played), any event
        brings it back when it ends."""
        state = self.company_state(i)
        if i == 7 and not self.num("SAVED_KEY_TUTORIAL53") and \
                all(self.company_state(c) >= 10 for c in range(1, 9)):
            return True
        if state in (1, 3, 5, 7, 9) or self.hint_unseen(i):
            return True
        if state in (2, 6):
            return self.num("SAVED_KEY_CURRENT_MONEY") >= self.offer_price.get(i, 0)
        return False

    def hint_unseen(self, i):
        """The company waits for a group of students to be hired while the hint of one of them
        was never seen: the game was closed between the opening of the event (which moves the
        company on) and its hint page. The president shows the hint again when visited."""
        stage = {4: 1, 8: 2}.get(self.company_state(i))
        found = self.found_hints()
        return stage is not None and any(
            st["company"] == i and st["stage"] == stage and s not in found
            for s, st in self.content.students.items())

    def visit_city(self):
        if self.scene() != "city":
            self.go("city")
            return True
        for i in range(1, 9):
            if self.worth_visiting(i) or (i == 7 and not self.num("SAVED_KEY_TUTORIAL2")):
                button = self.screen.find(name="companyButton%d" % i)
                if button:
                    self.open_company = i
                    if self.hint_unseen(i):
                        self.hints_again += 1
                        what = "open company %d to see its hint again" % i
                    else:
                        what = "open company %d" % i
                    self.tap(what, button.item(), settle=0.5)
                    return True
        return False

    # ---------------------------------------------------------------- my company
    UPGRADES = {"staff": ("SAVED_KEY_ARCHIVE1", 5, "staffUpgradeButton"),
                "speaker": ("SAVED_KEY_ARCHIVE2", 8, "speakerUpgradeButton")}

    def upgrade_wanted(self):
        """The upgrade to buy now: a better speaker while a found hint asks for words that do not
        show up yet, else more staff; only once its price (when seen before) is in hand."""
        money = self.num("SAVED_KEY_CURRENT_MONEY")
        waiting_hints = [h for h in self.found_hints() if h in self.content.students and
                         self.chara_state(h) == 0 and not self.can_appear(h)]
        order = ["speaker", "staff"] if waiting_hints else ["staff", "speaker"]
        for kind in order:
            key, top, _ = self.UPGRADES[kind]
            level = max(self.num(key), 1)
            if level >= top:
                continue
            price = self.upgrade_price.get((kind, level))
            if price is None or money >= price + self.reserve():
                return kind
            return None
        return None

    def reserve(self):
        """Money kept back for an offer already seen and not yet paid."""
        return max((p for i, p in self.offer_price.items() if self.company_state(i) in (2, 6)),
                   default=0)

    def visit_my_company(self, kind, word=None):
        if self.scene() != "city":
            self.go("city")
            return True
        s = self.screen
        view = s.find(type="MyCompanyView")
        if not view:
            self.tap("go to my company", s.find(name="backHomeButton").item())
            return True
        shop = view.find(type="MaterialListTableView")
        if shop:
            return self.buy_word(shop, word)
        window = view.find(type="MyCompanyPurchaseItemView")
        if window:
            key, _, _ = self.UPGRADES[self.upgrading]
            level = max(self.num(key), 1)
            price = None
            for label in window.find_all(type="Label"):
                m = re.search(r"(\d+)必要", label.text or "")
                if m:
                    price = int(m.group(1))
            yes = window.find(name="upgradeYesButton")
            if price is not None:
                self.upgrade_price[(self.upgrading, level)] = price
            if yes and price is not None and self.num("SAVED_KEY_CURRENT_MONEY") >= price:
                self.tap("raise %s to level %d for %d" % (self.upgrading, level + 1, price), yes)
            else:
                no = window.find(name="upgradeNoButton") or yes
                self.tap("not yet the %s" % self.upgrading, no)
            return True
        if kind:
            self.upgrading = kind
            self.tap("look at the %s upgrade" % kind, view.find(name=self.UPGRADES[kind][2]))
            return True
        if word:
            self.tap("open the word shop for word %d" % word, view.find(name="wordPurchaseButton"))
            return True
        self.tap("leave my company", view.find(name="myCompanyCloseButton"))
        return True

    # ---------------------------------------------------------------- buying words
    def spare_money(self):
        """What can go on words: the money beyond an offer already seen and the next step of
        every upgrade not yet at the top (upgrades come first; one whose price was never seen
        keeps all of it back)."""
        keep = self.reserve()
        for kind, (key, top, _) in self.UPGRADES.items():
            level = max(self.num(key), 1)
            if level < top:
                price = self.upgrade_price.get((kind, level))
                if price is None:
                    return 0
                keep += price
        return self.num("SAVED_KEY_CURRENT_MONEY") - keep

    def word_to_buy(self, target, put):
        """A word the next form to make (else the next to put, once for every free place on the
        floor: one trip to the shop for them all) lacks, when it was held once (the shop lists
        only those) and the spare money pays for it."""
        for student, times in ((target, 1), (put, self.puttable())):
            if student is None:
                continue
            need = {}
            for w in self.content.students[student]["recipe"]:
                need[w] = need.get(w, 0) + times
            for w, n in sorted(need.items()):
                if self.stock(w) < n and "SAVED_KEY_MATERIAL_STATE%d" % w in self.store and \
                        self.spare_money() >= self.content.words[w]["price"]:
                    return w
        return None

    def buy_word(self, shop, word):
        """One tap on the word's purchase button buys one; the list stays open for more."""
        if self.buying:
            bought_word, stock, money = self.buying
            self.buying = None
            price = self.content.words[bought_word]["price"]
            now = (self.stock(bought_word), self.num("SAVED_KEY_CURRENT_MONEY"))
            # Unchanged: the tap met a message coming in, and the word is tried again.
            if now not in ((stock + 1, money - price), (stock, money)):
                raise Stop("buying word %d for %d: stock %d -> %d, money %d -> %d" % (
                    bought_word, price, stock, self.stock(bought_word), money,
                    self.num("SAVED_KEY_CURRENT_MONEY")), tree.outline(self.screen))
        if word is None:
            self.tap("close the word shop", shop.find(name="materialListCancelButton").item())
            return True
        try:
            button = self.seek(shop, "materialButton%d" % word)
        except LookupError:
            raise Stop("word %d, held before, is not in the shop" % word,
                       tree.outline(self.screen))
        if not button:
            return True
        if self.tap_row_button("buy word %d" % word, shop, button):
            self.buying = (word, self.stock(word), self.num("SAVED_KEY_CURRENT_MONEY"))
        return True

    # ---------------------------------------------------------------- business cards
    def write_review(self):
        """Away to the store's review page and back; the floor then gives three cards (when the
        answer yes reached the store before a kill)."""
        self.review_trip = False
        cards = self.num("SAVED_KEY_BOOST_ITEM")
        asked = self.num("SAVED_KEY_REVIEW_FLAG") == 1
        before = dict(self.store)
        self.do("write a review in the store", "background", "wait 60", "foreground", "wait 0.5")
        store = self.read_store()
        # Away in the background nothing earned changes but the cards the review brings.
        problems = lost(store, before, exact=True,
                        allowed={"SAVED_KEY_BOOST_ITEM"} if asked else ())
        if problems:
            raise Stop("after the trip to the store: " + "; ".join(problems),
                       tree.outline(self.screen))
        if asked and number(store, "SAVED_KEY_REVIEW_FLAG") == 2 and \
                number(store, "SAVED_KEY_BOOST_ITEM") != cards + 3:
            raise Stop("the review gave %d cards, not 3" %
                       (number(store, "SAVED_KEY_BOOST_ITEM") - cards), tree.outline(self.screen))
        return True

    def card_worth_using(self):
        """Every selection slot is taken and the last selection still has a minute or more to
        go: a card ends them all at once."""
        if self.num("SAVED_KEY_BOOST_ITEM") < 1 or self.puttable() > 0:
            return False
        ends = self.selection_ends()
        return bool(ends) and max(ends) - self.now() >= 60

    def use_card(self):
        if self.scene() != "hire":
            self.go("hire")
            return True
        if self.put_panels_away():
            return True
        cards = self.screen.find(name="boostWindow")
        button = cards.find(type="MenuItemImage") if cards else None
        if not button or not button.enabled:
            self.wait(0.5)
            return True
        self.tap("tap the business cards", button)
        return True

    # ---------------------------------------------------------------- forms
    def next_form(self):
        """The found hint whose form is not made yet, cheapest first."""
        open_ = [h for h in self.found_hints() if h in self.content.students and
                 self.chara_state(h) == 0 and self.can_appear(h)]
        if not open_:
            return None
        return min(open_, key=lambda h: (len(self.content.students[h]["recipe"]), h))

    def can_appear(self, student):
        """Every word of the form shows up at the sessions at the speaker's present level."""
        level = max(self.num("SAVED_KEY_ARCHIVE2"), 1)
        return all(self.content.words[w]["level"] <= level
                   for w in self.content.students[student]["recipe"])

    def have_words(self, student):
        need = {}
        for w in self.content.students[student]["recipe"]:
            need[w] = need.get(w, 0) + 1
        return all(self.stock(w) >= n for w, n in need.items())

    # ---------------------------------------------------------------- the hiring floor
    def puttable(self):
        return 3 * max(self.num("SAVED_KEY_ARCHIVE1"), 1) - \
            len(entries(self.store, "SAVED_KEY_ACTIVE_SELECTION_LIST"))

    def form_to_put(self):
        """The discovered form most worth putting: students never hired first (they move the
        companies on), the company nearest its next step next, then the best pay for the words."""
        forms = [i for i in self.content.students if self.chara_state(i) >= 1 and
                 i not in self.skip_put]
        if not forms:
            return None

        def worth(i):
            st = self.content.students[i]
            return (self.chara_state(i) == 2, -st["value"] / max(len(st["recipe"]), 1), i)
        return min(forms, key=worth)

    def hire_standing(self):
        if self.scene() != "hire":
            self.go("hire")
            return True
        if self.put_panels_away():
            return True
        students = [n for n in self.screen.find_all(type="HireCharaView")
                    if n.name.startswith("chara")]
        if not students:
            self.wait(1)
            return True
        self.tap("hire %s" % students[0].name, students[0], settle=1.0)
        return True

    def put_form(self, student):
        if self.scene() != "hire":
            self.go("hire")
            return True
        if not self.have_words(student):
            return self.harvest()
        s = self.screen
        listing = s.find(type="HireListTableView")
        if listing:
            try:
                button = self.seek(listing, "putButton%d" % student)
            except LookupError:
                self.tap("close the posting list", listing.find(name="closeButton").item())
                self.skip_put.add(student)
                return True
            if not button:
                return True
            self.tap_row_button("put form %d" % student, listing, button)
            return True
        button = s.find(name="execButton")
        if button:
            self.tap("open the posting list", button.item())
        else:
            self.wait(0.5)
        return True

    def now(self):
        return self.game.start_time + int(self.game.clock)

    def selection_ends(self):
        """When each form under selection is done, in the game's clock."""
        return [int(e.split("_")[1])
                for e in entries(self.store, "SAVED_KEY_ACTIVE_SELECTION_LIST")]

    def selection_due(self):
        ends = self.selection_ends()
        return any(end <= self.now() for end in ends)

    def wait_selection(self):
        if self.put_panels_away():
            return True
        ends = self.selection_ends()
        self.wait(max(1, min(min(ends) - self.now() + 1, 60)))
        return True

    # ---------------------------------------------------------------- the sessions
    def harvest(self):
        if self.scene() != "hunt":
            self.go("hunt")
            return True
        words = [n for n in self.screen.find_all(type="HuntMaterialView")
                 if n.name.startswith("material_")]
        if not words:
            self.wait(4)
            return True
        lines = ["tap %s %s" % w.center for w in words]
        self.do("take %d words" % len(words), *lines, "wait 0.5")
        return True

    def make_form(self, student):
        """Hint list, the hint's slots filled one by one from the word list, then make it."""
        if self.scene() != "recipe":
            self.go("recipe")
            return True
        s = self.screen
        recipe = self.content.students[student]["recipe"]
        chooser = s.find(type="RecipeMaterialListView")
        if chooser:
            word = self.desk_word
            try:
                button = self.seek(chooser, "materialButton%d" % word) if word else None
                if not button and word:
                    return True
            except LookupError:
                button = None
            if not button:
                self.tap("close the word list", chooser.find(name="chooserCancelButton").item())
                return True
            self.tap_row_button("choose word %d" % word, chooser, button)
            return True
        hints = s.find(type="RecipeHintTableView")
        if hints:
            try:
                button = self.seek(hints, "hintRowButton%d" % student)
            except LookupError:
                self.tap("close the hint list", hints.find(name="hintListCloseButton").item())
                return True
            if not button:
                return True
            self.desk_student = student
            self.tap_row_button("open hint %d" % student, hints, button)
            return True
        detail = s.find(type="RecipeHintDetailView")
        if detail:
            if self.desk_student != student:
                self.tap("put the hint away", s.find(name="cancelButton").item())
                return True
            for i, word in enumerate(recipe, 1):
                slot = detail.find(name="recipeSlot%d" % i)
                label = slot.find(type="Label") if slot else None
                if slot and label and label.text != self.content.words[word]["name"]:
                    self.desk_word = word
                    self.tap("open slot %d" % i, slot.find(name="recipeSlotButton%d" % i).item())
                    return True
            self.tap("make form %d" % student, s.find(name="execButton").item(), settle=1.0)
            return True
        self.desk_student = None
        button = s.find(name="hintButton")
        if button and button.item().enabled:
            self.tap("open the hint list", button.item())
        else:
            self.wait(0.5)
        return True

    def seek(self, view, name):
        """The named row button of a list, scrolling the list to find it (a table builds only the
        rows in sight): one way until the rows stop moving, then the other. LookupError once
        both ends have been seen without it; None while still looking."""
        table = view.find(type="TableView")
        button = view.find(name=name)
        if button:
            self.seeking = None
            return None if self.scroll_to(table, button) else button
        rows = table.children[0].rect if table.children else None
        # A search goes on only from the look just before; a list opened afresh starts anew.
        if self.seeking is None or self.seeking[0] != name or self.seeking[4] != self.looks - 1:
            self.seeking = [name, 1, None, 0, None]
        _, direction, last, ends, _ = self.seeking
        if last is not None and rows == last:
            ends += 1
            direction = -direction
            if ends >= 2:
                self.seeking = None
                raise LookupError(name)
        self.seeking = [name, direction, rows, ends, self.looks]
        tx, ty, tw, th = table.rect
        a, b = (ty + 40, ty + th - 40) if direction > 0 else (ty + th - 40, ty + 40)
        self.do("look for %s" % name, "drag 30 %s 30 %s 10" % (a, b), "wait 0.6")
        return None

    def scroll_to(self, table, node):
        """Drags the table until the node is inside it; True when a drag was needed."""
        tx, ty, tw, th = table.rect
        cy = node.center[1]
        if ty + 15 <= cy <= ty + th - 15:
            return False
        if cy < ty + 15:
            dy = min(ty + 40 - cy, th - 60)
        else:
            dy = -min(cy - (ty + th) + 40, th - 60)
        start = ty + th / 2 - dy / 2
        self.do("scroll", "drag 30 %s 30 %s 10" % (start, start + dy), "wait 0.6")
        return True


def _within(p, rect):
    x, y, w, h = rect
    return x <= p[0] <= x + w and y <= p[1] <= y + h


def _inside(node, container):
    """Whether the node is part of the container's subtree."""
    while node is not None:
        if node is container:
            return True
        node = node.parent
    return False
