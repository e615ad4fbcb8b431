#!/usr/bin/env python3
"""Plays COUNT random runs of the game with --plain through a pipe and checks
each transcript against a scorer of its own: every question's bowler, frame,
ball and pins standing, every ball's line (what it made, the frames it
settled, the total so far), every refusal, undo, score and result line; and
that no line holds an escape or a box-drawing character or is wider than 80
columns.   plain_check.py PROGRAM COUNT SEED [KEEP_DIR]
Or writes COUNT such scripts into DIR: plain_check.py --write-scripts DIR COUNT SEED"""
import os
import random
import subprocess
import sys
import unicodedata

WIDTH = 80
NAMES = ["Ann", "Bob", "Cyd", "Dee", "Eve", "Fay", "Sixteen-bytes-16", "Al",
         "Seventeen-bytes-1", "Undo", "same"]
JUNK = ["abc", "-1", "11", "4.0", "+3", "xx", "//", "%s", "y", "99999999999",
        "a-word-far-too-long-to-be-any-answer", "a" + "\u00e9" * 13]


# --- the rules, written afresh --------------------------------------------

def frame_balls(frame_so_far, tenth):
    """(pins standing, fresh rack) for the next ball."""
    if not frame_so_far:
        return 10, True
    first = frame_so_far[0]
    if len(frame_so_far) == 1:
        if tenth and first == 10:
            return 10, True
        return 10 - first, False
    second = frame_so_far[1]
    if first == 10 and second < 10:
        return 10 - second, False
    return 10, True


def frame_over(frame_so_far, tenth):
    if not tenth:
        return len(frame_so_far) == 2 or frame_so_far == [10]
    if len(frame_so_far) == 3:
        return True
    return len(frame_so_far) == 2 and sum(frame_so_far) < 10


def frames_of(rolls):
    """Each player's frames as lists of pins, the last maybe unfinished."""
    frames, current = [], []
    for pins in rolls:
        current.append(pins)
        if frame_over(current, len(frames) == 9):
            frames.append(current)
            current = []
    return frames, current


def settled_scores(rolls):
    """The scores of the frames whose score is final, from the first on."""
    frames, _ = frames_of(rolls)
    scores = []
    flat = rolls
    index = 0
    for number, frame in enumerate(frames):
        if number == 9:
            scores.append(sum(frame))
            break
        if frame[0] == 10:
            bonus = flat[index + 1:index + 3]
            if len(bonus) < 2:
                break
            scores.append(10 + sum(bonus))
            index += 1
        elif sum(frame) == 10:
            bonus = flat[index + 2:index + 3]
            if len(bonus) < 1:
                break
            scores.append(10 + bonus[0])
            index += 2
        else:
            scores.append(sum(frame))
            index += 2
    return scores


class Game:
    def __init__(self, names, number):
        self.names = names
        self.number = number
        self.balls = []  # (player, pins, foul)

    def rolls(self, player):
        return [pins for who, pins, _ in self.balls if who == player]

    def turn(self):
        """(player, frame, ball within the frame, frame so far); frame 11 once over."""
        player, frame = 0, 1
        per = [[] for _ in self.names]
        done = [0 for _ in self.names]
        for who, pins, _ in self.balls:
            per[who].append(pins)
            if frame_over(per[who], done[who] == 9):
                per[who] = []
                done[who] += 1
                player += 1
                if player == len(self.names):
                    player, frame = 0, frame + 1
        return player, frame, len(per[player]) + 1 if frame <= 10 else 1, per[player] if frame <= 10 else []


# --- what the lines say ----------------------------------------------------

def pins_word(pins):
    return "no pins" if pins == 0 else "%d pin%s" % (pins, "" if pins == 1 else "s")


def joined(names):
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def wrapped(text):
    lines, line = [], ""
    for word in text.split(" "):
        longer = word if not line else line + " " + word
        if line and columns(longer) > WIDTH:
            lines.append(line)
            line = word
        else:
            line = longer
    return lines + ([line] if line else [])


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def question(name, frame, ball, standing):
    if ball == 1:
        return "%s, frame %d, ball 1: " % (name, frame)
    return "%s, frame %d, ball %d, %d pin%s standing: " % (
        name, frame, ball, standing, "" if standing == 1 else "s")


