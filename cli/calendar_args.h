#pragma once
// Argument readers shared by the calendar commands.

#include <optional>
#include <string>

#include "cli/command.h"
#include "core/common/date_value.h"

namespace varnel::cli {

// Years the holiday rules and the sun list are made for.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2199;

// A whole decimal number and nothing else.
std::optional<int> ParseInt(const std::string& text);

// The year, or nullopt after writing a one-line error when it is out of range.
// A text that is no number is a usage error.
std::optional<int> ReadYear(const std::string& text, const std::string& command, CommandIo& io);

// A date as the window's date boxes read it ("2026/12/16"); a text that is
// no date is a usage error.
DateValue ReadDate(const std::string& text);

// The area by number (0 .. 48) or by its exact name.
std::optional<int> ReadArea(const std::string& text, const std::string& command, CommandIo& io);

}  // namespace varnel::cli
