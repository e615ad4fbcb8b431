"""A season of four teams played through the program, checked against the
league's rules reckoned independently from the balls typed."""

import os
import random
import re
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
BASIS, PERCENT, ESTABLISHED, GAMES = 220, 90, 3, 3
ABSENT_PENALTY, VACANCY = 10, 120
TEAM_SIZE = 3
TEAMS = {
    "Tigers": ["Ann", "Bob", "Cyd"],
    "Lions": ["Dee", "Eve"],  # short of a place: a vacancy
    "Bears": ["Gil", "Hal", "Ivy"],
    "Hawks": ["Jon", "Kim", "Lou"],
}
ENTERING = {"Ann": 150, "Bob": 180, "Dee": 140, "Eve": 165, "Gil": 170, "Hal": 155,
            "Ivy": 145, "Jon": 160, "Kim": 135, "Lou": 175}

LEAGUE = """name = "Tenvale Tuesday"
games = 3
team_size = 3
[handicap]
basis = 220
percent = 90
[averages]
established_after = 3
[points]
game = 1
series = 1
[scores]
absent = 10
vacancy = 120
""" + "".join(f'[[bowler]]\nname = "{n}"\naverage = {a}\n' for n, a in ENTERING.items()) + "".join(
    f'[[team]]\nname = "{t}"\nbowlers = [{", ".join(chr(34) + b + chr(34) for b in bs)}]\n'
    for t, bs in TEAMS.items())

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


# What the sheet holds, as the rules see it: (night, team, game, bowler,
# kind, score, handicap) for each place of each game.
places = []


