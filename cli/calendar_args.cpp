#include "cli/calendar_args.h"

#include <charconv>
#include <ostream>
#include <string_view>

#include "cli/english.h"
#include "core/calendar/area_table.h"
#include "core/data/date_text.h"

namespace varnel::cli {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<int> ReadYear(const std::string& text, const std::string& command, CommandIo& io) {
  const auto year = ParseInt(text);
  if (!year) throw UsageError{"not a year: " + text};
  if (*year < kFirstCalendarYear || *year > kLastCalendarYear) {
    io.err << "varnel " << command << ": year " << text << " is outside " << kFirstCalendarYear << ".."
           << kLastCalendarYear << "\n";
    return std::nullopt;
  }
  return year;
}

DateValue ReadDate(const std::string& text) {
  try {
    return ParseDateTimeText(text);
  } catch (const DateConvertError&) {
    throw UsageError{InEnglish(kBadDateText) + ": " + text};
  }
}

std::optional<int> ReadArea(const std::string& text, const std::string& command, CommandIo& io) {
  if (const auto n = ParseInt(text)) {
    if (*n >= 0 && *n < kAreaCount) return n;
  } else {
    for (int a = 0; a < kAreaCount; ++a) {
      if (text == AreaTable[a].Name) return a;
    }
  }
  io.err << "varnel " << command << ": no area " << text << " (0.." << kAreaCount - 1
         << " or a name from 'varnel areas')\n";
  return std::nullopt;
}

}  // namespace varnel::cli
