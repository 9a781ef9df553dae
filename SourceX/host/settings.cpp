#include "port/settings.h"

#include <cstdlib>

#include "base/text.h"
#include "host/disk.h"
#include "host/host.h"
#include "host/ini_format.h"

namespace vrk {
namespace {

// The game's own settings take a few hundred bytes. A file this large is no settings file, even one with the player's
// notes in it, and is not read into memory.
constexpr uint32_t LargestSettingsFile = 1 << 20;

// Plain text tells neither whether it was written to the end nor whether it was cut short.
constexpr FileChecks SettingsFile{.largestSize = LargestSettingsFile, .isWhole = nullptr, .isCutShort = nullptr};

struct SettingsStore {
    std::vector<IniSection> iniSections;
    std::string path; // empty while no file is loaded
};

// Made on first use, because the settings are read before main.
SettingsStore &Store()
{
    static SettingsStore store;
    return store;
}

// Names may repeat in a file; the first one counts.
template <class Named> Named *FindByName(std::vector<Named> &list, std::string_view name)
{
    for (Named &entry : list) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

template <class Named> Named &FindOrAppend(std::vector<Named> &list, std::string_view name)
{
    Named *found = FindByName(list, name);
    return found != nullptr ? *found : list.emplace_back(Named{std::string(name), {}});
}

IniSection *FindIniSection(std::string_view name)
{
    return FindByName(Store().iniSections, name);
}

} // namespace

std::string GetIniPath()
{
    return ProgramDirectory() + "kavroth.ini";
}

void LoadIniFile(std::string path)
{
    RestoreClosedFile(path, SettingsFile);
    Bytes text;
    // Settings that are there but cannot be read may still be the player's, and are not written over: what changes
    // then lasts for the run.
    const bool writable = ReadDiskFile(path, text, LargestSettingsFile) != ReadResult::Failed;
    Store() = {ParseIni(AsText(text)), writable ? std::move(path) : std::string()};
}

void FreeIniFile()
{
    Store() = {};
}

bool ReadIniValue(std::string_view section, std::string_view key, std::span<char> buffer)
{
    IniSection *foundSection = FindIniSection(section);
    const IniKey *found = foundSection != nullptr ? FindByName(foundSection->keys, key) : nullptr;
    if (found == nullptr)
        return false;
    CopyText(buffer, found->value);
    return true;
}

bool ReadIniInt(std::string_view section, std::string_view key, int &value)
{
    char text[10]; // nine digits always fit an int
    if (!ReadIniValue(section, key, text))
        return false;
    value = static_cast<int>(std::strtol(text, nullptr, 10));
    return true;
}

void WriteIniValue(std::string_view section, std::string_view key, std::string_view value)
{
    SettingsStore &store = Store();
    FindOrAppend(FindOrAppend(store.iniSections, section).keys, key).value = value;
    if (!store.path.empty())
        ReplaceDiskFile(store.path, AsBytes(FormatIni(store.iniSections)));
}

void WriteIniInt(std::string_view section, std::string_view key, int value)
{
    WriteIniValue(section, key, std::to_string(value));
}

int ReadPortSetting(std::string_view key, int defaultValue)
{
    int value = defaultValue;
    if (!ReadIniInt(PortSection, key, value))
        WriteIniInt(PortSection, key, value);
    return value;
}

} // namespace vrk
