"""Reads a score sheet back with Python's own csv module and checks every row
against the rules of the game, worked out here on their own: the header once,
its fields in every row (sixteen in the first format, twenty-two in the
league's), each frame's notation and the score from the balls.
Prints a line a row: game, bowler (the formula guard taken off), score,
started, lane, night (the league format's identity, else started and lane).
With --standings: a line a bowler of games, pins, average, high game and high
series (the best night by its identity), best average first, ties by name.
Usage: python3 sheet_check.py [--standings] SHEET"""

import csv
import io
import re
import sys

HEADER = ["started", "lane", "game", "bowler"] + ["f%d" % n for n in range(1, 11)] + ["score", "balls"]
LEAGUE_HEADER = HEADER + ["night", "handicap", "team", "kind", "for", "match"]
NIGHT = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
STARTED = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$")
FORMULA = ("=", "+", "-", "@", "\t", "\r")


def frames_of(balls):
    """The balls cut into ten frames: (foul, pins) pairs."""
    frames, at = [], 0
    for number in range(1, 11):
        first = balls[at]
        if number < 10:
            take = 1 if first[1] == 10 else 2
        else:
            two = first[1] + balls[at + 1][1]
            take = 3 if first[1] == 10 or two == 10 else 2
        frames.append(balls[at:at + take])
        at += take
    if at != len(balls):
        raise ValueError("%d balls past the tenth frame" % (len(balls) - at))
    return frames


def score_of(balls):
    total, at = 0, 0
    for number in range(1, 11):
        pins = [b[1] for b in balls[at:]]
        if number == 10:
            total += sum(pins)
        elif pins[0] == 10:
            total += 10 + pins[1] + pins[2]
            at += 1
        elif pins[0] + pins[1] == 10:
            total += 10 + pins[2]
            at += 2
        else:
            total += pins[0] + pins[1]
            at += 2
    return total


def mark(ball):
    foul, pins = ball
    return "F" if foul else "-" if pins == 0 else "X" if pins == 10 else str(pins)


def notation(frame):
    text, standing = "", None
    for ball in frame:
        if standing is not None and standing[1] + ball[1] == 10:
            text += "/"
            standing = None
        elif standing is not None:
            text += mark(ball)
            standing = None
        else:
            text += mark(ball)
            standing = None if ball[1] == 10 else ball
    return text


def unguarded(name):
    stripped = name.lstrip("'")
    if name.startswith("'") and stripped and stripped[0] in FORMULA:
        return name[1:]
    return name


def main(path, standings):
    with open(path, newline="", encoding="utf-8") as sheet:
        raw = sheet.read()
    if raw.startswith("\ufeff"):
        raise SystemExit("FAIL: the sheet starts with a byte-order mark")
    rows = list(csv.reader(io.StringIO(raw, newline=""), strict=True))
    if not rows:
        return
    if rows[0] not in (HEADER, LEAGUE_HEADER):
        raise SystemExit("FAIL: the first row is not the header: %r" % rows[0])
    width = len(rows[0])
    bowlers, nights = {}, {}
    for number, row in enumerate(rows[1:], start=2):
        where = "row %d %r" % (number, row)
        if row in (HEADER, LEAGUE_HEADER):
            raise SystemExit("FAIL: a second header at " + where)
        if len(row) != width:
            raise SystemExit("FAIL: %d fields in %s" % (len(row), where))
        if width == len(LEAGUE_HEADER):
            if not NIGHT.match(row[16]):
                raise SystemExit("FAIL: the night is not a random UUID in " + where)
            night = row[16]
        else:
            night = row[0] + " lane " + row[1]
        if not STARTED.match(row[0]):
            raise SystemExit("FAIL: started is not ISO 8601 with an offset in " + where)
        balls = [(True, 0) if b == "F" else (False, int(b)) for b in row[15].split(" ")]
        frames = frames_of(balls)
        written = row[4:14]
        worked = [notation(f) for f in frames]
        if written != worked:
            raise SystemExit("FAIL: frames %r, the balls make %r in %s" % (written, worked, where))
        if int(row[14]) != score_of(balls):
            raise SystemExit("FAIL: score %s, the balls make %d in %s" % (row[14], score_of(balls), where))
        name = row[3]
        if name[:1] in FORMULA:
            raise SystemExit("FAIL: a name a spreadsheet takes as a formula in " + where)
        score = int(row[14])
        if standings:
            games, pins, high = bowlers.get(unguarded(name), (0, 0, 0))
            bowlers[unguarded(name)] = (games + 1, pins + score, max(high, score))
            key = (night, unguarded(name))
            nights[key] = nights.get(key, 0) + score
        else:
            print("%s\t%s\t%s\t%s\t%s\t%s" % (row[2], unguarded(name), row[14], row[0], row[1], night))
    if standings:
        best = {}
        for (night, name), series in nights.items():
            best[name] = max(best.get(name, 0), series)
        for name in sorted(bowlers, key=lambda n: (-(bowlers[n][1] // bowlers[n][0]), n)):
            games, pins, high = bowlers[name]
            print("%s\t%d\t%d\t%d\t%d\t%d" % (name, games, pins, pins // games, high, best[name]))


if __name__ == "__main__":
    if sys.argv[1] == "--standings":
        main(sys.argv[2], True)
    else:
        main(sys.argv[1], False)
