/*
 * Turns the TOML text of a league file into a `League`, or into one line that says where and why
 * it was refused. The format is written as tables of `KeyRule`, one for each kind of TOML table,
 * and `readTable` walks a parsed table against them; readers for nested tables call it again with
 * their own rules. Every reader returns a `Fault`, empty on success, and `earlier` keeps the one
 * nearest the top of the file. `checkTeamSize` runs last, because it compares values that
 * different keys supply. A `League` is handed out only when no fault is left.
 */
#include "league/league_file.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "console/prompts.h"
#include "platform/shared_file.h"
#include "scoring/name_check.h"
#include "sheet/shown_text.h"

// Our code raises no exceptions: toml++ reports a bad file in its result.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

namespace {

// Where a value stands in the file: its line and its key, dotted from the top.
struct Place {
  std::int64_t line = 1;
  // Empty for the top of the file and for text that is not TOML; `refusalOf` then leaves the key
  // out.
  std::string key;
};

// Why the file is no league; none when `what` is empty.
struct Fault {
  Place place;
  // Doubles as the flag that there is a fault, so a reader must never report one with an empty
  // text.
  std::string what;
  bool any() const { return !what.empty(); }
};

Fault faultAt(const Place& place, std::string what) {
  return {place, std::move(what)};
}

// A value's text in a message, quoted, so that no byte of it acts on a terminal.
std::string quoted(std::string_view text) {
  std::string shown(1, '\'');
  shown += escapedText(text);
  shown += '\'';
  return shown;
}

// The fault first in the file of the two; the first given on the same line.
Fault earlier(Fault first, Fault second) {
  if (!second.any()) return first;
  if (!first.any() || second.place.line < first.place.line) return second;
  return first;
}

// What a table knows: each key with its reader into the record the table fills.
template <typename Target>
struct KeyRule {
  std::string_view key;
  bool required;
  // Returns an empty fault once the value is stored in `target`. It is a plain function pointer,
  // so a reader cannot capture anything and gets all it needs through its arguments.
  Fault (*read)(const Place& place, const toml::node& value, Target& target);
};

std::int64_t lineOf(const toml::source_region& source) {
  return std::max<std::int64_t>(1, source.begin.line);
}

// `basis` inside `handicap` becomes `handicap.basis`, while a key at the top stays as it is.
std::string dotted(const Place& table, std::string_view key) {
  return table.key.empty() ? std::string(key) : table.key + "." + std::string(key);
}

// Reads every key of `table` by its rule: an unknown key, a missing one or a
// value its reader refuses is the fault (the one first in the file).
template <typename Target, std::size_t Count>
Fault readTable(const Place& place, const toml::table& table, const KeyRule<Target> (&rules)[Count],
                Target& target) {
  Fault fault;
  for (const auto& [key, value] : table) {
    const Place at{lineOf(key.source()), dotted(place, key.str())};
    // Not `[&key]`: clang before 16 cannot capture a structured binding.
    const std::string_view name = key.str();
    const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                   [name](const KeyRule<Target>& r) { return r.key == name; });
    fault =
        earlier(std::move(fault), rule == std::end(rules) ? faultAt(at, "not a key a league has")
                                                          : rule->read(at, value, target));
  }
  for (const KeyRule<Target>& rule : rules) {
    if (rule.required && !table.contains(rule.key)) {
      fault = earlier(std::move(fault), faultAt({place.line, dotted(place, rule.key)}, "missing"));
    }
  }
  return fault;
}

// Both bounds are inclusive. `into` is written only on success, so a refused value leaves the
// default in place.
Fault readWhole(const Place& place, const toml::node& value, std::int64_t least, std::int64_t most,
                std::int32_t& into) {
  // Null for any other TOML type, floats included: `3.0` is refused, `3` is taken.
  const auto* number = value.as_integer();
  if (number == nullptr) return faultAt(place, "not a whole number");
  const std::int64_t whole = number->get();
  if (whole < least || whole > most) {
    return faultAt(place, std::to_string(whole) + " is not from " + std::to_string(least) + " to " +
                              std::to_string(most));
  }
  // The range check above ran in 64 bits, so with the bounds used in this code the narrowing loses
  // nothing.
  into = static_cast<std::int32_t>(whole);
  return {};
}

Fault readTruth(const Place& place, const toml::node& value, bool& into) {
  const auto* truth = value.as_boolean();
  if (truth == nullptr) return faultAt(place, "not true or false");
  into = truth->get();
  return {};
}

