// The real parts behind the window: the settings file in the config folder
// and the help pages beside the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/script_prompter.h"
#include "tests/support/temp_dir.h"
#include "ui/adapters/app_services.h"
#include "ui/qt_prompter.h"

namespace varnel::ui {
namespace {

namespace fs = std::filesystem;

TEST(AppServices, SettingsSurviveAStartAndCreateTheirFolder) {
  const test::TempDir temp;
  const fs::path dir = fs::path(temp.path()) / "config";
  {
    AppServices first(dir.string(), "/nonexistent");
    first.settings().WriteInt("Option", "UsbPort", 3);
    first.settings().WriteString("TxStrHistory", "Item1", "!Q");
    test::ScriptPrompter prompter;
    first.settings().Flush(prompter);
    EXPECT_TRUE(prompter.shown.empty());
  }
  EXPECT_TRUE(fs::exists(dir / "varnel-utility.ini"));
  AppServices second(dir.string(), "/nonexistent");
  EXPECT_EQ(second.settings().ReadInt("option", "usbport", 0), 3);
  EXPECT_EQ(second.settings().ReadString("TxStrHistory", "Item1", ""), "!Q");
}

// A settings file that cannot be read starts the program with the defaults,
// and the reason naming the file is there to be shown.
TEST(AppServices, AnUnreadableSettingsFileIsTold) {
  const test::TempDir temp;
  const fs::path dir = fs::path(temp.path()) / "config";
  fs::create_directories(dir / "varnel-utility.ini");
  AppServices services(dir.string(), "/nonexistent");
  QtPrompter words(nullptr);
  EXPECT_EQ(services.SettingsStartWarning(words),
            std::string(kSettingsUnreadableText) + "\nファイル「" + (dir / "varnel-utility.ini").string() +
                "」: 読み込めません (フォルダです)");
  EXPECT_EQ(services.settings().ReadInt("Option", "UsbPort", 7), 7);

  AppServices fresh((fs::path(temp.path()) / "new").string(), "/nonexistent");
  EXPECT_EQ(fresh.SettingsStartWarning(words), "");
}

TEST(AppServices, HelpPagesBesideTheProgramOrInstalled) {
  EXPECT_FALSE(AppServices::FindHelpDir(VARNEL_BINARY_DIR "/app").empty());
  EXPECT_TRUE(AppServices::FindHelpDir("/nonexistent").empty());
  const test::TempDir temp;
  const fs::path root = temp.path();
  fs::create_directories(root / "bin");
  fs::create_directories(root / "share/varnel-utility/help");
  std::ofstream(root / "share/varnel-utility/help/index.html") << "<html></html>";
  EXPECT_EQ(AppServices::FindHelpDir((root / "bin").string()), (root / "share/varnel-utility/help").string());
}

}  // namespace
}  // namespace varnel::ui
