// The program's start: a second start ends at once with status 255 while the
// first runs, and says so; the command line's options and mistakes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

const QString kProgram = VARNEL_BINARY_DIR "/app/varnel-utility";

// With the runtime folder, and without it (the lock then lives in the
// user's cache folder).
TEST(ProgramStart, SecondInstanceSaysSoAndEndsWithStatus255) {
  for (const bool runtime_dir : {true, false}) {
    SCOPED_TRACE(runtime_dir ? "XDG_RUNTIME_DIR" : "no XDG_RUNTIME_DIR");
    const varnel::test::TempDir temp;
    const std::filesystem::path dir = temp.path();
    const std::filesystem::path lock_dir = runtime_dir ? dir : dir / ".cache/varnel-utility";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_CACHE_HOME");
    if (runtime_dir) env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.string()));
    env.insert("HOME", QString::fromStdString(dir.string()));
    env.insert("VARNEL_CONFIG_DIR", QString::fromStdString((dir / "config").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(kProgram, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The lock is taken before anything else; wait until its file is there.
    bool locked = false;
    for (int i = 0; i < 200 && !locked; ++i) {
      if (std::filesystem::is_directory(lock_dir)) {
        for (const auto& entry : std::filesystem::directory_iterator(lock_dir)) {
          locked = locked || entry.path().extension() == ".lock";
        }
      }
      if (!locked) QThread::msleep(25);
    }
    ASSERT_TRUE(locked);
    QThread::msleep(100);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(kProgram, {"spring.dat"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 255);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()), QString::fromUtf8("既に起動しています\n"));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
  }
}

// What the command line may hold; none of these shows a window.
TEST(ProgramStart, OptionsAndMistakesOfTheCommandLine) {
  const struct Case {
    QStringList args;
    int exit_code;
    const char* out_begins;
    const char* err_holds;
  } cases[] = {
      {{"--help"}, 0, "Usage: varnel-utility [FILE]", ""},
      {{"--version"}, 0, "varnel-utility ", ""},
      {{"--bogus"}, 2, "", "varnel-utility: unknown option '--bogus'"},
      {{"a.dat", "b.dat"}, 2, "", "one data file at most"},
  };
  const varnel::test::TempDir temp;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(temp.path()));
  env.insert("VARNEL_CONFIG_DIR", QString::fromStdString(temp.path() + "/config"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, c.args);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), c.exit_code);
    EXPECT_TRUE(p.readAllStandardOutput().startsWith(c.out_begins));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QString::fromUtf8(c.err_holds)));
  }
}

// A lock that cannot be used (here a folder in its place) is no second
// start: the program says why instead of ending silently with 255.
TEST(ProgramStart, UnusableLockIsShownNotTakenForASecondInstance) {
  const varnel::test::TempDir temp;
  const std::filesystem::path dir = temp.path();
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
}

}  // namespace
