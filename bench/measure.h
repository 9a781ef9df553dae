// Timing a piece of work against the reference pass, and printing its row.
#pragma once

#include <functional>

namespace vrk::bench {

struct Measure {
    const char *name;
    double limit; // in reference passes
    int samples;  // of which the median is reported
    int runsInSample;
    std::function<void()> prepare; // before each run, off the clock; may be empty
    std::function<void()> work;
};

// The samples are shuffled with those of the reference, so that both meet the same machine. Both are CPU time, which
// leaves out waiting for the disk and for other programs. The reference overwrites the back buffer.
void Report(const Measure &measure);

void PrintRow(const char *name, double value, double limit);

// Ends the program unless the scene is what its row claims.
void Require(bool holds, const char *claim);

} // namespace vrk::bench
