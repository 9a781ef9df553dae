// Errors that the program cannot continue from. Each shows a modal dialog and ends the process with exit code 1.
#pragma once

#include <string_view>

namespace vrk {

// Formats like printf, cut to 255 characters. A null format ends the program without a dialog.
[[noreturn, gnu::format(printf, 1, 2)]] void FatalError(const char *format, ...);

// Shows the text under its own title, followed by the position of the call.
[[noreturn]] void FatalErrorAt(const char *title, const char *text, const char *file = __builtin_FILE(),
                               int line = __builtin_LINE());

// A data file is missing, unreadable or damaged.
[[noreturn]] void FatalFileError(std::string_view fileName);

[[noreturn]] void FatalMissingArchive();

// The first step of every fatal path: yields to another thread's fatal dialog, and leaves a multiplayer game.
void PrepareFatalExit();

// Not an error: it returns when the dialog is dismissed.
[[gnu::format(printf, 1, 2)]] void ShowInfoDialog(const char *format, ...);

// The platform's description of its last failure.
const char *PlatformErrorText();

// The file of a call, as the messages above quote it: relative to the repository.
const char *RepositoryPath(const char *file);

// Notes on standard error that a call is carried out only in part.
void LogDummyCall(const char *name, const char *file = __builtin_FILE(), int line = __builtin_LINE());

// Notes on standard error that a call is not supported, and aborts.
[[noreturn]] void AbortUnimplemented(const char *name, const char *file = __builtin_FILE(),
                                     int line = __builtin_LINE());

} // namespace vrk
