#pragma once

#include <memory>

#include "platform/terminal/keyboard_console.h"
#include "platform/terminal/terminal_keyboard.h"

// Where only standard output is the terminal (the answers piped in), the
// terminal's replies to the background query are read through the controlling
// terminal, /dev/tty, set to hand them over unechoed just for as long as they
// are awaited: from the query to the first question, by which time the title
// screen shows, so that nothing waits before it is drawn.
class ControllingTerminalReplies : public KeyboardConsole {
 public:
  explicit ControllingTerminalReplies(KeyboardConsole& console) : console_(console) {}
  ~ControllingTerminalReplies() override;
  ControllingTerminalReplies(const ControllingTerminalReplies&) = delete;
  ControllingTerminalReplies& operator=(const ControllingTerminalReplies&) = delete;

  // Opens the controlling terminal when it is the one `outputFd` draws on and
  // sets it for the replies; true when the query may be sent.
  bool open(int outputFd, int waitMilliseconds, int passthroughMilliseconds);
  // What is drawn shows; then, the first time, the replies are awaited and
  // the terminal's settings put back.
  void showPending() override;
  ScreenBuffer* answerScreen() override { return console_.answerScreen(); }
  void backgroundReported(RgbColour colour) override { console_.backgroundReported(colour); }
  // The run ends: the replies still awaited are waited for, the settings put back.
  void finish();

 private:
  KeyboardConsole& console_;
  int fd_ = -1;
  int waitMilliseconds_ = 0;
  std::unique_ptr<TerminalKeyboard> replies_;
};
