"""What a player learns by reading the game: who each student is, what their form needs.

The bot reads the committed content tables for the riddles a person solves in their head (which
words a found hint asks for); everything it does goes through taps on the screen."""

import csv
import os


class Content:
    def __init__(self, assets):
        self.students = {}
        with open(os.path.join(assets, "csv", "character_master.csv"), encoding="utf-8") as f:
            for row in csv.reader(f):
                if not row or not row[0].strip().isdigit():
                    continue
                self.students[int(row[0])] = {
                    "name": row[1], "value": int(row[5]), "company": int(row[6]),
                    "stage": int(row[7]), "recipe": [int(w) for w in row[8].split("+") if w],
                }
        self.words = {}
        with open(os.path.join(assets, "csv", "material_master.csv"), encoding="utf-8") as f:
            for row in csv.reader(f):
                if row and row[0].strip().isdigit():
                    self.words[int(row[0])] = {"name": row[1], "price": int(row[5]),
                                               "category": int(row[6]), "level": int(row[7])}
