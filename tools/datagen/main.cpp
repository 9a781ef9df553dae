// Makes the game's data archive from nothing but code, the game's own tables and a font.
#include "core/output.h"
#include "groups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace vrk::datagen {
namespace {

struct Group {
    // Matched exactly by --only and listed in the usage text, so it has to be unique.
    std::string_view name;
    // Enters the group's jobs in the catalog; Generate runs them later through build.
    void (*add)(Catalog &);
};

// Those with the longest jobs come first, so that no thread is left working alone at the end.
constexpr Group Groups[] = {
    {"cinematics", AddCinematics}, {"world", AddWorld},           {"loading", AddLoadingPictures},
    {"frontend", AddFrontEnd},     {"music", AddMusic},           {"monsters", AddMonsters},
    {"townsfolk", AddTownsfolk},   {"objects", AddObjects},       {"heroes", AddHeroes},
    {"missiles", AddMissiles},     {"items", AddItems},           {"fonts", AddFonts},
    {"icons", AddIcons},           {"controls", AddControlPanel}, {"panels", AddSidePanels},
    {"overlays", AddOverlays},     {"effects", AddEffects},       {"voices", AddVoices},
};

struct Options {
    std::string folder;
    std::vector<Group> groups;
    int threadCount = static_cast<int>(std::thread::hardware_concurrency());
    bool archive = true;
    bool loose = true;
};

// Gives nothing for a command line it cannot use, and main then prints the usage.
std::optional<Options> ParseOptions(std::span<char *> arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); i++) {
        const std::string_view argument = arguments[i];
        // An option that lacks its value matches neither branch below and, starting with "--",
        // ends in the refusal.
        const bool valueFollows = i + 1 < arguments.size();
        if (argument == "--only" && valueFollows) {
            // The increment also consumes the group's name, so the loop does not take it for the
            // folder.
            const Group *group = std::ranges::find(Groups, std::string_view(arguments[++i]), &Group::name);
            if (group == std::end(Groups))
                return std::nullopt;
            options.groups.push_back(*group);
            // An archive of a few groups would be incomplete, so --only writes loose files alone.
            // It may be repeated to gather several groups.
            options.archive = false;
        } else if (argument == "--jobs" && valueFollows) {
            options.threadCount = std::atoi(arguments[++i]);
        } else if (argument == "--no-loose") {
            options.loose = false;
        } else if (options.folder.empty() && !argument.starts_with("--")) {
            // Accepts one folder; a second finds the name already set and is refused.
            options.folder = argument;
        } else {
            return std::nullopt;
        }
    }
    // Together, --only and --no-loose would leave nothing to write.
    if (options.folder.empty() || (!options.archive && !options.loose))
        return std::nullopt;
    // Without --only, the whole table is taken over in its order, longest jobs first.
    if (options.groups.empty())
        options.groups.assign(std::begin(Groups), std::end(Groups));
    return options;
}

void PrintUsage()
{
    std::string usage = "usage: datagen FOLDER [--no-loose | --only GROUP...] [--jobs N]\n"
                        "Writes FOLDER/kavrdat.mpq, and the same files loose under FOLDER/loose.\n"
                        "--only makes just the loose files of a group:";
    for (const Group &group : Groups)
        usage.append(" ").append(group.name);
    std::fprintf(stderr, "%s\n", usage.c_str());
}

// Groups first enter their jobs, then build makes all the files, and writing starts once they are
// complete. Both outputs come from the same files in memory.
void Generate(const Options &options)
{
    Catalog catalog;
    for (const Group &group : options.groups)
        group.add(catalog);
    const Files files = catalog.build(options.threadCount);
    if (options.loose)
        WriteLooseFiles(files, options.folder + "/loose");
    if (options.archive)
        WriteArchive(files, options.folder + "/kavrdat.mpq");

    size_t size = 0;
    for (const File &file : files)
        size += file.bytes.size();
    // The shift divides by 1,048,576 and rounds down, so 5,000,000 bytes print as 4 MiB.
    std::printf("Wrote %zu files (%zu MiB) to %s\n", files.size(), size >> 20, options.folder.c_str());
}

} // namespace
} // namespace vrk::datagen

int main(int argc, char **argv)
{
    using namespace vrk::datagen;
    // Skips the program's name. Without arguments the span is empty, no folder is found, and the
    // usage appears.
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        PrintUsage();
        return EXIT_FAILURE;
    }
    Generate(*options);
    return EXIT_SUCCESS;
}
