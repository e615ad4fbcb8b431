/*
 * Replays typed input independently of the program, giving checks an outcome to compare with.
 * Bytes pass through three stages: editedLines applies the line-editing keys, Words splits the
 * result into words, and registration and playGame take those words as answers. The only game
 * state is the list of balls: whose turn it is, the frame and the standing pins are worked out
 * again from it at each question, so taking a ball back just shortens the list. Rolls are handed
 * to the players once a game is over, and the results and series texts are built from those rolls.
 */
#include "reference_game.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <optional>

#include "platform/text/disputed_width.h"

namespace {

constexpr int kPins = 10;
constexpr int kFrames = 10;
constexpr int kMaxPlayers = 6;
constexpr int kMinName = 3;
constexpr int kMaxName = 16;
constexpr wchar_t kLastCodePoint = 0x10FFFF;
// Wider than int on purpose: number() multiplies by ten before it clamps, and 2147483647 * 10 + 9
// must still fit.
constexpr long long kLargestInt = 2147483647;

// The keyboard's reading of keys typed at a terminal (C locale), written apart
// from it: what the line editor hands the prompts.
constexpr char kEscape = '\x1b';
// In bytes; a byte typed into a full line is dropped, while the editing keys go on working.
constexpr std::size_t kLongestLine = 1 << 16;

enum class Edit { None, Left, Right, Home, End, Delete, Enter, Text };

// An escape sequence from `at` (an escape): where it ends, one past, and what
// it does. A byte that cannot go on the sequence ends it and counts on its own.
struct Sequence {
  // Lies past the escape on each path, even for a lone or broken sequence, so the loop in
  // editedLines moves forward every time.
  std::size_t end;
  Edit edit = Edit::None;
  char text = 0;
};

// Compares as unsigned, so a byte from 0x80 up is a large value and not a negative one where char
// is signed.
bool within(char byte, int low, int high) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= low && value <= high;
}

// Shared by the ESC [ and ESC O forms, which end in the same letters for the cursor keys.
Edit cursorEdit(char final) {
  switch (final) {
    case 'C':
      return Edit::Right;
    case 'D':
      return Edit::Left;
    case 'H':
      return Edit::Home;
    case 'F':
      return Edit::End;
    default:
      return Edit::None;
  }
}

// Here `i` is the first byte after "ESC [". Parameters are gathered first, then the final byte
// decides: "ESC[1;5C" is Right whatever its parameters, while "ESC[3~" is told by its number.
Sequence controlSequence(std::string_view in, std::size_t i) {
  const std::size_t start = i;
  while (i < in.size() && within(in[i], 0x20, 0x3F)) ++i;
  if (i == in.size()) return {i};
  const char final = in[i];
  // The unfitting byte is left for the caller: in "ESC[3" followed by a carriage return, the
  // return still ends the line.
  if (!within(final, 0x40, 0x7E)) return {i};
  const std::string_view parameters = in.substr(start, i - start);
  ++i;
  // A mouse report carries three raw bytes after the M; they are skipped, since read as keys they
  // would be typed into the line. The min keeps the end inside a cut-off input.
  if (final == 'M' && parameters.empty()) return {std::min(i + 3, in.size())};
  // A private marker in front makes it a terminal's reply or a mode, not a key, so it edits
  // nothing even when it ends in a cursor letter.
  if (!parameters.empty() &&
      std::string_view("<=>?").find(parameters[0]) != std::string_view::npos) {
    return {i};
  }
  if (final != '~') return {i, cursorEdit(final)};
  int first = 0;
  std::size_t digits = 0;
  // Only the first number counts, so "3;5" reads as 3 and is still Delete. The bound is checked
  // before each digit, which keeps the value at 999999 or less and clear of overflow.
  while (digits < parameters.size() && within(parameters[digits], '0', '9') && first < 100000) {
    first = first * 10 + (parameters[digits++] - '0');
  }
  if (digits == 0) return {i};
  if (first == 1 || first == 7) return {i, Edit::Home};
  if (first == 4 || first == 8) return {i, Edit::End};
  if (first == 3) return {i, Edit::Delete};
  return {i};
}

