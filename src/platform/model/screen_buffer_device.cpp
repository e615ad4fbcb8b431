/*
 * Forwards console calls to an in-memory screen; the calls here have nothing to refuse, so they
 * report success.
 */
#include "platform/model/screen_buffer_device.h"

bool ScreenBufferDevice::readScreenBufferInfo(ScreenBufferInfo& info) {
  info = screen_.info();
  return true;
}

bool ScreenBufferDevice::setTitle(std::u32string_view title) {
  screen_.setTitle(title);
  return true;
}

bool ScreenBufferDevice::setTextAttribute(std::uint16_t attributes) {
  screen_.setAttributes(attributes);
  return true;
}
