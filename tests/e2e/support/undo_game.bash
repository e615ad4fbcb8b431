# The game of the undo scripts as it was meant to be typed, ball by ball in
# the order of turns. Ann: 34 X 7/ 52 X X 45 -/ 6/ X72, 156 points;
# Bob: 9- 5/ X 34 23 X X X 11 XXX, 153 points.
BALLS=(3 4 9 0 10 5 5 7 3 10 5 2 3 4 10 2 3 10 10 4 5 10 0 10 10 6 4 1 1 10 7 2 10 10 10)
LAST=$((${#BALLS[@]} - 1))
# Bob's second ball of frame 4, a 4; typed as 7 it makes a spare.
MISTAKE_AT=13
MISTAKE=7

# The answers to the balls FROM to TO - 1, one a line.
balls_from() { printf '%s\n' "${BALLS[@]:$1:$(($2 - $1))}"; }
