#pragma once
// The lines the device understands and the layouts in which every record
// travels. A record reply has the layout of the line that sets the record,
// without its CR; fields are read at the same character positions.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/data/device_data.h"

namespace varnel {

inline constexpr size_t kVersionReplyLength = 5;
inline constexpr size_t kHdrLineLength = 16;
inline constexpr size_t kSchLineLength = 24;
inline constexpr size_t kStepLineLength = 18;
inline constexpr size_t kRecLineLength = 48;
inline constexpr size_t kClockLineLength = 14;

// Reads characters [pos, pos+len) (pos counted from 1) as a hexadecimal or
// decimal number; the default when they are missing or not a number.
long HexField(const std::string& line, size_t pos, size_t len, long fallback);
long DecField(const std::string& line, size_t pos, size_t len, long fallback);

// Requests.
std::string VersionRequest();                 // "?V\r"
std::string HdrRequest();                     // "?I\r"
std::string SchRequest(int entry);            // "?S%02X\r"
std::string StepRequest(int table, int step); // "?T%02X%02X\r"
std::string RecRequest(int pattern, int rec); // "?P%02X%02X\r"

// Record lines, each ended by CR.
std::string HdrLine(const HdrInfo& hdr);
std::string SchLine(int entry, const SchItem& item);
std::string StepLine(int table, int step, const TblStep& s);
std::string RecLine(int pattern, int rec, const PtnRec& r);
std::string TestRunLine(int pattern, int rec, const PtnRec& r);
std::string ClockLine(int year, int month, int day, int hour, int minute, int second);

// The layouts a send writes its record lines in: the device's, unless a test
// gives others to show that a layout which loses or moves a field is caught
// by the read-back verification and the comparison.
struct SendLayouts {
  std::function<std::string(const HdrInfo&)> hdr = HdrLine;
  std::function<std::string(int, const SchItem&)> sch = SchLine;
  std::function<std::string(int, int, const TblStep&)> step = StepLine;
  std::function<std::string(int, int, const PtnRec&)> rec = RecLine;
};

// Checking replies before they are read: the length of the layout, every
// field made of the digits its layout says (hexadecimal or decimal), and the
// echoed numbers equal to the request's. Characters 1 and 2 are not examined.
bool HdrReplyFits(const std::string& reply);
bool SchReplyFits(const std::string& reply, int entry);
bool StepReplyFits(const std::string& reply, int table, int step);
bool RecReplyFits(const std::string& reply, int pattern, int rec);

// Reading replies; the caller has checked them (above).
// The firmware version x 100: three hex digits at 3-5 of a 5-character reply,
// else 0.
int ParseVersionReply(const std::string& reply);
void ParseHdrReply(const std::string& reply, HdrInfo& hdr);
// The entry number echoed at 3-4, -1 when it does not read.
int SchReplyEntry(const std::string& reply);
// Fills every field the device knows and rebuilds the two date values
// (years 2000 + year; an impossible date gives 0).
void ParseSchReply(const std::string& reply, SchItem& item);
// Time, kind and pattern; tag and comment stay.
void ParseStepReply(const std::string& reply, TblStep& step);
// Time, target and parameters; tag and comment stay.
void ParseRecReply(const std::string& reply, PtnRec& rec);

// The clock line a device received: year (two digits), month, day, hour,
// minute, second; nullopt when the line is no clock line.
struct ClockFields {
  int Year, Month, Day, Hour, Minute, Second;
};
std::optional<ClockFields> ParseClockLine(const std::string& line);

}  // namespace varnel
