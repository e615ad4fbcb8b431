#!/usr/bin/env python3
"""Writes COUNT random game scripts into DIR: whole runs of one to three games,
with refused counts, names and balls, undo, replays, and some cut short.
None holds "same", "f" or "foul".   random_scripts.py COUNT SEED DIR"""
import os
import random
import sys

JUNK = ["abc", "-1", "11", "4.0", "+3", "99999999999", "x", "ye", "no", "yes", "undo", "UNDO",
        "%s%n", "é", "\u00e9\u0301", "naïve", "0"]
NAMES = ["Ann", "Bob", "Cyd", "Dee", "Eve", "Sixteen-bytes-16", "Al", "Seventeen-bytes-1",
         "Zoë", "%d%s", "Ann"]


def frame_balls(rng, tenth):
    first = rng.choice([10, 10, rng.randint(0, 10)])
    if not tenth:
        return [first] if first == 10 else [first, rng.randint(0, 10 - first)]
    second = rng.randint(0, 10) if first == 10 else rng.randint(0, 10 - first)
    if first == 10 or first + second == 10:
        rest = 10 if second == 10 or first + second == 10 and first != 10 else 10 - second
        return [first, second, rng.randint(0, rest)]
    return [first, second]


def game_words(rng):
    words = []
    for _ in range(rng.randint(0, 2)):
        words.append(rng.choice(["0", "7", "abc", "-2"]))
    count = rng.randint(1, 6)
    words.append(str(count))
    for _ in range(count):
        if rng.random() < 0.2:
            words.append(rng.choice(NAMES))
        words.append(rng.choice(NAMES[:6] + ["P%d" % rng.randint(100, 999)]))
    for frame in range(1, 11):
        for _ in range(count):
            for pins in frame_balls(rng, frame == 10):
                if rng.random() < 0.05:
                    words.append(rng.choice(JUNK))
                words.append(str(pins))
    return words


def script(rng):
    words = []
    for game in range(rng.randint(1, 3)):
        words += game_words(rng)
        words.append(rng.choice(["y", "Yes", "YES", "undo", "no", "n", "x"]))
    if rng.random() < 0.3:
        words = words[:rng.randint(0, len(words))]
    text = ""
    for word in words:
        text += word + rng.choice(["\n", "\n", " ", "\t", "\r\n"])
    if rng.random() < 0.2:
        text = text[:rng.randint(0, len(text))]
    return text


def main():
    count, seed, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        with open(os.path.join(folder, "script-%03d" % i), "w", encoding="utf-8") as out:
            out.write(script(rng))


main()
