/*
 * Text helpers that count UTF-8 characters rather than bytes: CharStarts finds where each
 * character begins, and Len, Left and Right cut the text at those offsets. Chr encodes one code
 * point, the field functions split on a separator, and Str and Val turn numbers into text and back
 * without the locale.
 */
#include "framework/Text.h"

#include <charconv>
#include <vector>

namespace fw {
namespace {

// Continuation bytes have the form 10xxxxxx; every other byte counts as the start of a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offsets at which each character of the text starts.
std::vector<size_t> CharStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) starts.push_back(i);
  return starts;
}

}  // namespace

std::string Chr(int64_t code) {
  std::string out;
  auto c = static_cast<uint32_t>(code);
  // Negative codes and codes past the Unicode range give the empty text.
  if (code < 0 || code > 0x10FFFF) return out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For 0xE9: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

int64_t Len(const std::string& text) { return static_cast<int64_t>(CharStarts(text).size()); }

std::string Left(const std::string& text, int64_t count) {
  if (count <= 0) return {};
  auto starts = CharStarts(text);
  // Otherwise the cut falls where character number count begins, which is just past the first
  // count characters.
  if (count >= static_cast<int64_t>(starts.size())) return text;
  return text.substr(0, starts[static_cast<size_t>(count)]);
}

std::string Right(const std::string& text, int64_t count) {
  if (count <= 0) return {};
  auto starts = CharStarts(text);
  if (count >= static_cast<int64_t>(starts.size())) return text;
  // The last count characters begin at starts[size - count]: with three characters and count 1,
  // that is starts[2].
  return text.substr(starts[starts.size() - static_cast<size_t>(count)]);
}

std::string NthField(const std::string& text, const std::string& separator, int64_t index) {
  if (index < 1) return {};
  if (separator.empty()) return index == 1 ? text : std::string();
  size_t start = 0;
  for (int64_t field = 1;; ++field) {
    size_t end = text.find(separator, start);
    // A length of npos takes the rest of the text, so the last field runs to the end.
    if (field == index) return text.substr(start, end == std::string::npos ? end : end - start);
    if (end == std::string::npos) return {};
    start = end + separator.size();
  }
}

int64_t CountFields(const std::string& text, const std::string& separator) {
  // Any other text has one field more than the separator's occurrences: "a,,b" with "," gives 3.
  if (text.empty()) return 0;
  if (separator.empty()) return 1;
  int64_t count = 1;
  // The search resumes past each match, so matches never overlap: "aaa" with "aa" gives 2.
  for (size_t pos = text.find(separator); pos != std::string::npos;
       pos = text.find(separator, pos + separator.size()))
    ++count;
  return count;
}

std::string Str(int64_t value) { return std::to_string(value); }

std::string Str(double value) {
  // to_chars never looks at the locale; general format with precision 7 is %.7g.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
}

double Val(const std::string& text) {
  // Parse by hand so that the locale's decimal point never matters.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++], digits = true;
  }
  // A sign or a point with no digit, as in "-." or "abc", gives 0.
  if (!digits) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool expDigits = false;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++], expDigits = true;
    // An exponent marker without digits, as in "2e", is left out, so the number reads as 2.
    if (expDigits) number += exponent;
  }
  // from_chars rejects a leading plus sign, so it is dropped.
  if (number[0] == '+') number.erase(0, 1);
  double value = 0.0;
  // Where from_chars fails, as on overflow, value keeps its 0.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

}  // namespace fw
