/*
 * Checks the text lines exchanged with the device. Requests and sent lines built from HdrInfo,
 * SchItem, TblStep and PtnRec are compared character for character with expected strings, each
 * ending in a carriage return. The reply parsers are fed whole and damaged replies, and a field
 * that does not read takes a default chosen per field. The *Fits checks decide whether a reply
 * matches its layout and the numbers that were requested.
 */
#include "core/link/line_layouts.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(LineLayouts, LinesSent) {
  SchItem empty;  // kind 0 goes out with its remaining fields as stored
  SchItem dated;
  dated.Kind = kSchDated;
  dated.StartYear = 25;
  dated.StartMonth = 3;
  dated.StartDay = 4;
  dated.EndYear = 25;
  dated.EndMonth = 12;
  dated.EndDay = 31;
  // 0x17F goes out as 7F, which shows in the dated entry's expected line after the end date.
  dated.WeekdayMask = 0x17F;  // only the low 8 bits travel
  dated.HolidayMask = 5;
  dated.TableNo = 31;
  TblStep step;
  // 86399 is 0x1517F, the 0001517F in both step lines.
  step.Time = 86399;
  step.Kind = kStepSunsetMinus;
  TblStep with_pattern = step;
  // Without a pattern number the last field of the step line is FF; 49 goes out as 31.
  with_pattern.PatternNo = 49;
  PtnRec rec;
  // 5999 is 0x176F, the 0000176F in the record and test-run lines.
  rec.Time = 5999;
  rec.Target = kTargetSer2;
  // Each parameter byte holds 0xA0 plus its index, so the record line's tail shows A0 to AF in
  // slot order.
  for (int i = 0; i < kParamCount; ++i) rec.Params[i] = static_cast<uint8_t>(0xA0 + i);
  HdrInfo hdr;
  hdr.Ser2Baud = 5;
  // Ser2Baud 5 and Area 48, which is 0x30, appear as 05 and 30 in the settings line.
  hdr.Area = 48;

  struct Case {
    const char* name;
    std::string line;
    std::string want;
  };
  // Request numbers go out as two hex digits each: 199 is C7, 31 is 1F, 99 is 63 and 49 is 31.
  const Case cases[] = {
      {"version request", VersionRequest(), "?V\r"},
      {"hdr request", HdrRequest(), "?I\r"},
      {"schedule request", SchRequest(199), "?SC7\r"},
      {"step request", StepRequest(31, 99), "?T1F63\r"},
      {"record request", RecRequest(49, 49), "?P3131\r"},
      {"general settings", HdrLine(hdr), ":I03000005000030\r"},
      {"empty schedule entry", SchLine(5, empty), ":S05000001010001010000FF\r"},
      {"dated schedule entry", SchLine(0, dated), ":S00012503042512317F051F\r"},
      {"step without pattern", StepLine(1, 2, step), ":T01020001517F3DFF\r"},
      {"step with pattern", StepLine(1, 2, with_pattern), ":T01020001517F3D31\r"},
      {"record", RecLine(2, 3, rec), ":P02030000176F11A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\r"},
      {"test run", TestRunLine(2, 3, rec), "!T02030000176F11A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\r"},
      {"clock", ClockLine(2025, 3, 4, 5, 6, 7), ":A250304050607\r"},
  };
  for (const auto& c : cases) {
    // Names the failing case in the test output.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line, c.want);
  }
  // Each built line is its layout length plus the closing carriage return.
  EXPECT_EQ(SchLine(0, dated).size(), kSchLineLength + 1);
  EXPECT_EQ(StepLine(0, 0, step).size(), kStepLineLength + 1);
  EXPECT_EQ(RecLine(0, 0, rec).size(), kRecLineLength + 1);
  EXPECT_EQ(ClockLine(2025, 3, 4, 5, 6, 7).size(), kClockLineLength + 1);
}

