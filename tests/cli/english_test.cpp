// The command line's English for the messages the link still gives as text.

#include <gtest/gtest.h>

#include <string>

#include "cli/english.h"
#include "core/common/prompter.h"
#include "core/session/checked_send.h"

namespace {

using varnel::cli::InEnglish;

TEST(InEnglish, TheLinksMessages) {
  const struct Case {
    std::string japanese;
    const char* english;
  } cases[] = {
      {std::string(varnel::kBackupFailedText) + ": /c/backups: no such file",
       "the backup of the device's programme failed: /c/backups: no such file"},
      {"something else", "something else"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.japanese);
    EXPECT_EQ(InEnglish(c.japanese), c.english);
  }
}

}  // namespace
