/*
 * Keeps one process-wide action for lost output; while it is null, a reported loss does nothing.
 */
#include "platform/output_loss.h"

#include <cstring>

namespace {

OutputLossAction lossAction = nullptr;

}  // namespace

void setOutputLossAction(OutputLossAction action) {
  lossAction = action;
}

void reportOutputLoss(int error) {
  if (lossAction != nullptr) lossAction(error);
}

std::string outputLossMessage(int error) {
  return std::string("tenvale: standard output: ") + std::strerror(error) + "\n";
}
