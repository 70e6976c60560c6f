#pragma once

namespace ovra {

// The program's credit texts (UTF-8).
extern const char* const kCopyrightLine;    // about window's footer: 53 characters, copyright sign first
extern const char* const kCopyrightNotice;  // the application's long version text
extern const char* const kRatingCredit;     // author credit under the rating window's title picture

}  // namespace ovra
