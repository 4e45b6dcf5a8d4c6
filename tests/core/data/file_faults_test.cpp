// Saving and reading files when the file system or the file itself is at
// fault: a full disk, a rename that fails, a folder that does not exist, a
// device that takes nothing, and files that are no data files at all. A
// failed save names the file, keeps the previous file byte for byte and
// leaves no temporary file; a bad file gives a clear outcome.
//
// The tests run as root in CI, where permission bits deny nothing; the
// faults are made with a small tmpfs (in a mount namespace of a child
// process, where mounting is allowed), a file size limit, a folder in the
// target's place and a file mounted over the target.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/data/programme_files.h"
#include "core/data/programme_pair.h"
#include "core/io/text_file.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "core/text/text_list_file.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// One way of saving a file: nullopt on success, else the message shown.
struct Saver {
  const char* name;
  std::function<std::optional<std::string>(const std::string& path)> save;
};

std::vector<Saver> Savers() {
  return {
      {"data file",
       [](const std::string& path) -> std::optional<std::string> {
         auto d = test::FullDataSet();
         try {
           WriteDataFile(path, *d);
         } catch (const FileError& e) {
           return e.what();
         }
         return std::nullopt;
       }},
      {"received programme (data file alone)",
       [](const std::string& path) -> std::optional<std::string> {
         auto d = test::FullDataSet();
         try {
           WriteProgrammePair(path, "", *d);
         } catch (const FileError& e) {
           return e.what();
         }
         return std::nullopt;
       }},
      {"settings file",
       [](const std::string& path) -> std::optional<std::string> {
         try {
           WriteSettingsFile(path, HdrInfo{});
         } catch (const FileError& e) {
           return e.what();
         }
         return std::nullopt;
       }},
      {"text list (CSV export)",
       [](const std::string& path) -> std::optional<std::string> {
         std::vector<std::string> lines(20000, "\"2026/12/16\",\"東京\",\"06:47\",\"16:31\",\"9:44\"");
         try {
           SaveListToFile(path, lines);
         } catch (const FileError& e) {
           return e.what();
         }
         return std::nullopt;
       }},
  };
}

const std::string kPrevious = "[General]\r\nVersion=010\r\n[Schedule]\r\nSize=0\r\n";

// Checks made in a child process, reported by its exit code: 0 passed,
// 77 the fault could not be set up, anything else the number of the failed
// check.
constexpr int kSkip = 77;
int RunInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// A private mount namespace, so that mounts made here vanish with the child.
bool PrivateMounts() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The failed save: the message names the file, the previous file is
// unchanged and the folder holds nothing new. 0 when all holds.
int CheckFailedSave(const Saver& s, const std::string& folder, const std::string& path, int files_before = 1) {
  const auto message = s.save(path);
  if (!message) return 1;
  if (message->find(path) == std::string::npos) return 2;
  if (ReadBytes(path) != kPrevious) return 3;
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
  if (entries != files_before) return 4;
  return 0;
}

TEST(FileFaults, SaveOnAFullDiskKeepsThePreviousFile) {
  for (const Saver& s : Savers()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    const int rc = RunInChild([&] {
      if (!PrivateMounts()) return kSkip;
      if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=16k") != 0) return kSkip;
      const std::string path = dir.File("a.dat");
      WriteBytes(path, kPrevious);
      // Fill what room is left.
      FILE* filler = std::fopen(dir.File("filler").c_str(), "wb");
      if (!filler) return kSkip;
      const std::string block(512, 'f');
      while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
      }
      std::fclose(filler);
      return CheckFailedSave(s, dir.path(), path, 2);
    });
    if (rc != kSkip) {
      EXPECT_EQ(rc, 0);
      continue;
    }
    // No mounting here: a file size limit stands in for the full disk.
    const std::string path = dir.File("a.dat");
    WriteBytes(path, kPrevious);
    test::FileSizeLimit limit(8);
    EXPECT_EQ(CheckFailedSave(s, dir.path(), path), 0);
  }
}

