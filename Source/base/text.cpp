/*
 * Builds formatted strings and fills fixed-size text fields. The formatting functions all end in
 * FormatList(), and FormatText() hands its result to CopyText(), which cuts it to the field.
 */
#include "base/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vrk {

std::string FormatList(const char *format, va_list arguments)
{
    va_list measured;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // printing.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A negative length reports a formatting error and gives an empty text.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string Format(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

void CopyText(std::span<char> field, std::string_view text)
{
    // The field needs at least one character, as the last is kept for the terminator: ten
    // characters into a field of eight leave seven.
    const size_t length = std::min(text.size(), field.size() - 1);
    if (length > 0)
        std::memmove(field.data(), text.data(), length);
    std::fill(field.begin() + length, field.end(), '\0');
}

void FormatText(std::span<char> field, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CopyText(field, FormatList(format, arguments));
    va_end(arguments);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = ToLower(c);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return ToLower(x) == ToLower(y); });
}

std::string_view TrimSpaces(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace vrk
