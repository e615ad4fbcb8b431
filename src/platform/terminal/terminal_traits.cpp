#include "platform/terminal/terminal_traits.h"

#include <cstdlib>
#include <string_view>

namespace {

bool isSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// TERM is `family` itself or one of its variants (`family-256color`...).
bool isOfFamily(std::string_view term, std::string_view family) {
  return term == family ||
         (term.size() > family.size() && term.starts_with(family) && term[family.size()] == '-');
}

bool keepsTitleStack(std::string_view term, const EnvironmentLookup& variable) {
  // The VTE terminals (GNOME Terminal and others) say so, whatever TERM they give.
  if (isSet(variable("VTE_VERSION"))) return true;
  for (const std::string_view family : {"xterm", "foot", "alacritty", "tmux"}) {
    if (isOfFamily(term, family)) return true;
  }
  // tmux may call itself screen; GNU screen itself keeps no stack.
  return isOfFamily(term, "screen") && isSet(variable("TMUX"));
}

}  // namespace

TerminalTraits terminalTraits(const EnvironmentLookup& variable) {
  const char* term = variable("TERM");
  TerminalTraits traits;
  traits.plain = !isSet(term) || std::string_view(term) == "dumb";
  traits.noColour = isSet(variable("NO_COLOR"));
  traits.titleStack = !traits.plain && keepsTitleStack(term, variable);
  return traits;
}

TerminalTraits terminalTraitsOfEnvironment() {
  return terminalTraits([](const char* name) { return std::getenv(name); });
}
