#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/rgb_colour.h"

enum class KeyKind {
  Character,       // `text` holds the bytes of one character
  Enter,           // Return, or Ctrl-J
  EraseCharacter,  // Backspace, Ctrl-H
  EraseLine,       // Ctrl-U
  EraseWord,       // Ctrl-W
  Tab,
  EndOfInput,  // Ctrl-D
  Left,
  Right,
  Home,
  End,
  Delete,
  // Keys that move the view over a console larger than the terminal's window.
  PageUp,
  PageDown,
  ShiftUp,
  ShiftDown,
  // Shift or Ctrl with Left or Right: some terminals keep one pair for
  // themselves (konsole Shift's, the Windows console's selection Shift's).
  PanLeft,
  PanRight,
  // Any other key sequence (other arrows, function keys, mouse reports, paste
  // markers, focus events, Alt with a key) or a control key of no meaning.
  Ignored,
  // The terminal's answer to the background colour query: `colour`.
  BackgroundColour,
  // The terminal's answer to the primary device attributes request.
  DeviceAttributes,
};

struct Key {
  KeyKind kind = KeyKind::Ignored;
  std::string text;
  RgbColour colour;
  friend bool operator==(const Key&, const Key&) = default;
};

// Turns the bytes a terminal sends for keys into keys. Escape sequences are
// taken whole, however the reads cut them; in a UTF-8 locale the bytes of one
// character make one key, and a byte that cannot start or continue one is a
// character of its own (which the console shows as a replacement).
class KeyDecoder {
 public:
  explicit KeyDecoder(bool utf8) : utf8_(utf8) {}

  // Appends the keys the bytes complete.
  void feed(std::string_view bytes, std::vector<Key>& keys);
  // The keyboard went quiet in the middle of a sequence: an escape alone was
  // the Escape key, a character cut short is ill-formed.
  void finishPending(std::vector<Key>& keys);
  bool midSequence() const { return state_ != State::Ground; }

 private:
  enum class State {
    Ground,
    Escape,
    EscapeIntermediate,
    ControlSequence,
    SingleShift,
    String,
    StringEscape,
    MouseReport,
    Utf8,
  };

  void ground(unsigned char byte, std::vector<Key>& keys);
  void escape(unsigned char byte, std::vector<Key>& keys);
  void controlSequence(unsigned char byte, std::vector<Key>& keys);
  void singleShift(unsigned char byte, std::vector<Key>& keys);
  void string(unsigned char byte, std::vector<Key>& keys);
  void utf8(unsigned char byte, std::vector<Key>& keys);
  void finishString(std::vector<Key>& keys);
  void collect(unsigned char byte);
  void finish(Key key, std::vector<Key>& keys);
  // What came so far is a key of no meaning; `byte` is read afresh.
  void dropPending(unsigned char byte, std::vector<Key>& keys);

  bool utf8_;
  State state_ = State::Ground;
  // The bytes of the sequence or character so far, up to a bound; only what
  // tells keys apart is ever read from it.
  std::string pending_;
  bool overflowed_ = false;
  int bytesOwed_ = 0;
};