TEST(LineLayouts, FieldsAndDefaults) {
  // The position counts from 1, so characters 3 and 4 of ":SC7" are C7, which is 199.
  EXPECT_EQ(HexField(":SC7", 3, 2, -1), 199);
  EXPECT_EQ(HexField(":Sc7", 3, 2, -1), 199);
  // A sign or a blank is not a hex digit, so the default comes back.
  EXPECT_EQ(HexField(":S-1", 3, 2, -1), -1);
  EXPECT_EQ(HexField(":S 1", 3, 2, -1), -1);
  // A field past the end of the text also gives the default.
  EXPECT_EQ(HexField(":S", 3, 2, 7), 7);
  // DecField reads decimal digits only, so "1A" gives its default.
  EXPECT_EQ(DecField("xx12", 3, 2, 0), 12);
  EXPECT_EQ(DecField("xx1A", 3, 2, 0), 0);
}

TEST(LineLayouts, VersionReply) {
  struct Case {
    std::string reply;
    int version;
  };
  // A version reply is three hex digits after two lead characters, with exactly that length: 064
  // is 100, while a short, long or non-hex reply gives 0.
  const Case cases[] = {{":V064", 100}, {":V063", 99}, {":Vfff", 4095}, {":V06", 0},
                        {":V0640", 0},  {":V0G4", 0},  {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseVersionReply(c.reply), c.version) << c.reply;
}

TEST(LineLayouts, HdrReplyTakesDefaultsForUnreadableFields) {
  HdrInfo h;
  // Seven two-digit hex fields follow the lead characters; the ZZ in the Ser2Stop place gives 0,
  // and 2F gives Area 47.
  ParseHdrReply(":I0102010502ZZ2F", h);
  EXPECT_EQ(h.Ser1Baud, 1);
  EXPECT_EQ(h.Ser1Prty, 2);
  EXPECT_EQ(h.Ser1Stop, 1);
  EXPECT_EQ(h.Ser2Baud, 5);
  EXPECT_EQ(h.Ser2Prty, 2);
  EXPECT_EQ(h.Ser2Stop, 0);
  EXPECT_EQ(h.Area, 47);
  // With nothing readable, each field takes its own default: 3 for both baud fields and 13 for
  // Area.
  ParseHdrReply(":IZZZZZZZZZZZZZZ", h);
  EXPECT_EQ(h.Ser1Baud, 3);
  EXPECT_EQ(h.Ser2Baud, 3);
  EXPECT_EQ(h.Area, 13);
}

TEST(LineLayouts, ScheduleReply) {
  SchItem it;
  // Entry 07, kind 02, start 24/02/29, end 03/01/03, weekday 7F, holiday 07 and table FF, which
  // parses as -1; two-digit years are taken as 2000 plus the year.
  ParseSchReply(":S07022402290301037F07FF", it);
  EXPECT_EQ(SchReplyEntry(":S07022402290301037F07FF"), 7);
  EXPECT_EQ(it.Kind, kSchEveryYear);
  EXPECT_EQ(it.StartYear, 24);
  EXPECT_EQ(it.StartMonth, 2);
  EXPECT_EQ(it.StartDay, 29);
  EXPECT_EQ(it.WeekdayMask, 0x7Fu);
  EXPECT_EQ(it.HolidayMask, 7u);
  EXPECT_EQ(it.TableNo, -1);
  EXPECT_EQ(it.StartDate, EncodeDate(2024, 2, 29));
  EXPECT_EQ(it.EndDate, EncodeDate(2003, 1, 3));

  // An impossible date gives the date value 0, the components stay.
  ParseSchReply(":S000123022901010100001F", it);
  EXPECT_EQ(it.StartDate, 0.0);
  EXPECT_EQ(it.StartDay, 29);
  // The trailing 1F gives table 31.
  EXPECT_EQ(it.TableNo, 31);
  // An unreadable entry number gives -1.
  EXPECT_EQ(SchReplyEntry(":SXX0123022901010100001F"), -1);
}

TEST(LineLayouts, StepAndRecordReplies) {
  TblStep s;
  s.Tag = 42;
  s.Comment = "keep";
  // The time field 00000258 is 600 seconds; Tag and Comment are not in the line and keep their
  // values.
  ParseStepReply(":T0000000002583232", s);
  EXPECT_EQ(s.Time, 600);
  EXPECT_EQ(s.Kind, 0x32);
  EXPECT_EQ(s.PatternNo, -1);  // 0x32 = 50 is no pattern
  EXPECT_EQ(s.Tag, 42);
  EXPECT_EQ(s.Comment, "keep");
  // An unreadable kind gives 0 while the pattern field still reads.
  ParseStepReply(":T000000000258ZZ31", s);
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.PatternNo, 49);
  // An unreadable pattern field gives -1.
  ParseStepReply(":T000000000258ZZZZ", s);
  EXPECT_EQ(s.PatternNo, -1);

  PtnRec r;
  r.Comment = "keep";
  const std::string line = RecLine(0, 0, [] {
    PtnRec x;
    x.Time = 61;
    x.Target = kTargetContact;
    x.Params[15] = 0xFF;
    return x;
  }());
  // The sent record minus its closing carriage return serves as the reply, so a record goes out
  // and comes back through the parser.
  ParseRecReply(line.substr(0, line.size() - 1), r);
  EXPECT_EQ(r.Time, 61);
  EXPECT_EQ(r.Target, kTargetContact);
  EXPECT_EQ(r.Params[15], 0xFF);
  EXPECT_EQ(r.Comment, "keep");
  // Every field is unreadable; time and target both fall to 0.
  ParseRecReply(":P0000ZZZZZZZZZZ" + std::string(32, 'Z'), r);
  EXPECT_EQ(r.Time, 0);
  EXPECT_EQ(r.Target, 0);  // an unreadable target is 0, not the end mark
}

