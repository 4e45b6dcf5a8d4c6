// The program's settings file as a shared file: the window's close writes
// only what it changed, over the file as it is on disk then, and asks before
// it writes over a file it could not read.
#include "core/session/ini_settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/io/text_codec.h"
#include "tests/support/script_prompter.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::ScriptPrompter;
using test::TempDir;
using test::WriteBytes;

// The window reads its settings at start, writes its own at close; in
// between, someone else writes the file.
TEST(IniSettingsStore, CloseWritesOnlyWhatTheWindowChanged) {
  struct Case {
    const char* name;
    std::string at_start;                                // the file when the window starts
    std::function<void(SettingsStore&)> window;          // what the window reads and writes
    std::string meanwhile;                               // the file when the window closes
    std::string after;                                   // the file after the close
  };
  const Case cases[] = {
      {"a key written meanwhile stays, one the window wrote back unchanged too",
       "[Option]\r\nUsbPort=0\r\n",
       [](SettingsStore& s) {
         s.WriteInt("Option", "UsbPort", s.ReadInt("Option", "UsbPort", 0));
         s.WriteBool("Option", "ShowLogSheet", true);
       },
       "[Option]\r\nUsbPort=9\r\n[Mine]\r\nKey=hello\r\n",
       "[Option]\r\nUsbPort=9\r\nShowLogSheet=1\r\n[Mine]\r\nKey=hello\r\n"},
      {"a key both changed takes the window's value",
       "[Option]\r\nUsbPort=0\r\n",
       [](SettingsStore& s) { s.WriteInt("Option", "UsbPort", 3); },
       "[Option]\r\nUsbPort=9\r\n",
       "[Option]\r\nUsbPort=3\r\n"},
      {"a default written back is no change, and fills in only what is missing",
       "",
       [](SettingsStore& s) {
         s.WriteInt("Option", "UsbPort", s.ReadInt("Option", "UsbPort", 0));
         s.WriteBool("Option", "ShowLogSheet", s.ReadBool("Option", "ShowLogSheet", false));
       },
       "[Option]\r\nUsbPort=9\r\n",
       "[Option]\r\nUsbPort=9\r\nShowLogSheet=0\r\n"},
      {"an erased section takes only its old keys along",
       "[SchedGrid]\r\nColWidth0=30\r\nColWidth1=90\r\n",
       [](SettingsStore& s) {
         s.EraseSection("SchedGrid");
         s.WriteInt("SchedGrid", "ColWidth0", 30);
       },
       "[SchedGrid]\r\nColWidth0=30\r\nColWidth1=90\r\nColWidth2=24\r\n",
       "[SchedGrid]\r\nColWidth0=30\r\nColWidth2=24\r\n"},
      {"nothing changed: the file is not written",
       "[Option]\r\nUsbPort=1\r\n",
       [](SettingsStore& s) { s.WriteInt("Option", "UsbPort", 1); },
       "; mine\n[Option]\nUsbPort=1\n",
       "; mine\n[Option]\nUsbPort=1\n"},
      {"a file removed meanwhile gets this run's changes",
       "[Option]\r\nUsbPort=0\r\n",
       [](SettingsStore& s) { s.WriteInt("Option", "UsbPort", 4); },
       "",
       "[Option]\r\nUsbPort=4\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("config/varnel-utility.ini");
    std::filesystem::create_directory(dir.File("config"));
    if (!c.at_start.empty()) WriteBytes(file, c.at_start);
    IniSettingsStore store(file);
    ScriptPrompter words;
    EXPECT_EQ(store.StartWarning(words), "");
    c.window(store);
    if (c.meanwhile.empty()) {
      std::filesystem::remove(file);
    } else {
      WriteBytes(file, c.meanwhile);
    }
    ScriptPrompter prompter;
    store.Flush(prompter);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(ReadBytes(file), c.after);
  }
}

// What could not be read is never written over without the operator's yes.
TEST(IniSettingsStore, UnreadableOrDamagedFilesAreWrittenOverOnlyOnYes) {
  struct Case {
    const char* name;
    std::string at_start;  // the file's bytes at start ("" for a folder in its place)
    std::string at_close;  // its bytes at close
    const char* warning;   // the start warning's heading
    FileReason reason;     // why, when the start warns
    std::string after_yes;  // the file after a yes
  };
  const std::string lines((1 << 20) + 1, '\n');
  const Case cases[] = {
      {"too many lines at start, mended at close", lines, "[Mine]\r\nKey=hello\r\n", kSettingsUnreadableText,
       FileReason::TooManyLines, "[Option]\r\nUsbPort=3\r\n"},
      {"bytes that are no text", "[Option]\r\nUsbPort=0\r\n[Mine]\r\nKey=\x82\xA0\xFF\r\n",
       "[Option]\r\nUsbPort=0\r\n[Mine]\r\nKey=\x82\xA0\xFF\r\n", kSettingsBadBytesText,
       FileReason::BadBytesNoMark, "[Option]\r\nUsbPort=3\r\n[Mine]\r\nKey=\xE3\x81\x82\xEF\xBF\xBD\r\n"},
      {"readable at start, damaged by close", "[Option]\r\nUsbPort=0\r\n",
       "[Option]\r\nUsbPort=0\r\nMemo=\x80\r\n", "", FileReason::System,
       "[Option]\r\nUsbPort=3\r\nMemo=\xEF\xBF\xBD\r\n"},
  };
  for (const Case& c : cases) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (yes ? ", yes" : ", no"));
      TempDir dir;
      const std::string file = dir.File("varnel-utility.ini");
      WriteBytes(file, c.at_start);
      IniSettingsStore store(file);
      ScriptPrompter words;
      const std::string warning = store.StartWarning(words);
      if (*c.warning) {
        EXPECT_EQ(warning.rfind(c.warning, 0), 0u) << warning;
        ASSERT_EQ(words.file_problems.size(), 1u);
        EXPECT_EQ(words.file_problems[0].path, file);
        EXPECT_EQ(words.file_problems[0].reason, c.reason);
      } else {
        EXPECT_EQ(warning, "");
      }
      store.WriteInt("Option", "UsbPort", 3);
      WriteBytes(file, c.at_close);
      ScriptPrompter prompter;
      prompter.yes = yes;
      store.Flush(prompter);
      ASSERT_EQ(prompter.shown.size(), 1u);
      EXPECT_NE(prompter.shown[0].text.find(file), std::string::npos) << prompter.shown[0].text;
      // UTF-16 where the text needs it, so the bytes are compared decoded.
      EXPECT_EQ(DecodeFileBytes(ReadBytes(file)).text, yes ? c.after_yes : DecodeFileBytes(c.at_close).text);
    }
  }
}