Sequence singleShift(std::string_view in, std::size_t i) {
  while (i < in.size() && within(in[i], 0x30, 0x3F)) ++i;
  if (i == in.size()) return {i};
  const char final = in[i];
  if (!within(final, 0x40, 0x7E)) return {i};
  if (final == 'M') return {i + 1, Edit::Enter};
  // The two strings are matched by position: "ESC O t" finds index 4 and types '4', "ESC O j"
  // finds index 10 and types '*'. Change them together.
  constexpr std::string_view kKeypad = "pqrstuvwxyjkmno";
  constexpr std::string_view kShown = "0123456789*+-./";
  const std::size_t key = kKeypad.find(final);
  if (key != std::string_view::npos) return {i + 1, Edit::Text, kShown[key]};
  return {i + 1, cursorEdit(final)};
}

// Swallows the text of a string sequence without editing anything. One that is never ended takes
// the rest of the input with it, including any line ends.
Sequence controlString(std::string_view in, std::size_t i) {
  for (; i < in.size(); ++i) {
    const char byte = in[i];
    if (byte == '\x07' || byte == '\x18' || byte == '\x1a') return {i + 1};
    if (byte != kEscape) continue;
    // An escape as the very last byte is consumed here, as there is no next byte to look at.
    if (i + 1 == in.size()) return {i + 1};
    // ESC \ ends it; any other escape starts a sequence of its own.
    return {in[i + 1] == '\\' ? i + 2 : i};
  }
  return {i};
}

Sequence escapeSequence(std::string_view in, std::size_t at) {
  std::size_t i = at + 1;
  if (i == in.size()) return {i};
  const char next = in[i];
  if (next == '[') return controlSequence(in, i + 1);
  if (next == 'O') return singleShift(in, i + 1);
  if (std::string_view("]P_^X").find(next) != std::string_view::npos) {
    return controlString(in, i + 1);
  }
  // Intermediate bytes lead up to one final byte, which is taken too if it fits; otherwise it is
  // read again as a key of its own.
  if (within(next, 0x20, 0x2F)) {
    while (i < in.size() && within(in[i], 0x20, 0x2F)) ++i;
    if (i == in.size()) return {i};
    return {within(in[i], 0x30, 0x7F) ? i + 1 : i};
  }
  // Alt with a key; an escape before a control or another escape is alone.
  return {within(next, 0x30, 0x7F) ? i + 1 : i};
}

struct TypedLine {
  std::string text;
  // A byte index from 0 to text.size(), so a character of several bytes takes as many steps to
  // cross or delete.
  std::size_t cursor = 0;

  void insert(char byte) {
    if (text.size() + 1 > kLongestLine) return;
    text.insert(cursor++, 1, byte);
  }
  // Needs `from` at or before the cursor. What stands after the cursor is kept and moves up.
  void eraseTo(std::size_t from) {
    text.erase(from, cursor - from);
    cursor = from;
  }
  // Skips the spaces before the cursor, then the word before them: with the cursor at the end of
  // "ab cd  " it leaves "ab ".
  void eraseWord() {
    std::size_t start = cursor;
    while (start > 0 && text[start - 1] == ' ') --start;
    while (start > 0 && text[start - 1] != ' ') --start;
    eraseTo(start);
  }
  // The parameter hides the member of the same name, hence `this->text` for the line. Enter does
  // nothing here because editedLines ends the line itself before it would call this.
  void apply(Edit edit, char text) {
    switch (edit) {
      case Edit::Left:
        cursor -= cursor > 0;
        break;
      case Edit::Right:
        cursor += cursor < this->text.size();
        break;
      case Edit::Home:
        cursor = 0;
        break;
      case Edit::End:
        cursor = this->text.size();
        break;
      case Edit::Delete:
        if (cursor < this->text.size()) this->text.erase(cursor, 1);
        break;
      case Edit::Text:
        insert(text);
        break;
      case Edit::None:
      case Edit::Enter:
        break;
    }
  }
};

