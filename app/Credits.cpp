#include "app/Credits.h"

namespace ovra {

// The rights holder is an invented name that stands for the program's authors.
// "\xC2\xA9" is the copyright sign in UTF-8, written as bytes so the source charset does not matter.
const char* const kCopyrightLine =
    "\xC2\xA9"
    " 2001-24 The OVRA Development Team. Rights reserved.";
const char* const kCopyrightNotice =
    "\xC2\xA9"
    " 2001-2024 The OVRA Development Team";
const char* const kRatingCredit = "OVRA Zorevodav scoring assistant, written by The OVRA Development Team";

}  // namespace ovra
