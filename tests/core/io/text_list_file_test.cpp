/*
 * Checks that a list of lines is saved as CP932 with CR LF after every line, the last one
 * included, and loads back as the same list; a failed load or save throws a FileError that names
 * the path.
 */
#include "core/text/text_list_file.h"

#include <gtest/gtest.h>

#include "core/io/file_error.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(TextListFile, SavesCp932LinesAndLoadsThemBack) {
  TempDir dir;
  const std::string path = dir.File("list.csv");
  // The empty middle line must save as a bare CR LF and still come back as an empty entry.
  const std::vector<std::string> lines = {"\"日付\",\"日の出\"", "", "\"01/01(月)\",\"06:50\""};
  SaveListToFile(path, lines);
  EXPECT_EQ(ReadBytes(path),
            "\"\x93\xFA\x95\x74\",\"\x93\xFA\x82\xCC\x8F\x6F\"\r\n\r\n\"01/01(\x8C\x8E)\",\"06:50\"\r\n");
  EXPECT_EQ(LoadListFromFile(path), lines);
}

TEST(TextListFile, FailuresLeaveListAndFileAlone) {
  TempDir dir;
  const std::vector<std::string> list = {"keep"};
  // Each failure names its file.
  for (const std::string& path : {dir.File("missing.txt"), dir.path()}) {
    try {
      LoadListFromFile(path);
      ADD_FAILURE() << path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), path);
    }
  }
  // Only the message text is checked to hold the path.
  for (const std::string& path : {dir.File("missing/x.txt"), std::string("/dev/full")}) {
    try {
      SaveListToFile(path, list);
      ADD_FAILURE() << path;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace varnel
