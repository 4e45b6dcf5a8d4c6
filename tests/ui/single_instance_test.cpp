// A second start of the program ends at once with status 255 while the first runs.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

TEST(ProgramStart, SecondInstanceEndsAtOnceWithStatus255) {
  const varnel::test::TempDir temp;
  const std::filesystem::path dir = temp.path();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.string()));
  env.insert("VARNEL_CONFIG_DIR", QString::fromStdString((dir / "config").string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  const QString program = VARNEL_BINARY_DIR "/app/varnel-utility";

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted(10000));
  // The lock is taken before anything else; wait until its file is there.
  bool locked = false;
  for (int i = 0; i < 200 && !locked; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      locked = locked || entry.path().extension() == ".lock";
    }
    if (!locked) QThread::msleep(25);
  }
  ASSERT_TRUE(locked);
  QThread::msleep(100);

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 255);
  EXPECT_EQ(first.state(), QProcess::Running);

  first.kill();
  first.waitForFinished(5000);
}

}  // namespace
