/*
 * Checks the data file: a text of INI sections (General, Schedule, TimeTable1 to 32, Pattern1 to
 * 50), written in CP932 without a byte order mark unless a comment needs UTF-16. WriteDataFile
 * sorts each table's steps and each pattern's records in memory before writing them. ReadDataFile
 * replaces the schedule, tables and patterns of a DeviceData while keeping its settings, tags and
 * flags, and lists in DataFileNotes each field it skipped or corrected and each key a save would
 * drop. A bad date raises FileError and changes nothing. A file the writer wrote reads back
 * without notes and rewrites to the same bytes.
 */
#include "core/data/data_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "core/common/calendar_rules.h"
#include "core/data/ini_store.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "core/data/schedule_ops.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace varnel {

// A note in a failure message: its fields, as the value holds them.
void PrintTo(const DataFileNote& n, std::ostream* os) {
  *os << "{kind " << static_cast<int>(n.kind) << ", [" << n.section << "] " << n.key << ", field "
      << static_cast<int>(n.field) << ", '" << n.text << "', read as " << (n.read_none ? "none" : std::to_string(n.read_as))
      << ", count " << n.count << ", reason " << static_cast<int>(n.reason) << ", line " << n.line << "}";
}

namespace {

using test::ReadBytes;
using test::TempDir;
using test::FullDataSet;
using test::WriteBytes;

// A note that counts (entries skipped, entries read, lines that are no key).
DataFileNote Counted(NoteKind kind, const std::string& section, const std::string& key, int count,
                     const std::string& text = {}) {
  DataFileNote n{kind, section, key, NoteField::None, text};
  // Only count is set beyond the first five fields; the rest keep their defaults, which the note
  // comparison checks too.
  n.count = count;
  return n;
}

// The keys a save drops, and how many lines that are no key.
DataFileNote Dropped(const std::string& section, const std::string& keys, int lines) {
  // A dropped note has no key of its own: the dropped keys, joined with ", ", go in text, and the
  // number of lines that are not keys goes in count.
  return Counted(NoteKind::Dropped, section, {}, lines, keys);
}

// Test files are written as the Windows version writes them: CP932.
void WriteFile(const std::string& path, const std::string& utf8) {
  const auto bytes = EncodeCp932(utf8);
  // EncodeCp932 gives no value for text that CP932 cannot hold; that stops the test before
  // anything is written.
  ASSERT_TRUE(bytes.has_value());
  WriteBytes(path, *bytes);
}

SchItem Entry(int32_t kind, int y1, int m1, int d1, int y2, int m2, int d2, uint32_t weekdays,
              uint32_t holidays, int32_t table) {
  SchItem e;
  e.Kind = kind;
  // SetSchDates fills both the date values and the year, month and day fields from the two dates,
  // which the round trip compares.
  SetSchDates(e, {y1, m1, d1}, {y2, m2, d2});
  e.WeekdayMask = weekdays;
  e.HolidayMask = holidays;
  e.TableNo = table;
  return e;
}

void SetStep(DeviceData& d, int t, int slot, uint8_t kind, int32_t time, int16_t pattern,
             std::string comment) {
  // Steps go into the given slot as they are; the writer sorts them later.
  TblStep& s = d.Tables[t].Steps[slot];
  s.Kind = kind;
  s.Time = time;
  s.PatternNo = pattern;
  s.Comment = std::move(comment);
}

void SetRecord(DeviceData& d, int p, int slot, uint8_t target, int32_t time,
               std::vector<uint8_t> params, std::string comment) {
  PtnRec& r = d.Patterns[p].Records[slot];
  r.Target = target;
  r.Time = time;
  // Parameters shorter than 16 leave the remaining bytes as they were, which is zero in a new
  // DeviceData.
  for (size_t i = 0; i < params.size(); ++i) r.Params[i] = params[i];
  r.Comment = std::move(comment);
}

TEST(DataFile, FullDataSetRoundTripsByteForByte) {
  TempDir dir;
  auto original = FullDataSet();
  WriteDataFile(dir.File("a.dat"), *original);
  const std::string first = ReadBytes(dir.File("a.dat"));
  EXPECT_EQ(first.substr(0, 2), "[G");  // CP932, no byte order mark

  auto back = std::make_unique<DeviceData>();
  DataFileNotes notes;
  ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *back, &notes));
  EXPECT_EQ(notes, DataFileNotes{});  // what the writer writes reads back without a word
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem& a = original->Schedule[i];
    const SchItem& b = back->Schedule[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Kind, a.Kind);
    EXPECT_EQ(b.StartDate, a.StartDate);
    EXPECT_EQ(b.EndDate, a.EndDate);
    EXPECT_EQ(b.StartYear, a.StartYear);
    EXPECT_EQ(b.StartMonth, a.StartMonth);
    EXPECT_EQ(b.EndDay, a.EndDay);
    EXPECT_EQ(b.WeekdayMask, a.WeekdayMask);
    EXPECT_EQ(b.HolidayMask, a.HolidayMask);
    EXPECT_EQ(b.TableNo, a.TableNo);
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int k = 0; k < kStepCount; ++k) {
      const TblStep& a = original->Tables[t].Steps[k];  // sorted by the writer
      const TblStep& b = back->Tables[t].Steps[k];
      // std::tie compares the four fields as one tuple, so a single ASSERT covers the whole step.
      ASSERT_EQ(std::tie(b.Kind, b.Time, b.PatternNo, b.Comment),
                std::tie(a.Kind, a.Time, a.PatternNo, a.Comment));
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int k = 0; k < kRecordCount; ++k) {
      const PtnRec& a = original->Patterns[p].Records[k];
      const PtnRec& b = back->Patterns[p].Records[k];
      ASSERT_EQ(std::tie(b.Target, b.Time, b.Params, b.Comment),
                std::tie(a.Target, a.Time, a.Params, a.Comment));
    }
  }

  // Writing back what was read gives the same bytes, both to a new file and over the file that was
  // read.
  WriteDataFile(dir.File("b.dat"), *back);
  EXPECT_EQ(ReadBytes(dir.File("b.dat")), first);
  WriteDataFile(dir.File("a.dat"), *back);  // rewriting in place changes nothing either
  EXPECT_EQ(ReadBytes(dir.File("a.dat")), first);
}

