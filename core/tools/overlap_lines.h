#pragma once
// The schedule overlap check: every day of a range of years on which more
// than one schedule entry applies, with the numbers of those entries.
//
// A line reads "yyyy/mm/dd(曜)" followed, for each applying entry in list
// order, by a blank and its 1-based position, so two blanks stand between
// ")" and the first number: "2025/01/01(水)  1 3".

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/data/device_data.h"
#include "core/tools/tool_result.h"

namespace varnel {

inline constexpr const char* kNoOverlapText = "重複はありません";

// Resolves the schedule for year Y (1 .. 9998), appends a line for each day
// of Y on which at least two entries apply, and returns the number of lines
// now in the list. Entries are those up to the first empty one (the ones the
// resolution writes); every-year entries take part only when
// include_every_year is set.
int OverlapLines(std::span<SchItem> schedule, uint16_t year, std::vector<std::string>& list,
                 bool include_every_year);

// The lines of the years first .. last in turn (none when last < first) and
// the status text ("重複はありません" or "N箇所の重複があります"). The
// schedule's day states are resolved again for shown_year before returning,
// so the schedule page keeps drawing the year it shows.
ToolResult CheckOverlaps(std::span<SchItem> schedule, int first, int last, bool include_every_year,
                         uint16_t shown_year);

// The dialog's two year lists for the shown year R: the first year R-2 ..
// R+9, the last year R-2 .. R+19, so equal indexes mean equal years.
std::vector<int> OverlapFirstYears(int shown_year);
std::vector<int> OverlapLastYears(int shown_year);

// The index the other list takes when one list's choice would put the last
// year before the first: after the first list changed, the last list's new
// index (unchanged unless below first_index); after the last list changed,
// the first list's new index (unchanged unless above last_index).
int LastIndexAfterFirstChanged(int first_index, int last_index);
int FirstIndexAfterLastChanged(int first_index, int last_index);

}  // namespace varnel
