// The real parts behind the window: the settings file in the config folder
// and the help pages beside the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"
#include "ui/adapters/app_services.h"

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
    first.settings().Flush();
  }
  EXPECT_TRUE(fs::exists(dir / "varnel-utility.ini"));
  AppServices second(dir.string(), "/nonexistent");
  EXPECT_EQ(second.settings().ReadInt("option", "usbport", 0), 3);
  EXPECT_EQ(second.settings().ReadString("TxStrHistory", "Item1", ""), "!Q");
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