TEST(DataFile, WritesTheKeysAndValuesInOrder) {
  TempDir dir;
  auto d = std::make_unique<DeviceData>();
  d->Schedule[0] = Entry(kSchDated, 2024, 4, 1, 2024, 9, 30, 0x3e, 0, 2);
  d->Schedule[1] = Entry(kSchEveryYear, 2000, 5, 1, 2000, 5, 5, 0, 1, 0);
  d->Schedule[2] = Entry(kSchDated, 2025, 1, 1, 2025, 1, 31, 0x41, 6, -1);
  // Step 0 is a clock step at 08:30 and step 1 a sunrise-minus step of 600 seconds. The written
  // table puts the sunrise step first as Step1=51.
  SetStep(*d, 0, 0, kStepClock, 8 * 3600 + 30 * 60, 0, "朝");
  SetStep(*d, 0, 1, kStepSunriseMinus, 600, 4, "");
  // The comment has a space at each end. It is written in double quotes, which the reader strips,
  // while unquoted comments are trimmed, so the quotes keep the spaces.
  SetRecord(*d, 0, 0, kTargetSer1, 5, {3, 0x41, 0x42, 0x0D}, " 開始 ");
  SetRecord(*d, 0, 1, kTargetContact, 0, {1, 2, 4}, "接点");
  WriteDataFile(dir.File("a.dat"), *d);

  IniStore ini;
  // The file's bytes are decoded to text first, and IniStore then parses that text.
  ini.LoadText(DecodeFileBytes(ReadBytes(dir.File("a.dat"))).text);
  std::vector<std::string> expected_sections = {"General", "Schedule"};
  for (int t = 1; t <= 32; ++t) expected_sections.push_back("TimeTable" + std::to_string(t));
  for (int p = 1; p <= 50; ++p) expected_sections.push_back("Pattern" + std::to_string(p));
  EXPECT_EQ(ini.ReadSections(), expected_sections);
  // Only the length of Version is checked: three characters.
  EXPECT_EQ(ini.ReadString("General", "Version", "").size(), 3u);

  const std::string text = ini.Text();
  // A section runs from "[name]\r\n" up to and including the CRLF before the next "[", or to the
  // end of the text.
  auto section = [&](const std::string& name) {
    const auto b = text.find("[" + name + "]\r\n");
    const auto e = text.find("\r\n[", b + 1);
    return text.substr(b, e == std::string::npos ? std::string::npos : e + 2 - b);
  };
  // An every-year entry writes XXXX in place of the year. Masks are written as 0x with four hex
  // digits, and the table as a decimal number, -1 for none.
  EXPECT_EQ(section("Schedule"),
            "[Schedule]\r\n"
            "Data1=2024/04/01,2024/09/30,0x003e,0x0000,2\r\n"
            "Data2=XXXX/05/01,XXXX/05/05,0x0000,0x0001,0\r\n"
            "Data3=2025/01/01,2025/01/31,0x0041,0x0006,-1\r\n"
            "Size=3\r\n");
  // Times are written as hh:mm:ss, so 600 seconds becomes 00:10:00. An empty comment still gets
  // its Rem line, and a table with no steps writes only Size=0.
  EXPECT_EQ(section("TimeTable1"),
            "[TimeTable1]\r\nStep1=51,00:10:00,4\r\nRem1=\r\nStep2=1,08:30:00,0\r\nRem2=朝\r\n"
            "Size=2\r\n");
  EXPECT_EQ(section("TimeTable5"), "[TimeTable5]\r\nSize=0\r\n");
  // Each record always writes 16 parameters as 0x with two upper-case hex digits. The contact
  // record at time 0 comes before the serial record at time 5.
  EXPECT_EQ(section("Pattern1"),
            "[Pattern1]\r\n"
            "Record1=1,00:00:00,0x01,0x02,0x04,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"
            "0x00,0x00,0x00,0x00\r\nRem1=接点\r\n"
            "Record2=16,00:00:05,0x03,0x41,0x42,0x0D,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"
            "0x00,0x00,0x00,0x00\r\nRem2=\" 開始 \"\r\n"
            "Size=2\r\n");
  // The writer sorted the table in memory as well.
  EXPECT_EQ(d->Tables[0].Steps[0].Kind, kStepSunriseMinus);
  EXPECT_EQ(d->Patterns[0].Records[0].Target, kTargetContact);
}

// One case of the reader: a file made of a few sections, and what must be
// true of the data set after reading it.
struct ReadCase {
  const char* name;
  std::string file;
  std::function<void(const DeviceData&)> check;
};

