#pragma once
// Operations on the yearly schedule. They never set a change flag or show
// anything; a position out of range makes them do nothing.

#include "core/data/device_data.h"

namespace varnel {

// A calendar day as typed or stored: year (four digits), month, day.
struct SchDay {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// The one way to write a schedule entry's dates, which it holds twice: the
// year, month and day fields the device stores (the year as year % 100) and
// the date values the program works with. An every-year entry's days lie in
// 2000. February 29 of a common year stands for March 1 as a start and
// February 28 as an end in the date values; the fields keep what was given.
// Raises DateConvertError for any other impossible day, changing nothing.
void SetSchDates(SchItem& item, SchDay start, SchDay end);

// Writes both copies as given: the date values, and the day fields with the
// year as year % year_modulo. SetSchDates writes through it; the schedule
// editor, which keeps the date values it worked out (Insert's with the time
// of day) and the year modulo 2000, is its only other caller.
void PutSchDates(SchItem& item, DateValue start_date, DateValue end_date, SchDay start, SchDay end,
                 int year_modulo);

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
// leave them.
void SortSchedule(DeviceData& data);

}  // namespace varnel
