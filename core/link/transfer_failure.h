#pragma once
// A transfer that failed, as a value: the phase it failed in, the kind of
// failure and the record it was at. The core never words it: the window
// says it in Japanese (ui/messages), the command line in English
// (cli/english).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnel {

// Why the device cannot hold a value the program holds.
enum class HoldProblem {
  YearOutside,    // a dated entry's first (`start`) or last year `value` outside the device's years
  NoSuchTable,    // an entry's time table `value` (from 1) that does not exist
  NoSuchPattern,  // a step's pattern `value` (from 1) that does not exist
  MidiOnPort1,    // 31250 (MIDI) chosen for serial port 1
  NotInList,      // a general setting's `value` beyond its list, whose last position is `high`
};

// A value the device cannot hold, by its place: a general setting (`list`,
// a HdrList), a schedule entry (`entry`) or a time table's step (`table`,
// `step`), all from 0; the other places are -1.
struct CannotHold {
  HoldProblem problem = HoldProblem::NotInList;
  int list = -1;
  int entry = -1;
  int table = -1;
  int step = -1;
  int64_t value = 0;
  int high = 0;
  bool start = false;
  bool operator==(const CannotHold&) const = default;
};

// Where the transfer was.
enum class TransferPhase {
  Command,    // a line answered by one byte: `command` holds its first two characters ("!C", ":S")
  ReadStart,  // the "!S" before a read of what the device holds
  Version,    // the version request
  Settings,   // the general settings request
  Schedule,   // a schedule entry's request: `slot` is the entry
  Tables,     // a time table step's request: `part` is the table, `slot` the step
  Patterns,   // a pattern record's request: `part` is the pattern, `slot` the record
  Send,       // the check of what a send would send, before its first line
};

// What went wrong there.
enum class FailureKind {
  Refused,      // the device answered NAK
  Unanswered,   // no answer, or none in time
  Malformed,    // a reply of another length, or with fields that do not read
  WrongEcho,    // a reply of the right form for another record
  CannotHold,   // values the device cannot hold, in `cannot`; nothing was sent
  OldFirmware,  // a firmware version below 1.00: `version` (times 100)
};

struct TransferFailure {
  TransferFailure(TransferPhase phase = TransferPhase::Command, FailureKind kind = FailureKind::Unanswered,
                  int part = -1, int slot = -1)
      : phase(phase), kind(kind), part(part), slot(slot) {}

  TransferPhase phase;
  FailureKind kind;
  int part = -1;  // Tables, Patterns: the table or pattern, from 0
  int slot = -1;  // Schedule, Tables, Patterns: the entry, step or record, from 0
  int version = 0;
  std::string command;
  std::vector<CannotHold> cannot;
  bool operator==(const TransferFailure&) const = default;
};

// The failures that carry more than where they happened: a command line
// nobody answered (named by its first two characters, "!C", ":S"), a
// firmware version below 1.00, the values the device cannot hold.
TransferFailure UnansweredCommand(const std::string& line);
TransferFailure OldFirmwareVersion(int version);
TransferFailure CannotHoldValues(std::vector<CannotHold> values);

// Why the reply to a request is not the one asked for; nullopt when it is.
// `fits`: the reply is the one asked for; `shape`: it has the form of a
// reply to that request, for any record.
std::optional<FailureKind> ReplyFault(const std::string& reply, bool fits, bool shape);

}  // namespace varnel
