#include "platform/terminal/rendering/cursor_moves.h"

#include <string_view>

namespace {

constexpr std::string_view kCsi = "\x1b[";
// Beyond this many steps a repeated one-byte move is never the shortest.
constexpr int kMostSingleSteps = 4;

std::string csi(int count, char final) {
  std::string sequence(kCsi);
  if (count != 1) sequence += std::to_string(count);
  sequence += final;
  return sequence;
}

std::string absoluteMove(Coord to) {
  std::string sequence(kCsi);
  if (to.row != 0 || to.column != 0) sequence += std::to_string(to.row + 1);
  if (to.column != 0) {
    sequence += ';';
    sequence += std::to_string(to.column + 1);
  }
  sequence += 'H';
  return sequence;
}

void keepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

// A carriage return, then `move`. Appended rather than "\r" + move, which GCC
// 12 takes for an overlapping copy (-Wrestrict) in optimised builds.
std::string afterCarriageReturn(const std::string& move) {
  std::string bytes = "\r";
  bytes += move;
  return bytes;
}

// Along the row from a column the terminal is known to be at.
std::string horizontalMove(int from, int to) {
  if (from == to) return {};
  std::string best = csi(to + 1, 'G');
  keepShorter(best, afterCarriageReturn(to == 0 ? std::string() : csi(to, 'C')));
  if (to > from) {
    keepShorter(best, csi(to - from, 'C'));
  } else {
    keepShorter(best, csi(from - to, 'D'));
    if (from - to <= kMostSingleSteps) keepShorter(best, std::string(from - to, '\b'));
  }
  return best;
}

// Down by line feeds to column 0 of the row of `to`, then along it. With the
// translation on the terminal gets a carriage return with each, which also
// ends a pending wrap.
std::string feedMove(Coord from, Coord to, bool lineFeedReturns) {
  const std::string feeds(static_cast<std::size_t>(to.row - from.row), '\n');
  // From column 0 a line feed lands in column 0 whatever the translation.
  const bool returns = lineFeedReturns || from.column == 0;
  return (returns ? feeds : afterCarriageReturn(feeds)) + horizontalMove(0, to.column);
}

// From a known position with no wrap pending.
std::string relativeMove(Coord from, Coord to, bool lineFeedReturns) {
  if (from.row == to.row) return horizontalMove(from.column, to.column);
  const int rows = to.row - from.row;
  std::string best =
      (rows > 0 ? csi(rows, 'B') : csi(-rows, 'A')) + horizontalMove(from.column, to.column);
  if (rows > 0 && rows <= kMostSingleSteps) keepShorter(best, feedMove(from, to, lineFeedReturns));
  return best;
}

}  // namespace

void appendCursorMove(std::string& out, const TerminalCursor& from, Coord to,
                      bool lineFeedReturns) {
  if (from.known && !from.pendingWrap && from.position == to) return;
  std::string best = absoluteMove(to);
  if (from.known && !from.pendingWrap) {
    keepShorter(best, relativeMove(from.position, to, lineFeedReturns));
  } else if (from.known) {
    const Coord rowStart{0, from.position.row};
    keepShorter(best, afterCarriageReturn(relativeMove(rowStart, to, false)));
    const int rows = to.row - from.position.row;
    if (lineFeedReturns && rows > 0 && rows <= kMostSingleSteps) {
      keepShorter(best, feedMove(from.position, to, true));
    }
  }
  out += best;
}
