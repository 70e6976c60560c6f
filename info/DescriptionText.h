#pragma once

namespace ovra {

// The description window's text: the program's name as title, what the program is for and who may use it,
// where the scale and its situtype scoring are documented, and the rights and warranty notice.
extern const char* const kDescriptionText;

}  // namespace ovra
