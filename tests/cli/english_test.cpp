// The command line's English for the messages the core writes in Japanese.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "cli/english.h"
#include "core/data/data_file.h"
#include "core/common/date_value.h"
#include "core/data/settings_file.h"
#include "core/io/atomic_file.h"
#include "core/io/file_error.h"
#include "core/io/text_file.h"
#include "core/text/text_list_file.h"
#include "core/link/exchange.h"
#include "core/link/transfers.h"
#include "core/common/prompter.h"
#include "core/data/ini_store.h"
#include "core/session/checked_send.h"
#include "tests/support/temp_dir.h"

namespace {

using varnel::cli::InEnglish;

TEST(InEnglish, TheCoresMessagesAndTheDataTheyName) {
  const struct Case {
    std::string japanese;
    const char* english;
  } cases[] = {
      {varnel::kNoAnswerText, "the device does not answer"},
      {varnel::kBadTimeText, "not a valid time"},
      {varnel::kPtnFailedText, "receiving a pattern failed"},
      {varnel::kErrorCaption, "error"},
      {varnel::kWarningCaption, "warning"},
      {varnel::FileError("/tmp/a b.dat", "ファイルがありません").what(), "/tmp/a b.dat: no such file"},
      {std::string(varnel::kBackupFailedText) + ": " + varnel::kNoFolderOpen + "/c/backups" +
           varnel::kNoFolderClose + "Not a directory",
       "the backup of the device's programme failed: cannot create the folder /c/backups: Not a directory"},
      {varnel::FileError("x.cfg", varnel::kNotSettingsText).what(), "x.cfg: not a general settings file"},
      {varnel::DataFileNotesText("n.dat", {"[TimeTable1] Step1: x"}),
       "n.dat: what follows could not be read and is lost when the file is saved over\n\n[TimeTable1] Step1: x"},
      {varnel::FileError("/r/o.dat", "保存できません (Permission denied)").what(),
       "/r/o.dat: cannot save it (Permission denied)"},
      {varnel::FileError("big.dat", "読み込めません (ファイルが大きすぎます)").what(),
       "big.dat: cannot read it (the file is too large)"},
      // Names from the file stay as they are; only the program's words change.
      {std::string("ファイル「p.dat」: [スケジュール] Sch1: ") + varnel::kBadDateText + " (2024/13/01)",
       "p.dat: [スケジュール] Sch1: not a valid date (2024/13/01)"},
      // A path that looks like a message is data.
      {varnel::FileError("応答がありません", "ファイルがありません").what(), "応答がありません: no such file"},
      {varnel::DataFileNotesText("u.dat", {varnel::ProblemText(varnel::FileProblem::kBadBytesNoMark, 3) +
                                             varnel::kBadBytesReadAsText}),
       "u.dat: what follows could not be read and is lost when the file is saved over\n\n"
       "line 3 holds bytes that are neither UTF-8 nor CP932 (they were read as U+FFFD)"},
      {varnel::FileError("b.ini", varnel::ProblemText(varnel::FileProblem::kBadBytesUtf8, 12)).what(),
       "b.ini: line 12 holds bytes that are no UTF-8"},
      {"something else", "something else"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.japanese);
    EXPECT_EQ(InEnglish(c.japanese), c.english);
  }
}

// What the file layer really says about files it cannot read or save reaches
// the command line in English, every word of it but the file's name.
TEST(InEnglish, EveryReasonOfTheFileLayer) {
  varnel::test::TempDir dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big(varnel::kMaxFileBytes + 1, 'x');
  std::string many_lines(varnel::kMaxFileLines + 1, '\n');
  const struct Case {
    const char* name;
    std::function<void()> fault;
    std::string english;
  } cases[] = {
      {"read a folder", [&] { varnel::ReadFileBytes(dir.path()); }, dir.path() + ": cannot read it (a folder)"},
      {"read a pipe", [&] { varnel::ReadFileBytes(fifo); }, fifo + ": cannot read it (not a regular file)"},
      {"save over a folder", [&] { varnel::WriteFileAtomic(dir.path(), "x"); },
       dir.path() + ": cannot save it (a folder)"},
      {"save over a pipe", [&] { varnel::WriteFileAtomic(fifo, "x"); },
       fifo + ": cannot save it (not a regular file)"},
      {"save too much", [&] { varnel::WriteFileAtomic(dir.File("big"), big); },
       dir.File("big") + ": cannot save it (the file is too large)"},
      {"save too many lines", [&] { varnel::WriteTextFile(dir.File("lines"), many_lines); },
       dir.File("lines") + ": cannot save it (too many lines)"},
      {"save settings with no name", [&] { varnel::IniStore().Save(); }, ": no file name to save to"},
      {"save through a loop of links",
       [&] {
         std::filesystem::create_symlink("loop", dir.File("loop"));
         varnel::WriteFileAtomic(dir.File("loop"), "x");
       },
       dir.File("loop") + ": cannot save it (the symbolic links form a loop)"},
      {"save through a link into a missing folder",
       [&] {
         std::filesystem::create_symlink("none/a.dat", dir.File("link"));
         varnel::WriteFileAtomic(dir.File("link"), "x");
       },
       dir.File("link") + ": cannot save it (the folder " + dir.File("none") + " the link points into does not exist)"},
      {"read a list with bytes that are no UTF-16",
       [&] {
         std::ofstream(dir.File("list.txt"), std::ios::binary) << std::string("\xFF\xFE" "A\0\n\0\x00\xD8", 8);
         varnel::LoadListFromFile(dir.File("list.txt"));
       },
       dir.File("list.txt") + ": cannot read it (line 2 holds bytes that are no UTF-16)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.fault();
      ADD_FAILURE() << "no error";
    } catch (const varnel::FileError& e) {
      EXPECT_EQ(InEnglish(e.what()), c.english);
    }
  }
}

}  // namespace
