#include "gen/sun_tables/solar_events.h"

#include <libnova/julian_day.h>
#include <libnova/solar.h>

#include <cmath>
#include <stdexcept>

namespace varnel::gen {
namespace {

// libnova answers for the UT day around the given instant; Japan's local day
// straddles two UT days, so try the neighbours and keep the event that falls
// inside the local day starting at local_midnight (a Julian day).
double EventMinutes(double local_midnight, ln_lnlat_posn& where, bool rise) {
  for (int offset = -1; offset <= 1; ++offset) {
    ln_rst_time rst{};
    if (ln_get_solar_rst(local_midnight + 0.5 + offset, &where, &rst) != 0) continue;
    const double t = (rise ? rst.rise : rst.set) - local_midnight;
    if (t >= 0.0 && t < 1.0) return t * 1440.0;
  }
  throw std::runtime_error("no sunrise or sunset on a sample day");
}

}  // namespace

SunRow ComputeSunRow(double longitude, double latitude) {
  ln_date dec31{kReferenceYear - 1, 12, 31, 0, 0, 0.0};
  const double day0_midnight = ln_get_julian_day(&dec31) - kZoneHours / 24.0;
  ln_lnlat_posn where{longitude, latitude};
  SunRow row;
  for (int k = 0; k < kSamples; ++k) {
    const double midnight = day0_midnight + kSampleStep * k;
    row.Rise[k] = EventMinutes(midnight, where, true);
    row.Set[k] = EventMinutes(midnight, where, false);
  }
  return row;
}

int ToMinutes(double minutes) {
  return static_cast<int>(std::floor(minutes + 0.5));
}

}  // namespace varnel::gen
