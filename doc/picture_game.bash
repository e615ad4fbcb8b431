# The game the README's pictures show, for doc/make-pictures.sh and
# doc/make-windows-picture.sh: Ann and Bob, each list one player's frames, a
# ball a word.
ann=(X "7 2" "9 /" X "8 1" X "6 3" "9 -" X "X 9 /")
bob=("5 4" X "6 3" "7 /" "9 -" "8 /" X "7 2" "9 /" "8 1")

# A frame's marks as the pin counts the question takes.
pins_of() {
  local first=0 ball
  for ball in $1; do
    case $ball in
      X) echo 10 ;;
      /) echo $((10 - first)) ;;
      -) echo 0; first=0 ;;
      *) echo "$ball"; first=$ball ;;
    esac
  done
}
