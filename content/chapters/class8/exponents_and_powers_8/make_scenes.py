#!/usr/bin/env python3
"""Writes the grade 8 chapter "Exponents and Powers": the menu ExponentsAndPowers8, the learn scene
(one explanation shown at a time) and the falling-expression quiz in AR and plain scenes, with its
Help panel pausing the game, through content/scenes/tools/exponents_quiz.py.

Run from anywhere: python3 content/chapters/class8/exponents_and_powers_8/make_scenes.py
targets/ holds the AR version's print; `make_ar_targets content` makes its sheet.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import exponents_quiz  # noqa: E402

# The answer buttons, in id order.
ANSWERS = ["1/8", "9/4", "1", "0.01", "16", "1/25"]
# Each expression with the id of its value among ANSWERS.
EXPRESSIONS = [
    ("2<sup>-3</sup>", 0),
    ("(1/2)<sup>3</sup>", 0),
    ("2<sup>-5</sup> \u00d7 2<sup>2</sup>", 0),
    ("(2/3)<sup>-2</sup>", 1),
    ("(3/2)<sup>2</sup>", 1),
    ("(-5)<sup>0</sup>", 2),
    ("3<sup>-4</sup> \u00d7 3<sup>4</sup>", 2),
    ("10<sup>-2</sup>", 3),
    ("(1/2)<sup>-4</sup>", 4),
    ("2<sup>-2</sup> \u00f7 2<sup>-6</sup>", 4),
    ("5<sup>-2</sup>", 5),
    ("(5<sup>-1</sup>)<sup>2</sup>", 5),
]
LESSONS = [
    ("Negative exponents", "Negative exponents", ["a<sup>-m</sup> = 1/a<sup>m</sup>",
                                                  "2<sup>-3</sup> = 1/2<sup>3</sup> = 1/8",
                                                  "(2/3)<sup>-2</sup> = (3/2)<sup>2</sup> = 9/4"]),
    ("Laws of exponents", "Laws of exponents", ["a<sup>m</sup> \u00d7 a<sup>n</sup> = a<sup>m + n</sup>",
                                                "a<sup>m</sup> \u00f7 a<sup>n</sup> = a<sup>m - n</sup>",
                                                "(a<sup>m</sup>)<sup>n</sup> = a<sup>mn</sup>",
                                                "2<sup>-2</sup> \u00f7 2<sup>-6</sup> = 2<sup>4</sup> = 16"]),
    ("Zero exponent", "The zero exponent", ["a<sup>0</sup> = 1 for any a other than 0",
                                            "3<sup>-4</sup> \u00d7 3<sup>4</sup> = 3<sup>0</sup> = 1",
                                            "(-5)<sup>0</sup> = 1"]),
    ("Standard form", "Standard form", ["10<sup>-2</sup> = 1/100 = 0.01",
                                        "0.000035 = 3.5 \u00d7 10<sup>-5</sup>",
                                        "1496000000 = 1.496 \u00d7 10<sup>9</sup>"]),
]
TUTORIAL = ("An expression falls from the top. Tap the button with its value before it reaches the red "
            "line.\nRight: one point. Wrong, or landed: one life gone.\n20 points win; the game lasts 60 "
            "seconds and ends when your three lives are gone.\nThe game waits while this panel is open.")

CHAPTER = exponents_quiz.Chapter(
    grade=8, here=HERE, bundle="exponents_and_powers_8", menu="ExponentsAndPowers8", title="Exponents and Powers",
    game_id="80422",
    note="Negative exponents, the laws of exponents and standard form: learn them, then answer the falling "
         "expressions before they land.",
    answers=ANSWERS, expressions=EXPRESSIONS, lessons=LESSONS, tutorial=TUTORIAL)


def main():
    exponents_quiz.write(CHAPTER)


if __name__ == "__main__":
    sys.exit(main())