def asked(prompt, word):
    """A question's line with the word the transcript repeats after it: cut
    after 20 bytes, or sooner where the line would pass 80 columns, at a
    character."""
    raw = word.encode()
    room = WIDTH - columns(prompt)
    if len(raw) <= min(20, room):
        return prompt + word
    cut = min(20, room - 3)
    while cut > 0 and raw[cut] & 0xC0 == 0x80:
        cut -= 1
    return prompt + raw[:cut].decode() + "..."


class Transcript:
    def __init__(self, text):
        self.lines = text.split("\n")
        self.at = 0

    def expect(self, line, what):
        got = self.lines[self.at] if self.at < len(self.lines) else "<end>"
        if got != line:
            raise AssertionError("line %d, %s:\n  expected %r\n  got      %r" %
                                 (self.at + 1, what, line, got))
        self.at += 1

    def expect_prefix(self, prefix, what):
        got = self.lines[self.at] if self.at < len(self.lines) else "<end>"
        if not got.startswith(prefix):
            raise AssertionError("line %d, %s: expected %r..., got %r" %
                                 (self.at + 1, what, prefix, got))
        self.at += 1
        return got


class Words:
    def __init__(self, text):
        self.words = text.split()
        self.next_word = 0

    def take(self):
        if self.next_word < len(self.words):
            self.next_word += 1
            return self.words[self.next_word - 1]
        return ""

    def ended(self):
        return self.next_word >= len(self.words)


def check_run(script, transcript):
    words = Words(script)
    out = Transcript(transcript)
    game_number = 1
    while True:
        # The registration.
        out.expect("Tenvale Bowling: a new game. Answer each question, then Enter.", "opening")
        refused = False
        while True:
            if refused:
                out.expect("Refused: answer a number from 1 to 6.", "count refused")
            word = words.take()
            out.expect(asked("How many are playing, 1 to 6? ", word), "count question")
            if word == "" and words.ended():
                return out
            count = int(word) if word.isdigit() and len(word) < 9 else -1
            if 1 <= count <= 6:
                break
            refused = True
        names = []
        for index in range(count):
            refusal = None
            while True:
                if refusal:
                    out.expect(refusal, "name refused")
                word = words.take()
                out.expect(asked("Name of player %d, 3 to 16 characters: " % (index + 1), word),
                           "name question")
                if not 3 <= columns(word) <= 16:
                    refusal = "Refused: a name takes 3 to 16 characters."
                elif word in names:
                    refusal = "Refused: that name is taken; each must differ."
                else:
                    names.append(word)
                    break
                if word == "" and words.ended():
                    return out
        night = []  # each game's totals, in order
        night_numbers = []
        while True:
            game = Game(names, game_number)
            again = play_game(game, words, out, night, night_numbers)
            if again == "same":
                game_number += 1
                continue
            break
        if again != "yes":
            return out
        game_number += 1


def game_begins(game, out):
    for line in wrapped("Game %d, lane 1, bowling in turn: %s." % (game.number, joined(game.names))):
        out.expect(line, "game begins")
    out.expect("Answer each ball with a count, x, /, -, f for a foul, undo or score.", "hint")


def play_game(game, words, out, night, night_numbers):
    game_begins(game, out)
    while True:
        player, frame, ball, so_far = game.turn()
        if frame > 10:
            again = results(game, words, out, night, night_numbers)
            if again != "undo":
                return again
            continue
        name = game.names[player]
        standing, fresh = frame_balls(so_far, frame == 10)
        word = words.take()
        out.expect(asked(question(name, frame, ball, standing), word), "ball question")
        lower = word.lower()
        if lower == "undo":
            if not game.balls:
                out.expect("Refused: no ball to take back yet.", "undo refused")
                continue
            take_back(game, out)
            continue
        if lower in ("f", "foul"):
            bowl(game, out, 0, True)
            continue
        if lower == "score":
            for who, bowler in enumerate(game.names):
                scores = settled_scores(game.rolls(who))
                frames, _ = frames_of(game.rolls(who))
                line = bowler + ": " + ("%d through frame %d" % (sum(scores), len(scores))
                                        if scores else "no frame scored yet")
                if len(frames) < 10:
                    line += ", bowling frame %d" % (len(frames) + 1)
                out.expect(line + ".", "score")
            continue
        if lower == "x":
            if standing == 10:
                bowl(game, out, 10, False)
            else:
                out.expect("Refused: x is all ten, and only %d %s. Answer / for a spare." %
                           (standing, "stands" if standing == 1 else "stand"), "x refused")
            continue
        if word == "/":
            if not fresh:
                bowl(game, out, standing, False)
            else:
                out.expect("Refused: / is a spare, and all 10 pins stand. Answer x for a strike.",
                           "/ refused")
            continue
        if word == "-" or word == "":
            bowl(game, out, 0, False)
            continue
        if word.isdigit():
            pins = int(word)
            if pins <= standing:
                bowl(game, out, pins, False)
            else:
                out.expect("Refused: only %d pin%s." % (standing, " stands" if standing == 1
                                                            else "s stand"), "too many")
            continue
        line = out.expect_prefix("Refused: answer 0 to %d" % standing, "not an answer")
        if columns(line) > WIDTH:
            raise AssertionError("refusal too wide")
        # A long refusal wraps onto a second line.
        if out.at < len(out.lines) and not out.lines[out.at].startswith(name + ", frame"):
            out.at += 1


