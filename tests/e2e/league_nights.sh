# Three league nights of three games through a pipe, four bowlers, one of them
# new on the second night: every results screen's league table and the
# standings after the third night, against a computation of their own from
# the balls typed (the league's rules as league secretaries reckon them).
set -u
program=${1:?usage: league_nights.sh /path/to/tenvale}
command -v python3 >/dev/null || exit 77

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$program" "$work" <<'PYTHON'
import random
import re
import subprocess
import sys

program, work = sys.argv[1], sys.argv[2]
league_path, sheet_path = f"{work}/tuesday.toml", f"{work}/season.csv"
BASIS, PERCENT, MOST, ESTABLISHED = 220, 90, 80, 3
ENTERING = {"Ann": 150, "Bob": 190, "Cyd-Lee": None}
with open(league_path, "w") as f:
    f.write(f"""name = "Tuesday Mixed"
[handicap]
basis = {BASIS}
percent = {PERCENT}
max = {MOST}
[averages]
established_after = {ESTABLISHED}
[[bowler]]
name = "Ann"
average = 150
[[bowler]]
name = "Bob"
average = 190
[[bowler]]
name = "Cyd-Lee"
""")

failures = []
def check(ok, what):
    if not ok:
        failures.append(what)

def random_game(rng, skill):
    """Ten frames of balls, a frame a list."""
    frames = []
    for frame in range(10):
        first = min(10, max(0, int(rng.gauss(skill, 2.5))))
        if first == 10:
            balls = [10]
            if frame == 9:
                second = rng.randint(0, 10)
                third = rng.randint(0, 10) if second == 10 else rng.randint(0, 10 - second)
                balls += [second, third]
        else:
            second = rng.randint(0, 10 - first)
            balls = [first, second]
            if frame == 9 and first + second == 10:
                balls.append(rng.randint(0, 10))
        frames.append(balls)
    return frames

def score(frames):
    balls = [b for frame in frames for b in frame]
    total, at = 0, 0
    for frame in range(10):
        if balls[at] == 10:
            total += 10 + balls[at + 1] + balls[at + 2]
            at += 1
        elif balls[at] + balls[at + 1] == 10:
            total += 10 + balls[at + 2]
            at += 2
        else:
            total += balls[at] + balls[at + 1]
            at += 2
    return total

def handicap_of(average):
    if average is None:
        return 0
    value = int((BASIS - average) * PERCENT / 100)  # toward zero
    return max(0, min(value, MOST))

# Every game bowled so far: (night, bowler, score, handicap).
history = []

def average_at_start(bowler):
    games = [s for (_, b, s, _) in history if b == bowler]
    entering = ENTERING.get(bowler)
    if entering is not None and len(games) < ESTABLISHED:
        return entering
    return sum(games) // len(games) if games else None

nights = [["Ann", "Bob", "Cyd-Lee"], ["Bob", "Ann", "Cyd-Lee", "Dee"], ["Dee", "Ann", "Bob", "Cyd-Lee"]]
rng = random.Random(25)
skills = {"Ann": 8.0, "Bob": 9.5, "Cyd-Lee": 7.0, "Dee": 8.5}

def table_lines(out):
    """Each league table the transcript shows: its lines, from its heading."""
    lines = out.split("\n")
    tables = []
    for i, line in enumerate(lines):
        if re.fullmatch(r"Game \d+ with handicap", line):
            table = []
            for following in lines[i:]:
                if following.startswith(" The ") or following.startswith(" Would"):
                    break
                table.append(following)
            tables.append(table)
    return tables

def best_line(lead, contenders):
    best = max(value for _, value in contenders)
    names = [name for name, value in contenders if value == best]
    if len(names) == 1:
        who = names[0]
    else:
        who = "a tie between " + ", ".join(names[:-1]) + " and " + names[-1]
    return f"{lead} {who} with {best} points"

