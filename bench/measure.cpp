#include "measure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <sched.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include "engine/colour_table.h"
#include "port/files.h"
#include "port/video.h"
#include "reference.h"

namespace vrk::bench {
namespace {

constexpr const char *ReferenceName = "reference";
constexpr int ReferencePassesInSample = 20;

// A virtual processor runs at one of two speeds, with nothing in the guest to tell which: the same loop, in the same
// memory, takes half as long again at the lower one, for as little as a hundredth of a second or for a minute and
// more, and each processor on its own. The reference loses more at the lower speed than some of the game's work and
// less than other work, so a row that mixed the two moved from run to run. A sample counts only when the reference
// samples on either side of it ran within this factor of the fastest reference sample seen: below the lower speed,
// and above the spread of samples at full speed, which begin on caches that the work has filled.
constexpr double FullSpeedBound = 1.35;
// Samples are taken until the measure has as many at full speed as it asks for, or this many times as many in all.
constexpr int MostSamplesTaken = 4;
// They are taken in rounds of at most so many, each on the processor that is the fastest as it begins.
constexpr int SamplesInRound = 8;
// Each processor is tried with a few checks of the speed, of which the fastest counts.
constexpr int ChecksOfProcessor = 3;
constexpr int PassesInCheck = 5;

double fastestReference = std::numeric_limits<double>::infinity(); // CPU time of a pass, in ns

// The fastest reference sample of the runs of scripts/bench, kept beside the programs, so that each program starts
// from what those before it have seen.
std::string FastestReferencePath()
{
    return ProgramDirectory() + "fastest-reference";
}

void RecallFastestReference()
{
    if (std::FILE *file = std::fopen(FastestReferencePath().c_str(), "r")) {
        if (std::fscanf(file, "%lf", &fastestReference) != 1)
            fastestReference = std::numeric_limits<double>::infinity();
        std::fclose(file);
    }
}

void KeepFastestReference()
{
    if (std::FILE *file = std::fopen(FastestReferencePath().c_str(), "w")) {
        std::fprintf(file, "%.1f\n", fastestReference);
        std::fclose(file);
    }
}

void PassReferenceInput()
{
    static std::array<uint8_t, ScreenWidth * ScreenHeight> pixels;
    static ColourTable table;
    static const bool filled = [] {
        std::ranges::generate(pixels, std::mt19937(1));
        std::ranges::generate(table, std::mt19937(2));
        return true;
    }();
    (void)filled;
    PassThroughTable(pixels.data(), table);
    benchmark::ClobberMemory();
}

void TimeReference(benchmark::State &state)
{
    for ([[maybe_unused]] const auto pass : state)
        PassReferenceInput();
}

void TimeWork(benchmark::State &state, const Measure &measure)
{
    for ([[maybe_unused]] const auto run : state) {
        if (measure.prepare) {
            state.PauseTiming();
            measure.prepare();
            state.ResumeTiming();
        }
        measure.work();
    }
}

double ThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_nsec);
}

// The CPU time of a pass of the reference, in ns, over a few passes.
double CheckSpeed()
{
    const double start = ThreadTime();
    for (int i = 0; i < PassesInCheck; i++)
        PassReferenceInput();
    return (ThreadTime() - start) / PassesInCheck;
}

// Moves this thread to the processor, of those that the program may run on, that runs the reference the fastest now.
void MoveToFastestProcessor()
{
#ifdef __linux__
    static cpu_set_t allowed;
    static const bool known = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    if (!known)
        return;
    int fastest = -1;
    double fastestPass = std::numeric_limits<double>::infinity();
    for (int processor = 0; processor < CPU_SETSIZE; processor++) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        if (!CPU_ISSET(processor, &allowed) || sched_setaffinity(0, sizeof one, &one) != 0)
            continue;
        double pass = std::numeric_limits<double>::infinity();
        for (int i = 0; i < ChecksOfProcessor; i++)
            pass = std::min(pass, CheckSpeed());
        if (pass < fastestPass) {
            fastest = processor;
            fastestPass = pass;
        }
    }
    cpu_set_t chosen = allowed;
    if (fastest >= 0) {
        CPU_ZERO(&chosen);
        CPU_SET(fastest, &chosen);
    }
    sched_setaffinity(0, sizeof chosen, &chosen);
#endif
}

// The CPU time of a run or a pass of each sample, in the order in which they were taken.
class SampleCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times.push_back(run.GetAdjustedCPUTime());
    }

    std::vector<double> times;
};

