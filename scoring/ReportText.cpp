/*
 * Measures and cuts UTF-8 text by characters rather than bytes, so fixed-width fields keep their
 * width when the text holds multibyte characters such as the rule's en dashes.
 */
#include "scoring/ReportText.h"

#include <algorithm>

namespace ovra::scoring {
namespace {

// A byte starts a character unless its top two bits are 10, the UTF-8 continuation pattern.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int64_t Characters(std::string_view text) {
  int64_t count = 0;
  for (char byte : text) count += StartsCharacter(byte);
  return count;
}

// The byte offset at which character `index` (from 0) starts, or the size.
size_t Offset(std::string_view text, int64_t index) {
  int64_t seen = -1;
  for (size_t i = 0; i < text.size(); ++i)
    if (StartsCharacter(text[i]) && ++seen == index) return i;
  return text.size();
}

}  // namespace

std::string DashRule() {
  std::string rule;
  // Each en dash takes three bytes in UTF-8, so sixty of them fill 180.
  rule.reserve(180);
  for (int i = 0; i < 60; ++i) rule += "\u2013";
  return rule;
}

void ReportWriter::Ends(int64_t count) {
  buffer_.clear();
  for (int64_t i = 0; i < count; ++i) buffer_ += text_.lineEnd;
  out_.Append(buffer_);
}

std::string_view LeftField(std::string_view text, int64_t width) {
  return text.substr(0, Offset(text, std::max<int64_t>(width, 0)));
}

void AppendPiece(std::string& joined, const RightField& field) {
  if (field.width <= 0) return;
  int64_t length = Characters(field.text);
  // drop counts the characters cut from the left of pad blanks + text. For "57" with pad 10 and
  // width 9, drop is 3, leaving 7 blanks. For "123456" with pad 5 and width 5, drop is 6, so the
  // text loses its first character.
  int64_t drop = std::max<int64_t>(field.pad + length - field.width, 0);
  if (drop > field.pad) {
    joined.append(field.text.substr(Offset(field.text, drop - field.pad)));
  } else {
    joined.append(static_cast<size_t>(field.pad - drop), ' ');
    joined.append(field.text);
  }
}

}  // namespace ovra::scoring
