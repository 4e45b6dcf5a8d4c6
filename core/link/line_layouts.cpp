/*
 * Builds the ASCII lines sent to the device and reads its replies at fixed character positions
 * counted from 1. Requests and record lines are formatted with snprintf into fixed-width fields,
 * mostly two hex digits, with decimal digits for dates and the clock; values are cut to their low
 * 8 bits or their last two decimal digits so every field keeps its width. A reply is checked first
 * by the matching Fits function for its length, the kind of digits and the echoed numbers, and
 * only then parsed with HexField and DecField, whose fallbacks fill any field that does not read.
 */
#include "core/link/line_layouts.h"

#include <cctype>
#include <cstdio>

namespace varnel {
namespace {

std::string Format(const char* fmt, auto... args) {
  char buf[128];
  const int n = std::snprintf(buf, sizeof buf, fmt, args...);
  // A negative snprintf result, which means an error, gives an empty string.
  return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

// Keeps the low 8 bits so the value always fits %02X: 300 (0x12C) gives 0x2C, and -1 gives 0xFF.
unsigned Low8(int64_t v) { return static_cast<unsigned>(v) & 0xFFu; }

long ReadField(const std::string& line, size_t pos, size_t len, long fallback, int base) {
  // The field has to lie wholly inside the line and not be empty; otherwise the fallback comes
  // back. Example: ":I03..." with pos 3 and len 2 reads "03" as 3.
  if (pos < 1 || pos - 1 + len > line.size() || len == 0) return fallback;
  unsigned long v = 0;
  for (size_t i = pos - 1; i < pos - 1 + len; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    int d;
    if (std::isdigit(c)) {
      d = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      // Hex letters of either case are accepted: 'B' becomes 'b' - 'a' + 10 = 11.
      d = std::tolower(c) - 'a' + 10;
    } else {
      return fallback;
    }
    // No sign is accepted, so a field that reads is never negative; callers pass -1 as the
    // fallback to tell a field that does not read from a real 0.
    v = v * base + d;
  }
  return static_cast<long>(v);
}

std::string RecFields(const PtnRec& r) {
  // The time goes out as the 8 hex digits of its 32-bit value, so -1 travels as FFFFFFFF; the
  // target and each parameter follow as two digits each.
  std::string s = Format("%08X%02X", static_cast<uint32_t>(r.Time), static_cast<unsigned>(r.Target));
  for (uint8_t b : r.Params) s += Format("%02X", static_cast<unsigned>(b));
  return s;
}

DateValue DateOrZero(int year, int month, int day) {
  try {
    // EncodeDate throws DateConvertError for an impossible date such as 2023-02-30, which is
    // turned into the value 0.
    return EncodeDate(year, month, day);
  } catch (const DateConvertError&) {
    return 0.0;
  }
}

}  // namespace

long HexField(const std::string& line, size_t pos, size_t len, long fallback) {
  return ReadField(line, pos, len, fallback, 16);
}

long DecField(const std::string& line, size_t pos, size_t len, long fallback) {
  return ReadField(line, pos, len, fallback, 10);
}

std::string VersionRequest() { return "?V\r"; }
std::string HdrRequest() { return "?I\r"; }
// For example, entry 10 gives "?S0A\r".
std::string SchRequest(int entry) { return Format("?S%02X\r", Low8(entry)); }
std::string StepRequest(int table, int step) { return Format("?T%02X%02X\r", Low8(table), Low8(step)); }
std::string RecRequest(int pattern, int rec) { return Format("?P%02X%02X\r", Low8(pattern), Low8(rec)); }

std::string HdrLine(const HdrInfo& h) {
  // ":I" and seven two-digit fields make 16 characters before the CR, which is kHdrLineLength.
  return Format(":I%02X%02X%02X%02X%02X%02X%02X\r", unsigned{h.Ser1Baud}, unsigned{h.Ser1Prty},
                unsigned{h.Ser1Stop}, unsigned{h.Ser2Baud}, unsigned{h.Ser2Prty}, unsigned{h.Ser2Stop},
                unsigned{h.Area});
}

std::string SchLine(int entry, const SchItem& it) {
  // Date numbers go out as stored; a value past two digits would break the
  // layout, so only its last two digits travel.
  auto d2 = [](unsigned v) { return v % 100; };
  // 2 + 4 hex + 12 decimal + 6 hex characters make kSchLineLength, 24.
  return Format(":S%02X%02X%02u%02u%02u%02u%02u%02u%02X%02X%02X\r", Low8(entry), Low8(it.Kind),
                d2(it.StartYear), d2(it.StartMonth), d2(it.StartDay), d2(it.EndYear), d2(it.EndMonth),
                d2(it.EndDay), Low8(it.WeekdayMask), Low8(it.HolidayMask), Low8(it.TableNo));
}

std::string StepLine(int table, int step, const TblStep& s) {
  // 2 + 4 + 8 + 2 + 2 characters make kStepLineLength, 18.
  return Format(":T%02X%02X%08X%02X%02X\r", Low8(table), Low8(step), static_cast<uint32_t>(s.Time),
                unsigned{s.Kind}, Low8(s.PatternNo));
}

std::string RecLine(int pattern, int rec, const PtnRec& r) {
  return Format(":P%02X%02X", Low8(pattern), Low8(rec)) + RecFields(r) + "\r";
}

std::string TestRunLine(int pattern, int rec, const PtnRec& r) {
  // The same fields as RecLine, under the prefix "!T" instead of ":P".
  return Format("!T%02X%02X", Low8(pattern), Low8(rec)) + RecFields(r) + "\r";
}

std::string ClockLine(int year, int month, int day, int hour, int minute, int second) {
  auto d2 = [](int v) { return static_cast<unsigned>(v) % 100; };
  // The year is cut to its last two digits: 2024 travels as 24.
  return Format(":A%02u%02u%02u%02u%02u%02u\r", d2(year % 100), d2(month), d2(day), d2(hour), d2(minute),
                d2(second));
}

int ParseVersionReply(const std::string& reply) {
  // A reply of the wrong length gives 0, and so do characters 3-5 that are not hex; "12A" there
  // reads as 0x12A = 298.
  if (reply.size() != kVersionReplyLength) return 0;
  return static_cast<int>(HexField(reply, 3, 3, 0));
}

void ParseHdrReply(const std::string& r, HdrInfo& h) {
  // Each field that does not read takes its own fallback; the two baud fields and the area field
  // have fallbacks other than 0.
  h.Ser1Baud = static_cast<uint8_t>(HexField(r, 3, 2, 3));
  h.Ser1Prty = static_cast<uint8_t>(HexField(r, 5, 2, 0));
  h.Ser1Stop = static_cast<uint8_t>(HexField(r, 7, 2, 0));
  h.Ser2Baud = static_cast<uint8_t>(HexField(r, 9, 2, 3));
  h.Ser2Prty = static_cast<uint8_t>(HexField(r, 11, 2, 0));
  h.Ser2Stop = static_cast<uint8_t>(HexField(r, 13, 2, 0));
  h.Area = static_cast<uint8_t>(HexField(r, 15, 2, 13));
}

namespace {

// Whether characters [pos, pos+len) (pos counted from 1) are all digits of
// the base.
bool Digits(const std::string& line, size_t pos, size_t len, int base) {
  if (pos < 1 || pos - 1 + len > line.size()) return false;
  for (size_t i = pos - 1; i < pos - 1 + len; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (!(base == 16 ? std::isxdigit(c) : std::isdigit(c))) return false;
  }
  return true;
}

bool HexRun(const std::string& line, size_t from) {
  // Checks from `from` to the end of the line; a `from` one past the last character leaves an
  // empty run, which counts as fitting.
  return from <= line.size() && Digits(line, from, line.size() - from + 1, 16);
}

// The hex digits of every field after the two leading characters, and the
// record numbers echoed at 3-4 and 5-6.
bool NumberedReplyFits(const std::string& r, size_t length, int first, int second) {
  // Example: table 1, step 10 needs "010A" at 3-6 (lower-case hex is accepted too).
  return r.size() == length && HexRun(r, 3) && HexField(r, 3, 2, -1) == first && HexField(r, 5, 2, -1) == second;
}

}  // namespace

bool HdrReplyFits(const std::string& r) {
  return r.size() == kHdrLineLength && HexRun(r, 3);
}

bool SchReplyFits(const std::string& r, int entry) {
  // Hex: number and kind; decimal: the six date numbers; hex: the masks and
  // the table.
  return r.size() == kSchLineLength && Digits(r, 3, 4, 16) && Digits(r, 7, 12, 10) && Digits(r, 19, 6, 16) &&
         HexField(r, 3, 2, -1) == entry;
}

bool StepReplyFits(const std::string& r, int table, int step) {
  return NumberedReplyFits(r, kStepLineLength, table, step);
}

bool RecReplyFits(const std::string& r, int pattern, int rec) {
  return NumberedReplyFits(r, kRecLineLength, pattern, rec);
}

int SchReplyEntry(const std::string& reply) {
  return static_cast<int>(HexField(reply, 3, 2, -1));
}

void ParseSchReply(const std::string& r, SchItem& it) {
  it.Kind = static_cast<int32_t>(HexField(r, 5, 2, 0));
  it.StartYear = static_cast<uint16_t>(DecField(r, 7, 2, 0));
  it.StartMonth = static_cast<uint16_t>(DecField(r, 9, 2, 0));
  it.StartDay = static_cast<uint16_t>(DecField(r, 11, 2, 0));
  it.EndYear = static_cast<uint16_t>(DecField(r, 13, 2, 0));
  it.EndMonth = static_cast<uint16_t>(DecField(r, 15, 2, 0));
  it.EndDay = static_cast<uint16_t>(DecField(r, 17, 2, 0));
  it.WeekdayMask = static_cast<uint32_t>(HexField(r, 19, 2, 0));
  it.HolidayMask = static_cast<uint32_t>(HexField(r, 21, 2, 0));
  const long table = HexField(r, 23, 2, -1);
  // An FF field and a field that does not read (fallback -1) both leave TableNo at -1.
  it.TableNo = table == 0xFF ? -1 : static_cast<int32_t>(table);
  // A two-digit year 24 becomes 2024.
  it.StartDate = DateOrZero(2000 + it.StartYear, it.StartMonth, it.StartDay);
  it.EndDate = DateOrZero(2000 + it.EndYear, it.EndMonth, it.EndDay);
}

void ParseStepReply(const std::string& r, TblStep& s) {
  // The eight digits are read unsigned and then cast through uint32_t, so FFFFFFFF comes back as
  // -1, the same value RecFields and StepLine send that way.
  s.Time = static_cast<int32_t>(static_cast<uint32_t>(HexField(r, 7, 8, 0)));
  s.Kind = static_cast<uint8_t>(HexField(r, 15, 2, 0));
  const long ptn = HexField(r, 17, 2, 0xFF);
  // Any number at or beyond kPatternCount, including the FF fallback, becomes -1.
  s.PatternNo = ptn >= kPatternCount ? int16_t{-1} : static_cast<int16_t>(ptn);
}

void ParseRecReply(const std::string& r, PtnRec& rec) {
  rec.Time = static_cast<int32_t>(static_cast<uint32_t>(HexField(r, 7, 8, 0)));
  rec.Target = static_cast<uint8_t>(HexField(r, 15, 2, 0));
  for (int i = 0; i < kParamCount; ++i) {
    // Parameter i sits at 17 + 2i: parameter 0 at 17-18, parameter 1 at 19-20.
    rec.Params[i] = static_cast<uint8_t>(HexField(r, 17 + 2 * i, 2, 0));
  }
}

std::optional<ClockFields> ParseClockLine(const std::string& line) {
  std::string l = line;
  // A trailing CR is allowed and dropped; what is left has to be ":A" followed by six two-digit
  // fields, 14 characters.
  if (!l.empty() && l.back() == '\r') l.pop_back();
  if (l.size() != kClockLineLength || l.compare(0, 2, ":A") != 0) return std::nullopt;
  ClockFields f{};
  int* out[] = {&f.Year, &f.Month, &f.Day, &f.Hour, &f.Minute, &f.Second};
  for (int i = 0; i < 6; ++i) {
    const long v = DecField(l, 3 + 2 * i, 2, -1);
    // Only a field that is not two decimal digits is refused; the values themselves are not
    // range-checked, so a month of 13 is accepted.
    if (v < 0) return std::nullopt;
    *out[i] = static_cast<int>(v);
  }
  return f;
}

}  // namespace varnel