struct Round {
    int first;                      // the number of the first sample of work among all those of the measure
    std::vector<double> references; // a pass, before each sample of work and after the last
    std::vector<double> works;      // a run
};

// A sample of the reference, then one of the work and one of the reference again, so many times.
Round TakeSamples(const Measure &measure, int first, int count)
{
    benchmark::ClearRegisteredBenchmarks();
    for (int i = 0; i < count; i++) {
        benchmark::RegisterBenchmark(ReferenceName, TimeReference)->Iterations(ReferencePassesInSample);
        benchmark::RegisterBenchmark(measure.name, TimeWork, measure)->Iterations(measure.runsInSample);
    }
    benchmark::RegisterBenchmark(ReferenceName, TimeReference)->Iterations(ReferencePassesInSample);
    SampleCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    Require(std::ssize(collector.times) == 2 * count + 1, "every sample was taken once");
    Round round{first, {}, {}};
    for (size_t i = 0; i < collector.times.size(); i++)
        (i % 2 == 0 ? round.references : round.works).push_back(collector.times[i]);
    return round;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Counted {
    std::vector<double> references;
    std::vector<std::vector<double>> works; // of each kind

    size_t Fewest() const { return std::ranges::min(works, {}, &std::vector<double>::size).size(); }
};

// The samples that ran at full speed, or all of them: a sample of work counts when the reference samples on either
// side of it did.
Counted Count(const Measure &measure, const std::vector<Round> &rounds, double bound)
{
    Counted counted{{}, std::vector<std::vector<double>>(measure.kinds)};
    for (const Round &round : rounds) {
        for (const double reference : round.references) {
            if (reference <= bound)
                counted.references.push_back(reference);
        }
        for (size_t i = 0; i < round.works.size(); i++) {
            if (round.references[i] <= bound && round.references[i + 1] <= bound)
                counted.works[(round.first + i) % measure.kinds].push_back(round.works[i]);
        }
    }
    return counted;
}

} // namespace

int Report(const Measure &measure)
{
    static const bool recalled = [] {
        RecallFastestReference();
        return true;
    }();
    (void)recalled;
    const int asked = measure.samples * measure.kinds;
    std::vector<Round> rounds;
    int taken = 0;
    Counted counted{{}, std::vector<std::vector<double>>(measure.kinds)};
    while (static_cast<int>(counted.Fewest()) < measure.samples && taken < MostSamplesTaken * asked) {
        MoveToFastestProcessor();
        // A round of kinds is a whole cycle of them.
        const int count = measure.kinds > 1 ? measure.kinds
                                            : std::min({measure.samples - static_cast<int>(counted.Fewest()),
                                                        MostSamplesTaken * asked - taken, SamplesInRound});
        rounds.push_back(TakeSamples(measure, taken, count));
        taken += count;
        fastestReference = std::min(fastestReference, std::ranges::min(rounds.back().references));
        counted = Count(measure, rounds, FullSpeedBound * fastestReference);
    }
    KeepFastestReference();
    const bool anyAtFullSpeed = counted.Fewest() > 0;
    if (static_cast<int>(counted.Fewest()) < measure.samples) {
        std::fprintf(stderr, "Short of samples at full speed: %s has %zu of %d, of %d taken%s\n", measure.name,
                     counted.Fewest(), measure.samples, taken,
                     anyAtFullSpeed ? "" : "; it counts them all, at the speed they ran at");
    }
    if (!anyAtFullSpeed)
        counted = Count(measure, rounds, std::numeric_limits<double>::infinity());
    double work = 0;
    size_t count = 0;
    for (const std::vector<double> &kind : counted.works) {
        work += Median(kind) / measure.kinds;
        count += kind.size();
    }
    const double reference = Median(counted.references);
    std::fprintf(stderr, "%s: %zu samples of %d at full speed; a reference pass %.1f us\n", measure.name, count, taken,
                 reference / 1000);
    PrintRow(measure.name, work / reference, measure.limit);
    return taken;
}

void PrintRow(const char *name, double value, double limit)
{
    std::printf("%-13s %7.2f %4g %s\n", name, value, limit, value <= limit ? "ok" : "short");
    std::fflush(stdout);
}

void Require(bool holds, const char *claim)
{
    if (holds)
        return;
    std::fprintf(stderr, "The scene is not as claimed: %s\n", claim);
    std::exit(EXIT_FAILURE);
}

} // namespace vrk::bench
