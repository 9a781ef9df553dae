// The one libFuzzer program: `fuzzer TARGET FOLDER [-played_share=N] [-check_put_back=1] [-check_leaks=1]
// [libFuzzer's flags] [inputs to replay]`, or `fuzzer --sweep-plan TARGET SCENE FOLDER` and then
// `fuzzer --sweep TARGET SCENE[/SHARD/SHARDS] FOLDER [TEXT]` for the sweep of the fields that one scene of a target
// loads (see sweep.h), of only the values whose report would hold the text if one is given. scripts/fuzz and
// scripts/sweep drive it. The folder receives the corpus, and the save files
// of the games that are played. Of the inputs that a game accepts, one in N is played on (16 unless the flag says
// otherwise; 1 plays on every one). The next flag checks each copy of a game, once it is put back after an input,
// against what it was before, and the last checks it for leaks after each input, before it is put back. A target
// without copies has libFuzzer's own check for leaks.
// With -awake_scenes=N, copies of at most N scenes are kept at once, the ones used last, for less memory at some cost
// in speed; all have them unless it says otherwise. A process of a game that is killed from outside, as by the kernel
// when memory runs out, ends the run with status 75.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "base/text.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/play.h"
#include "fuzz/scene.h"
#include "fuzz/sweep.h"
#include "host/disk.h"
#include "support/test_port.h"

