#include "platform/terminal/terminal_device.h"

#include <utility>

#include "platform/terminal/rendering/terminal_colours.h"

namespace {

// No console the program asks for is larger: the terminal shows a view of it,
// so its own size is no limit.
constexpr Coord kLargestConsole{kLargestCoordinate, kLargestCoordinate};
// A storm of resizes cannot hold a flush for ever.
constexpr int kMostRepaintsPerFlush = 4;

bool isKnown(Coord size) {
  return size.column > 0 && size.row > 0;
}

}  // namespace

TerminalDevice::TerminalDevice(std::unique_ptr<TerminalOutput> output, TerminalTraits traits)
    : output_(std::move(output)), traits_(traits), restoresSeen_(output_->restoresWritten()) {
  renderer_.setPalette(palette());
  renderer_.setTitleStack(traits_.titleStack);
  const Coord size = output_->windowSize();
  const Coord shown = isKnown(size) ? size : TerminalRenderer::kAssumedTerminalSize;
  // The console starts as large as the terminal, as a console window's buffer
  // starts as large as the window.
  screen() = ScreenBuffer(shown, kLargestConsole);
  renderer_.setTerminalSize(shown);
  renderer_.setLineFeedReturns(output_->translatesLineFeeds());
  publishRestore();
}

TerminalDevice::~TerminalDevice() {
  flush();
  leaveConsoleInSight();
  output_->finish(broken_ ? std::string() : renderer_.restoreSequence());
}

// A window smaller than the console showed only part of it, the final scores
// perhaps not at all: the console stays in the terminal as lines the user can
// scroll back to. A window of the console's size keeps what it shows.
void TerminalDevice::leaveConsoleInSight() {
  const Coord window = windowSize();
  const Coord console = screen().size();
  if (broken_ || (window.column >= console.column && window.row >= console.row)) return;
  std::string bytes;
  renderer_.leaveAsLines(screen(), bytes);
  send(bytes);
}

void TerminalDevice::followTerminalSize() {
  const Coord size = output_->windowSize();
  if (!isKnown(size)) return;
  renderer_.setTerminalSize(size);
  followCursor();
}

void TerminalDevice::terminalChanged() {
  followTerminalSize();
  // Continued after a stop, the shell may have set the output otherwise.
  renderer_.setLineFeedReturns(output_->translatesLineFeeds());
  renderer_.invalidate();
}

void TerminalDevice::flush() {
  std::string bytes;
  for (int round = 0; round < kMostRepaintsPerFlush; ++round) {
    // Taken even when nothing can be sent, so that no wait for input spins on it.
    const bool repaint = output_->takeRepaintRequest();
    if (broken_) return;
    if (output_->restoresWritten() != restoresSeen_) {
      // Continued after a stop, whose restore gave the terminal its own title back.
      restoresSeen_ = output_->restoresWritten();
      renderer_.titleGivenBack();
    }
    if (repaint) terminalChanged();
    bytes.clear();
    // The line editor draws in the model itself.
    followCursor();
    renderer_.render(screen(), bytes, viewTop(), viewLeft());
    const bool whole = send(bytes);
    publishRestore();
    if (whole) break;
  }
}

bool TerminalDevice::send(std::string_view bytes) {
  const TerminalOutput::Sent sent = output_->send(bytes);
  if (sent == TerminalOutput::Sent::Refused) broken_ = true;
  return sent != TerminalOutput::Sent::GaveWay;
}

void TerminalDevice::askTerminalBackground() {
  if (broken_) return;
  if (traits_.insideTmux) send(kPassthroughBackgroundQuery);
  send(kBackgroundColourQuery);
}

void TerminalDevice::setTerminalBackground(RgbColour colour) {
  background_ = colour;
  renderer_.setPalette(palette());
}

Palette TerminalDevice::palette() const {
  // The background the terminal reports, else the one the environment gives.
  Palette palette =
      paletteFor(background_ ? background_ : traits_.background, traits_.directColour);
  palette.colourless = traits_.noColour;
  return palette;
}

void TerminalDevice::publishRestore() {
  output_->prepareRestore(renderer_.restoreSequence());
}
