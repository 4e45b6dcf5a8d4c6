#include "cli/english.h"

#include <regex>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/data_file.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "core/link/exchange.h"
#include "core/link/transfers.h"
#include "core/common/prompter.h"
#include "core/session/checked_send.h"

namespace varnel::cli {
namespace {

struct Words {
  std::string japanese;  // a regular expression over the UTF-8 bytes
  std::string english;
};

// The program's words inside a message.
const std::vector<Words>& Table() {
  static const std::vector<Words> table = {
      {std::string("^") + kNoSuchFileText + "$", "no such file"},
      {kNotSettingsText, "not a general settings file"},
      {kNotDataFileText, "not a data file"},
      {std::string("\\(") + kTooManyLinesText + "\\)", "(too many lines)"},
      {"\nほか ([0-9]+) 件$", "\nand $1 more"},
      {std::string(kCannotReadText) + " \\(", "cannot read it ("},
      {std::string(kCannotSaveText) + " \\(", "cannot save it ("},
      {std::string("\\(") + kIsFolderText + "\\)", "(a folder)"},
      {std::string("\\(") + kNotRegularFileText + "\\)", "(not a regular file)"},
      {std::string("\\(") + kTooLargeText + "\\)", "(the file is too large)"},
      {kNoFileNameText, "no file name to save to"},
      {kBadDateText, "not a valid date"},
      {kBadTimeText, "not a valid time"},
      {kNoAnswerText, "the device does not answer"},
      {kBadVersionText, "the device's firmware version is not supported"},
      {kHdrFailedText, "receiving the general settings failed"},
      {kSchFailedText, "receiving the schedule failed"},
      {kTblFailedText, "receiving a time table failed"},
      {kPtnFailedText, "receiving a pattern failed"},
      {kReadRefusedText, "the device refused to give its data"},
      {kBackupFailedText, "the backup of the device's programme failed"},
      {std::string(kNoFolderOpen) + "(.*?)" + kNoFolderClose, "cannot create the folder $1: "},
      {kVerifyFailedText, "the read-back found differences"},
      {std::string("^") + kErrorCaption + "$", "error"},
      {std::string("^") + kWarningCaption + "$", "warning"},
  };
  return table;
}

std::string TranslateWords(std::string text) {
  for (const Words& w : Table()) text = std::regex_replace(text, std::regex(w.japanese), w.english);
  return text;
}

}  // namespace

std::string InEnglish(const std::string& message) {
  // A message about a file names it first; the name is data.
  static const std::regex about_file("^ファイル「(.*?)」: (.*)$");
  // What a data file held that could not be read: the lines after the first
  // name sections and keys of the file and are left as they are.
  static const std::regex notes("^ファイル「(.*?)」の次の内容は読めませんでした。上書き保存すると失われます。\n");
  std::smatch m;
  if (std::regex_match(message, m, about_file)) return m.str(1) + ": " + TranslateWords(m.str(2));
  if (std::regex_search(message, m, notes)) {
    return m.str(1) + ": what follows could not be read and is lost when the file is saved over\n" +
           TranslateWords(m.suffix().str());
  }
  return TranslateWords(message);
}

}  // namespace varnel::cli
