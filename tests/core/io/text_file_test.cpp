#include "core/io/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/io/atomic_file.h"
#include "core/io/file_error.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(SplitLines, AcceptsEveryLineEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(ReadFileBytes, MissingFileIsNoFileAndAFolderIsAnError) {
  TempDir dir;
  EXPECT_FALSE(ReadFileBytes(dir.File("none.dat")).has_value());
  try {
    ReadFileBytes(dir.path());
    FAIL() << "reading a folder must fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), dir.path());
    EXPECT_NE(std::string(e.what()).find(dir.path()), std::string::npos);
  }
}

TEST(WriteFileAtomic, CreatesReplacesAndKeepsPermissions) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  WriteFileAtomic(path, "first");
  EXPECT_EQ(ReadBytes(path), "first");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  WriteFileAtomic(path, "second");
  EXPECT_EQ(ReadBytes(path), "second");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.dat"});
}

TEST(WriteFileAtomic, WriteProtectedFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions deny nothing to root";
  TempDir dir;
  const std::string path = dir.File("ro.dat");
  WriteBytes(path, "protected");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_THROW(WriteFileAtomic(path, "new"), FileError);
  EXPECT_EQ(ReadBytes(path), "protected");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ro.dat"});
}

TEST(WriteFileAtomic, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir.File("real.dat"), "old");
  std::filesystem::create_symlink("real.dat", dir.File("link.dat"));
  WriteFileAtomic(dir.File("link.dat"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.dat")));
  EXPECT_EQ(ReadBytes(dir.File("real.dat")), "new");
}

TEST(WriteFileAtomic, FailureNamesTheFileAndLeavesNothingBehind) {
  TempDir dir;
  const std::string path = dir.File("no-such-folder/a.dat");
  try {
    WriteFileAtomic(path, "x");
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), path);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    EXPECT_FALSE(e.Reason().empty());
  }
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(WriteFileAtomic, WriteFailingPartWayKeepsThePreviousFile) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  const std::string previous = "[Schedule]\r\nSize=0\r\n";
  WriteBytes(path, previous);
  {
    test::FileSizeLimit limit(64);
    EXPECT_THROW(WriteFileAtomic(path, std::string(10000, 'x')), FileError);
  }
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.dat"});
}

TEST(WriteFileAtomic, DeviceIsWrittenDirectlyAndAFullOneFails) {
  WriteFileAtomic("/dev/null", "ok");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_THROW(WriteFileAtomic("/dev/full", "data"), FileError);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(TextFile, WritesCp932AndReadsBack) {
  TempDir dir;
  const std::string path = dir.File("t.txt");
  WriteTextFile(path, "日付,時刻\r\n");
  EXPECT_EQ(ReadBytes(path), "\x93\xFA\x95\x74,\x8E\x9E\x8D\x8F\r\n");
  const auto back = ReadTextFile(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->text, "日付,時刻\r\n");
}

}  // namespace
}  // namespace varnel
