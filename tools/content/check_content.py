#!/usr/bin/env python3
"""Checks the game's content tables in assets/csv for consistency.

The tables are read the way the game reads them: lines split at "\n", fields split at ","
(an empty field between two commas stays, an empty last field is dropped), integers read by
leading-number parsing. Every problem is printed as FILE:LINE: rule: detail; the exit code is 1
when there is any. A short summary of the content follows on success.

Usage: check_content.py [--root DIR] [--quiet]
"""

import argparse
import os
import re
import sys

# Partner companies: unlock count and the key of their event scripts.
COMPANY_UNLOCK = {1: 100, 2: 30, 3: 30, 4: 8, 5: 100, 6: 400, 7: 0, 8: 200}
COMPANY_KEY = {1: "hikarie", 2: "markcity", 3: "dqn", 4: "hills", 5: "midtown", 6: "meguro",
               7: "chiyoda", 8: "ginko"}
ENDING_KEY = "ore"
SCRIPT_NUMBERS = (1, 2, 3, 0, 4)
HIGHEST_STATE = 16  # past every state a script branches on
END_COMMANDS = {100, 101, 102}
MAX_WORD_ID = 49
MAX_SPEAKER_LEVEL = 8
MAX_RECIPE_WORDS = 4
MAX_HINT_LINES = 4
MAX_HINT_SPANS = 4
MAX_HINTS_PER_WINDOW = 2  # the event-hint window reveals only the first two

# Message ids the scenes send, and the kind of row their reader needs.
LOCKED_COMPANY_MESSAGES = {8: 18, 30: 19, 100: 20, 200: 21, 400: 22}
DIALOG_MESSAGES = ({7, 11, 13, 23, 24, 25, 26, 27, 43, 46, 47, 48, 49, 50, 51, 52, 54}
                   | set(range(28, 35)) | set(LOCKED_COMPANY_MESSAGES.values()))
DIALOG_TUTORIALS = {39, 40, 41, 42}  # answered with onTutorialDialogDone(WithYes)
PAGED_TUTORIALS = {1, 2, 44}  # the scenes wait for onTextTutorialDone
ANY_KIND_TUTORIALS = {0, 3, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 17, 35, 36, 37, 38, 45, 53}

# Event commands: 0 narration (text only), 1 player, 2 other party, 3 branch, 4 hints, 5 jump,
# 100 end, 101 end and reopen, 102 reopen at once.
TEXT_COMMANDS = {0, 1, 2}
EVENT_COMMANDS = TEXT_COMMANDS | {3, 4, 5, 100, 101, 102}

# Layout limits, in full-width characters (a half-width character counts one half); the phrase
# plate in design units. Estimates of what fits where the text is drawn.
LIMITS = {
    "word name": 7, "phrase plate": 110, "hint line": 14, "student name": 10,
    "form title": 10, "event line": 16, "event lines": 4, "dialog line": 17,
    "dialog lines": 5, "page line": 18, "page lines": 4, "tall page lines": 7,
    "birth line": 13, "address": 13, "history text": 18, "history entries": 3,
    "motive line": 15, "wish line": 9, "wish lines": 3, "form line": 14,
    "form lines": 3, "small form line": 17, "slot gap": 6,
}

# Upper ends of the colour bands of the hire-value label on the floor.
HIRE_VALUE_BANDS = (299, 799, 1499, 2999, float("inf"))

PICTURE_KEY = re.compile(r"[a-z0-9_]+")
INTEGER = re.compile(r"-?[0-9]+")
LEADING_INTEGER = re.compile(r"[+-]?[0-9]+")


def split_string(text, separator):
    """Pieces ended by a separator are kept even when empty; a final empty rest is dropped."""
    pieces = text.split(separator)
    if pieces and pieces[-1] == "":
        pieces.pop()
    return pieces


def leading_int(text):
    """The game's integer reading: the number at the start of the text, or 0."""
    match = LEADING_INTEGER.match(text)
    return int(match.group(0)) if match else 0


def width(text):
    return sum(1.0 if ord(ch) > 0x7F else 0.5 for ch in text)


