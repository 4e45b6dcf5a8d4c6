/*
 * Reads the local wall clock as one date value with millisecond precision; a leap second of 60 is
 * clamped to 59.
 */
#include "core/common/clock.h"

#include <sys/time.h>
#include <time.h>

namespace varnel {

DateValue SystemClock::Now() const {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  tm local{};
  localtime_r(&tv.tv_sec, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec,
                    static_cast<int>(tv.tv_usec / 1000));
}

}  // namespace varnel
