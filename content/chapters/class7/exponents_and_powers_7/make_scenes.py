#!/usr/bin/env python3
"""Writes the grade 7 chapter "Exponents and Powers": the menu ExponentsAndPowers7, the learn scene
(each explanation made from its template at the stand) and the falling-expression quiz in AR and
plain scenes, through content/scenes/tools/exponents_quiz.py.

Run from anywhere: python3 content/chapters/class7/exponents_and_powers_7/make_scenes.py
targets/ holds the AR version's print; `make_ar_targets content` makes its sheet.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import exponents_quiz  # noqa: E402

# The answer buttons, in id order.
ANSWERS = ["32", "81", "64", "1", "-27", "1000"]
# Each expression with the id of its value among ANSWERS.
EXPRESSIONS = [
    ("2<sup>5</sup>", 0),
    ("2<sup>3</sup> \u00d7 2<sup>2</sup>", 0),
    ("3<sup>4</sup>", 1),
    ("9<sup>2</sup>", 1),
    ("3<sup>6</sup> \u00f7 3<sup>2</sup>", 1),
    ("4<sup>3</sup>", 2),
    ("(2<sup>3</sup>)<sup>2</sup>", 2),
    ("7<sup>0</sup>", 3),
    ("5<sup>4</sup> \u00f7 5<sup>4</sup>", 3),
    ("(-3)<sup>3</sup>", 4),
    ("10<sup>3</sup>", 5),
    ("2<sup>3</sup> \u00d7 5<sup>3</sup>", 5),
]
LESSONS = [
    ("Powers", "Powers", ["2<sup>5</sup> = 2 \u00d7 2 \u00d7 2 \u00d7 2 \u00d7 2 = 32",
                          "2 is the base, 5 the exponent.",
                          "(-3)<sup>3</sup> = (-3) \u00d7 (-3) \u00d7 (-3) = -27"]),
    ("Multiplying", "Multiplying powers", ["a<sup>m</sup> \u00d7 a<sup>n</sup> = a<sup>m + n</sup>",
                                           "2<sup>3</sup> \u00d7 2<sup>2</sup> = 2<sup>5</sup> = 32",
                                           "a<sup>m</sup> \u00d7 b<sup>m</sup> = (ab)<sup>m</sup>",
                                           "2<sup>3</sup> \u00d7 5<sup>3</sup> = 10<sup>3</sup> = 1000"]),
    ("Dividing", "Dividing powers", ["a<sup>m</sup> \u00f7 a<sup>n</sup> = a<sup>m - n</sup>",
                                     "3<sup>6</sup> \u00f7 3<sup>2</sup> = 3<sup>4</sup> = 81",
                                     "a<sup>0</sup> = 1: 5<sup>4</sup> \u00f7 5<sup>4</sup> = 5<sup>0</sup> = 1"]),
    ("Power of a power", "A power of a power", ["(a<sup>m</sup>)<sup>n</sup> = a<sup>mn</sup>",
                                                "(2<sup>3</sup>)<sup>2</sup> = 2<sup>6</sup> = 64",
                                                "Exponents multiply: 3 \u00d7 2 = 6"]),
]

CHAPTER = exponents_quiz.Chapter(
    grade=7, here=HERE, bundle="exponents_and_powers_7", menu="ExponentsAndPowers7", title="Exponents and Powers",
    game_id="70423",
    note="Read how powers work, then answer the falling powers before they land: 60 seconds, three lives.",
    answers=ANSWERS, expressions=EXPRESSIONS, lessons=LESSONS)


def main():
    exponents_quiz.write(CHAPTER)


if __name__ == "__main__":
    sys.exit(main())
