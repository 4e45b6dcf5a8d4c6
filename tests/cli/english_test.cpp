// The command line's English for the messages the core writes in Japanese.

#include <gtest/gtest.h>

#include <string>

#include "cli/english.h"
#include "core/data/data_file.h"
#include "core/common/date_value.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "core/link/exchange.h"
#include "core/link/transfers.h"
#include "core/common/prompter.h"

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
      {"something else", "something else"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.japanese);
    EXPECT_EQ(InEnglish(c.japanese), c.english);
  }
}

}  // namespace
