/*
 * Turns INI text into an ordered list of sections with their keys, and such a list back into text.
 * Comments are dropped in parsing, so they do not survive a round trip.
 */
#include "host/ini_format.h"

namespace vrk {
namespace {

std::string_view TakeLine(std::string_view &text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    // Takes the newline along, except after a last line that has none.
    text.remove_prefix(line.size() < text.size() ? line.size() + 1 : line.size());
    return line;
}

// A line without "=" is both the name and the value.
IniKey ParseKey(std::string_view line)
{
    // Only the first "=" divides: "a=b=c" gives the name "a" and the value "b=c".
    const size_t equals = line.find('=');
    const std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
    return {std::string(line.substr(0, equals)), std::string(value)};
}

} // namespace

std::vector<IniSection> ParseIni(std::string_view text)
{
    std::vector<IniSection> sections;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.starts_with('#') || line.starts_with(';'))
            continue;
        // Keys before the first section header are ignored.
        if (line.starts_with('['))
            sections.push_back({std::string(line.substr(0, line.find(']')).substr(1)), {}});
        else if (!sections.empty())
            sections.back().keys.push_back(ParseKey(line));
    }
    return sections;
}

std::string FormatIni(const std::vector<IniSection> &sections)
{
    std::string text;
    for (const IniSection &section : sections) {
        text += '[' + section.name + "] \n";
        for (const IniKey &key : section.keys)
            text += key.name + '=' + key.value + '\n';
    }
    return text;
}

} // namespace vrk
