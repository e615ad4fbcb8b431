#pragma once

#include <cstddef>
#include <deque>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/line_editor.h"

// Standard input for the fuzzers: the bytes of one input taken as keys typed
// at a terminal, read as the program's keyboard reads them there: decoded into
// keys, edited by the line editor, which draws the answer into `screen` as
// it goes, and handed over a line at a time. The reads are cut where the bytes
// say, so that an input always gives the same cuts; the console is flushed
// before each, as the keyboard shows everything before it waits. The bytes are
// not copied; they must outlive it.
class TypedInput : public std::streambuf {
 public:
  TypedInput(std::string_view bytes, ScreenBuffer& screen);

  // How many lines the program has taken so far.
  std::size_t linesRead() const { return linesRead_; }

 protected:
  int_type underflow() override;
  // -1 once every key has been handed over: the next read meets the end.
  std::streamsize showmanyc() override;

 private:
  // The next read's keys; false once the input is used up.
  bool readKeys();

  std::string_view rest_;
  std::size_t offset_ = 0;
  ScreenBuffer& screen_;
  KeyDecoder decoder_{false};
  LineEditor editor_;
  std::deque<Key> keys_;
  std::string line_;
  bool ended_ = false;
  bool endTyped_ = false;
  std::size_t linesRead_ = 0;
};
