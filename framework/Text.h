#pragma once
#include <cstdint>
#include <string>

// Text functions in the vocabulary the system code is written in. Texts are
// UTF-8; lengths and positions count characters, not bytes.
namespace fw {

std::string Chr(int64_t code);
std::string Left(const std::string& text, int64_t count);
std::string Right(const std::string& text, int64_t count);
int64_t Len(const std::string& text);
// Fields count from 1; a field beyond the last is the empty text.
std::string NthField(const std::string& text, const std::string& separator, int64_t index);
int64_t CountFields(const std::string& text, const std::string& separator);
std::string Str(int64_t value);
// At most 7 significant digits, C locale.
std::string Str(double value);
// Reads the leading number of the text, whatever the locale; "" gives 0.
double Val(const std::string& text);

}  // namespace fw
