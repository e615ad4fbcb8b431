#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The console screen buffer the game draws in: one of its own, shown in place
// of the user's, so that the user's buffer is never resized, cleared or
// scrolled by the game and is shown again as it was when the game ends. Where
// the console refuses a second buffer, the game draws in the user's.
class GameScreenBuffer {
 public:
  // `user` is the buffer standard output writes to, the one the console
  // shows; the game draws in it when the console gives no second buffer.
  explicit GameScreenBuffer(HANDLE user);
  // Gives the user's buffer back, with nothing written into it.
  ~GameScreenBuffer() { giveBack({}); }
  GameScreenBuffer(const GameScreenBuffer&) = delete;
  GameScreenBuffer& operator=(const GameScreenBuffer&) = delete;

  // Where the game draws.
  HANDLE handle() const { return ofItsOwn() ? game_ : user_; }
  // The user's buffer, by a handle that stays its own.
  HANDLE user() const { return user_; }
  bool ofItsOwn() const { return game_ != INVALID_HANDLE_VALUE; }

  // What the game showed last above its last question (the block of rows
  // before it, up to a blank row), which stays readable once the game's buffer
  // is gone; none when that block is longer than a few rows, as a drawing is.
  std::vector<std::wstring> closingLines() const;
  // What stays in the user's buffer at a normal end: where the game's window
  // showed less than its buffer, every row from the top to the last that holds
  // text, so the results can be scrolled to; else the closing lines.
  std::vector<std::wstring> linesLeft() const;
  // Shows the user's buffer again, writes `lines` at its cursor and closes the
  // game's buffer. Once only; a buffer of none's own gives nothing back.
  void giveBack(const std::vector<std::wstring>& lines);

 private:
  HANDLE user_;
  HANDLE game_ = INVALID_HANDLE_VALUE;
};
