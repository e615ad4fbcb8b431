// Runs the whole program on any typed input at a terminal stood in for by a
// real emulator (libvterm), and after every render holds the emulator's
// screen against the model. The input's last byte picks the terminal: its
// size, and whether the locale is UTF-8.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "program_run.h"
#include "render_check_device.h"

namespace {

// Sizes a user might have, and some that cut the 84-column screens short.
constexpr Coord kTerminals[] = {{80, 24}, {100, 50}, {84, 46}, {84, 30},
                                {40, 15}, {132, 43}, {20, 9},  {84, 31}};
constexpr std::uint8_t kPlainLocaleBit = 0x80;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[size - 1];
  const Coord terminal = kTerminals[choice % std::size(kTerminals)];
  const bool utf8 = (choice & kPlainLocaleBit) == 0;
  std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C");

  const std::string_view input(reinterpret_cast<const char*>(data), size - 1);
  ProgramRun run = runProgram(input, std::make_unique<RenderCheckDevice>(terminal));
  auto& device = static_cast<RenderCheckDevice&>(*run.device);
  device.renderAndCheck();
  device.checkRestore();
  return 0;
}