// n fields of ",0x00", used to give a record its full 16 parameters.
std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ",0x00";
  return s;
}

TEST(DataFile, ReaderEdgeCases) {
  const ReadCase cases[] = {
      {"every-year February 29",
       "[Schedule]\nSize=1\nData1=XXXX/02/29,XXXX/02/29,0x0001,0x0000,0\n",
       [](const DeviceData& d) {
         const SchItem& e = d.Schedule[0];
         EXPECT_EQ(e.Kind, kSchEveryYear);
         // An every-year entry is read into 2000, so February 29 is a valid date; its year fields
         // read as 0.
         EXPECT_EQ(e.StartDate, EncodeDate(2000, 2, 29));
         EXPECT_EQ(e.EndDate, EncodeDate(2000, 2, 29));
         EXPECT_EQ(std::vector<int>({e.StartYear, e.StartMonth, e.StartDay, e.EndYear,
                                     e.EndMonth, e.EndDay}),
                   std::vector<int>({0, 2, 29, 0, 2, 29}));
         EXPECT_EQ(e.WeekdayMask, 1u);
         EXPECT_EQ(e.TableNo, 0);
       }},
      {"February 29 of a common year moves apart",
       "[Schedule]\nSize=1\nData1=2023/02/29,2023/02/29,0x0000,0x0000,-1\n",
       [](const DeviceData& d) {
         const SchItem& e = d.Schedule[0];
         EXPECT_EQ(e.Kind, kSchDated);
         // In a common year the start moves to March 1 and the end to February 28, so the entry
         // covers no day, while the raw fields keep 2/29 and the two-digit year 23.
         EXPECT_EQ(e.StartDate, EncodeDate(2023, 3, 1));
         EXPECT_EQ(e.EndDate, EncodeDate(2023, 2, 28));
         EXPECT_EQ(std::vector<int>({e.StartYear, e.StartMonth, e.StartDay, e.EndYear,
                                     e.EndMonth, e.EndDay}),
                   std::vector<int>({23, 2, 29, 23, 2, 29}));
         EXPECT_EQ(e.TableNo, -1);
       }},
      {"separators are not examined",
       "[Schedule]\nSize=1\nData1=2024-04-01,2024-09-30,0x7f,0x0,1\n",
       [](const DeviceData& d) {
         const SchItem& e = d.Schedule[0];
         // The digits are read by position, so hyphens work as well as slashes, and short hex such
         // as 0x7f is accepted.
         EXPECT_EQ(e.StartDate, EncodeDate(2024, 4, 1));
         EXPECT_EQ(e.EndDate, EncodeDate(2024, 9, 30));
         EXPECT_EQ(e.WeekdayMask, 127u);
         EXPECT_EQ(e.HolidayMask, 0u);
         EXPECT_EQ(e.TableNo, 1);
       }},
      {"a short date field ends the schedule",
       "[Schedule]\nSize=3\nData1=2024/01/01,2024/01/31,0x7f,0,0\n"
       "Data2=2024/4/1,2024/09/30,0x7f,0,1\nData3=2024/05/01,2024/05/31,0x7f,0,2\n",
       [](const DeviceData& d) {
         // Data2's start "2024/4/1" has 8 characters. The schedule stops at it, and Data3 is not
         // read although Size says 3.
         EXPECT_EQ(d.Schedule[0].Kind, kSchDated);
         EXPECT_EQ(d.Schedule[1].Kind, kSchEmpty);
         EXPECT_EQ(d.Schedule[2].Kind, kSchEmpty);
       }},
      {"every-year end ignores its own year; lower-case xxxx is no every-year mark",
       "[schedule]\nsize=2\nDATA1=XXXX/05/01,2030/05/05\nData2=xxxx/06/01,xxxx/06/02,,zz\n",
       [](const DeviceData& d) {
         // Upper-case DATA1 in a lower-case section is still read. Its end year 2030 is ignored,
         // and the missing masks and table read as 0 and -1.
         EXPECT_EQ(d.Schedule[0].Kind, kSchEveryYear);
         EXPECT_EQ(d.Schedule[0].EndDate, EncodeDate(2000, 5, 5));
         EXPECT_EQ(d.Schedule[0].WeekdayMask, 0u);
         EXPECT_EQ(d.Schedule[0].TableNo, -1);
         // With lower-case xxxx the entry is dated, with its start in 2000, and the holiday mask
         // "zz" reads as 0.
         EXPECT_EQ(d.Schedule[1].Kind, kSchDated);
         EXPECT_EQ(d.Schedule[1].StartDate, EncodeDate(2000, 6, 1));
         EXPECT_EQ(d.Schedule[1].HolidayMask, 0u);
       }},
      {"size beyond the entries present and missing size",
       "[Schedule]\nSize=5\nData1=2024/01/01,2024/01/31,0,0,3\n[TimeTable1]\nStep1=1,00:00:01,0\n",
       [](const DeviceData& d) {
         // Size=5 with a single Data line reads that one entry and leaves the rest empty.
         // TimeTable1 has no Size line, so its Step1 is not read.
         EXPECT_EQ(d.Schedule[0].TableNo, 3);
         EXPECT_EQ(d.Schedule[1].Kind, kSchEmpty);
         EXPECT_EQ(d.Tables[0].Steps[0].Kind, kStepUnset);
       }},
      {"step fields: short time, missing pattern, kind's low 8 bits",
       "[TimeTable2]\nSize=4\nStep1=1,8:30:00,0\nStep2=1,08:30:00\nStep3=300,23:59:59,70000\n"
       "Step4=1,25x00x01,-1\nRem2=  両端に空白  \nRem3=\"引用\"\n",
       [](const DeviceData& d) {
         const auto& s = d.Tables[1].Steps;
         // Sorted: kind 44 (300 & 0xff) keys before clock steps.
         EXPECT_EQ(s[0].Kind, 44);
         EXPECT_EQ(s[0].Time, 86399);
         // 70000 does not fit an int16_t; the stored value equals the narrowing cast of it.
         EXPECT_EQ(s[0].PatternNo, static_cast<int16_t>(70000));
         EXPECT_EQ(s[0].Comment, "引用");
         EXPECT_EQ(s[1].Time, 0);  // "8:30:00" has 7 characters
         EXPECT_EQ(s[1].PatternNo, 0);
         EXPECT_EQ(s[2].Time, 8 * 3600 + 30 * 60);
         // A missing pattern field reads as -1, and an unquoted comment loses its spaces at both
         // ends.
         EXPECT_EQ(s[2].PatternNo, -1);
         EXPECT_EQ(s[2].Comment, "両端に空白");
         EXPECT_EQ(s[3].Time, 25 * 3600 + 1);  // separators and ranges unchecked
       }},
      {"an empty step line ends its table",
       "[TimeTable3]\nSize=3\nStep1=1,00:00:10,0\nStep2=\nStep3=1,00:00:05,0\n",
       [](const DeviceData& d) {
         // The empty Step2 ends the table, so Step3 is never read although Size says 3.
         EXPECT_EQ(d.Tables[2].Steps[0].Time, 10);
         EXPECT_EQ(d.Tables[2].Steps[1].Kind, kStepUnset);
       }},
      {"size above the slots reads the first 100 steps",
       [] {
         // 150 steps are offered to a table whose slots hold 100.
         std::string f = "[TimeTable4]\nSize=150\n";
         for (int k = 1; k <= 150; ++k) f += "Step" + std::to_string(k) + "=1,00:00:00,0\n";
         return f;
       }(),
       [](const DeviceData& d) {
         int used = 0;
         for (const auto& s : d.Tables[3].Steps) used += s.Kind != 0;
         EXPECT_EQ(used, 100);
       }},
      {"record fields: missing parameters are 0, target's low 8 bits",
       "[Pattern1]\nSize=3\nRecord1=16,00:00:05,0x41,0x42,0x0D,1,2,3,4,5,6,7\n"
       "Record2=,00:01:00\nRecord3=273,01:40:00" + Zeros(16) + "\nRem1=送出\n",
       [](const DeviceData& d) {
         const auto& r = d.Patterns[0].Records;
         EXPECT_EQ(r[0].Target, 16);
         EXPECT_EQ(r[0].Time, 5);
         // Ten parameters are given, so the last six are 0; numbers without 0x are read as
         // decimal.
         EXPECT_EQ(r[0].Params, (std::array<uint8_t, 16>{0x41, 0x42, 0x0D, 1, 2, 3, 4, 5, 6, 7}));
         EXPECT_EQ(r[0].Comment, "送出");
         EXPECT_EQ(r[1].Target, 0);  // a record with an empty target still counts
         EXPECT_EQ(r[1].Time, 60);
         // 273 & 0xff = 17.
         EXPECT_EQ(r[2].Target, 17);
         // 01:40:00 is 6000 seconds.
         EXPECT_EQ(r[2].Time, 6000);
       }},
      {"records are sorted by time",
       "[Pattern50]\nSize=2\nRecord1=1,00:00:09" + Zeros(16) + "\nRem1=後\nRecord2=1,00:00:01" +
           Zeros(16) + "\nRem2=先\n",
       [](const DeviceData& d) {
         // Sorting by time moves each record's comment with it.
         EXPECT_EQ(d.Patterns[49].Records[0].Comment, "先");
         EXPECT_EQ(d.Patterns[49].Records[1].Comment, "後");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Each case is written in CP932 to a new folder, so no file from an earlier case remains.
    WriteFile(dir.File("a.dat"), c.file);
    auto d = std::make_unique<DeviceData>();
    ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *d));
    c.check(*d);
  }
}

