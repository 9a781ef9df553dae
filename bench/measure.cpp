#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/colour_table.h"
#include "port/video.h"
#include "reference.h"

namespace vrk::bench {
namespace {

constexpr const char *ReferenceName = "reference";
constexpr int ReferencePassesInSample = 20;

void TimeReference(benchmark::State &state)
{
    static std::array<uint8_t, ScreenWidth * ScreenHeight> pixels;
    static ColourTable table;
    std::ranges::generate(pixels, std::mt19937(1));
    std::ranges::generate(table, std::mt19937(2));
    for ([[maybe_unused]] const auto pass : state) {
        PassThroughTable(pixels.data(), table);
        benchmark::ClobberMemory();
    }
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

class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> medians;
};

// The library takes this wish only as a command line.
void ShuffleSamples()
{
    static char program[] = "bench";
    static char option[] = "--benchmark_enable_random_interleaving";
    char *arguments[] = {program, option};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);
}

} // namespace

void Report(const Measure &measure)
{
    ShuffleSamples();
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark(ReferenceName, TimeReference)
        ->Iterations(ReferencePassesInSample)
        ->Repetitions(measure.samples);
    benchmark::RegisterBenchmark(measure.name, TimeWork, measure)
        ->Iterations(measure.runsInSample)
        ->Repetitions(measure.samples);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintRow(measure.name, collector.medians.at(measure.name) / collector.medians.at(ReferenceName), measure.limit);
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
