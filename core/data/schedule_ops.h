#pragma once
// Operations on the yearly schedule. They never set a change flag or show
// anything; a position out of range makes them do nothing.

#include <string>

#include "core/data/device_data.h"

namespace varnel {

// A calendar day as typed or stored: year (four digits), month, day.
struct SchDay {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// The years the device knows: it keeps a year as two digits after 2000.
inline constexpr int kDeviceFirstYear = 2000;
inline constexpr int kDeviceLastYear = 2099;

// The year fields of an entry hold the year minus 2000: 0..99 for the years
// the device knows, which travel as two digits. A year outside them (which a
// send refuses) is kept whole, one before 2000 as a negative 16-bit number,
// so that the full year always reads back and never passes for another.
uint16_t SchYearField(int year);
int SchFullYear(uint16_t field);

// An entry's start or end as the device holds it, with the full year: the
// year, month and day fields (not the date values), year 0 for the 'XXXX'
// of an every-year entry.
SchDay SchStartDay(const SchItem& item);
SchDay SchEndDay(const SchItem& item);

// "開始の年 1999 は送れません (2000～2099)" ("終了" for the end): a dated
// entry's year the device cannot keep, as the data file reader notes it and
// a send refuses it.
std::string SchYearOutsideText(bool start, int year);

// The one way to write a schedule entry's dates, which it holds twice: the
// year, month and day fields the device stores (SchYearField) and the date
// values the program works with. An every-year entry's days lie in 2000.
// February 29 of a common year stands for March 1 as a start and February 28
// as an end in the date values; the fields keep what was given. Raises
// DateConvertError for any other impossible day, changing nothing.
void SetSchDates(SchItem& item, SchDay start, SchDay end);

// Writes both copies as given: the date values and the day fields.
// SetSchDates writes through it; the schedule editor, which keeps the date
// values it worked out (Insert's with the time of day), is its only other
// caller.
void PutSchDates(SchItem& item, DateValue start_date, DateValue end_date, SchDay start, SchDay end);

// Clears entry `pos`; nothing when pos is not 0..199.
void ClearSchItem(DeviceData& data, int pos);
// Entries whose Kind is not 0, over all 200.
int CountSchItems(const DeviceData& data);
// Opens a cleared entry of Kind 1 in front of the used entry at `pos` and
// returns it. Refused (nullptr, no change) when pos is not a used entry or
// when all 200 entries are used, so that no entry is pushed out.
SchItem* InsertSchItem(DeviceData& data, int pos);
// Removes entry `pos`; the following entries move up, entry 199 is cleared.
void DeleteSchItem(DeviceData& data, int pos);
// Exchange a used entry with its neighbour; return its new position (pos
// unchanged when it cannot move).
int MoveSchItemUp(DeviceData& data, int pos);
int MoveSchItemDown(DeviceData& data, int pos);
// Dated entries by start date, then every-year entries by month and day.
// An exchange sort, not stable: ties come out in the order its exchanges
// leave them. Returns whether it moved an entry.
bool SortSchedule(DeviceData& data);

}  // namespace varnel
