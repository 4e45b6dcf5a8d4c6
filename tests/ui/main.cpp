// The window tests run in one QApplication on the offscreen platform, with a
// set of fonts that does not depend on the machine (tests/ui/fonts.conf.in):
// VARNEL_TEST_FONTS=noto adds the Noto CJK fonts to those scripts/setup
// installs. A set whose fonts are missing stops the run, so a pass meant to
// test with the Noto fonts cannot pass without them. Qt's warning that a
// grid was asked to edit a cell it cannot fails the test that caused it: the
// program made it on every Enter in a cell editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QtMessageHandler qt_handler = nullptr;

void FailOnNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("edit: editing failed"))) ADD_FAILURE() << "Qt: " << message.toStdString();
  qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const char* chosen = std::getenv("VARNEL_TEST_FONTS");
  const std::string set = chosen && *chosen ? chosen : "base";
  if (set != "base" && set != "noto") {
    std::fprintf(stderr, "VARNEL_TEST_FONTS=%s: no such font set (base, noto)\n", set.c_str());
    return 2;
  }
  const std::string conf = VARNEL_BINARY_DIR "/tests/ui/fonts-" + set + ".conf";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  QApplication app(argc, argv);
  qt_handler = qInstallMessageHandler(FailOnNoise);
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const QStringList families = QFontDatabase::families();
  for (const char* needed : {"IPAGothic", set == "noto" ? "Noto Sans Mono CJK JP" : "IPAGothic"}) {
    if (!families.contains(QString::fromUtf8(needed))) {
      std::fprintf(stderr, "font set %s (%s): %s is not installed (scripts/setup installs it)\n", set.c_str(),
                   conf.c_str(), needed);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
