# Reading console_probe's reports.

# changed_properties REPORT: the properties the report says changed, but the
# window moved down by the lines a game left below it, as any program's output
# moves it, at the same size and columns.
changed_properties() {
  grep CHANGED "$1" | grep -v -E '^window: ' || true
  local window
  window=$(sed -n 's/^window: CHANGED, \(.*\)$/\1/p' "$1")
  [[ -z $window ]] && return 0
  local l t r b l2 t2 r2 b2
  IFS=',- >' read -r l t r b l2 t2 r2 b2 <<<"$(tr -s ' >' ' ' <<<"${window/->/ }")"
  ((l == l2 && r == r2 && t2 > t && b2 - t2 == b - t)) || echo "window: CHANGED, $window"
}
