/*
 * Presents another stream buffer's bytes as UTF-8 text, whether they arrive as UTF-8 or as
 * little-endian UTF-16. Each refill pulls a chunk from the source, settles the encoding once from
 * the first bytes, and puts the decoded text in the buffer the reader is given. Bytes that cannot
 * be decoded yet wait in `undecoded_` for the next chunk, or for the source's end.
 */
#include "platform/text/input_text_decoder.h"

#include <algorithm>
#include <string_view>

#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
// More than a line, less than a pipe holds.
constexpr std::streamsize kLargestRead = 4096;

// `bytes` could still grow into `mark`.
bool couldBecome(std::string_view bytes, std::string_view mark) {
  return bytes.size() < mark.size() && mark.starts_with(bytes);
}

}  // namespace

InputTextDecoder::int_type InputTextDecoder::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  decoded_.clear();
  // One read may yield no text, such as a lone 0xEF or half a UTF-16 unit; returning then would
  // look like the end of input.
  while (decoded_.empty() && !finished_) {
    std::string bytes;
    const bool more = takeFromSource(bytes);
    decode(bytes, !more);
    // A keyboard's end may be followed by more (Ctrl-D typed at a terminal);
    // only what was held back is given out at it.
    if (!more) break;
  }
  if (decoded_.empty()) return traits_type::eof();
  setg(decoded_.data(), decoded_.data(), decoded_.data() + decoded_.size());
  return traits_type::to_int_type(*gptr());
}

bool InputTextDecoder::takeFromSource(std::string& bytes) {
  if (traits_type::eq_int_type(source_->sgetc(), traits_type::eof())) return false;
  const std::streamsize held = source_->in_avail();
  // After `sgetc` at least one byte is there, so asking for one when the count is unknown does not
  // wait; 10000 held bytes are taken as 4096.
  bytes.resize(static_cast<std::size_t>(held <= 0 ? 1 : std::min(held, kLargestRead)));
  const std::streamsize got =
      source_->sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(got));
  return true;
}

void InputTextDecoder::decode(const std::string& bytes, bool ended) {
  undecoded_ += bytes;
  if (encoding_ == Encoding::Undecided) decideEncoding(ended);
  if (encoding_ == Encoding::Utf8) {
    decoded_ += undecoded_;
    undecoded_.clear();
  } else if (encoding_ == Encoding::Utf16LittleEndian) {
    convertUtf16(ended);
  }
}

void InputTextDecoder::decideEncoding(bool ended) {
  const std::string_view start(undecoded_);
  // Empty input could still become either mark, so it waits too; an "a" settles on UTF-8 at once.
  if (!ended &&
      (couldBecome(start, kUtf8ByteOrderMark) || couldBecome(start, kUtf16LittleEndianMark)))
    return;
  if (start.starts_with(kUtf16LittleEndianMark)) {
    encoding_ = Encoding::Utf16LittleEndian;
    undecoded_.erase(0, kUtf16LittleEndianMark.size());
    return;
  }
  encoding_ = Encoding::Utf8;
  if (start.starts_with(kUtf8ByteOrderMark)) undecoded_.erase(0, kUtf8ByteOrderMark.size());
}

void InputTextDecoder::convertUtf16(bool ended) {
  std::u16string units;
  std::size_t at = 0;
  // Bytes 0x41 0x00 give the unit 0x0041; an odd last byte stays for the next call.
  for (; at + 1 < undecoded_.size(); at += 2) {
    const auto low = static_cast<unsigned char>(undecoded_[at]);
    const auto high = static_cast<unsigned char>(undecoded_[at + 1]);
    units += static_cast<char16_t>(low | (high << 8));
  }
  undecoded_.erase(0, at);
  utf16_.append(units, decoded_);
  if (!ended) return;
  // Half a unit at the end is no character.
  if (!undecoded_.empty()) appendUtf8(decoded_, kReplacementCharacter);
  undecoded_.clear();
  utf16_.finish(decoded_);
  finished_ = true;
}

std::streambuf& decodedInput(std::streambuf& keyboard) {
  return *new InputTextDecoder(keyboard);
}
