#include "core/session/link_session.h"

#include <algorithm>

#include "core/link/free_send.h"
#include "core/text/byte_count.h"
#include "core/text/history.h"

namespace varnel {

LinkSession::LinkSession(DeviceData& data, WindowState& window, LinkState& link, FileSession& files,
                         Prompter& prompter, LinkView& view, const Clock& clock)
    : data_(data),
      window_(window),
      state_(link),
      files_(files),
      view_(view),
      link_(link, prompter, &log_),
      transfers_(data, link_, *this, clock) {}

// The history keeps the text without its CR: the send line shows it as typed
// and the settings file holds it unchanged from one run to the next.
std::string LinkSession::FreeSend(const std::string& typed) {
  const std::string line = FreeSendLine(typed);
  if (line.empty()) return {};
  if (line[0] == '?') {
    link_.RequestLine(line);
  } else {
    link_.SendCommand(line);
  }
  AddToHistory(history_, line.substr(0, line.size() - 1));
  return line;
}

bool LinkSession::CloseQuery() {
  return files_.CloseQuery(state_.Connected, [this] { transfers_.ExecuteSendAll(); });
}

void LinkSession::ReceiveFinished() {
  window_.DataFileName.clear();
  ApplyMarkEvent(window_, MarkEvent::Receive);
  view_.DataReceived();
}

void LinkSession::SendFinished() {
  ApplyMarkEvent(window_, MarkEvent::Send);
  view_.MarksChanged();
}

std::string ContactParamCounter(int length, int caret, bool all_selected) {
  int n = 0;
  if (length > 0 && (caret == length || all_selected)) {
    n = length;
  } else {
    n = std::min(caret + 1, 16);
  }
  return "接点出力 " + std::to_string(n) + "/16";
}

std::string SerialParamCounter(const std::string& text) {
  const ByteCount c = ByteCountText(text, 15);
  return c.ok ? c.text : c.reason;
}

}  // namespace varnel
