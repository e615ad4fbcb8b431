#pragma once

#include <streambuf>
#include <string>

#include "platform/text/utf16_conversion.h"

// The input as the game reads it, whatever editor saved a script: a UTF-8
// byte-order mark at its start is skipped, and input that starts with a
// UTF-16LE byte-order mark is read as UTF-16 and given on as UTF-8. Anything
// else passes as it came, a read at a time, so that a keyboard is never
// waited on for more than it has.
class InputTextDecoder : public std::streambuf {
 public:
  explicit InputTextDecoder(std::streambuf& source) : source_(&source) {}

 protected:
  int_type underflow() override;

 private:
  enum class Encoding { Undecided, Utf8, Utf16LittleEndian };

  // Takes what the source holds, or blocks for its next read; false at its end.
  bool takeFromSource(std::string& bytes);
  void decode(const std::string& bytes, bool ended);
  void decideEncoding(bool ended);
  void convertUtf16(bool ended);

  std::streambuf* source_;
  Encoding encoding_ = Encoding::Undecided;
  std::string undecoded_;  // the first bytes, until they tell the encoding; an odd byte of UTF-16
  Utf16ToUtf8 utf16_;
  std::string decoded_;  // what is being read
  bool finished_ = false;
};

// Decodes `keyboard`'s bytes as above; never destroyed, as standard input may
// still read through it while the program exits.
std::streambuf& decodedInput(std::streambuf& keyboard);
