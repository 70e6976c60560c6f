#pragma once

namespace ovra::tables {

// Fills the reference arrays of the application object with the scale's
// constant data: the item key, the norm tables, the situational tables, the
// profile types and the situation maps, in that order. Writes nothing else.
void Load();

}  // namespace ovra::tables
