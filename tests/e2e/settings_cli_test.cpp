// varnel settings: one key of the program's settings file, read and written
// as the window does, run as a process.
#include <gtest/gtest.h>

#include <string>

#include "core/io/text_codec.h"
#include "tests/support/processes.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::RunResult;
using test::RunVarnel;
using test::TempDir;
using test::WriteBytes;

TEST(VarnelSettings, SetThenGetKeepsTheRestOfTheFile) {
  TempDir dir;
  const std::string config = dir.File("config");  // not there yet: set creates it
  const std::string ini = config + "/varnel-utility.ini";

  RunResult r = RunVarnel({"settings", "get", "Option", "UsbPort"}, config);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");  // not set is no error

  r = RunVarnel({"settings", "set", "Option", "UsbPort", "3"}, config);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = RunVarnel({"settings", "get", "option", "usbport"}, config);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "3\n");

  // A file the window wrote as UTF-16LE (a free-send text CP932 cannot
  // carry) is read and written in that form.
  const std::string text = "[TxStrHistory]\r\nItem1=café\r\n[Option]\r\nUsbPort=7\r\n";
  WriteBytes(ini, EncodeUtf16LeBom(text));
  r = RunVarnel({"settings", "get", "Option", "UsbPort"}, config);
  EXPECT_EQ(r.out, "7\n") << r.err;
  ASSERT_EQ(RunVarnel({"settings", "set", "Option", "UsbPort", "1"}, config).exit_code, 0);
  EXPECT_EQ(ReadBytes(ini), EncodeUtf16LeBom("[TxStrHistory]\r\nItem1=café\r\n[Option]\r\nUsbPort=1\r\n"));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"config"});
}

// The settings file as a Linux editor or script writes it (UTF-8 without a
// byte order mark): a set keeps every other key's text, saved in CP932.
// Bytes that are no text: get tells the line and exits 1, set refuses to
// save over them.
TEST(VarnelSettings, Utf8FilesKeepTheirTextAndBadBytesAreTold) {
  TempDir dir;
  const std::string ini = dir.File("varnel-utility.ini");
  WriteBytes(ini, "[TxStrHistory]\nItem1=!Q\nItem2=日本語テスト\n[Option]\nUsbPort=3\n");
  RunResult r = RunVarnel({"settings", "get", "TxStrHistory", "Item2"}, dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "日本語テスト\n");
  r = RunVarnel({"settings", "set", "Option", "UsbPort", "0"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(ReadBytes(ini), *EncodeCp932("[TxStrHistory]\r\nItem1=!Q\r\nItem2=日本語テスト\r\n[Option]\r\nUsbPort=0\r\n"));

  const std::string damaged = "[TxStrHistory]\r\nItem1=\x82\xA0\xFF\r\n[Option]\r\nUsbPort=3\r\n";
  WriteBytes(ini, damaged);
  r = RunVarnel({"settings", "get", "Option", "UsbPort"}, dir.path());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "3\n");
  EXPECT_EQ(r.err, "varnel settings: " + ini + ": cannot read it (line 2 holds bytes that are neither UTF-8 nor CP932)\n");
  r = RunVarnel({"settings", "set", "Option", "UsbPort", "0"}, dir.path());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "varnel settings: " + ini +
                       ": cannot save it (line 2 holds bytes that are neither UTF-8 nor CP932)\n");
  EXPECT_EQ(ReadBytes(ini), damaged);
}

TEST(VarnelSettings, BadUseAndUnreadableFiles) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exit_code;
  };
  const Case cases[] = {
      {"no action", {"settings"}, 2},
      {"unknown action", {"settings", "list"}, 2},
      {"get without a key", {"settings", "get", "Option"}, 2},
      {"set without a value", {"settings", "set", "Option", "UsbPort"}, 2},
      {"a line break in the value", {"settings", "set", "Option", "UsbPort", "1\n[Evil]"}, 2},
      {"a section that would read as another", {"settings", "set", "Option]x", "UsbPort", "1"}, 2},
      {"a key that would read as another", {"settings", "set", "Option", "UsbPort=2", "1"}, 2},
      {"a key that would read as a comment", {"settings", "set", "Option", ";UsbPort", "1"}, 2},
      {"a key with a blank at its end", {"settings", "set", "Option", "UsbPort ", "1"}, 2},
      {"an empty section", {"settings", "set", "", "UsbPort", "1"}, 2},
      {"a value that is no UTF-8 text", {"settings", "set", "Option", "Memo", "caf\xe9"}, 2},
      {"a key that is no UTF-8 text", {"settings", "set", "Option", "M\xffemo", "1"}, 2},
      {"a value longer than reading gives back", {"settings", "set", "Option", "Memo", std::string(2048, 'x')}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const RunResult r = RunVarnel(c.args, dir.path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_NE(r.err, "");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
  }

  // A folder where the file should be: the message names it; set, which
  // reads the file only to keep the rest of it, could not save it.
  TempDir dir;
  const std::string ini = dir.File("varnel-utility.ini");
  std::filesystem::create_directory(ini);
  const std::pair<std::vector<std::string>, std::string> told[] = {
      {{"settings", "get", "Option", "UsbPort"}, "varnel settings: " + ini + ": cannot read it (a folder)\n"},
      {{"settings", "set", "Option", "UsbPort", "1"}, "varnel settings: " + ini + ": cannot save it (a folder)\n"},
  };
  for (const auto& [args, err] : told) {
    SCOPED_TRACE(args[1]);
    const RunResult r = RunVarnel(args, dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, err);
  }
}

}  // namespace
}  // namespace varnel