TEST(FileFaults, FailingRenameKeepsThePreviousFile) {
  for (const Saver& s : Savers()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    // A file mounted over the target cannot be renamed over (EBUSY).
    const int rc = RunInChild([&] {
      if (!PrivateMounts()) return kSkip;
      const std::string path = dir.File("a.dat");
      const std::string other = dir.path() + "-over";
      WriteBytes(path, kPrevious);
      WriteBytes(other, kPrevious);
      const bool mounted = ::mount(other.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
      const int result = mounted ? CheckFailedSave(s, dir.path(), path) : kSkip;
      if (mounted) ::umount(path.c_str());
      ::unlink(other.c_str());
      return result;
    });
    if (rc != kSkip) {
      EXPECT_EQ(rc, 0);
    }
  }
}

TEST(FileFaults, FolderInTheTargetsPlaceStays) {
  for (const Saver& s : Savers()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    const std::string path = dir.File("a.dat");
    fs::create_directory(path);
    WriteBytes(path + "/inside", kPrevious);
    const auto message = s.save(path);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find(path), std::string::npos) << *message;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(ReadBytes(path + "/inside"), kPrevious);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.dat"});
  }
}

TEST(FileFaults, MissingFolderAndFullDevice) {
  for (const Saver& s : Savers()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    const std::string missing = dir.File("no-such-folder/a.dat");
    auto message = s.save(missing);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find(missing), std::string::npos) << *message;
    EXPECT_TRUE(dir.Entries().empty());

    if (!fs::exists("/dev/full")) continue;
    message = s.save("/dev/full");
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("/dev/full"), std::string::npos) << *message;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

// A received programme is written as a pair: when either file cannot take
// its place, neither target changes, the message names the file the
// operator gave (not a temporary one) and no temporary file stays.
TEST(FileFaults, ProgrammePairChangesBothFilesOrNeither) {
  struct Case {
    const char* name;
    const char* dat;
    const char* cfg;
    std::function<void(const TempDir&)> arrange;
    const char* named;  // the file the message names
  };
  const std::string long_name(240, 'x');
  const Case cases[] = {
      {"a folder where the data file goes", "a.dat", "a.cfg",
       [](const TempDir& d) { fs::create_directory(d.File("a.dat")); }, "a.dat"},
      {"a folder where the settings file goes", "a.dat", "a.cfg",
       [](const TempDir& d) { fs::create_directory(d.File("a.cfg")); }, "a.cfg"},
      {"a pipe where the settings file goes", "a.dat", "a.cfg",
       [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("a.cfg").c_str(), 0600), 0); }, "a.cfg"},
      {"no folder for the data file", "none/a.dat", "a.cfg", [](const TempDir&) {}, "none/a.dat"},
      {"no folder for the settings file", "a.dat", "none/a.cfg", [](const TempDir&) {}, "none/a.cfg"},
      {"a link into a folder that does not exist as the data file", "a.dat", "a.cfg",
       [](const TempDir& d) { fs::create_symlink("none/a.dat", d.File("a.dat")); }, "a.dat"},
      {"a loop of links as the settings file", "a.dat", "a.cfg",
       [](const TempDir& d) { fs::create_symlink("a.cfg", d.File("a.cfg")); }, "a.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const char* f : {"a.dat", "a.cfg"}) WriteBytes(dir.File(f), kPrevious);
    fs::remove(dir.File(c.dat));
    fs::remove(dir.File(c.cfg));
    c.arrange(dir);
    const std::vector<std::string> before = dir.Entries();
    auto d = test::FullDataSet();
    try {
      WriteProgrammePair(dir.File(c.dat), dir.File(c.cfg), *d);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), dir.File(c.named));
      EXPECT_EQ(e.Problem().action, FileAction::Save);
    }
    EXPECT_EQ(dir.Entries(), before);
    for (const char* f : {"a.dat", "a.cfg"}) {
      std::error_code ec;  // a loop of links has no status
      if (fs::is_regular_file(dir.File(f), ec)) {
        EXPECT_TRUE(ReadBytes(dir.File(f)) == kPrevious) << f << " changed";
      }
    }
  }

  // Links to files not made yet (the backup folder on a share) stay links;
  // the files are made where they point.
  {
    TempDir dir;
    fs::create_directory(dir.File("share"));
    fs::create_symlink("share/b.dat", dir.File("a.dat"));
    fs::create_symlink(dir.File("share/b.cfg"), dir.File("a.cfg"));
    auto d = test::FullDataSet();
    WriteProgrammePair(dir.File("a.dat"), dir.File("a.cfg"), *d);
    EXPECT_TRUE(fs::is_symlink(dir.File("a.dat")));
    EXPECT_TRUE(fs::is_symlink(dir.File("a.cfg")));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.cfg", "a.dat", "share"}));
    EXPECT_NE(ReadBytes(dir.File("share/b.dat")).find("[Schedule]"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir.File("share/b.cfg")).size(), 16u);
  }

  // Names as long as the file system allows still get their temporary
  // files beside them.
  TempDir dir;
  auto d = test::FullDataSet();
  WriteProgrammePair(dir.File(long_name + ".dat"), dir.File(long_name + ".cfg"), *d);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{long_name + ".cfg", long_name + ".dat"}));
}

