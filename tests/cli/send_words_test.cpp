// The command line's words for a send's plan: every place and every value
// of the comparison in English (the window keeps the comparison's own
// notation, tested with the comparison).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cli/send_flow.h"
#include "core/data/schedule_ops.h"
#include "core/session/send_plan.h"
#include "core/tools/device_compare.h"

namespace varnel::cli {
namespace {

// One entry, one table of one step, one pattern of one record.
std::unique_ptr<DeviceData> Small() {
  // Both sides of every case start from this same small data set, so the comparison shows only
  // what a case's two lambdas change. The mask 0x3E sets bits 1 to 5 and appears in the expected
  // plan as Mon,Tue,Wed,Thu,Fri, so bit 0 is Sunday.
  auto d = std::make_unique<DeviceData>();
  SchItem& e = d->Schedule[0];
  e.Kind = kSchDated;
  SetSchDates(e, {2026, 1, 1}, {2026, 12, 31});
  e.WeekdayMask = 0x3E;
  e.TableNo = 0;
  TblStep& s = d->Tables[0].Steps[0];
  s.Kind = kStepClock;
  // 8 * 3600 + 30 * 60 = 30600 seconds, which the plan prints as 08:30:00.
  s.Time = 8 * 3600 + 30 * 60;
  s.PatternNo = 0;
  d->Patterns[0].Records[0].Target = kTargetContact;
  return d;
}

TEST(SendPlanInEnglish, EveryPlaceAndValue) {
  struct Case {
    const char* name;
    std::function<void(DeviceData&)> sent;    // changes to what the send writes
    std::function<void(DeviceData&)> device;  // changes to what the device holds
    std::string plan;
  };
  // With none on the device side a case shows what the send would write. With none on the sent
  // side it shows what only the device holds, which the plan reports as removed.
  const auto none = [](DeviceData&) {};
  const Case cases[] = {
      {"a step's time", [](DeviceData& d) { d.Tables[0].Steps[0].Time += 60; }, none,
       "changed table 1, step 1: time 08:30:00 -> 08:31:00\n"},
      {"a step's kind and pattern",
       [](DeviceData& d) {
         d.Tables[0].Steps[0].Kind = kStepSunsetPlus;
         d.Tables[0].Steps[0].PatternNo = -1;
       },
       none, "changed table 1, step 1: clock -> sunset +, pattern 1 -> pattern none\n"},
      {"a step added",
       [](DeviceData& d) {
         // The new step is a copy of step 0 with its kind and pattern changed, so it keeps the
         // 08:30:00 time that the "added" line prints.
         d.Tables[0].Steps[1] = d.Tables[0].Steps[0];
         d.Tables[0].Steps[1].Kind = kStepSunriseMinus;
         d.Tables[0].Steps[1].PatternNo = 1;
       },
       none, "added table 1, step 2: sunrise - 08:30:00 pattern 2\n"},
      {"an entry removed", none,
       [](DeviceData& d) {
         SchItem& e = d.Schedule[1];
         e.Kind = kSchEveryYear;
         SetSchDates(e, {2000, 5, 1}, {2000, 12, 31});  // the year every-year entries keep
         e.WeekdayMask = 0x41;
         e.HolidayMask = kHolidayBit | kDayAfterHolidayBit;
         e.TableNo = 4;
       },
       "removed schedule entry 2: every year XXXX/05/01 XXXX/12/31 weekdays Sun,Sat holidays holiday,day-after "
       "table 5\n"},
      {"an entry's marks and table",
       [](DeviceData& d) {
         d.Schedule[0].WeekdayMask = 0;
         d.Schedule[0].HolidayMask = kDayBeforeHolidayBit;
         d.Schedule[0].TableNo = -1;
       },
       none,
       "changed schedule entry 1: weekdays Mon,Tue,Wed,Thu,Fri -> weekdays none, holidays none -> holidays "
       "day-before, table 1 -> table none\n"},
      {"a record's target and parameters",
       [](DeviceData& d) {
         // The device side holds target 9, which has no name, so the plan prints the bare number
         // beside the named target of the sent side.
         d.Patterns[0].Records[0].Target = kTargetSer2;
         d.Patterns[0].Records[0].Params[0] = 0x1F;
       },
       [](DeviceData& d) { d.Patterns[0].Records[0].Target = 9; },
       "changed pattern 1, record 1: target 9 -> serial port 2 output, parameters "
       "00000000000000000000000000000000 -> 1F000000000000000000000000000000\n"},
      {"the general settings by their items",
       [](DeviceData& d) {
         d.Hdr.Ser1Baud = 9;  // no such item: its number
         d.Hdr.Ser1Prty = 1;
         d.Hdr.Ser2Baud = kMidiBaudIndex;
         d.Hdr.Ser2Stop = 1;
         d.Hdr.Area = 27;
       },
       none,
       "changed general settings: serial port 1 speed: 9600 -> 9\n"
       "changed general settings: serial port 1 parity: none -> even\n"
       "changed general settings: serial port 2 speed: 9600 -> 31250(MIDI)\n"
       "changed general settings: serial port 2 stop bits: 1 -> 2\n"
       "changed general settings: area: 13 -> 27\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sent = Small();
    auto device = Small();
    c.sent(*sent);
    c.device(*device);
    SendPlan plan;
    plan.known = true;
    // The sent copy is passed first and the device's copy second; that order decides which values
    // appear on the left and right of each "->".
    plan.changes = CompareAsHeld(*sent, *device);
    const size_t n = plan.changes.size();
    // Every plan ends with a count line built from the number of changes. n == 1 chooses "change"
    // over "changes", so a one-change case ends "1 change to the device" and the five general
    // settings end "5 changes to the device".
    EXPECT_EQ(PlanText(plan), c.plan + std::to_string(n) + (n == 1 ? " change" : " changes") + " to the device\n");
  }
}

}  // namespace
}  // namespace varnel::cli
