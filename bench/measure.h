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
    // Where runs come round in a cycle of kinds that differ, as the levels of a game do: the figure is the mean over
    // the kinds of the median of each, and `samples` is of each kind.
    int kinds = 1;
};

// Each sample lies between two samples of the reference, so that both meet the same processor, and only samples that
// ran at the processor's full speed count (see measure.cpp). Both are CPU time, which leaves out waiting for the disk
// and for other programs. The reference overwrites the back buffer. Returns the number of samples taken, which may be
// up to four times as many as the measure asks for.
int Report(const Measure &measure);

void PrintRow(const char *name, double value, double limit);

// Ends the program unless the scene is what its row claims.
void Require(bool holds, const char *claim);

} // namespace vrk::bench