// Gives each finished line with a newline, and the unfinished one at the end without. Words relies
// on that difference to tell whether the last answer was entered or cut off by the end of the
// input.
std::string editedLines(std::string_view in) {
  std::string lines;
  TypedLine line;
  for (std::size_t i = 0; i < in.size();) {
    const char byte = in[i];
    if (byte == kEscape) {
      const Sequence sequence = escapeSequence(in, i);
      i = sequence.end;
      if (sequence.edit == Edit::Enter) {
        lines += line.text + '\n';
        line = {};
      } else {
        line.apply(sequence.edit, sequence.text);
      }
      continue;
    }
    ++i;
    if (byte == '\r' || byte == '\n') {
      lines += line.text + '\n';
      line = {};
    } else if (byte == '\x04') {
      // Ends the input even in the middle of a line; keys after it are never looked at.
      return lines + line.text;
    } else if (byte == '\x08' || byte == '\x7f') {
      if (line.cursor > 0) {
        --line.cursor;
        line.text.erase(line.cursor, 1);
      }
    } else if (byte == '\x15') {
      line.eraseTo(0);
    } else if (byte == '\x17') {
      line.eraseWord();
    } else if (byte == '\t') {
      line.insert(' ');
    } else if (!within(byte, 0x00, 0x1F)) {
      // Takes bytes from 0x80 up as well, so UTF-8 names pass through unchanged. Control bytes
      // without a case above are dropped.
      line.insert(byte);
    }
  }
  return lines + line.text;
}

class Words {
 public:
  // Keeps a view only, so the text must outlive this object and the words it hands out.
  explicit Words(std::string_view input) : rest_(input) {}
  // No value once the input has ended.
  std::optional<std::string_view> next() {
    const std::size_t lineBefore = line_;
    const std::optional<std::string_view> word = read();
    endMet_ = rest_.empty();
    // The first word of all has no line change before it, which is why anyWord_ is consulted too.
    firstOfLine_ = word && (line_ != lineBefore || !anyWord_);
    anyWord_ = anyWord_ || word;
    return word;
  }
  // Of the last word read: the line it stands on, and whether it came first there.
  std::size_t line() const { return line_; }
  // Tells a word typed at the start of a line from one that shares its line with an earlier
  // answer.
  bool firstOfLine() const { return firstOfLine_; }
  // The last word read ended at the end of the input, or none was left: the
  // program has met the end of its input.
  bool endMet() const { return endMet_; }

