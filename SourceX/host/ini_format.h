// The text format of the settings file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

struct IniKey {
    std::string name;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniKey> keys;
};

// Accepts any text. Nothing is trimmed or merged; comments, and keys before the first section, are dropped.
std::vector<IniSection> ParseIni(std::string_view text);

std::string FormatIni(const std::vector<IniSection> &sections);

} // namespace vrk