// A save reads the file it writes over first, to keep what the program
// does not write itself. What stops that reading stops the save: it is told
// as the save's failure (not as a read the operator never asked for),
// naming the file given, and nothing is written.
TEST(FileFaults, WhatStopsReadingTheFileSavedOverIsTheSavesFailure) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> arrange;  // gives the path to save to
    FileReason reason;
    int error;
  };
  const Case cases[] = {
      {"a name too long for the file system", [](const TempDir& d) { return d.File(std::string(300, 'a') + ".dat"); },
       FileReason::System, ENAMETOOLONG},
      {"a path through a plain file",
       [](const TempDir& d) {
         WriteBytes(d.File("plain"), kPrevious);
         return d.File("plain/a.dat");
       },
       FileReason::System, ENOTDIR},
      {"a file of more lines than are read",
       [](const TempDir& d) {
         WriteBytes(d.File("a.dat"), std::string(kMaxFileLines + 1, '\n'));
         return d.File("a.dat");
       },
       FileReason::TooManyLines, 0},
  };
  const std::pair<const char*, std::function<void(const std::string&)>> saves[] = {
      {"data file", [](const std::string& path) { WriteDataFile(path, *test::FullDataSet()); }},
      {"data file, bytes of no encoding checked", [](const std::string& path) { WriteProgramme(path, *test::FullDataSet()); }},
      {"received programme", [](const std::string& path) { WriteProgrammePair(path, "", *test::FullDataSet()); }},
  };
  for (const Case& c : cases) {
    for (const auto& [save_name, save] : saves) {
      SCOPED_TRACE(std::string(c.name) + ", " + save_name);
      TempDir dir;
      const std::string path = c.arrange(dir);
      const std::vector<std::string> before = dir.Entries();
      try {
        save(path);
        ADD_FAILURE() << "saved";
      } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_EQ(e.Problem().action, FileAction::Save) << "told as a read";
        EXPECT_EQ(e.Problem().reason, c.reason);
        EXPECT_EQ(e.Problem().error, c.error);
      }
      EXPECT_EQ(dir.Entries(), before);
    }
  }
}

