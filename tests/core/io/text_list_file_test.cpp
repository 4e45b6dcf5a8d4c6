#include "core/text/text_list_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(TextListFile, SavesCp932LinesAndLoadsThemBack) {
  TempDir dir;
  const std::string path = dir.File("list.csv");
  const std::vector<std::string> lines = {"\"日付\",\"日の出\"", "", "\"01/01(月)\",\"06:50\""};
  ASSERT_TRUE(SaveListToFile(path, lines));
  EXPECT_EQ(ReadBytes(path),
            "\"\x93\xFA\x95\x74\",\"\x93\xFA\x82\xCC\x8F\x6F\"\r\n\r\n\"01/01(\x8C\x8E)\",\"06:50\"\r\n");
  std::vector<std::string> back = {"stale"};
  ASSERT_TRUE(LoadListFromFile(path, back));
  EXPECT_EQ(back, lines);
}

TEST(TextListFile, FailuresLeaveListAndFileAlone) {
  TempDir dir;
  std::vector<std::string> list = {"keep"};
  EXPECT_FALSE(LoadListFromFile(dir.File("missing.txt"), list));
  EXPECT_FALSE(LoadListFromFile(dir.path(), list));
  EXPECT_EQ(list, std::vector<std::string>{"keep"});

  std::string error;
  EXPECT_FALSE(SaveListToFile(dir.File("missing/x.txt"), list, &error));
  EXPECT_NE(error.find("missing/x.txt"), std::string::npos);
  EXPECT_FALSE(SaveListToFile("/dev/full", list, &error));
}

}  // namespace
}  // namespace varnel
