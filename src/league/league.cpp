/*
 * Finds a league's bowler by a linear scan for an exact, case-sensitive name.
 */
#include "league/league.h"

#include <algorithm>

const LeagueBowler* League::bowlerNamed(std::string_view bowler) const {
  const auto found =
      std::find_if(bowlers.begin(), bowlers.end(),
                   [bowler](const LeagueBowler& named) { return named.name == bowler; });
  // The pointer aims into `bowlers`, so adding a bowler can leave it dangling.
  return found == bowlers.end() ? nullptr : &*found;
}
