#include "platform/cell_glyph.h"

#include <langinfo.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <span>

#include "platform/disputed_width.h"

namespace {

constexpr char32_t kReplacementUtf8 = U'\uFFFD';
constexpr char32_t kReplacementAscii = U'?';
constexpr char32_t kLastAscii = 0x7E;
constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastByte = 0xFF;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Characters that reorder the text around them: shown raw, they make a name
// look like something else. wcwidth gives them no width on glibc, but the
// danger is too plain to rest on that alone.
bool isBidiFormatting(char32_t character) {
  return character == 0x061C || character == 0x200E || character == 0x200F ||
         (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

// The width the C library gives a Unicode character, or 0 when it is not one
// to show.
int libraryWidth(char32_t character) {
  if (character > kLastCodePoint || (character >= kFirstSurrogate && character <= kLastSurrogate)) {
    return 0;
  }
  if (isBidiFormatting(character) || hasDisputedWidth(character)) return 0;
  const auto wide = static_cast<wchar_t>(character);
  if (!std::iswprint(static_cast<std::wint_t>(wide))) return 0;
  const int width = ::wcwidth(wide);
  return width == 1 || width == 2 ? width : 0;
}

// Decodes the text bytes from `column` on as one character of the locale.
// Returns the number of bytes it took, 0 when they spell nothing showable.
int decodeCharacter(std::span<const Cell> cells, int column, char32_t& character, int& width) {
  char bytes[MB_LEN_MAX];
  int count = 0;
  while (count < MB_LEN_MAX && column + count < static_cast<int>(cells.size())) {
    const char32_t byte = cells[static_cast<std::size_t>(column + count)].character;
    if (byte > kLastByte) break;
    bytes[count++] = static_cast<char>(byte);
  }
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t taken = std::mbrtowc(&wide, bytes, static_cast<std::size_t>(count), &state);
  if (taken == 0 || taken > static_cast<std::size_t>(count)) return 0;
  character = static_cast<char32_t>(wide);
  width = libraryWidth(character);
  if (width == 0 || static_cast<int>(taken) < width) return 0;
  return static_cast<int>(taken);
}

}  // namespace

bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return MB_CUR_MAX > 1 && codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

char32_t replacementCharacter(bool utf8) {
  return utf8 ? kReplacementUtf8 : kReplacementAscii;
}

bool isShowable(char32_t character, bool utf8, int& width) {
  width = 0;
  if (character < kFirstPrintable || character == kDelete) return false;
  if (character <= kLastAscii) {
    width = 1;
    return true;
  }
  if (!utf8) return false;
  width = libraryWidth(character);
  return width > 0;
}

std::vector<Glyph> terminalGlyphs(const ScreenBuffer& model, Coord terminalSize, bool utf8) {
  const int columns = std::max<int>(terminalSize.column, 0);
  const int rows = std::max<int>(terminalSize.row, 0);
  std::vector<Glyph> glyphs(static_cast<std::size_t>(columns) * rows);
  const char32_t replacement = replacementCharacter(utf8);
  const int modelRows = std::min<int>(rows, model.size().row);
  const int modelColumns = model.size().column;
  for (int row = 0; row < modelRows; ++row) {
    Glyph* line = glyphs.data() + static_cast<std::size_t>(row) * columns;
    // The terminal cannot take a wide character whose right half would be its
    // very last cell without risking a scroll.
    const int wideLimit = row == rows - 1 ? columns - 1 : columns;
    const std::span<const Cell> cells = model.row(row);
    int column = 0;
    while (column < std::min(columns, modelColumns)) {
      const Cell& cell = cells[static_cast<std::size_t>(column)];
      char32_t character = cell.character;
      if (character >= kFirstPrintable && character <= kLastAscii) {
        line[column++] = {character, 1, cell.attributes};
        continue;
      }
      int width = 0;
      int taken = 1;
      if (character >= kFirstNonAscii && character <= kLastByte) {
        taken = utf8 ? decodeCharacter(cells, column, character, width) : 0;
      } else if (!isShowable(character, utf8, width) || width != 1) {
        // A fill of a wide character has one cell only.
        taken = 0;
      }
      if (taken == 0) {
        line[column] = {replacement, 1, cell.attributes};
        ++column;
        continue;
      }
      if (width == 2 && column + 1 >= wideLimit) {
        line[column] = {replacement, 1, cell.attributes};
        width = 1;
      } else {
        line[column] = {character, static_cast<std::uint8_t>(width), cell.attributes};
        if (width == 2) line[column + 1] = {character, 0, cell.attributes};
      }
      for (int rest = width; rest < taken && column + rest < columns; ++rest) {
        line[column + rest] = {U' ', 1, cells[static_cast<std::size_t>(column + rest)].attributes};
      }
      column += taken;
    }
  }
  return glyphs;
}

void appendCharacterBytes(std::string& out, char32_t character, bool utf8) {
  if (!utf8 || character <= kLastAscii) {
    out += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (character & 0x3F));
}