// What reading skips or corrects, and what a save would drop, is told one
// line per entry; the rest of the file is read as before.
TEST(DataFile, ReadingTellsWhatItSkippedOrCorrected) {
  // The table number is left off so that each case can append its own.
  const std::string ok_entry = "2024/01/01,2024/01/31,0x7f,0,";
  struct Case {
    const char* name;
    std::string file;
    DataFileNotes notes;
    std::function<void(const DeviceData&)> check;
  };
  // In a Missing or NotDates note, count is the number of entries from the named key up to Size:
  // Data2 of Size=3 gives 2.
  const Case cases[] = {
      {"a date field not 10 characters ends the schedule",
       "[Schedule]\nSize=3\nData1=" + ok_entry + "0\nData2=2024/4/1,2024/09/30,0x7f,0,1\nData3=" + ok_entry +
           "2\n",
       {Counted(NoteKind::NotDates, "Schedule", "Data2", 2)},
       [](const DeviceData& d) {
         EXPECT_EQ(d.Schedule[0].Kind, kSchDated);
         EXPECT_EQ(d.Schedule[1].Kind, kSchEmpty);
       }},
      {"size past the entries present",
       "[Schedule]\nSize=3\nData1=" + ok_entry + "0\n",
       {Counted(NoteKind::Missing, "Schedule", "Data2", 2)},
       [](const DeviceData& d) { EXPECT_EQ(d.Schedule[0].Kind, kSchDated); }},
      {"negative size", "[Schedule]\nSize=-1\nData1=" + ok_entry + "0\n",
       {{NoteKind::SizeNoCount, "Schedule", "Size", NoteField::None, "-1"},
        Dropped("Schedule", "Data1", 0)},
       [](const DeviceData& d) { EXPECT_EQ(d.Schedule[0].Kind, kSchEmpty); }},
      {"size with a fraction", "[TimeTable1]\nSize=4.0\n",
       {{NoteKind::SizeNoCount, "TimeTable1", "Size", NoteField::None, "4.0"}}, nullptr},
      {"size past 2^31", "[Pattern1]\nSize=2147483648\n",
       {{NoteKind::SizeNoCount, "Pattern1", "Size", NoteField::None, "2147483648"}}, nullptr},
      {"an empty size", "[Pattern2]\nSize=\nRecord1=1,00:00:00\n",
       {{NoteKind::SizeNoCount, "Pattern2", "Size", NoteField::None, ""}, Dropped("Pattern2", "Record1", 0)},
       nullptr},
      {"no size: nothing is read, without a word on the size", "[TimeTable4]\nStep1=1,00:00:10,0\n",
       {Dropped("TimeTable4", "Step1", 0)}, [](const DeviceData& d) { EXPECT_EQ(d.Tables[3].Steps[0].Kind, kStepUnset); }},
      {"size above the slots", "[TimeTable2]\nSize=101\n",
       {Counted(NoteKind::SizeTooLarge, "TimeTable2", "Size", 100, "101"),
        Counted(NoteKind::Missing, "TimeTable2", "Step1", 100)},
       nullptr},
      {"a missing step ends the table",
       "[TimeTable3]\nSize=3\nStep1=1,00:00:10,0\nStep3=1,00:00:05,0\n",
       {Counted(NoteKind::Missing, "TimeTable3", "Step2", 2)},
       [](const DeviceData& d) {
         EXPECT_EQ(d.Tables[2].Steps[0].Time, 10);
         EXPECT_EQ(d.Tables[2].Steps[1].Kind, kStepUnset);
       }},
      {"a missing record ends the pattern", "[Pattern2]\nSize=2\nRecord2=1,00:00:05\n",
       {Counted(NoteKind::Missing, "Pattern2", "Record1", 2)}, nullptr},
      {"table numbers outside 0..31 read as none",
       "[Schedule]\nSize=4\nData1=" + ok_entry + "40\nData2=" + ok_entry + "-2\nData3=" + ok_entry +
           "0xFFFFFFFF\nData4=" + ok_entry + "3x\n",
       {{NoteKind::OutOfRange, "Schedule", "Data1", NoteField::TableNo, "40", 0, true},
        {NoteKind::OutOfRange, "Schedule", "Data2", NoteField::TableNo, "-2", 0, true},
        {NoteKind::OutOfRange, "Schedule", "Data4", NoteField::TableNo, "3x", 0, true}},
       [](const DeviceData& d) {
         // "0xFFFFFFFF" also reads as -1, yet it gets no note, as the expected notes show.
         for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Schedule[i].TableNo, -1) << i;
       }},
      {"day masks that are no numbers read as no days",
       "[Schedule]\nSize=2\nData1=2024/01/01,2024/01/31,月火,0x1,0\nData2=2024/01/01,2024/01/31,0x7f,0xG,1\n",
       {{NoteKind::NotANumber, "Schedule", "Data1", NoteField::WeekdayMask, "月火", 0, true},
        {NoteKind::NotANumber, "Schedule", "Data2", NoteField::HolidayMask, "0xG", 0, true}},
       [](const DeviceData& d) {
         // A weekday mask that is not a number reads as 0, while the holiday mask beside it is
         // still read.
         EXPECT_EQ(d.Schedule[0].WeekdayMask, 0u);
         EXPECT_EQ(d.Schedule[0].HolidayMask, 1u);
         EXPECT_EQ(d.Schedule[1].WeekdayMask, 0x7fu);
         EXPECT_EQ(d.Schedule[1].HolidayMask, 0u);
       }},
      {"times the field cannot hold",
       "[TimeTable4]\nSize=2\nStep1=1,99:99:99,0\nStep2=1,8:30:00,0\n",
       {{NoteKind::TimeTooLong, "TimeTable4", "Step1", NoteField::None, "99:99:99"},
        {NoteKind::TimeUnread, "TimeTable4", "Step2", NoteField::None, "8:30:00"}},
       [](const DeviceData& d) {
         // A set is used because sorting may put either step first. 99:99:99 is too long and reads
         // as 359999, which is 99:59:59, while the 7-character "8:30:00" reads as 0.
         std::set<int32_t> times = {d.Tables[3].Steps[0].Time, d.Tables[3].Steps[1].Time};
         EXPECT_EQ(times, (std::set<int32_t>{0, 359999}));
       }},
      // A minus sign made a time before midnight that a save wrote as 00:00:00.
      {"times below zero", "[Pattern5]\nSize=1\nRecord1=17,00:-1:30,0x03\n",
       {{NoteKind::TimeUnread, "Pattern5", "Record1", NoteField::None, "00:-1:30"}},
       [](const DeviceData& d) { EXPECT_EQ(d.Patterns[4].Records[0].Time, 0); }},
      {"values cut to a byte and empty slots",
       "[TimeTable5]\nSize=1\nStep1=0,00:00:01,0\n[Pattern3]\nSize=1\nRecord1=300,00:00:01,0x100\n",
       {{NoteKind::EmptyLine, "TimeTable5", "Step1", NoteField::Kind, "0"},
        {NoteKind::OutOfRange, "Pattern3", "Record1", NoteField::Target, "300", 44},
        {NoteKind::OutOfRange, "Pattern3", "Record1", NoteField::Param, "0x100", 0}},
       nullptr},
      {"fields that are no numbers read as their defaults",
       "[TimeTable7]\nSize=2\nStep1=1,00:00:01,x\nStep2=x1,00:00:02,\n"
       "[Pattern4]\nSize=1\nRecord1=1,00:00:01,0x01,zz,\n",
       {{NoteKind::NotANumber, "TimeTable7", "Step1", NoteField::PatternNo, "x", 0, true},
        {NoteKind::NotANumber, "TimeTable7", "Step2", NoteField::Kind, "x1", 0},
        {NoteKind::EmptyLine, "TimeTable7", "Step2", NoteField::Kind, "x1"},
        {NoteKind::NotANumber, "Pattern4", "Record1", NoteField::Param, "zz", 0}},
       [](const DeviceData& d) {
         // A pattern field of "x" reads as -1 (the note's read_none). The record's "zz" reads as
         // 0, and the parameter before it keeps its value.
         EXPECT_EQ(d.Tables[6].Steps[0].PatternNo, -1);
         EXPECT_EQ(d.Patterns[3].Records[0].Params[0], 1);
         EXPECT_EQ(d.Patterns[3].Records[0].Params[1], 0);
       }},
      // Years the device cannot keep are read as they are, told, and kept
      // whole so that nothing takes them for the year they would travel as.
      {"years outside 2000..2099",
       "[Schedule]\nSize=3\nData1=1999/01/01,2000/12/31,0x7f,0,0\nData2=2099/01/01,2100/01/01,0x7f,0,0\n"
       "Data3=XXXX/01/01,XXXX/12/31,0x7f,0,0\n",
       {{NoteKind::YearNotKept, "Schedule", "Data1", NoteField::StartYear, "1999", 1999},
        {NoteKind::YearNotKept, "Schedule", "Data2", NoteField::EndYear, "2100", 2100}},
       [](const DeviceData& d) {
         // Year 1999 is kept whole through SchFullYear. The end year 2000 is held as 0, and
         // Data2's start year 2099 as 99.
         EXPECT_EQ(d.Schedule[0].StartDate, EncodeDate(1999, 1, 1));
         EXPECT_EQ(SchFullYear(d.Schedule[0].StartYear), 1999);
         EXPECT_EQ(d.Schedule[0].EndYear, 0);
         EXPECT_EQ(SchFullYear(d.Schedule[1].EndYear), 2100);
         EXPECT_EQ(d.Schedule[1].StartYear, 99);
       }},
      {"keys and comments a save drops",
       "[TimeTable6]\nSize=1\nStep1=1,00:00:01,0\nRem1=a\nColor=red\n; memo\nStep5=1,00:00:02,0\n"
       "[Schedule]\nSize=0\n[schedule]\nSize=0\n[General]\nSite=x\n[Custom]\nA=1\n",
       {Dropped("Schedule", "Size", 0), Dropped("TimeTable6", "Color, Step5", 1)},
       nullptr},
      {"keys spelt in another case are read; a key written twice is dropped once",
       "[TimeTable7]\nSIZE=1\nstep1=1,00:00:01,0\nREM1=a\nStep1=1,00:00:02,0\n",
       {Dropped("TimeTable7", "Step1", 0)},
       [](const DeviceData& d) {
         // step1 and REM1 are read despite their case, and the later Step1 is reported once as
         // dropped; the first spelling is the one read.
         EXPECT_EQ(d.Tables[6].Steps[0].Time, 1);
         EXPECT_EQ(d.Tables[6].Steps[0].Comment, "a");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("a.dat"), c.file);
    auto d = std::make_unique<DeviceData>();
    // The list starts with a stale note; the expected notes show that ReadDataFile clears it
    // first.
    DataFileNotes notes = {Dropped("Stale", "x", 0)};
    ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *d, &notes));
    EXPECT_EQ(notes, c.notes);
    if (c.check) c.check(*d);
  }
}

