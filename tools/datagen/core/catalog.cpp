/*
 * Queues jobs, runs them on several threads and gathers their files into one sorted list. Each job
 * writes only to the batch at its own index, and the threads are joined before the batches are
 * merged, so the result does not depend on which thread finishes first.
 */
#include "core/catalog.h"

#include "base/text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace vrk::datagen {
namespace {

// One line for each tenth, which reads as well in a build log as on a terminal.
void ShowProgress(size_t done, size_t total)
{
    constexpr size_t Steps = 10;
    // With 25 jobs the second is silent (20 / 25 and 10 / 25 are both 0) and the third prints 10%.
    if (done * Steps / total == (done - 1) * Steps / total)
        return;
    std::printf("Generating game data: %3zu%%\n", done * Steps / total * (100 / Steps));
    std::fflush(stdout);
}

Files SortedByName(std::vector<Files> &batches)
{
    std::map<std::string, File *> byName;
    for (Files &batch : batches) {
        for (File &file : batch) {
            if (file.bytes.empty())
                Fail(file.name + " is empty");
            // `emplace` leaves an existing entry alone, and batches are visited in job order, so
            // the earlier file wins.
            byName.emplace(LooseName(file.name), &file);
        }
    }
    Files files;
    for (const auto &[name, file] : byName)
        files.push_back(std::move(*file));
    return files;
}

} // namespace

void Catalog::add(std::string name, std::function<Bytes()> make)
{
    addBatch([name = std::move(name), make = std::move(make)](Files &files) { files.push_back({name, make()}); });
}

void Catalog::addBatch(std::function<void(Files &)> make)
{
    jobs.push_back(std::move(make));
}

Files Catalog::build(int threadCount) const
{
    // Sized before any thread starts, so no batch moves while another is being filled.
    std::vector<Files> batches(jobs.size());
    std::atomic<size_t> next = 0;
    std::atomic<size_t> done = 0;
    const auto work = [&] {
        for (size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job](batches[job]);
            ShowProgress(++done, jobs.size());
        }
    };

    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too; a count of 1 or less starts no threads.
    for (int i = 1; i < threadCount; i++)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return SortedByName(batches);
}

std::string LooseName(std::string_view name)
{
    std::string loose = ToLower(name);
    std::ranges::replace(loose, '\\', '/');
    return loose;
}

void Fail(std::string_view reason)
{
    std::fprintf(stderr, "datagen: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::_Exit(EXIT_FAILURE); // Other jobs may still be running: no static destructors.
}

} // namespace vrk::datagen
