#!/usr/bin/env python3
"""Pipes the same inputs through two builds of the program and compares what
each writes and its exit status, byte for byte: the fuzz corpus's seeds and
random games (numbers in and out of range, names of every script and length,
undo, answers to the replay).

  scripts/compare-transcripts.py BEFORE AFTER [--corpus DIR] [--random N] [--seed S]
"""
import argparse
import pathlib
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

NAMES = ["Ann", "Bob", "Jos\u00e9", "\u7530\u4e2d\u592a\u90ce", "e\u0301mile", "Zo\u00eb",
         "\U0001F3B3Strike", "x", "ab", "abcdefghijklmnop", "abcdefghijklmnopq",
         "\u0645\u062d\u0645\u062f", "%d%s%n%p", "Ann", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"]
BALLS = ["0", "1", "3", "5", "7", "9", "10", "10", "10", "11", "-1", "x", "", "2147483648",
         "007", "undo", "UNDO", "4"]
REPLAY = ["y", "yes", "YES", "n", "no", "", "maybe"]


def random_game(rng: random.Random) -> bytes:
    words = []
    for _ in range(rng.choice([1, 1, 2, 3])):
        count = rng.choice(["1", "2", "3", "4", "6", "0", "7", "two", "-3"])
        words.append(count)
        players = int(count) if count.isdigit() and 1 <= int(count) <= 6 else rng.randint(1, 3)
        if not (count.isdigit() and 1 <= int(count) <= 6):
            words.append(str(players))
        words += [rng.choice(NAMES) + (str(i) if rng.random() < 0.5 else "")
                  for i in range(players + rng.randint(0, 2))]
        words += [rng.choice(BALLS) for _ in range(rng.randint(0, 23 * players + 5))]
        words.append(rng.choice(REPLAY))
    separators = [" ", "\n", "\n", "\r\n", "\t"]
    text = "".join(word + rng.choice(separators) for word in words)
    if rng.random() < 0.1:
        text = text[: rng.randint(0, len(text))]
    return text.encode("utf-8")


def run(binary: str, data: bytes) -> tuple[bytes, int]:
    result = subprocess.run([binary], input=data, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=60)
    return result.stdout, result.returncode


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--corpus")
    parser.add_argument("--random", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    inputs = []
    if args.corpus:
        inputs += [(path.name, path.read_bytes())
                   for path in sorted(pathlib.Path(args.corpus).iterdir()) if path.is_file()]
    rng = random.Random(args.seed)
    inputs += [(f"random-{i}", random_game(rng)) for i in range(args.random)]

    def compare(item):
        name, data = item
        before, after = run(args.before, data), run(args.after, data)
        return name, before == after, len(before[0])

    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(compare, inputs))
    differing = [name for name, same, _ in results if not same]
    total = sum(size for _, _, size in results)
    print(f"{len(results)} inputs, {total} bytes of transcript, {len(differing)} differing")
    for name in differing:
        print(f"DIFFERS: {name}")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
