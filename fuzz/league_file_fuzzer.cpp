// The league file's reader on any bytes: it never crashes, and it answers
// either a league whose every bowler the registration would take, or one
// refusal line that names the file and holds no byte a terminal would take
// as a control.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/prompts.h"
#include "league/league_file.h"
#include "scoring/name_check.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool hasControl(std::string_view text) {
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || code == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LeagueReading reading = readLeagueText(text, "fuzz.toml");
  if (reading.league) {
    require(reading.refusal.empty());
    require(!reading.league->name.empty());
    if (reading.league->handicap) {
      require(reading.league->handicap->percent >= 0 && reading.league->handicap->percent <= 100);
    }
    for (const LeagueBowler& bowler : reading.league->bowlers) {
      require(isOneWord(bowler.name) && hasNameWidth(bowler.name));
    }
    return 0;
  }
  const std::string prefix = "tenvale: the league file 'fuzz.toml', line ";
  require(reading.refusal.starts_with(prefix));
  require(reading.refusal.ends_with("\n"));
  require(!hasControl(std::string_view(reading.refusal).substr(0, reading.refusal.size() - 1)));
  return 0;
}
