#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console_types.h"
#include "platform/terminal/cursor_following_device.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "platform/terminal/rgb_colour.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_traits.h"

// The console on a terminal that takes virtual-terminal sequences. Every
// console function and all text act on its screen buffer, the model of what
// the screen must show; each flush sends the terminal what differs from what
// it shows, in one write. The console keeps the size the program gives it,
// whatever the terminal's: a terminal smaller than the console shows the view
// of it that follows the cursor. Only the transport (`TerminalOutput`) is
// particular to the system.
class TerminalDevice : public CursorFollowingDevice {
 public:
  // `traits` say whether colours are wanted and whether the title can be given back.
  explicit TerminalDevice(std::unique_ptr<TerminalOutput> output, TerminalTraits traits = {});
  // Shows what is pending and leaves the terminal sane for the shell; in a
  // window smaller than the console, the console's text in the terminal's
  // scrollback.
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  // The terminal echoes nothing: on it the keyboard's line editor draws the
  // answer into the model itself, and keys from elsewhere do not show.
  void echoInput(std::string_view) override {}
  void flush() override;

  // The terminal may show anything now (resized, continued after a stop): take
  // its size afresh and repaint it whole at the next flush.
  void terminalChanged();

  const ScreenBuffer& model() const { return screen(); }
  // Where the keyboard's line editor draws the answer being typed; the view
  // follows its cursor at the next flush.
  ScreenBuffer& answerScreen() { return screen(); }
  // Asks the terminal for its background colour; the keyboard reads the reply.
  void askTerminalBackground();
  // The terminal's background, as it replied: on a light one the highlight
  // is drawn darker, so that it reads.
  void setTerminalBackground(RgbColour colour);
  // False once the terminal refused a write; nothing more is sent.
  bool connected() const { return !broken_; }
  // What has gone to the terminal so far, for the figures.
  std::uint64_t bytesSent() const { return output_->bytesSent(); }
  std::uint64_t writeCalls() const { return output_->writeCalls(); }

 protected:
  Coord windowSize() const override { return renderer_.terminalSize(); }

 private:
  void followTerminalSize();
  void leaveConsoleInSight();
  // False when a repaint took over before all of `bytes` went out.
  bool send(std::string_view bytes);
  void publishRestore();
  // The colours as this terminal and its user want them.
  Palette palette() const;

  std::unique_ptr<TerminalOutput> output_;
  TerminalTraits traits_;
  // The interrupts' restores seen so far: one more means a stop.
  unsigned restoresSeen_ = 0;
  // What the terminal shows, and the bytes that change it.
  TerminalRenderer renderer_;
  // As the terminal replied; unknown until then.
  std::optional<RgbColour> background_;
  bool broken_ = false;
};