# A line may not open with what belongs to the end of the line before: a small kana, a long
# vowel mark, closing punctuation, or a particle cut off from its word. A particle kana counts
# as cut off when a kanji or katakana follows it (「と職業」「も覚悟」); を never opens a word,
# and の only opens the few words listed.
LINE_TAIL_HEADS = set("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー、。，．・：；！？」』）】〉》")
WORDS_OPENING_WITH_NO = ("のんびり", "のど", "のび", "のみ", "のり", "のせ", "のこ", "のぞ", "のう")
CUT_PARTICLE = re.compile(r"[とものがはへにでや][\u3400-\u9fff\u30a0-\u30ff]")


def bad_line_head(line):
    """The cut-off head a line opens with, or None when it opens well."""
    if not line:
        return None
    if line[0] in LINE_TAIL_HEADS or line[0] == "を":
        return line[0]
    if CUT_PARTICLE.match(line):
        return line[0]
    if line[0] == "の" and not line.startswith(WORDS_OPENING_WITH_NO):
        return line[0]
    return None


def is_three_byte(text):
    return all(len(ch.encode("utf-8")) == 3 for ch in text)


class Row:
    def __init__(self, file, line, fields):
        self.file = file
        self.line = line
        self.fields = fields

    def __getitem__(self, index):
        return self.fields[index] if index < len(self.fields) else ""


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []
        self.script_rows = {}

    # -- reporting -------------------------------------------------------------------------

    def fail(self, where, rule, detail):
        file, line = where if isinstance(where, tuple) else (where.file, where.line)
        self.problems.append(f"{file}:{line}: {rule}: {detail}")

    # -- reading ---------------------------------------------------------------------------

    def load(self, name, columns):
        """Reads one table; columns is the exact field count or a (min, max) pair."""
        path = os.path.join(self.root, name)
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError:
            self.fail((name, 0), "missing-file", "the file cannot be read")
            return None
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            line = data[:error.start].count(b"\n") + 1
            self.fail((name, line), "format", "not UTF-8 text")
            return []
        low, high = columns if isinstance(columns, tuple) else (columns, columns)
        rows = []
        for number, line in enumerate(split_string(text, "\n"), start=1):
            if line == "":
                self.fail((name, number), "format", "empty line")
                continue
            if "\r" in line:
                self.fail((name, number), "format", "carriage return; lines end with a line feed")
                line = line.replace("\r", "")
            fields = split_string(line, ",")
            row = Row(name, number, fields)
            if not low <= len(fields) <= high:
                expected = str(low) if low == high else f"{low} to {high}"
                self.fail(row, "format", f"{len(fields)} fields, expected {expected} "
                          "(a comma inside a text or an empty last field?)")
                continue
            rows.append(row)
        if not rows:
            self.fail((name, 0), "format", "no rows")
        return rows

    def integer(self, row, column, what, low=None, high=None):
        text = row[column]
        if not INTEGER.fullmatch(text):
            self.fail(row, "integer", f"{what} '{text}' is not an integer")
        value = leading_int(text)
        if (low is not None and value < low) or (high is not None and value > high):
            allowed = f"{low} to {high}" if high is not None else f"{low} or more"
            self.fail(row, "id-range" if column == 0 else "range",
                      f"{what} {value} is outside {allowed}")
        return value

    def unique_ids(self, rows, what, low, high):
        seen = {}
        for row in rows:
            ident = self.integer(row, 0, f"{what} id", low, high)
            if ident in seen:
                self.fail(row, "id-unique", f"{what} id {ident} already on line {seen[ident]}")
            else:
                seen[ident] = row.line
        table = {}
        for row in rows:
            table.setdefault(leading_int(row[0]), row)
        return table

    def three_byte(self, row, column, what, text=None):
        text = row[column] if text is None else text
        if not is_three_byte(text):
            bad = "".join(sorted({ch for ch in text if len(ch.encode("utf-8")) != 3}))
            self.fail(row, "three-byte", f"{what} holds characters that are not three bytes "
                      f"in UTF-8: {bad!r}")

    def line_heads(self, row, what, lines):
        """Every line after the first must open at a phrase boundary."""
        for line in lines[1:]:
            head = bad_line_head(line)
            if head:
                self.fail(row, "line-break", f"{what} opens with '{head}' ('{line}'); break the "
                          "line at a phrase boundary")

    def limit(self, row, what, value, name):
        if value > LIMITS[name]:
            self.fail(row, "layout", f"{what} is {value:g} long, at most {LIMITS[name]} fit")

    # -- tables ----------------------------------------------------------------------------

    def check_words(self):
        rows = self.load("material_master.csv", 9) or []
        words = self.unique_ids(rows, "word", 1, MAX_WORD_ID)
        for row in rows:
            self.three_byte(row, 1, "name")
            self.three_byte(row, 2, "phrase")
            self.limit(row, "name", len(row[1]), "word name")
            phrase = row[2]
            split = self.integer(row, 3, "split position", 0)
            if split >= len(phrase) and split:
                self.fail(row, "phrase", f"split {split} leaves no second line in a phrase "
                          f"of {len(phrase)} characters")
            self.check_highlight(row, phrase, split)
            self.check_plate(row, phrase, split)
            self.integer(row, 5, "value", 0)
            self.integer(row, 6, "side", 1, 2)
            self.integer(row, 7, "level", 1, MAX_SPEAKER_LEVEL)
            if not row[8]:
                self.fail(row, "text", "the description is empty")
        return words

    def check_highlight(self, row, phrase, split):
        match = re.fullmatch(r"([0-9]+)-([0-9]+)", row[4])
        if not match:
            self.fail(row, "phrase", f"highlight '{row[4]}' is not start-length")
            return
        start, length = int(match.group(1)), int(match.group(2))
        end = start + length - 1
        if start < 1 or length < 1:
            self.fail(row, "phrase", f"highlight {row[4]} must start at 1 or later and be "
                      "at least one character long")
        elif split and start == split:
            self.fail(row, "phrase", f"highlight starts at {start}, the last character of "
                      "line 1; the plate would move it to line 2")
        elif split and start < split < end:
            self.fail(row, "phrase", f"highlight {row[4]} crosses the line split at {split}")
        elif end > len(phrase):
            self.fail(row, "phrase", f"highlight {row[4]} runs past the phrase of "
                      f"{len(phrase)} characters")

    def check_plate(self, row, phrase, split):
        if split:
            longest = max(split, len(phrase) - split)
            plate = longest * 13 + 16
        else:
            plate = len(phrase) * 13
        if plate > LIMITS["phrase plate"]:
            self.fail(row, "layout", f"the phrase plate is {plate} units wide, at most "
                      f"{LIMITS['phrase plate']} fit between its neighbours")

    def check_students(self, words):
        rows = self.load("character_master.csv", 9) or []
        students = self.unique_ids(rows, "student", 1, None)
        keys = {}
        for row in rows:
            name = row[1]
            self.three_byte(row, 1, "name")
            self.limit(row, "name", len(name), "student name")
            self.integer(row, 2, "characters per line", 0, len(name))
            self.limit(row, "title", width(row[3]), "form title")
            key = row[4]
            if not PICTURE_KEY.fullmatch(key):
                self.fail(row, "picture-key", f"'{key}' is not made of a-z, 0-9 and _")
            elif key in keys:
                self.fail(row, "picture-key", f"'{key}' already used on line {keys[key]}")
            else:
                keys[key] = row.line
            self.integer(row, 5, "hire value", 1)
            company = leading_int(row[6])
            if not INTEGER.fullmatch(row[6]) or company not in COMPANY_KEY:
                self.fail(row, "reference", f"company '{row[6]}' is not a partner company 1 to 8")
            if not INTEGER.fullmatch(row[7]) or leading_int(row[7]) not in (1, 2):
                self.fail(row, "group", f"group '{row[7]}' is not 1 or 2")
            recipe = split_string(row[8], "+")
            if not 1 <= len(recipe) <= MAX_RECIPE_WORDS:
                self.fail(row, "recipe", f"recipe '{row[8]}' has {len(recipe)} words, "
                          f"1 to {MAX_RECIPE_WORDS} allowed")
            for item in recipe:
                if not INTEGER.fullmatch(item):
                    self.fail(row, "recipe", f"recipe item '{item}' is not an integer")
                elif leading_int(item) not in words:
                    self.fail(row, "reference", f"recipe word {item} is not in material_master.csv")
        return students

    def check_groups(self, students):
        for company in sorted(COMPANY_KEY):
            for group in (1, 2):
                if not any(self.company_of(s) == company and leading_int(s[7]) == group
                           for s in students.values()):
                    self.fail(("character_master.csv", 0), "group",
                              f"company {company} has no student in group {group}; "
                              "its story cannot be cleared")

    @staticmethod
    def company_of(student):
        return leading_int(student[6])

    def check_hints(self, students):
        rows = self.load("recipe_hint_master.csv", 4) or []
        hints = self.unique_ids(rows, "hint", 1, None)
        for row in rows:
            ident = leading_int(row[0])
            student = students.get(ident)
            if student is None:
                self.fail(row, "reference", f"hint {ident} has no student of that id")
            company = self.integer(row, 1, "company")
            if student is not None and company != self.company_of(student):
                self.fail(row, "reference", f"hint company {company} is not the company "
                          f"{self.company_of(student)} of student {ident}")
            self.check_spans(row, student)
        for ident, student in students.items():
            if ident not in hints:
                self.fail(student, "missing-row", f"student {ident} has no recipe hint")
        return hints

    def check_spans(self, row, student):
        lines = split_string(row[3], "+")
        for line in lines:
            self.three_byte(row, 3, "hint text", line)
            self.limit(row, "a hint line", len(line), "hint line")
        self.line_heads(row, "a hint line", lines)
        if not 1 <= len(lines) <= MAX_HINT_LINES:
            self.fail(row, "spans", f"{len(lines)} hint lines, 1 to {MAX_HINT_LINES} allowed")
        spans = []
        for item in split_string(row[2], "+"):
            match = re.fullmatch(r"([0-9]+)_([0-9]+)", item)
            if not match:
                self.fail(row, "spans", f"span '{item}' is not offset_length")
                return
            spans.append((int(match.group(1)), int(match.group(2))))
        if len(spans) > MAX_HINT_SPANS:
            self.fail(row, "spans", f"{len(spans)} spans, at most {MAX_HINT_SPANS} allowed")
        drawable = self.drawable_spans(lines, spans, row)
        if spans != sorted(spans) or any(a[0] + a[1] > b[0] for a, b in zip(spans, spans[1:])):
            self.fail(row, "spans", "spans overlap or are not in reading order; slot k is "
                      "filled with recipe word k")
        if student is not None:
            words = len(split_string(student[8], "+"))
            if drawable != words:
                self.fail(row, "spans", f"{drawable} drawable slots for a recipe of {words} "
                          "words; every recipe word needs exactly one")

    def drawable_spans(self, lines, spans, row):
        """Counts spans the recipe desk draws: inside a line and ending before its last letter."""
        centres = {}
        for p, n in spans:
            start = 0
            for index, line in enumerate(lines):
                if p >= start and p + n < start + len(line) and n > 0:
                    centres.setdefault(index, []).append(p + (n - 1) / 2)
                    break
                start += len(line)
            else:
                self.fail(row, "spans", f"span {p}_{n} reaches the last character of its line "
                          "or crosses a line end, so it gets no slot")
        for index, line_centres in centres.items():
            gaps = [b - a for a, b in zip(line_centres, line_centres[1:])]
            if any(gap < LIMITS["slot gap"] for gap in gaps):
                self.fail(row, "layout", f"two slots under line {index + 1} are closer than "
                          f"{LIMITS['slot gap']} characters and overlap")
        return sum(len(line_centres) for line_centres in centres.values())

    def check_tutorials(self):
        rows = self.load("tutorial_master.csv", 4) or []
        tutorials = self.unique_ids(rows, "message", 0, None)
        for row in rows:
            if self.integer(row, 1, "kind", 0) == 0:
                self.check_dialog(row)
            else:
                self.check_paged_text(row)
        wanted = [(DIALOG_MESSAGES | DIALOG_TUTORIALS, "a dialog (kind 0)", lambda k: k == 0),
                  (PAGED_TUTORIALS, "a paged text (kind not 0)", lambda k: k != 0),
                  (ANY_KIND_TUTORIALS, "a row", lambda k: True)]
        for ids, kind_name, fits in wanted:
            for ident in sorted(ids):
                row = tutorials.get(ident)
                if row is None:
                    self.fail(("tutorial_master.csv", 0), "tutorial",
                              f"message {ident} is sent by the game but has no row")
                elif not fits(leading_int(row[1])):
                    self.fail(row, "tutorial", f"message {ident} must be {kind_name}")

    def check_dialog(self, row):
        if not row[2]:
            self.fail(row, "text", "the dialog has no title")
        lines = split_string(row[3], "+")
        self.limit(row, "the dialog", len(lines), "dialog lines")
        self.line_heads(row, "a dialog line", lines)
        for line in lines:
            self.limit(row, "a dialog line", width(line), "dialog line")

    def check_paged_text(self, row):
        if not INTEGER.fullmatch(split_string(row[2], "-")[0] if row[2] else ""):
            self.fail(row, "tutorial", f"window position '{row[2]}' does not start with a "
                      "number")
        # the window is short when its top is above 239
        page_limit = "page lines" if leading_int(row[2]) > 239 else "tall page lines"
        for page in split_string(row[3], "-"):
            lines = split_string(page, "+")
            if not lines:
                self.fail(row, "tutorial", "an empty page")
            self.limit(row, "a page", len(lines), page_limit)
            self.line_heads(row, "a page line", lines)
            for line in lines:
                self.limit(row, "a page line", width(line), "page line")

    def check_sheets(self, students):
        resumes = self.load("resume_master.csv", 10) or []
        by_id = self.unique_ids(resumes, "résumé", 1, None)
        for row in resumes:
            self.integer(row, 4, "sex mark", 0)
            for column, name in ((6, "first history"), (7, "second history")):
                entries = split_string(row[column], "-")
                if not 1 <= len(entries) <= 3:
                    self.fail(row, "resume", f"{name} has {len(entries)} entries, 1 to 3 fit")
                for entry in entries:
                    if len(split_string(entry, "+")) != 3:
                        self.fail(row, "resume", f"{name} entry '{entry}' is not "
                                  "year+month+text")
            for column in (2, 3, 5, 8, 9):
                if not row[column]:
                    self.fail(row, "text", f"column {column} is empty")
            self.check_resume_layout(row)
        forms = self.load("form_master.csv", 7) or []
        forms_by_id = self.unique_ids(forms, "form", 1, None)
        for row in forms:
            self.check_form_layout(row)
        for table, name in ((by_id, "résumé"), (forms_by_id, "posting form")):
            for ident, row in table.items():
                if ident not in students:
                    self.fail(row, "reference", f"{name} {ident} has no student of that id")
            for ident, student in students.items():
                if ident not in table:
                    self.fail(student, "missing-row", f"student {ident} has no {name} row")

    def check_resume_layout(self, row):
        self.limit(row, "the birth line", width(row[3]), "birth line")
        self.limit(row, "the address", width(row[5]), "address")
        for column in (6, 7):
            entries = split_string(row[column], "-")
            self.limit(row, "a history block", len(entries), "history entries")
            for entry in entries:
                self.limit(row, "a history text", width(split_string(entry, "+")[-1]),
                           "history text")
        for line in split_string(row[8], "+"):
            self.limit(row, "a motive line", width(line), "motive line")
        self.line_heads(row, "a motive line", split_string(row[8], "+"))
        wish = split_string(row[9], "+")
        self.line_heads(row, "a wish line", wish)
        self.limit(row, "the wish", len(wish), "wish lines")
        for line in wish:
            self.limit(row, "a wish line", width(line), "wish line")

    def check_form_layout(self, row):
        for column in range(2, 7):
            lines = split_string(row[column], "+")
            # the place and the pay shrink to a smaller font once they have two lines
            small = column in (3, 4) and len(lines) > 1
            self.limit(row, f"section {column}", len(lines), "form lines")
            self.line_heads(row, f"a line of section {column}", lines)
            for line in lines:
                self.limit(row, f"a line of section {column}", width(line),
                           "small form line" if small else "form line")

    # -- event scripts ---------------------------------------------------------------------

    def check_scripts(self, hints):
        handed = {}
        offers = {}
        for company, key in sorted(COMPANY_KEY.items()):
            for number in SCRIPT_NUMBERS:
                name = f"events/event_{key}_{number}.csv"
                if not os.path.exists(os.path.join(self.root, name)):
                    self.fail((name, 0), "missing-script",
                              f"company {company} has no script {number}")
                    continue
                for row, kind, value, extra in self.check_script(name, hints):
                    if kind == "hints":
                        for ident in value:
                            handed.setdefault(ident, []).append((company, row))
                    elif kind == "PurchaseFlag":
                        offers.setdefault(company, []).append((number, row, value, extra))
            self.check_offers_sold_once(company, key)
        name = f"events/event_{ENDING_KEY}_1.csv"
        if not os.path.exists(os.path.join(self.root, name)):
            self.fail((name, 0), "missing-script", "the ending has no script 1")
        else:
            self.check_script(name, hints)
        return handed, offers

    def check_script(self, name, hints):
        rows = self.load(name, (2, 3)) or []
        self.script_rows[name] = rows
        ids = {self.integer(row, 0, "row id", 0) for row in rows}
        found = []
        for row in rows:
            command = self.integer(row, 1, "command")
            argument = row[2]
            if command not in EVENT_COMMANDS:
                self.fail(row, "command", f"unknown command {command}")
            elif command in TEXT_COMMANDS:
                self.check_event_text(row, argument)
            elif command == 3:
                found += self.check_branch(row, argument, ids)
            elif command == 4:
                found += self.check_hint_command(row, argument, hints)
            elif command == 5:
                if not INTEGER.fullmatch(argument) or leading_int(argument) not in ids:
                    self.fail(row, "reference", f"jump target '{argument}' is no row id")
        return found

    # -- offers paid once ------------------------------------------------------------------

    @staticmethod
    def script_for_state(state):
        for number, top in ((1, 2), (2, 6), (3, 10), (0, 14)):
            if state <= top:
                return number
        return 4

    @staticmethod
    def opened_state(company, state):
        """The state the company is saved in once its event opens."""
        if state == 1:
            return 3 if COMPANY_UNLOCK[company] == 0 else 2
        return state + 1 if state in (3, 5, 7, 9, 11) else state

    def walk_event(self, rows, opening, stored):
        """Every offer an event opened at this state can ask: (row, the state once it is paid)."""
        first = {}
        for index, row in enumerate(rows):
            first.setdefault(leading_int(row[0]), index)
        asked, todo, seen = [], [(0, stored)], set()
        while todo:
            index, state = todo.pop()
            while 0 <= index < len(rows) and (index, state) not in seen:
                seen.add((index, state))
                row, command = rows[index], leading_int(rows[index][1])
                if command in END_COMMANDS:
                    break
                if command == 5:
                    index = first.get(leading_int(row[2]), -1)
                    continue
                if command != 3 or row[2].count("+") < 2 or "_" not in row[2]:
                    index += 1
                    continue
                parts = row[2].split("+")
                kind, value = parts[0].split("_", 1)
                jump_a, jump_b = (first.get(leading_int(p.split("_", 1)[-1]), -1)
                                  for p in parts[1:3])
                if kind == "PurchaseFlag":
                    asked.append((row, state + 1))
                    todo.append((jump_a, state + 1))
                    index = jump_b
                elif kind == "ArchiveFlag":
                    index = jump_b if opening < leading_int(value) else jump_a
                else:
                    break
        return asked

    def check_offers_sold_once(self, company, key):
        """An offer the player has paid is never asked again at the state the payment left."""
        def asked_at(state):
            rows = self.script_rows.get(f"events/event_{key}_{self.script_for_state(state)}.csv")
            return self.walk_event(rows or [], state, self.opened_state(company, state))
        reported = set()
        for state in range(1, HIGHEST_STATE + 1):
            for row, paid in asked_at(state):
                again = {id(other) for other, _ in asked_at(paid)}
                if id(row) in again and id(row) not in reported:
                    reported.add(id(row))
                    self.fail(row, "offer-twice", f"paid when opened at state {state}, it is "
                              f"asked again at state {paid}")

    def check_event_text(self, row, text):
        lines = split_string(text, "+")
        if not lines:
            self.fail(row, "text", "a text page without text")
        self.limit(row, "the page", len(lines), "event lines")
        self.line_heads(row, "a text line", lines)
        for line in lines:
            self.limit(row, "a text line", width(line), "event line")

    def check_branch(self, row, argument, ids):
        parts = argument.split("+")
        if len(parts) not in (4, 3) or not all("_" in part for part in parts[:3]):
            self.fail(row, "branch", f"'{argument}' is not kind_value+label_A+label_B[+extra]")
            return []
        kind, value = parts[0].split("_", 1)
        jumps = []
        for part in parts[1:3]:
            target = part.split("_", 1)[1]
            if not INTEGER.fullmatch(target):
                self.fail(row, "branch", f"jump '{part}' has no row id after '_'")
            elif leading_int(target) not in ids:
                self.fail(row, "reference", f"jump target {target} is no row id")
            jumps.append(leading_int(target))
        if kind not in ("ArchiveFlag", "PurchaseFlag"):
            self.fail(row, "branch", f"unknown branch kind '{kind}'")
            return []
        if not INTEGER.fullmatch(value):
            self.fail(row, "branch", f"{kind} value '{value}' is not an integer")
        if kind == "ArchiveFlag":
            if len(parts) != 3:
                self.fail(row, "branch", "ArchiveFlag takes no fourth part")
            return []
        if len(parts) != 4 or not INTEGER.fullmatch(parts[3]):
            self.fail(row, "branch", "PurchaseFlag needs the recommended session level as "
                      "its fourth part")
            return []
        level = leading_int(parts[3])
        if not 1 <= level <= MAX_SPEAKER_LEVEL:
            self.fail(row, "branch", f"recommended level {level} is outside 1 to "
                      f"{MAX_SPEAKER_LEVEL}")
        if leading_int(value) <= 0:
            self.fail(row, "branch", f"price {value} must be above 0")
        return [(row, "PurchaseFlag", leading_int(value), level)]

    def check_hint_command(self, row, argument, hints):
        items = split_string(argument, "+")
        if not 1 <= len(items) <= MAX_HINTS_PER_WINDOW:
            self.fail(row, "hint-window", f"{len(items)} hints in one window, 1 to "
                      f"{MAX_HINTS_PER_WINDOW} are shown")
        for item in items:
            if not INTEGER.fullmatch(item) or leading_int(item) not in hints:
                self.fail(row, "reference", f"hint id '{item}' is not in recipe_hint_master.csv")
        return [(row, "hints", [leading_int(i) for i in items], None)]

    # -- balance ---------------------------------------------------------------------------

    def recipe_level(self, student, words):
        level = 1
        for item in split_string(student[8], "+"):
            word = words.get(leading_int(item))
            if word is not None:
                side = leading_int(word[6])
                # student words never come up at level 1: no student slots there
                level = max(level, leading_int(word[7]), 2 if side == 2 else 1)
        return level

    def group_levels(self, students, words):
        levels = {}
        for student in students.values():
            key = (self.company_of(student), leading_int(student[7]))
            levels[key] = max(levels.get(key, 1), self.recipe_level(student, words))
        return levels

    def check_balance(self, students, words, hints, handed, offers):
        levels = self.group_levels(students, words)
        self.check_hints_handed(students, hints, handed)
        self.check_offer_levels(levels, offers)
        self.check_first_company(students, words)

    def check_hints_handed(self, students, hints, handed):
        for ident, hint in hints.items():
            student = students.get(ident)
            if student is None:
                continue
            company = self.company_of(student)
            givers = handed.get(ident, [])
            if not any(giver == company for giver, _ in givers):
                self.fail(hint, "unreachable-hint", f"no script of company {company} hands "
                          f"over hint {ident}")
            for giver, row in givers:
                if giver != company:
                    self.fail(row, "reference", f"company {giver} hands over hint {ident} of "
                              f"company {company}'s student")

    def check_offer_levels(self, levels, offers):
        """An offer in script 1 or 2 leads to the hints of group 1 or 2: it names their level."""
        for company, company_offers in offers.items():
            top = max(levels.get((company, 1), 1), levels.get((company, 2), 1))
            for number, row, _, level in company_offers:
                if number in (1, 2):
                    need = levels.get((company, number), 1)
                    if level != need:
                        self.fail(row, "offer-level", f"recommends level {level}, but the "
                                  f"hints it leads to need level {need}")
                elif level > top:
                    self.fail(row, "offer-level", f"recommends level {level}, above the "
                              f"level {top} any recipe of the company needs")

    def check_first_company(self, students, words):
        """The company open from the start teaches the loop with level-1 company words."""
        first = [company for company, unlock in COMPANY_UNLOCK.items() if unlock == 0]
        for student in students.values():
            level = self.recipe_level(student, words)
            if self.company_of(student) in first and level > 1:
                self.fail(student, "first-company", f"the first company's student needs level "
                          f"{level}; only level-1 company words come up at the start")

    # -- summary ---------------------------------------------------------------------------

    def summary(self, students, words, offers):
        levels = self.group_levels(students, words)
        out = ["Students per company and group (unlock at hires: ids, session level needed):"]
        for company in sorted(COMPANY_KEY, key=lambda c: (COMPANY_UNLOCK[c], c)):
            parts = []
            for group in (1, 2):
                ids = [str(i) for i, s in students.items()
                       if self.company_of(s) == company and leading_int(s[7]) == group]
                parts.append(f"g{group} [{' '.join(ids)}] Lv{levels.get((company, group), '-')}")
            deals = " ".join(f"s{n}:{p}/Lv{lv}" for n, _, p, lv in offers.get(company, []))
            out.append(f"  {company} {COMPANY_KEY[company]:<9} @{COMPANY_UNLOCK[company]:<4}"
                       f"{'  '.join(parts)}  offers {deals or '-'}")
        out.append("Words per side and level (Lv1..Lv8):")
        for side, name in ((1, "company"), (2, "student")):
            counts = [sum(1 for w in words.values() if leading_int(w[6]) == side
                          and leading_int(w[7]) == level)
                      for level in range(1, MAX_SPEAKER_LEVEL + 1)]
            out.append(f"  {name:<8}{' '.join(f'{c:2d}' for c in counts)}  total {sum(counts)}")
        bands = [0] * len(HIRE_VALUE_BANDS)
        for student in students.values():
            value = leading_int(student[5])
            bands[next(i for i, top in enumerate(HIRE_VALUE_BANDS) if value <= top)] += 1
        out.append("Students per hire-value colour band (to 299, 799, 1499, 2999, above): "
                   + " ".join(str(count) for count in bands))
        return "\n".join(out)

    def run(self):
        words = self.check_words()
        students = self.check_students(words)
        self.check_groups(students)
        hints = self.check_hints(students)
        self.check_tutorials()
        self.check_sheets(students)
        handed, offers = self.check_scripts(hints)
        self.check_balance(students, words, hints, handed, offers)
        return students, words, offers


def main(argv):
    parser = argparse.ArgumentParser(description="Check the content tables.")
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "assets", "csv")
    parser.add_argument("--root", default=default_root, help="folder holding the csv files")
    parser.add_argument("--quiet", action="store_true", help="print problems only")
    args = parser.parse_args(argv)
    checker = Checker(args.root)
    students, words, offers = checker.run()
    for problem in checker.problems:
        print(problem)
    if checker.problems:
        print(f"{len(checker.problems)} problem(s) in {os.path.normpath(args.root)}")
        return 1
    if not args.quiet:
        print(checker.summary(students, words, offers))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
