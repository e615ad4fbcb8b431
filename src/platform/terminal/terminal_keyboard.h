#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <streambuf>
#include <string>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/keyboard_console.h"
#include "platform/terminal/line_editor.h"
#include "platform/terminal/terminal_input.h"

// Standard input for the prompts, read through the system's `TerminalInput`.
// From a pipe or a file: plain reads in large chunks. From the terminal the program draws on: the
// terminal is set to hand over keys one by one without echo, and the program's own line editor
// draws the answer into the console's model, so that what the screen shows is what is taken; the
// line goes to the prompts when Enter ends it. Either way everything written shows before it waits,
// the wait gives way to repaints, and a descriptor that is closed, unreadable or non-blocking never
// hangs it nor ends the input early.
class TerminalKeyboard : public std::streambuf {
 public:
  // With `editKeys`, `input` is the terminal the console draws on.
  TerminalKeyboard(std::unique_ptr<TerminalInput> input, KeyboardConsole& console, bool editKeys);
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  // Reads the keys one by one, with the terminal set for it.
  bool editing() const { return editing_; }
  // The background colour query and the device attributes request after it
  // have been sent: their replies are taken as they come, while the questions
  // wait for keys, and never as keys.
  // `passthroughMilliseconds`: inside tmux, the terminal outside is asked too
  // and answers after tmux has answered the device attributes; its reply is
  // awaited this long after them.
  void expectTerminalReplies(int passthroughMilliseconds = 0);
  // Waits for the replies still expected (the device attributes' ends them)
  // until `milliseconds` after they were asked for; keys typed meanwhile are
  // kept for the questions.
  // Before the settings go back, so that no late reply shows as typed text.
  void awaitTerminalReplies(int milliseconds);
  // Puts the terminal's settings back and stops drawing into the console.
  void release();

 protected:
  int_type underflow() override;

 private:
  int_type nextLine();
  int_type nextChunk();
  // Reads what the terminal has; false at the end of input.
  bool readKeys(int timeoutMilliseconds);
  void decode(std::string_view bytes);
  int_type deliver(std::string line);

  std::unique_ptr<TerminalInput> input_;
  KeyboardConsole* console_;
  bool editing_ = false;
  bool ended_ = false;
  bool repliesAwaited_ = false;
  bool backgroundAwaited_ = false;
  int passthroughMilliseconds_ = 0;
  using Clock = std::chrono::steady_clock;
  // When the replies were asked for, and when the device attributes' came.
  Clock::time_point askedAt_;
  Clock::time_point attributesAt_;
  KeyDecoder decoder_;
  LineEditor editor_;
  // Keys read but not yet applied: typed ahead of their question.
  std::deque<Key> keys_;
  // The line the prompts are reading.
  std::string line_;
  std::array<char, 1 << 16> buffer_{};
};
