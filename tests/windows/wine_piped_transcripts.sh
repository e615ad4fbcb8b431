# The Windows build under Wine and the Linux build, each fed the same bytes
# through a pipe: the same transcript, byte for byte, and the same exit
# status. The inputs: every script of the fuzz corpus, and hostile ones with
# 0x1A (the C runtime's end of a text file), CR LF and lone CR line ends,
# every byte value and NUL.
set -uo pipefail
WINE_PROGRAM=${1:?usage: wine_piped_transcripts.sh tenvale-wine linux-tenvale}
LINUX_PROGRAM=${2:?usage: wine_piped_transcripts.sh tenvale-wine linux-tenvale}
[[ -x $LINUX_PROGRAM ]] || { echo "SKIP: no Linux build to compare with"; exit 77; }
CORPUS=$(dirname "$0")/../../fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Names are measured in the same encoding on both.
export LC_ALL=C.UTF-8

{ printf '2\r\nAnn\x1A\r\nBob\r\n'; for ((i = 0; i < 40; ++i)); do printf '3\r\n'; done; printf 'n\r\n'; } >"$work/ctrl_z_and_crlf"
{ printf '1\rAnn\r'; for ((i = 0; i < 20; ++i)); do printf '4\r'; done; printf 'y\r1\rBob\r\x1A'; } >"$work/lone_cr"
{ printf '2\n'; for ((b = 1; b < 256; ++b)); do printf "\\x$(printf %02x "$b")"; done; printf '\nZo\xc3\xab\n'; for ((i = 0; i < 40; ++i)); do printf '10\x1A\n'; done; printf '\x1A\n'; } >"$work/every_byte"
printf '1\nA\0n\x1A\n\x1A' >"$work/nul_and_ctrl_z"

failures=0
for input in "$CORPUS"/*.txt "$work"/ctrl_z_and_crlf "$work"/lone_cr "$work"/every_byte "$work"/nul_and_ctrl_z; do
  name=$(basename "$input")
  timeout 20 "$LINUX_PROGRAM" <"$input" >"$work/linux.out" 2>"$work/linux.err"
  linux_status=$?
  timeout 20 "$WINE_PROGRAM" <"$input" >"$work/wine.out" 2>"$work/wine.err"
  wine_status=$?
  if ! cmp -s "$work/linux.out" "$work/wine.out" || ! cmp -s "$work/linux.err" "$work/wine.err" ||
    [[ $linux_status != "$wine_status" ]]; then
    echo "FAIL: $name: status $linux_status on Linux, $wine_status under Wine"
    cmp "$work/linux.out" "$work/wine.out"
    cmp "$work/linux.err" "$work/wine.err"
    failures=$((failures + 1))
  else
    printf '%-44s %8d bytes, the same\n' "$name" "$(wc -c <"$work/linux.out")"
  fi
done
((failures == 0)) || { echo "$failures transcript(s) differ"; exit 1; }
echo "PASS"
