#!/usr/bin/env bash
# Prints which folder of src/ includes which, with the number of includes, as
# a Graphviz digraph: `scripts/include-graph.sh | dot -Tsvg > layers.svg`, or
# read the edges as they are. An edge that runs against the layers' arrows
# (game -> scoring, screens -> console -> platform) shows as a cycle.
set -euo pipefail
cd "$(dirname "$0")/../src"

echo "digraph includes {"
grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"]*"' . |
  sed -E 's#^\./##; s#:\#include "#\t#; s#"$##' |
  awk -F'\t' '
    function folder(path,   parts, n) {
      n = split(path, parts, "/")
      if (n == 1) return path == "main.cpp" ? "main" : "generated"
      if (parts[1] == "platform" && n > 2) return "platform/" parts[2]
      return parts[1]
    }
    { from = folder($1); to = folder($2); if (from != to) count[from " -> " to]++ }
    END { for (edge in count) printf "  \"%s\" -> \"%s\" [label=%d];\n", substr(edge, 1, index(edge, " ->") - 1), substr(edge, index(edge, "-> ") + 3), count[edge] }
  ' | sort
echo "}"
