// The text of the credits.
#pragma once

#include <array>

namespace vrk {

// A line that starts with a tab is indented.
constexpr int CreditLineCount = 455;
extern const std::array<const char *, CreditLineCount> creditsTable;

} // namespace vrk