for n, bowlers in enumerate(nights, start=1):
    handicaps = {b: handicap_of(average_at_start(b)) for b in bowlers}
    typed = [str(len(bowlers))] + bowlers
    games = []
    for g in range(3):
        game = {b: random_game(rng, skills[b]) for b in bowlers}
        games.append(game)
        if g > 0:
            typed.append("same")
        for frame in range(10):
            for b in bowlers:
                typed.append(" ".join(str(x) for x in game[b][frame]))
    typed.append("no")
    run = subprocess.run([program, "--league", league_path, "--sheet", sheet_path],
                         input="\n".join(typed) + "\n", capture_output=True, text=True)
    check(run.returncode == 0, f"night {n}: exit status {run.returncode}: {run.stderr}")
    check(run.stderr == "", f"night {n}: standard error: {run.stderr}")
    tables = table_lines(run.stdout)
    check(len(tables) == 3, f"night {n}: {len(tables)} league tables, not 3")
    for g, table in enumerate(tables[:3]):
        where = f"night {n}, game {g + 1}"
        scores = {b: score(games[g][b]) for b in bowlers}
        series = {b: sum(score(games[k][b]) for k in range(g + 1)) for b in bowlers}
        check(table[0] == f"Game {g + 1} with handicap", f"{where}: heading {table[0]!r}")
        rows = {}
        for line in table[3:3 + len(bowlers)]:
            words = line.split()
            rows[words[0]] = [int(w) for w in words[1:]]
        for b in bowlers:
            expected = [scores[b], handicaps[b], scores[b] + handicaps[b]]
            if g > 0:
                expected += [series[b], series[b] + handicaps[b] * (g + 1)]
            check(rows.get(b) == expected, f"{where}: {b}'s line {rows.get(b)}, not {expected}")
        sentence = " ".join(" ".join(table[3 + len(bowlers):]).split())
        game_best = best_line("Best game with handicap:",
                              [(b, scores[b] + handicaps[b]) for b in bowlers])
        check(game_best in sentence, f"{where}: {sentence!r} has not {game_best!r}")
        if g > 0:
            series_best = best_line("Best series with handicap:",
                                    [(b, series[b] + handicaps[b] * (g + 1)) for b in bowlers])
            check(series_best in sentence, f"{where}: {sentence!r} has not {series_best!r}")
        else:
            check("series" not in sentence, f"{where}: a series after the first game")
        # The winner line stays scratch.
        best = max(scores.values())
        winners = [b for b in bowlers if scores[b] == best]
        check(f" with {best} points!" in run.stdout, f"{where}: no scratch winner line of {best}")
    for game in games:
        for b in bowlers:
            history.append((n, b, score(game[b]), handicaps[b]))

# The standings: every bowler, best average first, ties by name.
run = subprocess.run([program, "--standings", sheet_path, "--league", league_path],
                     capture_output=True, text=True)
check(run.returncode == 0, f"standings: exit status {run.returncode}: {run.stderr}")
lines = run.stdout.split("\n")
check(lines[0] == "Tuesday Mixed", f"standings: first line {lines[0]!r}")
check(lines[2].split() == ["Bowler", "Games", "Pins", "Average", "Handicap", "Game", "+Hcp",
                           "Series", "+Hcp"], f"standings: heads {lines[2]!r}")
expected_rows = []
for b in sorted({b for (_, b, _, _) in history}):
    mine = [(night, s, h) for (night, name, s, h) in history if name == b]
    pins = sum(s for _, s, _ in mine)
    nights_of = sorted({night for night, _, _ in mine})
    row = [b, len(mine), pins, pins // len(mine), handicap_of(average_at_start(b)),
           max(s for _, s, _ in mine), max(s + h for _, s, h in mine),
           max(sum(s for night, s, _ in mine if night == k) for k in nights_of),
           max(sum(s + h for night, s, h in mine if night == k) for k in nights_of)]
    expected_rows.append(row)
expected_rows.sort(key=lambda row: (-row[3], row[0]))
got_rows = [[int(w) if w.lstrip("-").isdigit() else w for w in line.split()]
            for line in lines[3:] if line]
check(got_rows == expected_rows, f"standings:\n{run.stdout}\nnot\n{expected_rows}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
PYTHON
