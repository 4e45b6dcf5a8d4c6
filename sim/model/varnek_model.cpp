/*
 * Turns each protocol line into the simulated device's answer. Feed splits incoming bytes into
 * lines at CR and passes each to Handle, which counts the exchange, applies the hang-up, pacing,
 * silence and refusal faults, and asks Reply for the content. Reply answers requests from the
 * stored data or accepts commands, and hands setting lines to Store, which parses them into the
 * data. Handle then shapes the result into NAK, ACK or a reply line and applies the reply faults.
 */
#include "sim/model/varnek_model.h"

#include <cstdio>

#include "core/data/slot_list.h"
#include "core/link/line_layouts.h"

namespace varnel::sim {
namespace {

// An empty prefix matches every line; a line shorter than a prefix never matches it.
bool Matches(const std::vector<std::string>& prefixes, const std::string& line) {
  for (const auto& p : prefixes) {
    if (line.compare(0, p.size(), p) == 0) return true;
  }
  return false;
}

// Handle adds its own line ending, so a trailing CR from the layout functions is taken off.
std::string NoCr(std::string s) {
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

bool IsOneOf(const std::string& line, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (line == w) return true;
  }
  return false;
}

}  // namespace

std::vector<Answer> VarnekModel::Feed(const std::string& bytes) {
  std::vector<Answer> answers;
  for (char c : bytes) {
    // After a hang-up the remaining bytes, a partial line included, are left unread.
    if (hung_up_) break;
    if (c == '\r') {
      answers.push_back(Handle(pending_));
      pending_.clear();
    } else if (c != '\n') {
      pending_ += c;
    }
  }
  return answers;
}

Answer VarnekModel::Handle(const std::string& line) {
  if (hung_up_) return {};
  ++exchanges_;
  if (faults_.hangup_after > 0 && exchanges_ > faults_.hangup_after) {
    hung_up_ = true;
    return {};
  }
  Answer a;
  // An empty slow list makes every line slow.
  if (faults_.slow.empty() || Matches(faults_.slow, line)) {
    a.delay_ms = faults_.delay_ms;
    a.byte_gap_ms = faults_.byte_gap_ms;
  }
  // A silent line keeps its pacing but has no bytes, so nothing is sent.
  if (Matches(faults_.silent, line)) return a;
  const bool request = !line.empty() && line[0] == '?';
  const std::string end = faults_.crlf ? "\r\n" : "\r";
  std::optional<std::string> reply;
  if (!Matches(faults_.refuse, line)) reply = Reply(line);
  if (!reply) {
    // A refused request gets NAK and a line end, a refused command the bare NAK.
    a.bytes = "\x15";
    if (request) a.bytes += end;
    return a;
  }
  if (!request) {
    a.bytes = "\x06";
    if (Matches(faults_.late, line)) {
      a.late_bytes = "\x06";
      a.late_ms = faults_.late_ms;
    }
    return a;
  }
  std::string r = *reply;
  // The first character after the two-character tag becomes '0' if it was 'F', else 'F': ":S05..."
  // becomes ":SF5...".
  if (Matches(faults_.wrong_echo, line) && r.size() >= 4) {
    r[2] = r[2] == 'F' ? '0' : 'F';
  }
  if (Matches(faults_.garble, line)) {
    for (size_t i = 2; i < r.size(); ++i) r[i] = 'Z';
  }
  if (Matches(faults_.cut, line) && !r.empty()) r.pop_back();
  // A late reply ends with CR alone even with crlf set; the LF follows late_ms later.
  if (Matches(faults_.late, line)) {
    a.bytes = r + "\r";
    a.late_bytes = "\n";
    a.late_ms = faults_.late_ms;
    return a;
  }
  a.bytes = r + end;
  return a;
}

// The reply line of a request, or "" for an accepted command; nullopt when
// the line is refused.
std::optional<std::string> VarnekModel::Reply(const std::string& line) {
  if (line.empty()) return std::nullopt;
  if (line[0] == '?') {
    if (line == "?V") {
      char buf[16];
      // Only the low three hex digits are shown, e.g. firmware 0x064 gives ":V064".
      std::snprintf(buf, sizeof buf, ":V%03X", static_cast<unsigned>(firmware_) & 0xFFF);
      return std::string(buf);
    }
    if (line == "?I") return NoCr(HdrLine(data_.Hdr));
    if (line.size() == 4 && line[1] == 'S') {
      // The -1 fallback for an unreadable field fails the range check like an out-of-range index,
      // so the request falls through to refusal.
      const long i = HexField(line, 3, 2, -1);
      if (i >= 0 && i < kSchItemCount) return NoCr(SchLine(static_cast<int>(i), data_.Schedule[i]));
    }
    if (line.size() == 6 && (line[1] == 'T' || line[1] == 'P')) {
      const long n = HexField(line, 3, 2, -1);
      const long k = HexField(line, 5, 2, -1);
      if (line[1] == 'T' && n >= 0 && n < kTableCount && k >= 0 && k < kStepCount) {
        return NoCr(StepLine(static_cast<int>(n), static_cast<int>(k), data_.Tables[n].Steps[k]));
      }
      if (line[1] == 'P' && n >= 0 && n < kPatternCount && k >= 0 && k < kRecordCount) {
        return NoCr(RecLine(static_cast<int>(n), static_cast<int>(k), data_.Patterns[n].Records[k]));
      }
    }
    return std::nullopt;
  }
  // These commands are only acknowledged; nothing is stored.
  if (IsOneOf(line, {"!C", "!S", "!X", "!P", "!L", "!Q"})) return std::string();
  if (line.size() == kRecLineLength && line.compare(0, 2, "!T") == 0) {
    last_test_run_ = line;
    return std::string();
  }
  // Only lines of at least two characters reach Store, so its line[1] is always there.
  if (line.size() >= 2 && line[0] == ':' && Store(line)) return std::string();
  return std::nullopt;
}

bool VarnekModel::Store(const std::string& line) {
  switch (line[1]) {
    case 'I':
      if (line.size() != kHdrLineLength) return false;
      ParseHdrReply(line, data_.Hdr);
      return true;
    case 'S': {
      const long i = HexField(line, 3, 2, -1);
      if (line.size() != kSchLineLength || i < 0 || i >= kSchItemCount) return false;
      ParseSchReply(line, data_.Schedule[i]);
      // An empty entry ends the schedule.
      if (!SlotUsed(data_.Schedule[i])) ClearSlotsAfter(data_.Schedule, static_cast<int>(i));
      return true;
    }
    case 'T': {
      const long t = HexField(line, 3, 2, -1);
      const long s = HexField(line, 5, 2, -1);
      if (line.size() != kStepLineLength || t < 0 || t >= kTableCount || s < 0 || s >= kStepCount) return false;
      auto& steps = data_.Tables[t].Steps;
      ParseStepReply(line, steps[s]);
      for (const auto& [ct, cs] : faults_.corrupt_steps) {
        // The shift comes after parsing and only for a used step, so an empty step is never turned
        // into a used one.
        if (ct == t && cs == s && SlotUsed(steps[s])) steps[s].Time += 60;
      }
      // An empty step ends the table, as an empty entry ends the schedule.
      if (!SlotUsed(steps[s])) ClearSlotsAfter(steps, static_cast<int>(s));
      return true;
    }
    case 'P': {
      const long p = HexField(line, 3, 2, -1);
      const long r = HexField(line, 5, 2, -1);
      if (line.size() != kRecLineLength || p < 0 || p >= kPatternCount || r < 0 || r >= kRecordCount) return false;
      auto& recs = data_.Patterns[p].Records;
      ParseRecReply(line, recs[r]);
      if (!SlotUsed(recs[r])) ClearSlotsAfter(recs, static_cast<int>(r));
      return true;
    }
    case 'A':
      // A clock line is kept as received once it parses; the stored data is not changed.
      if (!ParseClockLine(line)) return false;
      last_clock_ = line;
      return true;
    default:
      return false;
  }
}

}  // namespace varnel::sim