def bowl(game, out, pins, foul):
    player, frame, ball, so_far = game.turn()
    name = game.names[player]
    standing, fresh = frame_balls(so_far, frame == 10)
    before = settled_scores(game.rolls(player))
    frames_before, _ = frames_of(game.rolls(player))
    game.balls.append((player, pins, foul))
    after = settled_scores(game.rolls(player))
    frames_after, _ = frames_of(game.rolls(player))
    if foul:
        made = "a foul"
    elif fresh and pins == 10:
        made = "a strike"
    elif not fresh and pins == standing:
        made = "%d, a spare" % pins
    else:
        made = pins_word(pins)
    if len(frames_after) > len(frames_before) and ball == 2:
        last = frames_after[-1]
        if last[0] != 10 and last[0] + last[1] != 10:
            made += ", an open frame"
    head = "%s: %s." % (name, made)
    tail = ""
    if len(after) > len(before):
        tail = ", ".join("%s %d scored %d" % ("Frame" if i == len(before) else "frame", i + 1,
                                              after[i]) for i in range(len(before), len(after)))
        tail += ", total %d." % sum(after)
    if not tail:
        out.expect(head, "ball line")
    elif columns(head + " " + tail) <= WIDTH:
        out.expect(head + " " + tail, "ball line")
    else:
        out.expect(head, "ball line, first")
        out.expect(name + ", " + tail[0].lower() + tail[1:], "ball line, second")


def take_back(game, out):
    _, pins, foul = game.balls.pop()
    player, frame, ball, _ = game.turn()
    out.expect("Took back %s's frame %d, ball %d: %s." % (
        game.names[player], frame, ball, "a foul" if foul else pins_word(pins)), "undo")