// Bytes that are neither UTF-8 nor CP932 (here in a UTF-8 file): the rest
// is read, the bytes as U+FFFD, and the first line holding them is told
// first, since a save over the file would keep U+FFFD for them.
TEST(DataFile, BytesOfNoEncodingAreToldFirstWithTheirLine) {
  TempDir dir;
  WriteBytes(dir.File("a.dat"),
             "[TimeTable1]\nSize=2\nStep1=1,08:00:00,0\nRem1=朝の点灯\xFF\nStep2=1,09:00:00,0\nRem2=\xFE\n"
             "Color=red\n");
  auto d = std::make_unique<DeviceData>();
  DataFileNotes notes;
  ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *d, &notes));
  // line is counted from 1, so 4 is the Rem1 line holding the first bad byte; no key or section is
  // named.
  DataFileNote bad_bytes{NoteKind::BadBytes};
  bad_bytes.reason = FileReason::BadBytesNoMark;
  bad_bytes.line = 4;
  EXPECT_EQ(notes, (DataFileNotes{bad_bytes, Dropped("TimeTable1", "Color", 0)}));
  // Each byte that belongs to no encoding becomes U+FFFD, and the text around it is kept.
  EXPECT_EQ(d->Tables[0].Steps[0].Comment, "朝の点灯\uFFFD");
  EXPECT_EQ(d->Tables[0].Steps[1].Comment, "\uFFFD");
}