extern "C" int LLVMFuzzerRunDriver(int *argc, char ***argv, int (*attempt)(const uint8_t *data, size_t size));
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// A small quarantine keeps forking cheap.
extern "C" const char *__asan_default_options()
{
    return "handle_abort=1:quarantine_size_mb=16";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace vrk::fuzz {
namespace {

const Target *const Targets[] = {&SaveArchiveTarget, &HeroTarget,      &GameStreamTarget, &LevelStreamTarget,
                                 &PacketsTarget,     &LevelDataTarget, &SpritesTarget,    &LevelFilesTarget,
                                 &PcxTarget,         &SettingsTarget,  &SavedGameTarget};

const Target *target;
std::string corpusFolder;
std::vector<Scene> scenes;
int sceneInPreparation;

// The scenes that have copies, the one used last at the end. With a limit, the others rest, so that a target's memory
// does not grow with its scenes; but waking one takes about as long as a short input.
size_t awakeScenes = SIZE_MAX;
std::vector<Scene *> awake;

Scene &SceneInUse(uint8_t choice)
{
    Scene &scene = scenes[choice % scenes.size()];
    std::erase(awake, &scene);
    awake.push_back(&scene);
    if (awake.size() > awakeScenes) {
        awake.front()->rest();
        awake.erase(awake.begin());
    }
    return scene;
}

void Prepare(const std::string &folder, int scene)
{
    const std::string programDirectory = Format("%s/scene-%d/", folder.c_str(), scene);
    std::filesystem::remove_all(programDirectory);
    std::filesystem::create_directories(programDirectory);
    test::ResetTestPort(programDirectory);
    sceneInPreparation = scene;
    target->prepare(scene);
    KeepPreparedSave();
}

int Attempt(const uint8_t *data, size_t size)
{
    const ByteSpan input(data, size);
    if (!scenes.empty()) {
        if (!input.empty() && !SceneInUse(input[0]).survives(input.subspan(1)))
            std::abort(); // The copy has printed its report; this makes libFuzzer keep the input.
        return 0;
    }
    target->attempt(input);
    // The platform's record of the disk's calls is for tests to read: here it would grow with every input.
    test::port.diskCalls = 0;
    test::port.foldersSynced.clear();
    return 0;
}

int Fuzz(const std::string &folder, std::vector<char *> arguments)
{
    corpusFolder = folder + "/corpus";
    std::filesystem::create_directories(corpusFolder);
    if (target->sceneCount == 0)
        Prepare(folder, 0);
    for (int scene = 0; scene < target->sceneCount; scene++)
        scenes.emplace_back(*target, [&] { Prepare(folder, scene); });

    const bool replaying = arguments.size() > 1 && arguments.back()[0] != '-';
    if (!replaying)
        arguments.push_back(corpusFolder.data());
    int count = static_cast<int>(arguments.size());
    char **values = arguments.data();
    return LLVMFuzzerRunDriver(&count, &values, Attempt);
}

// Each value is one more input, tried on a copy of the scene, which every one of them plays on. Planning only prepares
// the scene, which writes its plan.
int Sweep(const std::string &name, const std::string &part, const std::string &folder, bool planOnly,
          const std::string &only)
{
    for (const Target *each : {&SweptGameStreamTarget, &SweptSavedGameTarget}) {
        if (name == each->name)
            target = each;
    }
    int scene = -1, shard = 0, shards = 1;
    std::sscanf(part.c_str(), "%d/%d/%d", &scene, &shard, &shards);
    if (target == nullptr || scene < 0 || scene >= target->sceneCount || shard < 0 || shard >= shards) {
        std::fputs("Usage: fuzzer --sweep-plan game_stream|saved_game SCENE FOLDER, then\n"
                   "       fuzzer --sweep game_stream|saved_game SCENE[/SHARD/SHARDS] FOLDER [TEXT]\n",
                   stderr);
        return EXIT_FAILURE;
    }
    playedShare = 1;
    corpusFolder = folder + "/corpus";
    std::filesystem::create_directories(corpusFolder);
    sweepPlanPath = planOnly ? PlanPath(folder, scene) : Format("%s-%d", PlanPath(folder, scene).c_str(), shard);
    const std::string sceneFolder = Format("%s/%d", folder.c_str(), shard);
    Scene copies(*target, [&] { Prepare(sceneFolder, scene); });
    if (planOnly)
        return EXIT_SUCCESS;
    const int findings = SweepScene([&](ByteSpan input) { return copies.survives(input); },
                                    Format("%s scene %d", name.c_str(), scene), folder, scene, shard, shards, only);
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

void AddSeed(ByteSpan input)
{
    static int count;
    ByteWriter seed(ByteOrder::Big);
    if (target->sceneCount > 0)
        seed.uint8(sceneInPreparation);
    seed.bytes(input);
    ReplaceDiskFile(Format("%s/seed-%d-%d", corpusFolder.c_str(), sceneInPreparation, count++), seed.data());
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    std::mt19937 random(seed);
    if (target->noiseSize == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    size = std::min(maxSize, target->noiseSize >> random() % 3);
    std::generate_n(data, size, random);
    return size;
}

} // namespace vrk::fuzz

int main(int argc, char **argv)
{
    using namespace vrk::fuzz;
    if ((argc == 5 || argc == 6)
        && (std::string_view(argv[1]) == "--sweep" || std::string_view(argv[1]) == "--sweep-plan"))
        return Sweep(argv[2], argv[3], argv[4], std::string_view(argv[1]) == "--sweep-plan", argc == 6 ? argv[5] : "");
    for (const Target *each : Targets) {
        if (argc == 1)
            std::puts(each->name);
        else if (std::string_view(argv[1]) == each->name)
            target = each;
    }
    if (argc == 1)
        return EXIT_SUCCESS;
    if (target == nullptr || argc < 3) {
        std::fputs("Usage: fuzzer TARGET FOLDER [-played_share=N] [-check_put_back=1] [-check_leaks=1] "
                   "[-awake_scenes=N] [FLAG...] [INPUT...]; without arguments it lists the targets.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    constexpr std::string_view ShareFlag = "-played_share=", CheckFlag = "-check_put_back=1",
                               LeaksFlag = "-check_leaks=1", AwakeFlag = "-awake_scenes=";
    std::vector<char *> arguments = {argv[0]};
    for (char **argument = argv + 3; argument < argv + argc; argument++) {
        if (std::string_view(*argument).starts_with(ShareFlag))
            playedShare = static_cast<uint32_t>(std::max(1, std::atoi(*argument + ShareFlag.size())));
        else if (std::string_view(*argument) == CheckFlag)
            checkPutBack = true;
        else if (std::string_view(*argument) == LeaksFlag)
            checkLeaks = true;
        else if (std::string_view(*argument).starts_with(AwakeFlag))
            awakeScenes = static_cast<size_t>(std::max(1, std::atoi(*argument + AwakeFlag.size())));
        else
            arguments.push_back(*argument);
    }
    return Fuzz(argv[2], arguments);
}
