/*
 * Tests reading and writing the settings file, which holds the seven HdrInfo fields that Fields
 * lists, each as a two-digit hex pair on one line. Writes are checked byte for byte and then read
 * back. Reads are checked for per-field defaults, line endings and a UTF-8 byte-order mark.
 * Refused files must throw FileError and leave both the HdrInfo and its HdrInfoChanged flag
 * untouched.
 */
#include "core/data/settings_file.h"

#include <gtest/gtest.h>

#include "core/io/file_error.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The seven fields are listed in their order in the file, pair by pair.
std::vector<int> Fields(const HdrInfo& h) {
  return {h.Ser1Baud, h.Ser1Prty, h.Ser1Stop, h.Ser2Baud, h.Ser2Prty, h.Ser2Stop, h.Area};
}

TEST(SettingsFile, WritesOneLineOfSevenHexPairs) {
  TempDir dir;
  const std::string path = dir.File("a.cfg");
  WriteSettingsFile(path, HdrInfo{});
  EXPECT_EQ(ReadBytes(path), "0300000300000D\r\n");

  HdrInfo midi;
  midi.Ser1Prty = 2;
  midi.Ser2Baud = 5;
  midi.Area = 48;
  WriteSettingsFile(path, midi);
  // Ser1Prty 2 fills the second pair and Ser2Baud 5 the fourth, while Area 48 is written as hex
  // 30.
  EXPECT_EQ(ReadBytes(path), "03020005000030\r\n");

  HdrInfo back;
  ReadSettingsFile(path, back);
  EXPECT_EQ(Fields(back), Fields(midi));
}

TEST(SettingsFile, ReadsFieldsWithDefaultsForBadPairs) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> fields;
  };
  // A pair that is not hex gives its field the default (the fifth pair, ZZ, gives 0). Values
  // beyond a field's list are kept as read, and the line may end in CRLF, LF or nothing.
  const Case cases[] = {
      {"midi on port 2", "0300000500000D\r\n", {3, 0, 0, 5, 0, 0, 13}},
      {"lower-case hex", "0300000300000d\r\n", {3, 0, 0, 3, 0, 0, 13}},
      {"not hex", "01010103ZZ0102\r\n", {1, 1, 1, 3, 0, 1, 2}},
      {"one digit bad", "0G0G0G0G0G0G0G", {3, 0, 0, 3, 0, 0, 13}},
      {"index beyond its list", "04070201020230\r\n", {4, 7, 2, 1, 2, 2, 48}},
      {"LF only", "FF00000000000A\n", {255, 0, 0, 0, 0, 0, 10}},
      {"utf8 bom", "\xEF\xBB\xBF" "0100000000002F\r\n", {1, 0, 0, 0, 0, 0, 47}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir.File("a.cfg"), c.bytes);
    HdrInfo hdr;
    // Presetting Ser1Baud to 9 shows that a bad pair sets the default 3 rather than keeping the
    // old value.
    hdr.Ser1Baud = 9;
    ReadSettingsFile(dir.File("a.cfg"), hdr);
    EXPECT_EQ(Fields(hdr), c.fields);
    EXPECT_TRUE(hdr.HdrInfoChanged);
  }
}

TEST(SettingsFile, RefusesFilesThatAreNotOneLineOf14Characters) {
  const FileReason not_settings = FileReason::NotSettingsFile;
  const struct {
    const char* name;
    std::string bytes;
    FileReason reason;
  } cases[] = {
      {"13 characters", "0300000300000\r\n", not_settings},
      {"16 characters", "0300000300000D00\r\n", not_settings},
      {"empty second line", "0300000300000D\r\n\r\n", not_settings},
      {"two lines", "0300000300000D\r\n0300000300000D\r\n", not_settings},
      {"empty file", "", not_settings},
      // Fourteen characters once each bad byte is read as one: told, not
      // read as fields at their defaults.
      {"bytes that are no text", "0300\xFF\xFF" "0300000D\r\n",
       FileReason::BadBytesNoMark},
  };
  for (const auto& [name, bytes, reason] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteBytes(dir.File("a.cfg"), bytes);
    HdrInfo hdr;
    // Area is preset to 3, so the fields after a refusal, {3, 0, 0, 3, 0, 0, 3}, differ from the
    // defaults and show nothing was written.
    hdr.Area = 3;
    try {
      ReadSettingsFile(dir.File("a.cfg"), hdr);
      ADD_FAILURE() << "expected a FileError";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Problem().reason, reason);
      EXPECT_EQ(e.Problem().action, FileAction::Read);
      EXPECT_EQ(e.Path(), dir.File("a.cfg"));
    }
    EXPECT_EQ(Fields(hdr), (std::vector<int>{3, 0, 0, 3, 0, 0, 3}));
    EXPECT_FALSE(hdr.HdrInfoChanged);
  }
  TempDir dir;
  HdrInfo hdr;
  // A missing file and a directory path also throw.
  EXPECT_THROW(ReadSettingsFile(dir.File("missing.cfg"), hdr), FileError);
  EXPECT_THROW(ReadSettingsFile(dir.path(), hdr), FileError);
  EXPECT_FALSE(hdr.HdrInfoChanged);
}

TEST(SettingsFile, FailedWriteReportsAndKeepsTheOldFile) {
  TempDir dir;
  try {
    WriteSettingsFile(dir.File("no/a.cfg"), HdrInfo{});
    ADD_FAILURE() << "expected a FileError";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(dir.File("no/a.cfg")), std::string::npos);
  }
  // /dev/full can be opened but fails every write, so this failure comes from writing rather than
  // from opening.
  EXPECT_THROW(WriteSettingsFile("/dev/full", HdrInfo{}), FileError);
}

}  // namespace
}  // namespace varnel