// Times the "hh:mm:ss" field cannot hold are written as the nearest it can,
// so the file reads back as written; a long time does not sort behind the
// empty slots, where the writer would drop it.
TEST(DataFile, WriterKeepsTimesWithinTheField) {
  TempDir dir;
  auto d = std::make_unique<DeviceData>();
  // 362439 is more than 99:59:59 and -40000 is below zero. The writer writes them as 359999 and 0,
  // so they read back with no notes.
  SetStep(*d, 0, 0, kStepClock, 362439, 0, "");
  SetStep(*d, 0, 1, kStepClock, -40000, 0, "");
  SetRecord(*d, 0, 0, kTargetContact, 200000, {}, "");
  WriteDataFile(dir.File("a.dat"), *d);
  auto back = std::make_unique<DeviceData>();
  DataFileNotes notes;
  ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *back, &notes));
  EXPECT_EQ(notes, DataFileNotes{});
  std::set<int32_t> times = {back->Tables[0].Steps[0].Time, back->Tables[0].Steps[1].Time};
  EXPECT_EQ(times, (std::set<int32_t>{0, 359999}));
  // 200000 fits the field and is kept as it is.
  EXPECT_EQ(back->Patterns[0].Records[0].Time, 200000);
}

TEST(DataFile, ScheduleSizeIsCappedAt200) {
  TempDir dir;
  std::string f = "[Schedule]\r\nSize=300\r\n";
  for (int i = 1; i <= 300; ++i) {
    f += "Data" + std::to_string(i) + "=XXXX/01/01,XXXX/12/31,0x007f,0x0000,0\r\n";
  }
  WriteBytes(dir.File("a.dat"), f);
  auto d = std::make_unique<DeviceData>();
  ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *d));
  // Size=300 is capped at the 200 schedule slots, and the 200th entry is still read.
  EXPECT_EQ(d->Schedule[199].Kind, kSchEveryYear);
}