def handicap_of(average):
    return 0 if average is None else max(0, (BASIS - average) * PERCENT // 100)


def average_at_start(bowler):
    games = [p for p in places if p["bowler"] == bowler and p["kind"] in ("bowled", "substitute")]
    pins = sum(p["score"] for p in games)
    if len(games) >= ESTABLISHED or (games and bowler not in ENTERING):
        return pins // len(games)
    return ENTERING.get(bowler)


def frames(rng):
    """A game of open frames, strikes and spares; its balls' lines and score."""
    balls = []
    for frame in range(10):
        kind = rng.random()
        if kind < 0.15:
            balls.append([10])
        elif kind < 0.35:
            first = rng.randint(0, 9)
            balls.append([first, 10 - first])
        else:
            first = rng.randint(0, 9)
            balls.append([first, rng.randint(0, 9 - first)])
    if balls[9] == [10]:
        balls[9] = [10, rng.randint(0, 10), 0]
        if balls[9][1] == 10:
            balls[9][2] = rng.randint(0, 10)
        else:
            balls[9][2] = rng.randint(0, 10 - balls[9][1])
    elif sum(balls[9]) == 10:
        balls[9].append(rng.randint(0, 10))
    flat = [b for f in balls for b in f]
    score, index = 0, 0
    for frame in range(10):
        if flat[index] == 10:
            score += 10 + flat[index + 1] + flat[index + 2]
            index += 1
        elif flat[index] + flat[index + 1] == 10:
            score += 10 + flat[index + 2]
            index += 2
        else:
            score += flat[index] + flat[index + 1]
            index += 2
    return [" ".join(map(str, f)) for f in balls], score


def lane_places(team, absences):
    """The team's places for a night: (name, kind, for, set score, handicap)."""
    result = []
    for bowler in TEAMS[team]:
        if bowler not in absences:
            result.append((bowler, "bowled", "", None, handicap_of(average_at_start(bowler))))
        elif absences[bowler]:
            sub = absences[bowler]
            result.append((sub, "substitute", bowler, None, handicap_of(average_at_start(sub))))
        else:
            average = average_at_start(bowler)
            if average is None:
                result.append((bowler, "absent", "", VACANCY, handicap_of(VACANCY)))
            else:
                result.append((bowler, "absent", "", average - ABSENT_PENALTY, handicap_of(average)))
    while len(result) < TEAM_SIZE:
        result.append(("vacancy", "vacancy", "", VACANCY, handicap_of(VACANCY)))
    return result


def facing(sides):
    order = []
    for index in range(max(len(s) for s in sides)):
        for side in sides:
            if index < len(side):
                order.append(side[index])
    return order


def run_lane(night, match, lane_teams, absences, games, lane, sheet, rng, options, first=1):
    """Plays one lane's part of a match night and records what the rules say of it."""
    sides = [lane_places(team, absences) for team in lane_teams]
    bowling = facing([[p for p in side if p[3] is None] for side in sides])
    typed = []
    for bowler in facing([TEAMS[team] for team in lane_teams]):
        if bowler in absences:
            typed.append(bowler)
    typed.append("none")
    for bowler in facing([TEAMS[team] for team in lane_teams]):
        if bowler in absences:
            typed.append(absences[bowler] or "none")
    new_places = []
    for game in range(first, games + 1):
        lines = [frames(rng) for _ in bowling]
        for frame in range(10):
            for line in lines:
                typed.append(line[0][frame])
        typed.append("same" if game < games else "no")
        scores = {p[0]: line[1] for p, line in zip(bowling, lines)}
        for team, side in zip(lane_teams, sides):
            for name, kind, _, set_score, handicap in side:
                new_places.append({"night": night, "match": match, "team": team, "game": game,
                                   "bowler": name, "kind": kind,
                                   "score": scores[name] if set_score is None else set_score,
                                   "handicap": handicap})
    done = subprocess.run([PROGRAM, "--league", LEAGUE_PATH, "--sheet", sheet, "--lane", str(lane)]
                          + options, input="\n".join(typed) + "\n", capture_output=True, text=True)
    check(done.returncode == 0, f"night {night} {match} lane {lane}: status {done.returncode} "
          f"{done.stderr.strip()}")
    return done.stdout, new_places


def date_nights(sheet, night):
    """The night's rows moved to a date of their own, as a season's nights are."""
    with open(sheet, newline="") as f:
        text = f.read()
    today = subprocess.run(["date", "+%Y-%m-%d"], capture_output=True, text=True).stdout.strip()
    text = re.sub(r"(?m)^" + today, f"2026-11-{night:02d}", text)
    with open(sheet, "w", newline="") as f:
        f.write(text)


def team_table():
    nights = {}
    for p in places:
        nights.setdefault((p["night"], p["match"]), {}).setdefault(p["team"], {}).setdefault(
            p["game"], [0, 0])
        totals = nights[(p["night"], p["match"])][p["team"]][p["game"]]
        totals[0] += p["score"]
        totals[1] += p["handicap"]
    table = {team: {"won": 0, "lost": 0, "pins": 0, "pinsH": 0, "game": 0, "gameH": 0, "series": 0,
                    "seriesH": 0} for team in TEAMS}
    for sides in nights.values():
        for team, games in sides.items():
            row = table[team]
            row["pins"] += sum(g[0] for g in games.values())
            row["pinsH"] += sum(g[0] + g[1] for g in games.values())
            row["game"] = max(row["game"], max(g[0] for g in games.values()))
            row["gameH"] = max(row["gameH"], max(g[0] + g[1] for g in games.values()))
            row["series"] = max(row["series"], sum(g[0] for g in games.values()))
            row["seriesH"] = max(row["seriesH"], sum(g[0] + g[1] for g in games.values()))
        if len(sides) != 2:
            continue
        (a, ga), (b, gb) = sides.items()
        halves = {a: 0, b: 0}
        for number in range(1, GAMES + 1):
            if number in ga and number in gb:
                ta, tb = sum(ga[number]), sum(gb[number])
                halves[a] += 2 if ta > tb else 1 if ta == tb else 0
                halves[b] += 2 if tb > ta else 1 if ta == tb else 0
        if len(ga) == GAMES and len(gb) == GAMES:
            sa, sb = sum(map(sum, ga.values())), sum(map(sum, gb.values()))
            halves[a] += 2 if sa > sb else 1 if sa == sb else 0
            halves[b] += 2 if sb > sa else 1 if sa == sb else 0
        table[a]["won"] += halves[a]
        table[a]["lost"] += halves[b]
        table[b]["won"] += halves[b]
        table[b]["lost"] += halves[a]
    return table


def points_text(halves):
    return str(halves // 2) + (".5" if halves % 2 else "")


def bowler_table():
    table = {}
    for p in places:
        if p["kind"] not in ("bowled", "substitute"):
            continue
        row = table.setdefault(p["bowler"], {"games": 0, "pins": 0, "game": 0, "gameH": 0,
                                             "nights": {}})
        row["games"] += 1
        row["pins"] += p["score"]
        row["game"] = max(row["game"], p["score"])
        row["gameH"] = max(row["gameH"], p["score"] + p["handicap"])
        night = row["nights"].setdefault((p["night"], p["match"]), [0, 0])
        night[0] += p["score"]
        night[1] += p["score"] + p["handicap"]
    for name, row in table.items():
        row["average"] = row["pins"] // row["games"]
        row["handicap"] = handicap_of(average_at_start(name))
        row["series"] = max(n[0] for n in row["nights"].values())
        row["seriesH"] = max(n[1] for n in row["nights"].values())
    return table


work = tempfile.mkdtemp()
LEAGUE_PATH = os.path.join(work, "league.toml")
with open(LEAGUE_PATH, "w") as f:
    f.write(LEAGUE)
SHEET = os.path.join(work, "season.csv")
rng = random.Random(26)

# Each night: its matches, each (teams, absences, games, on a pair of lanes).
season = [
    [(("Tigers", "Lions"), {}, 3, False), (("Bears", "Hawks"), {}, 3, False)],
    # Cyd absent on their own average less the penalty; Zed for Kim, new to the league.
    [(("Tigers", "Bears"), {"Cyd": None}, 3, False), (("Lions", "Hawks"), {"Kim": "Zed"}, 3, False)],
    [(("Tigers", "Hawks"), {}, 3, True), (("Lions", "Bears"), {"Ivy": None}, 3, True)],
    # A night cut short after two games: no series point. Substitutes and
    # absent bowlers on a pair of lanes too.
    [(("Tigers", "Lions"), {"Dee": None}, 2, True), (("Bears", "Hawks"), {"Lou": "Max"}, 3, True)],
]
for night, matches in enumerate(season, start=1):
    new_places = []
    for number, (teams, absences, games, pair) in enumerate(matches):
        match = f"{teams[0]} v {teams[1]}"
        options = ["--teams", ",".join(teams)]
        absences = {b: s for b, s in absences.items() if any(b in TEAMS[t] for t in teams)}
        if not pair and night == 2 and number == 0:
            # A restart after the first game: the night goes on from game 2,
            # on the handicaps it started with. Cyd bowls the first game and
            # is absent after it, on the average the night started with.
            for first, last, run_absences in ((1, 1, {}), (2, games, absences)):
                shown, placed = run_lane(night, match, list(teams), run_absences, last, 1, SHEET,
                                         rng, options, first)
                new_places += placed
            check("Game 3 " in shown, f"night {night} {match}: the restart is not numbered on")
            continue
        if not pair:
            shown, placed = run_lane(night, match, list(teams), absences, games, number * 2 + 1,
                                     SHEET, rng, options)
            new_places += placed
            continue
        for side, team in enumerate(teams):
            mine = {b: s for b, s in absences.items() if b in TEAMS[team]}
            shown, placed = run_lane(night, match, [team], mine, games, number * 2 + 1 + side, SHEET,
                                     rng, options + ["--team", team])
            new_places += placed
            # The first lane of the pair writes before the second bowls: its
            # results show the other team pending; the second's decide.
            if side == 0:
                check("pending" in shown, f"night {night} {match}: the first lane shows no pending")
            else:
                check(re.search(r"(?m)^" + teams[1] + r" +\d+ +\d+ +\d+ +[0-9.]+ ", shown) is not None,
                      f"night {night} {match}: the second lane shows no point")
    places += new_places
    date_nights(SHEET, night)

done = subprocess.run([PROGRAM, "--standings", SHEET, "--league", LEAGUE_PATH], capture_output=True,
                      text=True)
check(done.returncode == 0, f"--standings: status {done.returncode} {done.stderr.strip()}")
lines = done.stdout.splitlines()
teams = team_table()
expected_order = sorted(teams, key=lambda t: (-teams[t]["won"], t))
shown_teams = [line.split() for line in lines[3:3 + len(TEAMS)]]
check([row[1] for row in shown_teams] == expected_order,
      f"team order {[row[1] for row in shown_teams]} is not {expected_order}")
for row in shown_teams:
    team = teams.get(row[1])
    if team is None:
        continue
    tied = sum(1 for t in teams.values() if t["won"] == team["won"]) > 1
    place = 1 + sum(1 for t in teams.values() if t["won"] > team["won"])
    wanted = [str(place) + ("=" if tied else ""), row[1], points_text(team["won"]),
              points_text(team["lost"])] + [str(team[k]) for k in
                                            ("pins", "pinsH", "game", "gameH", "series", "seriesH")]
    check(row == wanted, f"team line {row} is not {wanted}")

bowlers = bowler_table()
start = lines.index(next(l for l in lines if l.startswith("Bowler "))) + 1
shown_bowlers = {row[0]: row for row in (l.split() for l in lines[start:] if l.strip())}
check(sorted(shown_bowlers) == sorted(bowlers),
      f"bowlers {sorted(shown_bowlers)} are not {sorted(bowlers)}")
for name, b in bowlers.items():
    wanted = [name] + [str(b[k]) for k in ("games", "pins", "average", "handicap", "game", "gameH",
                                           "series", "seriesH")]
    check(shown_bowlers.get(name) == wanted, f"bowler line {shown_bowlers.get(name)} is not {wanted}")

if failures:
    print(done.stdout)
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print(done.stdout)
print("PASS")
