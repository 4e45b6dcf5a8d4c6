#pragma once
// "Today" and "now" come from a clock that tests can set.

#include "core/common/date_value.h"

namespace varnel {

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time as a date value.
  virtual DateValue Now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
 public:
  DateValue Now() const override;
};

// A clock that stands still at the value it was given.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateValue now) : now_(now) {}
  DateValue Now() const override { return now_; }
  void Set(DateValue now) { now_ = now; }

 private:
  DateValue now_;
};

}  // namespace varnel
