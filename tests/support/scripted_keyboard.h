#pragma once

#include <deque>
#include <streambuf>
#include <string>
#include <vector>

// Standard input for tests: hands the game one typed line at a time, and, as a
// console echoes a typed line, writes each line into the console device when it
// is read. After the last line the input ends.
class ScriptedKeyboard : public std::streambuf {
 public:
  ScriptedKeyboard() = default;
  // Each entry is one typed line; a '\n' is added unless it ends in one. Text
  // with no line end at all can be handed over with typeRaw.
  explicit ScriptedKeyboard(const std::vector<std::string>& lines);

  void type(std::string line);
  void typeRaw(std::string bytes);
  // How many lines the game has taken so far.
  int linesRead() const { return linesRead_; }

 protected:
  int_type underflow() override;

 private:
  std::deque<std::string> pending_;
  std::string current_;
  int linesRead_ = 0;
};