TEST(LineLayouts, ClockLineRead) {
  // The carriage return at the end is accepted; a short line or a non-digit gives no result.
  const auto f = ParseClockLine(":A250304050607\r");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Year, 25);
  EXPECT_EQ(f->Second, 7);
  EXPECT_FALSE(ParseClockLine(":A2503040506"));
  EXPECT_FALSE(ParseClockLine(":A25030405060X"));
}

// A reply is used only when it has its layout's length, every field the
// digits its layout says and the request's numbers; characters 1 and 2 are
// not examined.
TEST(LineLayouts, RepliesThatFit) {
  struct Case {
    const char* name;
    std::string reply;
    bool fits;
  };
  // A reply to entry 3.
  const std::string sch = ":S03012503042512317F0501";
  // A reply for table 0x1F, which is 31, and step 0x63, which is 99.
  const std::string step = ":T1F6300015180043A";
  // A reply for pattern 0x31, which is 49, and record 2, 48 characters in all.
  const std::string rec = ":P3102" + std::string("0000176F10") + std::string(32, 'a');
  const Case hdr_cases[] = {
      {"settings", ":I0401000500000D", true},
      {"any first two characters", "xx0401000500000D", true},
      {"settings short", ":I0401000500000", false},
      {"settings not hex", ":I04010005000G0D", false},
      {"settings with a blank", ":I0401000500 00D", false},
  };
  for (const auto& c : hdr_cases) EXPECT_EQ(HdrReplyFits(c.reply), c.fits) << c.name;

  const Case sch_cases[] = {
      {"entry", sch, true},
      {"date with a hex digit", ":S0301250A042512317F0501", false},
      {"kind not hex", ":S03G12503042512317F0501", false},
      {"mask not hex", ":S0301250304251231ZF0501", false},
      {"table not hex", ":S03012503042512317F05-1", false},
      {"long", sch + "0", false},
  };
  for (const auto& c : sch_cases) EXPECT_EQ(SchReplyFits(c.reply, 3), c.fits) << c.name;
  // The layout fits, but the entry number is 3, not the requested 4.
  EXPECT_FALSE(SchReplyFits(sch, 4));  // another entry's reply

  EXPECT_TRUE(StepReplyFits(step, 31, 99));
  EXPECT_FALSE(StepReplyFits(step, 31, 98));
  EXPECT_FALSE(StepReplyFits(step, 30, 99));
  // The kind field reads 0Z.
  EXPECT_FALSE(StepReplyFits(":T1F63000151800Z3A", 31, 99));
  EXPECT_TRUE(RecReplyFits(rec, 49, 2));
  EXPECT_FALSE(RecReplyFits(rec, 49, 3));
  // One character short of the layout.
  EXPECT_FALSE(RecReplyFits(rec.substr(0, 47), 49, 2));
  // The right length, but a blank stands where a hex digit must be.
  EXPECT_FALSE(RecReplyFits(rec.substr(0, 47) + " ", 49, 2));
}

}  // namespace
}  // namespace varnel