TEST(DataFile, ReadingReplacesListsButKeepsSettingsTagsAndFlags) {
  TempDir dir;
  WriteBytes(dir.File("a.dat"), "[TimeTable1]\nSize=1\nStep1=1,00:00:01,0\n");
  auto d = std::make_unique<DeviceData>();
  // The entry set here and the step in slot 5 must both be cleared by the read, since lists are
  // replaced and not merged.
  d->Schedule[0] = Entry(kSchDated, 2024, 1, 1, 2024, 1, 2, 0, 0, 0);
  SetStep(*d, 0, 5, kStepClock, 100, 1, "old");
  d->Tables[0].Steps[0].Tag = 42;
  d->Tables[0].SendPending = true;
  d->Hdr.Area = 7;
  d->StepClipboard[0].Kind = kStepClock;
  ASSERT_TRUE(ReadDataFile(dir.File("a.dat"), *d));
  EXPECT_EQ(d->Schedule[0].Kind, kSchEmpty);
  EXPECT_EQ(d->Tables[0].Steps[0].Time, 1);
  EXPECT_EQ(d->Tables[0].Steps[0].Tag, 42);
  EXPECT_EQ(d->Tables[0].Steps[5].Kind, kStepUnset);
  // Slot 5 is emptied, yet its Tag reads 5 afterwards, just as slot 0 keeps the 42 set here.
  EXPECT_EQ(d->Tables[0].Steps[5].Tag, 5);
  EXPECT_TRUE(d->Tables[0].SendPending);
  EXPECT_EQ(d->Hdr.Area, 7);
  // Reading does not mark the header as changed.
  EXPECT_FALSE(d->Hdr.HdrInfoChanged);
  EXPECT_EQ(d->StepClipboard[0].Kind, kStepClock);
}

TEST(DataFile, MissingFileOrBadDateLeavesTheDataSetUnchanged) {
  TempDir dir;
  auto d = std::make_unique<DeviceData>();
  d->Schedule[0] = Entry(kSchDated, 2024, 1, 1, 2024, 1, 2, 0, 0, 5);
  SetStep(*d, 3, 0, kStepClock, 100, 1, "keep");
  // A file that does not exist gives false and leaves the data set as it was.
  EXPECT_FALSE(ReadDataFile(dir.File("none.dat"), *d));

  const std::string path = dir.File("bad.dat");
  // Four good entries come before Data5, whose month is 13. The error must name the section, the
  // key and the whole value.
  WriteBytes(path,
             "[Schedule]\nSize=6\nData1=2024/01/01,2024/01/31,0,0,0\n"
             "Data2=2024/01/01,2024/01/31,0,0,0\nData3=2024/01/01,2024/01/31,0,0,0\n"
             "Data4=2024/01/01,2024/01/31,0,0,0\nData5=2024/13/01,2024/12/31,0,0,0\n"
             "[TimeTable4]\nSize=0\n");
  try {
    ReadDataFile(path, *d);
    FAIL() << "expected a file error naming the date";
  } catch (const FileError& e) {
    FileProblem expected(path, FileAction::Read, FileReason::BadDate);
    expected.key = "[Schedule] Data5";
    expected.value = "2024/13/01,2024/12/31,0,0,0";
    EXPECT_EQ(e.Problem(), expected);
  }
  // None of the four good entries was applied, so a bad date leaves the whole data set as it was.
  EXPECT_EQ(d->Schedule[0].TableNo, 5);
  EXPECT_EQ(d->Schedule[1].Kind, kSchEmpty);
  EXPECT_EQ(d->Tables[3].Steps[0].Comment, "keep");

  // A folder given as the path raises FileError and also leaves the data untouched.
  EXPECT_THROW(ReadDataFile(dir.path(), *d), FileError);
  EXPECT_EQ(d->Tables[3].Steps[0].Comment, "keep");
}

