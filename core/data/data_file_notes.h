#pragma once
// What reading a data file skipped or corrected, and what a save over it
// would not keep, as values: one note per entry, in file order. The core
// never words them: the window says them in Japanese (ui/messages), the
// command line in English (cli/english). What a note quotes from the file
// (a section, a key, a field's text) is data and stays as the file has it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/io/file_error.h"

namespace varnel {

enum class NoteKind {
  BadBytes,       // bytes that are no text (`reason`, from `line`): read as U+FFFD
  TimeUnread,     // the time `text` is no "hh:mm:ss": read as 00:00:00
  TimeTooLong,    // the time `text` is beyond 99:59:59: read as 99:59:59
  NotANumber,     // the `field` `text` is no number: read as `read_as` (or none)
  OutOfRange,     // the `field` `text` is outside its range: read as `read_as` (or none)
  EmptyLine,      // the `field` `text` marks the line empty: a save drops it
  SizeNoCount,    // "Size" `text` is no count: read as 0
  SizeTooLarge,   // "Size" `text` is more than the section holds: the first `count` read
  Missing,        // `key` is missing: `count` entries from it on skipped
  NotDates,       // `key`'s dates are not yyyy/mm/dd: `count` entries from it on skipped
  Dropped,        // the keys `text`, and `count` lines that are no key: a save drops them
  YearNotKept,    // the `field` (StartYear, EndYear) `read_as` is one the device cannot keep: read, not sent
};

// The field of an entry, step or record a note is about.
enum class NoteField {
  None,
  Kind,          // a step's kind
  Target,        // a record's target
  Param,         // a record's parameter byte
  WeekdayMask,   // an entry's weekdays
  HolidayMask,   // an entry's holiday marks
  PatternNo,     // a step's pattern
  TableNo,       // an entry's time table
  StartYear,     // a dated entry's first year
  EndYear,       // a dated entry's last year
};

struct DataFileNote {
  DataFileNote(NoteKind kind = NoteKind::Dropped, std::string section = {}, std::string key = {},
               NoteField field = NoteField::None, std::string text = {}, int read_as = 0, bool read_none = false)
      : kind(kind), section(std::move(section)), key(std::move(key)), field(field), text(std::move(text)),
        read_as(read_as), read_none(read_none) {}

  NoteKind kind = NoteKind::Dropped;
  std::string section;  // "Schedule", "TimeTable3"; empty for BadBytes
  std::string key;      // "Data2", "Step1", "Size"; empty for BadBytes and Dropped
  NoteField field = NoteField::None;
  std::string text;     // what the file holds there (Dropped: the keys, ", " between them)
  int read_as = 0;      // NotANumber, OutOfRange: the value read instead ...
  bool read_none = false;  // ... or none at all (no pattern, no table, no days)
  int count = 0;        // SizeTooLarge, Missing, NotDates, Dropped (lines that are no key)
  FileReason reason = FileReason::BadBytesNoMark;  // BadBytes
  size_t line = 0;                                 // BadBytes
  bool operator==(const DataFileNote&) const = default;
};

// Whether a save over the file loses what the note is about: drops it, or
// writes what was read in its place. The other notes only tell something
// the file keeps as it has it (a year the device cannot keep is read and
// saved as it is; it is not sent).
constexpr bool LostOnSave(NoteKind kind) {
  switch (kind) {
    case NoteKind::BadBytes:
    case NoteKind::TimeUnread:
    case NoteKind::TimeTooLong:
    case NoteKind::NotANumber:
    case NoteKind::OutOfRange:
    case NoteKind::EmptyLine:
    case NoteKind::SizeNoCount:
    case NoteKind::SizeTooLarge:
    case NoteKind::Missing:
    case NoteKind::NotDates:
    case NoteKind::Dropped:
      return true;
    case NoteKind::YearNotKept:
      return false;
  }
  return true;
}

// A message shows this many notes, then how many more there are.
inline constexpr size_t kNotesShown = 20;

// All the notes of one file. A struct (not an alias) so it can be named
// before it is defined.
struct DataFileNotes : std::vector<DataFileNote> {
  using std::vector<DataFileNote>::vector;

  // Whether any note is LostOnSave.
  bool AnyLost() const {
    for (const DataFileNote& note : *this) {
      if (LostOnSave(note.kind)) return true;
    }
    return false;
  }
  // The notes that are (or are not) LostOnSave, in file order.
  DataFileNotes Lost(bool lost) const {
    DataFileNotes some;
    for (const DataFileNote& note : *this) {
      if (LostOnSave(note.kind) == lost) some.push_back(note);
    }
    return some;
  }
};

}  // namespace varnel
