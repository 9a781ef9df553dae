// The list of everything to generate: jobs that are run side by side, each making one or more files.
#pragma once

#include "core/bytes.h"

#include <functional>
#include <string>

namespace vrk::datagen {

struct File {
    std::string name; // as the game spells it, with backslashes
    Bytes bytes;
};

using Files = std::vector<File>;

class Catalog {
public:
    // Jobs run later and on any thread: capture by value, and share nothing that changes.
    void add(std::string name, std::function<Bytes()> make);
    void addBatch(std::function<void(Files &)> make);

    // Runs all jobs, showing progress. Returns the files sorted by name; of several files with one name (letter case
    // aside) the one listed first is kept.
    Files build(int threadCount) const;

private:
    std::vector<std::function<void(Files &)>> jobs;
};

// The name in lower case and with slashes, as loose files are looked up.
std::string LooseName(std::string_view name);

// Prints the reason and ends the generator with a failure.
[[noreturn]] void Fail(std::string_view reason);

} // namespace vrk::datagen
