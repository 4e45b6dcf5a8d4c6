#pragma once
// The text of the sunrise/sunset list: one row per day of a year with the
// date, sunrise, sunset, daylight length, the bar positions and the holiday
// name, and the CSV lines the list exports.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnel {

enum SunListColumn {
  kSunColDate = 0,      // "mm/dd(曜)"
  kSunColSunrise = 1,   // "hh:mm"
  kSunColSunset = 2,    // "hh:mm"
  kSunColDaylight = 3,  // "%2u:%02u": a blank stands for the tens digit of a one-digit hour
  kSunColBar = 4,       // "rise,set" in units of 240 s; drawn as a bar, never shown as text
  kSunColHoliday = 5,   // holiday name or empty
  kSunListColumns = 6,
};

using SunListRow = std::array<std::string, kSunListColumns>;

// The heading row; the bar column has no heading text (it shows an hour scale).
SunListRow SunListHeadings();

// One row per day of the year, January 1 first (365 or 366 rows). The area
// must be 0 .. 48.
std::vector<SunListRow> FillSunList(int area, int year);

// The export lines, heading first: columns 0, 1, 2, 3 and 5, each trimmed of
// surrounding blanks and enclosed in double quotes (quotes inside a cell are
// copied as they are), separated by ",". No line ends.
std::vector<std::string> SunListCsvLines(const std::vector<SunListRow>& rows);

// Whether a row's date shows in red: a holiday, or a Sunday.
bool SunListDateIsRed(const SunListRow& row);

// The sunrise and sunset positions of the bar column in units of 240 s (one
// pixel of the drawn bar each), or nothing when the cell holds none.
std::optional<std::pair<int, int>> SunBarSpan(const std::string& cell);

// The years the list offers for the current year: two before it to nine after.
std::vector<int> SunListYears(int current_year);

// The lines joined, each ended by CR LF, as the export file holds them
// (before conversion to the ANSI code page).
std::string SunListCsvText(const std::vector<SunListRow>& rows);

}  // namespace varnel
