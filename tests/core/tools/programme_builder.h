#pragma once
// Small hand-made programmes for the tool tests: entries, steps and records
// written one call each, numbered 1-based as on screen.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/common/calendar_rules.h"
#include "core/data/device_data.h"

namespace varnel::test {

inline constexpr uint32_t kEveryDay = 0x7f;
inline constexpr uint32_t kWeekdays = 0x3e;   // Monday .. Friday
inline constexpr uint32_t kWeekend = 0x41;    // Sunday and Saturday

class Programme {
 public:
  Programme() : data_(std::make_unique<DeviceData>()) {}

  // An every-year entry 'XXXX'/sm/sd - 'XXXX'/em/ed running table (1-based, 0 = none).
  Programme& EveryYear(int sm, int sd, int em, int ed, uint32_t weekdays, uint32_t holidays, int table) {
    SchItem& it = NextEntry();
    it.Kind = kSchEveryYear;
    Dates(it, 2000, sm, sd, 2000, em, ed);
    it.WeekdayMask = weekdays;
    it.HolidayMask = holidays;
    it.TableNo = table - 1;
    return *this;
  }
  Programme& Dated(int sy, int sm, int sd, int ey, int em, int ed, uint32_t weekdays, uint32_t holidays,
                   int table) {
    SchItem& it = NextEntry();
    it.Kind = kSchDated;
    Dates(it, sy, sm, sd, ey, em, ed);
    it.StartYear = static_cast<uint16_t>(sy % 100);
    it.EndYear = static_cast<uint16_t>(ey % 100);
    it.WeekdayMask = weekdays;
    it.HolidayMask = holidays;
    it.TableNo = table - 1;
    return *this;
  }
  // Step `row` of `table` (both 1-based); pattern 0 = none.
  Programme& Step(int table, int row, uint8_t kind, int seconds, int pattern, std::string comment = {}) {
    TblStep& s = data_->Tables[table - 1].Steps[row - 1];
    s.Kind = kind;
    s.Time = seconds;
    s.PatternNo = static_cast<int16_t>(pattern - 1);
    s.Comment = std::move(comment);
    return *this;
  }
  // Record `row` of `pattern` (both 1-based).
  Programme& Record(int pattern, int row, int seconds, uint8_t target = kTargetContact,
                    std::string comment = {}) {
    PtnRec& r = data_->Patterns[pattern - 1].Records[row - 1];
    r.Time = seconds;
    r.Target = target;
    r.Comment = std::move(comment);
    return *this;
  }

  // The parameter bytes of record `row` of `pattern`, from the first.
  Programme& Params(int pattern, int row, std::initializer_list<uint8_t> bytes) {
    auto& params = data_->Patterns[pattern - 1].Records[row - 1].Params;
    params.fill(0);
    std::copy(bytes.begin(), bytes.end(), params.begin());
    return *this;
  }

  DeviceData& data() { return *data_; }
  operator const DeviceData&() const { return *data_; }

 private:
  SchItem& NextEntry() {
    for (auto& it : data_->Schedule) {
      if (it.Kind == kSchEmpty) return it;
    }
    return data_->Schedule.back();
  }
  static void Dates(SchItem& it, int sy, int sm, int sd, int ey, int em, int ed) {
    it.StartMonth = static_cast<uint16_t>(sm);
    it.StartDay = static_cast<uint16_t>(sd);
    it.EndMonth = static_cast<uint16_t>(em);
    it.EndDay = static_cast<uint16_t>(ed);
    it.StartDate = MakeDate(sy, sm, sd, +1);
    it.EndDate = MakeDate(ey, em, ed, -1);
  }

  std::unique_ptr<DeviceData> data_;
};

inline constexpr int Hms(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

}  // namespace varnel::test
