#include "core/io/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
      {"a\r", {"a"}},
      {"a\rb\rc\nd", {"a", "b", "c", "d"}},
      {"\r\r\n\n", {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
    EXPECT_EQ(CountLines(c.text), c.lines.size());  // what the line limit counts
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
    EXPECT_EQ(e.Problem(), FileProblem(path, FileAction::Save, FileReason::System, ENOENT));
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

// What is not a regular file is refused at once, for reading and for
// saving, with the file's name and what it is: a pipe would block, a device
// would take the bytes somewhere else or never end.
TEST(FileTypes, NonRegularFilesAreRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe.dat", dir.File("to-pipe.dat"));
  std::filesystem::create_directory(dir.File("folder.dat"));
  struct Case {
    std::string path;
    FileReason reason;
  };
  std::vector<Case> cases = {
      {fifo, FileReason::NotRegularFile},
      {dir.File("to-pipe.dat"), FileReason::NotRegularFile},
      {dir.File("folder.dat"), FileReason::Folder},
  };
  for (const char* dev : {"/dev/null", "/dev/full", "/dev/zero"}) {
    if (std::filesystem::exists(dev)) cases.push_back({dev, FileReason::NotRegularFile});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      ReadFileBytes(c.path);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Problem(), FileProblem(c.path, FileAction::Read, c.reason));
    }
    try {
      WriteFileAtomic(c.path, "data");
      ADD_FAILURE() << "save";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Problem(), FileProblem(c.path, FileAction::Save, c.reason));
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.dat")));
}

// A link whose target does not exist yet (a share not mounted, a file not
// made) stays a link; the file is made where it points.
TEST(WriteFileAtomic, DanglingLinkKeepsTheLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("share"));
  std::filesystem::create_symlink("share/real.dat", dir.File("link.dat"));
  std::filesystem::create_symlink(dir.File("link.dat"), dir.File("link2.dat"));  // a chain
  WriteFileAtomic(dir.File("link2.dat"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.dat")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link2.dat")));
  EXPECT_EQ(ReadBytes(dir.File("share/real.dat")), "new");
  // A loop of links is an error, not a hang.
  std::filesystem::create_symlink("loop-b", dir.File("loop-a"));
  std::filesystem::create_symlink("loop-a", dir.File("loop-b"));
  EXPECT_THROW(WriteFileAtomic(dir.File("loop-a"), "x"), FileError);
}

// The one rule for links of every file the program writes.
TEST(SaveTarget, FollowsLinksToWhereTheFileGoes) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("share/sub"));
  WriteBytes(dir.File("share/old.dat"), "old");
  struct Case {
    const char* name;
    const char* link;     // where the link "x.dat" points; nullptr for no link
    std::string target;   // the file a save replaces or creates; empty for an error
    FileReason reason;    // why the error says it cannot be saved
    const char* folder;   // the missing folder it names, for LinkFolderMissing
  };
  const Case cases[] = {
      {"no link", nullptr, dir.File("x.dat"), FileReason::System, ""},
      {"a link to a file", "share/old.dat", dir.File("share/old.dat"), FileReason::System, ""},
      {"a link to nothing yet", "share/new.dat", dir.File("share/new.dat"), FileReason::System, ""},
      {"an absolute link", "/nonexistent-folder-x/a.dat", "", FileReason::LinkFolderMissing,
       "/nonexistent-folder-x"},
      {"a link into a folder that does not exist", "none/a.dat", "", FileReason::LinkFolderMissing, ""},
      {"a link to itself", "x.dat", "", FileReason::LinkLoop, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir.File("x.dat"));
    if (c.link) std::filesystem::create_symlink(c.link, dir.File("x.dat"));
    if (!c.target.empty()) {
      EXPECT_EQ(SaveTarget(dir.File("x.dat")), c.target);
      continue;
    }
    try {
      SaveTarget(dir.File("x.dat"));
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), dir.File("x.dat"));
      EXPECT_EQ(e.Problem().action, FileAction::Save);
      EXPECT_EQ(e.Problem().reason, c.reason);
      if (*c.folder) EXPECT_EQ(e.Problem().folder, c.folder);
    }
    // The save refuses it the same way and leaves the link alone.
    EXPECT_THROW(WriteFileAtomic(dir.File("x.dat"), "new"), FileError);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("x.dat")));
  }
  // A relative link in a linked folder counts from where the link stands.
  std::filesystem::create_symlink("share/sub", dir.File("linked"));
  std::filesystem::create_symlink("../old.dat", dir.File("share/sub/up.dat"));
  WriteFileAtomic(dir.File("linked/up.dat"), "new");
  EXPECT_EQ(ReadBytes(dir.File("share/old.dat")), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("share/sub/up.dat")));
}

// File names up to the file system's limit can be saved: the temporary
// name is short whatever the target's.
TEST(WriteFileAtomic, LongestFileNamesCanBeSaved) {
  TempDir dir;
  for (const size_t length : {size_t{243}, size_t{250}, size_t{255}}) {
    const std::string path = dir.File(std::string(length - 4, 'a') + ".dat");
    WriteFileAtomic(path, "x");
    EXPECT_EQ(ReadBytes(path), "x") << length;
  }
}

// A save killed between writing and renaming leaves its temporary file;
// the next save of that file removes it, and nothing of other files.
TEST(WriteFileAtomic, LeftoversOfAKilledSaveGoAtTheNextSave) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  WriteBytes(path, "old");
  const std::string mine = dir.File(TemporaryPrefix("a.dat") + "k1ll3d00");
  const std::string old_form = dir.File(".a.dat.tmpk1ll3d00");
  const std::string other = dir.File(TemporaryPrefix("b.dat") + "k1ll3d00");
  for (const auto& f : {mine, old_form, other}) WriteBytes(f, "half");
  WriteFileAtomic(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_FALSE(std::filesystem::exists(old_form));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_LT(TemporaryPrefix(std::string(255, 'x')).size(), 16u);
}

// The program never writes a file it would refuse to read.
TEST(WriteFileAtomic, MoreThanTheReadLimitIsRefused) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  WriteBytes(path, "old");
  EXPECT_THROW(WriteFileAtomic(path, std::string(kMaxFileBytes + 1, '\n')), FileError);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.dat"});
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
