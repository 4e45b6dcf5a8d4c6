#include "cli/english.h"

#include <regex>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/data_file.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"
#include "core/link/exchange.h"
#include "core/link/send_check.h"
#include "core/link/transfers.h"
#include "core/common/prompter.h"
#include "core/session/checked_send.h"

namespace varnel::cli {
namespace {

struct Words {
  std::string japanese;  // a regular expression over the UTF-8 bytes
  std::string english;
};

// A text as a pattern that matches it literally.
std::string Literal(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// A file problem's words as a pattern: the line number or the folder it
// names becomes group $1.
std::string ProblemPattern(FileProblem problem) {
  std::string text = Literal(ProblemText(problem, 0, "\x01"));
  if (text.rfind("0 ", 0) == 0) text = "([0-9]+)" + text.substr(1);
  if (const auto at = text.find('\x01'); at != std::string::npos) text.replace(at, 1, "(.*?)");
  return text;
}

// The program's words inside a message.
const std::vector<Words>& Table() {
  static const std::vector<Words> table = {
      {ProblemPattern(FileProblem::kBadBytesNoMark), "line $1 holds bytes that are neither UTF-8 nor CP932"},
      {ProblemPattern(FileProblem::kBadBytesUtf8), "line $1 holds bytes that are no UTF-8"},
      {ProblemPattern(FileProblem::kBadBytesUtf16), "line $1 holds bytes that are no UTF-16"},
      {ProblemPattern(FileProblem::kLinkLoop), "the symbolic links form a loop"},
      {ProblemPattern(FileProblem::kLinkFolderMissing), "the folder $1 the link points into does not exist"},
      {Literal(kBadBytesReadAsText), " (they were read as U+FFFD)"},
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
      {kCannotHoldText, "the device cannot hold these values; nothing was sent"},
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

std::string InEnglish(const ArgError& e) {
  const std::string what = e.argument + " '" + e.given + "' ";
  const std::string range = std::to_string(e.low) + ".." + std::to_string(e.high);
  switch (e.problem) {
    case ArgProblem::NotANumber:
      return what + "is not a number";
    case ArgProblem::OutOfRange:
      return what + "is outside " + range;
    case ArgProblem::NotADate:
      return what + "is not a valid date (yyyy/mm/dd)";
    case ArgProblem::TimeNotDate:
      return what + "is a time of day, not a date";
    case ArgProblem::YearOutOfRange:
      return what + "is outside the years " + range;
    case ArgProblem::ReversedYears:
      return what + "is before FIRST-YEAR '" + e.other + "'";
    case ArgProblem::NotATime:
      return what + "is not a valid time of day (hh:mm:ss)";
    case ArgProblem::NoSuchArea:
      return what + "is no area (" + range + " or a name from 'varnel areas')";
  }
  return what + "is not valid";
}

}  // namespace varnel::cli
