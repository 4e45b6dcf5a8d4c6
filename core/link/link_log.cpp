/*
 * Records link exchanges as text lines while the log is shown. Each Log method returns at once
 * when the log is hidden. Otherwise it appends one or two lines through Append, then fires
 * OnAppended once through Appended, so a view hears of the exchange only after all of it is in.
 */
#include "core/link/link_log.h"

#include <cctype>

namespace varnel {
namespace {

// Scans adjacent character pairs for '!' followed by q or Q, so a line shorter than two characters
// never matches; "x!q1" matches at index 1.
bool ContainsStatusPoll(const std::string& line) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '!' && std::toupper(static_cast<unsigned char>(line[i + 1])) == 'Q') return true;
  }
  return false;
}

}  // namespace

std::string LinkLog::Text() const {
  std::string text;
  for (const auto& l : lines_) text += l + "\n";
  return text;
}

void LinkLog::LogCommand(const std::string& line, bool acknowledged) {
  if (!shown_ || ContainsStatusPoll(line)) return;
  Append(line);
  Append(acknowledged ? kLogAck : kLogFailed);
  Appended();
}

void LinkLog::LogRequest(const std::string& line) {
  if (!shown_) return;
  Append(line);
  Appended();
}

void LinkLog::LogReply(const std::string& reply) {
  if (!shown_) return;
  if (reply.empty()) {
    Append(kLogNoReply);
  } else if (reply[0] == '\x15') {
    Append(kLogReplyRefused);
  } else {
    Append(kLogReplyPrefix + reply);
  }
  Appended();
}

void LinkLog::LogNote(const std::string& text) {
  if (!shown_) return;
  Append(kLogNotePrefix + text);
  Appended();
}

void LinkLog::Append(std::string line) {
  lines_.push_back(std::move(line));
}

void LinkLog::Appended() {
  if (OnAppended) OnAppended();
}

}  // namespace varnel