// What stands where the file goes at close: a yes cannot replace a folder
// it could not read at start; no question for a file readable at start that
// cannot be read again at close, nor when its folder cannot be made. Each
// is an error naming the file, told as a failure to save it (the close
// reads the file only to keep what others wrote), and nothing changes.
TEST(IniSettingsStore, AFileThatCannotBeWrittenIsASaveErrorNamingIt) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> at_start;  // gives the file's path
    std::function<void(const std::string&)> at_close;
    bool warned;  // the start warns that the file could not be read
    size_t questions;
    FileReason reason;
  };
  const auto folder = [](const std::string& file) { std::filesystem::create_directory(file); };
  const Case cases[] = {
      {"a folder at start and at close", [&](const TempDir& d) {
         folder(d.File("varnel-utility.ini"));
         return d.File("varnel-utility.ini");
       },
       [](const std::string&) {}, true, 1, FileReason::Folder},
      {"readable at start, a folder at close", [](const TempDir& d) {
         WriteBytes(d.File("varnel-utility.ini"), "[Option]\r\nUsbPort=0\r\n");
         return d.File("varnel-utility.ini");
       },
       [&](const std::string& file) {
         std::filesystem::remove(file);
         folder(file);
       },
       false, 0, FileReason::Folder},
      {"its folder is a plain file", [](const TempDir& d) {
         WriteBytes(d.File("config"), "x");
         return d.File("config/varnel-utility.ini");
       },
       [](const std::string&) {}, true, 0, FileReason::System},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = c.at_start(dir);
    IniSettingsStore store(file);
    ScriptPrompter words;
    EXPECT_EQ(store.StartWarning(words).find(kSettingsUnreadableText) != std::string::npos, c.warned);
    store.WriteInt("Option", "UsbPort", 3);
    c.at_close(file);
    const std::vector<std::string> before = dir.Entries();
    std::error_code ec;
    const auto kind = std::filesystem::symlink_status(file, ec).type();
    ScriptPrompter prompter;
    try {
      store.Flush(prompter);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), file);
      EXPECT_EQ(e.Problem().action, FileAction::Save) << "told as a read";
      EXPECT_EQ(e.Problem().reason, c.reason);
    }
    EXPECT_EQ(prompter.shown.size(), c.questions);
    EXPECT_EQ(dir.Entries(), before);
    EXPECT_EQ(std::filesystem::symlink_status(file, ec).type(), kind);
  }
}

}  // namespace
}  // namespace varnel