Fault readText(const Place& place, const toml::node& value, std::string& into) {
  const auto* text = value.as_string();
  if (text == nullptr) return faultAt(place, "not a string");
  into = text->get();
  return {};
}

// A game's score, an average and a basis are pins of one game.
constexpr std::int64_t kMostPins = 300;
// More games than any season has.
constexpr std::int64_t kMostGames = 10000;
// More than a night or a game gives.
constexpr std::int64_t kMostNightGames = 9;
constexpr std::int64_t kMostPoints = 9;

// [handicap]
const KeyRule<HandicapRule> kHandicapKeys[] = {
    {"basis", true,
     [](const Place& at, const toml::node& value, HandicapRule& rule) {
       return readWhole(at, value, 0, kMostPins, rule.basis);
     }},
    {"percent", false,
     [](const Place& at, const toml::node& value, HandicapRule& rule) {
       return readWhole(at, value, 0, 100, rule.percent);
     }},
    {"max", false,
     [](const Place& at, const toml::node& value, HandicapRule& rule) {
       // Read into a local first, because `most` is an optional that must stay empty unless the
       // value is good. A `max` of 0 is a real cap, not the same as no cap.
       std::int32_t most = 0;
       Fault fault = readWhole(at, value, 0, kMostPins, most);
       if (!fault.any()) rule.most = most;
       return fault;
     }},
    {"negative", false,
     [](const Place& at, const toml::node& value, HandicapRule& rule) {
       return readTruth(at, value, rule.negative);
     }},
};

// [averages]
const KeyRule<League> kAveragesKeys[] = {
    {"established_after", true,
     [](const Place& at, const toml::node& value, League& league) {
       // Required only within `[averages]`: a file without that table keeps the default of 3,
       // while an `[averages]` table without this key is refused.
       return readWhole(at, value, 0, kMostGames, league.establishedAfter);
     }},
};

// A name as the registration takes one: one word of 3 to 16 columns.
Fault readBowlerName(const Place& at, const toml::node& value, LeagueBowler& bowler) {
  Fault fault = readText(at, value, bowler.name);
  if (fault.any()) return fault;
  // The word check comes before the width check, so a name that fails both is reported as not one
  // word.
  if (!isOneWord(bowler.name)) return faultAt(at, quoted(bowler.name) + " is not one word");
  if (!hasNameWidth(bowler.name)) {
    return faultAt(at, quoted(bowler.name) + " is not " + std::to_string(kShortestName) + " to " +
                           std::to_string(kLongestName) + " columns wide");
  }
  return {};
}

// [[bowler]]
const KeyRule<LeagueBowler> kBowlerKeys[] = {
    {"name", true, readBowlerName},
    {"average", false,
     [](const Place& at, const toml::node& value, LeagueBowler& bowler) {
       // Goes through a local for the same reason as `max`: no average and an average of 0 are
       // different things.
       std::int32_t average = 0;
       Fault fault = readWhole(at, value, 0, kMostPins, average);
       if (!fault.any()) bowler.enteringAverage = average;
       return fault;
     }},
};

const toml::table* tableOf(const toml::node& value) {
  return value.as_table();
}

template <typename Target, std::size_t Count>
Fault readSubTable(const Place& at, const toml::node& value, const KeyRule<Target> (&rules)[Count],
                   Target& target) {
  const toml::table* table = tableOf(value);
  if (table == nullptr) return faultAt(at, "not a table");
  // `at` carries the key of this table, which gives the keys inside it their dotted prefix.
  return readTable(at, *table, rules, target);
}

// No two bowlers alike, as the registration has it.
Fault readBowlers(const Place& at, const toml::node& value, League& league) {
  const toml::array* array = value.as_array();
  // Past this check every element is a table, so `as_table()` below can be dereferenced without a
  // test.
  if (array == nullptr || !array->is_array_of_tables()) {
    return faultAt(at, "not an array of tables ([[" + escapedText(at.key) + "]])");
  }
  // Elements are in file order, so stopping at the first faulty one still reports the earliest
  // fault.
  for (const toml::node& element : *array) {
    // The line is that of this element and the key has no index, so only the line tells one
    // `[[bowler]]` from another.
    const Place place{lineOf(element.source()), at.key};
    LeagueBowler bowler;
    Fault fault = readTable(place, *element.as_table(), kBowlerKeys, bowler);
    if (fault.any()) return fault;
    // Checked before the bowler is added, or each one would match itself.
    if (league.bowlerNamed(bowler.name) != nullptr) {
      // Cannot be null: `name` is required, and `readTable` has just accepted this table.
      const toml::node* name = element.as_table()->get("name");
      return faultAt({lineOf(name->source()), dotted(place, "name")},
                     quoted(bowler.name) + " is named twice");
    }
    league.bowlers.push_back(std::move(bowler));
  }
  return {};
}

