#include "port/fatal.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text.h"
#include "host/host.h"
#include "port/clock.h"
#include "port/front_end.h"
#include "port/threads.h"
#include "port/transport.h"
#include "startup.h"
#include "world/levels/level.h"

namespace vrk {
namespace {

constexpr size_t MaxShortMessage = 255;
constexpr size_t MaxLongMessage = 1023;

constexpr uint32_t OtherThreadsDialogWait = 20000;
constexpr uint32_t LeaveNoticeWait = 2000;

std::atomic<bool> fatalErrorActive;
ThreadId fatalErrorThread;

std::string FormatShort(const char *format, va_list arguments)
{
    return FormatList(format, arguments).substr(0, MaxShortMessage);
}

void ShowErrorBox(const char *title, const std::string &text)
{
    // Nobody may be there to see the dialog.
    std::fprintf(stderr, "%s: %s\n", title, text.c_str());
    UiRunErrorDialog(title, text);
}

[[noreturn]] void FailWith(const char *title, const std::string &text)
{
    PrepareFatalExit();
    ShowErrorBox(title, text.substr(0, MaxLongMessage));
    FatalError(nullptr);
}

} // namespace

bool IsFatalErrorActive()
{
    return fatalErrorActive;
}

void PrepareFatalExit()
{
    // The thread that failed first normally ends the process during this wait.
    if (fatalErrorActive && fatalErrorThread != CurrentThreadId())
        Delay(OtherThreadsDialogWait);
    fatalErrorThread = CurrentThreadId();
    fatalErrorActive = true;

    if (maxPlayers > 1 && netTransport != nullptr && netTransport->VNetQuitGame(LeaveReason::Quit))
        Delay(LeaveNoticeWait);
}

void FatalError(const char *format, ...)
{
    PrepareFatalExit();
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        ShowErrorBox("Error", FormatShort(format, arguments));
        va_end(arguments);
    }
    std::exit(EXIT_FAILURE);
}

void FatalErrorAt(const char *title, const char *text, const char *file, int line)
{
    FailWith(title, Format("%s\n\nThe error occurred at: %s line %d", text, RepositoryPath(file), line));
}

void FatalFileError(std::string_view fileName)
{
    // The message has room for two editions of the archive, and there is one.
    FailWith("Data File Error",
             Format("Unable to open a required file.\n\n"
                    "Verify that the MD5 of kavrdat.mpq matches on of the following values\n%s\n%s\n\n"
                    "The problem occurred when loading:\n%s",
                    MainArchiveDigest, MainArchiveDigest, std::string(fileName).c_str()));
}

void FatalMissingArchive()
{
    FailWith("Data File Error",
             Format("Unable to open %s.\n\n"
                    "Make sure that it is in the game folder and that the file name is in all lowercase.",
                    MainArchiveName));
}

void CheckWritableDirectory()
{
    const char *directory = ProgramDirectory().c_str();
    const std::string path = Format("%sKavroth1ReadOnlyTest.foo", directory);
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        FailWith("Read-Only Directory Error", Format("Unable to write to location:\n%s", directory));
    std::fclose(file);
    std::remove(path.c_str());
}

void ShowInfoDialog(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    UiRunErrorDialog("Duskhollow", FormatShort(format, arguments), false);
    va_end(arguments);
}

// The compiler's prefix map takes the repository off an absolute path. But ccache, given a base directory, passes
// the compiler paths relative to the build folder, which lies in the repository, and caches without the map.
const char *RepositoryPath(const char *file)
{
    while (std::strncmp(file, "../", 3) == 0)
        file += 3;
    return file;
}

void LogDummyCall(const char *name, const char *file, int line)
{
    std::fprintf(stderr, "DUMMY: %s @ %s:%d\n", name, RepositoryPath(file), line);
}

void AbortUnimplemented(const char *name, const char *file, int line)
{
    std::fprintf(stderr, "UNIMPLEMENTED: %s @ %s:%d\n", name, RepositoryPath(file), line);
    std::abort();
}

} // namespace vrk
