// The program's settings file in the config folder, written when the window
// closes through ファイル > 終了: it is shared with `varnel settings set`, and
// a file that could not be read is not replaced without a question.
#include <gtest/gtest.h>


#include "core/data/ini_store.h"
#include "core/session/ini_settings_store.h"
#include "tests/support/processes.h"
#include "tests/ui/window_fixture.h"

namespace varnel::ui::testing {
namespace {

using test::ReadBytes;
using test::RunVarnel;
using test::WriteBytes;

class SettingsCloseTest : public WindowTest {
 protected:
  SettingsCloseTest() { real_settings = true; }

  std::string File() const { return (dir / "varnel-utility.ini").string(); }

  // ファイル > 終了 with the keys an operator presses.
  void ExitByMenu(MainWindow& w) { ChooseFromMenu(w, Qt::Key_F, Qt::Key_X); }
};

TEST_F(SettingsCloseTest, WhatVarnelSettingsSetWroteMeanwhileSurvives) {
  WriteBytes(File(), "[Option]\r\nUsbPort=0\r\nShowLogSheet=0\r\n");
  MainWindow& w = Start();
  ASSERT_EQ(RunVarnel({"settings", "set", "Option", "UsbPort", "9"}, dir).exit_code, 0);
  ASSERT_EQ(RunVarnel({"settings", "set", "Mine", "Key", "hello"}, dir).exit_code, 0);
  w.SetLogSheetVisible(true);  // changed by this run: the window's value goes in
  ExitByMenu(w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompter.shown.empty());
  const IniStore after(File());
  EXPECT_EQ(after.ReadString("Option", "UsbPort", ""), "9");
  EXPECT_EQ(after.ReadString("Mine", "Key", ""), "hello");
  EXPECT_EQ(after.ReadString("Option", "ShowLogSheet", ""), "1");
  EXPECT_EQ(after.ReadString("General", "WinWidth", ""), "800");
}

// A file of more lines than any settings file has cannot be read at start;
// mended by hand while the window runs, it stays unless the operator lets
// the defaults replace it.
TEST_F(SettingsCloseTest, AFileUnreadableAtStartIsReplacedOnlyOnYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    WriteBytes(File(), std::string((1 << 20) + 1, '\n'));
    MainWindow& w = Start();
    const std::string mended = "[Mine]\r\nKey=hello\r\n";
    WriteBytes(File(), mended);
    prompter.answers = {yes ? Answer::Yes : Answer::No};
    prompter.shown.clear();
    ExitByMenu(w);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, "yesno");
    EXPECT_EQ(prompter.shown[0].text, AskReplaceUnreadableSettingsText(File()));
    if (yes) {
      const IniStore after(File());
      EXPECT_FALSE(after.ValueExists("Mine", "Key"));
      EXPECT_EQ(after.ReadString("General", "WinWidth", ""), "800");
    } else {
      EXPECT_EQ(ReadBytes(File()), mended);
    }
    window.reset();
  }
}

}  // namespace
}  // namespace varnel::ui::testing
