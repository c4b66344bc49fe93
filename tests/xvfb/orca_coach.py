"""The coach's window by ear, for orca-game: H shows it beside the table and leaves the keys
there; H again hands it the keys, and Orca reads each line after its heading, the chart in
words and the last commit's grade; Escape gives the keys back to the table."""

import re


def coach_window(step, player):
    """Run after a commit of `player`'s, with the table holding the keys. `step(what, keys,
    phrases)` presses the keys and waits for Orca to say every phrase."""
    step("H shows the coach, the table keeps the keys", ["h"], [])
    step("H again hands it the keys", ["h"],
         ["Coach", "Advice for %s: Before the roll, from the flaps still down: expected "
          "final score" % player])
    step("The chart in words", ["Tab"],
         ["Final scores: Chance of each final score from the flaps still down",
          re.compile(r"score \d+: \d+\.\d%")])
    step("Its caption", ["Tab"], ["Final scores: Chance of each final score"])
    step("The commit's grade", ["Tab"],
         ["Last decision: %s committed" % player, re.compile(r"error \d+\.\d\d")])
    step("Escape gives the keys back", ["Escape"], [])
