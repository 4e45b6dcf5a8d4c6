// The schedule page's share of the randomized editing test.

#include <cmath>
#include <cstdio>

#include "core/data/schedule_ops.h"
#include "tests/core/session/random_edits.h"

namespace varnel::test {

namespace {

// A date text as an operator might leave it in the masked editor: mostly
// real dates, some every-year ones, some impossible and some unfinished.
std::string RandomDateText(EditWorld& w) {
  // The longest text, "2030/13/31", is 10 characters plus the terminator, within 16.
  char text[16];
  // Kinds 0..2 (three in ten) give every-year dates, 3..8 dated ones, and 9 an unfinished year.
  const int kind = w.Pick(0, 9);
  const int month = w.Chance(90) ? w.Pick(1, 12) : w.Pick(0, 13);
  // Most days stop at 28 so the date exists in every month. The rest reach 0 and 29..31 to test
  // impossible days.
  const int day = w.Chance(90) ? w.Pick(1, 28) : w.Pick(0, 31);
  if (kind < 3) {
    // The every-year form alternates between "XXXX" and "0000", which the page treats alike.
    std::snprintf(text, sizeof text, "%s/%02d/%02d", w.Chance(50) ? "XXXX" : "0000", month, day);
  } else if (kind < 9) {
    // Years 2020..2030 sit well inside the device's 2000..2099.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", w.Pick(2020, 2030), month, day);
  } else {
    // A single digit and a space fill the year's last two places, as a half-typed masked editor
    // leaves them.
    std::snprintf(text, sizeof text, "20%d /%02d/%02d", w.Pick(0, 9), month, day);
  }
  return text;
}

// The grid's rows that hold an entry or the empty row after them.
int RandomRow(EditWorld& w) {
  // With 5 entries the usual pick is row 1..6; the count is capped at kSchItemCount so a full
  // schedule has no empty row to pick.
  const int rows = std::min(w.schedule.Count() + 1, kSchItemCount);
  // The rare pick reaches row 0 and kSchItemCount+1, outside the grid's rows of entries.
  return w.Chance(95) ? w.Pick(1, rows) : w.Pick(0, kSchItemCount + 1);
}

GridCell RandomCell(EditWorld& w) { return {RandomRow(w), w.Pick(0, kSchedColumns - 1)}; }

// A date value holds the day in its whole part and the time in its fraction, so truncation
// compares days only.
long Day(DateValue v) { return static_cast<long>(std::trunc(v)); }

}  // namespace

void AddScheduleMoves(std::vector<RandomMove>& moves) {
  moves.push_back({"type a date", 30, [](EditWorld& w) {
                     const GridCell at{RandomRow(w), w.Chance(50) ? kSchColStart : kSchColEnd};
                     const std::string opened = w.schedule.OpenEditor(at).text;
                     // One commit in five puts back the text the editor opened with, to test
                     // storing an unchanged date.
                     const std::string text = w.Chance(20) ? opened : RandomDateText(w);
                     // Now and then the editor is left with Esc: nothing is committed.
                     if (!w.Chance(10)) w.schedule.CommitText(at, text);
                   }});
  moves.push_back({"double-click", 15, [](EditWorld& w) { w.schedule.DoubleClick(RandomCell(w)); }});
  moves.push_back({"key", 20, [](EditWorld& w) {
                     const SchedKey keys[] = {SchedKey::Enter, SchedKey::Space, SchedKey::Delete};
                     w.schedule.Key(RandomCell(w), keys[w.Pick(0, 2)]);
                   }});
  moves.push_back({"table chosen", 8, [](EditWorld& w) {
                     // Numbers 0..33 as text; the list's entries are one-based, and a number past
                     // the last table must be ignored.
                     w.schedule.TableChosen(RandomRow(w), std::to_string(w.Pick(0, 33)));
                   }});
  moves.push_back({"command", 20, [](EditWorld& w) {
                     // Draws 0..5, one value for each of the six schedule commands the cast
                     // assumes.
                     const auto c = static_cast<SchedCommand>(w.Pick(0, 5));
                     // Deleting everything is rare, and refused now and then.
                     if (c == SchedCommand::DeleteAll && w.Chance(80)) return;
                     w.prompter.yes = w.Chance(70);
                     // The column matters only to the commands that keep it for the cursor they
                     // return.
                     w.schedule.Run(c, {RandomRow(w), w.Pick(0, kSchedColumns - 1)});
                   }});
}

void AddScheduleChecks(std::vector<DataCheck>& checks) {
  checks.push_back([](const DeviceData& d) -> std::string {
    // The count the check compares with comes from the data itself, not from the editor.
    const int count = CountSchItems(d);
    for (int i = 0; i < kSchItemCount; ++i) {
      const SchItem& e = d.Schedule[i];
      const std::string at = "entry " + std::to_string(i) + ": ";
      // Entries before the count must be used and those from it on empty: one mismatch means a gap
      // or a stray entry.
      if ((i < count) != (e.Kind != kSchEmpty)) return at + "used entries are not first and packed";
      if (e.Kind != kSchEmpty && e.Kind != kSchDated && e.Kind != kSchEveryYear) return at + "kind";
      // -1 means no table; any other number must index an existing table.
      if (e.TableNo < -1 || e.TableNo >= kTableCount) return at + "table number";
      // The weekday mask has seven bits and the holiday mask three.
      if (e.WeekdayMask > 0x7F || e.HolidayMask > 0x07) return at + "marks";
      if (e.Kind == kSchEmpty) continue;
      // Days only are compared, so a time of day left in a date cannot make equal days look
      // reversed.
      if (Day(e.StartDate) > Day(e.EndDate)) return at + "start after end";
      const DateParts s = DecodeDate(e.StartDate);
      const DateParts t = DecodeDate(e.EndDate);
      if (e.StartMonth != s.Month || e.StartDay != s.Day || e.EndMonth != t.Month || e.EndDay != t.Day ||
          e.StartYear != s.Year % 2000 || e.EndYear != t.Year % 2000) {
        return at + "device fields differ from the dates";
      }
    }
    return {};
  });
}

}  // namespace varnel::test
