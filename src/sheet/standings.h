#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sheet/sheet_entry.h"
#include "sheet/text_numbers.h"

// One bowler's line of the league's standings.
struct Standing {
  std::string bowler;  // the name as typed
  std::int32_t games = 0;
  std::int32_t pins = 0;  // the games' scores added up
  std::int32_t highGame = 0;
  // The best night: its games' scores added up.
  std::int32_t highSeries = 0;
  // As leagues reckon it: the pins over the games, the fraction dropped.
  std::int32_t average() const { return games == 0 ? 0 : pins / games; }
  friend bool operator==(const Standing&, const Standing&) = default;
};

// The standings gathered entry by entry, as the store hands them on: memory
// grows with the bowlers and their nights, not the rows.
class StandingsTally {
 public:
  StandingsTally() = default;
  // The nights point into the bowlers' table.
  StandingsTally(const StandingsTally&) = delete;
  StandingsTally& operator=(const StandingsTally&) = delete;

  // A game bowled counts for its bowler; an absent bowler's or a vacancy's
  // set score never does.
  void take(const SheetEntry& entry);
  // Best average first, ties by name.
  std::vector<Standing> standings() const;

 private:
  // Found by a name's view, without a copy of it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  template <typename Value>
  using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

  ByName<Standing> byBowler_;
  // Each bowler's pins on each night, in one pool: a night's few bowlers are
  // linked from its first, so that a night costs no room of its own but its
  // name.
  static constexpr std::uint32_t kNoMore = UINT32_MAX;
  struct NightPins {
    Standing* standing;  // in byBowler_, whose entries stay where they are
    std::int64_t pins;
    std::uint32_t next;  // the night's next bowler in pins_, or kNoMore
  };
  std::vector<NightPins> pins_;
  // The nights by their identity, and each one's first bowler in pins_.
  TextNumbers nights_;
  std::vector<std::uint32_t> firsts_;
  // A night's rows come together: the last night, found once.
  std::uint32_t lastNight_ = kNoMore;
};

struct StandingsReading {
  std::vector<Standing> standings;  // best average first, ties by name
  // When a row is not one the sheet can hold: its line and why.
  int faultLine = 0;
  std::string fault;
};

// The standings of a score sheet's text.
StandingsReading readStandings(std::string_view sheet);

// The standings as the program prints them: a heading, then a line per
// bowler, each column as wide as its widest value.
std::string standingsText(const std::vector<Standing>& standings);