TEST(DataFile, RewriteKeepsUnknownSectionsAndKeysAhead) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  WriteFile(path,
            "; 現場メモ\r\n"
            "[Pattern2]\r\nSize=0\r\nNote=dropped with its section\r\n"
            "[General]\r\nVersion=136\r\nSite=本社\r\n"
            "\r\n"
            "[Custom]\r\nA=1\r\n"
            "[Schedule]\r\nSize=0\r\n");
  auto d = std::make_unique<DeviceData>();
  ASSERT_TRUE(ReadDataFile(path, *d));
  WriteDataFile(path, *d);

  IniStore ini(path);
  const auto sections = ini.ReadSections();
  ASSERT_GE(sections.size(), 4u);
  // General comes first, with the unknown Custom section and the leading comment kept in their
  // place ahead of the known sections. Pattern2 is rewritten without its unknown key.
  EXPECT_EQ(std::vector<std::string>(sections.begin(), sections.begin() + 4),
            (std::vector<std::string>{"General", "Custom", "Schedule", "TimeTable1"}));
  EXPECT_EQ(sections.back(), "Pattern50");
  EXPECT_EQ(ini.ReadString("General", "Site", ""), "本社");
  EXPECT_EQ(ini.ReadString("Custom", "A", ""), "1");
  EXPECT_FALSE(ini.ValueExists("Pattern2", "Note"));
  const std::string text = ini.Text();
  // rfind with position 0 tests whether the text starts with the string.
  EXPECT_EQ(text.rfind("; 現場メモ\r\n[General]\r\nVersion=", 0), 0u) << text.substr(0, 80);
  // The blank line after General's keys survives the rewrite.
  EXPECT_NE(text.find("Site=本社\r\n\r\n[Custom]\r\nA=1\r\n[Schedule]\r\nSize=0\r\n[TimeTable1]"),
            std::string::npos);
}

TEST(DataFile, CommentCp932CannotCarrySurvivesAsUtf16) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  auto d = std::make_unique<DeviceData>();
  SetStep(*d, 0, 0, kStepClock, 60, 0, "雪の日 ☃ 🌨");
  SetRecord(*d, 1, 0, kTargetSer2, 1, {1, 0x41}, "¥100");
  WriteDataFile(path, *d);
  // FF FE is the UTF-16 little-endian byte order mark; a comment that CP932 cannot carry makes the
  // writer switch encoding.
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "\xFF\xFE");
  auto back = std::make_unique<DeviceData>();
  ASSERT_TRUE(ReadDataFile(path, *back));
  EXPECT_EQ(back->Tables[0].Steps[0].Comment, "雪の日 ☃ 🌨");
  EXPECT_EQ(back->Patterns[1].Records[0].Comment, "¥100");
}

// Comments have no length limit in the window; a save and the next open
// give them back whole, not cut at the 2047 characters of other values.
TEST(DataFile, LongCommentsReadBackWhole) {
  std::string japanese;
  // 2100 characters are more than the 2047 that other values may hold.
  for (int i = 0; i < 2100; ++i) japanese += "あ";
  const std::string ascii = std::string(3000, 'x') + " end";
  auto d = std::make_unique<DeviceData>();
  SetStep(*d, 0, 0, kStepClock, 60, 0, ascii);
  SetRecord(*d, 1, 0, kTargetSer2, 1, {1, 0x41}, japanese);
  // Writing and reading go through bytes in memory here, without a file.
  const std::string bytes = WriteDataBytes("", "a.dat", *d);
  auto back = std::make_unique<DeviceData>();
  DataFileNotes notes;
  ReadDataBytes(bytes, "a.dat", *back, &notes);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(back->Tables[0].Steps[0].Comment, ascii);
  EXPECT_EQ(back->Patterns[1].Records[0].Comment, japanese);
}

TEST(DataFile, FailedSaveKeepsThePreviousFileWhole) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  auto small = std::make_unique<DeviceData>();
  SetStep(*small, 0, 0, kStepClock, 60, 0, "前の版");
  WriteDataFile(path, *small);
  const std::string previous = ReadBytes(path);

  auto full = FullDataSet();
  {
    // The limit of the old size plus 100 bytes makes writing the full data set fail partway
    // through.
    test::FileSizeLimit limit(previous.size() + 100);
    try {
      WriteDataFile(path, *full);
      FAIL() << "expected a FileError";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
  }
  // The old file is unchanged, and no other file is left beside it in the folder.
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.dat"});

  // A path into a folder that does not exist also raises FileError.
  EXPECT_THROW(WriteDataFile(dir.File("no/such/folder.dat"), *small), FileError);
}

}  // namespace
}  // namespace varnel
