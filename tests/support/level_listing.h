// What the levels of the catalogue hold, written down beside it, so that a level that moved can say what moved.
#pragma once

#include <string>

#include "support/level_digest.h"

namespace vrk::test {

// Where the listing of the catalogue's levels is kept, from the top of the source tree.
std::string LevelListingFile();

// The listing of the whole catalogue as the generators make it now. Plays games: call it from a GameTest.
std::string ListCatalogue();

// In words: where the level of `now` differs from the listing that was taken with `pinned`.
std::string ExplainMovedLevel(const CatalogueEntry &pinned, const CatalogueEntry &now);

// Empty when the stored listing was taken from the catalogue as it stands, or else what is out of date.
std::string CheckListingAgainstCatalogue();

} // namespace vrk::test
