#pragma once
// What a send all left on the device, part by part, and how it ended. A
// value, not a sentence: the window says it in Japanese and the command line
// in English. A part the send reached holds the new lines it took; what the
// send did not reach holds what it held before.

#include <array>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

enum class SendEnd {
  Done,         // every line taken
  Refused,      // a line refused; the send went on with the next part
  Unanswered,   // a line went unanswered; the send ended there
  Interrupted,  // the operator stopped it between two lines
};

// What the device holds of one part after a send.
enum class PartHeld {
  Before,  // as before: not sent, or not reached
  New,     // every line of it taken
  Partly,  // its first `lines` lines taken, the rest as before
};

struct PartResult {
  PartHeld held = PartHeld::Before;
  int lines = 0;  // lines the device took
};

struct SendOutcome {
  SendEnd end = SendEnd::Done;
  PartResult hdr;
  PartResult schedule;
  std::array<PartResult, kTableCount> tables{};
  std::array<PartResult, kPatternCount> patterns{};
};

// The parts of a programme, in the order they are sent.
enum class PartKind { Hdr, Schedule, Table, Pattern };

// A run of parts of one kind that the send left the same way: tables 1 to 4
// new, or table 5 partly (its first 3 steps). Numbers count from 1.
struct HeldRun {
  PartKind kind;
  PartHeld held;
  int first = 1;
  int last = 1;
  int lines = 0;  // for a part held partly
  bool operator==(const HeldRun&) const = default;
};

// The parts the send changed (new or partly), in the order sent, with
// neighbouring tables or patterns that went the same way joined into one
// run; everything not listed holds what it held before.
std::vector<HeldRun> ChangedParts(const SendOutcome& outcome);

}  // namespace varnel
