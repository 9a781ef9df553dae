// The folders that a test may use.
#pragma once

#include <string>

namespace vrk::test {

// A folder of the running test's own, ending in a slash: empty at its start, removed at its end.
const std::string &ScratchFolder();

// Where the generated data is ("kavrdat.mpq" and "loose/"), ending in a slash.
const std::string &DataFolder();

// Where the programs under test are, ending in a slash.
const std::string &BuildFolder();

} // namespace vrk::test