 private:
  std::optional<std::string_view> read() {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t start = std::min(rest_.find_first_not_of(kSpace), rest_.size());
    // Newlines are counted in the skipped space only, since a word holds none; lines therefore
    // count from 0, blank ones included.
    line_ += static_cast<std::size_t>(std::count(rest_.begin(), rest_.begin() + start, '\n'));
    rest_.remove_prefix(start);
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = std::min(rest_.find_first_of(kSpace), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  std::string_view rest_;
  bool endMet_ = false;
  std::size_t line_ = 0;
  bool firstOfLine_ = false;
  bool anyWord_ = false;
};

// An ended input reads as 0, so an unfinished game is played out with balls of 0 and playGame
// comes to an end. Anything but digits gives -1, which no question accepts; a huge number is
// clamped and then refused as too large.
int number(std::optional<std::string_view> word) {
  if (!word) return 0;
  long long value = 0;
  for (const char byte : *word) {
    if (byte < '0' || byte > '9') return -1;
    value = std::min(kLargestInt, value * 10 + (byte - '0'));
  }
  return static_cast<int>(value);
}

// Changes ASCII letters only, whatever the locale, and turns an ended input into an empty string
// that matches no command.
std::string lowerCase(std::optional<std::string_view> word) {
  std::string lower;
  for (const char byte : word.value_or("")) {
    lower += (byte >= 'A' && byte <= 'Z') ? byte - 'A' + 'a' : byte;
  }
  return lower;
}

bool yes(std::optional<std::string_view> word) {
  const std::string lower = lowerCase(word);
  return lower == "y" || lower == "yes";
}

// Shown raw, they would reorder the text around them: shown as one replacement.
bool reorders(wchar_t character) {
  return character == 0x061C || character == 0x200E || character == 0x200F ||
         (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

// A name's width in columns, by the C library's own reading of the locale:
// what it cannot read (and what lies past Unicode) a column a byte, what it
// gives no width to or what is shown as the replacement one column, a
// combining character none.
int columns(std::string_view name) {
  int width = 0;
  std::mbstate_t state{};
  while (!name.empty()) {
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, name.data(), name.size(), &state);
    // The error results of mbrtowc are the largest size_t values, so the comparison with the size
    // left catches them as well. The state is undefined after an error and has to be reset before
    // the next byte.
    if (length == 0 || length > name.size() || character > kLastCodePoint) {
      state = {};
      ++width;
      name.remove_prefix(1);
      continue;
    }
    const int shown = ::wcwidth(character);
    const bool replaced =
        shown < 0 || reorders(character) || hasDisputedWidth(static_cast<char32_t>(character));
    width += replaced ? 1 : shown;
    name.remove_prefix(length);
  }
  return width;
}

bool undo(std::optional<std::string_view> word) {
  return lowerCase(word) == "undo";
}

bool foul(std::optional<std::string_view> word) {
  const std::string lower = lowerCase(word);
  return lower == "f" || lower == "foul";
}

bool same(std::optional<std::string_view> word) {
  return lowerCase(word) == "same";
}

// Compares bytes, so "Ann" and "ann" are two names. Players still to be named hold an empty name,
// which no word equals.
bool nameTaken(const std::vector<ReferencePlayer>& players, std::string_view name) {
  for (const ReferencePlayer& player : players) {
    if (player.name == name) return true;
  }
  return false;
}

bool registration(Words& words, std::vector<ReferencePlayer>& players) {
  // Once the end of the input has been met, the count question gives up even
  // on an answer it could take: no name could follow.
  int count = 0;
  do {
    count = number(words.next());
    if (words.endMet()) return false;
  } while (count < 1 || count > kMaxPlayers);
  players.assign(static_cast<std::size_t>(count), {});
  for (ReferencePlayer& player : players) {
    for (;;) {
      const auto word = words.next();
      // Tested before the end of the input is, so a last name cut off by that end still completes
      // the registration.
      if (word && columns(*word) >= kMinName && columns(*word) <= kMaxName &&
          !nameTaken(players, *word)) {
        player.name = *word;
        break;
      }
      if (words.endMet()) return false;
    }
  }
  return true;
}

// The pins one ball may take, given the balls of the frame so far.
int mostPins(const std::vector<int>& frame, bool tenth) {
  if (frame.empty()) return kPins;
  const int first = frame[0];
  if (frame.size() == 1) return (tenth && first == kPins) ? kPins : kPins - first;
  const int second = frame[1];
  if (first == kPins && second < kPins) return kPins - second;
  return kPins;
}

// Whether the ball meets ten pins set up afresh, where "/" cannot be.
bool freshRack(const std::vector<int>& frame, bool tenth) {
  if (frame.empty()) return true;
  if (frame.size() == 1) return tenth && frame[0] == kPins;
  return !(frame[0] == kPins && frame[1] < kPins);
}

// The score sheet's marks: "x" all ten where ten stand, "/" what stands at a
// rack's second ball, "-" none; -1 where the mark cannot be, or for no mark.
int markedPins(std::optional<std::string_view> word, int most, bool fresh) {
  const std::string lower = lowerCase(word);
  if (lower == "x") return most == kPins ? kPins : -1;
  if (lower == "/") return fresh ? -1 : most;
  if (lower == "-") return 0;
  return -1;
}

bool isMark(std::optional<std::string_view> word) {
  const std::string lower = lowerCase(word);
  return lower == "x" || lower == "/" || lower == "-";
}

// In the tenth, two balls reaching 10 mean a strike or a spare and earn a third; a strike followed
// by 0 makes exactly 10 and earns it too.
bool frameOver(const std::vector<int>& frame, bool tenth) {
  if (!tenth) return frame.size() == 2 || (frame.size() == 1 && frame[0] == kPins);
  if (frame.size() == 3) return true;
  return frame.size() == 2 && frame[0] + frame[1] < kPins;
}

// Whose ball comes next and what the frame holds so far, read from the game's
// balls alone.
struct NextBall {
  std::size_t player = 0;
  int frame = 1;  // past the last once the game is over
  std::vector<int> frameSoFar;
};

// Replays the balls from the start. Once the last player ends the tenth frame, `frame` is 11, the
// sign playGame takes for a finished game.
NextBall nextBall(const std::vector<ReferenceBall>& balls, std::size_t playerCount) {
  NextBall next;
  for (const ReferenceBall& ball : balls) {
    next.frameSoFar.push_back(ball.pins);
    if (!frameOver(next.frameSoFar, next.frame == kFrames)) continue;
    next.frameSoFar.clear();
    if (++next.player < playerCount) continue;
    next.player = 0;
    ++next.frame;
  }
  return next;
}

// Replays the balls before each one to learn who threw it. That is quadratic, but a game has at
// most 126 balls: 21 for each of six players.
void takeRolls(const std::vector<ReferenceBall>& balls, ReferencePlayer& taker,
               std::size_t playerCount, std::size_t player) {
  taker.rolls.clear();
  taker.fouls.clear();
  for (std::size_t taken = 0; taken < balls.size(); ++taken) {
    const std::vector<ReferenceBall> before(balls.begin(),
                                            balls.begin() + static_cast<long>(taken));
    if (nextBall(before, playerCount).player != player) continue;
    taker.rolls.push_back(balls[taken].pins);
    taker.fouls.push_back(balls[taken].foul);
  }
}

enum class Next { End, NewPlayers, SamePlayers };

// Ten frames of every player; "undo" takes back the last ball, at a pin
// question or at the play-again question. What the play-again answer asks for.
Next playGame(Words& words, ReferenceOutcome& outcome) {
  std::vector<ReferenceBall>& balls = outcome.balls;
  balls.clear();
  const std::size_t playerCount = outcome.players.size();
  for (;;) {
    const NextBall next = nextBall(balls, playerCount);
    const std::optional<std::string_view> word = words.next();
    // With no ball to take back, "undo" falls through, is read as no number and is refused like
    // any other wrong answer. At the play-again question it reopens the last frame.
    if (undo(word) && !balls.empty()) {
      balls.pop_back();
      continue;
    }
    if (next.frame > kFrames) {
      for (std::size_t player = 0; player < playerCount; ++player) {
        takeRolls(balls, outcome.players[player], playerCount, player);
      }
      if (same(word)) return Next::SamePlayers;
      return yes(word) ? Next::NewPlayers : Next::End;
    }
    const int most = mostPins(next.frameSoFar, next.frame == kFrames);
    // Recorded before the answer is judged, so refused words and fouls are listed as well; an undo
    // that took a ball back is not.
    if (word && words.firstOfLine()) outcome.pinLines.push_back({words.line(), most});
    if (foul(word)) {
      balls.push_back({0, true});
      continue;
    }
    const bool fresh = freshRack(next.frameSoFar, next.frame == kFrames);
    const int pins = isMark(word) ? markedPins(word, most, fresh) : number(word);
    // A refused answer leaves the balls as they were, so the next word meets the same question.
    if (pins >= 0 && pins <= most) balls.push_back({pins, false});
  }
}

int totalOf(const ReferencePlayer& player) {
  int total = 0;
  for (const int score : referenceFrameScores(player.rolls)) total += score;
  return total;
}

}  // namespace

ReferenceOutcome playReference(std::string_view input) {
  ReferenceOutcome outcome;
  const std::string lines = editedLines(input);
  // Reads from `lines`, which must stay alive and unchanged as long as `words` is used.
  Words words(lines);
  for (;;) {
    outcome.players.clear();
    outcome.earlierGames.clear();
    outcome.registered = registration(words, outcome.players);
    if (!outcome.registered) return outcome;
    Next next = playGame(words, outcome);
    // The totals are taken before the next playGame call replaces the players' rolls, so
    // earlierGames holds each game but the latest, in playing order and with totals in the order
    // of the players.
    for (; next == Next::SamePlayers; next = playGame(words, outcome)) {
      std::vector<int>& totals = outcome.earlierGames.emplace_back();
      for (const ReferencePlayer& player : outcome.players) totals.push_back(totalOf(player));
      ++outcome.gameNumber;
    }
    if (next == Next::End) return outcome;
    ++outcome.gameNumber;
  }
}

// The text whose lines, counted from 0, the entries of pinLines refer to.
std::string typedLines(std::string_view input) {
  return editedLines(input);
}

// Needs at least one player: winners[0] is read unconditionally. Because a total equal to `best`
// joins the winners, a game of all zeros is a tie rather than a game without a winner.
std::string referenceResultsText(const ReferenceOutcome& outcome) {
  std::vector<std::string> winners;
  int best = 0;
  int team = 0;
  for (const ReferencePlayer& player : outcome.players) {
    const int total = totalOf(player);
    team += total;
    // With totals 120, 150 and 150, the first 150 clears the list and the second joins it.
    if (total > best) winners.clear();
    if (total >= best) {
      best = total;
      winners.push_back(player.name);
    }
  }
  std::string text;
  if (winners.size() == 1) {
    text = " The winner for this game is " + winners[0];
  } else {
    text = " The game resulted in a tie between " + winners[0];
    for (std::size_t i = 1; i < winners.size(); ++i) {
      text += (i + 1 == winners.size() ? " and " : ", ") + winners[i];
    }
  }
  text += " with " + std::to_string(best) + " points!\n";
  text += " The team scored a total of " + std::to_string(team) + " points.\n\n";
  return text;
}

// Gives ten scores for any rolls, those not thrown counting 0. The tenth frame needs no case of
// its own, as its extra balls are reached only as bonuses: twelve strikes give ten frames of 30.
std::vector<int> referenceFrameScores(const std::vector<int>& rolls) {
  std::vector<int> scores;
  const auto roll = [&](std::size_t i) { return i < rolls.size() ? rolls[i] : 0; };
  std::size_t i = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (roll(i) == kPins) {
      scores.push_back(kPins + roll(i + 1) + roll(i + 2));
      // A strike uses up one roll, so the two bonus rolls are scored again in their own frames:
      // 10, 3, 4 gives 17 and then 7.
      i += 1;
    } else if (roll(i) + roll(i + 1) == kPins) {
      scores.push_back(kPins + roll(i + 2));
      i += 2;
    } else {
      scores.push_back(roll(i) + roll(i + 1));
      i += 2;
    }
  }
  return scores;
}

// Each bowler's words are the name, the scores in playing order with the latest game last, the
// total and the average. Ties for the best total are found as in the results text.
ReferenceSeries referenceSeries(const ReferenceOutcome& outcome) {
  ReferenceSeries series;
  int best = 0;
  std::vector<std::string> bests;
  for (std::size_t i = 0; i < outcome.players.size(); ++i) {
    const ReferencePlayer& player = outcome.players[i];
    std::vector<int> scores;
    for (const std::vector<int>& game : outcome.earlierGames) scores.push_back(game[i]);
    scores.push_back(totalOf(player));
    int total = 0;
    for (const int score : scores) total += score;
    std::vector<std::string> words = {player.name};
    for (const int score : scores) words.push_back(std::to_string(score));
    words.push_back(std::to_string(total));
    // Whole-number division drops the fraction: 100 and 101 average 100.
    words.push_back(std::to_string(total / static_cast<int>(scores.size())));
    series.bowlerWords.push_back(words);
    if (total > best) bests.clear();
    if (total >= best) {
      best = total;
      bests.push_back(player.name);
    }
  }
  series.best = "Best series: ";
  if (bests.size() > 1) series.best += "a tie between ";
  for (std::size_t i = 0; i < bests.size(); ++i) {
    if (i > 0) series.best += i + 1 == bests.size() ? " and " : ", ";
    series.best += bests[i];
  }
  series.best += " with " + std::to_string(best) + " points";
  return series;
}