// [points]
const KeyRule<MatchRules> kPointsKeys[] = {
    {"game", false,
     [](const Place& at, const toml::node& value, MatchRules& rules) {
       return readWhole(at, value, 0, kMostPoints, rules.gamePoints);
     }},
    {"series", false,
     [](const Place& at, const toml::node& value, MatchRules& rules) {
       return readWhole(at, value, 0, kMostPoints, rules.seriesPoints);
     }},
};

// [scores]
const KeyRule<MatchRules> kScoresKeys[] = {
    {"absent", false,
     [](const Place& at, const toml::node& value, MatchRules& rules) {
       return readWhole(at, value, 0, kMostPins, rules.absentPenalty);
     }},
    {"vacancy", false,
     [](const Place& at, const toml::node& value, MatchRules& rules) {
       return readWhole(at, value, 0, kMostPins, rules.vacancyScore);
     }},
};

// One word of 3 to `longest` columns, as the registration takes a name.
Fault readName(const Place& at, const toml::node& value, int longest, std::string& into) {
  Fault fault = readText(at, value, into);
  if (fault.any()) return fault;
  if (!isOneWord(into)) return faultAt(at, quoted(into) + " is not one word");
  const int width = shownWidth(into);
  if (width < kShortestName || width > longest) {
    return faultAt(at, quoted(into) + " is not " + std::to_string(kShortestName) + " to " +
                           std::to_string(longest) + " columns wide");
  }
  return {};
}

Fault readRoster(const Place& at, const toml::node& value, Team& team) {
  const toml::array* array = value.as_array();
  if (array == nullptr) return faultAt(at, "not an array of names");
  for (const toml::node& element : *array) {
    std::string name;
    // Uses the element's own line, because a roster may be spread over several lines.
    Fault fault = readName({lineOf(element.source()), at.key}, element, kLongestName, name);
    if (fault.any()) return fault;
    if (std::find(team.bowlers.begin(), team.bowlers.end(), name) != team.bowlers.end()) {
      return faultAt(at, quoted(name) + " is on the team twice");
    }
    team.bowlers.push_back(std::move(name));
  }
  return {};
}

// [[team]]
const KeyRule<Team> kTeamKeys[] = {
    {"name", true,
     [](const Place& at, const toml::node& value, Team& team) {
       // A comma would split --teams.
       Fault fault = readName(at, value, kLongestTeamName, team.name);
       if (!fault.any() && team.name.find(',') != std::string::npos) {
         fault = faultAt(at, quoted(team.name) + " has a comma");
       }
       return fault;
     }},
    {"bowlers", true, readRoster},
};

// No two teams alike, and no bowler on two of them.
Fault readTeams(const Place& at, const toml::node& value, League& league) {
  const toml::array* array = value.as_array();
  if (array == nullptr || !array->is_array_of_tables()) {
    return faultAt(at, "not an array of tables ([[" + escapedText(at.key) + "]])");
  }
  for (const toml::node& element : *array) {
    const Place place{lineOf(element.source()), at.key};
    Team team;
    Fault fault = readTable(place, *element.as_table(), kTeamKeys, team);
    if (fault.any()) return fault;
    const toml::node* name = element.as_table()->get("name");
    const toml::node* bowlers = element.as_table()->get("bowlers");
    if (teamNamed(league.teams, team.name) != nullptr) {
      return faultAt({lineOf(name->source()), dotted(place, "name")},
                     quoted(team.name) + " is named twice");
    }
    for (const std::string& bowler : team.bowlers) {
      // Looks only at teams already accepted; this one is added after the loop. If `Ann` is on the
      // first team and again on the second, the second is refused, and the message names both.
      if (const Team* other = teamOf(league.teams, bowler)) {
        return faultAt({lineOf(bowlers->source()), dotted(place, "bowlers")},
                       quoted(bowler) + " is on two teams, " + quoted(other->name) + " and " +
                           quoted(team.name));
      }
    }
    league.teams.push_back(std::move(team));
  }
  return {};
}

