// Formatting, copying and comparing texts. Letter case is that of ASCII, whatever the locale.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char *format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char *format, va_list arguments);

// Copies as much as fits into a record's text field, and zeroes the rest. The two may overlap.
void CopyText(std::span<char> field, std::string_view text);

// printf into a record's text field, which may itself be one of the arguments.
[[gnu::format(printf, 2, 3)]] void FormatText(std::span<char> field, const char *format, ...);

constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Without the spaces at either end.
std::string_view TrimSpaces(std::string_view text);

} // namespace vrk
