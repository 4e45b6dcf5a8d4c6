#pragma once
// The text of the sunrise/sunset list: one row per day of a year with the
// date, sunrise, sunset, daylight length, the bar positions and the holiday
// name, and the CSV lines the list exports.

#include <array>
#include <string>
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

// The lines joined, each ended by CR LF, as the export file holds them
// (before conversion to the ANSI code page).
std::string SunListCsvText(const std::vector<SunListRow>& rows);

}  // namespace varnel
