#include "cli/english.h"

#include <cstring>
#include <regex>
#include <vector>

#include "core/common/date_value.h"
#include "core/common/prompter.h"
#include "core/data/schedule_ops.h"
#include "core/link/exchange.h"
#include "core/link/send_check.h"
#include "core/link/transfers.h"
#include "core/session/checked_send.h"

namespace varnel::cli {
namespace {

struct Words {
  std::string japanese;  // a regular expression over the UTF-8 bytes
  std::string english;
};

// The program's words inside a message the link still gives as text.
const std::vector<Words>& Table() {
  static const std::vector<Words> table = {
      {kBadTimeText, "not a valid time"},
      {kNoAnswerText, "the device does not answer"},
      {kBadVersionText, "the device's firmware version is not supported"},
      {kHdrFailedText, "receiving the general settings failed"},
      {kSchFailedText, "receiving the schedule failed"},
      {kTblFailedText, "receiving a time table failed"},
      {kPtnFailedText, "receiving a pattern failed"},
      {kReadRefusedText, "the device refused to give its data"},
      {kBackupFailedText, "the backup of the device's programme failed"},
      {kVerifyFailedText, "the read-back found differences"},
      {kCannotHoldText, "the device cannot hold these values; nothing was sent"},
      {std::string("^") + kErrorCaption + "$", "error"},
      {std::string("^") + kWarningCaption + "$", "warning"},
  };
  return table;
}

// Why, after what could not be done: "a folder".
std::string Reason(const FileProblem& p) {
  switch (p.reason) {
    case FileReason::System:
      return std::strerror(p.error);
    case FileReason::NoSuchFile:
      return "no such file";
    case FileReason::Folder:
      return "a folder";
    case FileReason::NotRegularFile:
      return "not a regular file";
    case FileReason::TooLarge:
      return "the file is too large";
    case FileReason::TooManyLines:
      return "too many lines";
    case FileReason::NoFileName:
      return "no file name to save to";
    case FileReason::NotDataFile:
      return "not a data file";
    case FileReason::NotSettingsFile:
      return "not a general settings file";
    case FileReason::BadDate:
      return p.key + ": not a valid date (" + p.value + ")";
    case FileReason::BadBytesNoMark:
      return "line " + std::to_string(p.line) + " holds bytes that are neither UTF-8 nor CP932";
    case FileReason::BadBytesUtf8:
      return "line " + std::to_string(p.line) + " holds bytes that are no UTF-8";
    case FileReason::BadBytesUtf16:
      return "line " + std::to_string(p.line) + " holds bytes that are no UTF-16";
    case FileReason::LinkLoop:
      return "the symbolic links form a loop";
    case FileReason::LinkFolderMissing:
      return "the folder " + p.folder + " the link points into does not exist";
  }
  return {};
}

// Reasons that say what is wrong with the file by themselves; the others
// follow what could not be done: "cannot read it (why)".
bool SaysItAll(FileReason reason) {
  switch (reason) {
    case FileReason::NoSuchFile:
    case FileReason::NoFileName:
    case FileReason::NotDataFile:
    case FileReason::NotSettingsFile:
    case FileReason::BadDate:
      return true;
    case FileReason::System:
    case FileReason::Folder:
    case FileReason::NotRegularFile:
    case FileReason::TooLarge:
    case FileReason::TooManyLines:
    case FileReason::BadBytesNoMark:
    case FileReason::BadBytesUtf8:
    case FileReason::BadBytesUtf16:
    case FileReason::LinkLoop:
    case FileReason::LinkFolderMissing:
      return false;
  }
  return false;
}

std::string FieldName(NoteField field) {
  switch (field) {
    case NoteField::None:
      return {};
    case NoteField::Kind:
      return "kind";
    case NoteField::Target:
      return "target";
    case NoteField::Param:
      return "parameter";
    case NoteField::WeekdayMask:
      return "weekday mask";
    case NoteField::HolidayMask:
      return "holiday mask";
    case NoteField::PatternNo:
      return "pattern number";
    case NoteField::TableNo:
      return "table number";
    case NoteField::StartYear:
      return "start year";
    case NoteField::EndYear:
      return "end year";
  }
  return {};
}

std::string ReadAs(const DataFileNote& n) {
  return n.read_none ? "(read as none)" : "(read as " + std::to_string(n.read_as) + ")";
}

std::string Skipped(const DataFileNote& n) {
  return " (" + std::to_string(n.count) + " from " + n.key + " on skipped)";
}

}  // namespace

std::string InEnglish(const std::string& message) {
  std::string text = message;
  for (const Words& w : Table()) text = std::regex_replace(text, std::regex(w.japanese), w.english);
  return text;
}

std::string InEnglish(const FileProblem& p) {
  if (p.action == FileAction::MakeFolder) return "cannot create the folder " + p.path + ": " + Reason(p);
  const std::string file = p.path + ": ";
  if (SaysItAll(p.reason)) return file + Reason(p);
  switch (p.action) {
    case FileAction::Read:
      return file + "cannot read it (" + Reason(p) + ")";
    case FileAction::Save:
    case FileAction::MakeFolder:
      return file + "cannot save it (" + Reason(p) + ")";
  }
  return file + Reason(p);
}

std::string InEnglish(const DataFileNote& n) {
  const std::string at = "[" + n.section + "] " + n.key + ": ";
  const std::string field = "the " + FieldName(n.field) + " '" + n.text + "'";
  switch (n.kind) {
    case NoteKind::BadBytes: {
      FileProblem bytes{{}, FileAction::Read, n.reason};
      bytes.line = n.line;
      return Reason(bytes) + " (they were read as U+FFFD)";
    }
    case NoteKind::TimeUnread:
      return at + "the time '" + n.text + "' does not read (read as 00:00:00)";
    case NoteKind::TimeTooLong:
      return at + "the time '" + n.text + "' is beyond 99:59:59 (read as 99:59:59)";
    case NoteKind::NotANumber:
      return at + field + " is no number " + ReadAs(n);
    case NoteKind::OutOfRange:
      return at + field + " is out of range " + ReadAs(n);
    case NoteKind::EmptyLine:
      return at + field + " makes the line empty (lost when the file is saved over)";
    case NoteKind::SizeNoCount:
      return at + "'" + n.text + "' is no count (read as 0)";
    case NoteKind::SizeTooLarge:
      return at + n.text + " is too many (the first " + std::to_string(n.count) + " read)";
    case NoteKind::Missing:
      return at + "missing" + Skipped(n);
    case NoteKind::NotDates:
      return at + "the dates are not yyyy/mm/dd" + Skipped(n);
    case NoteKind::Dropped: {
      std::string what = n.text;
      if (n.count > 0) {
        what += (what.empty() ? "" : ", ") + std::to_string(n.count) +
                (n.count == 1 ? " line that is no key" : " lines that are no key");
      }
      return "[" + n.section + "] " + what + ": lost when the file is saved over";
    }
    case NoteKind::YearNotKept:
      return at + "the " + FieldName(n.field) + " " + n.text + " cannot be sent (" + std::to_string(kDeviceFirstYear) +
             ".." + std::to_string(kDeviceLastYear) + ")";
  }
  return {};
}

std::string InEnglish(const std::string& path, const DataFileNotes& notes) {
  std::string text = path + ": what follows could not be read and is lost when the file is saved over\n";
  for (size_t i = 0; i < notes.size() && i < kNotesShown; ++i) text += "\n" + InEnglish(notes[i]);
  if (notes.size() > kNotesShown) text += "\nand " + std::to_string(notes.size() - kNotesShown) + " more";
  return text;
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