def results(game, words, out, night, night_numbers):
    totals = [sum(settled_scores(game.rolls(p))) for p in range(len(game.names))]
    out.expect("Game %d is over." % game.number, "results")
    for name, total in zip(game.names, totals):
        out.expect("%s scored %d." % (name, total), "bowler's total")
    best = max(totals)
    winners = [n for n, t in zip(game.names, totals) if t == best]
    points = "%d point%s." % (best, "" if best == 1 else "s")
    outcome = (winners[0] + " wins with " + points if len(winners) == 1 else
               "A tie between " + joined(winners) + ", with " + points)
    for line in wrapped(outcome):
        out.expect(line, "winner")
    out.expect("The team scored %d points." % sum(totals), "team")
    series = night + [totals]
    if len(series) > 1:
        sums = [sum(game_totals[p] for game_totals in series) for p in range(len(game.names))]
        for name, total in zip(game.names, sums):
            out.expect("%s's series: %d in %d games, average %d." % (
                name, total, len(series), total // len(series)), "series")
        top = max(sums)
        leaders = [n for n, t in zip(game.names, sums) if t == top]
        line = ("Best series: " + leaders[0] + " with %d points." % top if len(leaders) == 1 else
                "Best series: a tie between " + joined(leaders) + ", with %d points." % top)
        for part in wrapped(line):
            out.expect(part, "best series")
    word = words.take()
    out.expect(asked("Play again? yes for new bowlers, same for these, undo, or no: ", word),
               "play again")
    lower = word.lower()
    if lower == "undo" and game.balls:
        take_back(game, out)
        return "undo"
    if lower == "same":
        night.append(totals)
        return "same"
    return "yes" if lower in ("y", "yes") else "end"


# --- random runs -----------------------------------------------------------

def random_frame(rng, tenth):
    first = rng.choice([10, 10, rng.randint(0, 10)])
    if not tenth:
        return [first] if first == 10 else [first, rng.randint(0, 10 - first)]
    second = rng.randint(0, 10) if first == 10 else rng.randint(0, 10 - first)
    if first == 10 or first + second == 10:
        rest = 10 if second == 10 or (first + second == 10 and first != 10) else 10 - second
        return [first, second, rng.randint(0, rest)]
    return [first, second]


def spoken(rng, pins, standing, fresh):
    """A ball as a bowler might type it: the count, or its mark."""
    roll = rng.random()
    if roll < 0.15 and pins == 10 and standing == 10:
        return rng.choice(["x", "X"])
    if roll < 0.3 and pins == standing and not fresh:
        return "/"
    if roll < 0.4 and pins == 0:
        return "-"
    return str(pins)


def random_game(rng, count):
    words = []
    for frame in range(1, 11):
        for _ in range(count):
            so_far = []
            for pins in random_frame(rng, frame == 10):
                standing, fresh = frame_balls(so_far, frame == 10)
                roll = rng.random()
                if roll < 0.04:
                    words.append(rng.choice(JUNK + ["x", "/", "score", "undo", "UNDO"]))
                if roll < 0.02:
                    words.append("undo")  # the word before, or the last ball, taken back
                if rng.random() < 0.05:
                    words.append(rng.choice(["f", "F", "foul"]))
                    pins = 0
                else:
                    words.append(spoken(rng, pins, standing, fresh))
                so_far.append(pins)
                if frame_over(so_far, frame == 10):
                    break
    return words


def random_script(rng):
    words = []
    for _ in range(rng.randint(1, 3)):
        if rng.random() < 0.2:
            words.append(rng.choice(["0", "7", "abc"]))
        count = rng.randint(1, 4)
        words.append(str(count))
        for _ in range(count):
            if rng.random() < 0.2:
                words.append(rng.choice(NAMES))
            words.append(rng.choice(NAMES[:7]) if rng.random() < 0.5 else "P%d" % rng.randint(100, 999))
        for _ in range(rng.randint(1, 2)):
            words += random_game(rng, count)
            words.append(rng.choice(["same", "same", "undo"]))
        words[-1] = rng.choice(["y", "Yes", "no", "same", "no-thanks-not-tonight"])
    if rng.random() < 0.2:
        words = words[:rng.randint(0, len(words))]
    return "".join(w + rng.choice(["\n", "\n", " "]) for w in words)


def check_bytes(raw):
    text = raw.decode("utf-8", "replace")
    if "\x1b" in text:
        raise AssertionError("an escape byte")
    for ch in text:
        if 0x2500 <= ord(ch) <= 0x257F:
            raise AssertionError("a box-drawing character")
    for number, line in enumerate(text.split("\n"), 1):
        if columns(line) > WIDTH:
            raise AssertionError("line %d wider than 80 columns: %r" % (number, line))
    return text


def write_scripts(folder, count, seed):
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    for run in range(count):
        with open(os.path.join(folder, "script-%03d" % run), "w") as out:
            out.write(random_script(rng))


def main():
    if sys.argv[1] == "--write-scripts":
        write_scripts(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
        return
    program, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    keep = sys.argv[4] if len(sys.argv) > 4 else None
    rng = random.Random(seed)
    env = dict(os.environ, LC_ALL="C.UTF-8")
    env.pop("ACCESSIBLE", None)
    failures = 0
    for run in range(count):
        script = random_script(rng)
        done = subprocess.run([program, "--plain"], input=script.encode(), capture_output=True,
                              env=env, timeout=30)
        try:
            text = check_bytes(done.stdout)
            check_run(script, text)
        except AssertionError as error:
            failures += 1
            print("run %d: %s" % (run, error))
            if keep:
                os.makedirs(keep, exist_ok=True)
                with open(os.path.join(keep, "run-%d.txt" % run), "w") as f:
                    f.write(script)
            if failures >= 5:
                break
    print("%d runs, %d failed" % (count, failures))
    sys.exit(1 if failures else 0)


main()
