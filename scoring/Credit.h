#pragma once

namespace ovra::scoring {

// The credit that follows the program's name on the report's first line.
inline constexpr const char* kAuthorCredit = "by the OVRA development team";

}  // namespace ovra::scoring
