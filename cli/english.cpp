/*
 * Turns the core's error and note values into English for the command line: file problems,
 * data-file notes, transfer failures, values the device cannot hold, progress steps, argument
 * errors, and a comparison's places and values. Helpers in the anonymous namespace build the
 * pieces. These are a reason clause, a place such as "table 3, step 1" built from zero-based
 * indices shown from 1, and words for settings, kinds, targets and masks. The public InEnglish
 * overloads join these pieces into one line, or into several lines for notes and for lists of
 * values the device cannot hold.
 */
#include "cli/english.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/hdr_selections.h"
#include "core/data/schedule_ops.h"

namespace varnel::cli {
namespace {

// Why, after what could not be done: "a folder".
std::string Reason(const FileProblem& p) {
  // Each case gives a clause that follows a statement of what failed; System takes its wording
  // from strerror of the saved error number.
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
      // The key and the value are data from the file and are shown as they were read.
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
  // Reached only for a value outside the enumerators; the empty clause keeps every path returning.
  return {};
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
  // When read_none is set, read_as is not shown.
  return n.read_none ? "(read as none)" : "(read as " + std::to_string(n.read_as) + ")";
}

std::string Skipped(const DataFileNote& n) {
  return " (" + std::to_string(n.count) + " from " + n.key + " on skipped)";
}

// What a request of the phase asks for: "entry", "step", "record".
std::string SlotNoun(TransferPhase phase) {
  // Only the three list phases ask for numbered items; every other phase falls through to the
  // plain "request".
  switch (phase) {
    case TransferPhase::Schedule:
      return "entry";
    case TransferPhase::Tables:
      return "step";
    case TransferPhase::Patterns:
      return "record";
    case TransferPhase::Command:
    case TransferPhase::ReadStart:
    case TransferPhase::Version:
    case TransferPhase::Settings:
    case TransferPhase::Send:
      break;
  }
  return "request";
}

// "entry 3", "table 2, step 1", "pattern 1, record 4": the record asked for.
std::string RecordName(const TransferFailure& f) {
  // f.slot and f.part count from 0, and a part below 0 means the phase has no outer list; e.g.
  // phase Tables, part 1, slot 0 gives "table 2, step 1".
  const std::string slot = SlotNoun(f.phase) + " " + std::to_string(f.slot + 1);
  if (f.part < 0) return slot;
  // Any phase other than Tables that has a part is named as a pattern.
  return (f.phase == TransferPhase::Tables ? "table " : "pattern ") + std::to_string(f.part + 1) + ", " + slot;
}

// Why a reply did not do: "no answer from the device".
std::string ReplyWrong(const TransferFailure& f) {
  // CannotHold and OldFirmware are worded in InEnglish(TransferFailure) before this is reached, so
  // here they share the fallback.
  switch (f.kind) {
    case FailureKind::Refused:
      return "the device refused the request";
    case FailureKind::Unanswered:
      return "no answer from the device";
    case FailureKind::Malformed:
      return "the reply does not read";
    case FailureKind::WrongEcho:
      // The noun follows the phase, e.g. "the reply is for another step" while tables are
      // received.
      return "the reply is for another " + SlotNoun(f.phase);
    case FailureKind::CannotHold:
    case FailureKind::OldFirmware:
      break;
  }
  return "the reply does not do";
}

// "serial port 1 speed": a general setting's list.
std::string SettingName(int list) {
  // The int is cast so that the switch is checked against every list; any other number,
  // kHdrListCount included, gets "general setting N".
  switch (static_cast<HdrList>(list)) {
    case kSer1Baud:
      return "serial port 1 speed";
    case kSer1Prty:
      return "serial port 1 parity";
    case kSer1Stop:
      return "serial port 1 stop bits";
    case kSer2Baud:
      return "serial port 2 speed";
    case kSer2Prty:
      return "serial port 2 parity";
    case kSer2Stop:
      return "serial port 2 stop bits";
    case kArea:
      return "area";
    case kHdrListCount:
      break;
  }
  return "general setting " + std::to_string(list);
}

// The places of a programme, numbered from 1 as the screen numbers them
// (the arguments count from 0): "schedule entry 2", "table 3, step 1",
// "pattern 1, record 4", "general settings: area".
std::string EntryPlace(int entry) { return "schedule entry " + std::to_string(entry + 1); }
std::string StepPlace(int table, int step) {
  return "table " + std::to_string(table + 1) + ", step " + std::to_string(step + 1);
}
std::string RecordPlace(int pattern, int record) {
  return "pattern " + std::to_string(pattern + 1) + ", record " + std::to_string(record + 1);
}
std::string SettingPlace(int list) { return "general settings: " + SettingName(list); }

std::string HoldPlace(const CannotHold& c) {
  // The first non-negative index chooses the place: a table wins over an entry, and with neither
  // the value is the general setting named by c.list.
  if (c.table >= 0) return StepPlace(c.table, c.step);
  if (c.entry >= 0) return EntryPlace(c.entry);
  return SettingPlace(c.list);
}

// ---- A comparison's differences ----

std::string DiffItem(const DeviceDifference& d) {
  // slot is the index within the part, and for steps and records list holds the table or pattern;
  // e.g. Step with list 0, slot 2 gives "table 1, step 3".
  switch (d.part) {
    case DiffPart::Setting:
      return SettingPlace(d.slot);
    case DiffPart::Entry:
      return EntryPlace(d.slot);
    case DiffPart::Step:
      return StepPlace(d.list, d.slot);
    case DiffPart::Record:
      return RecordPlace(d.list, d.slot);
  }
  return {};
}

// A general setting's item: "9600", "even", "2", the area's number as
// `varnel areas` lists it; the position for one its list has not.
std::string SettingItem(int list, int64_t index) {
  // The number is the fallback wherever no word is found, so an unknown index still shows.
  const std::string number = std::to_string(index);
  if (list == kArea) return number;
  if (list == kSer1Prty || list == kSer2Prty) {
    // Parity indices 0, 1 and 2 read as none, even and odd; any other index shows as its number.
    static const char* const kParities[] = {"none", "even", "odd"};
    return index >= 0 && index < 3 ? kParities[index] : number;
  }
  // The range check keeps the cast to HdrList valid before HdrListItem is asked; an empty item
  // also falls back to the number.
  if (list < 0 || list >= kHdrListCount) return number;
  const std::string item = HdrListItem(static_cast<HdrList>(list), static_cast<int>(index));
  return item.empty() ? number : item;
}

// Any kind outside the five step kinds shows as "kind N" instead of being dropped.
std::string StepKind(int64_t kind) {
  switch (kind) {
    case kStepClock:
      return "clock";
    case kStepSunrisePlus:
      return "sunrise +";
    case kStepSunriseMinus:
      return "sunrise -";
    case kStepSunsetPlus:
      return "sunset +";
    case kStepSunsetMinus:
      return "sunset -";
    default:
      return "kind " + std::to_string(kind);
  }
}

std::string Target(int64_t target) {
  switch (target) {
    case kTargetContact:
      return "contact output";
    case kTargetSer1:
      return "serial port 1 output";
    case kTargetSer2:
      return "serial port 2 output";
    default:
      return "target " + std::to_string(target);
  }
}

// "weekdays Mon,Sat", "weekdays none".
template <std::size_t N>
std::string Marks(const char* name, int64_t mask, const std::array<const char*, N>& words) {
  // Bit i of mask picks words[i], and bits at N or above are ignored; e.g. mask 66 (bits 1 and 6)
  // with the weekdays gives "weekdays Mon,Sat".
  std::string marked;
  for (std::size_t i = 0; i < N; ++i) {
    if (mask & (int64_t{1} << i)) marked += (marked.empty() ? "" : ",") + std::string(words[i]);
  }
  return std::string(name) + " " + (marked.empty() ? "none" : marked);
}

std::string NumberOrNone(const char* name, int64_t zero_based) {
  // The value counts from 0, with -1 for no choice; e.g. 1 gives "table 2" and -1 gives "table
  // none".
  return std::string(name) + " " + (zero_based == -1 ? std::string("none") : std::to_string(zero_based + 1));
}

std::string DiffValueText(const DeviceDifference& d, DiffField field, const DiffValue& v) {
  static constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 3> kHolidayMarks = {"holiday", "day-before", "day-after"};
  switch (field) {
    case DiffField::Setting:
      return SettingItem(d.slot, v.number);
    case DiffField::Kind:
      // Kind is a step kind everywhere except on a schedule entry, where it is dated or every
      // year.
      if (d.part != DiffPart::Entry) return StepKind(v.number);
      if (v.number == kSchDated) return "dated";
      if (v.number == kSchEveryYear) return "every year";
      return "kind " + std::to_string(v.number);
    case DiffField::Weekdays:
      return Marks("weekdays", v.number, kWeekdays);
    case DiffField::Holidays:
      return Marks("holidays", v.number, kHolidayMarks);
    case DiffField::Table:
      return NumberOrNone("table", v.number);
    case DiffField::Pattern:
      return NumberOrNone("pattern", v.number);
    case DiffField::Target:
      return Target(v.number);
    case DiffField::Start:  // dates, times and bytes are written alike in every language
    case DiffField::End:
    case DiffField::Time:
    case DiffField::Params:
      break;
  }
  // Start, End, Time and Params fall through to the core's DifferenceValue.
  return DifferenceValue(d, field, v);
}

// "0.99": a version times 100.
std::string VersionText(int version) {
  char buf[32];
  // Division and remainder by 100 split off the hundredths: 99 gives "0.99" and 123 gives "1.23".
  std::snprintf(buf, sizeof buf, "%d.%02d", version / 100, version % 100);
  return buf;
}

}  // namespace

// The comparison's place namer, its value writer and the word for a slot one side does not have.
const DiffWords kDiffInEnglish = {DiffItem, DiffValueText, "none"};

std::string InEnglish(const FileProblem& p) {
  // A folder that cannot be made gets its own sentence with the folder's path, whatever the
  // reason.
  if (p.action == FileAction::MakeFolder) return "cannot create the folder " + p.path + ": " + Reason(p);
  const std::string file = p.path + ": ";
  // When SaysItAll accepts the reason, the reason follows the path alone, without the "cannot read
  // it" frame.
  if (SaysItAll(p.reason)) return file + Reason(p);
  switch (p.action) {
    case FileAction::Read:
      return file + "cannot read it (" + Reason(p) + ")";
    case FileAction::Save:
    // MakeFolder is listed only to keep the switch exhaustive; it has already returned above.
    case FileAction::MakeFolder:
      return file + "cannot save it (" + Reason(p) + ")";
  }
  return file + Reason(p);
}

std::string InEnglish(const DataFileNote& n) {
  // The section and key are data from the file and are kept as they were read.
  const std::string at = "[" + n.section + "] " + n.key + ": ";
  const std::string field = "the " + FieldName(n.field) + " '" + n.text + "'";
  switch (n.kind) {
    case NoteKind::BadBytes: {
      // A FileProblem is made only to reuse Reason's bad-byte wording, which reads nothing but the
      // reason and the line.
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
      // count is the number of lines without a key, joined to any text by a comma; e.g. empty text
      // and count 1 gives "1 line that is no key".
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

namespace {

// The first notes, one a line, then how many more.
std::string NoteLines(const DataFileNotes& notes) {
  std::string text;
  // At most kNotesShown notes are written, each after a newline, and the rest are only counted;
  // e.g. three beyond the limit end with "and 3 more".
  for (size_t i = 0; i < notes.size() && i < kNotesShown; ++i) text += "\n" + InEnglish(notes[i]);
  if (notes.size() > kNotesShown) text += "\nand " + std::to_string(notes.size() - kNotesShown) + " more";
  return text;
}

}  // namespace

std::string InEnglish(const std::string& path, const DataFileNotes& notes) {
  std::string text;
  // Lost(true) picks the notes a save loses and Lost(false) those that only tell. Each group that
  // is not empty gets its own heading, and a blank line parts the two groups. With no notes the
  // result is empty.
  if (const DataFileNotes lost = notes.Lost(true); !lost.empty()) {
    text = path + ": what follows could not be read and is lost when the file is saved over\n" + NoteLines(lost);
  }
  if (const DataFileNotes told = notes.Lost(false); !told.empty()) {
    if (!text.empty()) text += "\n\n";
    text += path + ": read in full; note what follows\n" + NoteLines(told);
  }
  return text;
}

std::string InEnglish(TransferStep step) {
  switch (step) {
    case TransferStep::GetSettings:
      return "receiving the general settings";
    case TransferStep::GetSchedule:
      return "receiving the schedule";
    case TransferStep::GetTables:
      return "receiving the time tables";
    case TransferStep::GetPatterns:
      return "receiving the patterns";
    case TransferStep::PutSettings:
      return "sending the general settings";
    case TransferStep::PutSchedule:
      return "sending the schedule";
    case TransferStep::PutTables:
      return "sending the time tables";
    case TransferStep::PutPatterns:
      return "sending the patterns";
  }
  return "transferring";
}

std::string InEnglish(const CannotHold& c) {
  const std::string at = HoldPlace(c) + ": ";
  const std::string value = std::to_string(c.value);
  switch (c.problem) {
    // c.start tells whether the start or the end year is the one outside the device's years.
    case HoldProblem::YearOutside:
      return at + "the " + (c.start ? "start" : "end") + " year " + value + " cannot be sent (" +
             std::to_string(kDeviceFirstYear) + ".." + std::to_string(kDeviceLastYear) + ")";
    case HoldProblem::NoSuchTable:
      return at + "there is no time table " + value + " (1.." + std::to_string(kTableCount) + ")";
    case HoldProblem::NoSuchPattern:
      return at + "there is no pattern " + value + " (1.." + std::to_string(kPatternCount) + ")";
    case HoldProblem::MidiOnPort1:
      return at + "31250 (MIDI) is for serial port 2 only";
    case HoldProblem::NotInList:
      // c.high is the last index of the value's list.
      return at + value + " is not in its list (0.." + std::to_string(c.high) + ")";
  }
  return at + value;
}

std::string InEnglish(const TransferFailure& f) {
  switch (f.kind) {
    // Every value the device cannot hold is listed, one to a line, under the sentence saying
    // nothing was sent.
    case FailureKind::CannotHold: {
      std::string text = "the device cannot hold these values; nothing was sent";
      for (const CannotHold& c : f.cannot) text += "\n" + InEnglish(c);
      return text;
    }
    case FailureKind::OldFirmware:
      return "the device's firmware is too old (" + VersionText(f.version) + ")";
    case FailureKind::Refused:
    case FailureKind::Unanswered:
    case FailureKind::Malformed:
    case FailureKind::WrongEcho:
      break;
  }
  // Only the four reply failures get here; for the phases without a record, unanswered chooses
  // between the no-answer wording and the refusal wording.
  const bool unanswered = f.kind == FailureKind::Unanswered;
  const std::string at = " failed at " + RecordName(f) + ": " + ReplyWrong(f);
  switch (f.phase) {
    case TransferPhase::Command:
      // For Command and ReadStart, every kind but Unanswered is worded as a refusal; f.command
      // names the command.
      return unanswered ? "no answer from the device to " + f.command : "the device refused " + f.command;
    case TransferPhase::ReadStart:
      return unanswered ? "no answer from the device to the request for its data"
                        : "the device refused to give its data";
    case TransferPhase::Version:
      if (unanswered) return "no answer from the device to the version request";
      if (f.kind == FailureKind::Refused) return "the device refused the version request";
      return "the device's reply to the version request does not read";
    case TransferPhase::Settings:
      // The settings come as one reply, so no record is named and only the reason follows.
      return "receiving the general settings failed: " + ReplyWrong(f);
    case TransferPhase::Schedule:
      return "receiving the schedule" + at;
    case TransferPhase::Tables:
      return "receiving a time table" + at;
    case TransferPhase::Patterns:
      return "receiving a pattern" + at;
    case TransferPhase::Send:
      return "the device cannot hold these values; nothing was sent";
  }
  // Reached only for a phase outside the enumerators.
  return ReplyWrong(f);
}

std::string InEnglish(const ArgError& e) {
  // e.g. YearOutOfRange with argument YEAR, given 1800, low 1900 and high 2199 gives "YEAR '1800'
  // is outside the years 1900..2199"; range is built even for problems that do not show it.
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
      // e.other is the first year as it was given.
      return what + "is before FIRST-YEAR '" + e.other + "'";
    case ArgProblem::NotATime:
      return what + "is not a valid time of day (hh:mm:ss)";
    case ArgProblem::NoSuchArea:
      return what + "is no area (" + range + " or a name from 'varnel areas')";
  }
  return what + "is not valid";
}

}  // namespace varnel::cli