// Reading files that are not what they claim to be: the data set is either
// read from what the file holds or left alone with a message that names the
// file; nothing crashes and nothing reads forever.
TEST(FileFaults, BadDataFilesHaveAClearOutcome) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  const std::string good =
      "[Schedule]\r\nData1=2026/01/01,2026/12/31,0x007f,0x0000,0\r\nSize=1\r\n"
      "[TimeTable1]\r\nStep1=1,08:30:00,0\r\nRem1=朝\r\nStep2=1,09:00:00,1\r\nRem2=昼\r\nSize=2\r\n";
  constexpr int kRefused = -1;
  struct Case {
    const char* name;
    std::string bytes;
    int steps;  // steps of table 1 after reading, or kRefused
  };
  const Case cases[] = {
      {"not a data file", "\x89PNG\r\n\x1a\n" + binary, kRefused},
      {"an empty file", "", kRefused},
      {"a general settings file", "00000000000013\r\n", kRefused},
      {"cut short in its first line", good.substr(0, 5), kRefused},
      // "Size" comes after the steps: a section cut short reads as empty.
      {"truncated in the middle of a line", good.substr(0, good.find("09:00") + 2), 0},
      {"truncated in a UTF-16 character", std::string("\xFF\xFE[\0S\0", 6) + "\x63", kRefused},
      {"UTF-8 without a byte order mark", good, 2},
      {"UTF-16 without a byte order mark", std::string("[\0S\0c\0h\0]\0", 10), kRefused},
      {"a line of 1 MB", "[TimeTable1]\r\nStep1=1,08:30:00,0\r\nRem1=" + std::string(1 << 20, 'x') +
                             "\r\nSize=1\r\n", 1},
      {"only a section of another program", "[Memo]\r\nText=1\r\n", kRefused},
      {"only the last pattern", "[pattern50]\r\nSize=0\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteBytes(path, c.bytes);
    auto d = std::make_unique<DeviceData>();
    d->Tables[0].Steps[5].Kind = kStepClock;  // replaced by what the file holds
    if (c.steps == kRefused) {
      try {
        ReadDataFile(path, *d);
        ADD_FAILURE() << "read as a data file";
      } catch (const FileError& e) {
        EXPECT_EQ(e.Problem(), FileProblem(path, FileAction::Read, FileReason::NotDataFile));
      }
      EXPECT_EQ(d->Tables[0].Steps[5].Kind, kStepClock);  // left alone
      continue;
    }
    ASSERT_TRUE(ReadDataFile(path, *d));
    int steps = 0;
    while (steps < kStepCount && d->Tables[0].Steps[steps].Kind != kStepUnset) ++steps;
    EXPECT_EQ(steps, c.steps);
    // A comment is read whole, however long its line.
    if (c.steps > 0 && c.bytes.find("Rem1=x") != std::string::npos) {
      EXPECT_EQ(d->Tables[0].Steps[0].Comment, std::string(1 << 20, 'x'));
    }
  }
}

TEST(FileFaults, EndlessOrHugeFilesAreRefusedWithTheirName) {
  TempDir dir;
  const std::string huge = dir.File("huge.dat");
  {
    // 100 MB of schedule lines, made sparse so the disk is not filled.
    WriteBytes(huge, "[Schedule]\r\nSize=1\r\nData1=");
    fs::resize_file(huge, 100u << 20);
  }
  // A file of line ends only: small, but every line would cost memory.
  const std::string lines = dir.File("lines.dat");
  WriteBytes(lines, std::string(kMaxFileLines + 1, '\n'));
  std::vector<std::string> paths = {huge, lines};
  if (fs::exists("/dev/zero")) paths.push_back("/dev/zero");
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    auto d = std::make_unique<DeviceData>();
    d->Tables[0].Steps[0].Kind = kStepClock;
    try {
      ReadDataFile(path, *d);
      FAIL() << "expected a FileError";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    EXPECT_EQ(d->Tables[0].Steps[0].Kind, kStepClock);  // nothing read, nothing lost

    HdrInfo hdr;
    hdr.Area = 40;
    EXPECT_THROW(ReadSettingsFile(path, hdr), FileError);
    EXPECT_EQ(hdr.Area, 40);
    EXPECT_THROW(IniStore{path}, FileError);  // the program's own settings file
  }
  // The program never writes what it would refuse to read: a save over a
  // file of nearly as many lines as are read, which the writer's lines
  // would take past that, is refused and the file stays.
  {
    const std::string near = dir.File("near.dat");
    WriteBytes(near, std::string(kMaxFileLines - 10, '\n'));
    auto d = test::FullDataSet();
    EXPECT_THROW(WriteDataFile(near, *d), FileError);
    EXPECT_EQ(fs::file_size(near), kMaxFileLines - 10);
  }
  // A save over a device that reads endlessly fails with its name as well.
  if (fs::exists("/dev/full")) {
    auto d = test::FullDataSet();
    EXPECT_THROW(WriteDataFile("/dev/full", *d), FileError);
  }
}

}  // namespace
}  // namespace varnel
