// The settings file. It is read once, before main, and rewritten whole by every write. Main thread only.
#pragma once

#include <span>
#include <string_view>

namespace vrk {

constexpr std::string_view GameSection = "Kavroth";

// Copies the value, cut to fit and always terminated. A missing key returns false and leaves the buffer alone.
bool ReadIniValue(std::string_view section, std::string_view key, std::span<char> buffer);

// A missing key returns false and leaves the value alone.
bool ReadIniInt(std::string_view section, std::string_view key, int &value);

void WriteIniValue(std::string_view section, std::string_view key, std::string_view value);
void WriteIniInt(std::string_view section, std::string_view key, int value);

} // namespace vrk
