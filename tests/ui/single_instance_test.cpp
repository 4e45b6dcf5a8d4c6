// A second start of the program ends at once with status 255 while the first runs.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>

namespace {

TEST(ProgramStart, SecondInstanceEndsAtOnceWithStatus255) {
  const auto dir = std::filesystem::temp_directory_path() / ("vu-instance-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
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
  std::filesystem::remove_all(dir);
}

// A lock that cannot be used (here a folder in its place) is no second
// start: the program says why instead of ending silently with 255.
TEST(ProgramStart, UnusableLockIsShownNotTakenForASecondInstance) {
  const auto dir = std::filesystem::temp_directory_path() / ("vu-badlock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / ("varnel-utility-" + std::to_string(::getuid()) + ".lock"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.string()));
  env.insert("VARNEL_CONFIG_DIR", QString::fromStdString((dir / "config").string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(VARNEL_BINARY_DIR "/app/varnel-utility", {});
  ASSERT_TRUE(program.waitForStarted(10000));
  QByteArray err;
  for (int i = 0; i < 400 && !err.contains(".lock"); ++i) {
    if (program.state() != QProcess::Running && program.exitCode() == 255) break;
    program.waitForReadyRead(25);
    err += program.readAllStandardError();
  }
  EXPECT_TRUE(err.contains(".lock")) << err.toStdString();
  EXPECT_FALSE(program.state() != QProcess::Running && program.exitCode() == 255);
  program.kill();
  program.waitForFinished(5000);
  std::filesystem::remove_all(dir);
}

}  // namespace