// Every team within its places; where the file gives none, the largest
// roster sets them.
Fault checkTeamSize(const toml::table& top, League& league) {
  // Needs the whole file read first, since `team_size` and `[[team]]` are separate keys that do
  // not see each other while being read.
  const toml::node* size = top.get("team_size");
  if (size == nullptr) {
    // Starts at 1, so teams with empty rosters still give a size of 1; rosters of 3 and 4 give 4.
    // Without teams the default size stays.
    if (!league.teams.empty()) league.match.teamSize = 1;
    for (const Team& team : league.teams) {
      league.match.teamSize =
          std::max(league.match.teamSize, static_cast<std::int32_t>(team.bowlers.size()));
    }
    return {};
  }
  // `Team` holds no line numbers, so the parsed array is looked up again to place the fault.
  const toml::array* teams = top.get("team") != nullptr ? top.get("team")->as_array() : nullptr;
  for (std::size_t i = 0; i < league.teams.size(); ++i) {
    const Team& team = league.teams[i];
    if (static_cast<std::int32_t>(team.bowlers.size()) <= league.match.teamSize) continue;
    // The same index fits both lists, because `readTeams` adds exactly one team per element or
    // refuses the file.
    const toml::node* bowlers = teams != nullptr ? (*teams)[i].as_table()->get("bowlers") : nullptr;
    const std::int64_t line =
        bowlers != nullptr ? lineOf(bowlers->source()) : lineOf(size->source());
    return faultAt({line, "team.bowlers"},
                   quoted(team.name) + " has " + std::to_string(team.bowlers.size()) +
                       " bowlers, more than team_size " + std::to_string(league.match.teamSize));
  }
  return {};
}

// The top of the file.
const KeyRule<League> kLeagueKeys[] = {
    {"games", false,
     [](const Place& at, const toml::node& value, League& league) {
       return readWhole(at, value, 1, kMostNightGames, league.match.games);
     }},
    {"team_size", false,
     [](const Place& at, const toml::node& value, League& league) {
       return readWhole(at, value, 1, kLargestTeam, league.match.teamSize);
     }},
    {"points", false,
     [](const Place& at, const toml::node& value, League& league) {
       // `points` and `scores` fill different fields of the same `MatchRules`, so neither table
       // undoes the other, and keys left out keep their defaults.
       return readSubTable(at, value, kPointsKeys, league.match);
     }},
    {"scores", false,
     [](const Place& at, const toml::node& value, League& league) {
       return readSubTable(at, value, kScoresKeys, league.match);
     }},
    {"team", false, readTeams},
    {"name", true,
     [](const Place& at, const toml::node& value, League& league) {
       Fault fault = readText(at, value, league.name);
       if (!fault.any() && league.name.empty()) fault = faultAt(at, "empty");
       return fault;
     }},
    {"handicap", false,
     [](const Place& at, const toml::node& value, League& league) {
       // Set before its keys are read, because the readers need a rule to write into. The table's
       // presence alone makes this a handicap league.
       league.handicap = HandicapRule{};
       return readSubTable(at, value, kHandicapKeys, *league.handicap);
     }},
    {"averages", false,
     [](const Place& at, const toml::node& value, League& league) {
       return readSubTable(at, value, kAveragesKeys, league);
     }},
    {"bowler", false, readBowlers},
};

std::string refusalOf(const std::string& path, const Fault& fault) {
  std::string line = "tenvale: the league file " + quotedFileName(path) + ", line " +
                     std::to_string(fault.place.line);
  if (!fault.place.key.empty()) line += ", key " + quoted(fault.place.key);
  return line + ": " + fault.what + "\n";
}

}  // namespace

LeagueReading readLeagueText(std::string_view text, const std::string& path) {
  toml::parse_result parsed = toml::parse(text, path);
  // With exceptions off, a failed parse shows only here; `parsed.table()` may be used only past
  // this branch.
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    return {std::nullopt,
            refusalOf(path, faultAt({lineOf(error.source()), ""},
                                    "not TOML: " + escapedText(error.description())))};
  }
  League league;
  Fault fault = readTable(Place{}, parsed.table(), kLeagueKeys, league);
  // Runs only on a league read without fault, which is what keeps its teams in step with the
  // parsed array.
  if (!fault.any()) fault = checkTeamSize(parsed.table(), league);
  if (fault.any()) return {std::nullopt, refusalOf(path, fault)};
  return {std::move(league), ""};
}

// A file that cannot be read is refused without a line or key, since there is no text to point
// into.
LeagueReading readLeagueFile(const std::string& path) {
  const FileBytes file = readWholeFile(path);
  if (!file.done) {
    return {std::nullopt, "tenvale: the league file " + quotedFileName(path) +
                              " cannot be read: " + file.reason + "\n"};
  }
  return readLeagueText(file.bytes, path);
}
