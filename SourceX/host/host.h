// What a port calls to set up the services that need no window: everything else of them is in Source/port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "port/files.h"

namespace vrk {

// Replaces the executable's directory as the result of ProgramDirectory.
void SetProgramDirectory(std::string directory);

std::string GetIniPath();

// Replaces the settings with those of the file, which later writes go to.
void LoadIniFile(std::string path);
void FreeIniFile();

// Reads an integer of the port's own section. A missing key is written back with its default.
int ReadPortSetting(std::string_view key, int defaultValue);
constexpr std::string_view PortSection = "duskhollow";

constexpr const char *MainArchiveName = "kavrdat.mpq";

extern std::unique_ptr<VArchive> mainArchive;
extern std::unique_ptr<VArchive> patchArchive;

// Where VFileOpenFile looks for loose files, with a final slash. Empty for the current directory.
extern std::string looseFileRoot;

// Null when the program's directory holds no such archive.
std::unique_ptr<VArchive> OpenArchiveInDirs(std::string_view name);

// Points backBuffer at BufferPitch x BufferRows pixels, unlocked. Null detaches it.
void AttachBackBuffer(uint8_t *pixels);

void DiscardPostedMessages();

// A fatal error is being reported: however the program ends now, it has failed.
bool IsFatalErrorActive();

// The MD5 of the main archive that was generated with this build.
extern const char MainArchiveDigest[];

} // namespace vrk
