#pragma once
// Sunrise and sunset of a place, from libnova's rise/set solution for the
// sun's upper limb on the horizon with standard refraction (-0.8333 degrees).

#include <array>

namespace varnel::gen {

inline constexpr int kSamples = 61;
inline constexpr int kSampleStep = 6;   // days between samples
inline constexpr int kReferenceYear = 1998;
inline constexpr double kZoneHours = 9.0;  // Japan standard time

struct SunRow {
  std::array<double, kSamples> Rise{};  // minutes after local midnight
  std::array<double, kSamples> Set{};
};

// Sample k lies on day 6k of the reference year, day 0 being December 31 of
// the year before.
SunRow ComputeSunRow(double longitude, double latitude);

// Whole minutes, rounded to the nearest.
int ToMinutes(double minutes);

}  // namespace varnel::gen
