/*
 * Converts between UTF-8 and UTF-16 with two passes of the same system call, one to measure the
 * result and one to fill a string of that size.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

bool wideFromUtf8(std::string_view text, std::wstring& wide) {
  wide.clear();
  // The system call fails on a length of 0, so empty text is settled here, as a success.
  if (text.empty()) return true;
  const int length = static_cast<int>(text.size());
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (units <= 0) return false;
  wide.resize(static_cast<std::size_t>(units));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), units);
  return true;
}

std::string utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return "";
  const int length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return "";
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), bytes, nullptr, nullptr);
  return text;
}
